// Hole sections through the entry point: the drawn diameter of blind holes and centre holes of
// every form in their zones from either end face (the side flag by the bore-side marker), the
// thread arc of the threaded forms, the last table row winning, and the ring hatched around them.
#include "sections/hole.h"

#include <cmath>

#include "host/checks.h"
#include "tests/sections/section_env.h"
#include "tests/support/dbf_fixture.h"

namespace sectiontest {
namespace {

using host::objtype::kArc;
using host::objtype::kCircle;
using host::objtype::kHatch;
using testsupport::DbfRow;
using Type = testsupport::DbfColumn::Type;

const double kTan60 = std::sqrt(3.0);
// The drill point's length for d = 4.
const double kPoint4 = 2 / kTan60;
// Forms F and H of the fixture: M8 x 1.25, minor diameter and the 45-degree chamfer from 8.4.
const double kMinor8 = 8 - 2 * 0.54126 * 1.25;
const double kChamfer8 = (8.4 - kMinor8) / 2;

// Which end face the hole opens at, and so its side flag.
enum class Mouth { Start, End };

struct HoleCase {
  const char* name;
  uint16_t kind;  // 5 centre hole, 6 blind hole
  std::string words;
  Mouth mouth;
  double x1, x2;
  double cut;
  double expected;  // the hole's drawn diameter; 0 where the hole draws nothing
  bool thread = false;
};
void PrintTo(const HoleCase& c, std::ostream* os) {
  *os << c.name;
}

class HoleRun : public SectionRun {
 protected:
  void SetUp() override {
    SectionRun::SetUp();
    const auto row = [](double d, const char* type, const std::vector<double>& values) {
      DbfRow r;
      r.emplace_back(d);
      r.emplace_back(std::string(type));
      for (double v : values) {
        if (v == -1) {
          r.emplace_back(std::monostate{});
        } else {
          r.emplace_back(v);
        }
      }
      return r;
    };
    // D, TYPE, then D1, D2, D3, L, L1, L2, L3, R, P_TH_FH (-1 for a missing value).
    testsupport::WriteDbf(dir_ / "sh_bs016.dbf",
                          {{"D", Type::Number},
                           {"TYPE", Type::Text},
                           {"D1", Type::Number},
                           {"D2", Type::Number},
                           {"D3", Type::Number},
                           {"L", Type::Number},
                           {"L1", Type::Number},
                           {"L2", Type::Number},
                           {"L3", Type::Number},
                           {"R", Type::Number},
                           {"P_TH_FH", Type::Number}},
                          {row(4, "A", {8.5, -1, -1, 5, 2.2, -1, -1, -1, -1}),
                           row(4, "B", {8.5, 12.5, -1, 5, 3.9, 5.05, -1, -1, -1}),
                           row(4, "C", {8.5, -1, -1, 5, 2.2, -1, -1, -1, -1}),
                           row(4, "E", {8.5, 12.5, -1, 5, 3.9, 5.05, -1, -1, -1}),
                           row(4, "T", {8.5, -1, 10, 5, 2.2, -1, 1, -1, -1}),
                           row(4, "R", {8.5, -1, -1, 5, -1, -1, -1, 10, -1}),
                           row(8, "F", {8.4, 13.2, -1, 3, 1, -1, -1, -1, 1.25}),
                           row(8, "H", {8.4, 10, -1, -1, 1, 4, 2, -1, 1.25}),
                           // The same key twice: the later row counts.
                           row(6, "A", {12, -1, -1, 7, 3, -1, -1, -1, -1}),
                           row(6, "A", {13, -1, -1, 7, 3.5, -1, -1, -1, -1})});
  }

  // A 40 mm shaft of 100 with the hole; a hole before the bore-side marker in tree order opens
  // at its start X, one without a marker at its end X.
  static void WithHole(TestShaft& shaft, const HoleCase& c) {
    shaft.AddOuter({ElementSpec(1, 0, 100, Words({0, 40}))});
    if (c.mouth == Mouth::Start) {
      shaft.AddInner({ElementSpec(c.kind, c.x1, c.x2, c.words), ElementSpec(901, 0, 0)});
    } else {
      shaft.AddInner({ElementSpec(c.kind, c.x1, c.x2, c.words)});
    }
  }

  // The circles of section 1_0 other than the shaft's, centred where the section stands.
  static std::vector<host::geom::Curve> HoleCircles() {
    std::vector<host::geom::Curve> out;
    for (HostRef r : Members("1_0", kCircle)) {
      const host::geom::Curve c = host::SheetCurve(r);
      EXPECT_NEAR(c.c.x, 130, 1e-9);
      if (std::fabs(c.r - 20) > 1e-9) out.push_back(c);
    }
    return out;
  }
};

class HoleZones : public HoleRun, public ::testing::WithParamInterface<HoleCase> {};

TEST_P(HoleZones, DrawsTheDiameterOfTheZone) {
  const HoleCase& c = GetParam();
  TestShaft shaft(100);
  WithHole(shaft, c);
  CutAt(c.cut);
  Run(shaft);
  const auto holes = HoleCircles();
  if (c.expected == 0) {
    EXPECT_TRUE(holes.empty());
    // The shaft's own circle stands alone.
    EXPECT_EQ(Members("1_0", kCircle).size(), 1u);
  } else {
    ASSERT_EQ(holes.size(), 1u);
    EXPECT_NEAR(holes[0].r * 2, c.expected, 1e-9);
  }
  EXPECT_EQ(Members("1_0", kArc).size(), c.thread ? 1u : 0u);
  EXPECT_EQ(host::CheckDocument(), std::vector<std::string>{});
}

// Blind hole words: depth h, diameter D, chamfer c, chamfer angle a, point angle p.
const std::string kBlind = Words({20, 10, 1, 45, 120});
// Centre hole words: total depth V0, nominal d, thread length V2, form code.
std::string Centre(double d, int form, double V0 = 0, double V2 = 0) {
  return Words({V0, d, V2, static_cast<double>(form)});
}
// A countersink of the 4 mm holes from d = 4 up to D1 = 8.5 over L1, at axial distance e from
// its narrow end.
double Countersink(double L1, double e) {
  return 4 + 2 * e * (2.25 / L1);
}

INSTANTIATE_TEST_SUITE_P(
    Blind, HoleZones,
    ::testing::Values(
        HoleCase{"MouthChamfer", 6, kBlind, Mouth::Start, 0, 26, 0.5, 11},
        HoleCase{"Bore", 6, kBlind, Mouth::Start, 0, 26, 10, 10},
        HoleCase{"Point", 6, kBlind, Mouth::Start, 0, 26, 23, 2 * 3 * kTan60},
        // The zone bounds are strict: at the chamfer's end and at h the hole draws nothing.
        HoleCase{"AtTheChamferEnd", 6, kBlind, Mouth::Start, 0, 26, 1, 0},
        HoleCase{"AtTheDepth", 6, kBlind, Mouth::Start, 0, 26, 20, 0},
        HoleCase{"BeyondThePoint", 6, kBlind, Mouth::Start, 0, 26, 27, 0},
        HoleCase{"MouthChamferAtTheEnd", 6, kBlind, Mouth::End, 74, 100, 99.5, 11},
        HoleCase{"BoreFromTheEnd", 6, kBlind, Mouth::End, 74, 100, 90, 10},
        HoleCase{"PointFromTheEnd", 6, kBlind, Mouth::End, 74, 100, 77, 2 * 3 * kTan60}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Centre, HoleZones,
    ::testing::Values(
        // Form A from the start, 0 to 7.2: countersink to 2.2, drilled part, drill point.
        HoleCase{"ACountersink", 5, Centre(4, 1), Mouth::Start, 0, 7.2, 1, Countersink(2.2, 1.2)},
        HoleCase{"ADrilledFromTheClosedBound", 5, Centre(4, 1), Mouth::Start, 0, 7.2, 2.2, 4},
        HoleCase{"APoint", 5, Centre(4, 1), Mouth::Start, 0, 7.2, 7, 2 * 0.2 * kTan60},
        // Form C takes form A's zones.
        HoleCase{"CAsA", 5, Centre(4, 7), Mouth::Start, 0, 7.2, 1, Countersink(2.2, 1.2)},
        // Form A from the end, 92.8 to 100: the mirror image.
        HoleCase{"APointAtTheEnd", 5, Centre(4, 1), Mouth::End, 92.8, 100, 93, 2 * 0.2 * kTan60},
        HoleCase{"ADrilledAtTheEnd", 5, Centre(4, 1), Mouth::End, 92.8, 100, 96, 4},
        HoleCase{"ACountersinkAtTheEnd", 5, Centre(4, 1), Mouth::End, 92.8, 100, 99,
                 Countersink(2.2, 1.2)},
        // Form B: the protective 60-degree countersink over L2 - L1 = 1.15 first.
        HoleCase{"BProtective", 5, Centre(4, 2), Mouth::Start, 0, 10.05, 0.5,
                 8.5 + 2 * 0.65 * kTan60},
        HoleCase{"BCountersink", 5, Centre(4, 2), Mouth::Start, 0, 10.05, 3,
                 Countersink(3.9, 2.05)},
        HoleCase{"BDrilled", 5, Centre(4, 2), Mouth::Start, 0, 10.05, 6, 4},
        HoleCase{"BProtectiveAtTheEnd", 5, Centre(4, 2), Mouth::End, 89.95, 100, 99.5,
                 8.5 + 2 * 0.65 * kTan60},
        HoleCase{"BCountersinkAtTheEnd", 5, Centre(4, 2), Mouth::End, 89.95, 100, 97,
                 Countersink(3.9, 2.05)},
        // Form E takes form B's zones.
        HoleCase{"EAsB", 5, Centre(4, 8), Mouth::Start, 0, 10.05, 0.5, 8.5 + 2 * 0.65 * kTan60},
        // Form T: the D3 bore over L3, then the countersink from its closed bound.
        HoleCase{"TBore", 5, Centre(4, 3), Mouth::Start, 0, 8.2, 0.5, 10},
        HoleCase{"TCountersink", 5, Centre(4, 3), Mouth::Start, 0, 8.2, 1, Countersink(2.2, 2.2)},
        HoleCase{"TPoint", 5, Centre(4, 3), Mouth::Start, 0, 8.2, 8, 2 * 0.2 * kTan60},
        HoleCase{"TBoreAtTheEnd", 5, Centre(4, 3), Mouth::End, 91.8, 100, 99.5, 10},
        // Form R: the arc of radius 10 from (0, 4.25) to (5 - t, 2), its centre away from the
        // axis; at 2 from the mouth it shows 5.5836...
        HoleCase{"RProfile", 5, Centre(4, 4), Mouth::Start, 0, 5, 2, 5.5836396659289065},
        HoleCase{"RPoint", 5, Centre(4, 4), Mouth::Start, 0, 5, 4, 2 * 1 * kTan60},
        HoleCase{"RProfileAtTheEnd", 5, Centre(4, 4), Mouth::End, 95, 100, 98, 5.5836396659289065},
        HoleCase{"RPointAtTheEnd", 5, Centre(4, 4), Mouth::End, 95, 100, 96, 2 * 1 * kTan60},
        // Form F from the start, V0 20, V2 15: countersink 13.2 to 8.4 over 1, counterbore to 3,
        // 45-degree chamfer to the minor diameter, the thread, the plain part to V0.
        HoleCase{"FCountersink", 5, Centre(8, 5, 20, 15), Mouth::Start, 0, 20, 0.5, 8.4 + 2.4},
        HoleCase{"FCounterbore", 5, Centre(8, 5, 20, 15), Mouth::Start, 0, 20, 2, 8.4},
        HoleCase{"FChamfer", 5, Centre(8, 5, 20, 15), Mouth::Start, 0, 20, 3.5,
                 kMinor8 + 2 * (3 + kChamfer8 - 3.5)},
        HoleCase{"FThread", 5, Centre(8, 5, 20, 15), Mouth::Start, 0, 20, 10, kMinor8, true},
        HoleCase{"FBeyondTheThread", 5, Centre(8, 5, 20, 15), Mouth::Start, 0, 20, 17, kMinor8},
        HoleCase{"FPlainAtTheEnd", 5, Centre(8, 5, 20, 15), Mouth::End, 80, 100, 82, kMinor8},
        HoleCase{"FThreadAtTheEnd", 5, Centre(8, 5, 20, 15), Mouth::End, 80, 100, 90, kMinor8,
                 true},
        HoleCase{"FCountersinkAtTheEnd", 5, Centre(8, 5, 20, 15), Mouth::End, 80, 100, 99.5,
                 8.4 + 2.4},
        // Form H: protective countersink to D2 = 10, countersink to 8.4, counterbore to L2 = 4.
        HoleCase{"HProtective", 5, Centre(8, 6, 20, 15), Mouth::Start, 0, 20, 0.5, 10 + kTan60},
        HoleCase{"HCountersink", 5, Centre(8, 6, 20, 15), Mouth::Start, 0, 20, 1.5, 9.2},
        HoleCase{"HCounterbore", 5, Centre(8, 6, 20, 15), Mouth::Start, 0, 20, 3, 8.4},
        HoleCase{"HThread", 5, Centre(8, 6, 20, 15), Mouth::Start, 0, 20, 10, kMinor8, true},
        HoleCase{"HCountersinkAtTheEnd", 5, Centre(8, 6, 20, 15), Mouth::End, 80, 100, 98.5, 9.2},
        HoleCase{"HProtectiveAtTheEnd", 5, Centre(8, 6, 20, 15), Mouth::End, 80, 100, 99.5,
                 10 + kTan60},
        // The later of two rows with the same key: D1 13 over L1 3.5.
        HoleCase{"LastRowWins", 5, Centre(6, 1), Mouth::Start, 0, 10, 1, 6 + 2 * 2.5 * 1},
        HoleCase{"FormCodeOutOfRange", 5, Centre(4, 9), Mouth::Start, 0, 7.2, 3, 0},
        // No row for 5 mm in any form: the hole has none of its sizes and makes no figure, so
        // the section shows the shaft's plain circle. Without the row the drill point's cone
        // would span the whole element (at these cuts wider than the hole, for A from the start
        // 17.3), and the threaded forms would show a thread of the nominal diameter.
        HoleCase{"NoRowA", 5, Centre(5, 1), Mouth::Start, 0, 10, 5, 0},
        HoleCase{"NoRowAAtTheEnd", 5, Centre(5, 1), Mouth::End, 90, 100, 90.5, 0},
        HoleCase{"NoRowACountersinkAtTheEnd", 5, Centre(5, 1), Mouth::End, 90, 100, 95, 0},
        HoleCase{"NoRowB", 5, Centre(5, 2), Mouth::Start, 0, 10, 5, 0},
        HoleCase{"NoRowT", 5, Centre(5, 3), Mouth::Start, 0, 10, 9, 0},
        HoleCase{"NoRowR", 5, Centre(5, 4), Mouth::Start, 0, 10, 9, 0},
        HoleCase{"NoRowF", 5, Centre(5, 5, 20, 15), Mouth::Start, 0, 20, 10, 0},
        HoleCase{"NoRowHAtTheEnd", 5, Centre(5, 6, 20, 15), Mouth::End, 80, 100, 90, 0},
        HoleCase{"NoRowC", 5, Centre(5, 7), Mouth::Start, 0, 10, 5, 0},
        HoleCase{"NoRowEAtTheEnd", 5, Centre(5, 8), Mouth::End, 90, 100, 95, 0},
        // A hole of no diameter draws no circle of radius 0.
        HoleCase{"BlindHoleOfNoDiameter", 6, Words({20, 0, 1, 0, 120}), Mouth::Start, 0, 26, 10,
                 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HoleRun, ThreadArcIsAThinThreeQuarterCircleOfTheNominalDiameter) {
  WriteSettings({{"Hatch", "1"}, {"Hatch_Angle", "45"}, {"Hatch_Step", "0.7"}});
  TestShaft shaft(100);
  WithHole(shaft, HoleCase{"", 5, Centre(8, 5, 20, 15), Mouth::Start, 0, 20, 10, 0});
  CutAt(10);
  Run(shaft);
  const auto arcs = Members("1_0", kArc);
  ASSERT_EQ(arcs.size(), 1u);
  EXPECT_EQ(host::StyleOf(arcs[0]), host::linestyle::kThin);
  const host::geom::Curve a = host::SheetCurve(arcs[0]);
  EXPECT_NEAR(a.r, 4, 1e-9);
  EXPECT_NEAR(a.c.x, 130, 1e-9);
  // From the top counter-clockwise round to the right: open in the first quadrant.
  const host::geom::Pt s = host::geom::StartPoint(a), e = host::geom::EndPoint(a);
  EXPECT_NEAR(s.x, 130, 1e-9);
  EXPECT_NEAR(s.y, 4, 1e-9);
  EXPECT_NEAR(e.x, 134, 1e-9);
  EXPECT_NEAR(e.y, 0, 1e-9);
  EXPECT_EQ(a.dir, 1);
  // The open arc bounds no face: the ring from the minor diameter out is hatched across it.
  const auto hatches = Members("1_0", kHatch);
  ASSERT_EQ(hatches.size(), 1u);
  double inner = 1e300, outer = 0;
  for (const host::geom::Curve& l : host::SheetCurves(hatches[0])) {
    for (const host::geom::Pt& p : {l.p0, l.p1}) {
      inner = std::min(inner, std::hypot(p.x - 130, p.y));
      outer = std::max(outer, std::hypot(p.x - 130, p.y));
    }
  }
  EXPECT_GT(inner, kMinor8 / 2 - 1e-3);
  EXPECT_LT(inner, 4);
  EXPECT_NEAR(outer, 20, 1e-3);
}

// Only one inner element draws per cut: a bore visited after the hole returns.
TEST_F(HoleRun, BoreAfterTheHoleDrawsNothing) {
  TestShaft shaft(100);
  shaft.AddOuter({ElementSpec(1, 0, 100, Words({0, 40}))});
  shaft.AddInner({ElementSpec(1, 0, 30, Words({0, 6})), ElementSpec(6, 0, 26, kBlind),
                  ElementSpec(901, 0, 0)});
  CutAt(10);
  Run(shaft);
  const auto holes = HoleCircles();
  ASSERT_EQ(holes.size(), 1u);
  EXPECT_NEAR(holes[0].r * 2, 10, 1e-9);
}

TEST_F(HoleRun, HatchFillsTheRingAroundTheHole) {
  WriteSettings({{"Hatch", "1"}, {"Hatch_Angle", "45"}, {"Hatch_Step", "0.7"}});
  TestShaft shaft(100);
  WithHole(shaft, HoleCase{"", 6, kBlind, Mouth::Start, 0, 26, 0.5, 11});
  CutAt(0.5);
  Run(shaft);
  const auto hatches = host::Objects(kHatch);
  ASSERT_EQ(hatches.size(), 1u);
  EXPECT_EQ(Members("1_0", kHatch), hatches);
  bool nearHole = false;
  for (const host::geom::Curve& s : host::SheetCurves(hatches[0])) {
    for (double t = 0; t <= 1.0; t += 0.125) {
      const double r =
          std::hypot(s.p0.x + t * (s.p1.x - s.p0.x) - 130, s.p0.y + t * (s.p1.y - s.p0.y));
      EXPECT_GE(r, 5.5 - 1e-3);
      EXPECT_LE(r, 20 + 1e-3);
      nearHole = nearHole || r < 6;
    }
  }
  EXPECT_TRUE(nearHole);
}

TEST_F(HoleRun, ReadsTheBuiltTable) {
  std::filesystem::copy_file(std::filesystem::path(SHAFT_BUILD_DATA_DIR) / "sh_bs016.dbf",
                             dir_ / "sh_bs016.dbf",
                             std::filesystem::copy_options::overwrite_existing);
  TestShaft shaft(100);
  // 4 mm, form A: D1 8.5, L 5, L1 3.9.
  WithHole(shaft, HoleCase{"", 5, Centre(4, 1), Mouth::Start, 0, 8.9, 1, 0});
  CutAt(1);
  Run(shaft);
  const auto holes = HoleCircles();
  ASSERT_EQ(holes.size(), 1u);
  EXPECT_NEAR(holes[0].r * 2, Countersink(3.9, 2.9), 1e-9);
}

// The table is read before the cut is tested: without it the call ends during the inner walk,
// after the shaft's circle was drawn and before the section was named.
TEST_F(HoleRun, MissingTableEndsTheCall) {
  std::filesystem::remove(dir_ / "sh_bs016.dbf");
  TestShaft shaft(100);
  WithHole(shaft, HoleCase{"", 5, Centre(4, 1), Mouth::Start, 0, 7.2, 50, 0});
  CutAt(50);
  Run(shaft);
  EXPECT_EQ(Circles().size(), 1u);
  EXPECT_EQ(host::GetGroup("1_0"), 0);
  EXPECT_EQ(host::MatrixDepth(), 0);
}

}  // namespace
}  // namespace sectiontest
