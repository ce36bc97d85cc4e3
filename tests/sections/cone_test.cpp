// Cone and conical bore sections through the entry point: the diameter at the cut along the cone
// and in its chamfer zones, the place in the row by the larger end, the hatch between a cone and
// its bore, cones whose chamfers fill their length, and the fillet that blends a cone into a
// sphere, followed alike by both elements.
#include "sections/cone.h"

#include <cmath>

#include "host/checks.h"
#include "tests/sections/section_env.h"
#include "tests/support/fillet_geometry.h"

namespace sectiontest {
namespace {

using host::objtype::kCircle;
using host::objtype::kHatch;
using host::objtype::kParagraph;
using host::objtype::kSegment;

// The cone's words 0 to 6: D1, D2, then the start chamfer c1 x a1 and the end chamfer c2 x a2.
std::string Cone(double d1, double d2, double c1 = 0, double a1 = 0, double c2 = 0, double a2 = 0) {
  return Words({0, d1, d2, c1, a1, c2, a2});
}

double TanD(double a) {
  return std::tan(a * M_PI / 180);
}

struct ZoneCase {
  const char* name;
  std::string words;
  double cut;
  double expected;  // drawn diameter; below 0: nothing drawn
};
void PrintTo(const ZoneCase& c, std::ostream* os) {
  *os << c.name;
}

// A cone from 10 to 60 on a 100 mm shaft.
class OuterCone : public SectionRun, public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(OuterCone, DrawsTheDiameterAtTheCut) {
  const ZoneCase& c = GetParam();
  TestShaft shaft(100, {{2, 10, 60, c.words}});
  CutAt(c.cut);
  Run(shaft);
  const auto circles = Members("1_0", kCircle);
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_NEAR(host::SheetCurve(circles[0]).r * 2, c.expected, 1e-9);
  ExpectCleanEnd();
}

// 20 to 30 over 50: the surface line rises by 0.1 per unit; with a start chamfer of 2 the cone
// proper rises 5 over 48.
INSTANTIATE_TEST_SUITE_P(
    Cone, OuterCone,
    ::testing::Values(
        ZoneCase{"LinearBetweenTheDiameters", Cone(20, 30), 35, 25},
        ZoneCase{"NarrowingCone", Cone(30, 20), 20, 28},
        ZoneCase{"CutAtEndXBelongs", Cone(20, 30), 60, 30},
        ZoneCase{"StartChamfer", Cone(20, 30, 2, 45), 11, 18},
        ZoneCase{"StartChamferEndsAtD1", Cone(20, 30, 2, 45), 12, 20},
        ZoneCase{"ConeProperRunsOnFromD1", Cone(20, 30, 2, 45), 16.8, 21},
        ZoneCase{"EndChamfer", Cone(20, 30, 0, 0, 2, 30), 59, 30 - 2 * TanD(30)},
        ZoneCase{"EndChamferAtEndX", Cone(20, 30, 0, 0, 2, 45), 60, 26},
        // Chamfers longer together than the cone: where both hold, the end chamfer wins.
        ZoneCase{"EndChamferWinsOverlap", Cone(20, 30, 30, 10, 30, 20), 35, 30 - 10 * TanD(20)},
        // A chamfer of angle 0 is a band of D1; the cone proper still runs from D1 at X1 + c1
        // to D2 at X2 - c2, without a step at either.
        ZoneCase{"ZeroAngleChamferIsABand", Cone(20, 30, 2, 0), 11, 20},
        ZoneCase{"ZeroAngleChamferConeFromD1", Cone(20, 30, 2, 0), 16.8, 21},
        ZoneCase{"ZeroAngleChamferConeEndsAtD2", Cone(20, 30, 2, 0), 60, 30},
        // Chamfers that fill the length leave no cone proper and no angle: the chamfers draw.
        ZoneCase{"ChamfersFillTheLengthStart", Cone(20, 30, 20, 30, 30, 10), 20,
                 20 - 20 * TanD(30)},
        ZoneCase{"ChamfersFillTheLengthEnd", Cone(20, 30, 20, 30, 30, 10), 40, 30 - 20 * TanD(10)}),
    [](const auto& info) { return std::string(info.param.name); });

// The cone's shape when its chamfers fill its length: exactly, or but for the rounding of the
// numbers (0.1 + 0.2 - 0.1 exceeds 0.1 + 0.1 by 2.8e-17). Dividing by that length would stand
// the cone at 90 degrees and throw its surface line 1e15 away; there is no cone proper, the
// diameters stay the words'. A short cone proper of its own keeps its surface.
TEST(ConeShape, ChamfersThatFillTheLengthLeaveNoSurface) {
  const struct {
    const char* name;
    double x1, x2, c1, c2;
    bool surface;
  } cases[] = {{"Exactly", 10, 60, 20, 30, false},
               {"ButForRounding", 0.1, 0.1 + 0.2, 0.1, 0.1, false},
               {"ShortConeProper", 10, 60, 20, 30 - 1e-6, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const sections::TCone cone =
        sections::ReadCone(core::ParseParamText(Cone(20, 30, c.c1, 45, c.c2, 45)), c.x1, c.x2);
    EXPECT_EQ(cone.HasSurface, c.surface);
    if (c.surface) {
      // The surface line still passes through D1 and D2 at the ends of the cone proper.
      EXPECT_NEAR(cone.SurfaceDiameterAt(c.x1 + c.c1), 20, 1e-6);
      EXPECT_NEAR(cone.SurfaceDiameterAt(c.x2 - c.c2), 30, 1e-6);
    } else {
      EXPECT_EQ(cone.ConeAngle, 0);
      EXPECT_EQ(cone.StartDiameter, 20);
      EXPECT_EQ(cone.EndDiameter, 30);
    }
  }
}

TEST_F(SectionRun, ConeStandsInTheRowByItsLargerEndAndMarksTheCut) {
  TestShaft shaft(100, {{2, 0, 100, Cone(20, 30)}});
  CutAt(50);
  CutAt(100, "Б");
  Run(shaft);
  // Both sections take 1.5 x 30 of the row; axis lines and designation fit the cut's circle.
  const struct {
    const char* name;
    double centre, d;
  } expected[] = {{"1_0", 100 + 22.5, 25}, {"1_1", 100 + 45 + 22.5, 30}};
  for (const auto& e : expected) {
    SCOPED_TRACE(e.name);
    const auto circles = Members(e.name, kCircle);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_NEAR(host::SheetCurve(circles[0]).c.x, e.centre, 1e-9);
    EXPECT_NEAR(host::SheetCurve(circles[0]).r * 2, e.d, 1e-9);
    for (HostRef a : Members(e.name, kSegment)) {
      const host::geom::Curve s = host::SheetCurve(a);
      EXPECT_NEAR(std::hypot(s.p1.x - s.p0.x, s.p1.y - s.p0.y), 1.1 * e.d, 1e-9);
    }
    const auto texts = Members(e.name, kParagraph);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NEAR(host::SheetText(texts[0]).at.y, 1.3 * e.d / 2, 1e-9);
  }
  ExpectCleanEnd();
}

// A conical bore from 10 to 60 in a 60 mm cylinder.
class ConicalBore : public SectionRun, public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(ConicalBore, DrawsTheBoreAtTheCut) {
  const ZoneCase& c = GetParam();
  TestShaft shaft(100, {{1, 0, 100, Words({0, 60})}}, {{2, 10, 60, c.words}});
  CutAt(c.cut);
  Run(shaft);
  const auto circles = Members("1_0", kCircle);
  if (c.expected < 0) {
    EXPECT_EQ(circles.size(), 1u);  // only the cylinder
    return;
  }
  ASSERT_EQ(circles.size(), 2u);
  EXPECT_NEAR(host::SheetCurve(circles[1]).r * 2, c.expected, 1e-9);
  ExpectCleanEnd();
}

INSTANTIATE_TEST_SUITE_P(
    Bore, ConicalBore,
    ::testing::Values(ZoneCase{"LinearBetweenTheDiameters", Cone(20, 30), 35, 25},
                      ZoneCase{"StartChamferWidens", Cone(20, 30, 1, 45), 10.5, 21},
                      ZoneCase{"EndChamferWidens", Cone(20, 30, 0, 0, 1, 45), 59.5, 31},
                      // Where both chamfers hold, the first zone tested, the start's, draws.
                      ZoneCase{"StartChamferWinsOverlap", Cone(20, 30, 30, 10, 30, 20), 35,
                               20 + 10 * TanD(10)},
                      ZoneCase{"ZeroAngleChamferConeFromD1", Cone(20, 30, 2, 0), 16.8, 21},
                      ZoneCase{"CutAtStartXIsNotTheBore", Cone(20, 30), 10, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SectionRun, HatchFillsTheRingBetweenConeAndConicalBore) {
  WriteSettings({{"Hatch", "1"}, {"Hatch_Angle", "45"}, {"Hatch_Step", "1,5"}});
  TestShaft shaft(100, {{2, 0, 100, Cone(40, 60)}}, {{2, 0, 100, Cone(10, 30)}});
  CutAt(50);
  Run(shaft);

  // The cone is 50 at the cut, the bore 20; the section stands at 100 + 1.5 x 60 / 2.
  const auto hatches = host::Objects(kHatch);
  ASSERT_EQ(hatches.size(), 1u);
  EXPECT_EQ(Members("1_0", kHatch), hatches);
  const auto lines = host::SheetCurves(hatches[0]);
  ASSERT_GT(lines.size(), 10u);
  const host::geom::Pt centre{145, 0};
  double farthest = 0;
  for (const host::geom::Curve& s : lines) {
    for (double t = 0; t <= 1.0; t += 0.125) {
      const double r = std::hypot(s.p0.x + t * (s.p1.x - s.p0.x) - centre.x,
                                  s.p0.y + t * (s.p1.y - s.p0.y) - centre.y);
      EXPECT_GE(r, 10 - 1e-3);
      EXPECT_LE(r, 25 + 1e-3);
      farthest = std::max(farthest, r);
    }
  }
  EXPECT_GT(farthest, 24);  // the hatch reaches the cone's circle
  ExpectCleanEnd();
}

// A cone and a sphere blended by a fillet of radius 5. Sphere of 60 from 0 to 50 (centre 27),
// cone 40 to 30 from 50 to 100; or cone 30 to 40 from 0 to 50, sphere from 50 (centre 73). The
// fillet spans the common X, so both elements draw on it: the cone on its side, the sphere on
// its own.
struct JunctionCase {
  const char* name;
  bool sphereFirst;
  std::string sphere;
  std::string cone;
  double cut;
  double expected;
};
void PrintTo(const JunctionCase& c, std::ostream* os) {
  *os << c.name;
}

const std::string kSphereBefore = Words({60, 0, 7, 3, 0, 0, 5, 2});
const std::string kSphereAfter = Words({60, 0, 3, 7, 5, 2});
const double kAngle = std::atan(0.1) * 180 / M_PI;
const testsupport::Fillet kFilletBefore =
    testsupport::LineCircleFillet(100, 15, -kAngle, 27, 30, 5, /*right=*/true);
const testsupport::Fillet kFilletAfter =
    testsupport::LineCircleFillet(0, 15, kAngle, 73, 30, 5, /*right=*/false);

class ConeSphereJunction : public SectionRun, public ::testing::WithParamInterface<JunctionCase> {};

TEST_P(ConeSphereJunction, BothFollowOneFillet) {
  const JunctionCase& c = GetParam();
  TestShaft shaft(100);
  if (c.sphereFirst) {
    shaft.AddOuter({{894, 0, 50, c.sphere}, {2, 50, 100, c.cone}});
  } else {
    shaft.AddOuter({{2, 0, 50, c.cone}, {894, 50, 100, c.sphere}});
  }
  CutAt(c.cut);
  Run(shaft);
  const auto circles = Members("1_0", kCircle);
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_NEAR(host::SheetCurve(circles[0]).r * 2, c.expected, 1e-9);
  ExpectCleanEnd();
}

INSTANTIATE_TEST_SUITE_P(
    Cone, ConeSphereJunction,
    ::testing::Values(JunctionCase{"ConeAfterSphere", true, kSphereBefore, Cone(40, 30), 50.6,
                                   kFilletBefore.DiameterAt(50.6)},
                      JunctionCase{"SphereBeforeCone", true, kSphereBefore, Cone(40, 30), 49,
                                   kFilletBefore.DiameterAt(49)},
                      JunctionCase{"ConeAfterSpherePastTheFillet", true, kSphereBefore,
                                   Cone(40, 30), 70, 36},
                      JunctionCase{"ConeBeforeSphere", false, kSphereAfter, Cone(30, 40), 49.5,
                                   kFilletAfter.DiameterAt(49.5)},
                      JunctionCase{"SphereAfterCone", false, kSphereAfter, Cone(30, 40), 51,
                                   kFilletAfter.DiameterAt(51)},
                      // The sphere's junction word 1 (end face): the cone keeps its own surface.
                      JunctionCase{"JunctionNotBlended", true, Words({60, 0, 7, 3, 0, 0, 5, 1}),
                                   Cone(40, 30), 50.6, 40 - 0.2 * 0.6},
                      // Chamfers that fill the cone leave no surface line to blend into: the cone
                      // draws its chamfer, the sphere its chord.
                      JunctionCase{"NoConeProperConeSide", true, kSphereBefore,
                                   Cone(40, 30, 20, 5, 30, 5), 50.6, 40 - 2 * 19.4 * TanD(5)},
                      JunctionCase{"NoConeProperSphereSide", true, kSphereBefore,
                                   Cone(40, 30, 20, 5, 30, 5), 49, 2 * std::sqrt(900 - 22 * 22)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sectiontest
