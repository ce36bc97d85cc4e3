// The host's geometry helpers against hand-computed values: orderings of intersection points and
// fillet solutions, touching curves, and exact degree trigonometry.
#include "host/geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace host;

constexpr double kEps = 1e-9;
const double kS2 = std::sqrt(2.0);

struct P {
  double x, y;
};

double Dist(P a, P b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

// Distance from q to the line through p at angle a (degrees).
double LineDist(P q, P p, double a) {
  const double t = a * M_PI / 180.0;
  return std::fabs(-(q.x - p.x) * std::sin(t) + (q.y - p.y) * std::cos(t));
}

void ExpectPoint(double x, double y, P want, const std::string& what) {
  EXPECT_NEAR(x, want.x, kEps) << what;
  EXPECT_NEAR(y, want.y, kEps) << what;
}

TEST(GeometryTest, DistancesAnglesAndFeet) {
  EXPECT_DOUBLE_EQ(DistancePntPnt(1, 1, 4, 5), 5);
  EXPECT_DOUBLE_EQ(tvDistancePntCircle(10, 0, 0, 0, 4), 6);
  EXPECT_DOUBLE_EQ(tvDistancePntCircle(1, 0, 0, 0, 4), 3);
  EXPECT_DOUBLE_EQ(tvDistancePntCircle(0, 0, 0, 0, 4), 4);

  struct AngleCase {
    const char* name;
    P to;
    double want;
  } angles[] = {
      {"east", {2, 0}, 0},       {"north", {0, 3}, 90},      {"west", {-1, 0}, 180},
      {"south", {0, -1}, 270},   {"north-east", {1, 1}, 45}, {"south-east", {1, -1}, 315},
      {"same point", {0, 0}, 0},
  };
  for (const auto& c : angles) EXPECT_NEAR(Angle(0, 0, c.to.x, c.to.y), c.want, kEps) << c.name;

  struct FootCase {
    const char* name;
    P q, a, b, want;
  } feet[] = {
      {"on the x axis", {2, 3}, {0, 0}, {4, 0}, {2, 0}},
      {"beyond the points", {-5, 1}, {0, 0}, {4, 0}, {-5, 0}},
      {"diagonal", {2, 0}, {0, 0}, {1, 1}, {1, 1}},
      {"degenerate line", {2, 3}, {1, 1}, {1, 1}, {1, 1}},
  };
  for (const auto& c : feet) {
    double x = 99, y = 99;
    Perpendicular(c.q.x, c.q.y, c.a.x, c.a.y, c.b.x, c.b.y, x, y);
    ExpectPoint(x, y, c.want, c.name);
  }
}

TEST(GeometryTest, LinesAndSegments) {
  // The undercut's wall start: bottom y = 12 against the wall through (-3, 10) at -45 degrees
  // gives x = -F - (d - dg) / 2 with F = 3, d = 24, dg = 20.
  struct LineCase {
    const char* name;
    P p1;
    double a1;
    P p2;
    double a2;
    int count;
    P want;
  } lines[] = {
      {"axes", {0, 0}, 0, {1, 5}, 90, 1, {1, 0}},
      {"undercut wall start", {0, 12}, 0, {-3, 10}, -45, 1, {-5, 12}},
      {"vertical cut on the wall", {-4, 0}, 90, {-5, 12}, -45, 1, {-4, 11}},
      {"parallel", {0, 0}, 30, {1, 0}, 210, 0, {0, 0}},
  };
  for (const auto& c : lines) {
    int n = 99;
    double x = 99, y = 99;
    IntersectLinLin(c.p1.x, c.p1.y, c.a1, c.p2.x, c.p2.y, c.a2, n, x, y);
    EXPECT_EQ(n, c.count) << c.name;
    ExpectPoint(x, y, c.want, c.name);
  }

  // The shaft axis from the origin to its length 100 against section lines.
  struct SegCase {
    const char* name;
    P a, b;
    int count;
    P want;
  } segs[] = {
      {"crossing", {30, -10}, {30, 10}, 1, {30, 0}},
      {"slanted", {40, -10}, {60, 10}, 1, {50, 0}},
      {"beyond the end", {130, -10}, {130, 10}, 0, {0, 0}},
      {"at the end", {100, -5}, {100, 5}, 1, {100, 0}},
      {"ending on the axis", {20, 0}, {20, 5}, 1, {20, 0}},
      {"short of the axis", {20, 1}, {20, 5}, 0, {0, 0}},
      {"parallel", {0, 1}, {100, 1}, 0, {0, 0}},
      {"collinear", {10, 0}, {20, 0}, 0, {0, 0}},
  };
  for (const auto& c : segs) {
    int n = 99;
    double x = 99, y = 99;
    IntersectLinSLinS(0, 0, 100, 0, c.a.x, c.a.y, c.b.x, c.b.y, n, x, y);
    EXPECT_EQ(n, c.count) << c.name;
    ExpectPoint(x, y, c.want, c.name);
  }
}

// Expected outcome of a call that fills a count and two point slots.
struct Two {
  int count;
  P first, second;  // (0, 0) where the slot must stay empty
};

void ExpectTwo(int n, const double (&xs)[2], const double (&ys)[2], const Two& want,
               const std::string& name) {
  EXPECT_EQ(n, want.count) << name;
  ExpectPoint(xs[0], ys[0], want.first, name + ": first");
  ExpectPoint(xs[1], ys[1], want.second, name + ": second");
}

TEST(GeometryTest, CircleAndLineFartherAlongTheLineFirst) {
  const double r12 = std::sqrt(12.0);
  struct Case {
    const char* name;
    P c;
    double r;
    P p;
    double a;
    Two want;
  } cases[] = {
      {"horizontal, east", {0, 0}, 5, {0, 3}, 0, {2, {4, 3}, {-4, 3}}},
      {"horizontal, west", {0, 0}, 5, {0, 3}, 180, {2, {-4, 3}, {4, 3}}},
      {"vertical cut: nearer the axis second", {0, 0}, 5, {3, 0}, 90, {2, {3, 4}, {3, -4}}},
      {"vertical downwards", {0, 0}, 5, {3, 0}, 270, {2, {3, -4}, {3, 4}}},
      {"fillet above the axis", {10, 8}, 4, {12, 0}, 90, {2, {12, 8 + r12}, {12, 8 - r12}}},
      {"through the centre",
       {0, 0},
       5,
       {0, 0},
       std::atan2(4, 3) * 180 / M_PI,
       {2, {3, 4}, {-3, -4}}},
      {"touching", {0, 0}, 5, {-7, 5}, 0, {1, {0, 5}, {0, 5}}},
      {"touching within rounding", {0, 0}, 5, {-7, 5 * (1 + 1e-13)}, 0, {1, {0, 5}, {0, 5}}},
      {"missing", {0, 0}, 5, {0, 6}, 0, {0, {0, 0}, {0, 0}}},
  };
  for (const auto& c : cases) {
    int n = 99;
    double xs[2] = {99, 99}, ys[2] = {99, 99};
    IntersectCirLin(c.c.x, c.c.y, c.r, c.p.x, c.p.y, c.a, n, xs, ys);
    ExpectTwo(n, xs, ys, c.want, c.name);
  }
}

TEST(GeometryTest, CircleCircleSecondPointLeftOfTheWay) {
  struct Case {
    const char* name;
    P c1;
    double r1;
    P c2;
    double r2;
    Two want;
  } cases[] = {
      {"east", {0, 0}, 5, {8, 0}, 5, {2, {4, -3}, {4, 3}}},
      {"west", {8, 0}, 5, {0, 0}, 5, {2, {4, 3}, {4, -3}}},
      {"north", {0, 0}, 5, {0, 8}, 5, {2, {3, 4}, {-3, 4}}},
      {"unequal radii", {0, 0}, 5, {4, 0}, 3, {2, {4, -3}, {4, 3}}},
      {"touching outside", {0, 0}, 2, {5, 0}, 3, {1, {2, 0}, {2, 0}}},
      {"touching inside a larger first", {0, 0}, 5, {2, 0}, 3, {1, {5, 0}, {5, 0}}},
      {"touching inside a larger second", {0, 0}, 3, {-2, 0}, 5, {1, {3, 0}, {3, 0}}},
      {"touching within rounding", {0, 0}, 2, {5 * (1 + 1e-13), 0}, 3, {1, {2, 0}, {2, 0}}},
      {"apart", {0, 0}, 2, {6, 0}, 3, {0, {0, 0}, {0, 0}}},
      {"one inside the other", {0, 0}, 5, {1, 0}, 2, {0, {0, 0}, {0, 0}}},
      {"concentric", {1, 1}, 5, {1, 1}, 5, {0, {0, 0}, {0, 0}}},
  };
  for (const auto& c : cases) {
    int n = 99;
    double xs[2] = {99, 99}, ys[2] = {99, 99};
    IntersectCirCir(c.c1.x, c.c1.y, c.r1, c.c2.x, c.c2.y, c.r2, n, xs, ys);
    ExpectTwo(n, xs, ys, c.want, c.name);
  }
}

TEST(GeometryTest, SegmentAgainstCircleAndArc) {
  struct SegCase {
    const char* name;
    P a, b;
    Two want;
  } segs[] = {
      {"through, farther from the start first", {-10, 3}, {10, 3}, {2, {4, 3}, {-4, 3}}},
      {"reversed", {10, 3}, {-10, 3}, {2, {-4, 3}, {4, 3}}},
      {"one end inside", {0, 3}, {10, 3}, {1, {4, 3}, {0, 0}}},
      {"ending on the circle", {0, 3}, {4, 3}, {1, {4, 3}, {0, 0}}},
      {"short of the circle", {5, 3}, {10, 3}, {0, {0, 0}, {0, 0}}},
      {"touching", {-1, 5}, {1, 5}, {1, {0, 5}, {0, 5}}},
      {"degenerate segment", {4, 3}, {4, 3}, {0, {0, 0}, {0, 0}}},
  };
  for (const auto& c : segs) {
    int n = 99;
    double xs[2] = {99, 99}, ys[2] = {99, 99};
    IntersectLinSCir(c.a.x, c.a.y, c.b.x, c.b.y, 0, 0, 5, n, xs, ys);
    ExpectTwo(n, xs, ys, c.want, c.name);
  }
  // The face width taken along a cone: from the apex (0, 0) towards P0 = (8, 6), a circle of
  // radius 5 about P0 gives the one point (4, 3).
  int n = 0;
  double xs[2], ys[2];
  IntersectLinSCir(0, 0, 8, 6, 8, 6, 5, n, xs, ys);
  ExpectTwo(n, xs, ys, {1, {4, 3}, {0, 0}}, "face width on the cone");

  // The segment (-10, 3)-(10, 3) meets the circle r 5 at 36.87 and 143.13 degrees.
  const double a1 = Angle(0, 0, 4, 3), a2 = Angle(0, 0, -4, 3);
  struct ArcCase {
    const char* name;
    double a0, a1;
    int dir;
    Two want;
  } arcs[] = {
      {"first quadrant ccw", 0, 90, 1, {1, {4, 3}, {0, 0}}},
      {"second quadrant ccw", 90, 180, 1, {1, {-4, 3}, {0, 0}}},
      {"0 to 90 cw runs through the lower half", 0, 90, -1, {1, {-4, 3}, {0, 0}}},
      {"across the wrap", 300, 60, 1, {1, {4, 3}, {0, 0}}},
      {"ends on the crossing", a1, 90, 1, {1, {4, 3}, {0, 0}}},
      {"both crossings on the ends", a1, a2, 1, {2, {4, 3}, {-4, 3}}},
      {"lower half only", 180, 360, 1, {0, {0, 0}, {0, 0}}},
      {"equal angles: whole circle", 10, 10, 1, {2, {4, 3}, {-4, 3}}},
  };
  for (const auto& c : arcs) {
    int n = 99;
    double xs[2] = {99, 99}, ys[2] = {99, 99};
    IntersectLinSArc(-10, 3, 10, 3, 0, 0, 5, c.a0, c.a1, c.dir, n, xs, ys);
    ExpectTwo(n, xs, ys, c.want, c.name);
  }
}

// Every coupling solution is a circle of radius r tangent to both figures at its contacts.
void ExpectTangent(const CouplingResult& s, double r, const std::string& name) {
  EXPECT_NEAR(Dist({s.cx, s.cy}, {s.x1, s.y1}), r, kEps) << name;
  EXPECT_NEAR(Dist({s.cx, s.cy}, {s.x2, s.y2}), r, kEps) << name;
}

struct Fillet {
  P centre, contact1, contact2;
};

void ExpectFillet(const CouplingResult& s, const Fillet& want, const std::string& name) {
  ExpectPoint(s.cx, s.cy, want.centre, name + ": centre");
  ExpectPoint(s.x1, s.y1, want.contact1, name + ": contact 1");
  ExpectPoint(s.x2, s.y2, want.contact2, name + ": contact 2");
}

void ExpectZeroFrom(const CouplingList& list, int from, const std::string& name) {
  for (int i = from; i < kMaxCouplings; ++i) {
    const CouplingResult& s = list[i];
    EXPECT_TRUE(s.cx == 0 && s.cy == 0 && s.x1 == 0 && s.y1 == 0 && s.x2 == 0 && s.y2 == 0)
        << name << ": slot " << i;
  }
}

CouplingList Filled() {
  CouplingList list;
  list.fill(CouplingResult{99, 99, 99, 99, 99, 99});
  return list;
}

TEST(GeometryTest, CouplingLineLineBySides) {
  // Two axes, r 1: (left, right), (right, left), (left, left), (right, right) of x axis / y axis.
  int n = 0;
  CouplingList list = Filled();
  CouplingLineLine(0, 0, 0, 0, 0, 90, 1, n, list);
  ASSERT_EQ(n, 4);
  ExpectFillet(list[0], {{1, 1}, {1, 0}, {0, 1}}, "left, right");
  ExpectFillet(list[1], {{-1, -1}, {-1, 0}, {0, -1}}, "right, left");
  ExpectFillet(list[2], {{-1, 1}, {-1, 0}, {0, 1}}, "left, left");
  ExpectFillet(list[3], {{1, -1}, {1, 0}, {0, -1}}, "right, right");
  ExpectZeroFrom(list, 4, "axes");

  // The thread undercuts (bottom dg / 2 = 10, F = 3, thread d / 2 = 12, bore d1 / 2 = 8): the
  // third solution is the fillet inside an outer groove, the fourth inside an inner one.
  const double F = 3, r = 1.5, k = kS2 - 1, t = r / kS2;
  struct Case {
    const char* name;
    P p1;
    double a1;
    P p2;
    double a2;
    int pick;
    Fillet want;
  } cases[] = {
      {"outer, type 1: wall fillet",
       {0, 10},
       0,
       {-F, 10},
       -45,
       2,
       {{-F + r * k, 10 + r}, {-F + r * k, 10}, {-F + r * k - t, 10 + r - t}}},
      {"inner, type 1: wall fillet",
       {0, 10},
       0,
       {-F, 10},
       45,
       3,
       {{-F + r * k, 10 - r}, {-F + r * k, 10}, {-F + r * k - t, 10 - r + t}}},
      {"outer, type 2: blend",
       {-F, 12},
       -45,
       {0, 10},
       0,
       2,
       {{r * k + 2 - F, 10 + r}, {r * k + 2 - F - t, 10 + r - t}, {r * k + 2 - F, 10}}},
      {"inner, type 2: blend",
       {-F, 8},
       45,
       {0, 10},
       0,
       3,
       {{r * k + 2 - F, 10 - r}, {r * k + 2 - F - t, 10 - r + t}, {r * k + 2 - F, 10}}},
  };
  for (const auto& c : cases) {
    list = Filled();
    CouplingLineLine(c.p1.x, c.p1.y, c.a1, c.p2.x, c.p2.y, c.a2, r, n, list);
    ASSERT_EQ(n, 4) << c.name;
    ExpectFillet(list[c.pick], c.want, c.name);
    for (int i = 0; i < n; ++i) {
      ExpectTangent(list[i], r, c.name);
      EXPECT_NEAR(LineDist({list[i].cx, list[i].cy}, c.p1, c.a1), r, kEps) << c.name;
      EXPECT_NEAR(LineDist({list[i].cx, list[i].cy}, c.p2, c.a2), r, kEps) << c.name;
    }
  }

  struct NoneCase {
    const char* name;
    double a2, r;
  } none[] = {{"parallel", 180, 1}, {"zero radius", 90, 0}, {"negative radius", 90, -1}};
  for (const auto& c : none) {
    list = Filled();
    CouplingLineLine(0, 0, 0, 0, 5, c.a2, c.r, n, list);
    EXPECT_EQ(n, 0) << c.name;
    ExpectZeroFrom(list, 0, c.name);
  }
}

TEST(GeometryTest, CouplingLineCircleEverySolution) {
  // Sphere r 10 at the origin, cylinder surface y = 6, fillet r 2. Left of the line (y = 8):
  // outside the sphere at x = +-sqrt(80), inside it touching at (0, 8); right of it (y = 4):
  // outside at +-sqrt(128), inside at +-sqrt(48).
  const double s80 = std::sqrt(80.0), s128 = std::sqrt(128.0), s48 = std::sqrt(48.0);
  int n = 0;
  CouplingList list = Filled();
  tvCouplingLineCircle(0, 0, 10, 0, 6, 0, 2, n, list);
  ASSERT_EQ(n, 7);
  const Fillet want[] = {
      {{s80, 8}, {s80, 6}, {s80 * 10 / 12, 8 * 10.0 / 12}},
      {{-s80, 8}, {-s80, 6}, {-s80 * 10 / 12, 8 * 10.0 / 12}},
      {{0, 8}, {0, 6}, {0, 10}},
      {{s128, 4}, {s128, 6}, {s128 * 10 / 12, 4 * 10.0 / 12}},
      {{-s128, 4}, {-s128, 6}, {-s128 * 10 / 12, 4 * 10.0 / 12}},
      {{s48, 4}, {s48, 6}, {s48 * 10 / 8, 4 * 10.0 / 8}},
      {{-s48, 4}, {-s48, 6}, {-s48 * 10 / 8, 4 * 10.0 / 8}},
  };
  for (int i = 0; i < n; ++i) {
    ExpectFillet(list[i], want[i], "sphere and cylinder #" + std::to_string(i));
    ExpectTangent(list[i], 2, "sphere and cylinder #" + std::to_string(i));
  }
  ExpectZeroFrom(list, n, "sphere and cylinder");

  // A fillet larger than the circle holds it and touches it on the far side.
  list = Filled();
  tvCouplingLineCircle(0, 0, 1, 0, 3, 0, 2, n, list);
  ASSERT_EQ(n, 3);
  ExpectFillet(list[0], {{std::sqrt(8.0), 1}, {std::sqrt(8.0), 3}, {std::sqrt(8.0) / 3, 1.0 / 3}},
               "around a small circle #0");
  ExpectFillet(list[2], {{0, 1}, {0, 3}, {0, -1}}, "around a small circle #2");

  // The end face x = 9 cutting the sphere, a line at 90 degrees (left of it means x < 9): left
  // at x = 7 outside the sphere (y = +-sqrt(95)) and inside it (+-sqrt(15)), right at x = 11
  // outside it (+-sqrt(23)); the upper one first each time.
  list = Filled();
  tvCouplingLineCircle(0, 0, 10, 9, 0, 90, 2, n, list);
  ASSERT_EQ(n, 6);
  const double s95 = std::sqrt(95.0);
  ExpectFillet(list[0], {{7, s95}, {9, s95}, {7 * 10.0 / 12, s95 * 10 / 12}}, "end face, upper");
  ExpectFillet(list[1], {{7, -s95}, {9, -s95}, {7 * 10.0 / 12, -s95 * 10 / 12}}, "end face, lower");
  const double centres[6][2] = {{7, s95},
                                {7, -s95},
                                {7, std::sqrt(15.0)},
                                {7, -std::sqrt(15.0)},
                                {11, std::sqrt(23.0)},
                                {11, -std::sqrt(23.0)}};
  for (int i = 0; i < n; ++i) {
    ExpectPoint(list[i].cx, list[i].cy, {centres[i][0], centres[i][1]}, "end face centre");
    ExpectTangent(list[i], 2, "end face");
  }

  list = Filled();
  tvCouplingLineCircle(0, 0, 10, 0, 30, 0, 2, n, list);
  EXPECT_EQ(n, 0);
  ExpectZeroFrom(list, 0, "too far");
}

TEST(GeometryTest, CouplingCircleCircleEverySolution) {
  // Two circles r 5 at x = -10 and 10, fillet r 8: only outside both, centres (0, -+sqrt(69)).
  const double s69 = std::sqrt(69.0);
  int n = 0;
  CouplingList list = Filled();
  tvCouplingCircleCircle(-10, 0, 5, 10, 0, 5, 8, n, list);
  ASSERT_EQ(n, 2);
  ExpectFillet(list[0],
               {{0, -s69}, {-10 + 50.0 / 13, -5 * s69 / 13}, {10 - 50.0 / 13, -5 * s69 / 13}},
               "apart, right of the way");
  ExpectFillet(list[1], {{0, s69}, {-10 + 50.0 / 13, 5 * s69 / 13}, {10 - 50.0 / 13, 5 * s69 / 13}},
               "apart, left of the way");
  ExpectZeroFrom(list, 2, "apart");

  // Overlapping spheres r 10 at 0 and 15, fillet r 2: all four kinds, two centres each, the
  // neck fillet (outside both, above) has the largest centre y.
  list = Filled();
  tvCouplingCircleCircle(0, 0, 10, 15, 0, 10, 2, n, list);
  ASSERT_EQ(n, 8);
  const double want[4][2] = {{12, 12}, {12, 8}, {8, 12}, {8, 8}};  // centre distances
  for (int i = 0; i < n; ++i) {
    const CouplingResult& s = list[i];
    const std::string name = "overlapping #" + std::to_string(i);
    EXPECT_NEAR(Dist({s.cx, s.cy}, {0, 0}), want[i / 2][0], kEps) << name;
    EXPECT_NEAR(Dist({s.cx, s.cy}, {15, 0}), want[i / 2][1], kEps) << name;
    EXPECT_NEAR(Dist({s.x1, s.y1}, {0, 0}), 10, kEps) << name;
    EXPECT_NEAR(Dist({s.x2, s.y2}, {15, 0}), 10, kEps) << name;
    ExpectTangent(s, 2, name);
    EXPECT_EQ(s.cy > 0, i % 2 == 1) << name;  // left of the way from the first centre
  }
  ExpectPoint(list[1].cx, list[1].cy, {7.5, std::sqrt(144 - 56.25)}, "neck fillet");

  list = Filled();
  tvCouplingCircleCircle(0, 0, 1, 50, 0, 1, 2, n, list);
  EXPECT_EQ(n, 0);
  ExpectZeroFrom(list, 0, "far apart");
}

TEST(GeometryTest, TangentPointsOfALineAtAnAngle) {
  struct Case {
    const char* name;
    double a;
    P p1, p2;
  } cases[] = {
      {"horizontal: below first", 0, {1, -1}, {1, 5}},
      {"vertical: right first", 90, {4, 2}, {-2, 2}},
      {"undercut wall at -45", -45, {1 - 3 / kS2, 2 - 3 / kS2}, {1 + 3 / kS2, 2 + 3 / kS2}},
  };
  for (const auto& c : cases) {
    geom::Pt p1{99, 99}, p2{99, 99};
    TanLineAngCircle(1, 2, 3, c.a, p1, p2);
    ExpectPoint(p1.x, p1.y, c.p1, c.name);
    ExpectPoint(p2.x, p2.y, c.p2, c.name);
  }
}

TEST(GeometryTest, DegreeTrigonometryIsExactOnTheCommonAngles) {
  struct Case {
    const char* name;
    double got, want;
  } exact[] = {
      {"CosD(90)", CosD(90), 0},   {"CosD(-270)", CosD(-270), 0},     {"CosD(450)", CosD(450), 0},
      {"SinD(180)", SinD(180), 0}, {"SinD(-90)", SinD(-90), -1},      {"CosD(180)", CosD(180), -1},
      {"SinD(30)", SinD(30), 0.5}, {"CosD(60)", CosD(60), 0.5},       {"SinD(150)", SinD(150), 0.5},
      {"TanD(45)", TanD(45), 1},   {"TanD(-45)", TanD(-45), -1},      {"TanD(135)", TanD(135), -1},
      {"TanD(0)", TanD(0), 0},     {"CosD(45)", CosD(45), M_SQRT1_2},
  };
  for (const auto& c : exact) EXPECT_EQ(c.got, c.want) << c.name;

  EXPECT_NEAR(SinD(37), std::sin(37 * M_PI / 180), 1e-15);
  EXPECT_NEAR(CosD(1000), std::cos(1000 * M_PI / 180), 1e-14);
  EXPECT_NEAR(TanD(30), 1 / std::sqrt(3.0), 1e-15);
  EXPECT_NEAR(AtanD(1), 45, 1e-12);
  EXPECT_NEAR(AtanD(0.1), 5.710593137499643, 1e-12);
  // At the pole the tangent stays finite, so nothing infinite reaches the drawing.
  EXPECT_TRUE(std::isfinite(TanD(90)) && TanD(90) > 1e15);
  EXPECT_TRUE(std::isfinite(TanD(270)) && TanD(270) < -1e15);
}

}  // namespace
