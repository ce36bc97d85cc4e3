// Serrated spline views: when the shaft spline reaches the facing end and what it leaves to its
// carrier, its carrier's full circle as detail, the tooth rule by the shaft's and by the row's
// diameter, the simplified form, the hub in both views, and diameters without a table row.
#include "views/serrated_spline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/generators.h"
#include "host/checks.h"
#include "host/document.h"
#include "tests/support/closed_loops.h"
#include "tests/support/dbf_fixture.h"
#include "tests/support/shaft_builder.h"
#include "tests/support/view_fixture.h"

namespace views {
namespace {

using core::ViewSide;
using host::geom::Curve;
using host::geom::CurveKind;
using host::geom::Pt;
using testsupport::ClosedOutline;
using testsupport::Count;
using testsupport::CurvesOf;
using testsupport::DbfRow;
using testsupport::HubCase;
using testsupport::OfKind;
using testsupport::ReachCase;
using testsupport::Words;
using Type = testsupport::DbfColumn::Type;

constexpr double kTol = 1e-6;

class SerratedViewTest : public testing::Test {
 protected:
  void SetUp() override {
    // Shaft D, DN, DVI, D2; hub DA, D1, DAMIN. Rows of 36 teeth (D 20) and of 48 (D 20.5, 30);
    // the last row's diameters are out of order and make no serration.
    testsupport::WriteDbf(env.Folder() / "sh_bs001.dbf",
                          {{"D", Type::Number},
                           {"DN", Type::Number},
                           {"DVI", Type::Number},
                           {"D2", Type::Number},
                           {"DA", Type::Number},
                           {"D1", Type::Number},
                           {"DAMIN", Type::Number}},
                          {DbfRow{20.0, 19.0, 19.2, 18.6, 18.0, 19.6, 19.0},
                           DbfRow{20.5, 20.0, 20.0, 19.5, 19.6, 20.9, 20.4},
                           DbfRow{30.0, 29.0, 29.0, 28.4, 28.6, 30.4, 29.6},
                           DbfRow{40.0, 39.0, 30.0, 39.0, 36.0, 35.0, 37.0}});
  }

  // A shaft spline from 0 to `extent` on a carrier of diameter D; words: length, -, end code.
  void RunShaft(core::TViewContext& context, double length, int endCode, double extent,
                double D = 30, uint8_t simpleDraw = 0) {
    carrier.Kind = 1;
    carrier.ParamText = Words({0, D});
    spline.Kind = 810;
    spline.X1 = 0;
    spline.X2 = extent;
    spline.ParamText = Words({length, 0, static_cast<double>(endCode)});
    core::TGenerateConfig config;
    config.SimpleDraw = simpleDraw;
    TKeiwellTOutView(context, config, spline, &carrier);
  }

  void RunHub(core::TViewContext& context, double bore = 28.6) {
    carrier.Kind = 1;
    carrier.ParamText = Words({0, bore});
    spline.Kind = 811;
    spline.ParamText = Words({30});
    TKeiwellTIntView(context, core::TGenerateConfig{}, spline, &carrier);
  }

  testsupport::ViewRunEnvironment env;
  core::TShaftElement carrier;
  core::TShaftElement spline;
};

// ---- which views draw the shaft spline --------------------------------------------------------

// The element's own extent is 30 in every case.
class SerratedReach : public SerratedViewTest, public testing::WithParamInterface<ReachCase> {};

TEST_P(SerratedReach, DrawsAtTheFacingEndOnly) {
  const ReachCase& c = GetParam();
  core::TViewContext context = testsupport::MakeViewContext(c.side);
  RunShaft(context, c.length, c.endCode, 30);
  const std::vector<Curve> result = CurvesOf(testsupport::ResultOf(context, c.side));
  // The carrier's diameter is kept whether or not the spline draws.
  EXPECT_DOUBLE_EQ(testsupport::StoredDiameterOf(context, c.side), 30);
  EXPECT_EQ(context.SkipFlag, c.drawn ? 1 : 0);
  if (c.drawn) {
    // 48 space bottoms on the root circle, 48 tooth tips, two straight flanks per space.
    EXPECT_EQ(Count(result, CurveKind::Arc, 14.5), 48);
    EXPECT_EQ(Count(result, CurveKind::Arc, 15), 48);
    EXPECT_EQ(Count(result, CurveKind::Segment), 96);
    EXPECT_TRUE(ClosedOutline(result));
  } else {
    EXPECT_TRUE(result.empty());
  }
  EXPECT_EQ(host::CheckDocument(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Ends, SerratedReach,
    testing::Values(ReachCase{"LeftFromTheStart", ViewSide::Left, 1, 20, true},
                    ReachCase{"LeftToTheEnd", ViewSide::Left, -1, 20, false},
                    ReachCase{"RightToTheEnd", ViewSide::Right, -1, 20, true},
                    ReachCase{"RightFromTheStart", ViewSide::Right, 1, 20, false},
                    // A spline over the whole of its element reaches both ends.
                    ReachCase{"LeftFullLength", ViewSide::Left, -1, 30, true},
                    ReachCase{"RightFullLength", ViewSide::Right, 1, 30, true},
                    ReachCase{"OtherEndCode", ViewSide::Left, 0, 20, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the carrier's full circle ------------------------------------------------------------------

struct DetailCase {
  const char* name;
  ViewSide side;
  double length;
  double extent;
  bool circle;  // the full circle of radius D/2 in the result
};
void PrintTo(const DetailCase& c, std::ostream* os) {
  *os << c.name;
}

class SerratedDetail : public SerratedViewTest, public testing::WithParamInterface<DetailCase> {};

TEST_P(SerratedDetail, FullCircleWhereTheElementIsAtLeastAsLong) {
  const DetailCase& c = GetParam();
  core::TViewContext context = testsupport::MakeViewContext(c.side);
  const bool left = c.side == ViewSide::Left;
  RunShaft(context, c.length, left ? 1 : -1, c.extent);
  const int circles = c.circle ? 1 : 0;
  EXPECT_EQ(Count(CurvesOf(testsupport::ResultOf(context, c.side)), CurveKind::Circle, 15),
            circles);
  EXPECT_EQ(host::Objects(host::objtype::kCircle).size(), static_cast<size_t>(circles));
  EXPECT_EQ(host::CheckDocument(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Carrier, SerratedDetail,
    testing::Values(DetailCase{"LeftLongerElement", ViewSide::Left, 20, 30, true},
                    DetailCase{"RightFullLength", ViewSide::Right, 30, 30, true},
                    DetailCase{"LeftShorterElement", ViewSide::Left, 20, 10, false},
                    DetailCase{"RightShorterElement", ViewSide::Right, 20, 10, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- tooth rule ---------------------------------------------------------------------------------

// The shaft decides by its carrier's diameter, the hub by the D of the row its bore found.
struct RuleCase {
  const char* name;
  bool hub;
  double diameter;   // the carrier's diameter or bore
  double tipRadius;  // the shaft's outer circle or the hub's bore circle
  int teeth;
};
void PrintTo(const RuleCase& c, std::ostream* os) {
  *os << c.name;
}

class SerratedRule : public SerratedViewTest, public testing::WithParamInterface<RuleCase> {};

TEST_P(SerratedRule, TeethByTheDiameter) {
  const RuleCase& c = GetParam();
  core::TViewContext context = testsupport::MakeViewContext(ViewSide::Left);
  if (c.hub) {
    RunHub(context, c.diameter);
  } else {
    RunShaft(context, 20, 1, 10, c.diameter);
  }
  const std::vector<Curve> result = CurvesOf(c.hub ? context.LeftBoreResult : context.LeftResult);
  EXPECT_EQ(Count(result, CurveKind::Arc, c.tipRadius), c.teeth);
  EXPECT_EQ(Count(result, CurveKind::Segment), 2 * c.teeth);
  EXPECT_TRUE(ClosedOutline(result));
  EXPECT_EQ(host::CheckDocument(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Diameters, SerratedRule,
                         testing::Values(RuleCase{"Shaft20", false, 20.0, 10.0, 36},
                                         RuleCase{"Shaft20_5", false, 20.5, 10.25, 48},
                                         // Bore 19.6 lies below 20, its row's D 20.5 above.
                                         RuleCase{"HubOfRow20_5", true, 19.6, 9.8, 48},
                                         RuleCase{"HubOfRow20", true, 18.0, 9.0, 36}),
                         [](const auto& info) { return std::string(info.param.name); });

// Simplified, a tooth stands on the +y axis between two spaces, and the rest of the outer circle
// closes the outline.
TEST_F(SerratedViewTest, SimplifiedShowsAToothOnTheAxis) {
  core::TViewContext context = testsupport::MakeViewContext(ViewSide::Left);
  RunShaft(context, 20, 1, 10, 30, /*simpleDraw=*/1);
  const std::vector<Curve> result = CurvesOf(context.LeftResult);
  EXPECT_EQ(Count(result, CurveKind::Segment), 4);
  const std::vector<Curve> tips = OfKind(result, CurveKind::Arc, 15);
  EXPECT_EQ(tips.size(), 3u);
  bool onAxis = false;
  for (const Curve& c : tips) {
    const Pt a = host::geom::StartPoint(c), b = host::geom::EndPoint(c);
    if (std::fabs(a.x + b.x) < kTol && std::fabs(a.y - b.y) < kTol && a.y > 0 && a.x != 0)
      onAxis = true;
  }
  EXPECT_TRUE(onAxis);
  EXPECT_TRUE(ClosedOutline(result));
}

// Through the generator: in the left view the spline replaces its carrier's circle; the right
// view, which it does not reach, shows the carrier's own circle.
TEST_F(SerratedViewTest, CarrierDrawsNothingWhereTheSplineIsDrawn) {
  for (const ViewSide side : {ViewSide::Left, ViewSide::Right}) {
    const bool left = side == ViewSide::Left;
    SCOPED_TRACE(left ? "left" : "right");
    host::NewShaftDocument(/*type=*/1);
    testsupport::TestShaft shaft(testsupport::MakeShaftParam(60, /*id=*/8));
    shaft.AddOuter({{1, 0, 60, Words({0, 30}), {{810, 0, 25, Words({30, 0, 1})}}}});
    core::GenerateViews(side, shaft.shaft, shaft.outer, shaft.inner);
    const std::vector<Curve> view = CurvesOf(host::GetGroup(left ? "81" : "82"));
    EXPECT_EQ(Count(view, CurveKind::Arc, 15), left ? 48 : 0);
    EXPECT_EQ(Count(view, CurveKind::Circle, 15), left ? 0 : 1);
  }
}

// ---- hub ----------------------------------------------------------------------------------------

class SerratedHubView : public SerratedViewTest, public testing::WithParamInterface<HubCase> {};

TEST_P(SerratedHubView, ReplacesTheCarrierBore) {
  const HubCase& c = GetParam();
  core::TViewContext context = testsupport::MakeViewContext(c.side);
  context.BoreVisibility = c.boreVisibility;
  RunHub(context);
  const std::vector<Curve> result = CurvesOf(testsupport::BoreResultOf(context, c.side));
  EXPECT_EQ(context.SkipFlag, 1);
  if (c.drawn) {
    // 48 hub tooth tips on the bore circle, 48 space bottoms on DAMIN.
    EXPECT_EQ(Count(result, CurveKind::Arc, 14.3), 48);
    EXPECT_EQ(Count(result, CurveKind::Arc, 14.8), 48);
    EXPECT_TRUE(ClosedOutline(result));
  } else {
    EXPECT_TRUE(result.empty());
  }
  // A bore keeps no diameter and makes no detail.
  EXPECT_EQ(testsupport::StoredDiameterOf(context, c.side), 0);
  EXPECT_EQ(host::Objects(host::objtype::kCircle).size(), 0u);
  EXPECT_EQ(host::CheckDocument(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Sides, SerratedHubView,
                         testing::Values(HubCase{"Left", ViewSide::Left, 1, true},
                                         HubCase{"LeftAfterTheNoMarker", ViewSide::Left, 2, true},
                                         HubCase{"Right", ViewSide::Right, 1, true},
                                         HubCase{"RightAfterTheNoMarker", ViewSide::Right, 2,
                                                 false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- data that make no outline ------------------------------------------------------------------

// No row, or a row whose diameters make no serration: nothing is drawn and the carrier, visited
// next, draws its own figure; the shaft still keeps its carrier's diameter.
TEST_F(SerratedViewTest, WithoutASerrationTheCarrierDraws) {
  for (const double d : {25.0, 40.0}) {
    SCOPED_TRACE(d);
    host::NewShaftDocument(/*type=*/1);
    core::TViewContext shaft = testsupport::MakeViewContext(ViewSide::Left);
    RunShaft(shaft, 20, 1, 30, d);
    EXPECT_EQ(shaft.SkipFlag, 0);
    EXPECT_DOUBLE_EQ(shaft.MaxDiameterLeft, d);
    EXPECT_EQ(host::ExistGroupObj(shaft.LeftResult), 0);

    core::TViewContext hub = testsupport::MakeViewContext(ViewSide::Left);
    RunHub(hub, /*bore=*/d == 25.0 ? 25.0 : 36.0);
    EXPECT_EQ(hub.SkipFlag, 0);
    EXPECT_EQ(host::ExistGroupObj(hub.LeftBoreResult), 0);
    EXPECT_EQ(host::CheckDocument(), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace views
