// Fillets to a neighbouring sphere, shared by the cylinder, cone and sphere sections: the host's
// coupling solutions as a list of the ones it counted, the drawn diameter on a fillet circle, and
// the diameter where a neighbouring sphere's fillet blends into a surface.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/records.h"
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

// Chooses the fillet of radius r between a sphere (centre xc on the axis, diameter dsph) and an
// element's surface, as CylinderSphereFillet does for a cylinder.
using SurfaceFilletChoice = std::function<std::optional<host::CouplingResult>(
    double xc, double dsph, double r, bool sphereFirst)>;

// The diameter drawn at cutX of an element [x1, x2] on the fillet to a neighbouring sphere whose
// junction word blends it into the element's surface: the sphere before the element (its words
// 0, 2, 6, 7) holds the cut from x1 up to the fillet's contact, the sphere after it (words 0, 3,
// 4, 5) from the contact up to x2. Where both hold the cut the next one's stands. None when no
// fillet holds the cut.
std::optional<double> SphereNeighbourDiameterAt(const core::TShaftElement* prevNeighbour,
                                                const core::TShaftElement* nextNeighbour, double x1,
                                                double x2, double cutX,
                                                const SurfaceFilletChoice& choose);

}  // namespace sections
