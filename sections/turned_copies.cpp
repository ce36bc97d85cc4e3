// Turned copies of a drawn space about the outline's centre.
#include "sections/turned_copies.h"

#include "core/budget.h"

namespace sections {

void AddTurnedCopies(host::GroupRef group, host::geom::Pt centre, int32_t z) {
  core::CheckTurnedCopiesBudget(z);
  const host::GroupRef first = host::NewGroup(0);
  host::EndGroup();
  host::AddObjGroup(first, group);
  const double pitch = 360.0 / z;
  double angle = 0.0;
  for (int32_t k = 1; k < z; ++k) {
    angle += pitch;
    host::AddObjGroup(group, host::tvCopyObj(first, centre.x, centre.y, centre.x, centre.y,
                                             /*scale=*/1.0, angle));
  }
}

}  // namespace sections
