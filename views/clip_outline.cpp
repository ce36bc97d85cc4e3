// The right view's clip outline: replaced by a whole figure, combined with a partly hidden one.
#include "views/clip_outline.h"

#include "views/view_frame.h"

namespace views {

using namespace host;

namespace {

// The centre of every end figure: the shaft axis at the origin of the shaft's system.
constexpr double kAxisX = 0.0;
constexpr double kAxisY = 0.0;

// Moves the members of `loops` into the clip and drops the group that held them.
void JoinLoops(GroupRef clip, GroupRef loops) {
  AddObjGroup(clip, loops);
  ClearGroup(loops);
  DeleteObj(loops);
}

}  // namespace

TClipOutline::TClipOutline(GroupRef clip, GroupRef outline) : clip_(clip), outline_(outline) {
  // The first figure meets an empty clip, clears nothing and needs no copy.
  if (ExistGroupObj(clip) != 0 && ExistGroupObj(outline) != 0) {
    untrimmed_ = tvCopyObj(outline, 0, 0, 0, 0, /*scale=*/1.0, /*angle=*/0.0);
  }
}

TClipOutline::~TClipOutline() {
  if (untrimmed_ != 0) DeleteObj(untrimmed_);
}

void TClipOutline::Update(int32_t mode) {
  bool whole = true;
  if (untrimmed_ != 0) {
    // The clearing cut nothing of the outline when nothing of an untrimmed copy lies on the
    // side of the clip that the clearing removes.
    const GroupRef probe = tvCopyObj(untrimmed_, 0, 0, 0, 0, /*scale=*/1.0, /*angle=*/0.0);
    tvClearRegion(probe, clip_, mode == 1 ? 0 : 1);
    whole = ExistGroupObj(probe) == 0;
    DeleteObj(probe);
  }
  if (whole) {
    DeleteClipHelperLoops(clip_);
    ClearGroup(clip_);
    AddObjGroup(clip_, outline_);
    return;
  }
  if (mode == 1) {
    // Union: the clip's loops and the figure's own region side by side.
    const GroupRef loops = tvMakeEncloseContours(untrimmed_, kAxisX, kAxisY);
    if (ExistGroupObj(loops) != 0) {
      JoinLoops(clip_, loops);
    } else if (loops != 0) {
      DeleteObj(loops);
    }
    return;
  }
  // Intersection: the face around the axis of the clip's loops and the figure's outline.
  const GroupRef both = NewGroup(/*temporary=*/1);
  EndGroup();
  AddObjGroup(both, clip_);
  AddObjGroup(both, untrimmed_);
  const GroupRef face = tvMakeEncloseContours(both, kAxisX, kAxisY);
  ClearGroup(both);
  DeleteObj(both);
  if (ExistGroupObj(face) != 0) {
    DeleteClipHelperLoops(clip_);
    ClearGroup(clip_);
    JoinLoops(clip_, face);
  } else if (face != 0) {
    DeleteObj(face);
  }
}

}  // namespace views
