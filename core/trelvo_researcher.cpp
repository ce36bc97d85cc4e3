// Host object researcher and the section line's designation text.
#include "core/trelvo_researcher.h"

#include <cstring>

#include "platform/pause.h"

namespace core {

uint16_t TTrelvoObjResearcher::Collect(uint16_t kind, uint16_t maximum, host::HostRef parent) {
  // Sizing to `maximum` up front keeps every indexed write below in bounds; slots from Count() on
  // hold 0.
  items_.assign(maximum, 0);
  count_ = 0;
  const host::IteratorRef it = host::CreateIterator(kind, parent);
  if (it == 0) return count_;
  host::HostRef obj = host::MoveIterator(it, "F");
  // The limit is tested after the next object is fetched: with a maximum of 2 and three objects,
  // slots 0 and 1 are filled and the third is dropped.
  while (host::ExistObj(obj) == 1 && count_ < maximum) {
    items_[count_++] = obj;
    obj = host::MoveIterator(it, "N");
  }
  host::DeleteIterator(it);
  return count_;
}

host::HostRef TTrelvoObjResearcher::First(uint16_t kind, host::HostRef parent) const {
  const host::IteratorRef it = host::CreateIterator(kind, parent);
  if (it == 0) return 0;
  const host::HostRef obj = host::MoveIterator(it, "F");
  host::DeleteIterator(it);
  return obj;
}

std::string TTrelvoObjString::GetText() {
  // Only the returned type is used here, so another kind of object returns before the pause and
  // leaves Text() and TextArray() unchanged.
  if (host::GetObjParam(cutObject_, nullptr, 0, 0) != host::objtype::kSectionLine) return {};
  return ReadText();
}

std::string TTrelvoObjString::ReadText() {
  std::string result;
  host::SectionLineBlock block{};
  if (host::GetObjParam(cutObject_, &block, sizeof block, host::kParamRecord) ==
      host::objtype::kSectionLine) {
    // Cleared before messages are processed, so code run during the pause sees 0 instead of the
    // previous read's array.
    textArray_ = 0;
    platform::ProcessMessagesPause(kReadPauseMs);
    textArray_ = block.texts;
    const int32_t n = host::GetArrayCount(textArray_);
    for (int32_t k = 0; k < n; ++k) {
      host::TextItemBlock item{};
      host::GetArrayItem(textArray_, k, &item, sizeof item);
      // The field is 128 bytes; a host that fills it to the end leaves no NUL.
      result.append(item.text, strnlen(item.text, sizeof item.text));
    }
  }
  text_ = result;
  return result;
}

}  // namespace core
