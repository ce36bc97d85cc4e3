// Test helper for files: a TMPDIR folder of the test's own (so that test programs running side by
// side never share the fixed names of the calculation data files), a whole file read back, and
// the lines of a fixture file of tests/data/gears.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

// Points TMPDIR at a folder that already exists; when it goes, TMPDIR is set back as it was (or
// unset if it was unset). The folder is left alone.
class TmpDirSetting {
 public:
  explicit TmpDirSetting(const std::filesystem::path& folder);
  ~TmpDirSetting();
  TmpDirSetting(const TmpDirSetting&) = delete;
  TmpDirSetting& operator=(const TmpDirSetting&) = delete;

 private:
  std::string saved_;
  bool hadTmpDir_ = false;
};

// Makes the folder afresh and points TMPDIR at it; when it goes, TMPDIR is set back and the
// folder removed.
class TmpDirScope {
 public:
  explicit TmpDirScope(std::filesystem::path folder);
  ~TmpDirScope();
  TmpDirScope(const TmpDirScope&) = delete;
  TmpDirScope& operator=(const TmpDirScope&) = delete;

  const std::filesystem::path& Folder() const { return folder_; }
  // The private folder the platform keeps below it for this user ("shaftdraw-<uid>").
  std::filesystem::path PrivateFolder() const;

 private:
  static const std::filesystem::path& MadeAfresh(const std::filesystem::path& folder);

  std::filesystem::path folder_;
  TmpDirSetting setting_;
};

// "<prefix>-<process id>-<test name>" in the system's temporary folder, for the running test.
std::filesystem::path PerTestTempFolder(const std::string& prefix);

// The file's bytes, empty when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

// The lines of a fixture file of tests/data/gears, without line-end carriage returns; fails the
// test when the file cannot be opened.
std::vector<std::string> GearFixtureLines(const std::string& name);

}  // namespace testsupport
