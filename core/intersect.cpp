// IntersectSegmentArc3P over the host's segment and arc intersection.
#include "core/intersect.h"

#include "host/geometry.h"

namespace core {

// Turns the arc's two end points into angles about its centre and leaves the intersection to the
// host. The points give directions only; the radius is r, and the results pass through unchanged.
void IntersectSegmentArc3P(int direction, int& count, double (&xs)[2], double x1, double y1,
                           double x2, double y2, double xc, double yc, double r, double xa,
                           double ya, double xb, double yb, double (&ys)[2]) {
  const double start = host::Angle(xc, yc, xa, ya);
  const double end = host::Angle(xc, yc, xb, yb);
  host::IntersectLinSArc(x1, y1, x2, y2, xc, yc, r, start, end, direction, count, xs, ys);
}

}  // namespace core
