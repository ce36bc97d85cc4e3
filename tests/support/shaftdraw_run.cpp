// Test helper for runs of a program such as shaftdraw, their private folders, and loading the
// drawings it saves.
#include "tests/support/shaftdraw_run.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "host/json.h"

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

ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::filesystem::path& outFile,
                         const std::filesystem::path& errFile) {
  std::string command = Quote(program);
  for (const std::string& a : args) command += " " + Quote(a);
  command += " >" + Quote(outFile.string()) + " 2>" + Quote(errFile.string());
  const int status = std::system(command.c_str());
  ProgramResult result;
  result.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.err = ReadFile(errFile);
  return result;
}

void LoadSavedDrawing(const std::filesystem::path& file) {
  const nlohmann::json saved = nlohmann::json::parse(ReadFile(file), nullptr, false);
  ASSERT_FALSE(saved.is_discarded()) << file << " is no JSON";
  ASSERT_TRUE(saved.contains("document")) << file << " holds no saved document";
  host::DocumentFromJson(saved.at("document"));
}

ShaftdrawFolder::ShaftdrawFolder(const std::string& prefix)
    : folder_(MadeAfresh(PerTestTempFolder(prefix))), tmp_(folder_ / "tmp") {}

ShaftdrawFolder::~ShaftdrawFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

}  // namespace testsupport
