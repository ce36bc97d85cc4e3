// Keyway sections through the entry point: the notch's depth and width from the keyway tables
// (width test, range bounds, segment keys, depth modes on a cone), the keyway's extent along the
// axis, the hub keyway through its whole bore, closed outlines and hatches outside the notch.
#include "sections/keyway.h"

#include <cmath>

#include "host/checks.h"
#include "tests/sections/section_env.h"
#include "tests/support/dbf_fixture.h"

namespace sectiontest {
namespace {

using host::geom::Curve;
using host::geom::Pt;
using host::objtype::kArc;
using host::objtype::kCircle;
using host::objtype::kHatch;
using host::objtype::kSegment;
using testsupport::DbfRow;

// Sections of one cut stand 1.5 x D / 2 right of the 100 mm shaft's end.
double CentreFor(double D) {
  return 100 + 0.75 * D;
}

class KeywayRun : public SectionRun {
 protected:
  void SetUp() override {
    SectionRun::SetUp();
    const std::vector<testsupport::DbfColumn> keys = testsupport::KeyTableColumns();
    testsupport::WriteDbf(
        dir_ / "sh_bs008.dbf", keys,
        {DbfRow{30.0, 38.0, 10.0, 5.0, 3.3, 0.4}, DbfRow{38.0, 44.0, 12.0, 6.0, 4.0, 0.6}});
    // The second family: the same range twice, the first row wins.
    testsupport::WriteDbf(
        dir_ / "sh_bs010.dbf", keys,
        {DbfRow{38.0, 44.0, 12.0, 7.0, 4.5, 0.5}, DbfRow{38.0, 44.0, 12.0, 9.0, 9.0, 0.9}});
    testsupport::WriteDbf(dir_ / "sh_bs011.dbf", testsupport::SegmentKeyTableColumns(),
                          {DbfRow{8.0, 32.0, 38.0, 44.0, 30.0, 38.0, 5.0, 3.0, 0.3},
                           DbfRow{10.0, 32.0, 30.0, 38.0, 38.0, 44.0, 8.0, 3.5, 0.5}});
  }

  // A cylinder of D from 20 to 100 carrying the keyway, one section line at cut.
  static void OnCylinder(TestShaft& shaft, uint16_t kind, const std::string& words, double D,
                         double cut) {
    shaft.AddOuter({ElementSpec(1, 20, 100, Words({0, D}), {{kind, 20, 100, words}})});
    CutAt(cut);
  }
};

// The notch of a section's outline: the bottom (shaft) or top (hub) segment across the keyway.
struct Notch {
  double level = NAN;   // y of the bottom or top, relative to the centre
  double width = NAN;   // between the side walls
  double radius = NAN;  // of the corner arcs
};

// The outline of section 1_0 centred at cx: the big arc of radius big, the walls and corners.
// Checks that its curves chain into one closed loop and returns the notch.
Notch OutlineOf(double cx, double big) {
  std::vector<Curve> curves;
  for (HostRef r : host::GroupMembers(host::GetGroup("1_0"))) {
    const int32_t type = host::TypeOf(r);
    const bool mainSegment = type == kSegment && host::StyleOf(r) == host::linestyle::kMain;
    if (type == kArc || mainSegment) curves.push_back(host::SheetCurve(r));
  }
  EXPECT_EQ(curves.size(), 6u);
  Notch n;
  int bigArcs = 0;
  for (const Curve& c : curves) {
    if (c.kind == host::geom::CurveKind::Arc && std::fabs(c.r - big) < 1e-9) {
      ++bigArcs;
      EXPECT_NEAR(c.c.x, cx, 1e-9);
    } else if (c.kind == host::geom::CurveKind::Arc) {
      n.radius = c.r;
    } else if (std::fabs(c.p0.y - c.p1.y) < 1e-12) {
      n.level = c.p0.y;
    }
  }
  EXPECT_EQ(bigArcs, 1);
  // Every end point meets exactly one other curve's end; corners of no radius (no table row)
  // are points and left out.
  std::vector<Pt> ends;
  for (const Curve& c : curves) {
    if (c.kind == host::geom::CurveKind::Arc && c.r < 1e-12) continue;
    ends.push_back(host::geom::StartPoint(c));
    ends.push_back(host::geom::EndPoint(c));
  }
  for (size_t i = 0; i < ends.size(); ++i) {
    int meets = 0;
    for (size_t j = 0; j < ends.size(); ++j)
      if (j / 2 != i / 2 && std::hypot(ends[i].x - ends[j].x, ends[i].y - ends[j].y) < 1e-9)
        ++meets;
    EXPECT_EQ(meets, 1) << "end " << i;
  }
  double lo = 1e300, hi = -1e300;
  for (const Curve& c : curves) {
    if (c.kind == host::geom::CurveKind::Segment && std::fabs(c.p0.x - c.p1.x) < 1e-12) {
      lo = std::min(lo, c.p0.x);
      hi = std::max(hi, c.p0.x);
    }
  }
  n.width = hi - lo;
  EXPECT_NEAR((lo + hi) / 2, cx, 1e-9);
  return n;
}

// ---- shaft keyways --------------------------------------------------------------------------

struct ShaftCase {
  const char* name;
  uint16_t kind;
  std::string words;  // b, -, L, side, distance, ..., word 11 the depth mode
  double D;           // the cylinder carrier
  double cut;
  double width, depth, radius;
};
void PrintTo(const ShaftCase& c, std::ostream* os) {
  *os << c.name;
}

// Words of a key: width, length, side, distance, depth mode.
std::string Key(double b, double L, double side, double distance, double mode = 1) {
  return Words({b, 0, L, side, distance, 0, 0, 0, 0, 0, 0, mode});
}

class ShaftKeyway : public KeywayRun, public ::testing::WithParamInterface<ShaftCase> {};

TEST_P(ShaftKeyway, NotchFromTheTable) {
  const ShaftCase& c = GetParam();
  TestShaft shaft(100);
  OnCylinder(shaft, c.kind, c.words, c.D, c.cut);
  Run(shaft);
  const Notch n = OutlineOf(CentreFor(c.D), c.D / 2);
  EXPECT_NEAR(n.level, c.D / 2 - c.depth, 1e-9);
  EXPECT_NEAR(n.width, c.width, 1e-9);
  EXPECT_NEAR(n.radius, c.radius, 1e-9);
  EXPECT_TRUE(Members("1_0", kCircle).empty());
  EXPECT_EQ(host::CheckDocument(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Table, ShaftKeyway,
    ::testing::Values(
        // Keyway from 30 to 60 (10 from the carrier's start, 30 long).
        ShaftCase{"EndPlacedKey", 871, Key(12, 30, 2, 10), 40, 45, 12, 6, 0.6},
        // The one-sided width test: a key of 5 passes the row of B = 12.
        ShaftCase{"NarrowerKeyPassesTheWidthTest", 871, Key(5, 30, 2, 10), 40, 45, 5, 6, 0.6},
        // 38 is the first row's DMAX (it passes) and the second row's DMIN (it fails).
        ShaftCase{"DiameterAtTheRangeBounds", 871, Key(10, 30, 2, 10), 38, 45, 10, 5, 0.4},
        // A cylinder has no cone angle: both modes give the table depth.
        ShaftCase{"ModeTwoOnACylinder", 871, Key(12, 30, 2, 10, 2), 40, 45, 12, 6, 0.6},
        ShaftCase{"OtherModeHasNoDepth", 871, Key(12, 30, 2, 10, 3), 40, 45, 12, 0, 0.6},
        // From the carrier's end: the keyway runs from 60 to 90.
        ShaftCase{"FromTheEnd", 871, Key(12, 30, 1, 10), 40, 85, 12, 6, 0.6},
        ShaftCase{"SecondFamilyTakesTheFirstRow", 872, Key(12, 30, 2, 10), 40, 45, 12, 7, 0.5},
        // Segment keys: centred 50 from the start, 20 long; the row gives width and depth.
        ShaftCase{"SegmentKey", 873, Key(3, 20, 2, 50), 40, 65, 8, 5, 0.3},
        ShaftCase{"SegmentKeySecondRange", 874, Key(3, 20, 1, 50), 40, 55, 10, 8, 0.5}),
    [](const auto& info) { return std::string(info.param.name); });

struct MissCase {
  const char* name;
  uint16_t kind;
  std::string words;
  double cut;
};
void PrintTo(const MissCase& c, std::ostream* os) {
  *os << c.name;
}

class ShaftKeywayMisses : public KeywayRun, public ::testing::WithParamInterface<MissCase> {};

// Where the keyway class draws nothing, its carrier draws the plain section.
TEST_P(ShaftKeywayMisses, CarrierDrawsItsCircle) {
  const MissCase& c = GetParam();
  TestShaft shaft(100);
  OnCylinder(shaft, c.kind, c.words, 40, c.cut);
  Run(shaft);
  const auto circles = Members("1_0", kCircle);
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_NEAR(host::SheetCurve(circles[0]).r, 20, 1e-9);
  EXPECT_TRUE(Members("1_0", kArc).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Extent, ShaftKeywayMisses,
    ::testing::Values(MissCase{"CutAtTheKeywayEnd", 871, Key(12, 30, 2, 10), 60},
                      MissCase{"CutAtTheKeywayStart", 871, Key(12, 30, 2, 10), 30},
                      MissCase{"CutBesideTheKeyway", 871, Key(12, 30, 2, 10), 70},
                      MissCase{"SegmentKeyEnd", 873, Key(3, 20, 2, 50), 60},
                      MissCase{"SideWordOutOfRange", 871, Key(12, 30, 3, 10), 45},
                      // A key wider than the shaft has no notch to cut.
                      MissCase{"KeyWiderThanTheShaft", 871, Key(41, 30, 2, 10), 45}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- keyways on a cone ----------------------------------------------------------------------

struct ConeCase {
  const char* name;
  double mode;
  double depth;
};
void PrintTo(const ConeCase& c, std::ostream* os) {
  *os << c.name;
}

class ConeKeyway : public KeywayRun, public ::testing::WithParamInterface<ConeCase> {};

// A cone from 30 to 46 over 20..100: tan g = 0.1, mean diameter 38 (the first row), local
// diameter 42 at the cut at 80 (which alone would pick the second row).
TEST_P(ConeKeyway, RowByTheMeanDiameterOutlineByTheLocalOne) {
  TestShaft shaft(100);
  // 40 from the start, 30 along the surface line: to 60 + 30 cos g on the axis.
  shaft.AddOuter({ElementSpec(2, 20, 100, Words({0, 30, 46, 0, 0, 0, 0}),
                              {{871, 20, 100, Key(10, 30, 2, 40, GetParam().mode)}})});
  CutAt(80);
  Run(shaft);
  const Notch n = OutlineOf(CentreFor(42), 21);
  EXPECT_NEAR(n.level, 21 - GetParam().depth, 1e-9);
  EXPECT_NEAR(n.radius, 0.4, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Modes, ConeKeyway,
                         ::testing::Values(ConeCase{"AcrossTheSurfaceLine", 1, 5 * std::sqrt(1.01)},
                                           ConeCase{"FromTheMeanDiameter", 2, 5 + (42 - 38) / 2.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeywayRun, ConeKeyShowsShortenedOnTheAxis) {
  TestShaft shaft(100);
  shaft.AddOuter({ElementSpec(2, 20, 100, Words({0, 30, 46, 0, 0, 0, 0}),
                              {{871, 20, 100, Key(10, 30, 2, 40)}})});
  const double end = 60 + 30 / std::sqrt(1.01);
  CutAt(end - 0.05, "А");
  CutAt(end + 0.05, "Б");
  Run(shaft);
  EXPECT_FALSE(Members("1_0", kArc).empty());
  EXPECT_TRUE(Members("1_1", kArc).empty());
  EXPECT_EQ(Members("1_1", kCircle).size(), 1u);
}

// A start chamfer of angle 0 is a band of D1 before the cone proper: the keyway still follows
// the cone's surface line, so its circle is the one the cone draws alone at the same cut.
TEST_F(KeywayRun, ConeWithFlatStartChamferKeepsTheConeSection) {
  const std::string cone = Words({0, 30, 46, 10, 0, 0, 0});
  CutAt(80);
  TestShaft bare(100, {{2, 20, 100, cone}});
  Run(bare);
  const auto circles = Members("1_0", kCircle);
  ASSERT_EQ(circles.size(), 1u);
  const double r = host::SheetCurve(circles[0]).r;
  // The cone proper runs from 30 at 30 to 46 at 100.
  EXPECT_NEAR(2 * r, 30 + 16 * 50 / 70.0, 1e-9);

  TestShaft keyed(100);
  keyed.AddOuter({ElementSpec(2, 20, 100, cone, {{871, 20, 100, Key(10, 30, 2, 40)}})});
  Run(keyed);
  OutlineOf(CentreFor(2 * r), r);
}

TEST_F(KeywayRun, ConeWhoseChamfersFillItDrawsNoKeyway) {
  TestShaft shaft(100);
  // c1 + c2 = 80, the cone's whole length: no angle to follow.
  shaft.AddOuter({ElementSpec(2, 20, 100, Words({0, 30, 46, 40, 45, 40, 45}),
                              {{871, 20, 100, Key(10, 30, 2, 40)}})});
  CutAt(70);
  Run(shaft);
  EXPECT_TRUE(Members("1_0", kArc).empty());
  EXPECT_EQ(host::CheckDocument(), std::vector<std::string>{});
}

// ---- hatches of shaft keyways ---------------------------------------------------------------

// Samples along every hatch line of the document.
std::vector<Pt> HatchSamples() {
  std::vector<Pt> out;
  for (HostRef h : host::Objects(kHatch))
    for (const Curve& s : host::SheetCurves(h))
      for (double t = 0; t <= 1.0; t += 0.0625)
        out.push_back({s.p0.x + t * (s.p1.x - s.p0.x), s.p0.y + t * (s.p1.y - s.p0.y)});
  return out;
}

// Inside the notch of width b from level lo to hi (relative to the centre at cx), with a margin;
// the corners that fillets of radius R fill at the level lo are left out.
bool InNotch(Pt p, double cx, double b, double lo, double hi, double R) {
  const double e = 1e-3, x = std::fabs(p.x - cx);
  if (!(p.y > lo + e && p.y < hi - e)) return false;
  return x < b / 2 - R - e || (x < b / 2 - e && p.y > lo + R + e);
}

TEST_F(KeywayRun, ShaftHatchLeavesTheNotchOpen) {
  WriteSettings({{"Hatch", "1"}, {"Hatch_Angle", "45"}, {"Hatch_Step", "0.7"}});
  TestShaft shaft(100);
  OnCylinder(shaft, 871, Key(12, 30, 2, 10), 40, 45);
  Run(shaft);
  const auto hatches = Members("1_0", kHatch);
  ASSERT_EQ(hatches.size(), 1u);
  EXPECT_NEAR(host::HatchParams(hatches[0]).y, 20 - 6 - 0.1, 1e-9);
  const std::vector<Pt> samples = HatchSamples();
  ASSERT_GT(samples.size(), 100u);
  bool nearBottom = false;
  for (const Pt& p : samples) {
    EXPECT_LE(std::hypot(p.x - 130, p.y), 20 + 1e-3);
    EXPECT_FALSE(InNotch(p, 130, 12, 14, 20, 0.6)) << p.x << " " << p.y;
    nearBottom = nearBottom || (std::fabs(p.x - 130) < 5 && p.y > 13.5 && p.y < 14);
  }
  EXPECT_TRUE(nearBottom);
}

// ---- hub keyways ----------------------------------------------------------------------------

class HubKeyway : public KeywayRun {
 protected:
  // A 60 mm shaft from 0 to 100 with a bore of D from 0 to 100 carrying the keyway.
  static void InBore(TestShaft& shaft, uint16_t kind, const std::string& words, double D) {
    shaft.AddOuter({ElementSpec(1, 0, 100, Words({0, 60}))});
    shaft.AddInner({ElementSpec(1, 0, 100, Words({0, D}), {{kind, 40, 60, words}})});
  }
};

struct HubCase {
  const char* name;
  uint16_t kind;
  std::string words;
  double D;
  double cut;
  double width, depth, radius;
};
void PrintTo(const HubCase& c, std::ostream* os) {
  *os << c.name;
}

class HubKeywayCases : public HubKeyway, public ::testing::WithParamInterface<HubCase> {};

TEST_P(HubKeywayCases, NotchOutIntoTheHub) {
  const HubCase& c = GetParam();
  TestShaft shaft(100);
  InBore(shaft, c.kind, c.words, c.D);
  CutAt(c.cut);
  Run(shaft);
  // The shaft's circle, then the bore's outline with the notch.
  const auto circles = Members("1_0", kCircle);
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_NEAR(host::SheetCurve(circles[0]).r, 30, 1e-9);
  const Notch n = OutlineOf(CentreFor(60), c.D / 2);
  EXPECT_NEAR(n.level, c.D / 2 + c.depth, 1e-9);
  EXPECT_NEAR(n.width, c.width, 1e-9);
  EXPECT_NEAR(n.radius, c.radius, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HubKeywayCases,
    ::testing::Values(
        HubCase{"EndPlacedKey", 875, Key(12, 0, 0, 0), 40, 50, 12, 4, 0.6},
        // The key's own length (40 to 60) is not used: the keyway runs through the bore.
        HubCase{"CutOutsideTheKeyLength", 875, Key(12, 0, 0, 0), 40, 90, 12, 4, 0.6},
        HubCase{"ModeTwoOnACylinder", 875, Key(12, 0, 0, 0, 2), 40, 50, 12, 4, 0.6},
        HubCase{"SecondFamily", 876, Key(12, 0, 0, 0), 40, 50, 12, 4.5, 0.5},
        HubCase{"SegmentKey", 877, Key(3, 0, 0, 0), 40, 50, 8, 3, 0.3},
        HubCase{"SegmentKeySecondRange", 878, Key(3, 0, 0, 0), 40, 50, 10, 3.5, 0.5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HubKeyway, ConicalBoreTakesTheLocalDiameterForTheRowAndTheDepth) {
  TestShaft shaft(100);
  // A conical bore from 30 to 46 over 0..100 (tan g = 0.08), mean 38; at 75 the local diameter
  // is 42, which picks the second row; mode 2 takes the depth toward the mean diameter.
  shaft.AddOuter({ElementSpec(1, 0, 100, Words({0, 60}))});
  shaft.AddInner({ElementSpec(2, 0, 100, Words({0, 30, 46, 0, 0, 0, 0}),
                              {{875, 0, 100, Key(12, 0, 0, 0, 2)}})});
  CutAt(75);
  Run(shaft);
  const Notch n = OutlineOf(CentreFor(60), 21);
  EXPECT_NEAR(n.level, 21 + 4 - (42 - 38) / 2.0, 1e-9);
  EXPECT_NEAR(n.width, 12, 1e-9);
}

TEST_F(HubKeyway, HatchCoversTheHubButNeitherBoreNorNotch) {
  WriteSettings({{"Hatch", "1"}, {"Hatch_Angle", "45"}, {"Hatch_Step", "0.7"}});
  TestShaft shaft(100);
  InBore(shaft, 875, Key(12, 0, 0, 0), 40);
  CutAt(50);
  Run(shaft);
  ASSERT_EQ(host::Objects(kHatch).size(), 1u);
  const std::vector<Pt> samples = HatchSamples();
  ASSERT_GT(samples.size(), 100u);
  bool aboveNotch = false;
  for (const Pt& p : samples) {
    const double r = std::hypot(p.x - 145, p.y);
    EXPECT_LE(r, 30 + 1e-3);
    EXPECT_FALSE(r < 20 - 1e-3) << p.x << " " << p.y;
    // The notch's corners at its top are filled by the fillets.
    EXPECT_FALSE(InNotch(p, 145, 12 - 2 * 0.6, 0, 24, 0)) << p.x << " " << p.y;
    EXPECT_FALSE(InNotch(p, 145, 12, 0, 24 - 0.6, 0)) << p.x << " " << p.y;
    aboveNotch = aboveNotch || (std::fabs(p.x - 145) < 5 && p.y > 24 && p.y < 24.5);
  }
  EXPECT_TRUE(aboveNotch);
  EXPECT_EQ(host::CheckDocument(), std::vector<std::string>{});
}

TEST_F(HubKeyway, BoreVisitedAfterTheKeywayDrawsNothing) {
  TestShaft shaft(100);
  InBore(shaft, 875, Key(12, 0, 0, 0), 40);
  CutAt(50);
  Run(shaft);
  // Only the shaft's circle is a circle; the bore is the keyway's arc.
  EXPECT_EQ(Circles().size(), 1u);
}

// ---- tables ---------------------------------------------------------------------------------

TEST_F(KeywayRun, ReadsTheBuiltTable) {
  std::filesystem::copy_file(std::filesystem::path(SHAFT_BUILD_DATA_DIR) / "sh_bs008.dbf",
                             dir_ / "sh_bs008.dbf",
                             std::filesystem::copy_options::overwrite_existing);
  TestShaft shaft(100);
  OnCylinder(shaft, 871, Key(12, 30, 2, 10), 40, 45);
  Run(shaft);
  // 38 < 40 <= 44: b 12, t1 5, r 0.4.
  const Notch n = OutlineOf(130, 20);
  EXPECT_NEAR(n.level, 15, 1e-9);
  EXPECT_NEAR(n.radius, 0.4, 1e-9);
}

// The table is read before the cut is tested: a missing one ends the call, carrier included.
TEST_F(KeywayRun, MissingTableEndsTheCall) {
  std::filesystem::remove(dir_ / "sh_bs010.dbf");
  TestShaft shaft(100);
  OnCylinder(shaft, 872, Key(12, 30, 2, 10), 40, 70);
  Run(shaft);
  EXPECT_TRUE(Circles().empty());
  EXPECT_EQ(host::MatrixDepth(), 0);
}

}  // namespace
}  // namespace sectiontest
