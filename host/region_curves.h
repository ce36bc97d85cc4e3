// The exact pieces that the region functions work on: plane algebra and tolerances, curves as
// parameters and points, and their primitives (straight pieces and circular arcs) with the points
// where two primitives meet.
#pragma once

#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

#include "host/curves.h"
#include "host/regions.h"

namespace host::regions::detail {

using geom::Box;
using geom::Curve;
using geom::CurveKind;
using geom::Pt;

inline constexpr double kTwoPi = 2.0 * M_PI;
inline constexpr double kDeg = M_PI / 180.0;
inline constexpr double kInf = std::numeric_limits<double>::infinity();

// Plane algebra and boxes.

inline Pt operator+(Pt a, Pt b) {
  return {a.x + b.x, a.y + b.y};
}
inline Pt operator-(Pt a, Pt b) {
  return {a.x - b.x, a.y - b.y};
}
inline Pt operator*(Pt a, double k) {
  return {a.x * k, a.y * k};
}
inline double Dot(Pt a, Pt b) {
  return a.x * b.x + a.y * b.y;
}
inline double Cross(Pt a, Pt b) {
  return a.x * b.y - a.y * b.x;
}
inline double Len(Pt a) {
  return std::hypot(a.x, a.y);
}
inline double Dist(Pt a, Pt b) {
  return Len(a - b);
}
inline Pt Polar(Pt c, double r, double t) {
  return {c.x + r * std::cos(t), c.y + r * std::sin(t)};
}
inline bool Finite(Pt p) {
  return std::isfinite(p.x) && std::isfinite(p.y);
}
inline bool Same(Pt a, Pt b) {
  return a.x == b.x && a.y == b.y;
}

inline Box Expand(Box b, double d) {
  if (b.empty) return b;
  b.x0 -= d;
  b.y0 -= d;
  b.x1 += d;
  b.y1 += d;
  return b;
}

inline bool Overlap(const Box& a, const Box& b) {
  return !a.empty && !b.empty && a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
}

inline bool Inside(const Box& b, Pt p) {
  return !b.empty && p.x >= b.x0 && p.x <= b.x1 && p.y >= b.y0 && p.y <= b.y1;
}

// Absolute tolerances of one figure (see kJoinTolerance, kChordTolerance).
struct Tol {
  double join = kJoinTolerance;
  double chord = kChordTolerance;
};

Tol TolFor(const Box& box);

// Curves: parameters, points and pieces. A curve's parameter s runs over [0, Domain]: the
// fraction of the way for segments, circles, arcs and Beziers, the segment index plus the
// fraction along it for polylines. Circles and closed polylines are periodic. A BezierSpan is
// taken as the polyline of its chords (geom::SpanPolyline).
double SweepRad(const Curve& arc);
double Norm360(double deg);
bool CurveFinite(const Curve& c);
size_t PolySegments(const Curve& c);
bool Periodic(const Curve& c);
double Domain(const Curve& c);
Pt CurvePoint(const Curve& c, double s);
// Bounding box without tessellating (Beziers excepted: they may swing past their points).
Box CurveBox(const Curve& c);
// A box that holds the whole curve, for a quick test, found without tessellating.
Box HullBox(const Curve& c);
// The part of c from parameter a to b (a < b; b may pass Domain on a periodic curve).
Curve SubCurve(const Curve& c, double a, double b, double tol);

// ---------------------------------------------------------------------------------------------
// Primitives: the exact straight pieces and circular arcs that every curve is made of (a Bezier
// by chords). u in [0, 1] runs along a primitive; [s0, s1] is the stretch of its curve's
// parameter that it covers.

struct Prim {
  bool arc = false;
  Pt a, b;                       // ends
  Pt c;                          // arc: centre
  double r = 0, t0 = 0, sw = 0;  // arc: radius, start angle and signed sweep in radians
  int src = 0;                   // index of the curve it comes from
  double s0 = 0, s1 = 1;
  Box box;
};

Pt At(const Prim& p, double u);
double Length(const Prim& p);
bool FullCircle(const Prim& p);
double ArcU(const Prim& p, double theta, double tolAng);
Box ArcBox(Pt c, double r, double t0, double sw);
Prim LinePrim(Pt a, Pt b, int src, double s0, double s1);
Prim ArcPrim(Pt c, double r, double t0, double sw, Pt a, Pt b, int src);
// Appends the primitives of cv, tagged with src; Beziers by chords within chordTol.
void Decompose(const Curve& cv, int src, double chordTol, std::vector<Prim>& out);
// Distance from q to the primitive; u and foot of the nearest point.
double DistTo(const Prim& p, Pt q, double* u = nullptr, Pt* foot = nullptr);

// ---------------------------------------------------------------------------------------------
// Intersections of primitives: crossings, tangencies and ends lying on the other primitive
// (shared ends, T junctions, the ends of overlaps), all within eps.

struct Hit {
  double ua, ub;
  Pt p;
};

// Appends the hits of A with B.
void Intersect(const Prim& A, const Prim& B, double eps, std::vector<Hit>& out);

}  // namespace host::regions::detail
