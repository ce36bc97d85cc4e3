// Plain geometry shared by the host stand-in's model, regions and renderer: points, curves and
// affine maps. Angles are in degrees, counter-clockwise from the x axis.
#pragma once

#include <cmath>
#include <vector>

namespace host::geom {

struct Pt {
  double x = 0;
  double y = 0;
};

enum class CurveKind { Segment, Circle, Arc, Bezier, Polyline, BezierSpan };

// One drawable curve. Fields that a kind does not use stay at their defaults.
//  Segment:  p0 -> p1.
//  Circle:   centre c, radius r.
//  Arc:      centre c, radius r, from angle a0 to a1 (degrees), ccw when dir == 1, cw when -1.
//  Bezier:   passes through pts (cubic pieces with Catmull-Rom tangents), ends at pts.front/back.
//  Polyline: pts joined by straight pieces, closed when `closed` (regular polygons, contours).
//  BezierSpan: the stretch of the Bezier through pts from parameter a0 to a1 (a1 < a0 runs
//            backwards) as the chords that the region functions follow within r (BezierChords),
//            from p0 to p1 in place of the chord points at a0 and a1; a whole loop when `closed`.
//            A contour keeps the pieces of Beziers this way, exactly as its face was found.
struct Curve {
  CurveKind kind = CurveKind::Segment;
  Pt p0, p1;
  Pt c;
  double r = 0;
  double a0 = 0, a1 = 0;
  int dir = 1;
  std::vector<Pt> pts;
  bool closed = false;
  int style = 1;  // 1 main, 2 thin, 3 axis, 4 root circle
};

// x' = a*x + b*y + tx, y' = c*x + d*y + ty. Only similarities (rotation, uniform scale, mirror,
// translation) are applied to curves, so a circle stays a circle.
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine Translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Affine Rotate(double deg) {
    const double t = deg * M_PI / 180.0;
    return {std::cos(t), -std::sin(t), std::sin(t), std::cos(t), 0, 0};
  }
  static Affine Scale(double s) { return {s, 0, 0, s, 0, 0}; }
  // Mirror about the line through (x1, y1) and (x2, y2).
  static Affine Mirror(double x1, double y1, double x2, double y2);

  Pt operator()(Pt p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
  Affine operator*(const Affine& o) const;  // (this * o)(p) == this(o(p))
  Affine Inverse() const;
  double Det() const { return a * d - b * c; }
  double ScaleFactor() const { return std::sqrt(std::fabs(Det())); }
  double RotationDeg() const { return std::atan2(c, a) * 180.0 / M_PI; }
  bool Mirrors() const { return Det() < 0; }
};

Curve Transform(const Curve& curve, const Affine& m);

// Points along the curve, first to last, no farther than `tol` from the true curve.
// Circles and closed polylines repeat their first point at the end.
std::vector<Pt> Tessellate(const Curve& curve, double tol);

// Point on a Bezier at parameter t in [0, 1] over the whole chain of pieces.
Pt BezierPoint(const std::vector<Pt>& pts, double t);

// The chords that stand for the Bezier through pts within tol: their ends in order, each with its
// parameter, from pts.front() at 0 to pts.back() at 1. A chord of no length is dropped (its end
// takes the later parameter).
struct ChordPoint {
  double s = 0;
  Pt p;
};
std::vector<ChordPoint> BezierChords(const std::vector<Pt>& pts, double tol);

// A BezierSpan as the polyline of its chords (closed when the span is); any other curve as it is.
Curve SpanPolyline(const Curve& curve);

Pt StartPoint(const Curve& curve);
Pt EndPoint(const Curve& curve);
bool IsClosed(const Curve& curve, double tol);

struct Box {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty = true;
  void Add(Pt p);
  void Add(const Box& b);
};
Box Bounds(const Curve& curve);

}  // namespace host::geom
