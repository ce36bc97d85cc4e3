// Fillets to a neighbouring sphere, shared by the cylinder, cone and sphere sections: the host's
// coupling solutions as a list of the ones it counted, and the drawn diameter on a fillet circle.
#pragma once

#include <optional>
#include <vector>

#include "host/geometry.h"

namespace sections {

// Fillets of radius r between the circle (xc, yc, rc) and the line through (x, y) at angle a;
// only the solutions the host counts.
std::vector<host::CouplingResult> CouplingsLineCircle(double xc, double yc, double rc, double x,
                                                      double y, double a, double r);
// Fillets of radius r between two circles; only the solutions the host counts.
std::vector<host::CouplingResult> CouplingsCircleCircle(double x1, double y1, double r1, double x2,
                                                        double y2, double r2, double r);

// The diameter drawn at cutX on the fillet circle of radius r about the solution's centre: twice
// the distance from the axis of the point where the vertical line through cutX meets the circle
// nearer the axis. None when the line meets the circle in fewer than two points.
std::optional<double> FilletDiameterAt(const host::CouplingResult& fillet, double r, double cutX);

// The fillet of radius r that blends a sphere (centre xc on the axis, diameter dsph) into the
// surface y = D/2 of a cylinder. The cylinder and the sphere both choose it this way, so that
// each follows the same circle up to their common X: of the host's fillets outside the cylinder
// (centre above D/2) the one nearest to it, the rightmost when the sphere comes first and the
// leftmost when the cylinder does. None when no fillet lies outside the cylinder. Contact 1
// lies on the cylinder's surface, contact 2 on the sphere.
std::optional<host::CouplingResult> CylinderSphereFillet(double xc, double dsph, double D, double r,
                                                         bool sphereFirst);

}  // namespace sections
