// The INI reader stand-in: the Windows reader's rules that the settings rely on.
#include "platform/ini_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

TEST(IniFileTest, KeysMatchWithoutCaseAndTheFirstOfRepeatedKeysWins) {
  const auto path = std::filesystem::temp_directory_path() /
                    ("shaft-ini-test-" + std::to_string(getpid()) + ".Ini");
  // The unnamed stream closes at the end of this statement, so the text is on disk before the
  // reader opens it. The spaces around "1" must be trimmed, and the malformed line must not stop
  // the reader from reaching Hatch_Angle after it.
  std::ofstream(path) << "[config_generatesection]\r\nhatch = 1 \r\nHATCH=2\r\n"
                         "this line is malformed\r\nHatch_Angle=45,5\r\n";
  const platform::IniFile ini(path.string());
  EXPECT_TRUE(ini.Opened());
  EXPECT_EQ(ini.ReadString("Config_GenerateSection", "Hatch", "d"), "1");
  // The decimal comma comes back untouched: the reader returns text and converts no numbers.
  EXPECT_EQ(ini.ReadString("Config_GenerateSection", "Hatch_Angle", "d"), "45,5");
  EXPECT_EQ(ini.ReadString("Config_GenerateSection", "Missing", "d"), "d");
  EXPECT_EQ(ini.ReadString("Other", "Hatch", "d"), "d");
  std::filesystem::remove(path);
}

TEST(IniFileTest, MissingFileGivesDefaults) {
  // A reader that opened nothing can still be asked and answers with the caller's default.
  const platform::IniFile ini("/nonexistent/Shaft.Ini");
  EXPECT_FALSE(ini.Opened());
  EXPECT_EQ(ini.ReadString("Config_GenerateSection", "Hatch", "0"), "0");
}

}  // namespace
