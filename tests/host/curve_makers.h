// Plain curves for the region tests: segments, circles, arcs, polylines and Beziers by value.
#pragma once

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

}  // namespace host_test
