// The flat view: the carrier's whole circle with the chord of each flat at the end named by the
// end code, nothing for a flat away from the end, and the counted right-view step in a shaft.
#include "views/flat.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "core/generators.h"
#include "host/document.h"
#include "platform/tree.h"
#include "tests/support/shaft_builder.h"
#include "tests/support/view_fixture.h"

namespace views {
namespace {

using core::ViewSide;
using host::geom::Curve;
using host::geom::CurveKind;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pointwise;
using testsupport::ElementSpec;
using testsupport::TestShaft;
using testsupport::Words;

constexpr double kTol = 1e-9;

// The drawn pieces: circle radii and chords as (y, the smaller x, the larger x).
struct Chord {
  double y, x0, x1;
};
struct Figure {
  std::vector<double> circles;
  std::vector<Chord> chords;
};
Figure FigureOf(host::HostRef group, double centreX = 0) {
  Figure f;
  for (const Curve& c : host::SheetCurves(group)) {
    EXPECT_EQ(c.style, host::linestyle::kMain);
    if (c.kind == CurveKind::Circle) {
      EXPECT_NEAR(c.c.x, centreX, kTol);
      f.circles.push_back(c.r);
    } else if (c.kind == CurveKind::Segment) {
      EXPECT_NEAR(c.p0.y, c.p1.y, kTol);
      f.chords.push_back(
          {c.p0.y, std::min(c.p0.x, c.p1.x) - centreX, std::max(c.p0.x, c.p1.x) - centreX});
    } else {
      ADD_FAILURE() << "unexpected curve";
    }
  }
  std::sort(f.circles.begin(), f.circles.end());
  std::sort(f.chords.begin(), f.chords.end(),
            [](const Chord& a, const Chord& b) { return a.y < b.y; });
  return f;
}

// Flat words: 1 end code, 2 distance a, 4 depth h, 8 flat kind.
std::string FlatWords(double endCode, double distance, double depth, double kind) {
  return Words({0, endCode, distance, 0, depth, 0, 0, 0, kind});
}

struct FlatCase {
  const char* name;
  ViewSide side;
  std::string words;
  bool draws;              // the flat draws (else nothing, and the flag is 0)
  std::vector<double> ys;  // the chords' y, ascending, each from x 6 to -6
};
void PrintTo(const FlatCase& c, std::ostream* os) {
  *os << c.name;
}

using FlatViewCases = testsupport::ViewCaseTest<FlatCase>;

// Carrier D 20, depth 2: the chords at y = +-8 between x = -6 and 6.
TEST_P(FlatViewCases, CircleAndChordsAtTheNamedEnd) {
  const FlatCase& c = GetParam();
  TestShaft shaft(100);
  platform::TreeNode* carrierNode = shaft.AddOuter({1, 0, 50, Words({0, 20, 1, 45, 0})});
  platform::TreeNode* flatNode = shaft.AddOuter({881, 0, 20, c.words}, carrierNode);
  core::TViewContext context = testsupport::MakeViewContext(c.side);
  TLiskaView(context, core::TGenerateConfig{}, *flatNode, &TestShaft::ElementOf(carrierNode));
  EXPECT_EQ(context.SkipFlag, c.draws ? 1 : 0);
  EXPECT_EQ(testsupport::StoredDiameterOf(context, c.side), 20);
  const Figure f = FigureOf(testsupport::ResultOf(context, c.side));
  if (!c.draws) {
    EXPECT_THAT(host::Objects(), IsEmpty());
    return;
  }
  // The whole circle, no edge circle of the carrier.
  EXPECT_THAT(f.circles, Pointwise(DoubleNear(kTol), {10.0}));
  ASSERT_EQ(f.chords.size(), c.ys.size());
  for (size_t i = 0; i < c.ys.size(); ++i) {
    EXPECT_NEAR(f.chords[i].y, c.ys[i], kTol);
    EXPECT_NEAR(f.chords[i].x0, -6, kTol);
    EXPECT_NEAR(f.chords[i].x1, 6, kTol);
  }
  EXPECT_THAT(host::CheckDocument(), ElementsAre());
}

INSTANTIATE_TEST_SUITE_P(
    Views, FlatViewCases,
    testing::Values(
        FlatCase{"BothFlatsLeft", ViewSide::Left, FlatWords(2, 0, 2, 3), true, {-8, 8}},
        FlatCase{"LeftEndFlatRight", ViewSide::Right, FlatWords(2, 0, 2, 3), false, {}},
        FlatCase{"RightEndFlatRight", ViewSide::Right, FlatWords(1, 0, 2, 3), true, {-8, 8}},
        FlatCase{"RightEndFlatLeft", ViewSide::Left, FlatWords(1, 0, 2, 3), false, {}},
        FlatCase{"PositiveSide", ViewSide::Left, FlatWords(2, 0, 2, 1), true, {8}},
        FlatCase{"NegativeSide", ViewSide::Right, FlatWords(1, 0, 2, 2), true, {-8}},
        FlatCase{"OtherKindNoChord", ViewSide::Left, FlatWords(2, 0, 2, 4), true, {}},
        // A depth that misses or touches the circle gives no chord.
        FlatCase{"DepthZero", ViewSide::Left, FlatWords(2, 0, 0, 3), true, {}},
        FlatCase{"DepthOfTheWholeDiameter", ViewSide::Left, FlatWords(2, 0, 20, 1), true, {}},
        FlatCase{"DepthBeyondTheDiameter", ViewSide::Left, FlatWords(2, 0, 25, 3), true, {}}),
    [](const testing::TestParamInfo<FlatCase>& info) { return std::string(info.param.name); });

// A flat away from the end does nothing at all: the flag and the diameters stay as they came.
TEST(FlatView, AwayFromTheEndLeavesTheContextAlone) {
  testsupport::ViewRunEnvironment env;
  TestShaft shaft(100);
  platform::TreeNode* carrierNode = shaft.AddOuter({1, 0, 50, Words({0, 20})});
  platform::TreeNode* flatNode = shaft.AddOuter({881, 0, 20, FlatWords(2, 0.5, 2, 3)}, carrierNode);
  for (const uint8_t flag : {0, 1}) {
    core::TViewContext context = testsupport::MakeViewContext(ViewSide::Left);
    context.SkipFlag = flag;
    TLiskaView(context, core::TGenerateConfig{}, *flatNode, &TestShaft::ElementOf(carrierNode));
    EXPECT_EQ(context.SkipFlag, flag);
    EXPECT_EQ(context.MaxDiameterLeft, 0);
  }
  EXPECT_THAT(host::Objects(), IsEmpty());
}

// Through the generator: the flat draws the carrier's figure once and the carrier skips; away from
// the end the carrier draws its own circle and edge circle.
TEST(FlatView, InAShaftTheFlatReplacesItsCarrier) {
  testsupport::ViewRunEnvironment env;
  for (const double distance : {0.0, 0.5}) {
    SCOPED_TRACE(distance);
    host::NewShaftDocument(/*type=*/1);
    TestShaft shaft(100);
    shaft.AddOuter({ElementSpec(1, 0, 50, Words({0, 20, 1, 45, 0}),
                                {ElementSpec(881, 0, 20, FlatWords(2, distance, 2, 1))}),
                    ElementSpec(1, 50, 100, Words({0, 30}))});
    core::GenerateViews(ViewSide::Left, shaft.shaft, shaft.outer, shaft.inner);
    const host::HostRef view = host::GetGroup("11");
    Figure f;
    for (const Curve& c : host::SheetCurves(view)) {
      if (c.kind == CurveKind::Circle) f.circles.push_back(c.r);
      if (c.kind == CurveKind::Segment && c.style == host::linestyle::kMain) {
        f.chords.push_back({c.p0.y, 0, 0});
      }
    }
    std::sort(f.circles.begin(), f.circles.end());
    if (distance == 0) {
      EXPECT_THAT(f.circles, Pointwise(DoubleNear(kTol), {10.0, 15.0}));
      ASSERT_EQ(f.chords.size(), 1u);
      EXPECT_NEAR(f.chords[0].y, 8, kTol);
    } else {
      EXPECT_THAT(f.circles, Pointwise(DoubleNear(kTol), {9.0, 10.0, 15.0}));
      EXPECT_THAT(f.chords, IsEmpty());
    }
    EXPECT_THAT(host::CheckDocument(), ElementsAre());
  }
}

// Right view through the counted step: the flat, nearest, keeps all of its objects and becomes
// the clip outline, so the farther larger step stays whole around it.
TEST(FlatView, CountedRightStepMakesTheFlatTheClipOutline) {
  testsupport::ViewRunEnvironment env;
  TestShaft shaft(100);
  shaft.AddOuter({ElementSpec(1, 0, 50, Words({0, 30})),
                  ElementSpec(1, 50, 100, Words({0, 20}),
                              {ElementSpec(881, 80, 100, FlatWords(1, 0, 2, 3))})});
  core::GenerateViews(ViewSide::Right, shaft.shaft, shaft.outer, shaft.inner);
  std::vector<double> circles;
  std::vector<double> chordYs;
  for (const Curve& c : host::SheetCurves(host::GetGroup("12"))) {
    if (c.kind == CurveKind::Circle) circles.push_back(c.r);
    if (c.kind == CurveKind::Segment && c.style == host::linestyle::kMain)
      chordYs.push_back(c.p0.y);
  }
  std::sort(circles.begin(), circles.end());
  std::sort(chordYs.begin(), chordYs.end());
  EXPECT_THAT(circles, Pointwise(DoubleNear(kTol), {10.0, 15.0}));
  EXPECT_THAT(chordYs, Pointwise(DoubleNear(kTol), {-8.0, 8.0}));
  EXPECT_THAT(host::CheckDocument(), ElementsAre());
}

}  // namespace
}  // namespace views
