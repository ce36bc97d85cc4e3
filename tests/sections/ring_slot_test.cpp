// End-face ring-slot sections through the entry point: the slot's diameters at the cut from its
// walls, chamfers and bottom fillets on either face, the frame the carrier takes over (place,
// row, hatch, macro), the section size by the carrier's kind, a slot inside a flat's frame, and
// data that make no slot.
#include "sections/ring_slot.h"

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

const double kTan30 = std::tan(M_PI / 6);
// A bottom fillet of radius 2 at 1.5 from its centre line: 2 sqrt(4 - 2.25).
const double kFilletRise = 2 * std::sqrt(1.75);

// Kind 822, one side: Do, Di, h, Ro, Ri, co, ao, ci, ai, flag.
std::vector<double> Slot01(double co = 0, double ao = 0, double ci = 0, double ai = 0) {
  return {60, 40, 10, 2, 2, co, ao, ci, ai, 1};
}
// Kind 823, one side: Do, Di, h, Ro, Ri, ao, ai, flag.
std::vector<double> Slot02(double ao, double ai) {
  return {60, 40, 10, 2, 2, ao, ai, 1};
}
// The words of a slot on the start face, the end face or both (zeros for an absent side).
std::string SlotWords(const std::vector<double>& start, const std::vector<double>& end) {
  const size_t n = std::max(start.size(), end.size());
  std::string text;
  for (size_t side = 0; side < 2; ++side) {
    const std::vector<double>& w = side == 0 ? start : end;
    for (size_t i = 0; i < n; ++i) {
      const double v = i < w.size() ? w[i] : 0;
      char buf[32];
      std::snprintf(buf, sizeof buf, "%.15g", v);
      text += (text.empty() ? "" : "#") + std::string(buf);
    }
  }
  return text;
}

struct SlotCase {
  const char* name;
  uint16_t kind;
  std::string words;
  double cut;
  std::vector<double> slot;  // the slot's diameters at the cut, smaller first; none: no slot
};
void PrintTo(const SlotCase& c, std::ostream* os) {
  *os << c.name;
}

// A cylinder of 80 over the whole 100 mm shaft carrying the slot.
void OnCylinder(TestShaft& shaft, uint16_t kind, const std::string& words) {
  shaft.AddOuter({ElementSpec(1, 0, 100, Words({0, 80}), {{kind, 0, 100, words}})});
}

class SlotDiameters : public SectionRun, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(SlotDiameters, AtTheCut) {
  const SlotCase& c = GetParam();
  TestShaft shaft(100);
  OnCylinder(shaft, c.kind, c.words);
  CutAt(c.cut);
  Run(shaft);
  std::vector<double> diameters;
  for (HostRef h : Members("1_0", kCircle)) {
    const Curve circle = host::SheetCurve(h);
    // The slot's circles and the carrier's share the frame's place: 1.5 x 80 / 2 right of 100.
    EXPECT_NEAR(circle.c.x, 160, 1e-9);
    diameters.push_back(2 * circle.r);
  }
  std::sort(diameters.begin(), diameters.end());
  std::vector<double> want = c.slot;
  want.push_back(80);
  ASSERT_EQ(diameters.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(diameters[i], want[i], 1e-9) << i;
  ExpectCleanEnd();
}

INSTANTIATE_TEST_SUITE_P(
    Zones, SlotDiameters,
    ::testing::Values(
        SlotCase{"StraightMiddle", 822, SlotWords(Slot01(), {}), 5, {40, 60}},
        SlotCase{"StraightBottomFillets",
                 822,
                 SlotWords(Slot01(), {}),
                 9.5,
                 {44 - kFilletRise, 56 + kFilletRise}},
        // Chamfers 2 x 45 outside and 1 x 45 inside widen the slot toward the face.
        SlotCase{"StraightChamfers", 822, SlotWords(Slot01(2, 45, 1, 45), {}), 0.5, {39, 63}},
        SlotCase{"CutAtTheBottomDrawsNoSlot", 822, SlotWords(Slot01(), {}), 10, {}},
        SlotCase{"BeyondTheSlot", 822, SlotWords(Slot01(), {}), 50, {}},
        SlotCase{"StraightEndFace", 822, SlotWords({}, Slot01()), 95, {40, 60}},
        SlotCase{"StraightEndFillets",
                 822,
                 SlotWords({}, Slot01()),
                 90.5,
                 {44 - kFilletRise, 56 + kFilletRise}},
        SlotCase{"StraightEndChamfers", 822, SlotWords({}, Slot01(2, 45, 1, 45)), 99.5, {39, 63}},
        SlotCase{"SideFlagNotOne", 822, SlotWords({60, 40, 10, 2, 2, 0, 0, 0, 0, 2}, {}), 5, {}},
        // Walls along the axis: the same slot as the straight one.
        SlotCase{"InclinedAtZeroIsStraight",
                 823,
                 SlotWords(Slot02(0, 0), {}),
                 9.5,
                 {44 - kFilletRise, 56 + kFilletRise}},
        // Walls at 30 degrees: the outer narrows, the inner widens by 2 tan 30 per unit depth.
        SlotCase{"InclinedWalls",
                 823,
                 SlotWords(Slot02(30, 30), {}),
                 3,
                 {40 + 6 * kTan30, 60 - 6 * kTan30}},
        SlotCase{"InclinedEndWalls",
                 823,
                 SlotWords({}, Slot02(30, 30)),
                 95,
                 {40 + 10 * kTan30, 60 - 10 * kTan30}},
        // Straight walls touch their fillets at 8 (at 92 on the end face): a cut there meets the
        // walls, where the fillets give the same diameters.
        SlotCase{"CutAtTheContactMeetsTheWalls", 823, SlotWords(Slot02(0, 0), {}), 8, {40, 60}},
        SlotCase{"CutAtTheEndContactMeetsTheWalls", 823, SlotWords({}, Slot02(0, 0)), 92, {40, 60}},
        // A wall lying in the face makes no slot (and no infinite fillet centre).
        SlotCase{"WallInTheFace", 823, SlotWords(Slot02(90, 0), {}), 5, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The diameter that a kind-823 slot's largest (outer) circle has at the cut, or -1.
double OuterSlotDiameter(double cut, bool endFace) {
  host::NewShaftDocument(/*type=*/1);
  host::AddSectionLine(cut, -100, cut, 100, {{"А"}});
  TestShaft shaft(100);
  OnCylinder(shaft, 823, endFace ? SlotWords({}, Slot02(30, 20)) : SlotWords(Slot02(30, 20), {}));
  CREATEPROECTIONSHAFT(/*window=*/1, shaft.shaft, &shaft.outer, &shaft.inner);
  std::vector<double> d;
  for (HostRef h : host::Objects(kCircle)) d.push_back(2 * host::SheetCurve(h).r);
  std::sort(d.begin(), d.end());
  return d.size() == 3 ? d[1] : -1;
}

TEST_F(SectionRun, InclinedWallsRunSmoothlyIntoTheirFillets) {
  // The outer wall at 30 degrees touches its fillet of 2 at 10 - 2 + 2 sin 30 = 9 from the
  // face; on both sides of the contact the diameter meets the wall's, slope and all.
  for (const bool endFace : {false, true}) {
    SCOPED_TRACE(endFace ? "end face" : "start face");
    const double contact = endFace ? 91 : 9;
    const double eps = 1e-3;
    const double before = OuterSlotDiameter(contact - eps, endFace);
    const double after = OuterSlotDiameter(contact + eps, endFace);
    const double wall = 60 - 2 * 9 * kTan30;  // the wall 9 from its face
    EXPECT_NEAR(before, wall, 4 * eps);
    EXPECT_NEAR(after, wall, 4 * eps);
  }
}

TEST_F(SectionRun, CarrierTakesTheSlotsFrameAndMovesTheRow) {
  WriteSettings({{"Hatch", "1"}, {"Hatch_Angle", "45"}, {"Hatch_Step", "0.5"}});
  TestShaft shaft(100);
  OnCylinder(shaft, 822, SlotWords(Slot01(), {}));
  CutAt(5, "А");
  CutAt(50, "Б");
  Run(shaft);
  // Only the carrier moved the running X: the next section stands 120 + 60 further.
  const auto next = Members("1_1", kCircle);
  ASSERT_EQ(next.size(), 1u);
  EXPECT_NEAR(host::SheetCurve(next[0]).c.x, 100 + 120 + 60, 1e-9);
  // One hatch for the cut through the slot: outside and inside it, never its ring.
  const auto hatches = Members("1_0", kHatch);
  ASSERT_EQ(hatches.size(), 1u);
  bool outside = false, inside = false;
  for (const Curve& s : host::SheetCurves(hatches[0])) {
    const double r = std::hypot((s.p0.x + s.p1.x) / 2 - 160, (s.p0.y + s.p1.y) / 2);
    EXPECT_FALSE(r > 20 + 1e-6 && r < 30 - 1e-6) << r;
    EXPECT_LE(r, 40 + 1e-6);
    outside = outside || r > 30;
    inside = inside || r < 20;
  }
  EXPECT_TRUE(outside);
  EXPECT_TRUE(inside);
  ExpectCleanEnd();
}

TEST_F(SectionRun, InMacroModeTheSlotsMacroHoldsOnlyItsOwnGroup) {
  WriteSettings({{"UnitElemSectionsToMacro", "1"}});
  TestShaft shaft(100);
  OnCylinder(shaft, 822, SlotWords(Slot01(), {}));
  CutAt(5);
  Run(shaft);
  std::vector<HostRef> slotCircles, carrierCircles;
  for (HostRef c : host::Objects(kCircle))
    (host::SheetCurve(c).r < 35 ? slotCircles : carrierCircles).push_back(c);
  ASSERT_EQ(slotCircles.size(), 2u);
  ASSERT_EQ(carrierCircles.size(), 1u);
  const HostRef slotMacro = host::MacroOf(slotCircles[0]);
  const HostRef carrierMacro = host::MacroOf(carrierCircles[0]);
  ASSERT_NE(slotMacro, 0);
  ASSERT_NE(carrierMacro, 0);
  EXPECT_EQ(host::MacroOf(slotCircles[1]), slotMacro);
  EXPECT_EQ(host::MacroOf(slotMacro), carrierMacro);
  for (HostRef m : host::MacroMembers(slotMacro)) EXPECT_EQ(host::MacroOf(m), slotMacro);
  ExpectCleanEnd();
}

struct SizeCase {
  const char* name;
  uint16_t carrierKind;
  std::string carrierWords;
  double frameX;  // 100 + 1.5 x size / 2
};
void PrintTo(const SizeCase& c, std::ostream* os) {
  *os << c.name;
}

class SlotSize : public SectionRun, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(SlotSize, PlacesTheFrameByTheCarrier) {
  const SizeCase& c = GetParam();
  TestShaft shaft(100);
  shaft.AddOuter({ElementSpec(c.carrierKind, 0, 100, c.carrierWords,
                              {{822, 0, 100, SlotWords(Slot01(), {})}})});
  CutAt(5);
  Run(shaft);
  const auto slotCircles = host::Objects(kCircle);
  ASSERT_GE(slotCircles.size(), 2u);
  for (HostRef h : slotCircles) EXPECT_NEAR(host::SheetCurve(h).c.x, c.frameX, 1e-9);
  ExpectCleanEnd();
}

INSTANTIATE_TEST_SUITE_P(
    Carriers, SlotSize,
    ::testing::Values(SizeCase{"Cylinder", 1, Words({0, 80}), 160},
                      // The larger end diameter, as a whole number: 80.6 counts as 81.
                      SizeCase{"Cone", 2, Words({0, 70, 80.6}), 100 + 1.5 * 81 / 2}),
    [](const auto& info) { return std::string(info.param.name); });

// A flat (visited first) opened a feature frame; the slot draws into it at its place and
// rebuilds its hatch over the material at the flat's hatch origin and inside the slot.
TEST_F(SectionRun, SlotDrawsIntoAFlatsFrame) {
  WriteSettings({{"Hatch", "1"}, {"Hatch_Angle", "45"}, {"Hatch_Step", "0.5"}});
  TestShaft shaft(100);
  const std::string flat = Words({0, 2, 5, 20, 3, 0, 0, 0, 1});
  const std::string slot = SlotWords({20, 10, 40, 0, 0, 0, 0, 0, 0, 1}, {});
  shaft.AddOuter(
      {ElementSpec(1, 20, 100, Words({0, 30}), {{822, 20, 100, slot}, {881, 20, 100, flat}})});
  CutAt(35);
  Run(shaft);
  // The cut's result is the slot's group, which took the flat's section in.
  const auto circles = Members("1_0", kCircle);
  ASSERT_EQ(circles.size(), 2u);
  for (HostRef c : circles) EXPECT_NEAR(host::SheetCurve(c).c.x, 122.5, 1e-9);
  EXPECT_EQ(Members("1_0", kArc).size(), 1u);
  ASSERT_EQ(host::Objects(kHatch).size(), 1u);
  const HostRef hatch = host::Objects(kHatch)[0];
  EXPECT_NEAR(host::HatchParams(hatch).y, -14.9, 1e-9);
  bool outside = false, inside = false;
  for (const Curve& s : host::SheetCurves(hatch)) {
    const double r = std::hypot((s.p0.x + s.p1.x) / 2 - 122.5, (s.p0.y + s.p1.y) / 2);
    EXPECT_FALSE(r > 5 + 1e-6 && r < 10 - 1e-6) << r;
    EXPECT_LE(std::max(s.p0.y, s.p1.y), 12 + 1e-6);
    outside = outside || r > 10;
    inside = inside || r < 5;
  }
  EXPECT_TRUE(outside);
  EXPECT_TRUE(inside);
  ExpectCleanEnd();
}

}  // namespace
}  // namespace sectiontest
