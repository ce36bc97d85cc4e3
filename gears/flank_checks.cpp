// The tooth check of a computed flank: root, junction, tip and base circles in their order, and
// the involute on its own side of the tooth's axis.
#include "gears/flank_checks.h"

#include <string>

#include "gears/errors.h"

namespace gears {

void RequireToothExists(const FlankExtent& flank, const char* who) {
  const auto fail = [who](const char* what) { throw GearError(std::string(who) + ": " + what); };
  if (!(flank.df > 0)) fail("root diameter not above 0");
  const double tip = flank.Da / 2;
  if (!(flank.side * (tip - flank.r0) > 0)) fail("tip circle not beyond the junction");
  if (!(tip >= flank.db / 2)) fail("tip circle inside the base circle");
  for (const TProfilePoint& p : flank.involute) {
    if (!(flank.side * p.x > 0)) fail("the flank runs past the tooth's axis (a pointed tooth)");
  }
}

}  // namespace gears
