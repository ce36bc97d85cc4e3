// Reading "Shaft.Ini": defaults, low bytes, decimal commas and the two generators' rules.
#include "core/settings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/paths.h"
#include "platform/folders.h"

namespace {

using core::ConfigReader;
using core::ReadIniFile;
using core::TGenerateConfig;

const std::string kFixture = std::string(SHAFT_TEST_DATA_DIR) + "/settings/Shaft.Ini";

// Settings files written for one test, removed after it.
class ReadIniTest : public ::testing::Test {
 protected:
  // remove_all returns 0 for a folder that does not exist, so tests that never call WriteSettings
  // pass through here without an error.
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Writes one settings file with the lines under the section header.
  std::string WriteSettings(const std::string& lines) {
    std::filesystem::create_directories(dir_);
    // The counter gives each call its own file name, so a path returned earlier in the same test
    // still holds its old content after later calls.
    const auto path = dir_ / ("Shaft" + std::to_string(count_++) + ".Ini");
    // The stream is a temporary that is destroyed at the end of this statement. That flushes and
    // closes the file before the path is handed back for reading.
    std::ofstream(path) << "[Config_GenerateSection]\r\n" << lines;
    return path.string();
  }

  // The process id keeps test processes that run at the same time out of each other's folder,
  // which TearDown deletes whole.
  const std::filesystem::path dir_ =
      std::filesystem::temp_directory_path() / ("shaft-settings-" + std::to_string(getpid()));
  int count_ = 0;
};

// CalcPoint_Count is the one field here whose default is not zero, so a zero-filled struct would
// fail this check.
void ExpectDefaults(const TGenerateConfig& c) {
  EXPECT_EQ(c.SimpleDraw, 0);
  EXPECT_EQ(c.Hatch, 0);
  EXPECT_EQ(c.Hatch_Angle, 0.0);
  EXPECT_EQ(c.Hatch_Step, 0.0);
  EXPECT_EQ(c.CreateNewView, 0);
  EXPECT_EQ(c.OtherMashtView, 0);
  EXPECT_EQ(c.UnitElemSectionsToMacro, 0);
  EXPECT_EQ(c.VarPositionSection, 0);
  EXPECT_EQ(c.CalcPoint_Count, 5);
}

TEST_F(ReadIniTest, FixtureFileGivesEveryRule) {
  const TGenerateConfig c = ReadIniFile(kFixture, ConfigReader::Views);
  EXPECT_EQ(c.SimpleDraw, 1);  // x1: hexadecimal
  EXPECT_EQ(c.Hatch, 1);
  EXPECT_EQ(c.Hatch_Angle, 45.5);  // decimal comma
  EXPECT_EQ(c.Hatch_Step, 0.0);    // abc is no number
  EXPECT_EQ(c.CreateNewView, 1);   // 257: low byte
  EXPECT_EQ(c.OtherMashtView, 1);
  EXPECT_EQ(c.UnitElemSectionsToMacro, 255);  // -1: low byte
  EXPECT_EQ(c.VarPositionSection, 0);         // not an integer: default
  EXPECT_EQ(c.CalcPoint_Count, 5);            // absent
}

TEST_F(ReadIniTest, MissingOrMalformedFilesGiveTheDefaults) {
  ExpectDefaults(ReadIniFile("/nonexistent/Shaft.Ini", ConfigReader::Sections));
  // This path exists but names a folder, a different failure from the missing file above.
  ExpectDefaults(ReadIniFile(std::filesystem::temp_directory_path().string(), ConfigReader::Views));
  ExpectDefaults(
      ReadIniFile(WriteSettings("\x01\x02 garbage\r\n[broken\r\n=\r\n"), ConfigReader::Views));
  // The keys of another section are not read.
  const auto path = WriteSettings("");
  // Opening the stream again truncates the file, so the section header that WriteSettings wrote is
  // gone and [Other] is the only section left.
  std::ofstream(path) << "[Other]\r\nHatch=1\r\nCalcPoint_Count=9\r\n";
  ExpectDefaults(ReadIniFile(path, ConfigReader::Views));
}

// A value is first read as a 32-bit integer and then cut to 16 bits: 70000 gives 4464. Text that
// fails the first step, such as 1.5 or 9999999999, gives the default 5 and is not wrapped.
TEST_F(ReadIniTest, IntegerKeysKeepTheirLowBitsOrTheirDefault) {
  const struct {
    const char* line;
    uint16_t count;
  } cases[] = {
      {"CalcPoint_Count=12", 12},        {"CalcPoint_Count=70000", 70000 - 65536},
      {"CalcPoint_Count=-1", 65535},     {"CalcPoint_Count=$10", 16},
      {"CalcPoint_Count=1.5", 5},        {"CalcPoint_Count=", 5},
      {"CalcPoint_Count=9999999999", 5},
  };
  for (const auto& c : cases) {
    // The case lines carry no line end, so this also checks that an unterminated last line is
    // read.
    EXPECT_EQ(ReadIniFile(WriteSettings(c.line), ConfigReader::Views).CalcPoint_Count, c.count)
        << c.line;
  }
}

TEST_F(ReadIniTest, SectionGeneratorAsksForAScaleOnlyWithNewViews) {
  const std::string path = WriteSettings("CreateNewView=0\r\nOtherMashtView=1\r\n");
  // The file says OtherMashtView=1, but with CreateNewView=0 the Sections reader reports 0, while
  // the Views reader below keeps the 1 from the same file.
  EXPECT_EQ(ReadIniFile(path, ConfigReader::Sections).OtherMashtView, 0);
  EXPECT_EQ(ReadIniFile(path, ConfigReader::Views).OtherMashtView, 1);
  const std::string with_views = WriteSettings("CreateNewView=1\r\nOtherMashtView=1\r\n");
  EXPECT_EQ(ReadIniFile(with_views, ConfigReader::Sections).OtherMashtView, 1);
  // 256 has a low byte of 0: no new views, so no scale either.
  const std::string wrapped = WriteSettings("CreateNewView=256\r\nOtherMashtView=1\r\n");
  EXPECT_EQ(ReadIniFile(wrapped, ConfigReader::Sections).OtherMashtView, 0);
}

TEST_F(ReadIniTest, ReadIniLooksInTheDesignApplicationsFolder) {
  const std::string saved = platform::DesignAppFolder();
  platform::SetDesignAppFolder(std::string(SHAFT_TEST_DATA_DIR) + "/settings");
  // The folder was set without a trailing slash; the library path must come back with one.
  EXPECT_EQ(core::GetHostLibraryPath(), std::string(SHAFT_TEST_DATA_DIR) + "/settings/");
  EXPECT_EQ(core::ReadIni(ConfigReader::Views).Hatch_Angle, 45.5);
  // The folder setting outlives the test, so the saved value is put back for the tests that
  // follow.
  platform::SetDesignAppFolder(saved);
}

}  // namespace
