// Safe temporary files: private folder checks and files that do not follow planted links.
#include "platform/temp_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "tests/support/test_files.h"

namespace {

namespace fs = std::filesystem;

using testsupport::ReadFile;

class TempFilesTest : public ::testing::Test {
 protected:
  fs::path Private() const { return tmp_.PrivateFolder(); }
  const fs::path& Base() const { return tmp_.Folder(); }

  // A new fixture is built for each test, so this scope is in place before the test body asks for
  // the private folder.
  testsupport::TmpDirScope tmp_{testsupport::PerTestTempFolder("shaft-temp-test")};
};

TEST_F(TempFilesTest, FolderIsMadePrivate) {
  EXPECT_EQ(platform::PrivateTempFolder(), Private().string() + "/");
  struct stat st {};
  ASSERT_EQ(stat(Private().c_str(), &st), 0);
  // The mask keeps the permission bits and drops the file type that st_mode also holds.
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_EQ(st.st_uid, getuid());
}

TEST_F(TempFilesTest, FolderOpenToOthersIsClosed) {
  fs::create_directory(Private());
  // The mode given at creation is cut by the process umask, so chmod is needed to open the folder
  // to everybody for certain.
  chmod(Private().c_str(), 0777);
  platform::PrivateTempFolder();
  struct stat st {};
  ASSERT_EQ(stat(Private().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(TempFilesTest, FolderThatIsALinkIsRefused) {
  fs::create_directory(Base() / "elsewhere");
  // The link leads to a real directory, so a check that followed it would find nothing wrong; the
  // link itself has to be noticed. All three entry points must then throw.
  fs::create_directory_symlink(Base() / "elsewhere", Private());
  EXPECT_THROW(platform::PrivateTempFolder(), std::runtime_error);
  EXPECT_THROW(platform::WritePrivateTempFile("tabl_excw.tas3", "x"), std::runtime_error);
  EXPECT_THROW(platform::RunTempFolder(), std::runtime_error);
}

TEST_F(TempFilesTest, WritesReplaceAnOldFileAndNeverFollowAPlantedLink) {
  const std::string path = platform::WritePrivateTempFile("tabl_excw.tas3", "first");
  EXPECT_EQ(path, (Private() / "tabl_excw.tas3").string());
  EXPECT_EQ(ReadFile(path), "first");
  platform::WritePrivateTempFile("tabl_excw.tas3", "[CalcData]\r\nZ1=20\r\n");
  EXPECT_EQ(ReadFile(path), "[CalcData]\r\nZ1=20\r\n");

  // A link planted under the file's name is replaced by a new file; its target stays.
  const fs::path victim = Base() / "victim";
  std::ofstream(victim) << "keep";
  // The file has to go first, because create_symlink fails on a path that exists. A write through
  // the link would turn "keep" into "data" in the target.
  fs::remove(path);
  fs::create_symlink(victim, path);
  platform::WritePrivateTempFile("tabl_excw.tas3", "data");
  EXPECT_EQ(ReadFile(victim), "keep");
  EXPECT_FALSE(fs::is_symlink(path));
  EXPECT_EQ(ReadFile(path), "data");
  struct stat st {};
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(TempFilesTest, ARunFolderHoldsTheRunsFilesAndGoesWithIt) {
  std::string folder;
  std::string file;
  {
    // The run folder lives as long as this object: the closing brace removes it together with the
    // file in it, before the checks below.
    const platform::RunTempFolder run;
    folder = run.Path();
    // The path ends in a slash, so the first parent_path only drops that slash and the second
    // reaches the enclosing folder: "/p/run/" gives "/p/run", then "/p".
    EXPECT_EQ(fs::path(folder).parent_path().parent_path(), Private());
    // While a run is alive the private folder is the run's own, which is why the write below lands
    // there without being told.
    EXPECT_EQ(platform::PrivateTempFolder(), folder);
    file = platform::WritePrivateTempFile("tabl_excw.tas3", "data");
    EXPECT_EQ(file, folder + "tabl_excw.tas3");
    EXPECT_EQ(ReadFile(file), "data");
    // Runs do not nest. The error is a logic_error, unlike the runtime_error of a refused folder.
    EXPECT_THROW(platform::RunTempFolder(), std::logic_error);
  }
  EXPECT_FALSE(fs::exists(folder));
  EXPECT_EQ(platform::PrivateTempFolder(), Private().string() + "/");
}

TEST_F(TempFilesTest, NamesThatAreNoPlainFileNamesAreRefused) {
  // A slash is refused even in "a/b", which would stay below the folder.
  for (const char* name : {"", ".", "..", "../x", "a/b", "/etc/passwd"}) {
    EXPECT_THROW(platform::WritePrivateTempFile(name, "x"), std::runtime_error) << name;
  }
}

}  // namespace
