// The segment and three-point-arc intersection used by the involute spline outlines.
#pragma once

namespace core {

// Intersections of the segment (x1, y1)-(x2, y2) with the arc of centre (xc, yc) and radius r
// from the point (xa, ya) to the point (xb, yb), counter-clockwise for direction 1, clockwise
// for -1: the host's IntersectLinSArc with the angles of the two points seen from the centre.
// count and both arrays are always set (unused slots 0).
void IntersectSegmentArc3P(int direction, int& count, double (&xs)[2], double x1, double y1,
                           double x2, double y2, double xc, double yc, double r, double xa,
                           double ya, double xb, double yb, double (&ys)[2]);

}  // namespace core
