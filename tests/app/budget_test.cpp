// shaftdraw against the drawing budget: settings and element data that would draw without end
// (65,535 flank points, a hatch step far below a huge section, a sprocket of 100,000 teeth) end
// the run at once with nothing of the refused work in the drawing, and heavy real jobs draw whole.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "host/document.h"
#include "tests/support/program_run.h"
#include "tests/support/shaftdraw_run.h"
#include "tests/support/test_files.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Far above what a refused run or a heavy real job takes (at most 0.5 s and 200 MB; about four
// times that under the sanitizers), far below what the unbounded runs took (gigabytes, minutes).
constexpr double kMaxSeconds = 30;  // of processor time
#if defined(__SANITIZE_ADDRESS__)
constexpr long kMaxRssKb = 2400 * 1024;
#else
constexpr long kMaxRssKb = 600 * 1024;
#endif

// A shaft record and one outer element.
json Shaft(json element) {
  return {{"shaft", {{"id", 17}, {"x", 40}, {"y", 120}, {"axisAngle", 0}, {"length", 100}}},
          {"outer", json::array({std::move(element)})},
          {"inner", json::array()}};
}

std::string Comma(double v) {
  std::string s = std::to_string(v);
  s.replace(s.find('.'), 1, ",");
  return s;
}

// A rack-cut spur gear of z teeth, module 2, from 0 to 60.
json GearShaft(int z) {
  const double da = 2.0 * (z + 2), d = 2.0 * z;
  return Shaft({{"kind", 3},
                {"start", 0},
                {"end", 60},
                {"params", {0, da, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
                {"calcLines",
                 {"[CalcData]", "Mn=2", "Betn=0", "Alfn=20", "Ha=1", "Rof=0,38", "C=0,25",
                  "Z1=" + std::to_string(z), "X1=0", "Da1=" + Comma(da), "D1=" + Comma(d),
                  "KindOfProcess_1=kpRack", "Z2=20", "X2=0", "Da2=44", "D2=40"}}});
}

// A roller-chain sprocket of z teeth, pitch 19.05, its diameters after the pitch polygon.
json SprocketShaft(int z) {
  const double dd = 19.05 / std::sin(M_PI / z);
  return Shaft(
      {{"kind", 11},
       {"start", 0},
       {"end", 60},
       {"params", {0, 0, 0, 0}},
       {"calcLines",
        {"[CalcData]", "Z1=" + std::to_string(z), "Quan_Row=1", "T=19,05", "Dd_1=" + Comma(dd),
         "De_1=" + Comma(dd + 8), "Di_1=" + Comma(dd - 12), "D1=11,91", "M=10", "H=18,08"}}});
}

json ConeShaft(double d1, double d2) {
  return Shaft({{"kind", 2}, {"start", 0}, {"end", 100}, {"params", {0, d1, d2, 0, 0, 0, 0}}});
}

// What the saved drawing holds: the flank curves' points and the hatch lines.
struct Drawn {
  size_t objects = 0;
  size_t bezierPoints = 0;
  size_t beziers = 0;
  size_t hatchLines = 0;
  size_t hatches = 0;
};

class BudgetTest : public testing::Test {
 protected:
  std::string Path(const std::string& name) const { return (folder_.Folder() / name).string(); }

  // The example's settings with the given keys replaced.
  void WriteSettings(const std::vector<std::string>& lines) const {
    std::ifstream in(fs::path(SHAFT_EXAMPLES_DIR) / "Shaft.Ini");
    std::ofstream out(Path("Shaft.Ini"));
    for (std::string line; std::getline(in, line);) {
      for (const std::string& l : lines)
        if (line.substr(0, line.find('=')) == l.substr(0, l.find('='))) line = l;
      out << line << "\n";
    }
  }

  // One section line across the element at x 30 (sheet x 70) and the drawing that holds it.
  void WriteFiles(const json& shaft) const {
    std::ofstream(Path("shaft.json")) << shaft.dump();
    const json drawing = {
        {"format", "shaftdraw-drawing"},
        {"type", 1},
        {"views",
         {{{"name", "Main view"}, {"state", 3}, {"x", 0}, {"y", 0}, {"scale", 1}, {"angle", 0}}}},
        {"sectionLines", {{{"points", {{70, -2e6}, {70, 2e6}}}, {"designation", {"A"}}}}}};
    std::ofstream(Path("drawing.json")) << drawing.dump();
  }

  testsupport::ProgramRun Run(const std::string& job) const {
    return testsupport::RunProgram(
        SHAFTDRAW_EXE,
        {job, "--shaft", Path("shaft.json"), "--drawing", Path("drawing.json"), "--settings",
         Path("Shaft.Ini"), "--pick", "0,0"},
        Path("stderr.txt"));
  }

  // One job on the shaft with these settings, which must end within the time and memory bounds
  // (with that exit code, when one is given); what the saved drawing holds.
  Drawn RunWithinBounds(const json& shaft, const std::vector<std::string>& settings,
                        const std::string& job, std::optional<int> code) const {
    WriteFiles(shaft);
    WriteSettings(settings);
    const testsupport::ProgramRun cost = Run(job);
    EXPECT_NE(cost.code, -1) << "killed";
    if (code) {
      EXPECT_EQ(cost.code, *code) << cost.err;
    }
    EXPECT_LT(cost.seconds, kMaxSeconds);
    EXPECT_LT(cost.maxRssKb, kMaxRssKb);
    return Saved();
  }

  Drawn Saved() const {
    testsupport::LoadSavedDrawing(Path("drawing.json"));
    Drawn drawn;
    drawn.objects = host::Objects().size();
    for (const host::HostRef o : host::Objects(host::objtype::kBezier)) {
      ++drawn.beziers;
      drawn.bezierPoints += host::SheetCurve(o).pts.size();
    }
    for (const host::HostRef h : host::Objects(host::objtype::kHatch)) {
      ++drawn.hatches;
      drawn.hatchLines += host::SheetCurves(h).size();
    }
    return drawn;
  }

  // Of this process alone (other builds may run the same tests at once); also the TMPDIR of the
  // gears' calculation data files.
  testsupport::TmpDirScope folder_{testsupport::PerTestTempFolder("shaftdraw-budget")};
};

TEST_F(BudgetTest, RunawaySettingsAndDataEndTheRunWithNothingOfTheRefusedWorkDrawn) {
  struct Case {
    const char* name;
    json shaft;
    std::vector<std::string> settings;
    const char* job;
  };
  const std::vector<Case> cases = {
      // The low 16 bits of -1: 65,535 points on every flank piece of all 30 teeth.
      {"CalcPointCountMinusOneSection", GearShaft(30), {"CalcPoint_Count=-1"}, "sections"},
      {"CalcPointCountMinusOneLeftView", GearShaft(30), {"CalcPoint_Count=-1"}, "left"},
      {"CalcPointCountMinusOneSimplified",
       GearShaft(30),
       {"CalcPoint_Count=-1", "SimpleDraw=1"},
       "right"},
      // 20,000 teeth at the default 5 points: 400,000 flank points.
      {"TwentyThousandTeeth", GearShaft(20000), {}, "left"},
      // 0.05 over a 38 m cone: 760,000 hatch lines.
      {"FineHatchOnAHugeCone", ConeShaft(38000, 30000), {"Hatch_Step=0.05"}, "sections"},
      {"HatchStepFarBelowTheSection", ConeShaft(40, 56), {"Hatch_Step=1e-300"}, "sections"},
      // 99,999 turned copies of the tooth space.
      {"SprocketOfAHundredThousandTeeth", SprocketShaft(100000), {}, "left"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Drawn drawn = RunWithinBounds(c.shaft, c.settings, c.job, /*code=*/std::nullopt);
    EXPECT_EQ(drawn.beziers, 0u);
    EXPECT_EQ(drawn.hatches, 0u);
    // The shaft's outline and what the run drew before it stopped.
    EXPECT_LT(drawn.objects, 200u);
  }
}

TEST_F(BudgetTest, HeavyRealJobsDrawWhole) {
  struct Case {
    const char* name;
    json shaft;
    std::vector<std::string> settings;
    const char* job;
    size_t beziers;  // flank curves drawn: 2 pieces x 2 flanks x teeth
    bool hatched;
    size_t minObjects;
  };
  const std::vector<Case> cases = {
      {"TwoHundredTeethLeftView", GearShaft(200), {}, "left", 800, false, 1200},
      {"TwoHundredTeethSection", GearShaft(200), {}, "sections", 800, true, 1200},
      {"TwoHundredTeethFiftyPoints",
       GearShaft(200),
       {"CalcPoint_Count=50"},
       "left",
       800,
       false,
       1200},
      {"FineHatchOnALargeCone", ConeShaft(800, 600), {"Hatch_Step=0.1"}, "sections", 0, true, 5},
      // Each tooth space of 200 is an arc and segment chain.
      {"SprocketOfTwoHundredTeeth", SprocketShaft(200), {}, "left", 0, false, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Drawn drawn = RunWithinBounds(c.shaft, c.settings, c.job, /*code=*/0);
    EXPECT_EQ(drawn.beziers, c.beziers);
    EXPECT_EQ(drawn.hatches, c.hatched ? 1u : 0u);
    if (c.hatched) {
      EXPECT_GT(drawn.hatchLines, 10u);
    }
    EXPECT_GT(drawn.objects, c.minObjects);
  }
}

// A shaft of many cylinders costs a few kilobytes an element over the whole run: its record, the
// shaft's outline that shaftdraw draws for it (four segments) and their share of the saved
// drawing, never a whole file held as parsed values or as text.
TEST_F(BudgetTest, ManyElementsTakeAFewKilobytesEach) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizers' allocator sets the cost of every allocation";
#endif
  constexpr int kElements = 20000;
  constexpr double kMaxKbPerElement = 6;  // 3.3 measured; 14.7 when the files were held whole
  const auto cylinders = [](int n) {
    json outer = json::array();
    for (int i = 0; i < n; ++i)
      outer.push_back({{"kind", 1},
                       {"start", 10 * i},
                       {"end", 10 * i + 10},
                       {"params", {0, 30 + i % 3 * 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}});
    json shaft = Shaft(json::object());
    shaft["outer"] = std::move(outer);
    shaft["shaft"]["length"] = 10 * n;
    return shaft;
  };
  WriteSettings({});
  WriteFiles(cylinders(1));
  const testsupport::ProgramRun one = Run("sections");
  WriteFiles(cylinders(kElements));
  const testsupport::ProgramRun many = Run("sections");
  ASSERT_EQ(one.code, 0);
  ASSERT_EQ(many.code, 0);
  EXPECT_LT(static_cast<double>(many.maxRssKb - one.maxRssKb) / kElements, kMaxKbPerElement);
}

}  // namespace
