// Test helper for runs of shaftdraw: a private folder per test (its own TMPDIR, so that the
// calculation data files of tests running side by side never meet) and one run of the program.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/test_files.h"

namespace testsupport {

struct ProgramResult {
  int code = -1;    // the exit code, -1 when the program did not exit normally
  std::string err;  // what it wrote to stderr
};

class ShaftdrawFolder {
 public:
  // Made afresh under the system's temporary folder, named after the process and the test.
  explicit ShaftdrawFolder(const std::string& prefix);
  ~ShaftdrawFolder();
  ShaftdrawFolder(const ShaftdrawFolder&) = delete;
  ShaftdrawFolder& operator=(const ShaftdrawFolder&) = delete;

  std::filesystem::path Path(const std::string& name) const { return folder_ / name; }
  // Runs the program with the arguments, its output kept in the folder.
  ProgramResult Run(const std::string& program, const std::vector<std::string>& args) const;

 private:
  std::filesystem::path folder_;
  TmpDirScope tmp_;
};

}  // namespace testsupport
