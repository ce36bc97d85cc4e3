// Involute spline views: when the shaft spline reaches the facing end and what it leaves to its
// carrier, its carrier's full circle as detail, the points of the outline and the simplified
// form, the hub in both views, the hub designation read as the section reads it, and data that
// make no outline.
#include "views/involute_spline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "core/generators.h"
#include "host/checks.h"
#include "host/document.h"
#include "tests/support/closed_loops.h"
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
using testsupport::HubCase;
using testsupport::OfKind;
using testsupport::ReachCase;
using testsupport::Words;

// The D 50, m 2 spline of the table (Z 24): tip radius 25, flank-arc radius D/6, hub minor
// radius (D - 2m)/2.
constexpr double kTip = 25.0;
constexpr double kFlank = 50.0 / 6;
constexpr double kHubMinor = 23.0;
constexpr int kTeeth = 24;

// The angle of a point about the view origin from the +y axis, degrees, positive to the left.
double FromTop(Pt p) {
  return std::atan2(-p.x, p.y) * 180.0 / M_PI;
}

// True when some arc of radius r has its ends at the two angles from the +y axis.
bool HasArcBetween(const std::vector<Curve>& curves, double r, double from, double to) {
  for (const Curve& c : OfKind(curves, CurveKind::Arc, r)) {
    const double a = FromTop(host::geom::StartPoint(c)), b = FromTop(host::geom::EndPoint(c));
    if (std::fabs(std::min(a, b) - from) < 2e-3 && std::fabs(std::max(a, b) - to) < 2e-3)
      return true;
  }
  return false;
}

class InvoluteViewTest : public testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::copy_file(std::filesystem::path(SHAFT_BUILD_DATA_DIR) / "sh_bs006.dbf",
                               env.Folder() / "sh_bs006.dbf");
  }

  // A shaft spline from 0 to `extent` on a carrier of diameter D; words: length, -, module 2,
  // end code.
  void RunShaft(core::TViewContext& context, double length, int endCode, double extent,
                double D = 50, uint8_t simpleDraw = 0) {
    carrier.Kind = 1;
    carrier.ParamText = Words({0, D});
    spline.Kind = 808;
    spline.X1 = 0;
    spline.X2 = extent;
    spline.ParamText = Words({length, 0, 2, static_cast<double>(endCode)});
    core::TGenerateConfig config;
    config.SimpleDraw = simpleDraw;
    TKeiwellEOutView(context, config, spline, &carrier);
  }

  // A hub spline of module 2 with the designation as word 1, in a bore of 46.
  void RunHub(core::TViewContext& context, const std::string& designation, uint8_t simpleDraw = 0) {
    carrier.Kind = 1;
    carrier.ParamText = Words({0, 46});
    spline.Kind = 809;
    spline.ParamText = "2#" + designation;
    core::TGenerateConfig config;
    config.SimpleDraw = simpleDraw;
    TKeiwellEIntView(context, config, spline, &carrier);
  }

  testsupport::ViewRunEnvironment env;
  core::TShaftElement carrier;
  core::TShaftElement spline;
};

// ---- which views draw the shaft spline --------------------------------------------------------

// The element's own extent is 30 in every case.
class InvoluteReach : public InvoluteViewTest, public testing::WithParamInterface<ReachCase> {};

TEST_P(InvoluteReach, DrawsAtTheFacingEndOnly) {
  const ReachCase& c = GetParam();
  core::TViewContext context = testsupport::MakeViewContext(c.side);
  RunShaft(context, c.length, c.endCode, 30);
  const std::vector<Curve> result = CurvesOf(testsupport::ResultOf(context, c.side));
  // The carrier's diameter is kept whether or not the spline draws.
  EXPECT_DOUBLE_EQ(testsupport::StoredDiameterOf(context, c.side), 50);
  EXPECT_EQ(context.SkipFlag, c.drawn ? 1 : 0);
  if (c.drawn) {
    // 24 tooth tips, two flank arcs per space.
    EXPECT_EQ(Count(result, CurveKind::Arc, kTip), kTeeth);
    EXPECT_EQ(Count(result, CurveKind::Arc, kFlank), 2 * kTeeth);
    EXPECT_TRUE(ClosedOutline(result));
  } else {
    EXPECT_TRUE(result.empty());
  }
  EXPECT_EQ(host::MatrixDepth(), 0);
  EXPECT_EQ(host::CheckDocument(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Ends, InvoluteReach,
    testing::Values(ReachCase{"LeftFromTheStart", ViewSide::Left, 1, 20, true},
                    ReachCase{"LeftToTheEnd", ViewSide::Left, -1, 20, false},
                    ReachCase{"RightToTheEnd", ViewSide::Right, -1, 20, true},
                    ReachCase{"RightFromTheStart", ViewSide::Right, 1, 20, false},
                    // A spline over the whole of its element reaches both ends.
                    ReachCase{"LeftFullLength", ViewSide::Left, -1, 30, true},
                    ReachCase{"RightFullLength", ViewSide::Right, 1, 30, true},
                    ReachCase{"OtherEndCodeFullLength", ViewSide::Right, 0, 30, true},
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

class InvoluteDetail : public InvoluteViewTest, public testing::WithParamInterface<DetailCase> {};

TEST_P(InvoluteDetail, FullCircleWhereTheElementIsAtLeastAsLong) {
  const DetailCase& c = GetParam();
  core::TViewContext context = testsupport::MakeViewContext(c.side);
  const bool left = c.side == ViewSide::Left;
  RunShaft(context, c.length, left ? 1 : -1, c.extent);
  const int circles = c.circle ? 1 : 0;
  EXPECT_EQ(Count(CurvesOf(testsupport::ResultOf(context, c.side)), CurveKind::Circle, kTip),
            circles);
  // The detail is visible with the outline (left) or was clipped with it (right).
  EXPECT_EQ(
      Count(CurvesOf(left ? context.LeftVisible : context.RightScratch), CurveKind::Circle, kTip),
      circles);
  EXPECT_EQ(host::Objects(host::objtype::kCircle).size(), static_cast<size_t>(circles));
  EXPECT_EQ(host::CheckDocument(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Carrier, InvoluteDetail,
    testing::Values(DetailCase{"LeftLongerElement", ViewSide::Left, 20, 30, true},
                    DetailCase{"RightLongerElement", ViewSide::Right, 20, 30, true},
                    DetailCase{"LeftFullLength", ViewSide::Left, 30, 30, true},
                    DetailCase{"LeftShorterElement", ViewSide::Left, 20, 10, false},
                    DetailCase{"RightShorterElement", ViewSide::Right, 20, 10, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the outline's points and the simplified form ---------------------------------------------

// The section's construction, centred on the view origin: the tooth tip left of the top space
// runs from 5.568 to 9.432 degrees left of the axis. Simplified, the drawing is turned back half
// a pitch (7.5 degrees): a tooth stands on the +y axis, two spaces and the rest of the tip circle.
TEST_F(InvoluteViewTest, OutlineIsTheSectionsConstruction) {
  for (const uint8_t simpleDraw : {0, 1}) {
    SCOPED_TRACE(simpleDraw);
    host::NewShaftDocument(/*type=*/1);
    core::TViewContext context = testsupport::MakeViewContext(ViewSide::Left);
    RunShaft(context, 20, 1, 10, 50, simpleDraw);
    const std::vector<Curve> result = CurvesOf(context.LeftResult);
    EXPECT_TRUE(ClosedOutline(result));
    if (simpleDraw == 0) {
      EXPECT_TRUE(HasArcBetween(result, kTip, 5.568, 9.432));
    } else {
      EXPECT_EQ(Count(result, CurveKind::Arc, kTip), 3);
      EXPECT_EQ(Count(result, CurveKind::Arc, kFlank), 4);
      EXPECT_TRUE(HasArcBetween(result, kTip, -1.932, 1.932));
    }
    EXPECT_EQ(host::MatrixDepth(), 0);
  }
}

// Through the generator: in the left view the spline replaces its carrier's circle; the right
// view, which it does not reach, shows the carrier's own circle.
TEST_F(InvoluteViewTest, CarrierDrawsNothingWhereTheSplineIsDrawn) {
  for (const ViewSide side : {ViewSide::Left, ViewSide::Right}) {
    const bool left = side == ViewSide::Left;
    SCOPED_TRACE(left ? "left" : "right");
    host::NewShaftDocument(/*type=*/1);
    testsupport::TestShaft shaft(testsupport::MakeShaftParam(60, /*id=*/8));
    shaft.AddOuter({{1, 0, 60, Words({0, 50}), {{808, 0, 25, Words({30, 0, 2, 1})}}}});
    core::GenerateViews(side, shaft.shaft, shaft.outer, shaft.inner);
    const std::vector<Curve> view = CurvesOf(host::GetGroup(left ? "81" : "82"));
    EXPECT_EQ(Count(view, CurveKind::Arc, kTip), left ? kTeeth : 0);
    EXPECT_EQ(Count(view, CurveKind::Circle, kTip), left ? 0 : 1);
    EXPECT_EQ(host::MatrixDepth(), 0);
  }
}

// ---- hub ----------------------------------------------------------------------------------------

class InvoluteHubView : public InvoluteViewTest, public testing::WithParamInterface<HubCase> {};

TEST_P(InvoluteHubView, ReplacesTheCarrierBore) {
  const HubCase& c = GetParam();
  core::TViewContext context = testsupport::MakeViewContext(c.side);
  context.BoreVisibility = c.boreVisibility;
  RunHub(context, "E.50x2x24");
  const std::vector<Curve> result = CurvesOf(testsupport::BoreResultOf(context, c.side));
  EXPECT_EQ(context.SkipFlag, 1);
  if (c.drawn) {
    EXPECT_EQ(Count(result, CurveKind::Arc, kHubMinor), kTeeth);
    EXPECT_EQ(Count(result, CurveKind::Arc, kFlank), 2 * kTeeth);
    EXPECT_TRUE(ClosedOutline(result));
  } else {
    EXPECT_TRUE(result.empty());
  }
  // A bore keeps no diameter and makes no detail.
  EXPECT_EQ(testsupport::StoredDiameterOf(context, c.side), 0);
  EXPECT_EQ(host::Objects(host::objtype::kCircle).size(), 0u);
  EXPECT_EQ(host::MatrixDepth(), 0);
  EXPECT_EQ(host::CheckDocument(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Sides, InvoluteHubView,
                         testing::Values(HubCase{"Left", ViewSide::Left, 1, true},
                                         HubCase{"LeftAfterTheNoMarker", ViewSide::Left, 2, true},
                                         HubCase{"Right", ViewSide::Right, 1, true},
                                         HubCase{"RightAfterTheNoMarker", ViewSide::Right, 2,
                                                 false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The designation, read as the section reads it: D and Z the digits that begin its second
// point-separated and its third x-separated word.
enum class HubOutcome { Drawn, CarrierDraws };
struct DesignationCase {
  const char* name;
  const char* designation;
  HubOutcome outcome;
};
void PrintTo(const DesignationCase& c, std::ostream* os) {
  *os << c.name;
}

class InvoluteDesignation : public InvoluteViewTest,
                            public testing::WithParamInterface<DesignationCase> {};

TEST_P(InvoluteDesignation, ReadsTheDigitsAtTheStartOfTheWords) {
  const DesignationCase& c = GetParam();
  core::TViewContext context = testsupport::MakeViewContext(ViewSide::Left);
  switch (c.outcome) {
    case HubOutcome::CarrierDraws:
      RunHub(context, c.designation);
      EXPECT_EQ(context.SkipFlag, 0);
      EXPECT_EQ(host::ExistGroupObj(context.LeftBoreResult), 0);
      break;
    case HubOutcome::Drawn:
      RunHub(context, c.designation);
      EXPECT_EQ(context.SkipFlag, 1);
      EXPECT_EQ(Count(CurvesOf(context.LeftBoreResult), CurveKind::Arc, kHubMinor), kTeeth);
      break;
  }
  EXPECT_EQ(host::MatrixDepth(), 0);
  EXPECT_EQ(host::CheckDocument(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Words, InvoluteDesignation,
    testing::Values(DesignationCase{"Latin", "E.50x2x24", HubOutcome::Drawn},
                    DesignationCase{"SmallCyrillic", "E.50х2х24", HubOutcome::Drawn},
                    DesignationCase{"BlankBeforeTheTeeth", "E.50x2x 24", HubOutcome::Drawn},
                    // Text after the count, as the standard's name: the 24 teeth the section
                    // draws.
                    DesignationCase{"TextAfterTheTeeth", "E.50x2x24 A", HubOutcome::Drawn},
                    DesignationCase{"StandardAfterTheTeeth", "E.50x2x24 ГОСТ 6033",
                                    HubOutcome::Drawn},
                    // Values that make no spline leave the end to the carrier bore, as they leave
                    // the cut to it in the section.
                    DesignationCase{"CapitalCyrillic", "E.50Х2Х24", HubOutcome::CarrierDraws},
                    DesignationCase{"NoThirdWord", "E.50x2", HubOutcome::CarrierDraws},
                    DesignationCase{"NoDigitInTheCount", "E.50x2xA", HubOutcome::CarrierDraws},
                    DesignationCase{"OneTooth", "E.50x2x1", HubOutcome::CarrierDraws},
                    DesignationCase{"NoDiameter", "E.x2x24", HubOutcome::CarrierDraws}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- data that make no outline ------------------------------------------------------------------

// No row for the diameter and module: nothing is drawn, the carrier, visited next, draws its own
// circle, and the carrier's diameter is still kept.
TEST_F(InvoluteViewTest, WithoutATableRowTheCarrierDraws) {
  core::TViewContext context = testsupport::MakeViewContext(ViewSide::Left);
  RunShaft(context, 20, 1, 30, /*D=*/51);
  EXPECT_EQ(context.SkipFlag, 0);
  EXPECT_DOUBLE_EQ(context.MaxDiameterLeft, 51);
  EXPECT_EQ(host::ExistGroupObj(context.LeftResult), 0);
  EXPECT_EQ(host::MatrixDepth(), 0);
  EXPECT_EQ(host::CheckDocument(), std::vector<std::string>{});
}

}  // namespace
}  // namespace views
