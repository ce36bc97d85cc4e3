// Gear data: the keys of gear 1 or 2 and the process kinds' defaults, the rack tool, the flank
// each class builds, and the data that ends the call before anything is drawn.
#include "gears/gear_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>

#include "gears/calc_data.h"
#include "gears/errors.h"
#include "host/document.h"
#include "tests/support/test_files.h"

namespace {

namespace fs = std::filesystem;

using testsupport::GearFixtureLines;

// A temporary base folder of the test's own (TMPDIR) and a fresh stand-in document.
class GearDataTest : public ::testing::Test {
 protected:
  // Each test starts on an empty document, so later checks that nothing was drawn can look at the
  // whole object list.
  void SetUp() override { host::ResetDocument(1); }

  // The name is fixed by kind and index 4, so a second call within a test replaces the first file.
  // Gear objects are given the returned path, which is why the internal gear tests can use a file
  // written under the external gear's name.
  static std::string Write(const std::vector<std::string>& lines) {
    return gears::WriteCalcDataFile(gears::CalcFile::ExternalGear, 4, lines);
  }
  static std::string WriteFixture(const std::string& name) { return Write(GearFixtureLines(name)); }

  // As a member it lives from before SetUp until after the test body, so the temporary base folder
  // is in force for every Write.
  testsupport::TmpDirScope tmp_{testsupport::PerTestTempFolder("gear-data-test")};
};

double Radius(const gears::TProfilePoint& p) {
  return std::hypot(p.x, p.y);
}

// The gear number counts from 0: 0 reads the keys ending in 1, such as Z1, and 1 reads those
// ending in 2.
TEST_F(GearDataTest, GearNumberPicksTheKeysOfGearOneOrTwo) {
  const std::string path = WriteFixture("rack_pair.ini");
  const gears::TGearExc g1(path, /*gearNo=*/0, /*mode=*/0, 5, 5, gears::kGearJunctionEps);
  EXPECT_DOUBLE_EQ(g1.Mn, 2.0);  // written with a decimal comma
  EXPECT_DOUBLE_EQ(g1.Alfn, 20.0);
  EXPECT_DOUBLE_EQ(g1.Rof, 0.38);
  EXPECT_DOUBLE_EQ(g1.C, 0.25);
  EXPECT_EQ(g1.Z, 30);
  EXPECT_DOUBLE_EQ(g1.Da, 64.0);
  // The diameters agree with the module and teeth: 2 * 30 = 60 for D, and one module more on each
  // side gives 64 for Da.
  EXPECT_DOUBLE_EQ(g1.D, 60.0);
  EXPECT_EQ(g1.KindOfProcess, "kpRack");

  const gears::TGearExc g2(path, /*gearNo=*/1, /*mode=*/0, 5, 5, gears::kGearJunctionEps);
  EXPECT_EQ(g2.Z, 20);
  EXPECT_DOUBLE_EQ(g2.Da, 44.0);
  EXPECT_DOUBLE_EQ(g2.D, 40.0);
  EXPECT_EQ(g2.KindOfProcess, "kpRack");  // KindOfProcess_2 missing: the rack

  // Any other number reads the pair's common keys only.
  const gears::TGearExc other(path, /*gearNo=*/2, /*mode=*/0, 5, 5, gears::kGearJunctionEps);
  // The common keys are still read and Z stays 0. Construction accepts this; the refusal comes
  // only when the gear is drawn.
  EXPECT_DOUBLE_EQ(other.Mn, 2.0);
  EXPECT_EQ(other.Z, 0);
  EXPECT_DOUBLE_EQ(other.Da, 0.0);
}

// The default depends on the class, not on the file: both objects below read the same gear of the
// same file and end with different process kinds.
TEST_F(GearDataTest, MissingProcessKindIsTheRackOutsideAndTheCutterInside) {
  // Gear 1 of this file has cutter keys but no process kind.
  const std::string path = WriteFixture("internal_pair.ini");
  const gears::TGearExc exc(path, 0, 0, 5, 5, gears::kGearJunctionEps);
  EXPECT_EQ(exc.KindOfProcess, "kpRack");
  // Zeros here show that the process kind is settled before the cutter keys are considered, since
  // the internal gear below finds 25 teeth in this very file.
  EXPECT_EQ(exc.Zo, 0);  // no cutter keys read
  EXPECT_DOUBLE_EQ(exc.Dao, 0.0);
  EXPECT_DOUBLE_EQ(exc.ToolAddendum, 0.0);

  const gears::TGearInc inc(path, 0, 0, 5, 5, gears::kGearJunctionEps);
  EXPECT_EQ(inc.KindOfProcess, "kpGearShaperCutter");
  EXPECT_EQ(inc.Zo, 25);
  EXPECT_DOUBLE_EQ(inc.Dao, 55.0);
  EXPECT_DOUBLE_EQ(inc.Fo, 1.25);
  EXPECT_DOUBLE_EQ(inc.Roa0, 0.4);
  EXPECT_DOUBLE_EQ(inc.DeltaSno, 0.0);
}

TEST_F(GearDataTest, ExternalShaperCutterKeepsFoAndRoa0InTheToolFields) {
  // The internal class keeps these two values in Fo and Roa0; the external class puts them in the
  // fields that CalcRackTool fills for a rack.
  const gears::TGearExc gear(WriteFixture("shaper_pair.ini"), 0, 0, 5, 5, gears::kGearJunctionEps);
  EXPECT_EQ(gear.KindOfProcess, "kpGearShaperCutter");
  EXPECT_EQ(gear.Zo, 25);
  EXPECT_DOUBLE_EQ(gear.Dao, 55.0);
  EXPECT_DOUBLE_EQ(gear.ToolAddendum, 1.25);
  EXPECT_DOUBLE_EQ(gear.ToolTipRadius, 0.4);
}

struct RackToolCase {
  const char* name;
  const char* mn;
  const char* alfn;
  const char* ha;
  const char* c;
  const char* rof;
  double addendum;
  double tipRadius;
};

// Lengths scale with the module. The addendum is Mn * (Ha + C): 2.5 * (1 + 0.25) = 3.125 and 4 *
// (0.8 + 0.3) = 4.4. The tip radius is Mn * Rof: 2.5 * 0.38 = 0.95 and 4 * 0.2 = 0.8.
TEST_F(GearDataTest, RackToolIsTheBasicRackOfThePair) {
  const RackToolCase cases[] = {
      {"standard rack", "2,5", "20", "1", "0,25", "0,38", 3.125, 0.95},
      {"stub teeth, 25 degrees", "4", "25", "0.8", "0.3", "0.2", 4.4, 0.8},
      {"no data", "", "", "", "", "", 0.0, 0.0},
  };
  for (const RackToolCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> lines = {"[CalcData]"};
    // An empty module stands for a file with the section line alone, so that case covers missing
    // keys rather than keys with empty values.
    if (*c.mn != 0) {
      lines.insert(lines.end(), {std::string("Mn=") + c.mn, std::string("Alfn=") + c.alfn,
                                 std::string("Ha=") + c.ha, std::string("C=") + c.c,
                                 std::string("Rof=") + c.rof});
    }
    gears::TGearExc gear(Write(lines), 0, 0, 5, 5, gears::kGearJunctionEps);
    // Called directly, without BuildFlank, because these files hold no teeth number and a flank
    // could not be built from them.
    gear.CalcRackTool();
    const double mn = gear.Mn;
    EXPECT_DOUBLE_EQ(gear.ToolAngle, gear.Alfn);
    EXPECT_NEAR(gear.ToolAddendum, c.addendum, 1e-12);
    EXPECT_NEAR(gear.ToolTipRadius, c.tipRadius, 1e-12);
    EXPECT_NEAR(gear.ToolPitch, std::numbers::pi * mn, 1e-12);
    EXPECT_NEAR(gear.ToolThickness, std::numbers::pi * mn / 2, 1e-12);
  }
}

struct FlankCase {
  const char* name;
  const char* fixture;
  uint8_t gearNo;
  bool internal;
  int32_t count;  // CalcPoint_Count, both flank pieces
  // For the rack pair this is the pitch diameter less twice the tool addendum: 60 - 2 * 2.5 = 55
  // and 40 - 5 = 35. An internal gear has its root circle outside the tip circle.
  double df;      // root diameter of the built flank
  bool leftSide;  // the flank lies at x < 0 (internal gear)
};

TEST_F(GearDataTest, EachClassBuildsTheFlankOfItsProcess) {
  const FlankCase cases[] = {
      {"rack-cut external, Z 30", "rack_pair.ini", 0, false, 5, 55.0, false},
      {"rack-cut external, Z 20, 9 points", "rack_pair.ini", 1, false, 9, 35.0, false},
      {"shaper-cut external, Z 20", "shaper_pair.ini", 0, false, 5, 35.0, false},
      {"shaper-cut internal, Z 60", "internal_pair.ini", 1, true, 5, 125.0, true},
  };
  for (const FlankCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = WriteFixture(c.fixture);
    // The two classes are separate types whose objects end with their branch, so the results are
    // copied out for the common checks.
    std::vector<gears::TProfilePoint> fillet, involute;
    double df = 0, da = 0;
    if (c.internal) {
      gears::TGearInc gear(path, c.gearNo, 0, c.count, c.count, gears::kGearJunctionEps);
      gear.BuildFlank();
      fillet = gear.FilletPoints;
      involute = gear.InvolutePoints;
      df = gear.RootDiameter;
      da = gear.Da;
    } else {
      gears::TGearExc gear(path, c.gearNo, 0, c.count, c.count, gears::kGearJunctionEps);
      gear.BuildFlank();
      fillet = gear.FilletPoints;
      involute = gear.InvolutePoints;
      df = gear.RootDiameter;
      da = gear.Da;
    }
    // These must stop the test on failure, as front() and back() below are undefined on an empty
    // vector.
    ASSERT_EQ(fillet.size(), static_cast<size_t>(c.count));
    ASSERT_EQ(involute.size(), static_cast<size_t>(c.count));
    EXPECT_NEAR(df, c.df, 1e-9);
    // Both pieces start at the junction; the fillet ends on the root circle, the involute on
    // the tip circle.
    EXPECT_DOUBLE_EQ(fillet.front().x, involute.front().x);
    EXPECT_DOUBLE_EQ(fillet.front().y, involute.front().y);
    EXPECT_NEAR(Radius(fillet.back()), df / 2, 1e-9);
    EXPECT_NEAR(Radius(involute.back()), da / 2, 1e-9);
    EXPECT_EQ(fillet.back().x < 0, c.leftSide);
    EXPECT_EQ(involute.back().x < 0, c.leftSide);
  }
}

// An unknown mode is no error: Draw still returns a valid group, only an empty one, and the
// computed flank stays readable in the object.
TEST_F(GearDataTest, ModesOutsideZeroToThreeBuildTheFlankButDrawNothing) {
  for (int32_t mode : {4, 255, -1}) {
    SCOPED_TRACE(mode);
    host::ResetDocument(1);
    gears::TGearExc gear(WriteFixture("rack_pair.ini"), 0, mode, 5, 5, gears::kGearJunctionEps);
    const host::GroupRef result = gear.Draw();
    EXPECT_NE(result, 0);
    EXPECT_TRUE(host::GroupMembers(result).empty());
    EXPECT_TRUE(host::Objects().empty());
    EXPECT_NEAR(gear.RootDiameter, 55.0, 1e-9);
    EXPECT_EQ(gear.FilletPoints.size(), 5u);
  }
}

// Data that cannot make a gear: the call ends with GearError and nothing is drawn.
struct RefusedCase {
  const char* name;
  std::vector<std::string> lines;
  bool internal;
  uint8_t gearNo;
  int32_t count;
};

TEST_F(GearDataTest, DataThatMakesNoGearEndsTheCallBeforeDrawing) {
  const std::vector<std::string> rack = GearFixtureLines("rack_pair.ini");
  // Added lines land at the end of the file and so belong to its last section. The fixture has no
  // KindOfProcess_2, so adding one makes no duplicate key.
  auto with = [&](std::vector<std::string> extra) {
    std::vector<std::string> lines = rack;
    lines.insert(lines.end(), extra.begin(), extra.end());
    return lines;
  };
  // The fixture without its line of that key, and with a line of the key's new value.
  auto without = [&](const std::string& prefix) {
    // The prefix must include the equals sign, so that only the exact key at the start of a line
    // matches.
    std::vector<std::string> lines;
    for (const std::string& l : rack)
      if (l.rfind(prefix, 0) != 0) lines.push_back(l);
    return lines;
  };
  // The old line is removed first, so the result doesn't depend on which of two equal keys the
  // reader would take.
  auto replaced = [&](const std::string& prefix, const std::string& line) {
    std::vector<std::string> lines = without(prefix);
    lines.push_back(line);
    return lines;
  };
  // Teeth are read as an integer, so "20.0" gives 0 and is refused like a missing key. Without its
  // process kind the internal gear falls back to the cutter, for which this rack file gives no
  // teeth.
  const RefusedCase cases[] = {
      {"no teeth key", without("Z1="), false, 0, 5},
      {"teeth written as a real read as 0", replaced("Z2=", "Z2=20.0"), false, 1, 5},
      {"negative teeth", replaced("Z2=", "Z2=-20"), false, 1, 5},
      {"gear number 2 reads no gear", rack, false, 2, 5},
      {"process kind in other letter case", with({"KindOfProcess_2=kprack"}), false, 1, 5},
      {"unknown process kind", with({"KindOfProcess_2=kpHob"}), false, 1, 5},
      {"a rack cannot cut an internal gear", rack, true, 0, 5},
      {"internal gear without cutter teeth", without("KindOfProcess_1="), true, 0, 5},
      {"one point per flank piece", rack, false, 0, 1},
      {"empty file", {}, false, 0, 5},
  };
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.name);
    host::ResetDocument(1);
    const std::string path = Write(c.lines);
    if (c.internal) {
      // Construction stands outside the expectation: bad data must pass the constructor and fail
      // only in Draw.
      gears::TGearInc gear(path, c.gearNo, 0, c.count, c.count, gears::kGearJunctionEps);
      EXPECT_THROW(gear.Draw(), gears::GearError);
    } else {
      gears::TGearExc gear(path, c.gearNo, 0, c.count, c.count, gears::kGearJunctionEps);
      EXPECT_THROW(gear.Draw(), gears::GearError);
    }
    EXPECT_TRUE(host::Objects().empty());
    EXPECT_TRUE(host::CheckDocument().empty());
  }
}

// Unlike an empty file, which is refused at Draw, a file that can't be opened already fails in the
// constructor. Index 99 is never written here, as Write uses 4.
TEST_F(GearDataTest, AnAbsentFileEndsTheCall) {
  const std::string path = (tmp_.Folder() / "tabl_excw.tas99").string();
  EXPECT_THROW(gears::TGearExc(path, 0, 0, 5, 5, gears::kGearJunctionEps), gears::GearError);
  EXPECT_THROW(gears::TGearInc(path, 0, 0, 5, 5, gears::kGearJunctionEps), gears::GearError);
}

}  // namespace
