// The shaft file: the shaft record's fields and both element trees as nested nodes, read into
// the records and tree controls the entry points take (docs/shaft-format.md).
#pragma once

#include <deque>
#include <memory>
#include <string>

#include "core/records.h"
#include "platform/tree.h"

namespace app {

// A shaft as the design application hands it over. The trees' node 0 stands for the shaft; the
// records live as long as this object and never move.
struct ShaftFile {
  core::TShaftParam shaft{};
  platform::TreeView outer;
  platform::TreeView inner;
  std::deque<core::TShaftElement> elements;
};

// Children nest at most this deep below the root (a carrier and its features need two).
inline constexpr int kMaxNodeDepth = 16;

// Reads the file; throws InputError naming the file and the place of the first fault.
std::unique_ptr<ShaftFile> LoadShaftFile(const std::string& path);

}  // namespace app
