// Areas of regions: a group that runs round one simple loop is made straight from its ring, and
// locates every point as the arrangement of the same curves does; any other group is arranged.
#include "host/region_faces.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "tests/host/curve_makers.h"

namespace host::regions::detail {
namespace {

using namespace host_test;  // the curve makers

// Points to locate: a grid over the curves' box and a ring of points close round every end.
std::vector<Pt> Probes(const std::vector<Curve>& curves) {
  Box box;
  for (const Curve& c : curves) box.Add(CurveBox(c));
  std::vector<Pt> out;
  const int n = 60;
  for (int i = 0; i <= n; ++i)
    for (int j = 0; j <= n; ++j)
      out.push_back(
          {box.x0 - 1 + (box.x1 - box.x0 + 2) * i / n, box.y0 - 1 + (box.y1 - box.y0 + 2) * j / n});
  for (const Curve& c : curves)
    for (const Pt e : {geom::StartPoint(c), geom::EndPoint(c)})
      for (int k = 0; k < 16; ++k) {
        const double t = k * M_PI / 8;
        out.push_back({e.x + 0.01 * std::cos(t), e.y + 0.01 * std::sin(t)});
      }
  return out;
}

TEST(RegionAreas, SimpleLoopsLocatePointsAsTheirArrangementDoes) {
  struct Case {
    std::string name;
    std::vector<Curve> curves;
    size_t rings;  // areas made from the ring of a simple loop
    bool area = true;
    std::vector<Pt> probes = {};  // besides the grid
  };
  const std::vector<Curve> rect{Seg(0, 0, 10, 0), Seg(10, 6, 10, 0), Seg(10, 6, 0, 6),
                                Seg(0, 0, 0, 6)};
  std::vector<Curve> gear = Toothed(24, 20, 24);
  gear.push_back(Circ(0, 0, 6));
  std::vector<Curve> sharedSide = Square(0, 0, 5);
  for (const Curve& c : Square(10, 0, 5)) sharedSide.push_back(c);
  const std::vector<Case> cases{
      {"circle", {Circ(0, 0, 10)}, 1},
      {"rectangle whose sides run either way", rect, 1},
      {"toothed outline round a bore", gear, 2},
      {"closed polyline",
       {Poly({{60, 62}, {42.68, 52}, {42.68, 32}, {60, 22}, {77.32, 32}, {77.32, 52}},
             /*closed=*/true)},
       1},
      {"closed Bezier", {Bez({{0, 0}, {6, -2}, {9, 4}, {4, 9}, {-3, 5}, {0, 0}})}, 1},
      {"arc closed by a segment", {ArcOf(0, 0, 10, -90, 90, 1), Seg(0, 10, 0, -10)}, 1},
      {"lens of two arcs",
       {ArcOf(0, -6, 10, 36.869897646, 143.130102354, 1),
        ArcOf(0, 6, 10, 216.869897646, 323.130102354, 1)},
       1},
      // The side passes between the arc and its chords (38 of them, from -30 to 30 degrees),
      // which the polygon is made from: its corner lies halfway along one, 0.0005 inside the arc.
      // Chords that cross make no face.
      {"arc whose chords cross the side beside it",
       {ArcOf(0, 0, 10, -30, 30, 1), Poly({{8.660254037844387, 5},
                                           {9.998550769969865, 0.13777790220139108},
                                           {8.660254037844387, -5}},
                                          /*closed=*/false)},
       0,
       /*area=*/false},
      // The polygon is a sliver of two chords over the segment, and the probe lies on the first
      // chord: the ring must keep the arrangement's chords to the last bit.
      {"nearly flat arc closed by its chord",
       {ArcOf(-11, -12515.9995, 12500.0005, 89.977081688500334, 90.022918311499652, 1),
        Seg(-16, -16, -6, -16)},
       1,
       true,
       {{-13.499999999998968, -15.999499999999898}}},
      {"figure eight", {Poly({{0, 0}, {10, 10}, {10, 0}, {0, 10}}, /*closed=*/true)}, 0},
      {"loop that touches itself",
       {Poly({{0, 0}, {10, 0}, {5, 5}, {10, 10}, {0, 10}, {5, 5}}, /*closed=*/true)},
       0},
      {"loop with a spike that runs back",
       {Poly({{0, 0}, {10, 0}, {10, 5}, {4, 5}, {10, 5}, {10, 10}, {0, 10}}, /*closed=*/true)},
       0},
      {"squares sharing a side", sharedSide, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Region ring(c.curves), arranged(c.curves, /*simpleLoops=*/false);
    EXPECT_EQ(ring.ringAreas(), c.rings);
    EXPECT_EQ(arranged.ringAreas(), 0u);
    EXPECT_EQ(arranged.empty(), !c.area);
    EXPECT_EQ(ring.empty(), !c.area);
    int differ = 0, inside = 0;
    std::vector<Pt> probes = Probes(c.curves);
    probes.insert(probes.end(), c.probes.begin(), c.probes.end());
    for (const Pt p : probes) {
      const bool in = arranged.Contains(p);
      inside += in ? 1 : 0;
      if (ring.Contains(p) != in) ++differ;
    }
    EXPECT_EQ(differ, 0);
    EXPECT_EQ(inside > 0, c.area);
  }
}

// Random loops round a star: sides that are segments, bulging arcs or Bezier bends, given as one
// closed polyline or as separate curves run either way. Big bulges cross the neighbouring sides:
// those loops are not simple, and the areas come from the arrangement.
TEST(RegionAreas, RandomLoopsLocatePointsAsTheirArrangementDoes) {
  std::mt19937 gen(20261227);
  std::uniform_real_distribution<double> unit(0, 1);
  size_t rings = 0, loops = 0;
  for (int trial = 0; trial < 200; ++trial) {
    SCOPED_TRACE(trial);
    const int corners = 3 + static_cast<int>(unit(gen) * 9);
    std::vector<Pt> star;
    for (int k = 0; k < corners; ++k) {
      const double t = 2 * M_PI * (k + 0.8 * unit(gen)) / corners, r = 4 + 6 * unit(gen);
      star.push_back({r * std::cos(t), r * std::sin(t)});
    }
    std::vector<Curve> curves;
    if (unit(gen) < 0.25) {
      curves.push_back(Poly(star, /*closed=*/true));
    } else {
      for (int k = 0; k < corners; ++k) {
        Pt p = star[static_cast<size_t>(k)], q = star[static_cast<size_t>((k + 1) % corners)];
        const double kind = unit(gen), bend = (unit(gen) - 0.5) * 1.2 * Dist(p, q);
        Curve side;
        if (kind < 0.4) {
          side = Seg(p.x, p.y, q.x, q.y);
        } else if (kind < 0.8) {
          side = BulgingArc(p, q, std::fabs(bend) < 1e-3 ? 0.1 : bend);
        } else {
          const Pt m = (p + q) * 0.5, along = q - p;
          side = Bez({p, m + Pt{-along.y, along.x} * (bend / Dist(p, q)), q});
        }
        if (unit(gen) < 0.5) side = Reversed(side);
        curves.push_back(side);
      }
    }
    const Region ring(curves), arranged(curves, /*simpleLoops=*/false);
    rings += ring.ringAreas();
    ++loops;
    int differ = 0;
    for (const Pt p : Probes(curves))
      if (ring.Contains(p) != arranged.Contains(p)) ++differ;
    EXPECT_EQ(differ, 0);
    EXPECT_EQ(ring.empty(), arranged.empty());
  }
  // Most of the loops are simple: the rings are what was tested.
  EXPECT_GT(rings, loops / 2);
}

}  // namespace
}  // namespace host::regions::detail
