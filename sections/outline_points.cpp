// Mirrored and turned points of a drawn outline.
#include "sections/outline_points.h"

#include "host/api.h"

namespace sections {

using host::geom::Pt;

Pt Mirror(Pt p) {
  return {-p.x, p.y};
}

Pt Turned(Pt p, Pt centre, double angle) {
  Pt out;
  host::Rotate(p.x, p.y, centre.x, centre.y, angle, out.x, out.y);
  return out;
}

Pt Turned(Pt p, double angle) {
  return Turned(p, {0, 0}, angle);
}

}  // namespace sections
