// Cylinder and bore sections through the entry point: the drawn diameter in the edge zones and
// at a sphere fillet, and the hatch of the ring between a cylinder and its bore.
#include "sections/cylinder.h"

#include <cmath>

#include "tests/sections/section_env.h"

namespace sectiontest {
namespace {

struct ZoneCase {
  const char* name;
  std::string words;  // the cylinder's (or bore's) words 0 to 11
  double x1, x2;
  double cut;
  double expected;  // drawn diameter
};
void PrintTo(const ZoneCase& c, std::ostream* os) {
  *os << c.name;
}

// A 40 mm cylinder from 10 to 60 on a 100 mm shaft, hatched off.
std::string Cyl(std::initializer_list<double> edges) {
  std::vector<double> w = {0, 40};
  w.insert(w.end(), edges);
  std::string text;
  for (double v : w) text += (text.empty() ? "" : "#") + Words({v});
  return text;
}

class OuterZones : public SectionRun, public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(OuterZones, DrawsTheDiameterOfTheZone) {
  const ZoneCase& c = GetParam();
  TestShaft shaft(100, {{1, c.x1, c.x2, c.words}});
  CutAt(c.cut);
  Run(shaft);
  const auto circles = Members("1_0", host::objtype::kCircle);
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_NEAR(host::SheetCurve(circles[0]).r * 2, c.expected, 1e-9);
}

const double kTan30 = std::tan(M_PI / 6);

INSTANTIATE_TEST_SUITE_P(
    Cylinder, OuterZones,
    ::testing::Values(
        ZoneCase{"Middle", Cyl({2, 45, 0, 0, 0, 2, 45, 0, 0, 0}), 10, 60, 35, 40},
        ZoneCase{"StartChamferInside", Cyl({2, 45, 0, 0, 0}), 10, 60, 11, 38},
        ZoneCase{"StartChamferEndsAtItsLength", Cyl({2, 45, 0, 0, 0}), 10, 60, 12, 40},
        ZoneCase{"CutAtEndXBelongs", Cyl({0, 0, 0, 0, 0, 0, 0, 1, 3, -1}), 10, 60, 60, 34},
        ZoneCase{"RoundingOffAtItsStart", Cyl({0, 0, 0, 0, 0, 0, 0, 1, 3, -1}), 10, 60, 57, 40},
        ZoneCase{"FilletWidensTheEnd", Cyl({0, 0, 0, 0, 0, 0, 0, 1, 3, 1}), 10, 60, 60, 46},
        ZoneCase{"EndZoneWinsOverlap", Cyl({2, 45, 0, 0, 0, 2, 30, 0, 0, 0}), 10, 13, 11.5,
                 40 - 2 * 0.5 * kTan30},
        ZoneCase{"UnknownEdgeKindKeepsD", Cyl({2, 45, 7, 0, 0}), 10, 60, 11, 40}),
    [](const auto& info) { return std::string(info.param.name); });

class InnerZones : public SectionRun, public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(InnerZones, DrawsTheBoreOfTheZone) {
  const ZoneCase& c = GetParam();
  TestShaft shaft(100, {{1, 0, 100, Words({0, 60})}}, {{1, c.x1, c.x2, c.words}});
  CutAt(c.cut);
  Run(shaft);
  const auto circles = Members("1_0", host::objtype::kCircle);
  ASSERT_EQ(circles.size(), 2u);
  EXPECT_NEAR(host::SheetCurve(circles[1]).r * 2, c.expected, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Bore, InnerZones,
    ::testing::Values(
        ZoneCase{"StartChamferWidens", Cyl({1, 45, 0, 0, 0}), 10, 60, 10.5, 41},
        ZoneCase{"RoundingPlusAddsMaterial", Cyl({0, 0, 1, 5, 1}), 10, 60, 12, 38},
        ZoneCase{"RoundingMinusRemovesMaterial", Cyl({0, 0, 1, 5, -1}), 10, 60, 12, 42},
        ZoneCase{"StartZoneWinsOverlap", Cyl({2, 45, 0, 0, 0, 2, 30, 0, 0, 0}), 10, 13, 11.5, 41}),
    [](const auto& info) { return std::string(info.param.name); });

// A cylinder next to a sphere blended into it (junction word 2): the cut in the fillet zone
// follows the fillet circle; a fillet that cannot lie outside the cylinder is no fillet.
struct FilletCase {
  const char* name;
  bool sphereFirst;    // the sphere is the previous sibling (else the next one)
  std::string sphere;  // the sphere's words
  double d;            // the cylinder's diameter
  double cut;
  double expected;
};
void PrintTo(const FilletCase& c, std::ostream* os) {
  *os << c.name;
}

// The fillet of radius 5 between a sphere of 60 centred 20 from the junction and a 40 mm
// cylinder: centre 25 above the axis, 24.495 from the sphere's centre along it.
double FilletDiameter(double distanceFromFilletCentre) {
  return 2 * (25 - std::sqrt(25 - distanceFromFilletCentre * distanceFromFilletCentre));
}
const double kFilletCentre = std::sqrt(35.0 * 35.0 - 25.0 * 25.0);

class SphereFillet : public SectionRun, public ::testing::WithParamInterface<FilletCase> {};

TEST_P(SphereFillet, FollowsTheFilletCircle) {
  const FilletCase& c = GetParam();
  const ElementSpec sphere(894, c.sphereFirst ? 0 : 50, c.sphereFirst ? 50 : 100, c.sphere);
  const ElementSpec cylinder(1, c.sphereFirst ? 50 : 0, c.sphereFirst ? 100 : 50, Words({0, c.d}));
  TestShaft shaft(100);
  if (c.sphereFirst) {
    shaft.AddOuter({sphere, cylinder});
  } else {
    shaft.AddOuter({cylinder, sphere});
  }
  CutAt(c.cut);
  Run(shaft);
  const auto circles = Members("1_0", host::objtype::kCircle);
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_NEAR(host::SheetCurve(circles[0]).r * 2, c.expected, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Cylinder, SphereFillet,
    ::testing::Values(
        // Sphere before: centre at 50 - 30 + 10 = 30, fillet centre at 30 + 24.495.
        FilletCase{"AfterSphere", true, Words({60, 0, 10, 0, 0, 0, 5, 2}), 40, 52,
                   FilletDiameter(52 - (30 + kFilletCentre))},
        FilletCase{"AfterSpherePastTheFillet", true, Words({60, 0, 10, 0, 0, 0, 5, 2}), 40, 56, 40},
        // Sphere after: centre at 50 + 30 - 10 = 70, fillet centre at 70 - 24.495.
        FilletCase{"BeforeSphere", false, Words({60, 0, 0, 10, 5, 2}), 40, 48,
                   FilletDiameter(48 - (70 - kFilletCentre))},
        FilletCase{"JunctionNotBlended", true, Words({60, 0, 10, 0, 0, 0, 5, 1}), 40, 52, 40},
        // The cylinder stands above the sphere: every fillet of the host lies inside the
        // cylinder, so there is none and the cylinder keeps its diameter.
        FilletCase{"NoFilletOutsideTheCylinder", true, Words({60, 0, 10, 0, 0, 0, 10, 2}), 80, 52,
                   80}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sectiontest
