// The error that ends a drawing call when tooth geometry cannot be built from its inputs, and
// the small checks that raise it so that no NaN or infinity leaves the gear classes.
#pragma once

#include <cmath>
#include <stdexcept>

namespace gears {

// Raised by the flank classes for inputs they cannot build (point counts below 2, Z = 0, m = 0,
// a division by zero the formulas leave open) and when a search reaches its bound. The entry
// point's guard catches it and ends the call.
class GearError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline void Require(bool condition, const char* what) {
  if (!condition) throw GearError(what);
}

// Passes v through, or raises GearError naming the quantity when it is NaN or infinite.
inline double RequireFinite(double v, const char* what) {
  if (!std::isfinite(v)) throw GearError(what);
  return v;
}

}  // namespace gears
