// The clip outline of a right view: the region of the nearer figures that stayed visible, by
// which every farther figure is clipped, and how a newly merged figure changes it.
#pragma once

#include <cstdint>

#include "host/api.h"

namespace views {

// Made for one figure before it is cleared against the clip, updated after the clearing when
// something of the figure is left.
//
// A figure that the clearing left whole becomes the clip outline by itself. A figure that was
// only partly hidden cannot: its trimmed remainder no longer closes into a loop, and an open clip
// would clip nothing, letting every farther outline show. Its untrimmed outline is therefore
// kept as a closed helper loop (a contour object, never drawn) and combined with the clip as
// the merge needs it: the union with the nearer outlines (outer contour, mode 1: a farther
// outline is hidden behind any nearer figure), or the intersection with the nearer opening
// (bores, mode 0: a farther bore is seen only through all of them).
class TClipOutline {
 public:
  TClipOutline(host::GroupRef clip, host::GroupRef outline);
  ~TClipOutline();
  TClipOutline(const TClipOutline&) = delete;
  TClipOutline& operator=(const TClipOutline&) = delete;

  // After the figure was cleared with `mode` and kept something.
  void Update(int32_t mode);

 private:
  host::GroupRef clip_;
  host::GroupRef outline_;
  host::GroupRef untrimmed_ = 0;  // copies of the outline before the clearing; 0 for none
};

}  // namespace views
