// Angle and involute functions, their clamping, the involute inversion over the working range
// of pressure angles, and the minimiser on objectives that defeat its parabola.
#include "gears/angles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "gears/angles_minimizer.h"

namespace gears {
namespace {

struct Value {
  std::string name;
  double got;
  double expected;
  double tol;
};
void PrintTo(const Value& c, std::ostream* os) {
  *os << c.name;
}

class AngleFunction : public testing::TestWithParam<Value> {};

TEST_P(AngleFunction, GivesItsValue) {
  EXPECT_NEAR(GetParam().got, GetParam().expected, GetParam().tol);
}

INSTANTIATE_TEST_SUITE_P(
    Gears, AngleFunction,
    testing::Values(Value{"ArcCosAboveOneIsZero", ArcCosDeg(1.2), 0, 0},
                    Value{"ArcCosBelowMinusOneIsHalfTurn", ArcCosDeg(-3), 180, 1e-12},
                    Value{"ArcSinAboveOneIsQuarter", ArcSinDeg(2), 90, 1e-12},
                    Value{"ArcSinMinusOne", ArcSinDeg(-1), -90, 1e-12},
                    Value{"ArcCosHalf", ArcCosDeg(0.5), 60, 1e-12},
                    Value{"ArcSinRadInside", ArcSinRad(0.3), std::asin(0.3), 1e-15},
                    Value{"ArcTanOne", ArcTanDeg(1), 45, 1e-12},
                    Value{"TanDeg45", TanDeg(45), 1, 1e-15},
                    Value{"CosDeg60", CosDeg(60), 0.5, 1e-15},
                    Value{"SinDeg30", SinDeg(30), 0.5, 1e-15},
                    Value{"RadToDegOfPi", RadToDeg(std::numbers::pi), 180, 1e-12},
                    // Table value of inv 20 degrees.
                    Value{"InvoluteDeg20", InvoluteDeg(20), 0.014904383867336, 1e-15},
                    Value{"InvoluteInRadians", Involute(DegToRad(20)), 0.014904383867336, 1e-15},
                    Value{"MaxFEqual", MaxF(2, 2), 2, 0}, Value{"MinFEqual", MinF(2, 2), 2, 0},
                    Value{"MaxF", MaxF(-1, 3), 3, 0}, Value{"MinF", MinF(-1, 3), -1, 0},
                    Value{"MinInt", static_cast<double>(MinInt(-1, 3)), -1, 0}),
    [](const auto& info) { return info.param.name; });

TEST(InvInverse, ZeroTargetGivesZero) {
  EXPECT_EQ(InvInverse(0), 0.0);
}

TEST(InvInverse, RecoversARadianAngle) {
  EXPECT_NEAR(InvInverse(Involute(0.35)), 0.35, 2e-15);
}

TEST(InvInverse, RecoversPressureAnglesFrom0_01To45Degrees) {
  for (int i = 0; i <= 400; ++i) {
    const double a = 0.01 * std::pow(4500.0, i / 400.0);  // 0.01 to 45 degrees
    const double back = RadToDeg(InvInverse(InvoluteDeg(a)));
    // The search stops on the spread of its points; near the root the residual |t - inv x| is
    // flat to the last bits of tan x - x, which leaves errors of up to about 1e-8 degrees.
    EXPECT_NEAR(back, a, 1e-7) << "angle " << a;
  }
}

double Constant(double) {
  return 1.0;
}
double Falling(double x) {
  return -x;
}
double Parabola(double x) {
  return (x - 3) * (x - 3);
}
double HighParabola(double x) {
  return 1000000.0 + (x - 2) * (x - 2);
}

TEST(MinimizeQuadratic, FindsTheVertexOfAParabola) {
  EXPECT_NEAR(MinimizeQuadratic(Parabola, 1000000, 0.0, 1.0, 1e-15), 3, 1e-12);
}

TEST(MinimizeQuadratic, ValuesAboveTheSelectionBoundStillConverge) {
  EXPECT_NEAR(MinimizeQuadratic(HighParabola, 1000000, 0.0, 1.0, 1e-15), 2, 1e-4);
}

// A flat or straight objective puts the parabola's three points on a line, where its vertex
// would divide by zero; the minimiser steps on downhill and stays finite.
TEST(MinimizeQuadratic, FlatObjectiveEndsFiniteAtItsStart) {
  EXPECT_EQ(MinimizeQuadratic(Constant, 1000000, 5.0, 1.0, 1e-15), 5.0);
}

TEST(MinimizeQuadratic, StraightObjectiveWalksDownhillUntilTheBound) {
  const double x = MinimizeQuadratic(Falling, /*MaxIter=*/50, 0.0, 1.0, 1e-15);
  EXPECT_TRUE(std::isfinite(x));
  EXPECT_GT(x, 10);
}

}  // namespace
}  // namespace gears
