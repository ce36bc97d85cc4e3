// shaftdraw run as a user runs it, on the example shaft: exit codes, the saved drawing that
// reloads with every result, a second run that replaces the first one's results at their
// places, files that are refused with the drawing left as it was, the help and new-drawing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "host/document.h"
#include "tests/support/test_files.h"

namespace {

namespace fs = std::filesystem;
using host::HostRef;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr double kTol = 1e-6;

struct Result {
  int code = -1;
  std::string err;
};

std::string Quote(const std::string& arg) {
  std::string out = "'";
  for (const char c : arg) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class ShaftdrawTest : public testing::Test {
 protected:
  void SetUp() override {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps runs of the same test by other builds on this machine apart.
    dir_ = fs::path(testing::TempDir()) / "shaftdraw" /
           (std::string(info->test_suite_name()) + "." + info->name() + "-" +
            std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    const fs::path examples = SHAFT_EXAMPLES_DIR;
    fs::copy_file(examples / "shaft.json", Path("shaft.json"));
    fs::copy_file(examples / "drawing.json", Path("drawing.json"));
    fs::copy_file(examples / "Shaft.Ini", Path("Shaft.Ini"));
    // The gear's calculation data files have fixed names in the user's private temporary
    // folder; programs of tests running side by side would overwrite each other's.
    fs::create_directories(dir_ / "tmp");
    tmpDir_.emplace(dir_ / "tmp");
  }
  void TearDown() override {
    tmpDir_.reset();
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  Result Run(const std::vector<std::string>& args) const {
    std::string command = Quote(SHAFTDRAW_EXE);
    for (const std::string& a : args) command += " " + Quote(a);
    const std::string err = Path("stderr.txt");
    command += " >" + Quote(Path("stdout.txt")) + " 2>" + Quote(err);
    const int status = std::system(command.c_str());
    Result r;
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.err = ReadFile(err);
    return r;
  }

  // One job on the copies, with the example's settings unless others are given.
  Result Job(const std::string& job, std::vector<std::string> extra = {},
             const std::string& settings = "Shaft.Ini") const {
    std::vector<std::string> args = {
        job,          "--shaft",     Path("shaft.json"), "--drawing", Path("drawing.json"),
        "--settings", Path(settings)};
    args.insert(args.end(), extra.begin(), extra.end());
    return Run(args);
  }

  void WriteSettings(const std::string& name, const std::string& varPosition) const {
    std::string text = ReadFile(Path("Shaft.Ini"));
    const std::string key = "VarPositionSection=0";
    text.replace(text.find(key), key.size(), "VarPositionSection=" + varPosition);
    std::ofstream(Path(name)) << text;
  }

  // Loads the saved drawing into the host's document.
  void Reload() const {
    const nlohmann::json saved = nlohmann::json::parse(ReadFile(Path("drawing.json")));
    ASSERT_EQ(saved.at("format"), "shaftdraw-drawing");
    host::DocumentFromJson(saved.at("document").dump());
  }

  // The test folder's files and their contents, but for the output of the last run.
  std::map<std::string, std::string> Files() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      const std::string name = entry.path().filename().string();
      if (name != "stdout.txt" && name != "stderr.txt") files[name] = ReadFile(entry.path());
    }
    return files;
  }

  fs::path dir_;
  std::optional<testsupport::TmpDirSetting> tmpDir_;
};

// The sheet centre of a result's vertical axis line.
host::geom::Pt AxisCentre(HostRef group) {
  for (const HostRef m : host::GroupMembers(group)) {
    if (host::TypeOf(m) != host::objtype::kSegment || host::StyleOf(m) != host::linestyle::kAxis)
      continue;
    const host::geom::Curve c = host::SheetCurve(m);
    if (std::abs(c.p0.x - c.p1.x) < kTol) return {c.p0.x, (c.p0.y + c.p1.y) / 2};
  }
  ADD_FAILURE() << "no vertical axis line";
  return {};
}

// What a person sees: the drawn objects by kind (contours are region helpers, never drawn).
std::map<int32_t, size_t> VisibleCounts() {
  std::map<int32_t, size_t> counts;
  for (const HostRef o : host::Objects())
    if (host::TypeOf(o) != host::objtype::kContour) ++counts[host::TypeOf(o)];
  return counts;
}

const std::vector<std::string> kNames = {"17_0", "17_1", "17_2", "171", "172"};
// Where the example run puts them (sheet coordinates), as scripts/run-example.sh picks them.
const std::vector<host::geom::Pt> kPicks = {{60, 20}, {130, 20}, {220, 20}, {370, 120}, {-50, 120}};

TEST_F(ShaftdrawTest, ExampleRunSavesADrawingThatReloadsWithEveryResult) {
  EXPECT_EQ(Job("sections", {"--pick", "60,20", "130,20", "220,20"}).code, 0);
  EXPECT_EQ(Job("left", {"--pick", "370,120"}).code, 0);
  const Result last =
      Job("right", {"--pick=-50,120", "--png", Path("out.png"), "--svg", Path("out.svg")});
  ASSERT_EQ(last.code, 0) << last.err;
  EXPECT_EQ(ReadFile(Path("out.png")).substr(0, 8), "\x89PNG\r\n\x1a\n");
  EXPECT_THAT(ReadFile(Path("out.svg")), HasSubstr("<svg"));

  Reload();
  for (size_t i = 0; i < kNames.size(); ++i) {
    SCOPED_TRACE(kNames[i]);
    const host::GroupRef g = host::GetGroup(kNames[i].c_str());
    ASSERT_NE(g, 0);
    const host::geom::Pt centre = AxisCentre(g);
    EXPECT_NEAR(centre.x, kPicks[i].x, kTol);
    EXPECT_NEAR(centre.y, kPicks[i].y, kTol);
  }
  // Three hatched sections, and the shaft itself drawn in its view.
  EXPECT_EQ(host::Objects(host::objtype::kHatch).size(), 3u);
  EXPECT_NE(host::GetGroup("shaftdraw:shaft:17"), 0);
  EXPECT_THAT(host::CheckDocument(), IsEmpty());
}

// The example's outline beyond its cylinders, in sheet coordinates (origin 40, 120): both
// slopes of the cone from D 40 at 80 to D 56 at 95, the gear's tip lines at D 64 with the steps
// to its faces (the next cylinder starts with a 2 mm fillet), and the minor diameter of the
// metric thread M30 x 2 over its 22 mm as thin lines.
TEST_F(ShaftdrawTest, TheShaftOutlineShowsConesGearsAndThreadMinorDiameters) {
  ASSERT_EQ(Job("left").code, 0);
  Reload();
  struct Expected {
    const char* name;
    host::geom::Pt p0, p1;
    int32_t style;
  };
  const double minor = 15 - 2 * 0.54126;
  const std::vector<Expected> expected = {
      {"ConeTop", {120, 140}, {135, 148}, host::linestyle::kMain},
      {"ConeBottom", {120, 100}, {135, 92}, host::linestyle::kMain},
      {"GearTip", {135, 152}, {195, 152}, host::linestyle::kMain},
      {"StepConeToGear", {135, 148}, {135, 152}, host::linestyle::kMain},
      {"StepGearToFillet", {195, 144.5}, {195, 152}, host::linestyle::kMain},
      {"ThreadMinorTop", {40, 120 + minor}, {62, 120 + minor}, host::linestyle::kThin},
      {"ThreadMinorBottom", {40, 120 - minor}, {62, 120 - minor}, host::linestyle::kThin},
  };
  const std::vector<HostRef> members = host::GroupMembers(host::GetGroup("shaftdraw:shaft:17"));
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.name);
    const auto same = [&e](HostRef m) {
      if (host::TypeOf(m) != host::objtype::kSegment || host::StyleOf(m) != e.style) return false;
      const host::geom::Curve c = host::SheetCurve(m);
      const auto near = [](host::geom::Pt a, host::geom::Pt b) {
        return std::hypot(a.x - b.x, a.y - b.y) < kTol;
      };
      return (near(c.p0, e.p0) && near(c.p1, e.p1)) || (near(c.p0, e.p1) && near(c.p1, e.p0));
    };
    EXPECT_EQ(std::count_if(members.begin(), members.end(), same), 1);
  }
}

TEST_F(ShaftdrawTest, SecondRunReplacesTheResultsWhereTheFirstRunsStood) {
  ASSERT_EQ(Job("sections", {"--pick", "60,20", "130,20", "220,20"}).code, 0);
  ASSERT_EQ(Job("left", {"--pick", "370,120"}).code, 0);
  ASSERT_EQ(Job("right", {"--pick=-50,120"}).code, 0);
  Reload();
  const std::map<int32_t, size_t> first = VisibleCounts();
  const size_t views = host::Views().size();

  // VarPositionSection 1: back onto the earlier places, nobody asked (no --pick given).
  WriteSettings("again.ini", "1");
  for (const char* job : {"sections", "left", "right"}) {
    const Result r = Job(job, {}, "again.ini");
    ASSERT_EQ(r.code, 0) << job << ": " << r.err;
  }
  Reload();
  EXPECT_EQ(VisibleCounts(), first);
  EXPECT_EQ(host::Views().size(), views);
  for (size_t i = 0; i < kNames.size(); ++i) {
    SCOPED_TRACE(kNames[i]);
    const host::geom::Pt centre = AxisCentre(host::GetGroup(kNames[i].c_str()));
    EXPECT_NEAR(centre.x, kPicks[i].x, kTol);
    EXPECT_NEAR(centre.y, kPicks[i].y, kTol);
  }
}

TEST_F(ShaftdrawTest, WithoutPicksEveryResultStaysWhereItWasDrawn) {
  ASSERT_EQ(Job("sections").code, 0);
  ASSERT_EQ(Job("sections").code, 0);
  Reload();
  // The second run replaced the first: three sections, each in the row beyond the shaft's end.
  EXPECT_EQ(host::Objects(host::objtype::kHatch).size(), 3u);
  for (const char* name : {"17_0", "17_1", "17_2"})
    EXPECT_GT(AxisCentre(host::GetGroup(name)).x, 290);
}

TEST_F(ShaftdrawTest, ScaleAnswersGoToTheDialogsInTurn) {
  std::ofstream(Path("views.ini")) << "[Config_GenerateSection]\nCreateNewView=1\n"
                                      "OtherMashtView=1\nVarPositionSection=1\n";
  // Three section lines, two answers: the third dialog is cancelled and keeps 1:1.
  ASSERT_EQ(Job("sections", {"--scale", "1:2", "2.5:1"}, "views.ini").code, 0);
  Reload();
  std::vector<double> scales;
  for (const host::ViewRef view : host::Views()) scales.push_back(host::ViewInfo(view).scale);
  EXPECT_THAT(scales, testing::ElementsAre(1.0, 0.5, 2.5, 1.0));
}

struct BadInput {
  const char* name;
  const char* file;               // written into the test's folder before the run
  const char* content;            // the file's content
  std::vector<std::string> args;  // instead of the example's (FILE stands for the file)
  const char* message;            // what the message must name
};

void PrintTo(const BadInput& c, std::ostream* os) {
  *os << c.name;
}

class RefusedInput : public ShaftdrawTest, public testing::WithParamInterface<BadInput> {};

TEST_P(RefusedInput, ExitsWithTwoAndLeavesTheDrawingAsItWas) {
  const BadInput& c = GetParam();
  ASSERT_EQ(Job("sections", {"--pick", "60,20"}).code, 0);
  if (*c.file != 0) std::ofstream(Path(c.file)) << c.content;
  const std::map<std::string, std::string> before = Files();
  const std::map<std::string, std::string> names = {
      {"FILE", Path(c.file)}, {"SHAFT", Path("shaft.json")}, {"DRAWING", Path("drawing.json")}};
  std::vector<std::string> args;
  for (const std::string& a : c.args) args.push_back(names.count(a) != 0 ? names.at(a) : a);

  const Result r = Run(args);
  EXPECT_EQ(r.code, 2);
  EXPECT_THAT(r.err, HasSubstr(c.message));
  // Every file as it was, the drawing included, and nothing half-written beside them.
  EXPECT_EQ(Files(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedInput,
    testing::Values(
        BadInput{"ShaftSyntax",
                 "bad.json",
                 "{\"shaft\": {\"id\": 1,, }}",
                 {"left", "--shaft", "FILE", "--drawing", "DRAWING"},
                 "bad.json: parse error at line 1"},
        BadInput{"ShaftValue",
                 "bad.json",
                 "{\"shaft\": {\"id\": 1, \"length\": 10}, \"outer\": [{\"kind\": 1, \"start\": 0, "
                 "\"end\": \"x\"}]}",
                 {"left", "--shaft", "FILE", "--drawing", "DRAWING"},
                 "bad.json: at outer[0].end: a number is expected"},
        BadInput{"ShaftUnknownKey",
                 "bad.json",
                 "{\"shaft\": {\"id\": 1, \"length\": 10}, \"inner\": [{\"kind\": 1, \"start\": 0, "
                 "\"end\": 5, \"children\": [{\"kind\": 2, \"strat\": 1}]}]}",
                 {"left", "--shaft", "FILE", "--drawing", "DRAWING"},
                 "at inner[0].children[0]: unknown key \"strat\""},
        BadInput{"ShaftIdTooLarge",
                 "bad.json",
                 "{\"shaft\": {\"id\": 4294967296, \"length\": 10}}",
                 {"left", "--shaft", "FILE", "--drawing", "DRAWING"},
                 "at shaft.id"},
        BadInput{"ShaftMissing",
                 "",
                 "",
                 {"left", "--shaft", "none.json", "--drawing", "DRAWING"},
                 "none.json: cannot be read"},
        BadInput{"DrawingSyntax",
                 "drawing.json",
                 "{\"format\": \"shaftdraw-drawing\", [",
                 {"left", "--shaft", "SHAFT", "--drawing", "FILE"},
                 "drawing.json: parse error"},
        BadInput{"DrawingFormat",
                 "other.json",
                 "{\"format\": \"something\"}",
                 {"left", "--shaft", "SHAFT", "--drawing", "FILE"},
                 "other.json: at format"},
        BadInput{"SectionLineOfOnePoint",
                 "other.json",
                 "{\"format\": \"shaftdraw-drawing\", \"sectionLines\": [{\"points\": [[1, 2]]}]}",
                 {"sections", "--shaft", "SHAFT", "--drawing", "FILE"},
                 "other.json: at sectionLines[0].points"},
        BadInput{"SavedDocument",
                 "other.json",
                 "{\"format\": \"shaftdraw-drawing\", \"document\": {\"format\": 1}}",
                 {"left", "--shaft", "SHAFT", "--drawing", "FILE"},
                 "other.json: at document"},
        BadInput{"SettingsMissing",
                 "",
                 "",
                 {"left", "--shaft", "SHAFT", "--drawing", "DRAWING", "--settings", "no.ini"},
                 "no.ini: cannot be read"},
        BadInput{"Pick",
                 "",
                 "",
                 {"left", "--shaft", "SHAFT", "--drawing", "DRAWING", "--pick", "1;2"},
                 "X,Y"},
        BadInput{"ScaleThatWouldScriptTheDialog",
                 "",
                 "",
                 {"left", "--shaft", "SHAFT", "--drawing", "DRAWING", "--scale", "1:2; click OK"},
                 "A:B"},
        BadInput{"UnknownOption",
                 "",
                 "",
                 {"left", "--shaft", "SHAFT", "--drawing", "DRAWING", "--x"},
                 "--x"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShaftdrawTest, RefusedDrawingKeepsItsBytes) {
  const std::string broken = "{\"format\": \"shaftdraw-drawing\", \"views\": [{\"scale\": 0}]}";
  std::ofstream(Path("drawing.json")) << broken;
  const Result r = Job("left");
  EXPECT_EQ(r.code, 2);
  EXPECT_THAT(r.err, HasSubstr("at views[0].scale"));
  EXPECT_EQ(ReadFile(Path("drawing.json")), broken);
}

TEST_F(ShaftdrawTest, AnUnwritableDrawingOrPictureExitsWithOne) {
  const Result drawing =
      Run({"left", "--shaft", Path("shaft.json"), "--drawing", Path("no/such/folder/d.json")});
  EXPECT_EQ(drawing.code, 1);
  EXPECT_THAT(drawing.err, HasSubstr("cannot be written"));
  const Result picture = Job("left", {"--png", Path("no/such/folder/d.png")});
  EXPECT_EQ(picture.code, 1);
  // The drawing itself was saved before the picture failed.
  Reload();
  EXPECT_NE(host::GetGroup("171"), 0);
}

TEST_F(ShaftdrawTest, NewDrawingStartsASheetWithAShaftViewAndKeepsAnExistingFile) {
  ASSERT_EQ(Run({"new-drawing", "--drawing", Path("new.json")}).code, 0);
  const nlohmann::json described = nlohmann::json::parse(ReadFile(Path("new.json")));
  EXPECT_EQ(described.at("views").at(0).at("state"), 3);
  EXPECT_EQ(Run({"new-drawing", "--drawing", Path("new.json")}).code, 2);
  EXPECT_EQ(nlohmann::json::parse(ReadFile(Path("new.json"))), described);

  // No section line: the sections run draws nothing; the left view is drawn all the same. A
  // drawing that does not exist yet starts the same way.
  for (const char* name : {"new.json", "absent.json"}) {
    SCOPED_TRACE(name);
    for (const char* job : {"sections", "left"}) {
      ASSERT_EQ(Run({job, "--shaft", Path("shaft.json"), "--drawing", Path(name)}).code, 0);
    }
    const nlohmann::json saved = nlohmann::json::parse(ReadFile(Path(name)));
    host::DocumentFromJson(saved.at("document").dump());
    EXPECT_EQ(host::GetGroup("17_0"), 0);
    EXPECT_NE(host::GetGroup("171"), 0);
  }
}

TEST_F(ShaftdrawTest, HelpExplainsTheCommandsAndEveryOption) {
  const Result r = Run({"--help"});
  EXPECT_EQ(r.code, 0);
  const std::string help = ReadFile(Path("stdout.txt"));
  for (const char* word :
       {"sections", "left", "right", "new-drawing", "--shaft", "--drawing", "--svg", "--png",
        "--settings", "--pick", "--scale", "--gui", "Exit codes"})
    EXPECT_THAT(help, HasSubstr(word));
  EXPECT_EQ(Run({}).code, 2);
}

}  // namespace
