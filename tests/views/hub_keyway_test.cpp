// The hub-keyway view: the notch's sides, far face and corners from the key tables, the bore arc
// round the rest as one closed outline, the width rules per kind, and the carrier bore replaced in
// both views.
#include "views/hub_keyway.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/generators.h"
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
using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testsupport::DbfColumn;
using testsupport::DbfRow;
using testsupport::ElementSpec;
using testsupport::Words;

constexpr double kTol = 1e-9;

using testsupport::ArcEnd;

// The ends of every open piece of the figure; a closed outline meets each end with one end of
// another piece.
bool Closed(const std::vector<Curve>& curves) {
  const std::vector<Pt> ends = testsupport::SegmentAndArcEnds(curves);
  for (size_t i = 0; i < ends.size(); ++i) {
    int met = 0;
    for (size_t j = 0; j < ends.size(); ++j) {
      if (j != i / 2 * 2 && j != i / 2 * 2 + 1 &&
          std::hypot(ends[i].x - ends[j].x, ends[i].y - ends[j].y) < 1e-6)
        ++met;
    }
    if (met != 1) return false;
  }
  return !ends.empty();
}

// The notch as drawn: the sides' x, the far face's y, the corner radius, the bore arc's radius and
// the y where it meets the sides.
struct Notch {
  std::vector<double> sideX;
  std::vector<double> faceY;
  std::vector<double> cornerRadii;
  std::vector<double> boreArcs;
  double boreArcY = 0;
  int circles = 0;
};
Notch NotchOf(const std::vector<Curve>& curves) {
  Notch n;
  for (const Curve& c : curves) {
    switch (c.kind) {
      case CurveKind::Segment:
        EXPECT_EQ(c.style, host::linestyle::kMain);
        if (std::fabs(c.p0.x - c.p1.x) < kTol) n.sideX.push_back(c.p0.x);
        if (std::fabs(c.p0.y - c.p1.y) < kTol) n.faceY.push_back(c.p0.y);
        break;
      case CurveKind::Arc:
        EXPECT_EQ(c.style, host::linestyle::kMain);
        if (c.c.x == 0 && c.c.y == 0) {
          n.boreArcs.push_back(c.r);
          n.boreArcY = ArcEnd(c, c.a0).y;
          // Round the lower side of the bore, through its lowest point.
          EXPECT_NEAR(std::fabs(std::fmod(c.a0 + c.a1, 360.0)), 180, 1e-9);
          EXPECT_EQ(c.dir, -1);
          EXPECT_GT(ArcEnd(c, c.a0).x, 0);
        } else {
          n.cornerRadii.push_back(c.r);
        }
        break;
      case CurveKind::Circle:
        ++n.circles;
        break;
      case CurveKind::Bezier:
      case CurveKind::Polyline:
      case CurveKind::BezierSpan:
        ADD_FAILURE() << "unexpected curve";
        break;
    }
  }
  std::sort(n.sideX.begin(), n.sideX.end());
  return n;
}

const std::vector<DbfColumn> kKeyColumns{{"DMIN", DbfColumn::Type::Number},
                                         {"DMAX", DbfColumn::Type::Number},
                                         {"B", DbfColumn::Type::Number},
                                         {"T1", DbfColumn::Type::Number},
                                         {"R", DbfColumn::Type::Number}};

class HubKeywayView : public testing::Test {
 protected:
  void SetUp() override {
    // Rows of one diameter range, the narrower first: the one-sided width test takes the first
    // row whose B exceeds b - 0.01.
    testsupport::WriteDbf(env.Folder() / "sh_bs008.dbf", kKeyColumns,
                          {DbfRow{17.0, 22.0, 5.0, 2.3, 0.25}, DbfRow{17.0, 22.0, 6.0, 2.8, 0.25},
                           DbfRow{17.0, 22.0, 8.0, 3.3, 0.4}});
    testsupport::WriteDbf(env.Folder() / "sh_bs010.dbf", kKeyColumns,
                          {DbfRow{17.0, 22.0, 6.0, 3.0, 0.5}});
    testsupport::WriteDbf(env.Folder() / "sh_bs011.dbf",
                          {{"B", DbfColumn::Type::Number},
                           {"DMIN", DbfColumn::Type::Number},
                           {"DMAX", DbfColumn::Type::Number},
                           {"DMIN2", DbfColumn::Type::Number},
                           {"DMAX2", DbfColumn::Type::Number},
                           {"T1", DbfColumn::Type::Number},
                           {"R", DbfColumn::Type::Number}},
                          {DbfRow{4.0, 17.0, 20.0, 10.0, 14.0, 1.8, 0.16},
                           DbfRow{5.0, 20.0, 22.0, 17.0, 22.0, 2.3, 0.25}});
  }
  testsupport::ViewRunEnvironment env;
};

struct KeywayCase {
  const char* name;
  uint16_t kind;
  double width;  // word 0
  double D;      // the carrier bore's word 1
  double b;      // the notch drawn
  double T1;
  std::optional<double> R;  // none: square corners
};
void PrintTo(const KeywayCase& c, std::ostream* os) {
  *os << c.name;
}

class HubKeywayCases : public HubKeywayView, public testing::WithParamInterface<KeywayCase> {};

TEST_P(HubKeywayCases, NotchAndBoreArcAsOneClosedOutline) {
  const KeywayCase& c = GetParam();
  for (const ViewSide side : {ViewSide::Left, ViewSide::Right}) {
    const bool left = side == ViewSide::Left;
    SCOPED_TRACE(left ? "left" : "right");
    host::NewShaftDocument(/*type=*/1);
    core::TViewContext context = testsupport::MakeViewContext(side);
    core::TShaftElement carrier;
    carrier.Kind = 1;
    carrier.ParamText = Words({0, c.D});
    core::TShaftElement keyway;
    keyway.Kind = c.kind;
    keyway.ParamText = Words({c.width});
    TSponIntView(context, core::TGenerateConfig{}, keyway, &carrier);
    EXPECT_EQ(context.SkipFlag, 1);
    const std::vector<Curve> curves = host::SheetCurves(testsupport::BoreResultOf(context, side));
    EXPECT_TRUE(Closed(curves));
    const Notch n = NotchOf(curves);
    EXPECT_EQ(n.circles, 0);  // no detail: the carrier's edge circles are not drawn
    EXPECT_THAT(n.sideX, ElementsAre(DoubleNear(-c.b / 2, kTol), DoubleNear(c.b / 2, kTol)));
    EXPECT_THAT(n.faceY, ElementsAre(DoubleNear(c.D / 2 + c.T1, kTol)));
    if (c.R) {
      EXPECT_THAT(n.cornerRadii, ElementsAre(DoubleNear(*c.R, kTol), DoubleNear(*c.R, kTol)));
    } else {
      EXPECT_THAT(n.cornerRadii, IsEmpty());
    }
    EXPECT_THAT(n.boreArcs, ElementsAre(DoubleNear(c.D / 2, kTol)));
    EXPECT_NEAR(n.boreArcY, std::sqrt(c.D * c.D - c.b * c.b) / 2, kTol);
    EXPECT_THAT(host::CheckDocument(), ElementsAre());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Views, HubKeywayCases,
    testing::Values(KeywayCase{"PrismaticWidthKept", 875, 6, 20, 6, 2.8, 0.25},
                    // 5.995 - 6 < 0.01: the 6 mm row, the element's width drawn.
                    KeywayCase{"PrismaticWidthWithinTolerance", 875, 5.995, 20, 5.995, 2.8, 0.25},
                    // The one-sided test: a 4 mm keyway takes the first row, the 5 mm one.
                    KeywayCase{"PrismaticNarrowerTakesTheFirstRow", 875, 4, 20, 4, 2.3, 0.25},
                    // A fractional width keeps its fraction.
                    KeywayCase{"FractionalWidth", 875, 2.5, 20, 2.5, 2.3, 0.25},
                    KeywayCase{"SecondFamily", 876, 6, 20, 6, 3.0, 0.5},
                    // Segment keys: the row's B replaces the width word.
                    KeywayCase{"SegmentWidthFromTheTable", 877, 9, 18, 4, 1.8, 0.16},
                    KeywayCase{"SegmentSecondRange", 878, 9, 18, 5, 2.3, 0.25}),
    [](const testing::TestParamInfo<KeywayCase>& info) { return std::string(info.param.name); });

// Hub features replace the carrier bore: in a shaft run the bore's circle is not drawn.
TEST_F(HubKeywayView, CarrierBoreDrawsNothing) {
  testsupport::TestShaft shaft(100);
  shaft.AddOuter({ElementSpec(1, 0, 100, Words({0, 40}))});
  shaft.AddInner(
      {ElementSpec(1, 0, 50, Words({0, 20, 1, 45, 0, 0}), {ElementSpec(875, 10, 40, Words({6}))})});
  core::GenerateViews(ViewSide::Left, shaft.shaft, shaft.outer, shaft.inner);
  const std::vector<Curve> curves = host::SheetCurves(host::GetGroup("11"));
  int circles = 0, boreArcs = 0;
  for (const Curve& c : curves) {
    if (c.kind == CurveKind::Circle) {
      ++circles;
      EXPECT_NEAR(c.r, 20, kTol);
    }
    if (c.kind == CurveKind::Arc && std::fabs(c.r - 10) < kTol) ++boreArcs;
  }
  EXPECT_EQ(circles, 1);
  EXPECT_EQ(boreArcs, 1);
  EXPECT_THAT(host::CheckDocument(), ElementsAre());
}

// After the bore-side marker "No" nothing is drawn in the right view, yet the flag is set so the
// carrier bore skips too; the left view draws.
TEST_F(HubKeywayView, RightViewAfterTheMarkerNo) {
  core::TShaftElement carrier;
  carrier.ParamText = Words({0, 20});
  core::TShaftElement keyway;
  keyway.Kind = 875;
  keyway.ParamText = Words({6});
  for (const ViewSide side : {ViewSide::Left, ViewSide::Right}) {
    const bool left = side == ViewSide::Left;
    SCOPED_TRACE(left ? "left" : "right");
    core::TViewContext context = testsupport::MakeViewContext(side);
    context.BoreVisibility = 2;
    TSponIntView(context, core::TGenerateConfig{}, keyway, &carrier);
    EXPECT_EQ(context.SkipFlag, 1);
    EXPECT_EQ(host::ExistGroupObj(testsupport::BoreResultOf(context, side)), left ? 1 : 0);
  }
}

// A keyway wider than the bore meets no bore wall: it draws nothing (no figure from a missed
// intersection) and leaves the skip flag as it came, so the carrier bore draws itself.
TEST_F(HubKeywayView, WiderThanTheBoreLeavesTheBoreToItsCarrier) {
  core::TShaftElement carrier;
  carrier.ParamText = Words({0, 5});
  core::TShaftElement keyway;
  keyway.Kind = 875;
  keyway.ParamText = Words({6});
  core::TViewContext context = testsupport::MakeViewContext(ViewSide::Left);
  TSponIntView(context, core::TGenerateConfig{}, keyway, &carrier);
  EXPECT_EQ(context.SkipFlag, 0);
  EXPECT_THAT(host::Objects(), IsEmpty());

  // In a shaft run the bore of 20 with its chamfer circle of 22 stands where the keyway of 25 drew
  // nothing.
  testsupport::TestShaft shaft(100);
  shaft.AddOuter({ElementSpec(1, 0, 100, Words({0, 40}))});
  shaft.AddInner({ElementSpec(1, 0, 50, Words({0, 20, 1, 45, 0, 0}),
                              {ElementSpec(875, 10, 40, Words({25}))})});
  core::GenerateViews(ViewSide::Left, shaft.shaft, shaft.outer, shaft.inner);
  std::vector<double> radii;
  for (const Curve& c : host::SheetCurves(host::GetGroup("11")))
    if (c.kind == CurveKind::Circle) radii.push_back(c.r);
  std::sort(radii.begin(), radii.end());
  EXPECT_THAT(radii, ElementsAre(DoubleNear(10, kTol), DoubleNear(11, kTol), DoubleNear(20, kTol)));
  EXPECT_THAT(host::CheckDocument(), ElementsAre());
}

}  // namespace
}  // namespace views
