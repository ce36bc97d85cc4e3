// Cylinder sections: the outer cylinder (kind 1) with its edge zones and the fillet to an
// adjacent sphere, and the cylindrical bore (inner kind 1) drawn into the section of its cut.
#pragma once

#include <cstdint>

#include "sections/section_frame.h"

namespace sections {

// One end of a cylinder or bore: a chamfer (kind 0) of length c at angle a from the axis, or a
// rounding (kind 1) of radius R, direction +1 adding material at the end, -1 removing it.
struct TCylinderEdge {
  double c = 0.0;
  double a = 0.0;
  int32_t kind = 0;
  double R = 0.0;
  int32_t direction = 0;

  // The zone's length along the axis: c for a chamfer, R for a rounding, 0 for another kind
  // (an edge the classes do not handle has no zone).
  double Length() const;
  // How much the radius grows (+) or shrinks (-) at distance t into the zone from its inner
  // end, for the outer contour: a chamfer removes t tan a, a rounding R - sqrt(R^2 - t^2)
  // with the sign of its direction, any other kind or direction nothing.
  double OuterRadiusChange(double t) const;
};

// Words 1 to 11 of a cylinder's or bore's parameter text.
struct TCylinderWords {
  double D = 0.0;
  TCylinderEdge start;
  TCylinderEdge end;
};
// Converts the words; a word that is no number ends the call.
TCylinderWords ReadCylinderWords(const TParamValues& params);

// Outer kind 1: a circle of the cylinder's diameter at the cut, hatched inside.
class TCylinderOutSection final : public TOuterSection {
 public:
  // prev and next are the neighbouring siblings when they are spheres (kind 894), else nullptr.
  TCylinderOutSection(TSectionLineParam& line, const TGenerateConfig& config,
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
  TCylinderWords W;
  double drawnDiameter_ = 0.0;
};

// Inner kind 1: the bore's circle drawn into the section; the ring outside it is hatched again.
class TCylinderIntSection final : public TInnerSection {
 public:
  TCylinderIntSection(TSectionLineParam& line, const TGenerateConfig& config,
                      const TShaftElement* element);

  double DrawnDiameter() const { return drawnDiameter_; }

 private:
  void Compute();
  HostRef DrawOutline() override;
  void DrawHatch() override;

  TCylinderWords W;
  double drawnDiameter_ = 0.0;
};

}  // namespace sections
