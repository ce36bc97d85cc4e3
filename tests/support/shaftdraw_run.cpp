// Test helper for runs of shaftdraw in private folders, and loading the drawings it saves.
#include "tests/support/shaftdraw_run.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "host/json.h"

namespace testsupport {
namespace {

// Returns its own argument, so the result must not outlive the folder passed in; the constructor
// below copies it at once.
const std::filesystem::path& MadeAfresh(const std::filesystem::path& folder) {
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

}  // namespace

void LoadSavedDrawing(const std::filesystem::path& file) {
  // With exceptions off, bad JSON gives a discarded value. An unreadable file is read as empty
  // text and ends the same way.
  const nlohmann::json saved = nlohmann::json::parse(ReadFile(file), nullptr, false);
  ASSERT_FALSE(saved.is_discarded()) << file << " is no JSON";
  ASSERT_TRUE(saved.contains("document")) << file << " holds no saved document";
  host::DocumentFromJson(saved.at("document"));
}

ShaftdrawFolder::ShaftdrawFolder(const std::string& prefix)
    : folder_(MadeAfresh(PerTestTempFolder(prefix))), tmp_(folder_ / "tmp") {}

ShaftdrawFolder::~ShaftdrawFolder() {
  // This body runs before tmp_ is destroyed, so the whole tree goes first and tmp_ then puts
  // TMPDIR back. The error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

}  // namespace testsupport
