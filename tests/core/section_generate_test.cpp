// The section generator with recording section classes in place of the real ones: the walks
// and what each class is handed, the section lines it collects, the settings and the main view
// it finds, and how it stores each section.
#include "core/section_generate.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/generators.h"
#include "core/kinds.h"
#include "host/document.h"
#include "platform/folders.h"
#include "platform/pause.h"
#include "tests/support/shaft_builder.h"
#include "tests/support/test_files.h"

namespace {

using core::Contour;
using core::SectionClass;
using core::SectionElementArgs;
using core::TGenerateConfig;
using core::TSectionLineParam;
using testsupport::ElementSpec;
using testsupport::TestShaft;
using testsupport::Words;

// One call of a section class as the generator made it.
// One call of a section class as the generator made it.
struct Call {
  Contour contour = Contour::Outer;
  uint16_t kind = 0;
  int32_t treeIndex = 0;
  uint16_t carrierKind = 0;  // kind of the carrier's record; the root's record has kind 0
  uint16_t prevKind = 0;     // 0: no neighbour passed
  uint16_t nextKind = 0;
  uint8_t sideFlag = 0;
  double* runningX = nullptr;
  double cutX = 0.0;
  uint8_t outerDrawnSeen = 0;
};

class SectionGenerateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Named after the process and the test, so runs of other builds on this machine stay apart.
    dir_ = testsupport::PerTestTempFolder("section_generate");
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    platform::SetDesignAppFolder(dir_.string());
    platform::SetPauseLength(0);
    host::ResetSettings();
    host::Settings().systemDir = dir_.string();
    host::NewShaftDocument(/*type=*/1);
    core::ClearRegisteredClasses();
    const auto record = [this](Contour contour) {
      return [this, contour](TSectionLineParam& line, const TGenerateConfig&,
                             const SectionElementArgs& args) { Record(contour, line, args); };
    };
    for (SectionClass cls :
         {SectionClass::CylinderOut, SectionClass::DitchSimpleOut, SectionClass::SpheraOut})
      core::RegisterSectionClass(cls, record(Contour::Outer));
    for (SectionClass cls : {SectionClass::CylinderInt, SectionClass::CentHole})
      core::RegisterSectionClass(cls, record(Contour::Inner));
  }

  void TearDown() override {
    core::ClearRegisteredClasses();
    platform::SetPauseLength(-1);
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }

  // Records the call; an outer cylinder whose range holds the cut also "draws": it marks the
  // cut, leaves a group and a macro as its section and moves the row on by 10.
  void Record(Contour contour, TSectionLineParam& line, const SectionElementArgs& args) {
    Call c;
    c.contour = contour;
    c.kind = args.Element->Kind;
    c.treeIndex = args.TreeIndex;
    c.carrierKind = args.Carrier != nullptr ? args.Carrier->Kind : 0;
    c.prevKind = args.PrevNeighbour != nullptr ? args.PrevNeighbour->Kind : 0;
    c.nextKind = args.NextNeighbour != nullptr ? args.NextNeighbour->Kind : 0;
    c.sideFlag = args.SideFlag;
    c.runningX = args.RunningX;
    c.cutX = line.CutX;
    c.outerDrawnSeen = line.OuterDrawn;
    calls_.push_back(c);
    const bool holds = args.Element->X1 < line.CutX && line.CutX <= args.Element->X2;
    if (contour == Contour::Outer && c.kind == 1 && holds && line.OuterDrawn == 0) {
      line.OuterDrawn = 1;
      line.SectionGroup = host::NewGroup(0);
      host::LineSeg(0, 0, 1, 0, /*style=*/1);
      host::EndGroup();
      host::Macro(0);
      line.SectionMacro = host::EndObj();
      host::tvAddObjectToMacro(line.SectionMacro, line.SectionGroup);
      *args.RunningX += 10;
    }
  }

  std::vector<Call> CallsOf(Contour contour, double cutX) const {
    std::vector<Call> out;
    for (const Call& c : calls_)
      if (c.contour == contour && c.cutX == cutX) out.push_back(c);
    return out;
  }

  void WriteSettings(const std::map<std::string, std::string>& keys) {
    std::ofstream out(dir_ / "Shaft.Ini");
    out << "[Config_GenerateSection]\n";
    for (const auto& [key, value] : keys) out << key << "=" << value << "\n";
  }

  static void Cut(double x, std::vector<host::DesignationItem> items = {{"А"}}) {
    host::AddSectionLine(x, -50, x, 50, items);
  }

  std::filesystem::path dir_;
  std::vector<Call> calls_;
};

// Outer: a step carrying a groove, then a step next to a sphere. Inner: a bore entered from
// the left, the bore-side marker, a centre hole entered from the right.
void FeatureShaft(TestShaft& shaft) {
  shaft.AddOuter({ElementSpec(1, 0, 40, Words({0, 40}), {{601, 0, 40, Words({1, 2, 5, 3, 36})}}),
                  {1, 40, 60, Words({0, 30})},
                  {894, 60, 100, Words({50})}});
  shaft.AddInner({{1, 0, 30, Words({0, 10})}, {901, 0, 0}, {5, 70, 100, Words({0, 4})}});
}

TEST_F(SectionGenerateTest, WalksBothTreesFromTheLastNodeWithWhatEachKindTakes) {
  TestShaft shaft(100);
  FeatureShaft(shaft);
  Cut(20);
  core::GenerateSections(shaft.shaft, shaft.outer, shaft.inner);

  const auto outer = CallsOf(Contour::Outer, 20);
  ASSERT_EQ(outer.size(), 4u);
  // Node order: 1 step, 2 groove, 3 step, 4 sphere; walked 4, 3, 2, 1.
  EXPECT_EQ(outer[0].kind, 894);
  EXPECT_EQ(outer[0].treeIndex, 4);
  EXPECT_EQ(outer[0].prevKind, 1);  // a sphere takes cylinder neighbours
  EXPECT_EQ(outer[1].kind, 1);
  EXPECT_EQ(outer[1].nextKind, 894);  // a cylinder takes sphere neighbours only
  EXPECT_EQ(outer[1].prevKind, 0);
  EXPECT_EQ(outer[2].kind, 601);
  EXPECT_EQ(outer[2].carrierKind, 1);  // the groove's carrier is the step
  EXPECT_EQ(outer[3].kind, 1);
  EXPECT_EQ(outer[3].treeIndex, 1);
  EXPECT_EQ(outer[3].carrierKind, 0);  // a top-level step hangs under the root

  // The marker creates nothing and clears the side flag for the nodes visited after it.
  const auto inner = CallsOf(Contour::Inner, 20);
  ASSERT_EQ(inner.size(), 2u);
  EXPECT_EQ(inner[0].kind, 5);
  EXPECT_EQ(inner[0].sideFlag, 1);
  EXPECT_EQ(inner[1].kind, 1);
  EXPECT_EQ(inner[1].sideFlag, 0);
  EXPECT_EQ(inner[1].outerDrawnSeen, 1);  // the record the outer walk drew into
}

TEST_F(SectionGenerateTest, EveryLineStartsCleanAndTheRowRunsOverAllLines) {
  TestShaft shaft(100);
  shaft.AddOuter({{1, 0, 100, Words({0, 40})}});
  Cut(20);
  Cut(40);
  Cut(60);
  const core::TShaftSectionGenerate run(shaft.shaft, shaft.outer, shaft.inner);

  ASSERT_EQ(run.High(), 2);
  for (double cut : {20.0, 40.0, 60.0}) {
    const auto outer = CallsOf(Contour::Outer, cut);
    ASSERT_EQ(outer.size(), 1u);
    EXPECT_EQ(outer[0].outerDrawnSeen, 0) << cut;
  }
  // One running X for the run: it starts at the shaft's length and every line moved it.
  EXPECT_DOUBLE_EQ(run.RunningX(), 100 + 3 * 10);
}

TEST_F(SectionGenerateTest, CollectsStraightLinesThatCrossTheAxis) {
  TestShaft shaft(100);
  host::AddSectionLine(0, -50, 0, 50, {{"А"}, {"1"}, {""}});      // touches the axis at the origin
  host::AddSectionLine(150, -50, 150, 50, {{"Б"}});               // beyond the end
  host::AddSectionLine({{30, -50}, {30, 0}, {35, 50}}, {{"В"}});  // a broken line
  host::AddSectionLine(100, 50, 60, -50, {{"Г"}});                // slanting, crosses at 80
  const core::TShaftSectionGenerate run(shaft.shaft, shaft.outer, shaft.inner);

  ASSERT_EQ(run.High(), 1);
  EXPECT_EQ(run.Line(0).CutX, 0.0);
  EXPECT_EQ(run.Line(0).Designation, "А1");  // the items' texts joined, empty ones add nothing
  EXPECT_EQ(host::GetArrayCount(run.Line(0).DesignationItems), 3);
  EXPECT_NEAR(run.Line(1).CutX, 80, 1e-12);
  EXPECT_EQ(run.Line(1).Designation, "Г");
  EXPECT_EQ(run.Line(1).MainView, run.MainView());
  const double length = run.Line(1).Shaft.Length;  // a packed field: read by value
  EXPECT_EQ(length, 100);
}

// The designation of each crossing line is read after a pause for the host's messages; a line
// that misses the axis is not read and costs none.
TEST_F(SectionGenerateTest, EachCrossingLinePausesOnceBeforeItsTextIsRead) {
  constexpr int kPauseMs = 20;
  platform::SetPauseLength(kPauseMs);
  TestShaft shaft(100);
  for (double x : {10.0, 50.0, 90.0, 150.0}) Cut(x);
  const int before = platform::PausesTaken();
  const auto start = std::chrono::steady_clock::now();
  const core::TShaftSectionGenerate run(shaft.shaft, shaft.outer, shaft.inner);
  const auto elapsed = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(run.High(), 2);
  EXPECT_EQ(platform::PausesTaken() - before, 3);
  // Each pause lasted its set length.
  EXPECT_GE(elapsed, std::chrono::milliseconds(3 * kPauseMs));
}

TEST_F(SectionGenerateTest, TheTwentySecondCrossingLineIsIgnored) {
  TestShaft shaft(100);
  shaft.AddOuter({{1, 0, 100, Words({0, 40})}});
  for (int i = 0; i < 22; ++i) Cut(2 + 4 * i);
  const core::TShaftSectionGenerate run(shaft.shaft, shaft.outer, shaft.inner);
  EXPECT_EQ(run.High(), core::kMaxSectionLines - 1);
  EXPECT_EQ(calls_.size(), 21u);
  EXPECT_NE(host::GetGroup("1_20"), 0);
  EXPECT_EQ(host::GetGroup("1_21"), 0);
}

TEST_F(SectionGenerateTest, GroupModeNamesEachSectionAfterTheShaftAndLine) {
  TestShaft shaft(testsupport::MakeShaftParam(100, /*id=*/-7));
  shaft.AddOuter({{1, 0, 100, Words({0, 40})}});
  Cut(20);
  Cut(40);
  core::GenerateSections(shaft.shaft, shaft.outer, shaft.inner);
  EXPECT_NE(host::GetGroup("-7_0"), 0);
  EXPECT_NE(host::GetGroup("-7_1"), 0);
  EXPECT_EQ(core::TShaftSectionGenerate::SectionName(17, 3), "17_3");
}

TEST_F(SectionGenerateTest, MacroModeAttributesEachSection) {
  WriteSettings({{"UnitElemSectionsToMacro", "1"}});
  std::ofstream(dir_ / "SectionGenerate.lat")
      << R"({"password": ")" << core::TResultAttrConfig{}.Password
      << R"(", "types": [{"number": 118562370705}]})";
  TestShaft shaft(testsupport::MakeShaftParam(100, /*id=*/40));
  shaft.AddOuter({{1, 0, 100, Words({0, 40})}});
  Cut(20);
  Cut(40);
  core::GenerateSections(shaft.shaft, shaft.outer, shaft.inner);

  EXPECT_EQ(host::GetGroup("40_0"), 0);
  const auto macros = host::Objects(host::objtype::kMacro);
  ASSERT_EQ(macros.size(), 2u);
  for (size_t i = 0; i < macros.size(); ++i) {
    const auto attrs = host::Attributes(macros[i]);
    ASSERT_EQ(attrs.size(), 1u);
    int32_t value = 0;
    std::memcpy(&value, attrs[0].value.data(), sizeof value);
    EXPECT_EQ(value, 40 + static_cast<int32_t>(i));
  }
}

TEST_F(SectionGenerateTest, SettingsAndMainView) {
  struct Case {
    const char* name;
    int32_t documentType;
    std::map<std::string, std::string> settings;
    uint8_t createNewView, otherMashtView, hatch;
    bool mainView;
  } cases[] = {
      {"MissingFileGivesDefaults", 1, {}, 0, 0, 0, true},
      {"ScaleOnlyForNewViews", 1, {{"CreateNewView", "0"}, {"OtherMashtView", "1"}}, 0, 0, 0, true},
      {"NewViewsWithScale",
       2,
       {{"CreateNewView", "1"}, {"OtherMashtView", "1"}, {"Hatch", "1"}},
       1,
       1,
       1,
       true},
      {"FragmentMakesNoViews",
       3,
       {{"CreateNewView", "1"}, {"OtherMashtView", "1"}},
       0,
       0,
       0,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(dir_ / "Shaft.Ini");
    if (!c.settings.empty()) WriteSettings(c.settings);
    host::NewShaftDocument(c.documentType);
    TestShaft shaft(100);
    const core::TShaftSectionGenerate run(shaft.shaft, shaft.outer, shaft.inner);
    EXPECT_EQ(run.Config().CreateNewView, c.createNewView);
    EXPECT_EQ(run.Config().OtherMashtView, c.otherMashtView);
    EXPECT_EQ(run.Config().Hatch, c.hatch);
    EXPECT_EQ(run.Config().CalcPoint_Count, 5);
    EXPECT_EQ(run.MainView() != 0, c.mainView);
    EXPECT_EQ(run.High(), -1);
    EXPECT_EQ(host::MatrixDepth(), 0);
  }
}

TEST_F(SectionGenerateTest, MainViewIsTheViewInStateThree) {
  host::ResetDocument(1);
  host::AddView({/*state=*/0, 0, 0, 1, 0, "Other"});
  const host::ViewRef shaftView = host::AddView({/*state=*/3, 0, 0, 0.5, 0, "Shaft"});
  TestShaft shaft(100);
  const core::TShaftSectionGenerate run(shaft.shaft, shaft.outer, shaft.inner);
  EXPECT_EQ(run.MainView(), shaftView);
}

TEST_F(SectionGenerateTest, AnOuterTreeOfOneNodeWalksOnlyTheInnerTree) {
  TestShaft shaft(100);
  shaft.AddInner({{1, 0, 100, Words({0, 10})}});
  Cut(20);
  core::GenerateSections(shaft.shaft, shaft.outer, shaft.inner);
  ASSERT_EQ(calls_.size(), 1u);
  EXPECT_EQ(calls_[0].contour, Contour::Inner);
  EXPECT_EQ(calls_[0].outerDrawnSeen, 0);
}

}  // namespace
