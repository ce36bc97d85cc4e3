// Groove sections through the entry point: the drawn diameter in the zones of simple and
// retaining-ring grooves on a shaft step, the section's place by the carrier's size, hatches of
// grooves on shafts and in bores, and the ring-groove tables (fixtures and the built table).
#include "sections/groove.h"

#include <cmath>

#include "host/checks.h"
#include "tests/sections/section_env.h"
#include "tests/support/dbf_fixture.h"

namespace sectiontest {
namespace {

using host::objtype::kCircle;
using host::objtype::kHatch;
using testsupport::DbfRow;
using Type = testsupport::DbfColumn::Type;

const double kSqrt2 = std::sqrt(2.0);
const double kSqrt3 = std::sqrt(3.0);

// Inside a bottom fillet of radius 1 at 0.5 from its centre line, on a bottom of 34.
const double kFilletHalf = 34 + 2 - 2 * std::sqrt(0.75);
// A quarter of the fillet's length from its wall: 0.75 from the centre line of a fillet that
// meets a straight wall, 0.75 sin 45 of one that meets a 45-degree wall. A fillet drawn facing
// the wrong way gives its midpoint's diameter but not these.
const double kFilletQuarter = 34 + 2 - 2 * std::sqrt(1 - 0.75 * 0.75);
const double kInclinedFilletRun = std::sqrt(0.5);
const double kInclinedFilletQuarter =
    34 + 2 - 2 * std::sqrt(1 - std::pow(0.75 * kInclinedFilletRun, 2));

struct GrooveCase {
  const char* name;
  std::string words;  // the groove's words
  double cut;
  double expected;  // drawn diameter; 40 where the carrier draws its plain section
};
void PrintTo(const GrooveCase& c, std::ostream* os) {
  *os << c.name;
}

// Runs of a groove on a carrier, and what a section group holds.
class GrooveRun : public SectionRun {
 protected:
  // A step of carrierD from 20 to 100 of a 100 mm shaft carrying the groove, and a section
  // line through each cut.
  static void OnStep(TestShaft& shaft, uint16_t kind, const std::string& words, double carrierD,
                     std::initializer_list<double> cuts) {
    shaft.AddOuter({ElementSpec(1, 20, 100, Words({0, carrierD}), {{kind, 20, 100, words}})});
    const char* letters[] = {"А", "Б", "В"};
    size_t i = 0;
    for (double cut : cuts) CutAt(cut, letters[i++ % 3]);
  }

  // A 40 mm shaft from 0 to 100 with a 20 mm bore from 0 to 100 carrying the groove.
  static void InBore(TestShaft& shaft, uint16_t kind, const std::string& words) {
    shaft.AddOuter({ElementSpec(1, 0, 100, Words({0, 40}))});
    shaft.AddInner({ElementSpec(1, 0, 100, Words({0, 20}), {{kind, 0, 100, words}})});
  }

  static void ExpectOneCircle(const std::string& group, double diameter, double centreX) {
    const auto circles = Members(group, kCircle);
    ASSERT_EQ(circles.size(), 1u) << group;
    const host::geom::Curve c = host::SheetCurve(circles[0]);
    EXPECT_NEAR(c.r * 2, diameter, 1e-9);
    EXPECT_NEAR(c.c.x, centreX, 1e-9);
  }

  // The drawn diameter of the inner outline of section 1_0 (its second circle).
  static double InnerDiameter() {
    const auto circles = Members("1_0", kCircle);
    EXPECT_EQ(circles.size(), 2u);
    return circles.size() == 2 ? host::SheetCurve(circles[1]).r * 2 : -1;
  }
};

// ---- simple grooves on a shaft ------------------------------------------------------------------

class SimpleGroove : public GrooveRun, public ::testing::WithParamInterface<GrooveCase> {};

TEST_P(SimpleGroove, DrawsTheDiameterOfTheZone) {
  const GrooveCase& c = GetParam();
  TestShaft shaft(100);
  OnStep(shaft, 601, c.words, 40, {c.cut});
  Run(shaft);
  // The section stands by the carrier's size: 1.5 x 40 / 2 right of the shaft's end.
  ExpectOneCircle("1_0", c.expected, 130);
  EXPECT_EQ(host::MatrixDepth(), 0);
}

// Words: form, side, distance, width, bottom diameter, corner radius, wall angle.
INSTANTIATE_TEST_SUITE_P(
    Zones, SimpleGroove,
    ::testing::Values(
        // Form 1 from the carrier's start: the groove is [34, 40].
        GrooveCase{"RectangularBottom", Words({1, 2, 20, 6, 34, 1, 0}), 37, 34},
        GrooveCase{"RectangularFilletAtA", Words({1, 2, 20, 6, 34, 1, 0}), 34.5, kFilletHalf},
        GrooveCase{"RectangularFilletAtB", Words({1, 2, 20, 6, 34, 1, 0}), 39.5, kFilletHalf},
        GrooveCase{"RectangularFilletAtAQuarter", Words({1, 2, 20, 6, 34, 1, 0}), 34.25,
                   kFilletQuarter},
        GrooveCase{"RectangularFilletAtBQuarter", Words({1, 2, 20, 6, 34, 1, 0}), 39.75,
                   kFilletQuarter},
        GrooveCase{"CutOnTheWallDrawsTheCarrier", Words({1, 2, 20, 6, 34, 1, 0}), 34, 40},
        GrooveCase{"CutBesideTheGrooveDrawsTheCarrier", Words({1, 2, 20, 6, 34, 1, 0}), 60, 40},
        GrooveCase{"ZeroRadiusHasNoFillets", Words({1, 2, 20, 6, 34, 0, 0}), 34.2, 34},
        // Form 1 from the carrier's end: [80, 86].
        GrooveCase{"RectangularFromTheEnd", Words({1, 1, 20, 6, 34, 1, 0}), 85.5, kFilletHalf},
        // Form 2: straight wall at 40, the 45-degree wall toward lower X touches the fillet of
        // centre (35, 18): y = 53 - sqrt2 - x up to the surface.
        GrooveCase{"InclinedLowWall", Words({2, 2, 20, 6, 34, 1, 45}), 33, 2 * (53 - kSqrt2 - 33)},
        GrooveCase{"InclinedLowFilletAtTheWall", Words({2, 2, 20, 6, 34, 1, 45}), 34.5,
                   kFilletHalf},
        GrooveCase{"InclinedLowBottom", Words({2, 2, 20, 6, 34, 1, 45}), 37, 34},
        GrooveCase{"InclinedLowStraightWallFillet", Words({2, 2, 20, 6, 34, 1, 45}), 39.5,
                   kFilletHalf},
        // The fillet at the 45-degree wall runs from its contact at 35 - sin 45 to 35.
        GrooveCase{"InclinedLowFilletAtTheWallQuarter", Words({2, 2, 20, 6, 34, 1, 45}),
                   35 - 0.75 * kInclinedFilletRun, kInclinedFilletQuarter},
        GrooveCase{"InclinedLowStraightWallFilletQuarter", Words({2, 2, 20, 6, 34, 1, 45}), 39.75,
                   kFilletQuarter},
        // Form 3, distance 5, width 3: the straight wall at 25, the bottom from 25 + r; the
        // 45-degree wall touches the fillet of centre (27, 18): y = x - 9 - sqrt2.
        GrooveCase{"InclinedHighFilletAtTheStraightWall", Words({3, 2, 5, 3, 34, 1, 45}), 25.5,
                   kFilletHalf},
        GrooveCase{"InclinedHighFilletAtTheStraightWallQuarter", Words({3, 2, 5, 3, 34, 1, 45}),
                   25.25, kFilletQuarter},
        // The fillet at the 45-degree wall runs from 27 to its contact at 27 + sin 45.
        GrooveCase{"InclinedHighFilletAtTheWallQuarter", Words({3, 2, 5, 3, 34, 1, 45}),
                   27 + 0.75 * kInclinedFilletRun, kInclinedFilletQuarter},
        GrooveCase{"InclinedHighBottom", Words({3, 2, 5, 3, 34, 1, 45}), 26.2, 34},
        GrooveCase{"InclinedHighWall", Words({3, 2, 5, 3, 34, 1, 45}), 28.5,
                   2 * (28.5 - 9 - kSqrt2)},
        // A wall along the axis never reaches the surface: no wall zone, the carrier draws.
        GrooveCase{"WallAngleZeroHasNoWall", Words({3, 2, 5, 3, 34, 1, 0}), 28.5, 40},
        GrooveCase{"SideWordOutOfRange", Words({1, 3, 20, 6, 34, 1, 0}), 37, 40},
        GrooveCase{"FormWordOutOfRange", Words({4, 2, 20, 6, 34, 1, 0}), 37, 40}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GrooveRun, EveryLineThroughTheGrooveDrawsIt) {
  TestShaft shaft(100);
  OnStep(shaft, 601, Words({1, 2, 20, 6, 34, 1, 0}), 40, {37, 38});
  Run(shaft);
  // Each line has its own drawn flags; the row moves on by 1.5 x D.
  ExpectOneCircle("1_0", 34, 130);
  ExpectOneCircle("1_1", 34, 190);
  EXPECT_EQ(host::CheckDocument(), std::vector<std::string>{});
}

TEST_F(GrooveRun, SimpleGrooveHatchFillsItsCircle) {
  WriteSettings({{"Hatch", "1"}, {"Hatch_Angle", "45"}, {"Hatch_Step", "1"}});
  TestShaft shaft(100);
  OnStep(shaft, 601, Words({1, 2, 20, 6, 34, 1, 0}), 40, {37});
  Run(shaft);
  const auto hatches = Members("1_0", kHatch);
  ASSERT_EQ(hatches.size(), 1u);
  const auto lines = host::SheetCurves(hatches[0]);
  ASSERT_GT(lines.size(), 10u);
  for (const host::geom::Curve& s : lines) {
    EXPECT_LE(std::hypot(s.p0.x - 130, s.p0.y), 17 + 1e-3);
    EXPECT_LE(std::hypot(s.p1.x - 130, s.p1.y), 17 + 1e-3);
  }
}

// ---- grooves in a bore --------------------------------------------------------------------------

TEST_F(GrooveRun, SimpleBoreGrooveDrawsItsBottomWithANewHatch) {
  WriteSettings({{"Hatch", "1"}, {"Hatch_Angle", "45"}, {"Hatch_Step", "1"}});
  TestShaft shaft(100);
  // Form 1 from the bore's start: [46, 50], bottom 26.
  InBore(shaft, 602, Words({1, 2, 50, 4, 26, 1, 30}));
  CutAt(48);
  Run(shaft);
  EXPECT_NEAR(InnerDiameter(), 26, 1e-9);
  ExpectHatchedRing(/*cx=*/130, 13, 20);
  EXPECT_EQ(Members("1_0", kHatch), host::Objects(kHatch));
  EXPECT_NEAR(host::HatchParams(host::Objects(kHatch)[0]).y, 13.1, 1e-9);
  EXPECT_EQ(host::CheckDocument(), std::vector<std::string>{});
}

TEST_F(GrooveRun, SimpleBoreGrooveOfAnInclinedFormDrawsNothing) {
  TestShaft shaft(100);
  InBore(shaft, 602, Words({2, 2, 50, 4, 26, 1, 30}));
  CutAt(48);
  Run(shaft);
  // The bore draws its own circle.
  EXPECT_NEAR(InnerDiameter(), 20, 1e-9);
}

// ---- retaining-ring grooves ---------------------------------------------------------------------

class RingGroove : public GrooveRun {
 protected:
  void SetUp() override {
    GrooveRun::SetUp();
    // The shaft table of ГОСТ 13942-86 and the bore table of ГОСТ 13943-86, a row each.
    testsupport::WriteDbf(dir_ / "sh_bs014.dbf",
                          {{"D", Type::Number}, {"D1", Type::Number}, {"M", Type::Number}},
                          {DbfRow{40.0, 37.5, 1.9}});
    testsupport::WriteDbf(dir_ / "sh_bs015.dbf",
                          {{"D", Type::Number}, {"D1", Type::Number}, {"M", Type::Number}},
                          {DbfRow{20.0, 21.0, 1.2}});
  }
};

std::string RingWords(const std::string& standard, std::initializer_list<double> words) {
  return standard + "#" + Words(words);
}

struct RingCase {
  const char* name;
  std::string words;
  double carrierD;
  double cut;
  double expected;
};
void PrintTo(const RingCase& c, std::ostream* os) {
  *os << c.name;
}

class RingGrooveZones : public RingGroove, public ::testing::WithParamInterface<RingCase> {};

TEST_P(RingGrooveZones, DrawsTheDiameterOfTheZone) {
  const RingCase& c = GetParam();
  TestShaft shaft(100);
  OnStep(shaft, 801, c.words, c.carrierD, {c.cut});
  Run(shaft);
  ExpectOneCircle("1_0", c.expected, 100 + 0.75 * c.carrierD);
}

// The 60-degree flank of the 40 mm shaft runs from D = 40 down to D1 = 37.5 over 1.25 / tan 60.
const double kFlank = 1.25 / kSqrt3;

INSTANTIATE_TEST_SUITE_P(
    Table, RingGrooveZones,
    ::testing::Values(
        // Form 1, 10 from the carrier's start: [28.1, 30] at the table's diameter.
        RingCase{"RectangularFromTheStart", RingWords("ГОСТ 13942-86", {1, 2, 10}), 40, 29, 37.5},
        // Both names of the standard pair pick the same table.
        RingCase{"PairedNamePicksTheTable", RingWords("ГОСТ 13943-86", {1, 2, 10}), 40, 29, 37.5},
        // From the carrier's end: [90, 91.9]; a cut on its wall draws the carrier.
        RingCase{"RectangularFromTheEnd", RingWords("ГОСТ 13942-86", {1, 1, 10}), 40, 91, 37.5},
        RingCase{"CutOnTheWallDrawsTheCarrier", RingWords("ГОСТ 13942-86", {1, 1, 10}), 40, 90, 40},
        // Form 2: H = 30, G = 28.1, the flank from L = G - F.
        RingCase{"FlankTowardLowerX", RingWords("ГОСТ 13942-86", {2, 2, 10}), 40, 27.7,
                 40 - 2 * (27.7 - (28.1 - kFlank)) * kSqrt3},
        RingCase{"GrooveOfFlankedForm", RingWords("ГОСТ 13942-86", {2, 2, 10}), 40, 29, 37.5},
        // Form 3: L = 30, G = 31.9, the flank up to H = G + F.
        RingCase{"FlankTowardHigherX", RingWords("ГОСТ 13942-86", {3, 2, 10}), 40, 32.2,
                 40 - 2 * (31.9 + kFlank - 32.2) * kSqrt3},
        // No row for 41 mm: M and D1 stay 0, and form 1 has no zone (the flanked forms: the
        // table of sizes that make no figure).
        RingCase{"NoRowRectangularDrawsTheCarrier", RingWords("ГОСТ 13942-86", {1, 2, 10}), 41, 29,
                 41}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RingGroove, NewHatchStartsAtTheTableDiameter) {
  WriteSettings({{"Hatch", "1"}, {"Hatch_Angle", "45"}, {"Hatch_Step", "1"}});
  TestShaft shaft(100);
  // On the flank, where the drawn diameter is not the table's.
  OnStep(shaft, 801, RingWords("ГОСТ 13942-86", {2, 2, 10}), 40, {27.7});
  Run(shaft);
  const auto hatches = Members("1_0", kHatch);
  ASSERT_EQ(hatches.size(), 1u);
  const host::HatchBlock block = host::HatchParams(hatches[0]);
  EXPECT_NEAR(block.y, 37.5 / 2 - 0.1, 1e-9);
  const double d = host::SheetCurve(Members("1_0", kCircle)[0]).r * 2;
  for (const host::geom::Curve& s : host::SheetCurves(hatches[0]))
    EXPECT_LE(std::hypot((s.p0.x + s.p1.x) / 2 - 130, (s.p0.y + s.p1.y) / 2), d / 2 + 1e-3);
}

TEST_F(RingGroove, BoreGrooveRehatchesTheRingOutsideIt) {
  WriteSettings({{"Hatch", "1"}, {"Hatch_Angle", "45"}, {"Hatch_Step", "1"}});
  TestShaft shaft(100);
  // Form 1, 50 from the bore's start: [48.8, 50] at the table's 21 mm.
  InBore(shaft, 802, RingWords("ГОСТ 13943-86", {1, 2, 50}));
  CutAt(49.5);
  Run(shaft);
  EXPECT_NEAR(InnerDiameter(), 21, 1e-9);
  ExpectHatchedRing(/*cx=*/130, 10.5, 20);
}

TEST_F(RingGroove, BoreGrooveFlankWidensTowardTheBore) {
  TestShaft shaft(100);
  // Form 3 from the bore's start: L = 50, G = 51.2, the flank up to H = G + 0.5 / tan 60.
  InBore(shaft, 802, RingWords("ГОСТ 13943-86", {3, 2, 50}));
  CutAt(51.4);
  Run(shaft);
  EXPECT_NEAR(InnerDiameter(), 20 + 2 * (51.2 + 0.5 / kSqrt3 - 51.4) * kSqrt3, 1e-9);
}

TEST_F(GrooveRun, RingGrooveReadsTheBuiltTable) {
  std::filesystem::copy_file(std::filesystem::path(SHAFT_BUILD_DATA_DIR) / "sh_bs014.dbf",
                             dir_ / "sh_bs014.dbf");
  TestShaft shaft(100);
  OnStep(shaft, 801, RingWords("ГОСТ 13942-86", {1, 2, 10}), 40, {29});
  Run(shaft);
  ExpectOneCircle("1_0", 37.5, 130);
}

// The table is read before the cut is tested, so a table that cannot be opened ends the call
// even for a cut beside the groove: nothing is drawn, the carrier included.
class RingGrooveWithoutTable : public RingGroove,
                               public ::testing::WithParamInterface<const char*> {};

TEST_P(RingGrooveWithoutTable, EndsTheCall) {
  TestShaft shaft(100);
  OnStep(shaft, 801, RingWords(GetParam(), {1, 2, 10}), 40, {60});
  Run(shaft);
  EXPECT_TRUE(Circles().empty());
  EXPECT_EQ(host::MatrixDepth(), 0);
}

INSTANTIATE_TEST_SUITE_P(Standard, RingGrooveWithoutTable,
                         // Another name, a name in another case, a table not installed.
                         ::testing::Values("ГОСТ 13944-86", "гост 13942-86", "ГОСТ 13940-86"));

}  // namespace
}  // namespace sectiontest
