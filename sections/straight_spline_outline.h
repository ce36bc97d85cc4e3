// Straight-sided spline outlines, shared by the sections and the end views: the construction of
// one tooth space of the splined shaft or one slot of the hub, and its completion into the whole
// outline.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/api.h"
#include "host/curves.h"

namespace sections {

// The profile of a shaft's tooth space.
enum class SplineProfile : uint8_t {
  Relieved = 1,  // reliefs beside the flanks, the land on the centring circle DM
  RootD1 = 2,    // root circle D1 with fillets to the flanks
  RootDM = 3,    // root circle DM with fillets to the flanks
};

// One main-line curve of an outline, about the outline's centre (0, 0).
struct TSplineCurve {
  enum class Shape : uint8_t { Segment, Arc };
  Shape Kind = Shape::Segment;
  host::geom::Pt From{0.0, 0.0};
  host::geom::Pt To{0.0, 0.0};
  host::geom::Pt Centre{0.0, 0.0};  // arcs
  double Radius = 0.0;              // arcs
  int32_t Direction = 1;            // arcs: 1 counter-clockwise, -1 clockwise
};

// The figure of one tooth space or slot, y up through the middle of the top tooth or slot, and
// what completes it into the whole outline.
struct TSplineFigure {
  std::vector<TSplineCurve> Space;  // the tooth space (shaft) or the slot (hub), in drawing order
  int32_t Z = 0;
  double OuterRadius = 0.0;         // shaft: Ro; hub: the bore radius rm
  host::geom::Pt P1{0.0, 0.0};      // shaft: where the top tooth's left chamfer leaves Ro
  host::geom::Pt P1Next{0.0, 0.0};  // shaft: P1 of the next tooth's right flank, rot(m(P1))
  host::geom::Pt H1{0.0, 0.0};      // hub: where the chamfer left of the top slot leaves rm
  host::geom::Pt H1Next{0.0, 0.0};  // hub: rot(m(H1)), the bore land's end at the next slot
  bool Hub = false;
};

// What the shaft outline is built from: the carrier's diameter (the row's DB) and the row.
struct TSplineShaftData {
  double D = 0.0;
  int32_t Z = 0;
  double DM = 0.0;
  double B = 0.0;
  double RootDiameter = 0.0;  // D1, or DM for the RootDM profile
  std::string A;
  double F = 0.0;
  double R = 0.0;
  uint8_t ProfileKind = 0;
};
// The construction of the splined shaft or the slotted hub. Nothing when the data make no
// figure: no teeth (no row matched), an intersection that finds no point, a relief without room,
// or a value that is not finite. A profile kind outside 1 to 3 draws the root circle D1 with its
// fillets, as kind 2.
std::optional<TSplineFigure> BuildShaftSpline(const TSplineShaftData& data);
std::optional<TSplineFigure> BuildHubSpline(int32_t Z, double DM, double DB, double B, double F,
                                            double R);

// Draws the figure into a new group, completed by simpleDraw: 0 all Z teeth or slots (the drawn
// one and Z - 1 copies turned by 360/Z), 1 one tooth (slot) and the rest of the outer (bore)
// circle, any other value the one tooth space (slot) alone. Refreshes the host window and
// returns the group.
host::GroupRef DrawSplineFigure(const TSplineFigure& figure, uint8_t simpleDraw);

}  // namespace sections
