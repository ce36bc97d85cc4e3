// Reruns through shaftdraw: after ten runs of every job with the same inputs the saved drawing
// holds the same objects and groups as after the first, in group mode with hatched sections, in
// macro mode and with results in sheet views of their own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "host/document.h"
#include "tests/support/shaftdraw_run.h"

namespace {

namespace fs = std::filesystem;

struct RerunCase {
  const char* name;
  std::vector<std::string> settings;  // lines of the settings file below its section header
};

void PrintTo(const RerunCase& c, std::ostream* out) {
  *out << c.name;
}

// What a saved drawing holds: its normalised dump (views, objects and their geometry, named
// groups and macros, attributes) and how many objects and groups it keeps.
struct Saved {
  std::string dump;
  size_t objects = 0;
  size_t groups = 0;
};

class RerunTest : public testing::TestWithParam<RerunCase> {
 protected:
  void SetUp() override {
    fs::copy_file(fs::path(SHAFT_EXAMPLES_DIR) / "drawing.json", folder_.Path("drawing.json"));
    std::ofstream ini(folder_.Path("Shaft.Ini"));
    ini << "[Config_GenerateSection]\n";
    for (const std::string& line : GetParam().settings) ini << line << "\n";
  }

  // The three jobs once, each result placed at a point of its own, every scale dialog answered.
  void RunAllJobs() const {
    const std::vector<std::vector<std::string>> jobs = {
        {"sections", "--pick", "60,10", "140,10", "220,10"},
        {"left", "--pick", "320,120"},
        {"right", "--pick=-50,120"}};
    for (std::vector<std::string> args : jobs) {
      for (int i = 0; i < 3; ++i) args.insert(args.end(), {"--scale", "1:2"});
      args.insert(args.end(), {"--shaft", (fs::path(SHAFT_EXAMPLES_DIR) / "shaft.json").string(),
                               "--drawing", folder_.Path("drawing.json").string(), "--settings",
                               folder_.Path("Shaft.Ini").string()});
      const testsupport::ProgramRun r = folder_.Run(SHAFTDRAW_EXE, args);
      ASSERT_EQ(r.code, 0) << args[0] << ": " << r.err;
    }
  }

  // Sheet views are numbered afresh by every run: the dump names them by their order instead.
  static std::string WithViewsInOrder(const std::string& dump) {
    static const std::regex kView("view (\\d+)");
    std::map<std::string, size_t> order;
    std::string out;
    auto last = dump.cbegin();
    for (std::sregex_iterator it(dump.begin(), dump.end(), kView), end; it != end; ++it) {
      out.append(last, (*it)[0].first);
      const auto [place, added] = order.emplace((*it)[1].str(), order.size());
      out += "view " + std::to_string(place->second);
      last = (*it)[0].second;
    }
    out.append(last, dump.cend());
    return out;
  }

  Saved Read() const {
    const nlohmann::json saved =
        nlohmann::json::parse(testsupport::ReadFile(folder_.Path("drawing.json")));
    const nlohmann::json& document = saved.at("document");
    host::DocumentFromJson(document.dump());
    return {WithViewsInOrder(host::DumpDocument()), document.at("objects").size(),
            document.at("groups").size()};
  }

  testsupport::ShaftdrawFolder folder_{"shaftdraw-reruns"};
};

TEST_P(RerunTest, TenRunsLeaveWhatOneRunLeaves) {
  ASSERT_NO_FATAL_FAILURE(RunAllJobs());
  const Saved once = Read();
  for (int run = 2; run <= 10; ++run) ASSERT_NO_FATAL_FAILURE(RunAllJobs());
  const Saved tenTimes = Read();
  EXPECT_EQ(tenTimes.objects, once.objects);
  EXPECT_EQ(tenTimes.groups, once.groups);
  // Compared as a flag: the dumps run to thousands of lines.
  EXPECT_TRUE(tenTimes.dump == once.dump) << "the dumps differ";
}

INSTANTIATE_TEST_SUITE_P(
    Settings, RerunTest,
    testing::Values(
        RerunCase{"HatchedGroups", {"Hatch=1", "Hatch_Angle=45", "Hatch_Step=3"}},
        RerunCase{"HatchedMacros",
                  {"Hatch=1", "Hatch_Angle=30", "Hatch_Step=2", "UnitElemSectionsToMacro=1"}},
        RerunCase{"OwnSheetViewsWithScales",
                  {"Hatch=1", "Hatch_Angle=45", "Hatch_Step=3", "CreateNewView=1",
                   "OtherMashtView=1", "UnitElemSectionsToMacro=1"}},
        RerunCase{"EarlierPlaces",
                  {"Hatch=1", "Hatch_Angle=45", "Hatch_Step=3", "VarPositionSection=1"}}),
    [](const testing::TestParamInfo<RerunCase>& info) { return std::string(info.param.name); });

}  // namespace
