// Points of a drawn outline: the mirror image in the y axis and a point turned about a centre,
// shared by the toothed and splined sections.
#pragma once

#include "host/curves.h"

namespace sections {

// The mirror image of p in the y axis, about which a tooth or a space is drawn symmetric.
host::geom::Pt Mirror(host::geom::Pt p);

// p turned by the angle in degrees about the centre, as the host turns points.
host::geom::Pt Turned(host::geom::Pt p, host::geom::Pt centre, double angle);
// p turned by the angle about the outline's centre, the origin.
host::geom::Pt Turned(host::geom::Pt p, double angle);

}  // namespace sections
