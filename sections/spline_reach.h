// Where a shaft spline lies on its carrier: the end codes of the three spline kinds and the cut's
// test against the spline's stretch, shared by their sections and end views.
#pragma once

#include <cstdint>

#include "core/records.h"

namespace sections {

// End codes of a shaft spline.
inline constexpr int32_t kSplineAtStart = 1;  // from X1 to X1 + L: runs out at the left end
inline constexpr int32_t kSplineAtEnd = -1;   // from X2 - L to X2: runs out at the right end

// The cut lies in the spline of length L: open at both ends of its stretch on the carrier. Any
// other end code places the spline nowhere.
bool CutInSpline(int32_t endCode, double length, const core::TShaftElement& carrier, double cut);

// An end view shows the spline at the end it faces when the spline runs out there by its end
// code, or when it runs over the whole of its own element (lengths compared exactly) and so
// reaches both ends.
bool SplineReachesFacingEnd(int32_t endCode, double length, const core::TShaftElement& element,
                            bool leftView);

}  // namespace sections
