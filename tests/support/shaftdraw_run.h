// Test helper for runs of a program such as shaftdraw: one run with its exit code and its error
// output, and a saved drawing file made the host's document.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

struct ProgramResult {
  int code = -1;  // the exit code, -1 when the program did not exit normally
  std::string err;
};

// Runs the program with the arguments (each quoted for the shell), its standard output to
// outFile and its error output to errFile, which is read back into the result.
ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::filesystem::path& outFile,
                         const std::filesystem::path& errFile);

// Makes the document of a drawing file that shaftdraw saved the host's current document; fails
// the test when the file is no saved drawing.
void LoadSavedDrawing(const std::filesystem::path& file);

}  // namespace testsupport
