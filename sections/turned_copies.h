// The whole ring of teeth or spaces from the one drawn: copies turned about the outline's centre,
// shared by the spline sections.
#pragma once

#include <cstdint>

#include "host/api.h"
#include "host/curves.h"

namespace sections {

// Adds to the group z - 1 copies of its present content turned about the centre by k x 360/z
// (k = 1 .. z - 1). The copies are taken from a second group that holds the first content, so
// that each copy is of the one drawn space and not of the copies before it. More copies than the
// drawing budget allows raise core::BudgetError before the first.
void AddTurnedCopies(host::GroupRef group, host::geom::Pt centre, int32_t z);

}  // namespace sections
