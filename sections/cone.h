// Cone sections: the outer cone (kind 2) with a chamfer at either end and the fillet to an
// adjacent sphere, and the conical bore (inner kind 2); the cone's one shape, which the sphere,
// the keyways on a cone and the cone views read too.
#pragma once

#include <optional>

#include "host/geometry.h"
#include "sections/section_frame.h"

namespace sections {

// A cone element as its words and its ends give it (word 0 is not used). D1 and D2 are the
// diameters where the cone proper begins (X1 + c1) and ends (X2 - c2); a1 and a2 the chamfer
// angles in degrees from the axis.
struct TCone {
  double D1 = 0.0;
  double D2 = 0.0;
  double c1 = 0.0;
  double a1 = 0.0;
  double c2 = 0.0;
  double a2 = 0.0;
  double X1 = 0.0;
  double X2 = 0.0;

  // False when the chamfers take the whole length: the cone has no proper part, so no surface
  // line and no angle; only its chamfer zones draw, and no fillet meets it.
  bool HasSurface = false;
  // The half angle of the cone proper in degrees, negative when it narrows; 0 without one.
  double ConeAngle = 0.0;
  // The surface line of the cone proper taken back to X1 and on to X2.
  double StartDiameter = 0.0;
  double EndDiameter = 0.0;

  // The surface line's diameter at x.
  double SurfaceDiameterAt(double x) const;
};

// Converts words 1 to 6 (a word that is no number ends the call) and derives the shape.
TCone ReadCone(const TParamValues& params, double x1, double x2);

// The fillet of radius r that blends a sphere (centre xc on the axis, diameter dsph) into the
// cone's surface. The cone and the sphere both choose it this way, so that each follows the
// same circle up to their common X. Sphere first (it ends where the cone starts): the
// rightmost fillet whose centre lies above the cone's start radius. Cone first: the host's
// first fillet that runs from the line to the sphere rightwards and has a contact below its
// centre. None when no fillet qualifies or the cone has no surface line. Contact 1 lies on the
// cone's surface line, contact 2 on the sphere.
std::optional<host::CouplingResult> ConeSphereFillet(const TCone& cone, double xc, double dsph,
                                                     double r, bool sphereFirst);

// Outer kind 2: a circle of the cone's diameter at the cut, hatched inside; placed in the row by
// its larger end diameter.
class TConeOutSection final : public TOuterSection {
 public:
  // prev and next are the neighbouring siblings when they are spheres (kind 894), else nullptr.
  TConeOutSection(TSectionLineParam& line, const TGenerateConfig& config,
                  const TShaftElement* element, const TShaftElement* prevNeighbour,
                  const TShaftElement* nextNeighbour, double& runningX);

  double DrawnDiameter() const { return drawnDiameter_; }

 private:
  void Compute();
  // 1 when a fillet to an adjacent sphere holds the cut and has set the drawn diameter.
  int ComputeSphereFillet();
  HostRef DrawOutline() override;
  void DrawHatch() override;

  const TShaftElement* PrevNeighbour;
  const TShaftElement* NextNeighbour;
  TCone Cone;
  double drawnDiameter_ = 0.0;
};

// Inner kind 2: the conical bore's circle drawn into the section; the ring outside it is
// hatched again.
class TConeIntSection final : public TInnerSection {
 public:
  TConeIntSection(TSectionLineParam& line, const TGenerateConfig& config,
                  const TShaftElement* element);

  double DrawnDiameter() const { return drawnDiameter_; }

 private:
  void Compute();
  HostRef DrawOutline() override;
  void DrawHatch() override;

  TCone Cone;
  double drawnDiameter_ = 0.0;
};

}  // namespace sections
