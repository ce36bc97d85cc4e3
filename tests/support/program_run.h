// Test helper that runs a program of the build (shaftdraw) directly, without a shell between, and
// reports its exit code, its processor time and its own peak memory; a runaway run is killed.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

struct ProgramRun {
  int code = -1;       // exit code; -1 when killed by a signal
  double seconds = 0;  // processor time, user and system
  long maxRssKb = 0;   // the program's own peak resident memory
  std::string err;     // what it wrote on stderr
};

// Runs the program with the arguments; stdout is dropped, stderr goes to errFile and is read back.
// The program is killed after timeLimitSeconds of processor time and, outside the sanitizers, its
// address space is capped at 4 GB, so that a runaway run fails its test instead of filling the
// machine.
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                      const std::filesystem::path& errFile, unsigned timeLimitSeconds = 60);

}  // namespace testsupport
