// Shaper-cut flanks of external and internal gears against a simulated cutter rolling over the
// blank and against textbook involute geometry; cutter rounding rules; refused inputs.
#include "gears/shaper_profile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "gears/errors.h"
#include "tests/gears/generation_sim.h"

namespace gears {
namespace {

using gears_test::kPi;
using gears_test::Rad;

constexpr double kDegTol = 1e-5;  // degrees, for every point against its truth
constexpr double kM = 2;

// Cutter of addendum coefficient 1.25 and rounding 0.4 at 20 degrees; Eps 5e-7 degrees. Its
// tip diameter carries the cutter's profile shift x0.
ShaperFlankInput Shaper(int z, double x, int zo, int s, double x0, uint16_t points = 6) {
  ShaperFlankInput in;
  in.Z = static_cast<uint16_t>(z);
  in.m = kM;
  in.x = x;
  in.alpha = 20;
  in.Da = s > 0 ? kM * z + 2 * kM * (1 + x) : kM * z - 2 * kM * (1 - x);
  in.Zo = static_cast<uint16_t>(zo);
  in.Fo = 1.25;
  in.Dao = kM * (zo + 2.5 + 2 * x0);
  in.unused = 0.38;
  in.Eps = 5e-7;
  in.nFil = points;
  in.nInv = points;
  in.s = static_cast<int8_t>(s);
  in.rhoA0 = 0.4;
  return in;
}

double Radius(const TProfilePoint& p) {
  return std::hypot(p.x, p.y);
}

struct ShaperCase {
  std::string name;
  int Z;
  double x;
  int Zo;
  int s;
  double x0;     // cutter profile shift in its tip diameter
  double dSo;    // change of the cutter's tooth thickness
  double simX0;  // the shift the cutter is made with: x0 rounded to 2 decimals
  bool undercut;
  double r0;  // junction radius stated for the case, 0 where none
};
void PrintTo(const ShaperCase& c, std::ostream* os) {
  *os << c.name;
}

class ShaperFlank : public testing::TestWithParam<ShaperCase> {};

TEST_P(ShaperFlank, LiesOnTheCutOfTheRollingCutterAndOnTheInvolute) {
  const ShaperCase& c = GetParam();
  ShaperFlankInput in = Shaper(c.Z, c.x, c.Zo, c.s, c.x0);
  in.dSo = c.dSo;
  TEvolventProfile_02 flank(in);
  flank.Calculate();
  const auto& fillet = flank.GetFillet();
  const auto& involute = flank.GetInvolute();
  ASSERT_EQ(fillet.size(), in.nFil);
  ASSERT_EQ(involute.size(), in.nInv);
  EXPECT_EQ(flank.Undercut(), c.undercut);

  const gears_test::Tool cutter = gears_test::ShaperTool(in, c.simX0);
  const double rootR = flank.GetRootDiameter() / 2;
  EXPECT_NEAR(rootR, cutter.rootRadius, 1e-9);
  EXPECT_NEAR(Radius(fillet.back()), rootR, 1e-9);
  EXPECT_NEAR(Radius(involute.back()), in.Da / 2, 1e-9);
  EXPECT_EQ(fillet[0].x, involute[0].x);
  EXPECT_EQ(fillet[0].y, involute[0].y);
  if (c.r0 > 0) {
    EXPECT_NEAR(Radius(fillet[0]), c.r0, 1e-3);
  }
  // An internal gear's flank is drawn on the -x side of its tooth.
  for (const auto& p : involute) EXPECT_GT(c.s * p.x, 0);

  // Textbook involute: the tooth (external) or the space (internal) is pi*m/2 + 2*x*m*tan(alpha)
  // thick on the reference circle.
  const bool internal = c.s < 0;
  const double rRef = kM * c.Z / 2;
  const double sRef = kPi * kM / 2 + c.s * 2 * c.x * kM * std::tan(Rad(20));
  const double rb = rRef * std::cos(Rad(20));
  for (const auto& p : involute) {
    const double expected = gears_test::InvoluteSideAngle(rRef, sRef, rb, Radius(p), internal);
    EXPECT_NEAR(gears_test::SideAngle(cutter, {p.x, p.y}) * 180 / kPi, expected * 180 / kPi,
                kDegTol)
        << "involute point at r = " << Radius(p);
  }

  auto onEnvelope = [&](const TProfilePoint& p, const char* curve) {
    const double r = Radius(p);
    const double bound = std::fabs(r - cutter.rootRadius) < 1e-9
                             ? gears_test::RootAngle(cutter)
                             : gears_test::BoundaryAngle(cutter, r);
    EXPECT_NEAR(gears_test::SideAngle(cutter, {p.x, p.y}) * 180 / kPi, bound * 180 / kPi, kDegTol)
        << curve << " point at r = " << r;
  };
  for (const auto& p : fillet) onEnvelope(p, "fillet");
  for (const auto& p : involute) onEnvelope(p, "involute");
}

INSTANTIATE_TEST_SUITE_P(
    Gears, ShaperFlank,
    testing::Values(ShaperCase{"External20", 20, 0, 25, 1, 0, 0, 0, false, 18.852},
                    ShaperCase{"ExternalUndercut12", 12, 0, 25, 1, 0, 0, 0, true, 11.291},
                    ShaperCase{"ExternalUndercutShifted10", 10, 0.3, 30, 1, 0, 0, 0, true, 0},
                    ShaperCase{"ExternalShiftedCutter", 30, 0.1, 20, 1, 0.2, 0, 0.2, false, 0},
                    // x0 = 0.2075 from the tip diameter is used as 0.21.
                    ShaperCase{"ExternalCutterShiftRounded", 24, 0, 25, 1, 0.2075, -0.05, 0.21,
                               false, 0},
                    ShaperCase{"Internal60", 60, 0, 25, -1, 0, 0, 0, false, 62.038},
                    ShaperCase{"InternalShifted48", 48, 0.2, 20, -1, 0.1, 0, 0.1, false, 0}),
    [](const auto& info) { return info.param.name; });

TEST(ShaperFlankShape, CutterTipDiameterIsUsedRoundedToTwoDecimals) {
  ShaperFlankInput exact = Shaper(20, 0, 25, 1, 0);
  ShaperFlankInput off = exact;
  off.Dao = 55.004;
  ASSERT_EQ(exact.Dao, 55.0);
  TEvolventProfile_02 a(exact), b(off);
  a.Calculate();
  b.Calculate();
  EXPECT_NEAR(a.GetRootDiameter(), 35.0, 1e-12);
  EXPECT_EQ(b.GetRootDiameter(), a.GetRootDiameter());
  for (size_t i = 0; i < a.GetFillet().size(); ++i) {
    EXPECT_EQ(a.GetFillet()[i].x, b.GetFillet()[i].x);
    EXPECT_EQ(a.GetInvolute()[i].y, b.GetInvolute()[i].y);
  }
}

TEST(ShaperFlankShape, InternalUndercutTestUsesTheSignedToothRatio) {
  ShaperFlankInput in = Shaper(36, -0.3, 34, -1, 0);
  in.Da = 68;  // just outside the base circle of 67.66, where the involute begins
  TEvolventProfile_02 flank(in);
  flank.Calculate();
  EXPECT_FALSE(flank.Undercut());
  EXPECT_NEAR(Radius(flank.GetFillet()[0]), 37.363, 1e-3);
}

TEST(ShaperFlankShape, JunctionSearchConvergesSlowlyButWithinItsBound) {
  // The search's slope is not the exact derivative: about 800 passes here.
  TEvolventProfile_02 flank(Shaper(10, 0.3, 30, 1, 0));
  flank.Calculate();
  EXPECT_GT(flank.JunctionPasses(), 600);
  EXPECT_LT(flank.JunctionPasses(), 1000);
  EXPECT_GE(JunctionSearchSettings{}.maxPasses, 100000);
}

struct RefusedShaper {
  std::string name;
  void (*spoil)(ShaperFlankInput&);
  int32_t maxPasses;
  std::string reason = {};  // a part of the error's text, where the row pins which check holds
};
void PrintTo(const RefusedShaper& c, std::ostream* os) {
  *os << c.name;
}

class ShaperFlankRefuses : public testing::TestWithParam<RefusedShaper> {};

TEST_P(ShaperFlankRefuses, EndsTheCallWithGearError) {
  ShaperFlankInput in = Shaper(10, 0.3, 30, 1, 0, 5);
  GetParam().spoil(in);
  TEvolventProfile_02 flank(in, {GetParam().maxPasses});
  EXPECT_THAT([&flank] { flank.Calculate(); },
              testing::ThrowsMessage<GearError>(testing::HasSubstr(GetParam().reason)));
}

INSTANTIATE_TEST_SUITE_P(
    Gears, ShaperFlankRefuses,
    testing::Values(
        RefusedShaper{"OneFilletPoint", [](ShaperFlankInput& in) { in.nFil = 1; }, 100000},
        RefusedShaper{"OneInvolutePoint", [](ShaperFlankInput& in) { in.nInv = 1; }, 100000},
        RefusedShaper{"NoTeeth", [](ShaperFlankInput& in) { in.Z = 0; }, 100000},
        RefusedShaper{"CutterWithoutTeeth", [](ShaperFlankInput& in) { in.Zo = 0; }, 100000},
        RefusedShaper{"ZeroModule", [](ShaperFlankInput& in) { in.m = 0; }, 100000},
        RefusedShaper{"RoundingCentresAtCutterCentre",
                      [](ShaperFlankInput& in) { in.Dao = 2 * in.rhoA0; }, 100000},
        RefusedShaper{"InternalWithTheCuttersTeeth",
                      [](ShaperFlankInput& in) {
                        in.s = -1;
                        in.Z = in.Zo;
                      },
                      100000},
        RefusedShaper{"SearchBoundReached", [](ShaperFlankInput&) {}, 100},
        // Data that make no tooth: finite points that would draw a broken outline.
        RefusedShaper{"PointedTooth",
                      [](ShaperFlankInput& in) { in = Shaper(10, 1.5, 30, 1, 0, 5); }, 100000,
                      "past the tooth's axis"},
        RefusedShaper{"TipOfDiameterOne",
                      [](ShaperFlankInput& in) {
                        in = Shaper(20, 0, 25, 1, 0, 5);
                        in.Da = 1;
                      },
                      100000, "not beyond the junction"},
        // Z = 20's root diameter is 35.
        RefusedShaper{"TipInsideTheRoot",
                      [](ShaperFlankInput& in) {
                        in = Shaper(20, 0, 25, 1, 0, 5);
                        in.Da = 30;
                      },
                      100000, "not beyond the junction"},
        // No involute inside the base circle: the flank would run on along a ray to the centre.
        RefusedShaper{"InternalTipOfDiameterOne",
                      [](ShaperFlankInput& in) {
                        in = Shaper(60, 0, 25, -1, 0, 5);
                        in.Da = 1;
                      },
                      100000, "inside the base circle"},
        RefusedShaper{"InternalTipOutsideTheJunction",
                      [](ShaperFlankInput& in) {
                        in = Shaper(60, 0, 25, -1, 0, 5);
                        in.Da = 126;
                      },
                      100000, "not beyond the junction"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace gears
