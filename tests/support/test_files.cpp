// Test helper for files: a per-test TMPDIR folder, whole files read back, gears fixture lines.
#include "tests/support/test_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace testsupport {

TmpDirSetting::TmpDirSetting(const std::filesystem::path& folder) {
  const char* old = std::getenv("TMPDIR");
  hadTmpDir_ = old != nullptr;
  if (hadTmpDir_) saved_ = old;
  setenv("TMPDIR", folder.c_str(), 1);
}

TmpDirSetting::~TmpDirSetting() {
  if (hadTmpDir_) {
    setenv("TMPDIR", saved_.c_str(), 1);
  } else {
    unsetenv("TMPDIR");
  }
}

const std::filesystem::path& TmpDirScope::MadeAfresh(const std::filesystem::path& folder) {
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

TmpDirScope::TmpDirScope(std::filesystem::path folder)
    : folder_(std::move(folder)), setting_(MadeAfresh(folder_)) {}

TmpDirScope::~TmpDirScope() {
  // The setting's destructor puts TMPDIR back after this body has run.
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

std::filesystem::path TmpDirScope::PrivateFolder() const {
  return folder_ / ("shaftdraw-" + std::to_string(getuid()));
}

std::filesystem::path PerTestTempFolder(const std::string& prefix) {
  // A parameterised test's name carries a '/', which would make a nested folder.
  std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  std::replace(name.begin(), name.end(), '/', '_');
  return std::filesystem::temp_directory_path() /
         (prefix + "-" + std::to_string(getpid()) + "-" + name);
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> GearFixtureLines(const std::string& name) {
  std::ifstream in(std::filesystem::path(SHAFT_TEST_DATA_DIR) / "gears" / name);
  EXPECT_TRUE(in) << name;
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

}  // namespace testsupport
