// The view frame: hidden-line removal in both views for outer figures and bores, the skip flag,
// the max-diameter bookkeeping, the counted right-view step, partly hidden figures and the
// ring-slot merge.
#include "views/view_frame.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "host/document.h"
#include "tests/support/shaft_builder.h"
#include "tests/support/view_fixture.h"
#include "views/cylinder.h"

namespace views {
namespace {

using core::ViewSide;
using host::GroupRef;
using host::HostRef;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;
using testsupport::Radii;
using testsupport::RoundPieces;
using testsupport::Words;

constexpr double kTol = 1e-6;
// Sweeps of cut arcs are compared to this many degrees.
constexpr double kSweepTol = 1e-3;

MATCHER(NearlyEqual, "") {
  return std::fabs(std::get<0>(arg) - std::get<1>(arg)) < kTol;
}

// A square of side S (word 1) centred on the axis: a figure whose outline crosses circles, so
// that cylinders behind or in front of it are only partly hidden.
class TSquareStandIn : public TViewFrame {
 public:
  TSquareStandIn(TViewContext& context, const TShaftElement& element, ViewContour contour,
                 RightMerge merge = RightMerge::Plain)
      : TViewFrame(context, TGenerateConfig{}, element) {
    const double s = Params[1].AsReal();
    RunPlainView(contour, s, merge, [s] {
      host::PolygonBlock block{};
      block.sides = 4;
      block.radius = s / 2;
      block.describe = 1;  // sides touching the circle: parallel to the axes
      block.style = host::linestyle::kMain;
      return host::tvRegularPolygon(&block, /*flags=*/0);
    });
    CopyBack();
  }
};

// Outer figure drawn through the counted step: circles of the radii in words 1 and 2, both
// part of the outline.
class TCountedStandIn : public TViewFrame {
 public:
  TCountedStandIn(TViewContext& context, const TShaftElement& element)
      : TViewFrame(context, TGenerateConfig{}, element) {
    const double r1 = Params[1].AsReal(), r2 = Params[2].AsReal();
    RunPlainView(ViewContour::Outer, 2 * r1, RightMerge::Counted, [r1, r2] {
      const GroupRef outline = host::NewGroup(0);
      host::EndGroup();
      host::AddObjGroup(outline, host::Circle(0, 0, r1, host::linestyle::kMain));
      if (r2 > 0) host::AddObjGroup(outline, host::Circle(0, 0, r2, host::linestyle::kMain));
      return outline;
    });
    CopyBack();
  }
};

// A ring slot on the facing end face: detail circles of diameters word 0 and word 1.
class TRingSlotStandIn : public TViewFrame {
 public:
  TRingSlotStandIn(TViewContext& context, const TShaftElement& element)
      : TViewFrame(context, TGenerateConfig{}, element) {
    const double d0 = Params[0].AsReal(), d1 = Params[1].AsReal();
    RunRingSlot(/*onFacingEnd=*/true, [this, d0, d1] {
      MakeDetail();
      AddDetail(host::Circle(0, 0, d0 / 2, host::linestyle::kMain));
      AddDetail(host::Circle(0, 0, d1 / 2, host::linestyle::kMain));
      return HostRef{0};
    });
    CopyBack();
  }
};

enum class Figure { Cylinder, Bore, Square, SquareBore, Counted, RingSlot };

struct Step {
  Figure figure;
  std::string words;
};

class ViewFrameTest : public testing::Test {
 protected:
  // Runs the figures in the order the walk visits them.
  void Run(ViewSide side, const std::vector<Step>& steps) {
    context = testsupport::MakeViewContext(side);
    for (const Step& step : steps) Visit(step);
  }

  void Visit(const Step& step) {
    core::TShaftElement& element = elements.emplace_back();
    element.Kind = 1;
    element.ParamText = step.words;
    switch (step.figure) {
      case Figure::Cylinder:
        TCylinderOutView(context, TGenerateConfig{}, element);
        break;
      case Figure::Bore:
        TCylinderIntView(context, TGenerateConfig{}, element);
        break;
      case Figure::Square:
        TSquareStandIn(context, element, ViewContour::Outer);
        break;
      case Figure::SquareBore:
        TSquareStandIn(context, element, ViewContour::Bore);
        break;
      case Figure::Counted:
        TCountedStandIn(context, element);
        break;
      case Figure::RingSlot:
        TRingSlotStandIn(context, element);
        break;
    }
  }

  GroupRef Result(ViewContour contour) const {
    const bool left = context.Side == 0;
    switch (contour) {
      case ViewContour::Outer:
        return left ? context.LeftResult : context.RightResult;
      case ViewContour::Bore:
        return left ? context.LeftBoreResult : context.RightBoreResult;
    }
    return 0;
  }

  testsupport::ViewRunEnvironment env;
  std::deque<core::TShaftElement> elements;
  TViewContext context;
};

Step Cyl(double d) {
  return {Figure::Cylinder, Words({0, d})};
}
Step Bore(double d) {
  return {Figure::Bore, Words({0, d})};
}

// ---- pairs of figures -----------------------------------------------------------------------

struct PairCase {
  const char* name;
  ViewSide side;
  ViewContour contour;
  double first, second;  // diameters in the order visited
  std::vector<double> radii;
};
void PrintTo(const PairCase& c, std::ostream* os) {
  *os << c.name;
}

class PairTest : public ViewFrameTest, public testing::WithParamInterface<PairCase> {};

TEST_P(PairTest, OnlyTheVisibleOutlinesStay) {
  const PairCase& c = GetParam();
  const bool outer = c.contour == ViewContour::Outer;
  Run(c.side, {outer ? Cyl(c.first) : Bore(c.first), outer ? Cyl(c.second) : Bore(c.second)});
  EXPECT_THAT(Radii(Result(c.contour)), Pointwise(NearlyEqual(), c.radii));
  for (const auto& piece : RoundPieces(Result(c.contour))) EXPECT_TRUE(piece.circle);
  EXPECT_THAT(host::CheckDocument(), ElementsAre());
}

// The left view visits the farther figure first, the right view the nearer one.
INSTANTIATE_TEST_SUITE_P(
    Views, PairTest,
    testing::Values(
        PairCase{"LeftNearerLargerHidesFartherSmaller",
                 ViewSide::Left,
                 ViewContour::Outer,
                 20,
                 30,
                 {15}},
        PairCase{"LeftNearerSmallerShowsFartherLarger",
                 ViewSide::Left,
                 ViewContour::Outer,
                 30,
                 20,
                 {10, 15}},
        PairCase{"LeftEqualOutlineOnce", ViewSide::Left, ViewContour::Outer, 20, 20, {10}},
        PairCase{"LeftNearerSmallerBoreHidesFartherLarger",
                 ViewSide::Left,
                 ViewContour::Bore,
                 30,
                 10,
                 {5}},
        PairCase{"LeftNearerLargerBoreShowsFartherSmaller",
                 ViewSide::Left,
                 ViewContour::Bore,
                 10,
                 30,
                 {5, 15}},
        PairCase{"RightNearerLargerHidesFartherSmaller",
                 ViewSide::Right,
                 ViewContour::Outer,
                 30,
                 20,
                 {15}},
        PairCase{"RightFartherLargerShows", ViewSide::Right, ViewContour::Outer, 20, 30, {10, 15}},
        PairCase{"RightEqualOutlineOnce", ViewSide::Right, ViewContour::Outer, 20, 20, {10}},
        PairCase{"RightNearerSmallerBoreHidesFartherLarger",
                 ViewSide::Right,
                 ViewContour::Bore,
                 10,
                 30,
                 {5}},
        PairCase{
            "RightFartherSmallerBoreShows", ViewSide::Right, ViewContour::Bore, 30, 10, {5, 15}}),
    [](const testing::TestParamInfo<PairCase>& info) { return std::string(info.param.name); });

TEST_F(ViewFrameTest, RightClipIsTheOutlineOfTheLastVisibleFigure) {
  Run(ViewSide::Right, {Cyl(30)});
  EXPECT_THAT(Radii(context.RightClip), ElementsAre(DoubleNear(15, kTol)));  // first: whole
  Visit(Cyl(20));  // hidden: the clip stays that of the nearer figure
  EXPECT_THAT(Radii(context.RightClip), ElementsAre(DoubleNear(15, kTol)));
  Visit(Cyl(40));  // larger: the new clip outline
  EXPECT_THAT(Radii(context.RightClip), ElementsAre(DoubleNear(20, kTol)));
  EXPECT_THAT(Radii(context.RightResult), ElementsAre(DoubleNear(15, kTol), DoubleNear(20, kTol)));
}

TEST_F(ViewFrameTest, EdgeCircleIsClearedWithItsFigure) {
  // A nearer cylinder of D 30 hides the farther D 20 and its chamfer circle.
  Run(ViewSide::Left, {{Figure::Cylinder, Words({0, 20, 1, 45, 0})}});
  EXPECT_THAT(Radii(context.LeftResult), ElementsAre(DoubleNear(9, kTol), DoubleNear(10, kTol)));
  Visit(Cyl(30));
  EXPECT_THAT(Radii(context.LeftResult), ElementsAre(DoubleNear(15, kTol)));
}

// ---- skip flag and bookkeeping --------------------------------------------------------------

struct SkipCase {
  const char* name;
  ViewSide side;
  uint8_t skipFlag;
  uint8_t boreVisibility;
  Figure figure;
  double diameter;
  double maxBefore;
  bool draws;
  double maxAfter;
};
void PrintTo(const SkipCase& c, std::ostream* os) {
  *os << c.name;
}

class SkipTest : public ViewFrameTest, public testing::WithParamInterface<SkipCase> {};

TEST_P(SkipTest, DrawsByTheFlagsAndKeepsTheLargestDiameter) {
  const SkipCase& c = GetParam();
  context = testsupport::MakeViewContext(c.side);
  context.SkipFlag = c.skipFlag;
  context.BoreVisibility = c.boreVisibility;
  (c.side == ViewSide::Left ? context.MaxDiameterLeft : context.MaxDiameterRight) = c.maxBefore;
  Visit({c.figure, Words({0, c.diameter})});
  const bool bore = c.figure == Figure::Bore;
  EXPECT_EQ(host::ExistGroupObj(Result(bore ? ViewContour::Bore : ViewContour::Outer)),
            c.draws ? 1 : 0);
  EXPECT_EQ(context.SkipFlag, 0);
  const double max = c.side == ViewSide::Left ? context.MaxDiameterLeft : context.MaxDiameterRight;
  EXPECT_EQ(max, c.maxAfter);
  const double other =
      c.side == ViewSide::Left ? context.MaxDiameterRight : context.MaxDiameterLeft;
  EXPECT_EQ(other, 0.0);
}

INSTANTIATE_TEST_SUITE_P(
    Views, SkipTest,
    testing::Values(
        SkipCase{"SkippedCylinderStillKeepsDiameterLeft", ViewSide::Left, 1, 1, Figure::Cylinder,
                 40, 30, false, 40},
        SkipCase{"SkippedCylinderStillKeepsDiameterRight", ViewSide::Right, 1, 1, Figure::Cylinder,
                 40, 30, false, 40},
        SkipCase{"EqualDiameterLeavesMaximum", ViewSide::Left, 0, 1, Figure::Cylinder, 30, 30, true,
                 30},
        SkipCase{"SmallerDiameterLeavesMaximum", ViewSide::Right, 0, 1, Figure::Cylinder, 20, 30,
                 true, 30},
        SkipCase{"BoreKeepsNoDiameter", ViewSide::Left, 0, 1, Figure::Bore, 50, 30, true, 30},
        SkipCase{"RightBoreAfterNoDrawsNothing", ViewSide::Right, 0, 2, Figure::Bore, 10, 0, false,
                 0},
        SkipCase{"LeftBoreAfterNoIsDrawn", ViewSide::Left, 0, 2, Figure::Bore, 10, 0, true, 0},
        SkipCase{"RightBoreAfterNoClearsSkipFlag", ViewSide::Right, 1, 2, Figure::Bore, 10, 0,
                 false, 0},
        SkipCase{"RightCylinderAfterNoIsDrawn", ViewSide::Right, 0, 2, Figure::Cylinder, 10, 0,
                 true, 10}),
    [](const testing::TestParamInfo<SkipCase>& info) { return std::string(info.param.name); });

// A replacing feature that reaches the facing end draws its carrier's figure once; one that does
// not leaves the carrier to draw its own.
TEST_F(ViewFrameTest, ReplacingFeatureDecidesWhetherTheCarrierDraws) {
  for (const bool reaches : {true, false}) {
    SCOPED_TRACE(reaches ? "reaches the facing end" : "does not reach it");
    context = testsupport::MakeViewContext(ViewSide::Left);
    core::TShaftElement& feature = elements.emplace_back();
    feature.ParamText = Words({0, 18});
    {
      TViewFrame frame(context, TGenerateConfig{}, feature);
      frame.RunReplacingFeature(ViewContour::Outer, /*carrierDiameter=*/20, reaches,
                                RightMerge::Counted, [&frame] {
                                  frame.MakeDetail();
                                  frame.AddDetail(host::Circle(0, 0, 9, host::linestyle::kMain));
                                  return host::Circle(0, 0, 10, host::linestyle::kMain);
                                });
      frame.CopyBack();
    }
    EXPECT_EQ(context.SkipFlag, reaches ? 1 : 0);
    EXPECT_EQ(context.MaxDiameterLeft, 20);
    Visit(Cyl(20));  // the carrier
    EXPECT_EQ(context.SkipFlag, 0);
    const std::vector<double> expected =
        reaches ? std::vector<double>{9, 10} : std::vector<double>{10};
    EXPECT_THAT(Radii(context.LeftResult), Pointwise(NearlyEqual(), expected));
  }
}

// ---- the counted right-view step ------------------------------------------------------------

TEST_F(ViewFrameTest, CountedStepKeepsClipWhenTheFigureLosesObjects) {
  Run(ViewSide::Right, {Cyl(20)});
  // Its inner circle lies behind the nearer outline and is deleted: partly hidden.
  Visit({Figure::Counted, Words({0, 15, 5})});
  EXPECT_THAT(Radii(context.RightResult), ElementsAre(DoubleNear(10, kTol), DoubleNear(15, kTol)));
  EXPECT_THAT(Radii(context.RightClip), ElementsAre(DoubleNear(10, kTol)));
  // Keeps every object: the new clip outline.
  Visit({Figure::Counted, Words({0, 25, 0})});
  EXPECT_THAT(Radii(context.RightClip), ElementsAre(DoubleNear(25, kTol)));
  // Wholly hidden: joins the result all the same, with nothing left of it.
  Visit({Figure::Counted, Words({0, 12, 0})});
  EXPECT_THAT(Radii(context.RightResult),
              ElementsAre(DoubleNear(10, kTol), DoubleNear(15, kTol), DoubleNear(25, kTol)));
}

// ---- partly hidden figures ------------------------------------------------------------------

// Circle of radius 13 against the square of half-side 10: it leaves the square at
// acos(10 / 13) from each axis.
const double kOutsideSquareSweep = 90.0 - 2 * (45.0 - std::acos(10.0 / 13.0) * 180 / M_PI);
const double kInsideSquareSweep = 90.0 - kOutsideSquareSweep;

std::vector<double> Sweeps(GroupRef group, double radius) {
  std::vector<double> sweeps;
  for (const auto& piece : RoundPieces(group)) {
    if (std::fabs(piece.r - radius) < kTol) sweeps.push_back(piece.sweep);
  }
  return sweeps;
}

TEST_F(ViewFrameTest, LeftNearerSquareCutsFartherCircleIntoFourArcs) {
  Run(ViewSide::Left, {Cyl(26), {Figure::Square, Words({0, 20})}});
  EXPECT_THAT(Sweeps(context.LeftResult, 13),
              ElementsAre(DoubleNear(kOutsideSquareSweep, kSweepTol),
                          DoubleNear(kOutsideSquareSweep, kSweepTol),
                          DoubleNear(kOutsideSquareSweep, kSweepTol),
                          DoubleNear(kOutsideSquareSweep, kSweepTol)));
}

// The square behind the D 24 cylinder shows only its corners; the D 26 cylinder behind both is
// hidden wherever either hides it, not shown whole through the corners' open remainder.
TEST_F(ViewFrameTest, RightPartlyHiddenFigureStillClipsFartherOnes) {
  Run(ViewSide::Right, {Cyl(24), {Figure::Square, Words({0, 20})}, Cyl(26)});
  EXPECT_EQ(host::ExistGroupObj(context.RightClip), 1);
  EXPECT_THAT(Sweeps(context.RightResult, 13),
              ElementsAre(DoubleNear(kOutsideSquareSweep, kSweepTol),
                          DoubleNear(kOutsideSquareSweep, kSweepTol),
                          DoubleNear(kOutsideSquareSweep, kSweepTol),
                          DoubleNear(kOutsideSquareSweep, kSweepTol)));
  EXPECT_THAT(Sweeps(context.RightResult, 12), ElementsAre(DoubleNear(360, kSweepTol)));
  // A larger figure covers all of them and becomes the clip by itself.
  Visit(Cyl(40));
  EXPECT_THAT(Radii(context.RightClip), ElementsAre(DoubleNear(20, kTol)));
  EXPECT_THAT(host::CheckDocument(), ElementsAre());
}

// Bores: seen through the square opening, the D 26 bore shows at the corners only, and the D 27
// bore behind it, hidden by the D 26 bore's wall, not at all.
TEST_F(ViewFrameTest, RightPartlyVisibleBoreNarrowsTheOpening) {
  Run(ViewSide::Right, {{Figure::SquareBore, Words({0, 20})}, Bore(26), Bore(27)});
  EXPECT_EQ(host::ExistGroupObj(context.RightBoreClip), 1);
  EXPECT_THAT(Sweeps(context.RightBoreResult, 13),
              ElementsAre(DoubleNear(kInsideSquareSweep, kSweepTol),
                          DoubleNear(kInsideSquareSweep, kSweepTol),
                          DoubleNear(kInsideSquareSweep, kSweepTol),
                          DoubleNear(kInsideSquareSweep, kSweepTol)));
  EXPECT_THAT(Sweeps(context.RightBoreResult, 13.5), ElementsAre());
  // A smaller bore inside the opening is whole and becomes the opening.
  Visit(Bore(10));
  EXPECT_THAT(Radii(context.RightBoreClip), ElementsAre(DoubleNear(5, kTol)));
  EXPECT_THAT(host::CheckDocument(), ElementsAre());
}

// The helper loops a partly hidden figure leaves in the clip are never drawn.
TEST_F(ViewFrameTest, ClipHelpersAreNotDrawnCurves) {
  Run(ViewSide::Right, {Cyl(24), {Figure::Square, Words({0, 20})}});
  for (const HostRef member : host::GroupMembers(context.RightClip)) {
    const int32_t type = host::TypeOf(member);
    EXPECT_TRUE(type == host::objtype::kCircle || type == host::objtype::kContour) << type;
    if (type == host::objtype::kContour) {
      EXPECT_TRUE(host::GroupsHolding(member) == std::vector<GroupRef>{context.RightClip});
    }
  }
}

// ---- ring slots -----------------------------------------------------------------------------

TEST_F(ViewFrameTest, LeftRingSlotIsNotClearedByItsCarrier) {
  Run(ViewSide::Left, {{Figure::RingSlot, Words({12, 8})}, Cyl(20)});
  EXPECT_THAT(Radii(context.LeftResult),
              ElementsAre(DoubleNear(4, kTol), DoubleNear(6, kTol), DoubleNear(10, kTol)));
  Visit(Cyl(30));  // a nearer, larger cylinder hides the slot with its carrier
  EXPECT_THAT(Radii(context.LeftResult), ElementsAre(DoubleNear(15, kTol)));
}

TEST_F(ViewFrameTest, RightRingSlotIsClippedAndLeavesTheClip) {
  Run(ViewSide::Right, {Cyl(10), {Figure::RingSlot, Words({12, 8})}});
  EXPECT_THAT(Radii(context.RightResult), ElementsAre(DoubleNear(5, kTol), DoubleNear(6, kTol)));
  EXPECT_THAT(Radii(context.RightClip), ElementsAre(DoubleNear(5, kTol)));
}

}  // namespace
}  // namespace views
