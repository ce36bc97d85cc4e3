// Straight-sided spline views: when the shaft spline reaches the facing end (end code or full
// length) and what it leaves to its carrier, its carrier's full circle as detail, the counted
// right-view step that leaves that circle unclipped, the hub in both views, and data that make
// no outline.
#include "views/straight_spline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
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
using host::HostRef;
using host::geom::Curve;
using host::geom::CurveKind;
using testsupport::ClosedOutline;
using testsupport::Count;
using testsupport::CurvesOf;
using testsupport::HubCase;
using testsupport::ReachCase;
using testsupport::Words;

constexpr double kTol = 1e-6;

class SplineViewTest : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"sh_bs003.dbf", "sh_bs004.dbf", "sh_bs005.dbf"})
      std::filesystem::copy_file(std::filesystem::path(SHAFT_BUILD_DATA_DIR) / name,
                                 env.Folder() / name);
  }

  // A shaft spline from 0 to `extent` on a carrier of D 26 (light series: Z 6) from 0 to
  // `carrierLength`, its word 0 unused as a cylinder's is; words: length, -, series 1, end code,
  // -, profile 2.
  void RunShaft(core::TViewContext& context, double length, int endCode, double extent,
                double carrierLength = 50, double D = 26) {
    carrier.Kind = 1;
    carrier.X1 = 0;
    carrier.X2 = carrierLength;
    carrier.ParamText = Words({0, D});
    spline.Kind = 806;
    spline.X1 = 0;
    spline.X2 = extent;
    spline.ParamText = Words({length, 0, 1, static_cast<double>(endCode), 0, 2});
    TKeiwellPOutView(context, core::TGenerateConfig{}, spline, &carrier);
  }

  void RunHub(core::TViewContext& context, double d = 23) {
    carrier.Kind = 1;
    carrier.ParamText = Words({0, d});
    spline.Kind = 807;
    spline.ParamText = Words({1});
    TKeiwellPIntView(context, core::TGenerateConfig{}, spline, &carrier);
  }

  testsupport::ViewRunEnvironment env;
  core::TShaftElement carrier;
  core::TShaftElement spline;
};

// ---- which views draw the shaft spline --------------------------------------------------------

// The element's own extent is 30 in every case.
class SplineReach : public SplineViewTest, public testing::WithParamInterface<ReachCase> {};

TEST_P(SplineReach, DrawsAtTheFacingEndOnly) {
  const ReachCase& c = GetParam();
  core::TViewContext context = testsupport::MakeViewContext(c.side);
  RunShaft(context, c.length, c.endCode, 30);
  const std::vector<Curve> result = CurvesOf(testsupport::ResultOf(context, c.side));
  // The carrier's diameter is kept whether or not the spline draws.
  EXPECT_DOUBLE_EQ(testsupport::StoredDiameterOf(context, c.side), 26);
  EXPECT_EQ(context.SkipFlag, c.drawn ? 1 : 0);
  if (c.drawn) {
    // Six teeth: six top lands on the outer circle, six root arcs on D1.
    EXPECT_EQ(Count(result, CurveKind::Arc, 13), 6);
    EXPECT_EQ(Count(result, CurveKind::Arc, 11.05), 6);
    std::vector<Curve> outline;
    for (const Curve& curve : result)
      if (curve.kind != CurveKind::Circle) outline.push_back(curve);
    EXPECT_TRUE(ClosedOutline(outline));
  } else {
    EXPECT_TRUE(result.empty());
  }
  EXPECT_EQ(host::MatrixDepth(), 0);
  EXPECT_EQ(host::CheckDocument(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Ends, SplineReach,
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
  double carrierLength;
  bool circle;  // the full circle of radius D/2 in the result
};
void PrintTo(const DetailCase& c, std::ostream* os) {
  *os << c.name;
}

class SplineDetail : public SplineViewTest, public testing::WithParamInterface<DetailCase> {};

TEST_P(SplineDetail, FullCircleWhereTheCarrierGoesOn) {
  const DetailCase& c = GetParam();
  core::TViewContext context = testsupport::MakeViewContext(c.side);
  const int endCode = c.side == ViewSide::Left ? 1 : -1;
  RunShaft(context, c.length, endCode, c.extent, c.carrierLength);
  const bool left = c.side == ViewSide::Left;
  const int circles = c.circle ? 1 : 0;
  EXPECT_EQ(Count(CurvesOf(testsupport::ResultOf(context, c.side)), CurveKind::Circle, 13),
            circles);
  if (left) {
    EXPECT_EQ(Count(CurvesOf(context.LeftVisible), CurveKind::Circle, 13), circles);
  } else {
    EXPECT_EQ(Count(CurvesOf(context.RightScratch), CurveKind::Circle), 0);
  }
  EXPECT_EQ(host::Objects(host::objtype::kCircle).size(), static_cast<size_t>(circles));
  EXPECT_EQ(host::CheckDocument(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Carrier, SplineDetail,
    testing::Values(DetailCase{"LeftShorterThanCarrier", ViewSide::Left, 20, 30, 50, true},
                    DetailCase{"RightShorterThanCarrier", ViewSide::Right, 20, 30, 50, true},
                    DetailCase{"LeftAsLongAsCarrier", ViewSide::Left, 20, 30, 20, false},
                    DetailCase{"RightLongerThanCarrier", ViewSide::Right, 20, 30, 10, false},
                    // An element shorter than the spline draws no full circle at all.
                    DetailCase{"LeftElementShorter", ViewSide::Left, 20, 10, 50, false},
                    DetailCase{"RightElementShorter", ViewSide::Right, 20, 10, 50, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Behind a nearer, larger figure the spline loses its outline to the clip, which stays; the
// carrier's circle is not cleared by the clip.
TEST_F(SplineViewTest, HiddenRightSplineKeepsTheClipAndItsCircle) {
  core::TViewContext context = testsupport::MakeViewContext(ViewSide::Right);
  const HostRef nearer = host::Circle(0, 0, 20, host::linestyle::kMain);
  host::AddObjGroup(context.RightClip, nearer);
  RunShaft(context, 20, -1, 30);
  const std::vector<Curve> clip = CurvesOf(context.RightClip);
  ASSERT_EQ(clip.size(), 1u);
  EXPECT_NEAR(clip[0].r, 20, kTol);
  const std::vector<Curve> result = CurvesOf(context.RightResult);
  EXPECT_EQ(Count(result, CurveKind::Arc), 0);
  EXPECT_EQ(Count(result, CurveKind::Circle, 13), 1);
  EXPECT_EQ(context.SkipFlag, 1);
}

// A whole spline becomes the right view's clip outline.
TEST_F(SplineViewTest, VisibleRightSplineBecomesTheClip) {
  core::TViewContext context = testsupport::MakeViewContext(ViewSide::Right);
  host::AddObjGroup(context.RightClip, host::Circle(0, 0, 5, host::linestyle::kMain));
  RunShaft(context, 20, -1, 30);
  const std::vector<Curve> clip = CurvesOf(context.RightClip);
  EXPECT_EQ(Count(clip, CurveKind::Arc, 13), 6);
  EXPECT_EQ(Count(clip, CurveKind::Circle, 5), 0);
}

// ---- hub ----------------------------------------------------------------------------------------

class SplineHubView : public SplineViewTest, public testing::WithParamInterface<HubCase> {};

TEST_P(SplineHubView, ReplacesTheCarrierBore) {
  const HubCase& c = GetParam();
  core::TViewContext context = testsupport::MakeViewContext(c.side);
  context.BoreVisibility = c.boreVisibility;
  RunHub(context);
  const std::vector<Curve> result = CurvesOf(testsupport::BoreResultOf(context, c.side));
  EXPECT_EQ(context.SkipFlag, 1);
  if (c.drawn) {
    // Light series d 23: six slots to DB 26 and six bore lands.
    EXPECT_EQ(Count(result, CurveKind::Arc, 13), 6);
    EXPECT_EQ(Count(result, CurveKind::Arc, 11.5), 6);
    EXPECT_TRUE(ClosedOutline(result));
  } else {
    EXPECT_TRUE(result.empty());
  }
  // A bore keeps no diameter.
  EXPECT_EQ(testsupport::StoredDiameterOf(context, c.side), 0);
  EXPECT_EQ(host::CheckDocument(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Sides, SplineHubView,
                         testing::Values(HubCase{"Left", ViewSide::Left, 1, true},
                                         HubCase{"LeftAfterTheNoMarker", ViewSide::Left, 2, true},
                                         HubCase{"Right", ViewSide::Right, 1, true},
                                         HubCase{"RightAfterTheNoMarker", ViewSide::Right, 2,
                                                 false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Through the generator: in the left view the spline replaces its carrier's figure (the start
// chamfer's circle of radius 12 is the carrier's own) and shows the carrier's circle behind it,
// where the 60 long carrier goes on past the spline; in the right view, which it does not reach
// (its element is longer than the spline), the carrier draws its own.
TEST_F(SplineViewTest, CarrierDrawsNothingWhereTheSplineIsDrawn) {
  for (const ViewSide side : {ViewSide::Left, ViewSide::Right}) {
    const bool left = side == ViewSide::Left;
    SCOPED_TRACE(left ? "left" : "right");
    host::NewShaftDocument(/*type=*/1);
    testsupport::TestShaft shaft(testsupport::MakeShaftParam(60, /*id=*/8));
    shaft.AddOuter({{1, 0, 60, Words({0, 26, 1, 45}), {{806, 0, 25, Words({20, 0, 1, 1, 0, 2})}}}});
    core::GenerateViews(side, shaft.shaft, shaft.outer, shaft.inner);
    const std::vector<Curve> view = CurvesOf(host::GetGroup(left ? "81" : "82"));
    EXPECT_EQ(Count(view, CurveKind::Arc, 13), left ? 6 : 0);
    EXPECT_EQ(Count(view, CurveKind::Circle, 13), 1);
    EXPECT_EQ(Count(view, CurveKind::Circle, 12), 0);
    EXPECT_EQ(host::MatrixDepth(), 0);
  }
}

// ---- data that make no outline ------------------------------------------------------------------

// No row for the diameter: nothing is drawn and the carrier, visited next, draws its own figure.
TEST_F(SplineViewTest, WithoutATableRowTheCarrierDraws) {
  core::TViewContext shaft = testsupport::MakeViewContext(ViewSide::Left);
  RunShaft(shaft, 20, 1, 30, 50, /*D=*/27);
  EXPECT_EQ(shaft.SkipFlag, 0);
  EXPECT_DOUBLE_EQ(shaft.MaxDiameterLeft, 27);
  EXPECT_EQ(host::ExistGroupObj(shaft.LeftResult), 0);

  core::TViewContext hub = testsupport::MakeViewContext(ViewSide::Left);
  RunHub(hub, /*d=*/24);
  EXPECT_EQ(hub.SkipFlag, 0);
  EXPECT_EQ(host::ExistGroupObj(hub.LeftBoreResult), 0);
  EXPECT_EQ(host::MatrixDepth(), 0);
}

}  // namespace
}  // namespace views
