// Involute spline outlines: values that make no spline give no construction.
#include "sections/involute_spline_outline.h"

#include <gtest/gtest.h>

#include "sections/involute_spline.h"

namespace {

// Each row's D, m and Z go into a shaft, filled field by field, and into a hub built by
// InvoluteHubData; both outline functions must then return an empty optional.
struct NoSplineCase {
  const char* name;
  double D, m;
  int32_t Z;
};
void PrintTo(const NoSplineCase& c, std::ostream* os) {
  *os << c.name;
}
class NoSpline : public ::testing::TestWithParam<NoSplineCase> {};

TEST_P(NoSpline, ValuesThatMakeNoSplineGiveNoConstruction) {
  const NoSplineCase& c = GetParam();
  sections::TInvoluteShaftData s;
  s.D = c.D;
  s.SplineModule = c.m;
  s.Z = c.Z;
  // The product is taken in double, so 2000000000 teeth of module 2 give 4e9 without integer
  // overflow.
  s.PitchDiameter = c.Z * c.m;
  // For one tooth, D 50 and m 2 this is (50 - 2 - 2.2) / 2 = 22.9, and the root diameter below is
  // 45.6.
  s.ProfileShift = (c.D - c.Z * c.m - 1.1 * c.m) / 2;
  s.RootDiameter = c.D - 2.2 * c.m;
  EXPECT_FALSE(sections::InvoluteShaftSpace(s).has_value());
  // The module comes before the diameter here; both are doubles, so swapping them would still
  // compile.
  EXPECT_FALSE(sections::InvoluteHubSpace(sections::InvoluteHubData(c.m, c.D, c.Z)).has_value());
}

INSTANTIATE_TEST_SUITE_P(Values, NoSpline,
                         ::testing::Values(NoSplineCase{"NoTeeth", 50, 2, 0},
                                           NoSplineCase{"OneTooth", 50, 2, 1},
                                           NoSplineCase{"NoModule", 50, 0, 24},
                                           NoSplineCase{"NoDiameter", 0, 2, 24},
                                           NoSplineCase{"TeethFarTooMany", 50, 2, 2000000000}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
