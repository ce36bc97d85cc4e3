// A normalised text dump of the stand-in document for golden files.
#pragma once

#include <string>

namespace host {

// Views, then the objects of each view in creation order with sheet geometry rounded to 1e-4,
// then named groups and macros by object index, and attributes; no references appear.
std::string DumpDocument();

}  // namespace host
