// The host's geometry helpers: distances, angles, intersections, fillets (couplings) and degree
// trigonometry. Pure math in whatever coordinates the caller uses; angles in degrees, ccw.
#pragma once

#include <array>
#include <cstddef>

#include "host/curves.h"

namespace host {

// One fillet solution, laid out as the host returns it: the fillet circle's centre, its contact
// with the line (line-circle coupling) or the first line or circle, its contact with the circle or
// the second line or circle.
#pragma pack(push, 1)
struct CouplingResult {
  double cx;
  double cy;
  double x1;
  double y1;
  double x2;
  double y2;
};
#pragma pack(pop)
static_assert(sizeof(CouplingResult) == 48);
static_assert(offsetof(CouplingResult, cx) == 0);
static_assert(offsetof(CouplingResult, cy) == 8);
static_assert(offsetof(CouplingResult, x1) == 16);
static_assert(offsetof(CouplingResult, y1) == 24);
static_assert(offsetof(CouplingResult, x2) == 32);
static_assert(offsetof(CouplingResult, y2) == 40);

// Two lines have at most 4 fillets of one radius; a line or circle and a circle at most 8.
inline constexpr int kMaxCouplings = 8;
using CouplingList = std::array<CouplingResult, kMaxCouplings>;
static_assert(sizeof(CouplingList) == 48 * kMaxCouplings);

// Conventions of every function below:
//  - a line is a point and an angle, its direction (cos a, sin a); "left" is the side that the
//    direction turned by +90 degrees points to;
//  - out-arrays hold points (xs[i], ys[i]); they are zeroed and `count` is set on every call, also
//    when there is no solution; unused slots stay zero;
//  - a curve that touches another (within 1e-9 of the figure's size) meets it in one point:
//    count 1, and both slots hold that point, so a caller reading either slot gets the touch.

double DistancePntPnt(double x1, double y1, double x2, double y2);

// Direction of the line from the first point to the second, in [0, 360); 0 for equal points.
double Angle(double x1, double y1, double x2, double y2);

// Foot of the perpendicular from (x, y) on the line through (x1, y1) and (x2, y2); the line's
// first point when its two points coincide.
void Perpendicular(double x, double y, double x1, double y1, double x2, double y2, double& px,
                   double& py);

// Two lines (point, angle). Parallel lines: count 0.
void IntersectLinLin(double x1, double y1, double a1, double x2, double y2, double a2, int& count,
                     double& x, double& y);

// Segments (x1, y1)-(x2, y2) and (x3, y3)-(x4, y4), ends included. Parallel segments: count 0.
void IntersectLinSLinS(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                       double y4, int& count, double& x, double& y);

// Circle against the line through (x, y) at angle a: the point farther along the line's
// direction first.
void IntersectCirLin(double xc, double yc, double r, double x, double y, double a, int& count,
                     double (&xs)[2], double (&ys)[2]);

// Two circles: the first point lies right of the way from the first centre to the second, the
// second point left of it. Concentric circles: count 0.
void IntersectCirCir(double x1, double y1, double r1, double x2, double y2, double r2, int& count,
                     double (&xs)[2], double (&ys)[2]);

// Segment against circle: the points of the segment's line that lie on the segment, the one
// farther from (x1, y1) first.
void IntersectLinSCir(double x1, double y1, double x2, double y2, double xc, double yc, double r,
                      int& count, double (&xs)[2], double (&ys)[2]);

// Segment against the arc of centre (xc, yc), radius r, from angle a0 to a1, counter-clockwise
// for dir 1 and clockwise for -1 (equal angles: the whole circle). Order as IntersectLinSCir.
void IntersectLinSArc(double x1, double y1, double x2, double y2, double xc, double yc, double r,
                      double a0, double a1, int dir, int& count, double (&xs)[2], double (&ys)[2]);

// Fillets of radius r tangent to two lines (point, angle). Solutions by the sides of the two
// lines their centres lie on: (left, right), (right, left), (left, left), (right, right).
// Contact 1 lies on the first line, contact 2 on the second. Parallel lines or r <= 0: count 0.
void CouplingLineLine(double x1, double y1, double a1, double x2, double y2, double a2, double r,
                      int& count, CouplingList& list);

// Fillets of radius r tangent to the circle (xc, yc, rc) and the line through (x, y) at angle a.
// Solutions: centre left of the line, then right; for each the fillet outside the circle, then
// the one that holds or lies inside it; for each the centre farther along the line first.
// Contact 1 lies on the line, contact 2 on the circle. r <= 0 or rc <= 0: count 0.
void tvCouplingLineCircle(double xc, double yc, double rc, double x, double y, double a, double r,
                          int& count, CouplingList& results);

// Fillets of radius r tangent to two circles. Solutions: outside both, outside the first and
// inside (or around) the second, inside the first and outside the second, inside both; for each
// the centres in IntersectCirCir's order. Contact 1 on the first circle, contact 2 on the second.
void tvCouplingCircleCircle(double x1, double y1, double r1, double x2, double y2, double r2,
                            double r, int& count, CouplingList& results);

// Points where a line at angle a touches the circle: p1 = centre + r(sin a, -cos a) (right of a
// line through the centre), p2 = centre - r(sin a, -cos a).
void TanLineAngCircle(double xc, double yc, double r, double a, geom::Pt& p1, geom::Pt& p2);

// Distance from (x, y) to the circle's line, never negative.
double tvDistancePntCircle(double x, double y, double xc, double yc, double r);

// Degree trigonometry, exact at multiples of 90 degrees (SinD(180) == 0, TanD(45) == 1).
// TanD at an odd multiple of 90 gives a huge finite value with the sign of the sine.
double CosD(double a);
double SinD(double a);
double TanD(double a);
double AtanD(double x);  // degrees in (-90, 90)

}  // namespace host
