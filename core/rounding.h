// Rounding of a number to a count of decimal digits, judged on the next two digits, with ties
// going away from zero.
#pragma once

namespace core {

// x rounded to `digits` decimals (none when digits <= 0). The two digits after the kept ones
// decide, so 2.345 gives 2.35 and 2.34499 gives 2.34 at digits 2; ties round away from zero.
// A value too large for the 64-bit integer part (or not finite) comes back unchanged: at that
// magnitude x has no decimals left to round.
double RoundToDigits(int digits, double x);

}  // namespace core
