// Types shared by the tooth-flank classes: the flank point and the bound on the junction
// search that meets the root fillet with the involute.
#pragma once

#include <cstdint>

namespace gears {

// One point of a computed tooth flank in drawing units: gear centre at the origin, tooth axis
// along +Y.
struct TProfilePoint {
  double x = 0;
  double y = 0;
};

// Bound on the junction search of an undercut flank. When it is reached the calculation ends
// with GearError rather than go on. The default is generous: the shaper-cut search converges
// only linearly, taking hundreds of passes for small undercut gears and many more close to the
// undercut limit, at well under a microsecond per pass.
struct JunctionSearchSettings {
  int32_t maxPasses = 1000000;  // passes of the search, pass 0 included
};

}  // namespace gears
