// Rack-cut flanks against a simulated rack rolling over the blank and against textbook involute
// geometry; the undercut limit; refused inputs.
#include "gears/rack_profile.h"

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

// Twenty times the Eps of 5e-7 that StandardRack passes in. At the 32 mm tip radius of the
// 30-tooth case this is about 6e-6 in length.
constexpr double kDegTol = 1e-5;  // degrees, for every point against its truth
constexpr double kM = 2;

// Standard basic rack: 20 degrees, addendum 1.25 m, rounding 0.38 m, Eps 5e-7 degrees.
RackFlankInput StandardRack(int z, double x, double beta, uint16_t points = 6) {
  RackFlankInput in;
  in.Z = static_cast<uint16_t>(z);
  in.m = kM;
  in.x = x;
  in.alphaN = 20;
  in.beta = beta;
  // Only the reference diameter is stretched by the helix; the addendum and the shift are not. For
  // Z = 20, x = 0.5, beta = 0 this gives 40 + 6 = 46. Da is fixed here, so a test that later
  // changes Z, x or beta keeps the old tip circle unless it sets Da too.
  in.Da = kM * z / std::cos(Rad(beta)) + 2 * kM * (1 + x);
  in.alpha0 = 20;
  in.ha0 = 1.25 * kM;
  in.s0 = kPi * kM / 2;
  in.p0 = kPi * kM;
  in.rho0 = 0.38 * kM;
  in.Eps = 5e-7;
  // Both counts include the shared junction point, so 6 and 6 describe 11 distinct points.
  in.nFil = points;
  in.nInv = points;
  return in;
}

double Radius(const TProfilePoint& p) {
  return std::hypot(p.x, p.y);
}

struct RackCase {
  std::string name;
  int Z;
  double x;
  double beta;
  bool undercut;
  double r0;  // junction radius stated for the case, 0 where none
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RackCase. Failures then show the case name instead of a byte dump.
void PrintTo(const RackCase& c, std::ostream* os) {
  *os << c.name;
}

class RackFlank : public testing::TestWithParam<RackCase> {};

TEST_P(RackFlank, LiesOnTheCutOfTheRollingRackAndOnTheInvolute) {
  const RackCase& c = GetParam();
  const RackFlankInput in = StandardRack(c.Z, c.x, c.beta);
  TEvolventProfile_01 flank(in);
  flank.Calculate();
  const auto& fillet = flank.GetFillet();
  const auto& involute = flank.GetInvolute();
  // These two must be ASSERTs, because the checks below index the first point and call back().
  ASSERT_EQ(fillet.size(), in.nFil);
  ASSERT_EQ(involute.size(), in.nInv);
  EXPECT_EQ(flank.Undercut(), c.undercut);

  const gears_test::Tool rack = gears_test::RackTool(in);
  const double rootR = flank.GetRootDiameter() / 2;
  EXPECT_NEAR(rootR, rack.rootRadius, 1e-9);
  EXPECT_NEAR(Radius(fillet.back()), rootR, 1e-9);
  EXPECT_NEAR(Radius(involute.back()), in.Da / 2, 1e-9);
  // Both lists start at the junction, the fillet running down to the root and the involute out to
  // the tip. The comparison is exact because a gap of even one rounding step would mean two
  // different junctions.
  EXPECT_EQ(fillet[0].x, involute[0].x);
  EXPECT_EQ(fillet[0].y, involute[0].y);
  if (c.r0 > 0) {
    EXPECT_NEAR(Radius(fillet[0]), c.r0, 1e-3);
  }

  // Transverse textbook involute: thickness pi*m/2 + 2*x*m*tan(alpha_n) on the reference circle.
  const double cb = std::cos(Rad(c.beta));
  // The helix widens lengths along the pitch line by 1/cos(beta): Helical15 has a reference radius
  // of 25 / cos(15°) = 25.88. The base circle follows from the transverse pressure angle, whose
  // tangent is tan(20°) / cos(beta).
  const double rRef = kM * c.Z / (2 * cb);
  const double sRef = (kPi * kM / 2 + 2 * c.x * kM * std::tan(Rad(20))) / cb;
  const double rb = rRef * std::cos(std::atan(std::tan(Rad(20)) / cb));
  for (const auto& p : involute) {
    const double expected = gears_test::InvoluteSideAngle(rRef, sRef, rb, Radius(p), false);
    EXPECT_NEAR(gears_test::SideAngle(rack, {p.x, p.y}) * 180 / kPi, expected * 180 / kPi, kDegTol)
        << "involute point at r = " << Radius(p);
  }

  // On the root circle the tool only touches and does not cut through, so the crossing search of
  // BoundaryAngle has no reliable sign change to bracket. RootAngle follows the tool's bottom
  // point to the line of centres instead.
  auto onEnvelope = [&](const TProfilePoint& p, const char* curve) {
    const double r = Radius(p);
    const double bound = std::fabs(r - rack.rootRadius) < 1e-9 ? gears_test::RootAngle(rack)
                                                               : gears_test::BoundaryAngle(rack, r);
    EXPECT_NEAR(gears_test::SideAngle(rack, {p.x, p.y}) * 180 / kPi, bound * 180 / kPi, kDegTol)
        << curve << " point at r = " << r;
  };
  for (const auto& p : fillet) onEnvelope(p, "fillet");
  // The textbook formula alone would accept involute points that the tool's tip has already cut
  // away. BoundaryAngle takes the deepest cut over the whole pass, so an undercut flank that
  // starts its involute too low fails here.
  for (const auto& p : involute) onEnvelope(p, "involute");
}

// The rack's straight flank ends 1.25 - 0.38 * (1 - sin 20°) = 1.00 modules below its reference
// line, which puts the unshifted spur limit at 2 * 1.00 / sin²(20°) = 17.1 teeth. The names become
// test names, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Gears, RackFlank,
    testing::Values(RackCase{"Spur30", 30, 0, 0, false, 28.534},
                    RackCase{"SpurShiftedOut", 20, 0.5, 0, false, 0},
                    RackCase{"SpurShiftedIn", 40, -0.3, 0, false, 0},
                    RackCase{"Helical15", 25, 0.2, 15, false, 0},
                    RackCase{"HelicalUndercut", 12, 0, 25, true, 0},
                    RackCase{"Undercut8", 8, 0, 0, true, 7.614},
                    // The undercut limit of the basic rack lies between 17 and 18 teeth.
                    RackCase{"UndercutLimit17", 17, 0, 0, true, 0},
                    RackCase{"UndercutLimit18", 18, 0, 0, false, 0}),
    [](const auto& info) { return info.param.name; });

TEST(RackFlankShape, UndercutFilletTurnsInUnderTheJunction) {
  TEvolventProfile_01 flank(StandardRack(8, 0, 0, 5));
  flank.Calculate();
  // Point 1 is the next one from the junction towards the root; a smaller x there means the tooth
  // is narrower below the junction.
  EXPECT_LT(flank.GetFillet()[1].x, flank.GetFillet()[0].x);
  EXPECT_NEAR(flank.GetRootDiameter(), 11, 1e-12);
}

TEST(RackFlankShape, TwoPointsGiveJunctionAndEnds) {
  const RackFlankInput in = StandardRack(30, 0, 0, 2);
  TEvolventProfile_01 flank(in);
  flank.Calculate();
  ASSERT_EQ(flank.GetFillet().size(), 2u);
  ASSERT_EQ(flank.GetInvolute().size(), 2u);
  EXPECT_NEAR(Radius(flank.GetFillet()[1]), 27.5, 1e-12);
  // The tip rounding ends 3.013 from the middle of the rack tooth, so it reaches the line of
  // centres after a turn of 3.013 / 30 = 0.1004 rad, and 27.5 * sin(0.1004) = 2.757.
  EXPECT_NEAR(flank.GetFillet()[1].x, 2.757, 1e-3);
  EXPECT_NEAR(Radius(flank.GetInvolute()[1]), in.Da / 2, 1e-12);
}

struct RefusedRack {
  std::string name;
  // A plain function pointer, so the lambdas in the table cannot capture anything.
  void (*spoil)(RackFlankInput&);
  int32_t maxPasses;
  std::string reason = {};  // a part of the error's text, where the row pins which check holds
};
void PrintTo(const RefusedRack& c, std::ostream* os) {
  *os << c.name;
}

class RackFlankRefuses : public testing::TestWithParam<RefusedRack> {};

TEST_P(RackFlankRefuses, EndsTheCallWithGearError) {
  RackFlankInput in = StandardRack(8, 0, 0, 5);
  GetParam().spoil(in);
  // Built outside the checked lambda: the refusal has to come from Calculate, not from the
  // constructor.
  TEvolventProfile_01 flank(in, {GetParam().maxPasses});
  EXPECT_THAT([&flank] { flank.Calculate(); },
              testing::ThrowsMessage<GearError>(testing::HasSubstr(GetParam().reason)));
}

// The tip circle of diameter da on a gear of z teeth and shift x; the rest of Z = 8's rack.
void Blank(RackFlankInput& in, int z, double x, double da) {
  in.Z = static_cast<uint16_t>(z);
  in.x = x;
  in.Da = da;
}

INSTANTIATE_TEST_SUITE_P(
    Gears, RackFlankRefuses,
    testing::Values(
        RefusedRack{"OneFilletPoint", [](RackFlankInput& in) { in.nFil = 1; }, 1000},
        RefusedRack{"NoInvolutePoints", [](RackFlankInput& in) { in.nInv = 0; }, 1000},
        RefusedRack{"NoTeeth", [](RackFlankInput& in) { in.Z = 0; }, 1000},
        RefusedRack{"ZeroModule", [](RackFlankInput& in) { in.m = 0; }, 1000},
        RefusedRack{"ZeroToolAngle", [](RackFlankInput& in) { in.alpha0 = 0; }, 1000},
        // Z = 8 needs 8 passes of the junction search.
        RefusedRack{"SearchBoundReached", [](RackFlankInput&) {}, 3},
        // Data that make no tooth: finite points that would draw a broken outline.
        RefusedRack{"PointedTooth", [](RackFlankInput& in) { Blank(in, 10, 1.5, 30); }, 1000,
                    "past the tooth's axis"},
        RefusedRack{"PointedToothFarShifted", [](RackFlankInput& in) { Blank(in, 10, 3, 36); },
                    1000, "past the tooth's axis"},
        RefusedRack{"TipOfDiameterOne", [](RackFlankInput& in) { Blank(in, 30, 0, 1); }, 1000,
                    "not beyond the junction"},
        RefusedRack{"TipOfDiameterZero", [](RackFlankInput& in) { Blank(in, 30, 0, 0); }, 1000,
                    "not beyond the junction"},
        // Z = 30's root diameter is 55.
        RefusedRack{"TipInsideTheRoot", [](RackFlankInput& in) { Blank(in, 30, 0, 50); }, 1000,
                    "not beyond the junction"},
        RefusedRack{"OneTooth", [](RackFlankInput& in) { Blank(in, 1, 0, 6); }, 1000,
                    "root diameter not above 0"},
        RefusedRack{"HelixAngle90", [](RackFlankInput& in) { in.beta = 90; }, 1000, "helix angle"},
        RefusedRack{"HelixAngleJustBelow90", [](RackFlankInput& in) { in.beta = 89.9; }, 1000,
                    "not beyond the junction"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace gears
