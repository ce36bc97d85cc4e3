// The shaft spline's stretch on its carrier and the end it runs out at.
#include "sections/spline_reach.h"

#include "sections/section_frame.h"

namespace sections {

bool CutInSpline(int32_t endCode, double length, const core::TShaftElement& carrier, double cut) {
  switch (endCode) {
    case kSplineAtStart:
      return Inside(carrier.X1, cut, carrier.X1 + length);
    case kSplineAtEnd:
      return Inside(carrier.X2 - length, cut, carrier.X2);
    default:  // an open integer word
      return false;
  }
}

bool SplineReachesFacingEnd(int32_t endCode, double length, const core::TShaftElement& element,
                            bool leftView) {
  return endCode == (leftView ? kSplineAtStart : kSplineAtEnd) || element.X2 - element.X1 == length;
}

}  // namespace sections
