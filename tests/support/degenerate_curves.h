// The check every family's section and view tests run on what a run drew: no circle or arc of
// radius 0 or below, no line of length 0 and no arc whose sweep is not finite.
#pragma once

#include <string>
#include <vector>

namespace testsupport {

// One line per such curve of the current document; empty when there is none.
std::vector<std::string> DegenerateCurves();

// Fails the running test with the list when the current document holds any.
void ExpectNoDegenerateCurves();

}  // namespace testsupport
