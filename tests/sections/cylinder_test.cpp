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

}  // namespace
}  // namespace sectiontest
