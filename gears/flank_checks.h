// The check that a computed flank makes a tooth at all, shared by the rack-cut and the shaper-cut
// flank classes: data such as a pointed tooth or a tip circle inside the junction build point
// arrays that are finite but draw no gear.
#pragma once

#include <span>

#include "gears/profile_types.h"

namespace gears {

// What the check reads of a computed flank. side is +1 for an external gear (flank at x > 0,
// tip outside the junction) and -1 for an internal one (flank at x < 0, tip inside it).
struct FlankExtent {
  double df = 0;  // root diameter
  double r0 = 0;  // junction radius
  double Da = 0;  // tip diameter
  double db = 0;  // base diameter
  int side = 1;
  std::span<const TProfilePoint> involute;  // junction first, tip end last
};

// Raises GearError, naming the flank class by who, when the root diameter is not above 0, when
// the tip circle does not lie beyond the junction on the tooth's side (outside it for an external
// gear, inside it for an internal one), when it lies inside the base circle (an internal gear's
// flank would run on along a ray towards the centre, there being no involute inside the base
// circle), or when the involute runs past the tooth's axis (a pointed tooth).
void RequireToothExists(const FlankExtent& flank, const char* who);

}  // namespace gears
