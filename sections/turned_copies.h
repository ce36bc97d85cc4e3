// The whole ring of teeth or spaces from the one drawn, or the simplified outline of two spaces:
// copies turned about the outline's centre, shared by the spline sections.
#pragma once

#include <cstdint>
#include <functional>

#include "host/api.h"
#include "host/curves.h"

namespace sections {

// Adds to the group z - 1 copies of its present content turned about the centre by k x 360/z
// (k = 1 .. z - 1). The copies are taken from a second group that holds the first content, so
// that each copy is of the one drawn space and not of the copies before it. More copies than the
// drawing budget allows raise core::BudgetError before the first.
void AddTurnedCopies(host::GroupRef group, host::geom::Pt centre, int32_t z);

// The simplified outline of a shaft spline: the group's one space and a copy turned by one pitch
// about the centre, the curve that drawBridge draws to join them (the rest of the tip circle),
// and the whole turned back half a pitch, so that a tooth stands on the +y axis.
void AddSecondSpaceToothUp(host::GroupRef group, host::geom::Pt centre, double pitch,
                           const std::function<host::HostRef()>& drawBridge);

// How the settings complete a spline outline from its one drawn space.
inline constexpr int32_t kAllTeeth = 0;    // every tooth: the turned copies
inline constexpr int32_t kSimplified = 1;  // the simplified outline that the spline draws

// Completes the group's one space by `simpleDraw`: z - 1 turned copies about the centre for
// kAllTeeth, what `simplified` adds for kSimplified, and nothing for any other value (an open
// settings value leaves the one space and its tooth tip as they are).
void CompleteSplineOutline(host::GroupRef group, host::geom::Pt centre, int32_t z,
                           int32_t simpleDraw, const std::function<void()>& simplified);

}  // namespace sections
