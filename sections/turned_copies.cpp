// Turned copies of a drawn space about the outline's centre: the whole ring, or two spaces.
#include "sections/turned_copies.h"

#include "core/budget.h"

namespace sections {

void AddTurnedCopies(host::GroupRef group, host::geom::Pt centre, int32_t z) {
  // Checked before the helper group is made, so a refused count throws with the group unchanged.
  core::CheckTurnedCopiesBudget(z);
  const host::GroupRef first = host::NewGroup(0);
  host::EndGroup();
  host::AddObjGroup(first, group);
  const double pitch = 360.0 / z;
  double angle = 0.0;
  // Starts at 1 because the drawn space already fills angle 0: z = 4 adds copies at 90, 180 and
  // 270 degrees, and z = 1 adds none.
  for (int32_t k = 1; k < z; ++k) {
    angle += pitch;
    host::AddObjGroup(group, host::tvCopyObj(first, centre.x, centre.y, centre.x, centre.y,
                                             /*scale=*/1.0, angle));
  }
}

void AddSecondSpaceToothUp(host::GroupRef group, host::geom::Pt centre, double pitch,
                           const std::function<host::HostRef()>& drawBridge) {
  const double x = centre.x, y = centre.y;
  const host::GroupRef second = host::NewGroup(0);
  host::EndGroup();
  host::AddObjGroup(second, group);
  host::AddObjGroup(group, host::tvCopyObj(second, x, y, x, y, /*scale=*/1.0, pitch));
  // The bridge is drawn before the turn back, so drawBridge must work with the spaces at 0 and
  // +pitch.
  host::AddObjGroup(group, drawBridge());
  // Emptied for reuse: it now takes both spaces and the bridge, to be turned as one.
  host::ClearGroup(second);
  host::AddObjGroup(second, group);
  host::ClearGroup(group);
  // With a pitch of 18 degrees the spaces move from 0 and 18 to -9 and 9.
  host::AddObjGroup(group, host::tvCopyObj(second, x, y, x, y, /*scale=*/1.0, -pitch / 2));
  host::DeleteObj(second);
}

void CompleteSplineOutline(host::GroupRef group, host::geom::Pt centre, int32_t z,
                           int32_t simpleDraw, const std::function<void()>& simplified) {
  if (simpleDraw == kAllTeeth) {
    AddTurnedCopies(group, centre, z);
  } else if (simpleDraw == kSimplified) {
    simplified();
  }
}

}  // namespace sections
