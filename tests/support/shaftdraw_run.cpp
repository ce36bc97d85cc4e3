// Test helper for runs of shaftdraw: the private folder and one run of the program.
#include "tests/support/shaftdraw_run.h"

#include <sys/wait.h>

#include <cstdlib>

namespace testsupport {

namespace {

std::string Quote(const std::string& arg) {
  std::string out = "'";
  for (const char c : arg) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

const std::filesystem::path& MadeAfresh(const std::filesystem::path& folder) {
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

}  // namespace

ShaftdrawFolder::ShaftdrawFolder(const std::string& prefix)
    : folder_(MadeAfresh(PerTestTempFolder(prefix))), tmp_(folder_ / "tmp") {}

ShaftdrawFolder::~ShaftdrawFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

ProgramResult ShaftdrawFolder::Run(const std::string& program,
                                   const std::vector<std::string>& args) const {
  std::string command = Quote(program);
  for (const std::string& a : args) command += " " + Quote(a);
  command += " >" + Quote(Path("stdout.txt").string()) + " 2>" + Quote(Path("stderr.txt").string());
  const int status = std::system(command.c_str());
  ProgramResult r;
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.err = ReadFile(Path("stderr.txt"));
  return r;
}

}  // namespace testsupport
