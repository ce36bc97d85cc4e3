// Safe temporary files: private folder checks and files that do not follow planted links.
#include "platform/temp_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class TempFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    base_ = fs::temp_directory_path() /
            ("shaft-temp-test-" + std::to_string(getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(base_);
    fs::create_directories(base_);
    const char* old = std::getenv("TMPDIR");
    if (old != nullptr) old_tmpdir_ = old;
    had_tmpdir_ = old != nullptr;
    setenv("TMPDIR", base_.c_str(), 1);
  }
  void TearDown() override {
    if (had_tmpdir_) {
      setenv("TMPDIR", old_tmpdir_.c_str(), 1);
    } else {
      unsetenv("TMPDIR");
    }
    fs::remove_all(base_);
  }
  fs::path Private() const { return base_ / ("shaftdraw-" + std::to_string(getuid())); }

  fs::path base_;
  std::string old_tmpdir_;
  bool had_tmpdir_ = false;
};

TEST_F(TempFilesTest, FolderIsMadePrivate) {
  EXPECT_EQ(platform::PrivateTempFolder(), Private().string() + "/");
  struct stat st {};
  ASSERT_EQ(stat(Private().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_EQ(st.st_uid, getuid());
}

TEST_F(TempFilesTest, FolderOpenToOthersIsClosed) {
  fs::create_directory(Private());
  chmod(Private().c_str(), 0777);
  platform::PrivateTempFolder();
  struct stat st {};
  ASSERT_EQ(stat(Private().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(TempFilesTest, FolderThatIsALinkIsRefused) {
  fs::create_directory(base_ / "elsewhere");
  fs::create_directory_symlink(base_ / "elsewhere", Private());
  EXPECT_THROW(platform::PrivateTempFolder(), std::runtime_error);
  EXPECT_THROW(platform::WritePrivateTempFile("tabl_excw.tas3", "x"), std::runtime_error);
}

TEST_F(TempFilesTest, WritesReplaceAnOldFileAndNeverFollowAPlantedLink) {
  const std::string path = platform::WritePrivateTempFile("tabl_excw.tas3", "first");
  EXPECT_EQ(path, (Private() / "tabl_excw.tas3").string());
  EXPECT_EQ(ReadFile(path), "first");
  platform::WritePrivateTempFile("tabl_excw.tas3", "[CalcData]\r\nZ1=20\r\n");
  EXPECT_EQ(ReadFile(path), "[CalcData]\r\nZ1=20\r\n");

  // A link planted under the file's name is replaced by a new file; its target stays.
  const fs::path victim = base_ / "victim";
  std::ofstream(victim) << "keep";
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

TEST_F(TempFilesTest, NamesThatAreNoPlainFileNamesAreRefused) {
  for (const char* name : {"", ".", "..", "../x", "a/b", "/etc/passwd"}) {
    EXPECT_THROW(platform::WritePrivateTempFile(name, "x"), std::runtime_error) << name;
  }
}

}  // namespace
