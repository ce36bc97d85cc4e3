// Involute spline outlines, shared by the sections and the end views: the shaft's and the hub's
// values, the construction of the top tooth space (flank arcs about the base circle, fillets to
// the root) and the outlines completed by the drawing mode.
#pragma once

#include <cstdint>
#include <optional>

#include "host/api.h"
#include "host/curves.h"

namespace sections {

// The shaft spline's values. D is the carrier's diameter, the spline's tip diameter.
struct TInvoluteShaftData {
  double D = 0.0;
  double Length = 0.0;
  int32_t EndCode = 0;
  double SplineModule = 0.0;   // m
  int32_t Z = 0;               // from the table; 0 when no row matched
  double ProfileShift = 0.0;   // xm = (D - Z m - 1.1 m) / 2
  double PitchDiameter = 0.0;  // d = Z m
  double RootDiameter = 0.0;   // df = D - 2.2 m
};

// The hub spline's values, D and Z from the designation, m from word 0.
struct TInvoluteHubData {
  double D = 0.0;  // major diameter: the bottom of the hub's spaces
  double SplineModule = 0.0;
  int32_t Z = 0;
  double ProfileShift = 0.0;   // xm = (D - Z m - 1.1 m) / 2
  double PitchDiameter = 0.0;  // d = Z m
  double MinorDiameter = 0.0;  // Dm = D - 2 m: the hub's tooth tips
};

// The points of the top tooth space, in a system centred on the spline's centre O = (0, 0), y up
// through the middle of the space; the space's left side is built, the right side is its mirror.
// Shaft: A the space's edge on the pitch circle, K the flank arc's centre, T the tip corner, B
// the flank arc's lower end, F the fillet's centre, G the fillet's end on the root circle, H its
// end on the radial piece below B, R the left tip corner of the tooth left of the space.
// Hub: A, K and T alike (T on the minor circle), B the flank arc's outer end as built, F the
// fillet's centre, G its touch with the major circle, H its join with the flank arc.
struct TInvoluteSpace {
  host::geom::Pt A, K, T, B, F, G, H, R;
  bool RootArc = false;  // G lies left of the axis: the fillets leave room for a bottom arc
};

// The construction, or nothing when the values make no spline: fewer than 2 teeth, a module or
// diameter not above 0, or circles of the construction that do not meet.
std::optional<TInvoluteSpace> InvoluteShaftSpace(const TInvoluteShaftData& s);
std::optional<TInvoluteSpace> InvoluteHubSpace(const TInvoluteHubData& h);

// The outlines about the current origin, drawn in main-line style into a new group that is
// returned: the top space and the tip arc of the tooth left of it, completed by simpleDraw (0 all
// Z spaces; 1 the shaft's two spaces and its tip circle, turned so that a tooth stands on the +y
// axis, or the hub's one space and its minor circle; any other value the one space). The local
// system with its origin at the top of the root circle (shaft) or of the major circle (hub) is
// pushed and popped again; the hub's outline refreshes the window.
host::GroupRef DrawInvoluteShaftOutline(const TInvoluteShaftData& s, const TInvoluteSpace& space,
                                        int32_t simpleDraw);
host::GroupRef DrawInvoluteHubOutline(const TInvoluteHubData& h, const TInvoluteSpace& space,
                                      int32_t simpleDraw);

}  // namespace sections
