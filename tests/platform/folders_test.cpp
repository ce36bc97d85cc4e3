// Folder lookups and the settable folders and pause of the stand-in.
#include "platform/folders.h"

#include <gtest/gtest.h>

#include <chrono>

#include "platform/pause.h"

namespace {

TEST(FoldersTest, ModuleFolderOfTheProgramIsTheExecutablesFolder) {
  // A static object has its address inside the loaded program image, so looking up its module must
  // lead to the executable's own folder.
  static const int anchor = 0;
  const std::string folder = platform::ExecutableFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '/');
  EXPECT_EQ(platform::ModuleFolderOf(&anchor), folder);
}

TEST(FoldersTest, FolderSettingsEndInOneSeparatorAndUseSlashes) {
  // Both folders are process-wide, so their values are kept here and put back at the end for the
  // tests that run later.
  const std::string design = platform::DesignAppFolder();
  const std::string system = platform::HostSystemFolder();
  EXPECT_EQ(design, std::string(SHAFT_BUILD_DATA_DIR) + "/");
  EXPECT_EQ(system, std::string(SHAFT_BUILD_DATA_DIR) + "/host/");
  // Backslashes turn into slashes and the missing last separator is added; the host folder below
  // already ends in one and gets no second.
  platform::SetDesignAppFolder("C:\\Shaft\\Data");
  EXPECT_EQ(platform::DesignAppFolder(), "C:/Shaft/Data/");
  platform::SetHostSystemFolder("/opt/host/system/");
  EXPECT_EQ(platform::HostSystemFolder(), "/opt/host/system/");
  platform::SetDesignAppFolder(design);
  platform::SetHostSystemFolder(system);
}

TEST(PauseTest, SetLengthOverridesTheAskedLength) {
  platform::SetPauseLength(0);
  const auto start = std::chrono::steady_clock::now();
  platform::ProcessMessagesPause(1000);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
  // A negative length reads back as -1 whatever its size, which also ends the zero length set
  // above.
  platform::SetPauseLength(-5);
  EXPECT_EQ(platform::PauseLength(), -1);
}

}  // namespace
