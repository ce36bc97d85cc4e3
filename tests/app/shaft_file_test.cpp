// The shaft file's "params" as an array of words against the same words as one text: shaftdraw
// reads both alike, whole numbers of every size included.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/program_run.h"
#include "tests/support/test_files.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class ShaftFileTest : public testing::Test {
 protected:
  // The left view of a shaft of one cylinder with these params; the saved drawing's text.
  std::string LeftViewWith(const json& params, const std::string& name) const {
    const json shaft = {{"shaft", {{"id", 17}, {"length", 100}}},
                        {"outer", {{{"kind", 1}, {"start", 0}, {"end", 100}, {"params", params}}}}};
    const fs::path shaftFile = folder_.Folder() / (name + ".json");
    const fs::path drawing = folder_.Folder() / (name + "-drawing.json");
    std::ofstream(shaftFile) << shaft.dump();
    fs::copy_file(fs::path(SHAFT_EXAMPLES_DIR) / "drawing.json", drawing);
    const testsupport::ProgramRun run = testsupport::RunProgram(
        SHAFTDRAW_EXE,
        {"left", "--shaft", shaftFile.string(), "--drawing", drawing.string(), "--settings",
         (fs::path(SHAFT_EXAMPLES_DIR) / "Shaft.Ini").string(), "--pick", "0,0"},
        folder_.Folder() / "stderr.txt");
    EXPECT_EQ(run.code, 0) << run.err;
    return testsupport::ReadFile(drawing);
  }

  // Of this process alone: other builds may run the same tests at once.
  testsupport::TmpDirScope folder_{testsupport::PerTestTempFolder("shaftdraw-shaft-file")};
};

TEST_F(ShaftFileTest, WholeNumbersInAParamsArrayReadAsTheSameWordsAsText) {
  struct Case {
    const char* name;
    json words;
    const char* text;
  };
  const std::vector<Case> cases = {
      {"ThirtyTwoBits", {0, 2147483647}, "0#2147483647"},
      // Beyond 32 bits the parameter text reads the word as a real.
      {"AboveThirtyTwoBits", {0, 5000000000}, "0#5000000000"},
      {"BelowThirtyTwoBits", {0, -3000000000}, "0#-3000000000"},
      {"LargestUnsigned", {0, 18446744073709551615u}, "0#18446744073709551615"},
      {"Fraction", {0, 42.5, 2}, "0#42.5#2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string fromWords = LeftViewWith(c.words, std::string(c.name) + "-words");
    const std::string fromText = LeftViewWith(c.text, std::string(c.name) + "-text");
    EXPECT_FALSE(fromWords.empty());
    EXPECT_EQ(fromWords, fromText);
  }
}

}  // namespace
