// TViewContext: the end-view state handed by reference to every view class of one run.
#pragma once

#include <cstdint>

#include "core/records.h"

namespace core {

// The side of an end view.
enum class ViewSide : uint8_t { Left = 0, Right = 1 };

// Only the running side's groups exist during a run; the other side's stay 0.
struct TViewContext {
  host::GroupRef LeftVisible = 0;   // left, outer contour: what is visible so far (temporary)
  host::GroupRef LeftSpare = 0;     // left, outer contour: made, used by nobody
  host::GroupRef LeftResult = 0;    // left, outer contour: result
  host::GroupRef RightScratch = 0;  // right, outer contour: scratch group (temporary)
  host::GroupRef RightClip = 0;     // right, outer contour: clip outline
  host::GroupRef RightResult = 0;   // right, outer contour: result
  host::GroupRef LeftBoreVisible = 0;
  host::GroupRef LeftBoreSpare = 0;
  host::GroupRef LeftBoreResult = 0;  // renewed by the bore-side step
  host::GroupRef RightBoreScratch = 0;
  host::GroupRef RightBoreClip = 0;
  host::GroupRef RightBoreResult = 0;
  double MaxDiameterLeft = 0.0;   // largest outer diameter of the left view
  double MaxDiameterRight = 0.0;  // largest outer diameter of the right view
  double ViewXLeft = 0.0;         // x in the shaft's system where the finished view is put
  double ViewXRight = 0.0;
  host::GroupRef WholeLeft = 0;  // the whole finished view
  host::GroupRef WholeRight = 0;
  HostRef MacroLeft = 0;  // the macro that holds the view (macro mode)
  HostRef MacroRight = 0;
  host::ViewRef SheetViewLeft = 0;  // the new sheet view (CreateNewView 1)
  host::ViewRef SheetViewRight = 0;
  double ViewScale = 0.0;      // the main view's scale, or the scale chosen in the dialog
  uint8_t Side = 0;            // 0 left view, 1 right view
  uint8_t SkipFlag = 0;        // a feature has drawn its carrier's figure; the carrier skips
  uint8_t BoreVisibility = 1;  // 2 after a bore-side marker with the side word "No"
};

}  // namespace core
