// Host object researcher: gathers the objects of one type inside a parent object, and reads the
// designation text of a section line from its text items.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/api.h"

namespace core {

// Collects host objects of one type that lie in a parent (0: the current view; for views, the
// document). Reusable: every Collect starts afresh.
class TTrelvoObjResearcher {
 public:
  TTrelvoObjResearcher() = default;

  // Stores up to `maximum` objects of `kind` in `parent` from slot 0; returns Count.
  uint16_t Collect(uint16_t kind, uint16_t maximum, host::HostRef parent);
  // The first object an iterator over `kind` in `parent` yields, 0 when there is none. Count and
  // the stored items are left as they are.
  host::HostRef First(uint16_t kind, host::HostRef parent) const;

  uint16_t Count() const { return count_; }
  // The object in slot `index`; callers stay below Count().
  host::HostRef Item(uint16_t index) const { return items_[index]; }

 private:
  uint16_t count_ = 0;
  std::vector<host::HostRef> items_;
};

// The designation of one section line: the texts of its items joined, read after the pause in
// which the class library processes the messages that arrive.
class TTrelvoObjString {
 public:
  explicit TTrelvoObjString(host::HostRef cutObject) : cutObject_(cutObject) {}

  // The designation text; empty for an object that is not a section line.
  std::string GetText();
  // The line's text-item array as last read (0 before), for TSectionLineParam.DesignationItems.
  host::ArrayRef TextArray() const { return textArray_; }
  const std::string& Text() const { return text_; }

  // The pause before the text is read, in milliseconds (the platform may shorten it).
  static constexpr int kReadPauseMs = 1000;

 private:
  std::string ReadText();

  host::HostRef cutObject_;
  std::string text_;
  host::ArrayRef textArray_ = 0;
};

}  // namespace core
