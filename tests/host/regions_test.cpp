// Region operations of the host stand-in: enclosed faces, clearing by a region, hatch lines.
#include "host/regions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "host/api.h"
#include "host/region_cache.h"
#include "tests/host/curve_makers.h"

namespace host::regions {
namespace {

using geom::CurveKind;

using host_test::ArcOf;
using host_test::Bez;
using host_test::Circ;
using host_test::Poly;
using host_test::Seg;
using host_test::Square;
using host_test::Toothed;

// Four segments of the rectangle [x0, x1] x [y0, y1], counter-clockwise.
std::vector<Curve> Rect(double x0, double y0, double x1, double y1) {
  // Each side starts where the one before ends and the last returns to the first corner;
  // counter-clockwise holds for x0 < x1 and y0 < y1.
  return {Seg(x0, y0, x1, y0), Seg(x1, y0, x1, y1), Seg(x1, y1, x0, y1), Seg(x0, y1, x0, y0)};
}

// Degrees an arc covers along its own direction, in (0, 360]. std::fmod keeps the sign, so a
// counter-clockwise arc from 350 to 10 gives -340 and then 20; equal start and end angles give a
// full turn, 360.
double Sweep(const Curve& arc) {
  double s = arc.dir >= 0 ? arc.a1 - arc.a0 : arc.a0 - arc.a1;
  s = std::fmod(s, 360.0);
  if (s <= 0) s += 360.0;
  return s;
}

double Norm(Pt p) {
  return std::hypot(p.x, p.y);
}
// Takes the chord points as the control points of a Bezier and reads it at 0.5. The result is a
// weighted mean of those points, so for an arc it falls a little inside the curve: good for
// telling on which side of a square's outline the arc lies, not as a point of the curve.
Pt Mid(const Curve& c) {
  return geom::BezierPoint(geom::Tessellate(c, 1e-6), 0.5);
}

// Area of a loop (by fine chords), positive counter-clockwise; and whether it closes head to tail.
double LoopArea(const Loop& loop) {
  // Shoelace sum over the chords of all pieces: half the sum of the cross products of neighbouring
  // points. It is an area only when the pieces join head to tail, which ClosesHeadToTail checks.
  double a = 0;
  for (const Curve& c : loop.pieces) {
    const auto pts = geom::Tessellate(c, 1e-7);
    for (size_t i = 0; i + 1 < pts.size(); ++i)
      a += pts[i].x * pts[i + 1].y - pts[i + 1].x * pts[i].y;
  }
  return a / 2;
}

// The index wraps, so the last piece is compared with the first and a single piece with itself, as
// for a whole circle. A loop without pieces does not count as closed.
bool ClosesHeadToTail(const Loop& loop) {
  for (size_t k = 0; k < loop.pieces.size(); ++k) {
    const Pt e = geom::EndPoint(loop.pieces[k]),
             s = geom::StartPoint(loop.pieces[(k + 1) % loop.pieces.size()]);
    if (std::hypot(e.x - s.x, e.y - s.y) > 1e-9) return false;
  }
  return !loop.pieces.empty();
}

// ---------------------------------------------------------------------------------------------

TEST(EncloseContours, FacesOfArrangements) {
  struct Case {
    std::string name;
    std::vector<Curve> curves;
    Pt p;
    std::vector<double> areas;  // signed area of every loop: outer first, holes negative
  };
  std::vector<Curve> ring{Circ(0, 0, 10), Circ(0, 0, 5)};
  std::vector<Curve> crossed = Square(5, 5, 5);
  crossed.push_back(Seg(-5, 5, 15, 5));  // crosses the square, its ends hang outside
  std::vector<Curve> slot{Seg(-3, -2, 3, -2), ArcOf(3, 0, 2, -90, 90, 1), Seg(3, 2, -3, 2),
                          ArcOf(-3, 0, 2, 90, 270, 1)};
  // The slot is a 6 x 4 rectangle and two half discs of radius 2: 24 + 4 pi. For the lens the
  // centres are 6 apart, so half the distance is 3 and half the common chord is 4; each of its two
  // halves has the area 25 acos(3/5) - 3 * 4, about 11.18, which makes 22.36 together.
  const std::vector<Case> cases{
      {"ring: outer loop and hole", ring, {7, 0}, {M_PI * 100, -M_PI * 25}},
      {"ring: inner disc", ring, {1, 1}, {M_PI * 25}},
      // Nearer to the circle than its chords: found on the true arc, not on the chords.
      {"point just inside a circle of diameter 100",
       {Circ(0, 0, 50), Circ(0, 0, 20)},
       {0, 50 - 0.005},
       {M_PI * 2500, -M_PI * 400}},
      {"crossed square: lower half", crossed, {5, 2}, {50}},
      {"slot of arcs and segments", slot, {0, 0}, {24 + M_PI * 4}},
      {"two circles overlapping: the lens",
       {Circ(0, 0, 5), Circ(6, 0, 5)},
       {3, 0},
       {2 * (25 * std::acos(0.6) - 3 * 4)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto loops = MakeEncloseContours(c.curves, c.p);
    ASSERT_EQ(loops.size(), c.areas.size());
    for (size_t i = 0; i < loops.size(); ++i) {
      EXPECT_EQ(loops[i].hole, i > 0);
      EXPECT_TRUE(ClosesHeadToTail(loops[i]));
      // The bound grows with the area, since the chords LoopArea uses miss more of a large circle
      // than of a small one.
      EXPECT_NEAR(LoopArea(loops[i]), c.areas[i], 1e-5 * std::fabs(c.areas[i]));
    }
  }
}

TEST(EncloseContours, KeepsTheOriginalPieces) {
  // Ring: the outer loop is the whole outer circle, the hole the inner circle run clockwise.
  const auto ring = MakeEncloseContours({Circ(0, 0, 10), Circ(0, 0, 5)}, {7, 0});
  ASSERT_EQ(ring.size(), 2u);
  ASSERT_EQ(ring[0].pieces.size(), 1u);
  EXPECT_EQ(ring[0].pieces[0].kind, CurveKind::Circle);
  EXPECT_DOUBLE_EQ(ring[0].pieces[0].r, 10);
  ASSERT_EQ(ring[1].pieces.size(), 1u);
  // The inner circle has to run clockwise, so it comes as an arc with dir -1 and a full turn
  // instead of as a Circle.
  EXPECT_EQ(ring[1].pieces[0].kind, CurveKind::Arc);
  EXPECT_EQ(ring[1].pieces[0].dir, -1);
  EXPECT_DOUBLE_EQ(ring[1].pieces[0].r, 5);
  EXPECT_NEAR(Sweep(ring[1].pieces[0]), 360, 1e-9);

  // Toothed outline around a bore: every flank stays a segment, every tip and root an arc.
  const int teeth = 12;
  // Each of the 12 teeth takes 30 degrees: a tip of 7.5 and a root of 22.5, joined by two flanks.
  // That makes 4 pieces a tooth and 48 in all, so the count below also shows that no curve was
  // split.
  std::vector<Curve> gear = Toothed(teeth, 20, 24);
  gear.push_back(Circ(0, 0, 6));
  const auto loops = MakeEncloseContours(gear, {13, 0});
  ASSERT_EQ(loops.size(), 2u);
  ASSERT_EQ(loops[0].pieces.size(), 4u * teeth);
  int segments = 0, tips = 0, roots = 0;
  for (const Curve& c : loops[0].pieces) {
    if (c.kind == CurveKind::Segment) ++segments;
    // The radius tells tips from roots. An arc of any other radius falls through both tests and
    // shows up as a wrong count below.
    if (c.kind == CurveKind::Arc && std::fabs(c.r - 24) < 1e-12) {
      ++tips;
      EXPECT_NEAR(Sweep(c), 7.5, 1e-9);
    }
    if (c.kind == CurveKind::Arc && std::fabs(c.r - 20) < 1e-12) {
      ++roots;
      EXPECT_NEAR(Sweep(c), 22.5, 1e-9);
    }
  }
  EXPECT_EQ(segments, 2 * teeth);
  EXPECT_EQ(tips, teeth);
  EXPECT_EQ(roots, teeth);
  EXPECT_TRUE(ClosesHeadToTail(loops[0]));
  EXPECT_GT(LoopArea(loops[0]), 0);
  EXPECT_TRUE(loops[1].hole);
  EXPECT_NEAR(LoopArea(loops[1]), -M_PI * 36, 1e-4);

  // A square split by a line: the pieces end exactly where the line meets the sides.
  std::vector<Curve> crossed = Square(5, 5, 5);
  crossed.push_back(Seg(-5, 5, 15, 5));
  const auto half = MakeEncloseContours(crossed, {5, 8});
  ASSERT_EQ(half.size(), 1u);
  // The top, the upper halves of the two sides and the middle of the line. The line's ends beyond
  // the square, x from -5 to 0 and from 10 to 15, do not belong to the face.
  ASSERT_EQ(half[0].pieces.size(), 4u);
  for (const Curve& c : half[0].pieces) {
    EXPECT_EQ(c.kind, CurveKind::Segment);
    // Compared exactly: the crossings must come out at y = 5 to the last bit.
    for (const Pt q : {c.p0, c.p1}) EXPECT_TRUE(q.y == 5 || q.y == 10) << q.x << " " << q.y;
  }
}

// A Bezier's piece of a face is kept as the span of the Bezier it covers, and rebuilds exactly the
// chords the face was found with: the hatch over it is the hatch over those chords.
TEST(EncloseContours, BezierPiecesAreSpansThatRebuildTheirChords) {
  const Curve arch = Bez({{0, 0}, {3, 3.5}, {7, 3.5}, {10, 0}});
  // MakeEncloseContours must chord the arch with this same tolerance for the checks below to hold,
  // as they look for equal points, not near ones.
  const double tol = kChordTolerance * 10;  // the arrangement is 10 wide
  const std::vector<geom::ChordPoint> chords = geom::BezierChords(arch.pts, tol);
  // The middle of a chord near the top, where another curve may end on the Bezier.
  const size_t k = chords.size() / 2;
  const Pt onChord = {(chords[k].p.x + chords[k + 1].p.x) / 2,
                      (chords[k].p.y + chords[k + 1].p.y) / 2};
  struct Case {
    const char* name;
    std::vector<Curve> curves;
    Pt at;
    bool span;  // false: the face passes a point another curve put on the Bezier
  } cases[] = {
      {"the whole Bezier closed by a segment", {arch, Seg(10, 0, 0, 0)}, {5, 1}, true},
      {"cut by a segment across it", {arch, Seg(0, 0, 10, 0), Seg(5, -1, 5, 5)}, {2, 1}, true},
      {"run backwards on the other side", {arch, Seg(0, 0, 10, 0), Seg(5, -1, 5, 5)}, {8, 1}, true},
      {"a segment ends on it from outside",
       {arch, Seg(10, 0, 0, 0), Seg(onChord.x, onChord.y + 2, onChord.x, onChord.y)},
       {5, 1},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Loop> loops = MakeEncloseContours(c.curves, c.at);
    ASSERT_EQ(loops.size(), 1u);
    // A second copy of the face, in which each piece on the Bezier is swapped for the chords it
    // stands for; both copies are hatched at the end.
    std::vector<Loop> asChords = loops;
    int spans = 0;
    for (Curve& piece : asChords[0].pieces) {
      if (piece.kind != CurveKind::BezierSpan && piece.kind != CurveKind::Polyline) continue;
      const Curve chordal = geom::SpanPolyline(piece);
      if (piece.kind == CurveKind::BezierSpan) {
        ++spans;
        EXPECT_EQ(piece.pts.size(), arch.pts.size());
        // A span carries in r the chord tolerance it has to be rebuilt with.
        EXPECT_DOUBLE_EQ(piece.r, tol);
        // Between its ends the span runs through the Bezier's chord points, in order.
        size_t at = 0;
        // The first and last points are left out: they are the span's ends, and a crossing may lie
        // between two chord points.
        for (size_t i = 1; i + 1 < chordal.pts.size(); ++i) {
          const Pt q = chordal.pts[i];
          const auto it =
              std::find_if(chords.begin(), chords.end(),
                           [&](const geom::ChordPoint& p) { return p.p.x == q.x && p.p.y == q.y; });
          ASSERT_NE(it, chords.end()) << i;
          const size_t idx = static_cast<size_t>(it - chords.begin());
          // From the second inner point on there is a previous index to compare with. The index
          // rises by one when a1 > a0 and falls by one for a span run backwards, so no chord point
          // is skipped or repeated.
          if (i > 1) {
            EXPECT_EQ(idx, piece.a1 > piece.a0 ? at + 1 : at - 1);
          }
          at = idx;
        }
      } else {
        // A segment that ends on a chord adds a point the Bezier's own chords do not have. A span
        // could not rebuild it, so the piece has to be a polyline that passes through it.
        const bool passes = std::any_of(chordal.pts.begin(), chordal.pts.end(), [&](Pt q) {
          return Norm({q.x - onChord.x, q.y - onChord.y}) < 1e-9;
        });
        EXPECT_TRUE(passes);
      }
      piece = chordal;
    }
    EXPECT_EQ(spans, c.span ? 1 : 0);
    EXPECT_TRUE(ClosesHeadToTail(loops[0]));
    const auto lines = HatchLines(loops, 30, 0.25, {0, 0});
    const auto expected = HatchLines(asChords, 30, 0.25, {0, 0});
    ASSERT_TRUE(lines && expected);
    ASSERT_EQ(lines->size(), expected->size());
    // More than three lines, so that the comparison below does not pass on next to nothing.
    ASSERT_GT(lines->size(), 3u);
    for (size_t i = 0; i < lines->size(); ++i) {
      const Curve &a = (*lines)[i], &b = (*expected)[i];
      // Equal to the last bit, as both hatches must be computed from the same chord points.
      EXPECT_TRUE(a.p0.x == b.p0.x && a.p0.y == b.p0.y && a.p1.x == b.p1.x && a.p1.y == b.p1.y);
    }
  }
}

// A loop starts where the first curve on it starts, whichever way the curves run and wherever
// the face's ring was found to start.
TEST(EncloseContours, LoopStartsAtTheFirstCurve) {
  const std::vector<Curve> rect = Rect(0, 0, 10, 6);
  std::vector<Curve> gear = Toothed(12, 20, 24);
  std::rotate(gear.begin(), gear.begin() + 21, gear.end());  // from the 6th tooth's tip arc
  struct Case {
    std::string name;
    std::vector<Curve> curves;
    Pt p;
  };
  const std::vector<Case> cases{
      {"hexagon from its top",
       {Poly({{60, 62}, {42.68, 52}, {42.68, 32}, {60, 22}, {77.32, 32}, {77.32, 52}},
             /*closed=*/true)},
       {60, 40}},
      {"rectangle from its third side", {rect[2], rect[3], rect[0], rect[1]}, {5, 3}},
      {"rectangle run clockwise",
       {Seg(0, 6, 10, 6), Seg(10, 6, 10, 0), Seg(10, 0, 0, 0), Seg(0, 0, 0, 6)},
       {5, 3}},
      {"toothed outline from a tip", gear, {13, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto loops = MakeEncloseContours(c.curves, c.p);
    ASSERT_EQ(loops.size(), 1u);
    // The start point of the first curve is what counts, not that curve's own piece. For the
    // clockwise rectangle the first curve starts at (0, 6), and the counter-clockwise loop leaves
    // that corner down the left side, which is the fourth curve.
    const Pt first = geom::StartPoint(c.curves[0]), got = geom::StartPoint(loops[0].pieces[0]);
    // Exact comparison: the corner must be the curve's own end, free of rounding.
    EXPECT_EQ(got.x, first.x);
    EXPECT_EQ(got.y, first.y);
    EXPECT_TRUE(ClosesHeadToTail(loops[0]));
  }
}

TEST(EncloseContours, NoFace) {
  const std::vector<Curve> ring{Circ(0, 0, 10), Circ(0, 0, 5)};
  // The top side, from (10, 10) to (0, 10), is left out.
  const std::vector<Curve> open{Seg(0, 0, 10, 0), Seg(10, 0, 10, 10), Seg(0, 10, 0, 0)};
  struct Case {
    std::string name;
    std::vector<Curve> curves;
    Pt p;
  };
  const std::vector<Case> cases{
      {"outside every loop", ring, {20, 0}},
      {"on a curve", ring, {10, 0}},
      {"on a curve within the join tolerance", ring, {0, 5 + 1e-9}},
      {"inside an open outline", open, {5, 5}},
      {"no curves", {}, {0, 0}},
      {"point not finite", ring, {NAN, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // No face is reported as an empty list, also for a point that is not a number; none of these
    // inputs may throw.
    EXPECT_TRUE(MakeEncloseContours(c.curves, c.p).empty());
  }
}

// ---------------------------------------------------------------------------------------------

// How the clearing cases build their region: afresh, or prepared once and reused by a first
// clearing and then by the one the case reads.
enum class Build { Fresh, Reused };

// Runs each TEST_P once per Build value. The tests call Clear instead of ClearRegion, so one set
// of expectations covers both ways of passing the region, as curves or prepared. Each test gets
// its own fixture, so the cache starts out empty.
class ClearRegionTest : public ::testing::TestWithParam<Build> {
 protected:
  ClearResult Clear(const std::vector<Curve>& objects, const std::vector<Curve>& region,
                    ClearMode mode) {
    if (GetParam() == Build::Fresh) return ClearRegion(objects, region, mode);
    const std::shared_ptr<const PreparedRegion> prepared = cache_.Get(region);
    // The result is dropped: this clearing is there so that the next one meets a region already
    // used, which must give the same cuts as a fresh one.
    ClearRegion(objects, *prepared, mode);
    const std::shared_ptr<const PreparedRegion> again = cache_.Get(region);
    // Pointers are compared: the second request must find the same prepared region, not build an
    // equal one.
    EXPECT_EQ(again, prepared);
    return ClearRegion(objects, *again, mode);
  }

 private:
  RegionCache cache_;
};

INSTANTIATE_TEST_SUITE_P(Regions, ClearRegionTest, ::testing::Values(Build::Fresh, Build::Reused),
                         [](const ::testing::TestParamInfo<Build>& info) {
                           // Names the instances in the test report in place of their index.
                           // GoogleTest wants these names unique and made of letters, digits and
                           // underscores.
                           return info.param == Build::Fresh ? "Fresh" : "Reused";
                         });

TEST_P(ClearRegionTest, CircleBehindSquareLeavesFourArcs) {
  const double r = 1.2;
  const double half = std::acos(1.0 / r) * 180 / M_PI;  // half the sweep of an arc beyond a side
  struct Case {
    std::string name;
    ClearMode mode;
    double sweep;
    bool midInside;
  };
  // With r = 1.2, half is acos(1 / 1.2), about 33.56 degrees: an arc beyond a side covers about
  // 67.1 degrees and an arc at a corner 90 - 67.1 = 22.9.
  const std::vector<Case> cases{
      {"clear inside: the arcs beyond the sides", ClearMode::Inside, 2 * half, false},
      {"clear outside: the arcs at the corners", ClearMode::Outside, 90 - 2 * half, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto res = Clear({Circ(0, 0, r)}, Square(0, 0, 1), c.mode);
    ASSERT_FALSE(res.regionEmpty);
    ASSERT_EQ(res.objects[0].fate, CutFate::Replaced);
    const auto& arcs = res.objects[0].pieces;
    // Four also when the inside is cleared, where one of the arcs crosses angle 0: it must come
    // back whole, not split there.
    ASSERT_EQ(arcs.size(), 4u);
    for (const Curve& a : arcs) {
      EXPECT_EQ(a.kind, CurveKind::Arc);
      EXPECT_EQ(a.dir, 1);
      EXPECT_DOUBLE_EQ(a.r, r);
      EXPECT_NEAR(Sweep(a), c.sweep, 1e-9);
      // The larger of |x| and |y| is 1 just on the outline of the square, so this puts each end on
      // a side to within 1e-12.
      for (const Pt e : {geom::StartPoint(a), geom::EndPoint(a)})
        EXPECT_NEAR(std::max(std::fabs(e.x), std::fabs(e.y)), 1.0, 1e-12);
      // The middle decides between the two kinds of arc, whose ends are the same points: beyond a
      // side it reaches x or y near 1.2, at a corner about 1.2 / sqrt(2) = 0.85.
      const Pt m = Mid(a);
      EXPECT_EQ(std::max(std::fabs(m.x), std::fabs(m.y)) < 1, c.midInside);
    }
  }
}

TEST_P(ClearRegionTest, PartialCuts) {
  const double x = std::sqrt(4 - 0.25);  // where y = 0.5 meets the circle of radius 2
  // The angle, about 48.19 degrees, at which the circle of radius 3 meets x = 2, a side of the
  // strip.
  const double k = std::acos(2.0 / 3.0) * 180 / M_PI;
  struct Case {
    std::string name;
    Curve object;
    std::vector<Curve> region;
    ClearMode mode;
    std::vector<Curve> expect;  // pieces, compared by kind, ends and (arcs) angles
  };
  // The expected pieces stand in the order in which they are returned. The square polygon meets
  // the circle of radius 2.5 where the other coordinate is sqrt(6.25 - 4) = 1.5. Its first vertex
  // (-2, -2) lies in a kept corner, so that corner comes last, as one piece that runs through the
  // vertex.
  const std::vector<Case> cases{
      {"segment across a circle, inside cleared",
       Seg(-5, 0.5, 5, 0.5),
       {Circ(0, 0, 2)},
       ClearMode::Inside,
       {Seg(-5, 0.5, -x, 0.5), Seg(x, 0.5, 5, 0.5)}},
      {"segment across a circle, outside cleared",
       Seg(-5, 0.5, 5, 0.5),
       {Circ(0, 0, 2)},
       ClearMode::Outside,
       {Seg(-x, 0.5, x, 0.5)}},
      {"ccw arc across a strip",
       ArcOf(0, 0, 3, 0, 180, 1),
       Rect(-2, 0, 2, 10),
       ClearMode::Inside,
       {ArcOf(0, 0, 3, 0, k, 1), ArcOf(0, 0, 3, 180 - k, 180, 1)}},
      {"cw arc keeps its direction",
       ArcOf(0, 0, 3, 180, 0, -1),
       Rect(-2, 0, 2, 10),
       ClearMode::Outside,
       {ArcOf(0, 0, 3, 180 - k, k, -1)}},
      {"square polygon behind a circle",
       Poly({{-2, -2}, {2, -2}, {2, 2}, {-2, 2}}, true),
       {Circ(0, 0, 2.5)},
       ClearMode::Inside,
       {Poly({{1.5, -2}, {2, -2}, {2, -1.5}}, false), Poly({{2, 1.5}, {2, 2}, {1.5, 2}}, false),
        Poly({{-1.5, 2}, {-2, 2}, {-2, 1.5}}, false),
        Poly({{-2, -1.5}, {-2, -2}, {-1.5, -2}}, false)}},
      {"segment along a side: on the boundary counts inside",
       Seg(-2, -1, 2, -1),
       Square(0, 0, 1),
       ClearMode::Inside,
       {Seg(-2, -1, -1, -1), Seg(1, -1, 2, -1)}},
      {"segment along a side, outside cleared",
       Seg(-2, -1, 2, -1),
       Square(0, 0, 1),
       ClearMode::Outside,
       {Seg(-1, -1, 1, -1)}},
      {"region of several loops",
       Seg(-10, 0, 10, 0),
       [] {
         // Two separate squares, x from -6 to -4 and from 4 to 6, which leave three pieces of the
         // segment.
         auto r = Square(-5, 0, 1);
         for (const Curve& c : Square(5, 0, 1)) r.push_back(c);
         return r;
       }(),
       ClearMode::Inside,
       {Seg(-10, 0, -6, 0), Seg(-4, 0, 4, 0), Seg(6, 0, 10, 0)}},
      {"region chained from an arc and a segment",
       Seg(-5, 1, 5, 1),
       {ArcOf(0, 0, 2, 0, 180, 1), Seg(-2, 0, 2, 0)},
       ClearMode::Inside,
       {Seg(-5, 1, -std::sqrt(3), 1), Seg(std::sqrt(3), 1, 5, 1)}},
      {"segment across a triangle with a tail: only the loop cuts",
       Seg(-3, 0.5, 3, 0.5),
       {Seg(0, 0, 1, 0), Seg(1, 0, 0, 1), Seg(0, 1, 0, 0), Seg(1, 0, 1, 5)},
       ClearMode::Inside,
       {Seg(-3, 0.5, 0, 0.5), Seg(0.5, 0.5, 3, 0.5)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto res = Clear({c.object}, c.region, c.mode);
    ASSERT_EQ(res.objects[0].fate, CutFate::Replaced);
    const auto& got = res.objects[0].pieces;
    // The count catches a cut too many: the tail of the triangle crosses the segment at x = 1, yet
    // the piece from 0.5 to 3 must stay whole.
    ASSERT_EQ(got.size(), c.expect.size());
    for (size_t i = 0; i < got.size(); ++i) {
      const Curve& g = got[i];
      const Curve& e = c.expect[i];
      EXPECT_EQ(g.kind, e.kind);
      const Pt gs = geom::StartPoint(g), es = geom::StartPoint(e), ge = geom::EndPoint(g),
               ee = geom::EndPoint(e);
      EXPECT_NEAR(gs.x, es.x, 1e-9);
      EXPECT_NEAR(gs.y, es.y, 1e-9);
      EXPECT_NEAR(ge.x, ee.x, 1e-9);
      EXPECT_NEAR(ge.y, ee.y, 1e-9);
      // The ends alone leave open which way round the circle an arc goes; direction and sweep
      // settle it.
      if (g.kind == CurveKind::Arc) {
        EXPECT_EQ(g.dir, e.dir);
        EXPECT_NEAR(Sweep(g), Sweep(e), 1e-9);
      }
      // A piece cut out of a closed polygon must be open, or it would gain a side between its two
      // ends.
      if (g.kind == CurveKind::Polyline) {
        ASSERT_EQ(g.pts.size(), e.pts.size());
        EXPECT_FALSE(g.closed);
      }
    }
  }
}

TEST_P(ClearRegionTest, BezierCutOnTheTrueCurve) {
  // Here x is -5 + 10 t and y is t (1 - t), so the curve meets the square's sides x = -1 and x = 1
  // at t = 0.4 and t = 0.6, both at the height 0.24.
  const Curve b = Bez({{-5, 0}, {0, 0.5}, {5, 0}});
  const auto res = Clear({b}, Square(0, 0, 1), ClearMode::Inside);
  ASSERT_EQ(res.objects[0].fate, CutFate::Replaced);
  ASSERT_EQ(res.objects[0].pieces.size(), 2u);
  const Curve& left = res.objects[0].pieces[0];
  const Curve& right = res.objects[0].pieces[1];
  EXPECT_EQ(left.kind, CurveKind::Bezier);
  EXPECT_NEAR(geom::EndPoint(left).x, -1, 1e-9);
  EXPECT_NEAR(geom::StartPoint(right).x, 1, 1e-9);
  EXPECT_NEAR(geom::StartPoint(left).x, -5, 1e-12);
  // The pieces keep to the original curve.
  const auto fine = geom::Tessellate(b, 1e-7);
  // Distance from q to the fine chords of the whole curve. The projection on each chord is clamped
  // to [0, 1], so past its ends the nearer end counts. Neighbouring chord points have to differ,
  // as the squared length is a divisor.
  const auto distance = [&](Pt q) {
    double best = 1e9;
    for (size_t i = 0; i + 1 < fine.size(); ++i) {
      const Pt a = fine[i], d{fine[i + 1].x - a.x, fine[i + 1].y - a.y};
      const double t =
          std::clamp(((q.x - a.x) * d.x + (q.y - a.y) * d.y) / (d.x * d.x + d.y * d.y), 0.0, 1.0);
      best = std::min(best, std::hypot(q.x - a.x - d.x * t, q.y - a.y - d.y * t));
    }
    return best;
  };
  for (const Curve& piece : res.objects[0].pieces)
    for (const Pt q : geom::Tessellate(piece, 1e-4)) EXPECT_LT(distance(q), 1e-4);
}

TEST_P(ClearRegionTest, WholeObjects) {
  const std::vector<Curve> square = Square(0, 0, 1);
  // The fates below are matched to these objects by index. The last arc has the box [1, 3] x [1,
  // 3], which shares the corner (1, 1) with the square, but the arc comes no nearer to it than
  // about (1.59, 1.59).
  const std::vector<Curve> objects{
      Seg(-0.5, 0, 0.5, 0),         // inside
      Seg(3, 0, 4, 0),              // outside
      Circ(0, 0, 0.5),              // inside
      Circ(0, 0, 5),                // around the region, never crossing it
      Seg(-1, 1, 1, 1),             // a side of the region itself
      Circ(0, 0, 1),                // touches every side from inside
      Seg(1, -3, 1, 3),             // through a side: cut even though it only runs along it
      ArcOf(0, 0, 5, 0, 90, 1),     // round the region
      ArcOf(3, 3, 2, 180, 270, 1),  // its box meets the region's corner, its circle does not
  };
  struct Case {
    std::string name;
    ClearMode mode;
    std::vector<CutFate> fates;
  };
  // The two lists mirror each other: what one mode deletes the other leaves unchanged. The segment
  // along x = 1 is cut in both, as its parts below y = -1 and above y = 1 lie outside the square.
  const std::vector<Case> cases{
      {"clear inside",
       ClearMode::Inside,
       {CutFate::Deleted, CutFate::Unchanged, CutFate::Deleted, CutFate::Unchanged,
        CutFate::Deleted, CutFate::Deleted, CutFate::Replaced, CutFate::Unchanged,
        CutFate::Unchanged}},
      {"clear outside",
       ClearMode::Outside,
       {CutFate::Unchanged, CutFate::Deleted, CutFate::Unchanged, CutFate::Deleted,
        CutFate::Unchanged, CutFate::Unchanged, CutFate::Replaced, CutFate::Deleted,
        CutFate::Deleted}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto res = Clear(objects, square, c.mode);
    ASSERT_EQ(res.objects.size(), objects.size());
    for (size_t i = 0; i < objects.size(); ++i)
      EXPECT_EQ(res.objects[i].fate, c.fates[i]) << "object " << i;
  }
}

TEST_P(ClearRegionTest, NestedLoopsUnite) {
  // The inner circle is no hole: the region is the union of the interiors.
  const auto res = Clear({Seg(-1, 0, 1, 0), Seg(3, 0, 4, 0), Seg(-8, 0, -6, 0)},
                         {Circ(0, 0, 5), Circ(0, 0, 2)}, ClearMode::Inside);
  // This segment lies in the inner circle. MakeEncloseContours returns such a circle as a hole for
  // a point between the two; for clearing, both loops are filled.
  EXPECT_EQ(res.objects[0].fate, CutFate::Deleted);
  EXPECT_EQ(res.objects[1].fate, CutFate::Deleted);
  EXPECT_EQ(res.objects[2].fate, CutFate::Unchanged);
}

TEST_P(ClearRegionTest, LoopsThatShareEdgesOrCrossUnite) {
  // Where loops meet, more than two edges share a vertex: the faces on both sides are one region.
  struct Case {
    std::string name;
    std::vector<Curve> region;
    Curve object;
    CutFate fate;
    double keptFromX;  // a replaced segment keeps [keptFromX, its end]
  };
  // The side x = 2 is in the region twice, once from each rectangle and in opposite directions.
  std::vector<Curve> sideBySide = Rect(0, 0, 2, 1);
  for (const Curve& c : Rect(2, 0, 4, 1)) sideBySide.push_back(c);
  std::vector<Curve> squareAndCircle = Square(0, 0, 1);
  // The circle spans x from 0.5 to 1.5, across the square's side x = 1, so on the x axis the
  // united region ends at 1.5.
  squareAndCircle.push_back(Circ(1, 0, 0.5));
  const std::vector<Case> cases{
      {"across the shared side", sideBySide, Seg(0.5, 0.5, 3.5, 0.5), CutFate::Deleted, 0},
      {"out of the second rectangle", sideBySide, Seg(3, 0.5, 6, 0.5), CutFate::Replaced, 4},
      {"through square and circle", squareAndCircle, Seg(0, 0, 1.4, 0), CutFate::Deleted, 0},
      {"out of the circle", squareAndCircle, Seg(0, 0, 2, 0), CutFate::Replaced, 1.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto res = Clear({c.object}, c.region, ClearMode::Inside);
    ASSERT_EQ(res.objects[0].fate, c.fate);
    // A deleted object leaves nothing to measure.
    if (c.fate != CutFate::Replaced) continue;
    ASSERT_EQ(res.objects[0].pieces.size(), 1u);
    const Curve& kept = res.objects[0].pieces[0];
    // The piece runs from where the segment leaves the region to its far end; min and max make the
    // check independent of the piece's direction.
    EXPECT_NEAR(std::min(kept.p0.x, kept.p1.x), c.keptFromX, 1e-9);
    EXPECT_NEAR(std::max(kept.p0.x, kept.p1.x), std::max(c.object.p0.x, c.object.p1.x), 1e-9);
  }
}

// Beyond kLargestRegionCoordinate the squares of the crossings overflow (a hexagon of size 1e200
// once cut itself into NaN points): such a region is refused, and so is a face among such curves;
// a region within it is cut.
TEST_P(ClearRegionTest, RegionBeyondTheLargestCoordinateIsRefused) {
  const std::vector<Curve> objects{Circ(0, 0, 1)};
  // The square of 1e200 overflows a double; the other size is beyond the limit by no more than a
  // factor of two.
  for (const double half : {1e200, 2 * kLargestRegionCoordinate}) {
    SCOPED_TRACE(half);
    EXPECT_THROW(Clear(objects, Square(0, 0, half), ClearMode::Inside), HostError);
    EXPECT_THROW(MakeEncloseContours(Square(0, 0, half), {0, 0}), HostError);
  }
  // Half the limit is accepted, and the unit circle at the square's centre lies wholly inside.
  EXPECT_EQ(Clear(objects, Square(0, 0, kLargestRegionCoordinate / 2), ClearMode::Inside)
                .objects.front()
                .fate,
            CutFate::Deleted);
}

TEST_P(ClearRegionTest, NoLoopCutsNothing) {
  const std::vector<Curve> objects{Seg(-5, 0.5, 5, 0.5), Circ(0, 0, 1)};
  struct Case {
    std::string name;
    std::vector<Curve> region;
  };
  // The crossing lines do surround the square from -1 to 1, and MakeEncloseContours takes
  // crossings as corners, as in the crossed square above. A region for clearing needs curves that
  // meet at their ends.
  const std::vector<Case> cases{
      {"empty region", {}},
      {"open outline", {Seg(-2, -2, 2, -2), Seg(2, -2, 2, 2), Seg(2, 2, -2, 2)}},
      {"lines that cross but are not chained",
       {Seg(-2, -1, 2, -1), Seg(1, -2, 1, 2), Seg(2, 1, -2, 1), Seg(-1, 2, -1, -2)}},
      {"ends farther apart than the join tolerance",
       {Seg(0, 0, 1, 0), Seg(1, 0, 0, 1), Seg(0, 1, 0, 1e-3)}},
  };
  // Both modes, because without a region clearing outside must not delete everything, though no
  // object lies inside.
  for (const Case& c : cases)
    for (const ClearMode mode : {ClearMode::Inside, ClearMode::Outside}) {
      SCOPED_TRACE(c.name + (mode == ClearMode::Inside ? ", inside" : ", outside"));
      const auto res = Clear(objects, c.region, mode);
      EXPECT_TRUE(res.regionEmpty);
      for (const auto& o : res.objects) EXPECT_EQ(o.fate, CutFate::Unchanged);
    }
  // Ends within the join tolerance do close the loop.
  const auto res =
      Clear(objects, {Seg(0, 0, 1, 0), Seg(1, 0, 0, 1), Seg(0, 1, 0, 1e-8)}, ClearMode::Inside);
  // The gap here is 1e-8, against 1e-3 in the last case above, so for figures of this size the
  // join tolerance lies between the two.
  EXPECT_FALSE(res.regionEmpty);
}

// ---------------------------------------------------------------------------------------------

// The loops as fine chords, and the nonzero winding of a point against them.
std::vector<std::vector<Pt>> Chords(const std::vector<Loop>& loops) {
  // The pieces stay separate chains. Winding sums over single chords, so it needs no joined loop,
  // just pieces that close up together.
  std::vector<std::vector<Pt>> out;
  for (const Loop& l : loops)
    for (const Curve& c : l.pieces) out.push_back(geom::Tessellate(c, 1e-7));
  return out;
}

// Counts the chords to the right of p that cross its height: +1 going up, -1 going down. A chord
// takes in its lower end but not its upper one, so a vertex passed at p's height is not counted
// twice and level chords never count. Between the circles of a ring the sum is 1; in the hole the
// clockwise loop brings it to 0.
int Winding(const std::vector<std::vector<Pt>>& chords, Pt p) {
  int w = 0;
  for (const auto& pts : chords) {
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
      const Pt a = pts[i], b = pts[i + 1];
      const double side = (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y);
      if (a.y <= p.y && b.y > p.y && side > 0) ++w;
      if (a.y > p.y && b.y <= p.y && side < 0) --w;
    }
  }
  return w;
}

TEST(HatchLines, InsideTheRegionAndSpacedByStep) {
  std::vector<Curve> gear = Toothed(12, 20, 24);
  gear.push_back(Circ(0, 0, 6));
  std::vector<Curve> slot{Seg(-3, -2, 3, -2), ArcOf(3, 0, 2, -90, 90, 1), Seg(3, 2, -3, 2),
                          ArcOf(-3, 0, 2, 90, 270, 1)};
  std::vector<Curve> diamond{Seg(5, 0, 10, 5), Seg(10, 5, 5, 10), Seg(5, 10, 0, 5),
                             Seg(0, 5, 5, 0)};
  struct Case {
    std::string name;
    std::vector<Loop> loops;
    double angle, step;
    Pt origin;
    size_t minLines;
  };
  // The slot's vertical lines lie at x = 3 + k: nine of them, x from -4 to 4, cross it, while x =
  // -5 and x = 5 just touch the round ends. In the diamond y = 1 to 9 gives nine lines, and y = 5
  // runs through two vertices.
  const std::vector<Case> cases{
      {"ring", MakeEncloseContours({Circ(0, 0, 10), Circ(0, 0, 5)}, {7, 0}), 0, 0.5, {0, 0.25}, 30},
      {"ring at 45 degrees",
       MakeEncloseContours({Circ(0, 0, 10), Circ(0, 0, 5)}, {7, 0}),
       45,
       0.7,
       {1, 2},
       20},
      {"toothed outline with a bore", MakeEncloseContours(gear, {13, 0}), 30, 1.0, {0.3, 0.1}, 40},
      {"slot, vertical lines through its joints",
       MakeEncloseContours(slot, {0, 0}),
       90,
       1.0,
       {3, 0},
       9},
      {"diamond, lines through its side vertices",
       MakeEncloseContours(diamond, {5, 5}),
       0,
       1.0,
       {0, 5},
       9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The loops are made while the case table is built, so a face that was not found is caught
    // here and not taken for a hatching error.
    ASSERT_FALSE(c.loops.empty());
    const auto lines = HatchLines(c.loops, c.angle, c.step, c.origin);
    ASSERT_TRUE(lines.has_value());
    // Without a minimum, an empty result would pass all the checks in the loop below.
    EXPECT_GE(lines->size(), c.minLines);
    const auto chords = Chords(c.loops);
    const double t = c.angle * M_PI / 180;
    // Unit normal of the hatch direction: the offset along it is the same all along a hatch line,
    // and a whole multiple of the step.
    const Pt n{-std::sin(t), std::cos(t)};
    for (const Curve& l : *lines) {
      ASSERT_EQ(l.kind, CurveKind::Segment);
      // Along the hatch direction, on a line k steps from the origin.
      const double d0 = (l.p0.x - c.origin.x) * n.x + (l.p0.y - c.origin.y) * n.y;
      const double d1 = (l.p1.x - c.origin.x) * n.x + (l.p1.y - c.origin.y) * n.y;
      EXPECT_NEAR(d0, d1, 1e-9);
      EXPECT_NEAR(d0 / c.step, std::round(d0 / c.step), 1e-9);
      // Every point of the line inside the region (ends on its boundary).
      for (const double f : {0.02, 0.5, 0.98}) {
        // The outer samples, at 2 and 98 percent of the length, stay off the boundary, where
        // rounding would decide the winding.
        const Pt q{l.p0.x + (l.p1.x - l.p0.x) * f, l.p0.y + (l.p1.y - l.p0.y) * f};
        EXPECT_NE(Winding(chords, q), 0) << q.x << " " << q.y;
      }
    }
  }
}

TEST(HatchLines, RingHasNoneInItsHoleAndEndsOnTheCircles) {
  const auto ring = MakeEncloseContours({Circ(0, 0, 10), Circ(0, 0, 5)}, {7, 0});
  // The lines lie at y = 0.25 + 0.5 k. Twenty of them have |y| < 5 (k from -10 to 9), and none
  // falls on 5 or 10, so no line just touches a circle.
  const auto lines = HatchLines(ring, 0, 0.5, {0, 0.25});
  ASSERT_TRUE(lines.has_value());
  size_t crossingHole = 0;
  for (const Curve& l : *lines) {
    for (const Pt e : {l.p0, l.p1}) {
      const double r = Norm(e);
      EXPECT_TRUE(std::fabs(r - 10) < 1e-9 || std::fabs(r - 5) < 1e-9) << r;
    }
    // A line run straight through the hole would have its middle on the y axis with |y| < 5, and
    // so fail here.
    EXPECT_GE(Norm({(l.p0.x + l.p1.x) / 2, (l.p0.y + l.p1.y) / 2}), 5 - 1e-9);
    if (std::fabs(l.p0.y) < 5) ++crossingHole;
  }
  EXPECT_EQ(crossingHole, 2u * 20);  // lines |y| < 5 are split in two by the hole
  // The same face given twice is hatched once.
  std::vector<Loop> twice = ring;
  twice.insert(twice.end(), ring.begin(), ring.end());
  // Given twice, the loops wind 2 times round the face and 0 times round the hole. A rule that
  // filled odd windings only would leave the face empty.
  EXPECT_EQ(HatchLines(twice, 0, 0.5, {0, 0.25})->size(), lines->size());
  // A mirrored copy runs the other way, its outer circle still counter-clockwise.
  std::vector<Loop> mirrored = ring;
  for (Loop& l : mirrored)
    for (Curve& c : l.pieces) c = geom::Transform(c, geom::Affine::Mirror(0, 0, 0, 1));
  // Both circles now run counter-clockwise, so their windings would add up to 2 in the hole; it
  // must stay free of lines all the same.
  const auto again = HatchLines(mirrored, 0, 0.5, {0, 0.25});
  ASSERT_EQ(again->size(), lines->size());
  for (const Curve& l : *again)
    EXPECT_GE(Norm({(l.p0.x + l.p1.x) / 2, (l.p0.y + l.p1.y) / 2}), 5 - 1e-9);
}

TEST(HatchLines, BadParametersAndEmptyRegion) {
  const auto square = MakeEncloseContours(Square(0, 0, 1), {0, 0});
  // No value is the answer to parameters that cannot give a hatch: a step that is not positive or
  // not a number, an angle or origin that is not finite. The step of 1e-9 is positive, but would
  // take 2e9 lines across a square 2 wide.
  EXPECT_FALSE(HatchLines(square, 0, 0, {0, 0}).has_value());
  EXPECT_FALSE(HatchLines(square, 0, -1, {0, 0}).has_value());
  EXPECT_FALSE(HatchLines(square, 0, NAN, {0, 0}).has_value());
  EXPECT_FALSE(HatchLines(square, INFINITY, 1, {0, 0}).has_value());
  EXPECT_FALSE(HatchLines(square, 0, 1, {0, NAN}).has_value());
  EXPECT_FALSE(HatchLines(square, 0, 1e-9, {0, 0}).has_value());  // too many lines
  // Nothing to hatch is no error: the result has a value, and that is an empty list.
  const auto none = HatchLines({}, 0, 1, {0, 0});
  ASSERT_TRUE(none.has_value());
  EXPECT_TRUE(none->empty());
  // A loop that does not close is no region.
  Loop open;
  open.pieces = {Seg(0, 0, 1, 0), Seg(1, 0, 1, 1)};
  EXPECT_TRUE(HatchLines({open}, 0, 0.1, {0, 0.05})->empty());
}

// ---------------------------------------------------------------------------------------------
// Random figures against references computed apart from the code under test.

double SegDist(Pt p, Pt a, Pt b) {
  // Distance from p to the segment from a to b: the projection is clamped to the segment, and a
  // segment of no length counts as the point a.
  const double dx = b.x - a.x, dy = b.y - a.y, l = dx * dx + dy * dy;
  const double t = l > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l, 0.0, 1.0) : 0.0;
  return std::hypot(p.x - a.x - dx * t, p.y - a.y - dy * t);
}

// Without a single chord the result stays 1e18, so an object that is wrongly gone fails the bound
// it is compared with.
double ChainDist(const std::vector<std::vector<Pt>>& chains, Pt p) {
  double d = 1e18;
  for (const auto& c : chains)
    for (size_t i = 0; i + 1 < c.size(); ++i) d = std::min(d, SegDist(p, c[i], c[i + 1]));
  return d;
}

// Kinds 0 to 3 are segment, circle, arc and polyline with 2 to 5 points; the rest is a Bezier with
// 2 to 4 control points. A seed need not give the same figures with every toolchain, as the
// language does not fix the order in which the arguments of a call draw from g.
Curve RandomCurve(std::mt19937& g, int kind) {
  std::uniform_real_distribution<double> u(-10, 10), r(0.5, 5), a(0, 360);
  switch (kind) {
    case 0:
      return Seg(u(g), u(g), u(g), u(g));
    case 1:
      return Circ(u(g), u(g), r(g));
    case 2:
      return ArcOf(u(g), u(g), r(g), a(g), a(g), g() % 2 ? 1 : -1);
    case 3: {
      std::vector<Pt> pts;
      for (int j = 2 + static_cast<int>(g() % 4); j > 0; --j) pts.push_back({u(g), u(g)});
      return Poly(pts, g() % 2);
    }
    default: {
      std::vector<Pt> pts;
      for (int j = 2 + static_cast<int>(g() % 3); j > 0; --j) pts.push_back({u(g), u(g)});
      return Bez(pts);
    }
  }
}

TEST_P(ClearRegionTest, RandomObjectsAgainstCirclesAndPolygons) {
  for (int seed = 0; seed < 30; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 g(seed);
    std::uniform_real_distribution<double> u(-10, 10), r(0.5, 5), a(0, 360);
    // The region: circles and convex polygons (closed polylines or chained segments), some
    // drawn twice. Inside means inside any of them.
    std::vector<Curve> region;
    std::vector<std::pair<Pt, double>> discs;
    std::vector<std::vector<Pt>> polygons;
    for (int i = static_cast<int>(g() % 3); i > 0; --i) {
      region.push_back(Circ(u(g), u(g), r(g)));
      discs.push_back({region.back().c, region.back().r});
    }
    // At least one polygon, so the region is never empty, as the test asserts further down; there
    // may be no circle at all.
    for (int i = 1 + static_cast<int>(g() % 2); i > 0; --i) {
      const Pt c{u(g), u(g)};
      const double rad = r(g), a0 = a(g);
      const int k = 3 + static_cast<int>(g() % 5);
      std::vector<Pt> q;
      // Corners at equal steps round a circle, so the polygon is convex and counter-clockwise; the
      // inside test below relies on both.
      for (int j = 0; j < k; ++j)
        q.push_back({c.x + rad * std::cos((a0 + 360.0 * j / k) * M_PI / 180),
                     c.y + rad * std::sin((a0 + 360.0 * j / k) * M_PI / 180)});
      polygons.push_back(q);
      if (g() % 2) {
        region.push_back(Poly(q, true));
      } else {
        for (int j = 0; j < k; ++j)
          region.push_back(Seg(q[j].x, q[j].y, q[(j + 1) % k].x, q[(j + 1) % k].y));
      }
    }
    // n is taken before the loop, so the copies are not copied again.
    for (size_t i = 0, n = region.size(); i < n; ++i)
      if (g() % 3 == 0) region.push_back(region[i]);
    // Reference for the union: within a disc, or on the left of each side of a polygon.
    const auto inside = [&](Pt p) {
      for (const auto& [c, rad] : discs)
        if (std::hypot(p.x - c.x, p.y - c.y) < rad) return true;
      for (const auto& q : polygons) {
        bool in = true;
        for (size_t i = 0; i < q.size() && in; ++i) {
          const Pt s = q[i], e = q[(i + 1) % q.size()];
          in = (e.x - s.x) * (p.y - s.y) - (e.y - s.y) * (p.x - s.x) >= 0;
        }
        if (in) return true;
      }
      return false;
    };
    // Distance to the nearest outline, even where that runs inside another shape. Points close to
    // one are left out of the checks, as rounding could decide their side.
    const auto fromBoundary = [&](Pt p) {
      double d = 1e18;
      for (const auto& [c, rad] : discs)
        d = std::min(d, std::fabs(std::hypot(p.x - c.x, p.y - c.y) - rad));
      for (const auto& q : polygons)
        for (size_t i = 0; i < q.size(); ++i)
          d = std::min(d, SegDist(p, q[i], q[(i + 1) % q.size()]));
      return d;
    };

    std::vector<Curve> objects;
    for (int i = 0; i < 20; ++i) objects.push_back(RandomCurve(g, i % 5));
    // The region's curves follow the 20 random objects; own marks where they begin.
    const size_t own = objects.size();
    objects.insert(objects.end(), region.begin(), region.end());

    for (const ClearMode mode : {ClearMode::Inside, ClearMode::Outside}) {
      const bool keepInside = mode == ClearMode::Outside;
      const auto res = Clear(objects, region, mode);
      ASSERT_FALSE(res.regionEmpty);
      // The region's own curves lie on its boundary or inside it.
      for (size_t i = own; i < objects.size(); ++i)
        EXPECT_EQ(res.objects[i].fate, keepInside ? CutFate::Unchanged : CutFate::Deleted)
            << "region curve " << i - own;
      for (size_t i = 0; i < own; ++i) {
        const CutObject& cut = res.objects[i];
        // An unchanged object is kept as a whole, so the object itself is sampled in place of
        // pieces.
        const std::vector<Curve> kept =
            cut.fate == CutFate::Unchanged ? std::vector<Curve>{objects[i]} : cut.pieces;
        std::vector<std::vector<Pt>> keptPts;
        for (const Curve& k : kept) keptPts.push_back(geom::Tessellate(k, 1e-6));
        // What is kept lies on the kept side...
        for (const auto& pts : keptPts)
          for (size_t k = 0; k < pts.size(); k += std::max<size_t>(1, pts.size() / 8))
            if (fromBoundary(pts[k]) > 1e-4) {
              EXPECT_EQ(inside(pts[k]), keepInside) << "object " << i;
            }
        // ...and all of the original that lies on the kept side is kept.
        const auto orig = geom::Tessellate(objects[i], 1e-6);
        // A Bezier gets the wider bound; the other kinds must keep to the original within 1e-5.
        const double near = objects[i].kind == CurveKind::Bezier ? 1e-3 : 1e-5;
        // Samples about eight points of each object. The step is at least 1: for fewer than eight
        // points the division gives 0, and the loop would not end.
        for (size_t k = 0; k < orig.size(); k += std::max<size_t>(1, orig.size() / 8))
          if (fromBoundary(orig[k]) > 1e-3 && inside(orig[k]) == keepInside) {
            EXPECT_LT(ChainDist(keptPts, orig[k]), near) << "object " << i;
          }
      }
    }
  }
}

// Circles and closed polygons only: their arrangement has no dangling pieces, so no curve may
// enter the face that is found.
TEST(EncloseContours, RandomArrangementsOfClosedCurves) {
  for (int seed = 0; seed < 40; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 g(seed);
    std::uniform_real_distribution<double> u(-10, 10);
    std::vector<Curve> curves;
    for (int i = 3 + seed % 6; i > 0; --i) {
      // Circles (1) or polylines (3). A polyline is closed by force and gets a third point if it
      // has two; its sides may cross, so a single curve can bound several faces.
      Curve c = RandomCurve(g, g() % 2 ? 1 : 3);
      if (c.kind == CurveKind::Polyline) {
        c.closed = true;
        if (c.pts.size() < 3) c.pts.push_back({u(g), u(g)});
      }
      curves.push_back(c);
    }
    for (size_t i = 0, n = curves.size(); i < n; ++i)
      if (g() % 4 == 0) curves.push_back(curves[i]);  // drawn twice
    std::vector<std::vector<Pt>> drawn;
    for (const Curve& c : curves) drawn.push_back(geom::Tessellate(c, 1e-6));
    for (int t = 0; t < 10; ++t) {
      const Pt p{u(g), u(g)};
      const auto loops = MakeEncloseContours(curves, p);
      // A point outside all faces gives no loops, which leaves nothing to check.
      if (loops.empty()) continue;
      std::vector<std::vector<Pt>> chords;
      for (const Loop& l : loops) {
        EXPECT_TRUE(ClosesHeadToTail(l));
        // Holes run clockwise and have a negative area, the outer loop a positive one.
        EXPECT_EQ(LoopArea(l) < 0, l.hole);
        // The same tolerance of 1e-6 as for the drawn curves: each set of chords may be off by
        // that much, which gives the bound of 2e-6 below.
        for (const Curve& c : l.pieces) chords.push_back(geom::Tessellate(c, 1e-6));
      }
      // Once round by the outer loop and not at all by the holes: the face found is the one that
      // holds p.
      EXPECT_EQ(Winding(chords, p), 1);
      // The loops run along the curves, and no curve enters the face.
      for (const auto& pts : chords)
        for (size_t k = 0; k < pts.size(); k += std::max<size_t>(1, pts.size() / 2))
          EXPECT_LT(ChainDist(drawn, pts[k]), 2e-6);
      for (const auto& pts : drawn)
        for (size_t k = 0; k < pts.size(); k += std::max<size_t>(1, pts.size() / 16))
          if (ChainDist(chords, pts[k]) > 1e-4) {
            // Away from the face's outline a drawn point must lie outside it, with winding 0, or
            // in a hole, where outer loop and hole cancel. Winding 1 would mean a curve inside the
            // face that should have split it or bounded a hole.
            EXPECT_NE(Winding(chords, pts[k]), 1) << pts[k].x << " " << pts[k].y;
          }
      const auto lines = HatchLines(loops, 37, 0.4, p);
      ASSERT_TRUE(lines.has_value());
      // The region is this one face, so the middle of each hatch line must have the same winding
      // as p.
      for (const Curve& l : *lines)
        EXPECT_EQ(Winding(chords, {(l.p0.x + l.p1.x) / 2, (l.p0.y + l.p1.y) / 2}), 1);
    }
  }
}

}  // namespace
}  // namespace host::regions
