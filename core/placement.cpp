// Shared pieces of the earlier-result search and the placement: attribute values, axis-line
// centres, prompts, the shaft's system and the cursor input with its phantom.
#include <cmath>

#include "core/placement_parts.h"
#include "core/trelvo_researcher.h"
#include "core/utf8.h"
#include "host/geometry.h"

namespace core::placement {

namespace {

// The keys of the result attribute's place (the generators attach it with the same four).
constexpr int32_t kAttrKey1 = 1;
constexpr int32_t kAttrKey2 = 10;
constexpr int32_t kAttrKey3 = 100;
constexpr int32_t kAttrKey4 = 0;

// How far from vertical an axis line may be read back, per unit of its length.
constexpr double kVerticalSlack = 1e-9;

}  // namespace

bool ResultAttrValue(HostRef object, int32_t& value) {
  value = 0;
  const host::IteratorRef it =
      host::CreateAttrIterator(object, kAttrKey1, kAttrKey2, kAttrKey3, kAttrKey4, /*reserved1=*/0,
                               /*reserved2=*/0);
  if (it == 0) return false;
  const host::AttrRef attr = host::MoveAttrIterator(it, "F");
  bool found = false;
  if (attr != 0) {
    host::GetAttrValue(attr, /*row=*/0, /*column=*/0, /*kind=*/0, &value, sizeof value);
    found = true;
  }
  host::DeleteIterator(it);
  return found;
}

bool AxisLineCentre(HostRef parent, double& x, double& y) {
  TTrelvoObjResearcher segments;
  segments.Collect(host::objtype::kSegment, kMaxCollected, parent);
  for (uint16_t k = 0; k < segments.Count(); ++k) {
    host::SegmentBlock block{};
    if (host::GetObjParam(segments.Item(k), &block, sizeof block, host::kParamRecord) == 0)
      continue;
    // Vertical: the axis line of a section or end view, never the horizontal one or a slanted
    // outline. Read back through a turned shaft's system the two x differ in their last bits,
    // so they count as equal within a billionth of the line's length.
    const double slack = kVerticalSlack * std::abs(block.y2 - block.y1);
    if (block.style == host::linestyle::kAxis && std::abs(block.x1 - block.x2) <= slack) {
      x = block.x1;
      y = block.y2 - (block.y2 - block.y1) / 2;
      return true;
    }
  }
  return false;
}

std::string CutPrompt(const std::string& text) {
  size_t pos = 0;
  for (size_t n = 0; n < kMaxPromptCharacters && pos < text.size(); ++n)
    pos += utf8::Decode(text, pos).length;
  return text.substr(0, pos);
}

void PushShaftSystem(const TShaftParam& shaft) {
  const double x = shaft.X, y = shaft.Y, angle = shaft.AxisAngle;
  host::Mtr(x, y, angle, /*scale=*/1.0);
}

ViewPoint ShaftToMainView(const TShaftParam& shaft, double x, double y) {
  const double c = host::CosD(shaft.AxisAngle), s = host::SinD(shaft.AxisAngle);
  return {shaft.X + c * x - s * y, shaft.Y + s * x + c * y};
}

void Remember(TOldResults& slots, int r, const std::string& name, int32_t value, double x, double y,
              uint8_t inOwnView) {
  if (r < 0 || r >= kMaxSectionLines) return;
  TOldResult& slot = slots[static_cast<size_t>(r)];
  slot.Name = name;
  slot.AttrValue = value;
  slot.X = x;
  slot.Y = y;
  slot.InOwnView = inOwnView;
  slot.Remembered = true;
}

void EnableHostWindow(host::HostWindow, bool) {}

void PlaceWithCursor(const std::string& prompt, host::GroupRef tmp, ViewPoint anchor,
                     double phantomAngle) {
  host::CursorRequest request{};
  request.prompt = prompt.c_str();
  host::CursorPhantom phantom{};
  phantom.type = 1;
  phantom.x = anchor.x;
  phantom.y = anchor.y;
  phantom.angle = phantomAngle;
  phantom.scale = 1.0;
  phantom.group = tmp;

  host::EnableTaskAccess(1);
  double x = 0.0, y = 0.0;
  if (host::Cursor(&request, x, y, &phantom) != 0) {
    host::MoveObj(tmp, x - anchor.x, y - anchor.y);
    host::StoreTmpGroup(tmp);
    host::ClearGroup(tmp);
  }
  host::EnableTaskAccess(0);
}

}  // namespace core::placement
