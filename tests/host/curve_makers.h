// Plain curves for the region tests: segments, circles, arcs, polylines and Beziers by value.
#pragma once

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "host/curves.h"

namespace host_test {

using host::geom::Curve;
using host::geom::CurveKind;
using host::geom::Pt;

inline Curve Seg(double x0, double y0, double x1, double y1) {
  Curve c;
  c.kind = CurveKind::Segment;
  c.p0 = {x0, y0};
  c.p1 = {x1, y1};
  return c;
}

inline Curve Circ(double x, double y, double r) {
  Curve c;
  c.kind = CurveKind::Circle;
  c.c = {x, y};
  c.r = r;
  return c;
}

inline Curve ArcOf(double x, double y, double r, double a0, double a1, int dir) {
  Curve c;
  c.kind = CurveKind::Arc;
  c.c = {x, y};
  c.r = r;
  c.a0 = a0;
  c.a1 = a1;
  c.dir = dir;
  return c;
}

inline Curve Poly(std::vector<Pt> pts, bool closed) {
  Curve c;
  c.kind = CurveKind::Polyline;
  c.pts = std::move(pts);
  c.closed = closed;
  return c;
}

inline Curve Bez(std::vector<Pt> pts) {
  Curve c;
  c.kind = CurveKind::Bezier;
  c.pts = std::move(pts);
  return c;
}

// Four segments of the axis-parallel square centred at (x, y).
inline std::vector<Curve> Square(double x, double y, double half) {
  return {Seg(x - half, y - half, x + half, y - half), Seg(x + half, y - half, x + half, y + half),
          Seg(x + half, y + half, x - half, y + half), Seg(x - half, y + half, x - half, y - half)};
}

// A gear-like outline: per tooth a flank out, an arc on the tip circle, a flank in and an arc on
// the root circle, chained end to end.
inline std::vector<Curve> Toothed(int teeth, double root, double tip) {
  std::vector<Curve> out;
  const double pitch = 360.0 / teeth;
  const auto at = [](double r, double deg) {
    return Pt{r * std::cos(deg * M_PI / 180), r * std::sin(deg * M_PI / 180)};
  };
  for (int i = 0; i < teeth; ++i) {
    const double a = i * pitch;
    const double b = a + pitch * 0.25;
    const Pt r0 = at(root, a), t0 = at(tip, a), t1 = at(tip, b), r1 = at(root, b);
    out.push_back(Seg(r0.x, r0.y, t0.x, t0.y));
    out.push_back(ArcOf(0, 0, tip, a, b, 1));
    out.push_back(Seg(t1.x, t1.y, r1.x, r1.y));
    out.push_back(ArcOf(0, 0, root, b, a + pitch, 1));
  }
  return out;
}

// The arc from p to q that bulges by `bulge` (its height over the chord, to the left of p -> q
// when positive, to the right when not).
inline Curve BulgingArc(Pt p, Pt q, double bulge) {
  const double len = std::hypot(q.x - p.x, q.y - p.y), h = std::fabs(bulge);
  const double r = (len * len / 4 + h * h) / (2 * h);
  const Pt mid{(p.x + q.x) / 2, (p.y + q.y) / 2}, left{-(q.y - p.y) / len, (q.x - p.x) / len};
  // The centre lies on the side away from the bulge, r - h from the chord.
  const double off = bulge > 0 ? h - r : r - h;
  const Pt c{mid.x + left.x * off, mid.y + left.y * off};
  const double a0 = std::atan2(p.y - c.y, p.x - c.x) * 180 / M_PI;
  const double a1 = std::atan2(q.y - c.y, q.x - c.x) * 180 / M_PI;
  return ArcOf(c.x, c.y, r, a0, a1, bulge > 0 ? -1 : 1);  // a left bulge runs clockwise
}

// The same curve run the other way.
inline Curve Reversed(Curve c) {
  std::swap(c.p0, c.p1);
  std::swap(c.a0, c.a1);
  c.dir = -c.dir;
  std::reverse(c.pts.begin(), c.pts.end());
  return c;
}

}  // namespace host_test
