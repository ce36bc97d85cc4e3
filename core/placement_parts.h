// Pieces the earlier-result search and the placement share: reading a result's attribute value
// and axis-line centre, the shaft's system, anchors in the main view, and the cursor input.
#pragma once

#include <cstdint>
#include <string>

#include "core/placement.h"
#include "host/api.h"

namespace core::placement {

// Objects of one kind looked at per parent (views of the document, macros of a view, segments
// of a result).
inline constexpr uint16_t kMaxCollected = 1000;

// The number OpenView takes for the sheet itself (objects that lie in no sheet view).
inline constexpr host::ViewNumber kSheetNumber = 0;

// A point in the main view's own system (no matrix pushed).
struct ViewPoint {
  double x = 0.0;
  double y = 0.0;
};

// The value of the result attribute (keys 1, 10, 100, 0) of an object; false when it has none.
// Only the value is read, whatever the attribute's type.
bool ResultAttrValue(HostRef object, int32_t& value);

// The centre (x1, y2 - (y2 - y1) / 2) of the first axis line among the segments of a group or
// macro: style 3 with x1 equal to x2 (within the rounding of a turned system). Read in the
// current local system.
bool AxisLineCentre(HostRef parent, double& x, double& y);

// The text cut to kMaxPromptCharacters characters (code points, never inside one).
std::string CutPrompt(const std::string& text);

// The shaft's system: pushed as the generators push it, and a point of it in the main view.
void PushShaftSystem(const TShaftParam& shaft);
ViewPoint ShaftToMainView(const TShaftParam& shaft, double x, double y);

// Fills slot r when there is one; more earlier results than slots are deleted unremembered.
void Remember(TOldResults& slots, int r, const std::string& name, int32_t value, double x, double y,
              uint8_t inOwnView);

// The host's main window is enabled around the cursor input, so that the user can point in it.
// The stand-in host has no window of its own: there is nothing to enable or disable.
void EnableHostWindow(host::HostWindow window, bool enable);

// The cursor input of a new result, called with the shaft's system popped so that the phantom
// and the point are in the main view's own system. The phantom (type 1, scale 1.0, the group
// tmp) stands at the result's anchor; a point moves tmp by (point - anchor), stores it and
// empties it; a cancel leaves the result where it was drawn.
void PlaceWithCursor(const std::string& prompt, host::GroupRef tmp, ViewPoint anchor,
                     double phantomAngle);

}  // namespace core::placement
