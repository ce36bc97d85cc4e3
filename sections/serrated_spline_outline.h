// Serrated spline outlines, shared by the sections and the end views: the shaft's and the hub's
// values, the construction of the top V-shaped space and the outlines completed by the drawing
// mode.
#pragma once

#include <cstdint>
#include <optional>

#include "host/api.h"
#include "host/curves.h"

namespace sections {

struct TSerratedShaftData {
  double D = 0.0;  // the carrier's diameter, then the row's D
  double Length = 0.0;
  int32_t EndCode = 0;
  int32_t Z = 0;
  double DN = 0.0;   // read and not used
  double DVI = 0.0;  // root diameter
  double ProfileAngle = 0.0;
  double D2 = 0.0;  // the circle through the apex of each space's V, inside the root circle
};

struct TSerratedHubData {
  int32_t Z = 0;
  double D = 0.0;             // the row's D; 0 when no row matched
  double D1 = 0.0;            // the circle through the apex of each space's V, outside DAMIN
  double BoreDiameter = 0.0;  // the carrier bore: the hub's minor diameter
  double DAMIN = 0.0;         // the bottom of the hub's spaces
  double ProfileAngle = 0.0;
};

// The top tooth space, centred on the spline's centre O = (0, 0), y up through its middle.
// Shaft: Q where the right flank leaves the root circle, P its tip corner, R = P turned by one
// pitch (the left tip corner of the tooth left of the space, seen from its right side).
struct TSerratedShaftSpace {
  host::geom::Pt Q, P, R;
};
// Hub: P1 the left flank's corner on the bore circle, P2 its end at the space bottom, R the
// mirror of P1 turned by one pitch.
struct TSerratedHubSpace {
  host::geom::Pt P1, P2, R;
};

// The construction, or nothing when the values make no serration: a line that misses a circle,
// diameters out of their order (shaft D2 < DVI < D, hub BoreDiameter < DAMIN < D1), or a space
// as wide as a pitch.
std::optional<TSerratedShaftSpace> SerratedShaftSpace(const TSerratedShaftData& s);
std::optional<TSerratedHubSpace> SerratedHubSpace(const TSerratedHubData& h);

// The outlines about the current origin in main-line style, in a new group that is returned:
// the top space and the tip arc left of it, completed by simpleDraw (0 all Z spaces; 1 the
// shaft's two spaces and its outer circle turned so that a tooth stands on the +y axis, or the
// hub's one space and its bore circle; any other value the one space). Both refresh the window.
host::GroupRef DrawSerratedShaftOutline(const TSerratedShaftData& s,
                                        const TSerratedShaftSpace& space, int32_t simpleDraw);
host::GroupRef DrawSerratedHubOutline(const TSerratedHubData& h, const TSerratedHubSpace& space,
                                      int32_t simpleDraw);

}  // namespace sections
