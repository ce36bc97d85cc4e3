// The shaft itself in its view, as the design application shows it beside the library's
// results: the outline of its cylinders, cones and gears with their edges, threads' minor
// diameters and the bores as thin lines, and the axis. Drawn afresh on every run.
#pragma once

#include <string>

#include "app/shaft_file.h"

namespace app {

// The group that holds the outline of shaft `id`; no result of the library has such a name.
std::string OutlineGroupName(int32_t id);

// Replaces the shaft's outline in the current view (the shaft's view). Elements whose words
// give no outline (another kind, a diameter that is no positive number) are left out.
void DrawShaftOutline(const ShaftFile& file);

}  // namespace app
