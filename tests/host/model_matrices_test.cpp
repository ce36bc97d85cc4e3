// The matrix stack: composition of pushed systems, exact inverses, balance and its errors, and
// the stack kept across view switches.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "host/api.h"
#include "host/document.h"
#include "tests/host/host_fixture.h"

namespace {

using namespace host;
using host_test::Dist;
using host_test::HostTest;

using MatricesTest = HostTest;

// The point is made under the current view and matrix stack and read back in sheet coordinates, so
// the result shows their combined effect. Each call leaves a point in the document.
geom::Pt SheetPointOf(double x, double y) {
  const HostRef p = Point(x, y, /*kind=*/1);
  return SheetCurve(p).p0;
}

TEST_F(MatricesTest, PushedSystemsCompose) {
  struct Case {
    const char* name;
    void (*push)();
    geom::Pt local;
    geom::Pt sheet;
  } cases[] = {
      {"translation", [] { Mtr(10, 5, 0, 1); }, {1, 2}, {11, 7}},
      {"quarter turn", [] { Mtr(10, 5, 90, 1); }, {1, 0}, {10, 6}},
      {"scale", [] { Mtr(0, 0, 0, 2); }, {1, 2}, {2, 4}},
      {"shaft then section centre",
       [] {
         // The later push is the inner system: (0, 1) shifts to (2, 1), turns to (-1, 2), then
         // moves by (10, 5) to (9, 7).
         Mtr(10, 5, 90, 1);
         Mtr(2, 0, 0, 1);
       },
       {0, 1},
       {9, 7}},
      {"exact inverse of a turned system",
       [] {
         // The inverse undoes the turn first and the shift second; with the last two pushes
         // swapped the point would not return to itself.
         Mtr(3, 4, 30, 1);
         Mtr(0, 0, -30, 1);
         Mtr(-3, -4, 0, 1);
       },
       {7, -2},
       {7, -2}},
      {"mirror by tvMtr", [] { tvMtr(0, 0, 0, -1, 1); }, {3, 1}, {-3, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cases leave their systems pushed, so without this each would be composed with the ones
    // before it.
    RestoreMatrixDepth(0);
    c.push();
    const geom::Pt got = SheetPointOf(c.local.x, c.local.y);
    EXPECT_NEAR(Dist(got, c.sheet), 0, 1e-12);
  }
}

TEST_F(MatricesTest, QuarterTurnsStayExact) {
  Mtr(10, 0, 90, 1);
  const geom::Curve s = SheetCurve(LineSeg(0, 0, 5, 0, 1));
  EXPECT_EQ(s.p0.x, s.p1.x);  // a vertical axis line stays exactly vertical
}

TEST_F(MatricesTest, BalanceAndErrors) {
  EXPECT_EQ(MatrixDepth(), 0);
  EXPECT_THROW(DeleteMtr(), HostError);
  Mtr(1, 1, 0, 1);
  Mtr(2, 2, 0, 1);
  EXPECT_EQ(MatrixDepth(), 2);
  EXPECT_FALSE(CheckDocument().empty());  // unbalanced
  // Drops only the systems above depth 1, leaving one for DeleteMtr to take off.
  RestoreMatrixDepth(1);
  EXPECT_EQ(MatrixDepth(), 1);
  DeleteMtr();
  EXPECT_TRUE(CheckDocument().empty());

  const double nan = std::numeric_limits<double>::quiet_NaN();
  // A refused push must leave the stack as it was, which the depth of 0 at the end confirms.
  EXPECT_THROW(Mtr(nan, 0, 0, 1), HostError);
  EXPECT_THROW(Mtr(0, 0, 0, 0), HostError);
  EXPECT_THROW(tvMtr(0, 0, 0, 1, 2), HostError);  // curves would stop being curves
  EXPECT_EQ(MatrixDepth(), 0);
}

TEST_F(MatricesTest, StackIsKeptAcrossViews) {
  ViewSpec spec;
  spec.x = 100;
  spec.scale = 0.5;
  const ViewRef v = AddView(spec);
  Mtr(10, 0, 0, 1);
  // The system was pushed before the switch, yet it applies inside the new view: 100 + 0.5 * 10 =
  // 105.
  OpenView(GetViewNumber(v));
  const HostRef p = Point(0, 0, 1);
  EXPECT_EQ(ViewOf(p), GetViewNumber(v));
  // (0, 0) under T(10, 0) in a view at x 100 of scale 0.5.
  EXPECT_NEAR(Dist(SheetCurve(p).p0, {105, 0}), 0, 1e-12);
  EXPECT_EQ(MatrixDepth(), 1);
}

}  // namespace
