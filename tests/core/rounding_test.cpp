// RoundToDigits: two-digit judgement, ties away from zero, and values beyond the 64-bit range.
#include "core/rounding.h"

#include <gtest/gtest.h>

#include <string>

namespace core {
namespace {

struct Rounding {
  std::string name;
  int digits;
  double x;
  double expected;
};
// GoogleTest finds this overload by the argument's namespace and prints the case name in failure
// output.
void PrintTo(const Rounding& c, std::ostream* os) {
  *os << c.name;
}

class RoundToDigitsCase : public testing::TestWithParam<Rounding> {};

TEST_P(RoundToDigitsCase, Rounds) {
  // The comparison is exact, so the result has to be the very double the expected literal gives.
  EXPECT_EQ(RoundToDigits(GetParam().digits, GetParam().x), GetParam().expected);
}

// The two digits after the last kept one decide: 2.345 is judged on 50 and goes up to 2.35, while
// 2.34499 is judged on 49 and stays 2.34, its last 9 not carrying. A digit count of -1 acts as 0,
// so 2.5 gives 3, and 1e300 comes back unchanged.
INSTANTIATE_TEST_SUITE_P(Core, RoundToDigitsCase,
                         testing::Values(Rounding{"TieUp", 2, 2.345, 2.35},
                                         Rounding{"TieDownNegative", 2, -2.345, -2.35},
                                         Rounding{"JudgedOnTwoDigitsOnly", 2, 2.34499, 2.34},
                                         Rounding{"ExactBinaryTie", 2, 0.125, 0.13},
                                         Rounding{"ExactBinaryTieNegative", 2, -0.125, -0.13},
                                         Rounding{"HalfToOne", 0, 0.5, 1},
                                         Rounding{"MinusHalfToMinusOne", 0, -0.5, -1},
                                         Rounding{"BelowHalfStays", 0, 2.49, 2},
                                         Rounding{"NegativeDigitsAsZero", -1, 2.5, 3},
                                         Rounding{"NextTwoDigitsBelowFifty", 1, 0.04999, 0},
                                         Rounding{"CutterTipDiameter", 2, 55.004, 55.0},
                                         Rounding{"AlreadyRound", 2, 45.8, 45.8},
                                         Rounding{"Zero", 2, 0.0, 0.0},
                                         Rounding{"TooLargeForTheIntegerPart", 2, 1e300, 1e300}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace core
