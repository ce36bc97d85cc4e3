// Test helper: fillet circles worked out by hand (not by the host), and the section diameter
// that a fillet circle gives at a cut, to check the sections that follow a fillet.
#pragma once

#include <cmath>

namespace testsupport {

// A fillet circle of radius r: its centre and its contacts with the two figures it blends.
struct Fillet {
  double cx = 0, cy = 0;
  double x1 = 0, y1 = 0;  // contact with the line (or the first circle)
  double x2 = 0, y2 = 0;  // contact with the circle (or the second circle)
  double r = 0;

  // Twice the height above the axis of the fillet's lower arc at x: the diameter a section
  // drawn on the fillet has there.
  double DiameterAt(double x) const { return 2 * (cy - std::sqrt(r * r - (x - cx) * (x - cx))); }
};

// The fillet of radius r above the line through (x0, y0) at angleDeg and outside the circle of
// radius R about (xc, 0): the right one of the two when right, else the left one.
inline Fillet LineCircleFillet(double x0, double y0, double angleDeg, double xc, double R, double r,
                               bool right) {
  const double a = angleDeg * M_PI / 180, ux = std::cos(a), uy = std::sin(a);
  // Centres run along the line moved by r to its left: (qx, qy) + s u, at R + r from the circle.
  const double qx = x0 - uy * r - xc, qy = y0 + ux * r;
  const double b = qx * ux + qy * uy;
  const double s =
      -b + (right ? 1 : -1) * std::sqrt(b * b - (qx * qx + qy * qy) + (R + r) * (R + r));
  Fillet f;
  f.r = r;
  f.cx = xc + qx + s * ux;
  f.cy = qy + s * uy;
  f.x1 = x0 + s * ux;
  f.y1 = y0 + s * uy;
  const double k = R / (R + r);
  f.x2 = xc + (f.cx - xc) * k;
  f.y2 = f.cy * k;
  return f;
}

// The fillet of radius r outside two circles about (c1, 0) and (c2, 0), above the axis.
inline Fillet CircleCircleFillet(double c1, double R1, double c2, double R2, double r) {
  const double d = c2 - c1, a = R1 + r, b = R2 + r;
  Fillet f;
  f.r = r;
  const double along = (a * a - b * b + d * d) / (2 * d);
  f.cx = c1 + along;
  f.cy = std::sqrt(a * a - along * along);
  f.x1 = c1 + along * R1 / a;
  f.y1 = f.cy * R1 / a;
  f.x2 = c2 + (f.cx - c2) * R2 / b;
  f.y2 = f.cy * R2 / b;
  return f;
}

}  // namespace testsupport
