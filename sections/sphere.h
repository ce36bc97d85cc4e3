// Sphere sections: the spherical step (outer kind 894), cut short at both ends, drawn as the
// sphere's chord at the cut or on the fillet circle that blends it into a neighbour.
#pragma once

#include <cstdint>
#include <optional>

#include "host/geometry.h"
#include "sections/section_frame.h"

namespace sections {

// Outer kind 894: a circle of the sphere's chord (or of its fillet) at the cut, hatched inside.
class TSpheraOutSection final : public TOuterSection {
 public:
  // prev and next are the neighbouring siblings when they are cylinders, cones or spheres
  // (kinds 1, 2, 894), else nullptr.
  TSpheraOutSection(TSectionLineParam& line, const TGenerateConfig& config,
                    const TShaftElement* element, const TShaftElement* prevNeighbour,
                    const TShaftElement* nextNeighbour, double& runningX);

  double DrawnDiameter() const { return drawnDiameter_; }

 private:
  // A fillet that one end of the sphere may draw: the circle of radius r, which holds the cut
  // between the sphere's end and edgeX, the fillet's contact on the far side from that end.
  struct SideFillet {
    host::CouplingResult circle;
    double r;
    double edgeX;
  };

  void Compute();
  // 1 when a fillet at either end holds the cut and has set the drawn diameter.
  int ComputeFillets();
  // The fillet at the start (by J1 and the previous neighbour) and at the end (by J2 and the
  // next neighbour); none when the junction has no fillet or the host finds none.
  std::optional<SideFillet> StartFillet() const;
  std::optional<SideFillet> EndFillet() const;
  HostRef DrawOutline() override;
  void DrawHatch() override;

  const TShaftElement* PrevNeighbour;
  const TShaftElement* NextNeighbour;
  double Dsph;  // word 0: the sphere's diameter
  double h2;    // word 2: the cap cut off at the end
  double h1;    // word 3: the cap cut off at the start
  double R1;    // word 4: the fillet radius at the start
  int32_t J1;   // word 5: the junction at the start
  double R2;    // word 6: the fillet radius at the end
  int32_t J2;   // word 7: the junction at the end
  double SphereCentreX;
  double drawnDiameter_ = 0.0;
};

}  // namespace sections
