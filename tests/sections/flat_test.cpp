// Flat sections through the entry point: the flat's range along its carrier from either end,
// the arcs and chords of one flat above or below and of two flats, the hatch in the material
// away from a single flat, kinds without an outline, and a flat taking over a ring slot's frame.
#include "sections/flat.h"

#include <algorithm>
#include <cmath>

#include "host/checks.h"
#include "tests/sections/section_env.h"

namespace sectiontest {
namespace {

using host::geom::Curve;
using host::objtype::kArc;
using host::objtype::kCircle;
using host::objtype::kHatch;
using host::objtype::kSegment;

// The carrier: D = 30 from 20 to 100 of a 100 mm shaft; its sections stand at 100 + 22.5.
constexpr double kCentreX = 122.5;
// The chord of a flat 3 deep: at 12 from the axis, half length sqrt(225 - 144) = 9.
constexpr double kChordY = 12;
constexpr double kChordHalf = 9;
// Sweep of the major arc left by one flat, and of each side arc left by two, in degrees.
const double kMajorSweep = 360 - 2 * std::atan2(9, 12) * 180 / M_PI;
const double kSideSweep = 2 * std::atan2(12, 9) * 180 / M_PI;

// The angle an arc sweeps in its own direction and the angle of its middle.
double Sweep(const Curve& arc) {
  return std::fmod((arc.a1 - arc.a0) * arc.dir + 720.0, 360.0);
}
double MiddleAngle(const Curve& arc) {
  return std::fmod(arc.a0 + arc.dir * Sweep(arc) / 2 + 720.0, 360.0);
}

struct ArcWant {
  double middle;  // where the arc runs: 270 below, 90 above, 180 and 0 at the sides
  double sweep;
};

struct FlatCase {
  const char* name;
  std::string words;  // the flat's words 0 to 8
  double cut;
  std::vector<ArcWant> arcs;    // none: the flat draws nothing, the carrier its circle
  std::vector<double> chordsY;  // heights of the chords
  double hatchOriginY;
};
void PrintTo(const FlatCase& c, std::ostream* os) {
  *os << c.name;
}

// Words: 0, side, a, L, h, 5, 6, 7 unused, kind.
std::string Flat(int side, int kind) {
  return Words({0, static_cast<double>(side), 5, 20, 3, 0, 0, 0, static_cast<double>(kind)});
}

class FlatSection : public SectionRun, public ::testing::WithParamInterface<FlatCase> {};

TEST_P(FlatSection, DrawsTheOutlineOfTheFlat) {
  const FlatCase& c = GetParam();
  WriteSettings({{"Hatch", "1"}, {"Hatch_Angle", "45"}, {"Hatch_Step", "0.5"}});
  TestShaft shaft(100);
  shaft.AddOuter({ElementSpec(1, 20, 100, Words({0, 30}), {{881, 20, 100, c.words}})});
  CutAt(c.cut);
  Run(shaft);

  const auto arcs = Members("1_0", kArc);
  if (c.arcs.empty()) {
    EXPECT_EQ(arcs.size(), 0u);
    ASSERT_EQ(Members("1_0", kCircle).size(), 1u);
    ExpectCleanEnd();
    return;
  }
  EXPECT_EQ(Members("1_0", kCircle).size(), 0u);
  ASSERT_EQ(arcs.size(), c.arcs.size());
  for (size_t i = 0; i < arcs.size(); ++i) {
    const Curve a = host::SheetCurve(arcs[i]);
    EXPECT_NEAR(a.r, 15, 1e-9);
    EXPECT_NEAR(a.c.x, kCentreX, 1e-9);
    EXPECT_NEAR(Sweep(a), c.arcs[i].sweep, 1e-6);
    EXPECT_NEAR(MiddleAngle(a), c.arcs[i].middle, 1e-6);
  }
  // Chords: the main-line segments of the outline (the axis lines have their own style).
  std::vector<Curve> chords;
  for (HostRef s : Members("1_0", kSegment)) {
    const Curve seg = host::SheetCurve(s);
    if (seg.style == host::linestyle::kMain) chords.push_back(seg);
  }
  ASSERT_EQ(chords.size(), c.chordsY.size());
  for (size_t i = 0; i < chords.size(); ++i) {
    EXPECT_NEAR(chords[i].p0.y, c.chordsY[i], 1e-9);
    EXPECT_NEAR(chords[i].p1.y, c.chordsY[i], 1e-9);
    EXPECT_NEAR(std::fabs(chords[i].p1.x - chords[i].p0.x), 2 * kChordHalf, 1e-9);
  }
  // The hatch fills the circle between the chords and nothing beyond them.
  const auto hatches = Members("1_0", kHatch);
  ASSERT_EQ(hatches.size(), 1u);
  EXPECT_NEAR(host::HatchParams(hatches[0]).y, c.hatchOriginY, 1e-9);
  const double top = *std::max_element(c.chordsY.begin(), c.chordsY.end());
  const double bottom = *std::min_element(c.chordsY.begin(), c.chordsY.end());
  const double hi = top > 0 ? top : 15, lo = bottom < 0 ? bottom : -15;
  const auto lines = host::SheetCurves(hatches[0]);
  EXPECT_GT(lines.size(), 20u);
  for (const Curve& s : lines) {
    for (const host::geom::Pt& p : {s.p0, s.p1}) {
      EXPECT_LE(std::hypot(p.x - kCentreX, p.y), 15 + 1e-6);
      EXPECT_LE(p.y, hi + 1e-6);
      EXPECT_GE(p.y, lo - 1e-6);
    }
  }
  ExpectCleanEnd();
}

INSTANTIATE_TEST_SUITE_P(
    Outlines, FlatSection,
    ::testing::Values(
        // From the carrier's start: the flat runs from 25 to 45.
        FlatCase{"AboveFromTheStart", Flat(2, 1), 35, {{270, kMajorSweep}}, {kChordY}, -14.9},
        FlatCase{"NearTheFlatsStart", Flat(2, 1), 25.01, {{270, kMajorSweep}}, {kChordY}, -14.9},
        FlatCase{"CutAtTheFlatsStartDrawsTheCarrier", Flat(2, 1), 25, {}, {}, 0},
        FlatCase{"CutAtTheFlatsEndDrawsTheCarrier", Flat(2, 1), 45, {}, {}, 0},
        // From the carrier's end: from 75 to 95.
        FlatCase{"FromTheEnd", Flat(1, 1), 80, {{270, kMajorSweep}}, {kChordY}, -14.9},
        FlatCase{"FromTheEndMissesTheStartsRange", Flat(1, 1), 35, {}, {}, 0},
        FlatCase{"Below", Flat(2, 2), 35, {{90, kMajorSweep}}, {-kChordY}, 14.9},
        FlatCase{"TwoFlats",
                 Flat(2, 3),
                 35,
                 {{180, kSideSweep}, {0, kSideSweep}},
                 {kChordY, -kChordY},
                 0},
        FlatCase{"SideOutOfRangeDrawsTheCarrier", Flat(3, 1), 35, {}, {}, 0},
        FlatCase{"KindOutOfRangeDrawsTheCarrier", Flat(2, 4), 35, {}, {}, 0},
        // A flat deeper than the diameter or of no depth has no chord.
        FlatCase{"NoDepthDrawsTheCarrier", Words({0, 2, 5, 20, 0, 0, 0, 0, 1}), 35, {}, {}, 0},
        FlatCase{"DeeperThanTheStepDrawsTheCarrier",
                 Words({0, 2, 5, 20, 31, 0, 0, 0, 1}),
                 35,
                 {},
                 {},
                 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SectionRun, FlatAdvancesTheRowByItsCarriersSize) {
  TestShaft shaft(100);
  shaft.AddOuter({ElementSpec(1, 20, 100, Words({0, 30}), {{881, 20, 100, Flat(2, 1)}})});
  CutAt(35, "А");
  CutAt(60, "Б");
  Run(shaft);
  const auto circles = Members("1_1", kCircle);
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_NEAR(host::SheetCurve(circles[0]).c.x, 100 + 45 + 22.5, 1e-9);
  ExpectCleanEnd();
}

// A start-side ring slot (kind 822: Do 20, Di 10, 40 deep) visited before the flat: the flat
// takes the slot's frame over and hatches the material outside and inside the slot.
TEST_F(SectionRun, FlatTakesOverARingSlotsFrame) {
  WriteSettings({{"Hatch", "1"}, {"Hatch_Angle", "45"}, {"Hatch_Step", "0.5"}});
  TestShaft shaft(100);
  shaft.AddOuter({ElementSpec(
      1, 20, 100, Words({0, 30}),
      {{881, 20, 100, Flat(2, 1)}, {822, 20, 100, Words({20, 10, 40, 0, 0, 0, 0, 0, 0, 1})}})});
  CutAt(35);
  Run(shaft);
  // The slot's two circles joined the flat's section, all about the same centre.
  const auto circles = Members("1_0", kCircle);
  ASSERT_EQ(circles.size(), 2u);
  for (HostRef c : circles) EXPECT_NEAR(host::SheetCurve(c).c.x, kCentreX, 1e-9);
  ASSERT_EQ(host::Objects(kHatch).size(), 1u);
  // The rebuilt hatch starts where the flat's own would, in the material below the flat, not at
  // the slot's origin (14.9 above the centre).
  EXPECT_NEAR(host::HatchParams(host::Objects(kHatch)[0]).y, -14.9, 1e-9);
  bool outside = false, inside = false;
  for (const Curve& s : host::SheetCurves(host::Objects(kHatch)[0])) {
    const double r = std::hypot((s.p0.x + s.p1.x) / 2 - kCentreX, (s.p0.y + s.p1.y) / 2);
    EXPECT_FALSE(r > 5 + 1e-6 && r < 10 - 1e-6) << r;
    outside = outside || r > 10;
    inside = inside || r < 5;
  }
  EXPECT_TRUE(outside);
  EXPECT_TRUE(inside);
  ExpectCleanEnd();
}

}  // namespace
}  // namespace sectiontest
