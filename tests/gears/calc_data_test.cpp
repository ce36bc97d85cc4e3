// Calculation data files: names with the tree index, contents and safe replacement in the private
// temporary folder, and the reading of reals and integers with their defaults.
#include "gears/calc_data.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "tests/support/test_files.h"

namespace {

namespace fs = std::filesystem;

using testsupport::ReadFile;

// Every test writes into a temporary base folder of its own (TMPDIR), so parallel test
// processes never share the fixed file names.
class CalcDataTest : public ::testing::Test {
 protected:
  fs::path Private() const { return tmp_.PrivateFolder(); }
  const fs::path& Base() const { return tmp_.Folder(); }

  testsupport::TmpDirScope tmp_{testsupport::PerTestTempFolder("calc-data-test")};
};

struct NameCase {
  const char* name;
  gears::CalcFile file;
  const char* expected;  // for tree index 12
};

TEST_F(CalcDataTest, FileNamesCarryTheTreeIndexButTheVBeltPulleys) {
  const NameCase cases[] = {
      {"external gear", gears::CalcFile::ExternalGear, "tabl_excw.tas12"},
      {"internal gear", gears::CalcFile::InternalGear, "tabl_Incw.tas12"},
      {"bevel SPB", gears::CalcFile::BevelGearSPB, "tabl_SPBw.tas12"},
      {"bevel STB", gears::CalcFile::BevelGearSTB, "tabl_stbw.tas12"},
      {"worm", gears::CalcFile::Worm, "abl_wcww.tas12"},
      {"chain sprocket", gears::CalcFile::ChainSprocket, "chai_rolw.tas12"},
      {"V-belt pulley", gears::CalcFile::VBeltPulley, "belt_veew.tas"},
      {"toothed-belt pulley", gears::CalcFile::ToothedBeltPulley, "toothedbelt.tas12"},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(gears::CalcFileName(c.file, 12), c.expected);
  }
  EXPECT_EQ(gears::CalcFileName(gears::CalcFile::VBeltPulley, 3), "belt_veew.tas");
  // Word 13 of an external gear element picks the pair's file.
  EXPECT_EQ(gears::ExternalGearCalcFile(0), gears::CalcFile::ExternalGear);
  EXPECT_EQ(gears::ExternalGearCalcFile(1), gears::CalcFile::InternalGear);
}

TEST_F(CalcDataTest, LinesAreWrittenWithCrLfAndReplaceTheOldFile) {
  const std::string path = gears::WriteCalcDataFile(gears::CalcFile::ExternalGear, 12,
                                                    {"[CalcData]", "Mn=2,5", "Z1=17"});
  EXPECT_EQ(path, (Private() / "tabl_excw.tas12").string());
  EXPECT_EQ(ReadFile(path), "[CalcData]\r\nMn=2,5\r\nZ1=17\r\n");
  struct stat st {};
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  // The next writing of the same name replaces the file, even with a shorter text.
  gears::WriteCalcDataFile(gears::CalcFile::ExternalGear, 12, {"[CalcData]"});
  EXPECT_EQ(ReadFile(path), "[CalcData]\r\n");
  // An element without calculation lines still gets its (empty) file.
  const std::string empty = gears::WriteCalcDataFile(gears::CalcFile::InternalGear, 12, {});
  EXPECT_TRUE(fs::exists(empty));
  EXPECT_EQ(ReadFile(empty), "");
}

TEST_F(CalcDataTest, APlantedLinkIsReplacedNotFollowed) {
  fs::create_directories(Private());
  const fs::path victim = Base() / "victim.txt";
  std::ofstream(victim) << "keep";
  fs::create_symlink(victim, Private() / "tabl_excw.tas3");

  const std::string path =
      gears::WriteCalcDataFile(gears::CalcFile::ExternalGear, 3, {"[CalcData]", "Z1=20"});
  EXPECT_EQ(ReadFile(victim), "keep");
  EXPECT_FALSE(fs::is_symlink(path));
  EXPECT_EQ(gears::CalcDataReader(path).ReadInteger("Z1"), 20);
}

struct KeyCase {
  const char* name;
  const char* line;  // empty: the key is missing
  double real;       // ReadReal("K")
  int32_t integer;   // ReadInteger("K")
};

TEST_F(CalcDataTest, RealsTakeACommaOrAPointAndIntegersOnlyIntegers) {
  const KeyCase cases[] = {
      {"decimal comma", "K=2,5", 2.5, 0},
      {"decimal point", "K=2.5", 2.5, 0},
      {"blanks around", "K =  7 ", 7.0, 7},
      {"real written as integer", "K=20", 20.0, 20},
      {"integer written as real", "K=20.0", 20.0, 0},
      {"hexadecimal integer", "K=$1A", 0.0, 26},
      {"negative", "K=-0,3", -0.3, 0},
      {"no number", "K=abc", 0.0, 0},
      {"empty value", "K=", 0.0, 0},
      {"missing key", "", 0.0, 0},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> lines = {"[CalcData]", "Other=1"};
    if (*c.line != 0) lines.push_back(c.line);
    const gears::CalcDataReader in(gears::WriteCalcDataFile(gears::CalcFile::Worm, 1, lines));
    ASSERT_TRUE(in.Opened());
    EXPECT_DOUBLE_EQ(in.ReadReal("K"), c.real);
    EXPECT_EQ(in.ReadInteger("K"), c.integer);
  }
}

TEST_F(CalcDataTest, OnlySectionCalcDataIsRead) {
  const gears::CalcDataReader in(gears::WriteCalcDataFile(
      gears::CalcFile::VBeltPulley, 0,
      {"Mn=9", "[Other]", "Mn=8", "KindOfProcess_1=kpRack", "[CalcData]", "Z1=20"}));
  EXPECT_DOUBLE_EQ(in.ReadReal("Mn"), 0.0);
  EXPECT_EQ(in.ReadText("KindOfProcess_1", "kpGearShaperCutter"), "kpGearShaperCutter");
  EXPECT_EQ(in.ReadInteger("Z1"), 20);
}

TEST_F(CalcDataTest, AMissingFileReadsAsDefaults) {
  const gears::CalcDataReader in((Base() / "no_such_file.tas1").string());
  EXPECT_FALSE(in.Opened());
  EXPECT_DOUBLE_EQ(in.ReadReal("Mn"), 0.0);
  EXPECT_EQ(in.ReadInteger("Z1"), 0);
  EXPECT_EQ(in.ReadText("KindOfProcess_1", "kpRack"), "kpRack");
}

}  // namespace
