// Gear sections through the entry point: the tooth outline of an external gear in every drawing
// mode, its hatch, the internal gear in a bore, the pair file and gear chosen by words 13 and 12,
// cuts at the ends, and data that makes no gear.
#include "sections/gear.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>

#include "host/checks.h"
#include "platform/temp_files.h"
#include "tests/sections/section_env.h"
#include "tests/support/test_files.h"

namespace sectiontest {
namespace {

namespace fs = std::filesystem;
using host::geom::Curve;
using host::geom::CurveKind;
using host::geom::Pt;
using host::objtype::kArc;
using host::objtype::kBezier;
using host::objtype::kCircle;
using host::objtype::kHatch;
using host::objtype::kParagraph;
using host::objtype::kSegment;

using testsupport::GearFixtureLines;

// A gear element's words: word 1 the section size, word 12 the gear, word 13 the pair file.
std::string GearWords(double d, int gearNo, double pairFile) {
  return Words({0, d, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, static_cast<double>(gearNo), pairFile});
}

// The calculation data files go to a temporary folder of the test's own, so that test programs
// running side by side never read each other's files of the same name.
class GearSection : public SectionRun {
 protected:
  void SetUp() override {
    SectionRun::SetUp();
    tmp_.emplace(dir_ / "tmp");
  }
  void TearDown() override {
    tmp_.reset();
    SectionRun::TearDown();
  }
  void WriteGearSettings(int simpleDraw) {
    WriteSettings({{"Hatch", "1"},
                   {"Hatch_Angle", "45"},
                   {"Hatch_Step", "0.5"},
                   {"SimpleDraw", std::to_string(simpleDraw)}});
  }

  // The curves of a section's outline (arcs and Beziers), in sheet coordinates.
  static std::vector<Curve> OutlineCurves(const std::string& name) {
    std::vector<Curve> out;
    for (int32_t type : {kArc, kBezier})
      for (HostRef r : Members(name, type)) out.push_back(host::SheetCurve(r));
    return out;
  }

  std::optional<testsupport::TmpDirScope> tmp_;
};

// An angle brought into [0, 360).
double Wrap(double a) {
  a = std::fmod(a, 360.0);
  return a < 0 ? a + 360.0 : a;
}
Pt Turned(Pt p, Pt c, double deg) {
  const double t = deg * M_PI / 180.0;
  const double x = p.x - c.x, y = p.y - c.y;
  return {c.x + x * std::cos(t) - y * std::sin(t), c.y + x * std::sin(t) + y * std::cos(t)};
}
bool Near(Pt a, Pt b, double tol = 1e-6) {
  return std::hypot(a.x - b.x, a.y - b.y) < tol;
}
// The angle of an arc's middle.
double MidAngle(const Curve& arc) {
  const double sweep = arc.dir == 1 ? Wrap(arc.a1 - arc.a0) : -Wrap(arc.a0 - arc.a1);
  return Wrap(arc.a0 + sweep / 2);
}

// Every end of every curve meets the end of exactly one other curve: the curves form closed
// loops.
void ExpectClosedLoops(const std::vector<Curve>& curves) {
  std::vector<Pt> ends;
  for (const Curve& c : curves) {
    ends.push_back(host::geom::StartPoint(c));
    ends.push_back(host::geom::EndPoint(c));
  }
  for (size_t i = 0; i < ends.size(); ++i) {
    int partners = 0;
    for (size_t j = 0; j < ends.size(); ++j)
      if (j / 2 != i / 2 && Near(ends[i], ends[j])) ++partners;
    EXPECT_EQ(partners, 1) << "end " << i << " at " << ends[i].x << ", " << ends[i].y;
  }
}

// The radii at which segments cross the ray from c at angle deg.
std::vector<double> RayCrossings(const std::vector<Curve>& segments, Pt c, double deg) {
  const double dx = std::cos(deg * M_PI / 180.0), dy = std::sin(deg * M_PI / 180.0);
  std::vector<double> radii;
  for (const Curve& s : segments) {
    const double ex = s.p1.x - s.p0.x, ey = s.p1.y - s.p0.y;
    const double den = dx * ey - dy * ex;
    if (std::fabs(den) < 1e-12) continue;
    const double wx = s.p0.x - c.x, wy = s.p0.y - c.y;
    const double r = (wx * ey - wy * ex) / den;  // along the ray
    const double t = (wx * dy - wy * dx) / den;  // along the segment
    if (r >= 0 && t >= 0 && t <= 1) radii.push_back(r);
  }
  return radii;
}

// Tooth k of a gear centred at c stands on the ray at 90 + k p degrees, the space after it at
// 90 + (k + 1/2) p. Within the band of radii between tip and root circle, a tooth's ray runs
// through material and a space's ray does not. Returns how many tooth rays the hatch crosses in
// the band and expects no crossing on any space ray.
int CheckToothBand(const std::vector<Curve>& hatch, Pt c, int z, double rLow, double rHigh) {
  const double p = 360.0 / z;
  int hatchedTeeth = 0;
  for (int k = 0; k < z; ++k) {
    const auto inBand = [&](double r) { return r > rLow && r < rHigh; };
    const auto tooth = RayCrossings(hatch, c, 90 + k * p);
    if (std::any_of(tooth.begin(), tooth.end(), inBand)) ++hatchedTeeth;
    const auto space = RayCrossings(hatch, c, 90 + (k + 0.5) * p);
    EXPECT_FALSE(std::any_of(space.begin(), space.end(), inBand)) << "space after tooth " << k;
  }
  return hatchedTeeth;
}

// ---- the external gear's outline in the four modes ----------------------------------------------

struct ModeCase {
  const char* name;
  int mode;
  const char* fixture;
  int gearNo;
  int z;
  double da, d, df;  // tip, reference and root diameter of the chosen gear
  size_t beziers, tipArcs, rootArcs;
  size_t thinBeziers;    // the fragment's break line
  bool referenceCircle;  // style 3, D/2
  bool upperHalfOnly;    // the outline stands above the centre
};
void PrintTo(const ModeCase& c, std::ostream* os) {
  *os << c.name;
}

class GearModes : public GearSection, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(GearModes, DrawsTheToothOutline) {
  const ModeCase& c = GetParam();
  WriteGearSettings(c.mode);
  TestShaft shaft(100);
  shaft.AddOuter(ElementSpec(3, 20, 80, GearWords(c.da, c.gearNo, 0))
                     .WithCalcLines(GearFixtureLines(c.fixture)));
  CutAt(50);
  Run(shaft);

  const Pt centre{100 + 1.5 * c.da / 2, 0};
  const auto beziers = Members("1_0", kBezier);
  EXPECT_EQ(beziers.size(), c.beziers);
  EXPECT_EQ(static_cast<size_t>(std::count_if(
                beziers.begin(), beziers.end(),
                [](HostRef b) { return host::StyleOf(b) == host::linestyle::kThin; })),
            c.thinBeziers);
  std::vector<Curve> tips, roots;
  for (HostRef a : Members("1_0", kArc)) {
    const Curve arc = host::SheetCurve(a);
    EXPECT_TRUE(Near(arc.c, centre));
    EXPECT_EQ(host::StyleOf(a), host::linestyle::kMain);
    if (std::fabs(arc.r - c.da / 2) < 1e-9) {
      tips.push_back(arc);
    } else {
      EXPECT_NEAR(arc.r, c.df / 2, 1e-9);
      roots.push_back(arc);
    }
  }
  EXPECT_EQ(tips.size(), c.tipArcs);
  EXPECT_EQ(roots.size(), c.rootArcs);

  const auto outline = OutlineCurves("1_0");
  ExpectClosedLoops(outline);
  if (c.upperHalfOnly) {
    for (const Curve& k : outline)
      for (const Pt& q : host::geom::Tessellate(k, 1e-3)) EXPECT_GT(q.y, centre.y);
  }

  const auto circles = Members("1_0", kCircle);
  ASSERT_EQ(circles.size(), c.referenceCircle ? 1u : 0u);
  if (c.referenceCircle) {
    const Curve ref = host::SheetCurve(circles[0]);
    EXPECT_TRUE(Near(ref.c, centre));
    EXPECT_NEAR(ref.r, c.d / 2, 1e-9);
    EXPECT_EQ(host::StyleOf(circles[0]), host::linestyle::kAxis);
  }

  // Axis lines and designation follow the section size in every mode.
  const auto axes = Members("1_0", kSegment);
  ASSERT_EQ(axes.size(), 2u);
  for (HostRef a : axes) {
    const Curve s = host::SheetCurve(a);
    EXPECT_NEAR(std::hypot(s.p1.x - s.p0.x, s.p1.y - s.p0.y), 1.1 * c.da, 1e-9);
  }
  const auto texts = Members("1_0", kParagraph);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_NEAR(host::SheetText(texts[0]).at.y, 1.3 * c.da / 2, 1e-9);
  ExpectCleanEnd();
}

INSTANTIATE_TEST_SUITE_P(
    ExternalGear, GearModes,
    ::testing::Values(
        // Every tooth: 4 flank curves, a tip arc and a root arc each.
        ModeCase{"WholeRackCut", 0, "rack_pair.ini", 0, 30, 64, 60, 55, 120, 30, 30, 0, true,
                 false},
        ModeCase{"WholeSecondGear", 0, "rack_pair.ini", 1, 20, 44, 40, 35, 80, 20, 20, 0, true,
                 false},
        ModeCase{"WholeShaperCut", 0, "shaper_pair.ini", 0, 20, 44, 40, 35, 80, 20, 20, 0, true,
                 false},
        // Tooth 0 whole, its neighbours' facing flanks, two root arcs, the far-side tip arc.
        ModeCase{"Simplified", 1, "rack_pair.ini", 0, 30, 64, 60, 55, 8, 2, 2, 0, true, false},
        // Two teeth and their space above the centre, closed by the thin break line.
        ModeCase{"Fragment", 2, "rack_pair.ini", 0, 30, 64, 60, 55, 9, 2, 1, 1, false, true},
        ModeCase{"ToothSpace", 3, "rack_pair.ini", 0, 30, 64, 60, 55, 4, 1, 1, 0, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GearSection, WholeGearRepeatsToothZeroByThePitch) {
  WriteGearSettings(0);
  TestShaft shaft(100);
  shaft.AddOuter(
      ElementSpec(3, 20, 80, GearWords(64, 0, 0)).WithCalcLines(GearFixtureLines("rack_pair.ini")));
  CutAt(50);
  Run(shaft);

  const Pt centre{148, 0};
  const double p = 12.0;  // 360 / 30
  // Every flank curve turned by one pitch lands on another one.
  std::vector<Curve> beziers;
  for (HostRef b : Members("1_0", kBezier)) beziers.push_back(host::SheetCurve(b));
  for (const Curve& b : beziers) {
    const Pt s = Turned(host::geom::StartPoint(b), centre, p);
    const Pt e = Turned(host::geom::EndPoint(b), centre, p);
    EXPECT_TRUE(std::any_of(beziers.begin(), beziers.end(), [&](const Curve& o) {
      return Near(host::geom::StartPoint(o), s) && Near(host::geom::EndPoint(o), e);
    }));
  }
  // The tips stand at 90 + k p, the root arcs between them.
  std::vector<double> tips, roots;
  for (HostRef a : Members("1_0", kArc)) {
    const Curve arc = host::SheetCurve(a);
    (std::fabs(arc.r - 32) < 1e-9 ? tips : roots).push_back(MidAngle(arc));
  }
  ASSERT_EQ(tips.size(), 30u);
  ASSERT_EQ(roots.size(), 30u);
  for (int k = 0; k < 30; ++k) {
    const auto at = [](double want) {
      return [want](double a) { return std::fabs(Wrap(a - want + 180) - 180) < 1e-6; };
    };
    EXPECT_EQ(std::count_if(tips.begin(), tips.end(), at(90 + k * p)), 1) << k;
    EXPECT_EQ(std::count_if(roots.begin(), roots.end(), at(90 + (k + 0.5) * p)), 1) << k;
  }
}

TEST_F(GearSection, HatchFillsTheTeethAndLeavesTheSpacesEmpty) {
  WriteGearSettings(0);
  TestShaft shaft(100);
  shaft.AddOuter(
      ElementSpec(3, 20, 80, GearWords(64, 0, 0)).WithCalcLines(GearFixtureLines("rack_pair.ini")));
  CutAt(50);
  Run(shaft);

  const auto hatches = Members("1_0", kHatch);
  ASSERT_EQ(hatches.size(), 1u);
  const Pt centre{148, 0};
  const auto lines = host::SheetCurves(hatches[0]);
  for (const Curve& s : lines)
    for (const Pt& q : {s.p0, s.p1})
      EXPECT_LE(std::hypot(q.x - centre.x, q.y - centre.y), 32 + 1e-6);
  // The centre is hatched, and so are the teeth up to their tips: the reference circle (60)
  // divides no region.
  EXPECT_FALSE(RayCrossings(lines, centre, 0).empty());
  EXPECT_GT(CheckToothBand(lines, centre, 30, 27.5 + 0.05, 30), 20);
  EXPECT_GT(CheckToothBand(lines, centre, 30, 30, 32), 20);
  // The hatch's pattern starts just above the section size.
  EXPECT_NEAR(host::HatchParams(hatches[0]).y, 32.1, 1e-9);
  ExpectCleanEnd();
}

// ---- the internal gear in a bore ----------------------------------------------------------------

TEST_F(GearSection, InternalGearInABoreIsHatchedRoundItsTeeth) {
  WriteGearSettings(0);
  // Gear 2 of the internal pair: Z 60, tip 116, root 125, in a 160 mm cylinder.
  TestShaft shaft(100, {{1, 0, 100, Words({0, 160})}}, {});
  shaft.AddInner(ElementSpec(13, 20, 80, GearWords(116, 1, 0))
                     .WithCalcLines(GearFixtureLines("internal_pair.ini")));
  CutAt(50);
  Run(shaft);

  const Pt centre{220, 0};
  size_t tips = 0, roots = 0;
  for (HostRef a : Members("1_0", kArc)) {
    const Curve arc = host::SheetCurve(a);
    EXPECT_TRUE(Near(arc.c, centre));
    if (std::fabs(arc.r - 58) < 1e-9) ++tips;
    if (std::fabs(arc.r - 62.5) < 1e-9) ++roots;
  }
  EXPECT_EQ(tips, 60u);
  EXPECT_EQ(roots, 60u);
  ExpectClosedLoops(OutlineCurves("1_0"));

  // One hatch, over the ring between the teeth and the cylinder.
  ASSERT_EQ(host::Objects(kHatch).size(), 1u);
  const auto hatches = Members("1_0", kHatch);
  ASSERT_EQ(hatches.size(), 1u);
  const auto lines = host::SheetCurves(hatches[0]);
  ASSERT_FALSE(lines.empty());
  for (const Curve& s : lines) {
    for (double t = 0; t <= 1.0; t += 0.25) {
      const double r = std::hypot(s.p0.x + t * (s.p1.x - s.p0.x) - centre.x,
                                  s.p0.y + t * (s.p1.y - s.p0.y) - centre.y);
      EXPECT_GE(r, 58 - 1e-6);
      EXPECT_LE(r, 80 + 1e-6);
    }
  }
  // The teeth up to their tips and the ring beyond the root circle are hatched: the reference
  // circle (120) divides no region.
  EXPECT_GT(CheckToothBand(lines, centre, 60, 58, 60), 40);
  EXPECT_GT(CheckToothBand(lines, centre, 60, 60, 62.5 - 0.05), 40);
  const auto outside = RayCrossings(lines, centre, 0);
  EXPECT_TRUE(std::any_of(outside.begin(), outside.end(), [](double r) { return r > 75; }));
  ExpectCleanEnd();
}

TEST_F(GearSection, InItsOwnViewAsAMacroTheSectionHoldsTheWholeGear) {
  WriteSettings({{"CreateNewView", "1"},
                 {"UnitElemSectionsToMacro", "1"},
                 {"Hatch", "1"},
                 {"Hatch_Step", "1"}});
  TestShaft shaft(100, {{1, 0, 100, Words({0, 160})}}, {});
  shaft.AddInner(ElementSpec(13, 20, 80, GearWords(116, 1, 0))
                     .WithCalcLines(GearFixtureLines("internal_pair.ini")));
  CutAt(50);
  Run(shaft);

  const auto macros = host::Objects(host::objtype::kMacro);
  ASSERT_EQ(macros.size(), 1u);
  const auto members = host::MacroMembers(macros[0]);
  // The cylinder's and the reference circle, every tooth, and the one hatch of the cut.
  EXPECT_EQ(OfType(members, kCircle).size(), 2u);
  EXPECT_EQ(OfType(members, kArc).size(), 120u);
  EXPECT_EQ(OfType(members, kBezier).size(), 240u);
  EXPECT_EQ(OfType(members, kHatch), host::Objects(kHatch));
  const auto views = host::Views();
  ASSERT_EQ(views.size(), 2u);
  for (HostRef m : members) EXPECT_EQ(host::ViewOf(m), host::GetViewNumber(views[1]));
  ExpectCleanEnd();
}

// ---- which file, which gear, which cut ----------------------------------------------------------

struct FileCase {
  const char* name;
  double pairFile;  // word 13
  int gearNo;       // word 12
  const char* file;
  double da;  // tip diameter of the gear the section shows
};
void PrintTo(const FileCase& c, std::ostream* os) {
  *os << c.name;
}

class GearFile : public GearSection, public ::testing::WithParamInterface<FileCase> {};

TEST_P(GearFile, Word13PicksThePairAndWord12TheGear) {
  const FileCase& c = GetParam();
  WriteGearSettings(0);
  TestShaft shaft(100);
  shaft.AddOuter(ElementSpec(3, 20, 80, GearWords(70, c.gearNo, c.pairFile))
                     .WithCalcLines(GearFixtureLines(c.pairFile == 0 ? "rack_pair.ini"
                                                                     : "internal_pair.ini")));
  CutAt(50);
  Run(shaft);

  EXPECT_TRUE(fs::exists(fs::path(platform::PrivateTempFolder()) / c.file));
  size_t tips = 0;
  for (HostRef a : Members("1_0", kArc))
    if (std::fabs(host::SheetCurve(a).r - c.da / 2) < 1e-9) ++tips;
  EXPECT_GT(tips, 0u);
  ExpectCleanEnd();
}

INSTANTIATE_TEST_SUITE_P(
    ExternalGear, GearFile,
    ::testing::Values(FileCase{"ExternalPairGear1", 0, 0, "tabl_excw.tas1", 64},
                      FileCase{"ExternalPairGear2", 0, 1, "tabl_excw.tas1", 44},
                      // The pinion of the internal pair, drawn as an external gear.
                      FileCase{"InternalPairFile", 1, 0, "tabl_Incw.tas1", 44},
                      // A fraction is not 0: the internal pair's file, as in the gear's view.
                      FileCase{"FractionalWordNamesTheInternalPair", 0.4, 0, "tabl_Incw.tas1", 44}),
    [](const auto& info) { return std::string(info.param.name); });

struct RangeCase {
  const char* name;
  double cut;
  bool innerDraws;  // the internal gear (20 to 80) draws into the cylinder's section
};
void PrintTo(const RangeCase& c, std::ostream* os) {
  *os << c.name;
}

class GearRange : public GearSection, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(GearRange, CutsAtTheEndsDoNotBelongToTheGear) {
  const RangeCase& c = GetParam();
  WriteGearSettings(0);
  // An external gear from 20 to 80 on its own draws nothing at its ends.
  TestShaft gear(100);
  gear.AddOuter(
      ElementSpec(3, 20, 80, GearWords(64, 0, 0)).WithCalcLines(GearFixtureLines("rack_pair.ini")));
  CutAt(c.cut);
  Run(gear);
  EXPECT_EQ(host::GetGroup("1_0") != 0, c.innerDraws);
  ExpectCleanEnd();

  // An internal gear from 20 to 80 in a bored cylinder: only the cylinder at its ends.
  host::NewShaftDocument(/*type=*/1);
  TestShaft ring(100, {{1, 0, 100, Words({0, 160})}}, {}, /*id=*/2);
  ring.AddInner(ElementSpec(13, 20, 80, GearWords(116, 1, 0))
                    .WithCalcLines(GearFixtureLines("internal_pair.ini")));
  CutAt(c.cut);
  Run(ring);
  // The cylinder's circle, and the internal gear's reference circle where it draws.
  EXPECT_EQ(Members("2_0", kCircle).size(), c.innerDraws ? 2u : 1u);
  EXPECT_EQ(Members("2_0", kArc).empty(), !c.innerDraws);
  ExpectCleanEnd();
}

INSTANTIATE_TEST_SUITE_P(ExternalAndInternal, GearRange,
                         ::testing::Values(RangeCase{"AtStart", 20, false},
                                           RangeCase{"Inside", 50, true},
                                           RangeCase{"AtEnd", 80, false},
                                           RangeCase{"Beyond", 90, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- data that makes no gear --------------------------------------------------------------------

struct NoGearCase {
  const char* name;
  uint16_t kind;
  std::vector<std::string> lines;
  int gearNo;
  bool newView;
};
void PrintTo(const NoGearCase& c, std::ostream* os) {
  *os << c.name;
}

class NoGear : public GearSection, public ::testing::WithParamInterface<NoGearCase> {};

TEST_P(NoGear, EndsTheCallCleanly) {
  const NoGearCase& c = GetParam();
  WriteSettings({{"Hatch", "1"}, {"Hatch_Step", "1"}, {"CreateNewView", c.newView ? "1" : "0"}});
  // The second cut goes through a plain step that would draw, were the call not ended.
  TestShaft shaft(100);
  if (c.kind == 3) {
    shaft.AddOuter(ElementSpec(3, 20, 80, GearWords(64, c.gearNo, 0)).WithCalcLines(c.lines));
    shaft.AddOuter({{1, 80, 100, Words({0, 40})}});
  } else {
    shaft.AddOuter({{1, 0, 100, Words({0, 160})}});
    shaft.AddInner(ElementSpec(13, 20, 80, GearWords(116, c.gearNo, 0)).WithCalcLines(c.lines));
  }
  CutAt(50);
  CutAt(90, "Б");
  Run(shaft);

  // Nothing of a tooth was drawn and no section was stored, not even the second one.
  EXPECT_TRUE(host::Objects(kBezier).empty());
  EXPECT_TRUE(host::Objects(kArc).empty());
  EXPECT_EQ(host::GetGroup("1_0"), 0);
  EXPECT_EQ(host::GetGroup("1_1"), 0);
  ExpectCleanEnd();
}

std::vector<std::string> WithLine(const char* fixture, const std::string& line) {
  std::vector<std::string> lines = GearFixtureLines(fixture);
  lines.push_back(line);
  return lines;
}

// The fixture's lines with the values of these keys replaced.
std::vector<std::string> WithKeys(const char* fixture,
                                  const std::vector<std::pair<std::string, std::string>>& keys) {
  std::vector<std::string> lines = GearFixtureLines(fixture);
  for (std::string& line : lines)
    for (const auto& [key, value] : keys)
      if (line.rfind(key + "=", 0) == 0) line = key + "=" + value;
  return lines;
}

INSTANTIATE_TEST_SUITE_P(
    ExternalAndInternal, NoGear,
    ::testing::Values(
        NoGearCase{"ExternalWithoutData", 3, {}, 0, false},
        NoGearCase{"ExternalWithoutDataInItsOwnView", 3, {}, 0, true},
        NoGearCase{"ExternalGearNumberTwo", 3, GearFixtureLines("rack_pair.ini"), 2, false},
        NoGearCase{"ExternalUnknownProcess", 3, WithLine("rack_pair.ini", "KindOfProcess_2=kpHob"),
                   1, false},
        NoGearCase{"InternalWithoutData", 13, {}, 1, false},
        NoGearCase{"InternalCutByARack", 13,
                   WithLine("internal_pair.ini", "KindOfProcess_2=kpRack"), 1, false},
        // Data whose teeth cannot exist.
        NoGearCase{"ExternalPointedTooth", 3,
                   WithKeys("rack_pair.ini", {{"Z2", "10"}, {"X2", "1,5"}, {"Da2", "30"}}), 1,
                   false},
        NoGearCase{"ExternalTipInsideTheRoot", 3, WithKeys("rack_pair.ini", {{"Da1", "50"}}), 0,
                   false},
        NoGearCase{"ExternalTipOfDiameterZero", 3, WithKeys("rack_pair.ini", {{"Da1", "0"}}), 0,
                   false},
        NoGearCase{"ExternalOneTooth", 3, WithKeys("rack_pair.ini", {{"Z1", "1"}, {"Da1", "6"}}), 0,
                   false},
        NoGearCase{"ExternalHelixAngle90", 3, WithKeys("rack_pair.ini", {{"Betn", "90"}}), 0,
                   false},
        NoGearCase{"ExternalHelixAngleJustBelow90", 3,
                   WithKeys("rack_pair.ini", {{"Betn", "89,9"}}), 0, false},
        NoGearCase{"InternalTipOfDiameterOne", 13, WithKeys("internal_pair.ini", {{"Da2", "1"}}), 1,
                   false},
        // The junction lies at a diameter of about 124.1, the root at 125.
        NoGearCase{"InternalTipOutsideTheJunction", 13,
                   WithKeys("internal_pair.ini", {{"Da2", "124,5"}}), 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sectiontest
