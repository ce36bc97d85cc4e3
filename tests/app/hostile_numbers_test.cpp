// Numbers at the ends of their ranges through shaftdraw: a huge axis angle or hatch angle runs
// and saves a drawing of finite numbers that a later run reads again; a shaft id whose result
// values leave 32 bits is refused with the place named and the drawing left as it was.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "host/document.h"
#include "tests/support/shaftdraw_run.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

struct NumberCase {
  const char* name;
  const char* shaftFrom;  // replaced in the example shaft file
  const char* shaftTo;
  const char* iniFrom;  // replaced in the example settings
  const char* iniTo;
  int code;           // every job's exit code
  const char* error;  // in its message when refused
};

void PrintTo(const NumberCase& c, std::ostream* out) {
  *out << c.name;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

class HostileNumberTest : public testing::TestWithParam<NumberCase> {
 protected:
  testsupport::ShaftdrawFolder folder_{"shaftdraw-numbers"};
};

TEST_P(HostileNumberTest, EveryJobGivesWhatTheUserIsToldOrAFiniteDrawing) {
  const NumberCase& c = GetParam();
  const fs::path examples = SHAFT_EXAMPLES_DIR;
  std::ofstream(folder_.Path("shaft.json"))
      << Replaced(testsupport::ReadFile(examples / "shaft.json"), c.shaftFrom, c.shaftTo);
  std::ofstream(folder_.Path("Shaft.Ini"))
      << Replaced(testsupport::ReadFile(examples / "Shaft.Ini"), c.iniFrom, c.iniTo);
  fs::copy_file(examples / "drawing.json", folder_.Path("drawing.json"));
  const std::string before = testsupport::ReadFile(folder_.Path("drawing.json"));

  // Twice over: the second round reads what the first one saved.
  for (int round = 0; round < 2; ++round) {
    for (const char* job : {"sections", "left", "right"}) {
      SCOPED_TRACE(job);
      const testsupport::ProgramRun r =
          folder_.Run(SHAFTDRAW_EXE,
                      {job, "--shaft", folder_.Path("shaft.json").string(), "--drawing",
                       folder_.Path("drawing.json").string(), "--settings",
                       folder_.Path("Shaft.Ini").string(), "--pick", "60,10", "140,10", "220,10"});
      EXPECT_EQ(r.code, c.code) << r.err;
      EXPECT_THAT(r.err, HasSubstr(c.error));
    }
  }
  const std::string saved = testsupport::ReadFile(folder_.Path("drawing.json"));
  if (c.code != 0) {
    EXPECT_EQ(saved, before);
    return;
  }
  EXPECT_THAT(saved, testing::Not(HasSubstr("null")));
  testsupport::LoadSavedDrawing(folder_.Path("drawing.json"));
  EXPECT_TRUE(host::CheckDocument().empty()) << host::CheckDocument().front();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileNumberTest,
    testing::Values(NumberCase{"HugeAxisAngle", "\"axisAngle\": 0", "\"axisAngle\": 1e308",
                               "Hatch=1", "Hatch=1", 0, ""},
                    NumberCase{"HugeHatchAngle", "\"id\": 17", "\"id\": 17", "Hatch_Angle=45",
                               "Hatch_Angle=1e308", 0, ""},
                    NumberCase{"LowestShaftId", "\"id\": 17", "\"id\": -2147483648", "Hatch=1",
                               "Hatch=1", 2, "shaft.id"},
                    NumberCase{"HighestShaftId", "\"id\": 17", "\"id\": 2147483647", "Hatch=1",
                               "Hatch=1", 2, "shaft.id"}),
    [](const testing::TestParamInfo<NumberCase>& info) { return std::string(info.param.name); });

}  // namespace
