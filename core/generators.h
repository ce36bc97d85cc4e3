// The two generators behind the entry points: each performs one whole run.
#pragma once

#include "core/records.h"
#include "core/view_context.h"

namespace core {

// Draws the cross-sections of the shaft at every section line of the current drawing that
// crosses its axis. The shaft record is copied; the trees are the caller's outer and inner
// contour. Exceptions end the run and reach the entry point.
void GenerateSections(const TShaftParam& shaft, const ElementTree& outer, const ElementTree& inner);

// Draws the left or the right end view of the shaft; otherwise as GenerateSections.
void GenerateViews(ViewSide side, const TShaftParam& shaft, const ElementTree& outer,
                   const ElementTree& inner);

}  // namespace core
