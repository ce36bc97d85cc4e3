// Enclosed contours, hatches and region clearing: the document side of the region functions.
#include "host/model.h"

namespace host {

using model::Doc;

GroupRef tvMakeEncloseContours(GroupRef group, double x, double y) {
  model::RequireFinite("tvMakeEncloseContours", {x, y});
  if (model::FindGroup(group) == nullptr) return 0;
  // TODO(regions): the face around the point, once host/regions.h lands.
  const GroupRef out = NewGroup(/*temporary=*/0);
  Doc().openGroups.pop_back();
  return out;
}

HostRef tvHatch(const HatchBlock* block) {
  if (block == nullptr) return 0;
  model::RequireFinite("tvHatch", {block->angle, block->step, block->width, block->x, block->y});
  model::Object& h = model::Create(model::Kind::Hatch);
  const geom::Affine toView = model::Local();
  h.hatch.style = block->style;
  h.hatch.angle = block->angle + toView.RotationDeg();
  h.hatch.step = block->step * toView.ScaleFactor();
  h.hatch.width = block->width;
  h.hatch.origin = toView({block->x, block->y});
  h.hatch.boundary = block->boundary;
  // TODO(regions): the lines clipped to the boundary's region.
  return h.ref;
}

int32_t tvClearRegion(GroupRef group, GroupRef region, int32_t mode) {
  if (model::FindGroup(group) == nullptr || model::FindGroup(region) == nullptr) return 0;
  (void)mode;  // TODO(regions)
  return 1;
}

}  // namespace host
