// Consistency checks of the stand-in document that tests fail on.
#pragma once

#include <string>
#include <vector>

namespace host {

// One line per problem: a coordinate that is not finite, a contour that does not close, an
// unbalanced matrix stack, a group or compound object still open, a group or macro member that
// no longer exists. Empty when the document is sound.
std::vector<std::string> CheckDocument();

}  // namespace host
