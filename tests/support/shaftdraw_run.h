// Test helper for runs of a program such as shaftdraw: one run with its exit code and its error
// output, a private folder per test (its own TMPDIR, so that the calculation data files of tests
// running side by side never meet), and a saved drawing file made the host's document.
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

// Runs the program with the arguments (each quoted for the shell), its standard output to
// outFile and its error output to errFile, which is read back into the result.
ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::filesystem::path& outFile,
                         const std::filesystem::path& errFile);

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
  // Runs the program with the arguments, its output kept in the folder.
  ProgramResult Run(const std::string& program, const std::vector<std::string>& args) const {
    return RunProgram(program, args, Path("stdout.txt"), Path("stderr.txt"));
  }

 private:
  std::filesystem::path folder_;
  TmpDirScope tmp_;
};

}  // namespace testsupport
