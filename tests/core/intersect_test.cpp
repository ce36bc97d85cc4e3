// IntersectSegmentArc3P: the arc's ends given as points and its running direction.
#include "core/intersect.h"

#include <gtest/gtest.h>

namespace {

TEST(IntersectSegmentArc3PTest, DirectionChoosesWhichHalfOfTheCircleIsTheArc) {
  // A vertical segment through the whole circle of radius 5 about (1, 2), and the arc from the
  // circle's left point to its right point: clockwise that is the upper half, counter-clockwise
  // the lower half.
  const struct {
    const char* name;
    int direction;
    double y;
  } cases[] = {{"clockwise: upper half", -1, 7.0}, {"counter-clockwise: lower half", 1, -3.0}};
  for (const auto& c : cases) {
    int count = -1;
    double xs[2] = {9, 9};
    double ys[2] = {9, 9};
    core::IntersectSegmentArc3P(c.direction, count, xs, 1, -10, 1, 10, 1, 2, 5, -4, 2, 6, 2, ys);
    ASSERT_EQ(count, 1) << c.name;
    EXPECT_NEAR(xs[0], 1.0, 1e-9) << c.name;
    EXPECT_NEAR(ys[0], c.y, 1e-9) << c.name;
  }
}

TEST(IntersectSegmentArc3PTest, SegmentMissingTheArcGivesNoPointAndZeroedArrays) {
  int count = -1;
  double xs[2] = {9, 9};
  double ys[2] = {9, 9};
  core::IntersectSegmentArc3P(-1, count, xs, 1, -10, 1, 0, 1, 2, 5, -4, 2, 6, 2, ys);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(xs[0], 0.0);
  EXPECT_EQ(ys[0], 0.0);
}

}  // namespace
