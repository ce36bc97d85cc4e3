// Test helper for runs of shaftdraw: a private folder per test (its own TMPDIR, so that the
// calculation data files of tests running side by side never meet), a run in it, and a saved
// drawing file made the host's document.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/program_run.h"
#include "tests/support/test_files.h"

namespace testsupport {

// Makes the document of a drawing file that shaftdraw saved the host's current document; fails
// the test when the file is no saved drawing.
void LoadSavedDrawing(const std::filesystem::path& file);

class ShaftdrawFolder {
 public:
  // Made afresh under the system's temporary folder, named after the process and the test.
  explicit ShaftdrawFolder(const std::string& prefix);
  ~ShaftdrawFolder();
  ShaftdrawFolder(const ShaftdrawFolder&) = delete;
  ShaftdrawFolder& operator=(const ShaftdrawFolder&) = delete;

  std::filesystem::path Path(const std::string& name) const { return folder_ / name; }
  // Runs the program with the arguments, its error output kept in the folder.
  ProgramRun Run(const std::string& program, const std::vector<std::string>& args) const {
    return RunProgram(program, args, Path("stderr.txt"));
  }

 private:
  std::filesystem::path folder_;
  TmpDirScope tmp_;
};

}  // namespace testsupport
