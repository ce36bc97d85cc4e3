// RoundToDigits: decimal rounding on a 64-bit integer part and the two digits that follow it.
#include "core/rounding.h"

#include <cmath>
#include <cstdint>

namespace core {

double RoundToDigits(int digits, double x) {
  double p = 1.0;
  for (int i = 0; i < digits; ++i) p *= 10.0;
  const double a = x * p * 100.0;
  // 2^63: beyond it the integer part has no 64-bit form, and x * p is already whole.
  if (!(std::fabs(a) < 9223372036854775808.0)) return x;
  const int64_t whole = static_cast<int64_t>(a);  // toward zero
  int64_t b = whole / 100;                        // toward zero, as the integer part of x * p
  const int64_t r = static_cast<int64_t>(a - 100.0 * static_cast<double>(b));
  if (r >= 50) ++b;
  if (r <= -50) --b;
  return static_cast<double>(b) / p;
}

}  // namespace core
