// shaftdraw run as a user runs it, on the example shaft: exit codes, the saved drawing that
// reloads with every result, a second run that replaces the first one's results at their
// places, files that are refused with the drawing left as it was, the help and new-drawing.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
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
    // A folder of this test program's own: other builds' test programs run the same tests.
    dir_ = testsupport::PerTestTempFolder("shaftdraw");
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

  // The shell command of one run, its output going to OUT.stdout.txt and OUT.stderr.txt.
  std::string Command(const std::vector<std::string>& args, const std::string& out) const {
    std::string command = Quote(SHAFTDRAW_EXE);
    for (const std::string& a : args) command += " " + Quote(a);
    return command + " >" + Quote(Path(out + "stdout.txt")) + " 2>" +
           Quote(Path(out + "stderr.txt"));
  }

  Result Run(const std::vector<std::string>& args) const {
    const int status = std::system(Command(args, "").c_str());
    Result r;
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.err = ReadFile(Path("stderr.txt"));
    return r;
  }

  // The runs started together; each one's result.
  std::vector<Result> RunTogether(const std::vector<std::vector<std::string>>& runs) const {
    std::string script;
    for (size_t i = 0; i < runs.size(); ++i) {
      const std::string out = "run" + std::to_string(i) + ".";
      script += "(" + Command(runs[i], out) + "; echo $? >" + Quote(Path(out + "code")) + ") & ";
    }
    EXPECT_EQ(std::system((script + "wait").c_str()), 0);
    std::vector<Result> results;
    for (size_t i = 0; i < runs.size(); ++i) {
      const std::string out = "run" + std::to_string(i) + ".";
      results.push_back(
          {std::stoi(ReadFile(Path(out + "code"))), ReadFile(Path(out + "stderr.txt"))});
    }
    return results;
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
      if (name.find("stdout.txt") == std::string::npos &&
          name.find("stderr.txt") == std::string::npos)
        files[name] = ReadFile(entry.path());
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

// The example shaft changed by edit, written to the test's folder under name.
void WriteShaft(const std::string& path, const std::function<void(nlohmann::json&)>& edit) {
  nlohmann::json shaft = nlohmann::json::parse(ReadFile(SHAFT_EXAMPLES_DIR "/shaft.json"));
  edit(shaft);
  std::ofstream(path) << shaft.dump();
}

// A run the library ends early: the user is told why with exit code 3, and the drawing is saved
// with what was drawn before the error.
TEST_F(ShaftdrawTest, ARunEndedEarlyIsReportedAndItsDrawingSaved) {
  const struct {
    const char* name;
    std::function<void(nlohmann::json&)> edit;
    const char* message;
    const char* kept;  // a group the saved drawing holds
  } cases[] = {
      {"GearOfNoTeeth",
       [](nlohmann::json& shaft) {
         for (nlohmann::json& e : shaft["outer"])
           if (e["kind"] == 3)
             for (nlohmann::json& line : e["calcLines"])
               if (line == "Z1=30") line = "Z1=0";
       },
       "number of teeth", "17_0"},
      {"RingGrooveOfNoKnownTable",
       [](nlohmann::json& shaft) {
         shaft["outer"][1]["children"].push_back(
             {{"kind", 801}, {"start", 40}, {"end", 70}, {"params", {"GOST 1", 1, 1, 5}}});
       },
       // Every section reads the groove's table first: only the shaft's outline is drawn.
       "no table name", "shaftdraw:shaft:17"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::copy_file(SHAFT_EXAMPLES_DIR "/drawing.json", Path("drawing.json"),
                  fs::copy_options::overwrite_existing);
    WriteShaft(Path("shaft.json"), c.edit);
    const Result r = Job("sections", {"--pick", "60,20", "130,20", "220,20"});
    EXPECT_EQ(r.code, 3);
    EXPECT_THAT(r.err, HasSubstr("the run ended early"));
    EXPECT_THAT(r.err, HasSubstr(c.message));
    Reload();
    EXPECT_NE(host::GetGroup(c.kept), 0);
    EXPECT_EQ(host::GetGroup("17_2"), 0);
  }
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

// Runs started together on one drawing take turns: each works on the result of the one before,
// so the drawing ends with both views.
TEST_F(ShaftdrawTest, RunsStartedTogetherOnOneDrawingBothLand) {
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    fs::copy_file(SHAFT_EXAMPLES_DIR "/drawing.json", Path("drawing.json"),
                  fs::copy_options::overwrite_existing);
    std::vector<std::vector<std::string>> runs;
    for (const char* job : {"left", "right"})
      runs.push_back({job, "--shaft", Path("shaft.json"), "--drawing", Path("drawing.json")});
    for (const Result& r : RunTogether(runs)) EXPECT_EQ(r.code, 0) << r.err;
    Reload();
    EXPECT_NE(host::GetGroup("171"), 0);
    EXPECT_NE(host::GetGroup("172"), 0);
  }
  // Nothing of the lock or the saves is left beside the drawing.
  for (const auto& entry : fs::directory_iterator(dir_))
    EXPECT_NE(entry.path().filename().string()[0], '.') << entry.path();
}

// While another run holds the drawing longer than the wait, the run gives up and says so.
TEST_F(ShaftdrawTest, ADrawingHeldTooLongIsLeftAsItWas) {
  const int fd = ::open(Path(".drawing.json.lock").c_str(), O_RDWR | O_CREAT, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::flock(fd, LOCK_EX), 0);
  const std::string before = ReadFile(Path("drawing.json"));
  const Result r = Job("left", {"--lock-wait", "0.2"});
  ::close(fd);
  EXPECT_EQ(r.code, 2);
  EXPECT_THAT(r.err, HasSubstr("another run has been using the drawing for 0.2 s"));
  EXPECT_EQ(ReadFile(Path("drawing.json")), before);
}

// Where the drawing path leads, and what the user gets there.
TEST_F(ShaftdrawTest, TheDrawingIsWrittenWhereItsPathLeads) {
  const struct {
    const char* name;
    bool targetExists;
  } cases[] = {{"Link", true}, {"DanglingLink", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path target = dir_ / "real" / (std::string(c.name) + ".json");
    fs::create_directories(target.parent_path());
    if (c.targetExists) fs::copy_file(SHAFT_EXAMPLES_DIR "/drawing.json", target);
    const std::string link = Path(std::string(c.name) + "-link.json");
    fs::create_symlink(fs::relative(target, dir_), link);
    const Result r = Run({"left", "--shaft", Path("shaft.json"), "--drawing", link});
    ASSERT_EQ(r.code, 0) << r.err;
    // The link stays a link, and the real drawing holds the view.
    EXPECT_TRUE(fs::is_symlink(link));
    const nlohmann::json saved = nlohmann::json::parse(ReadFile(target));
    host::DocumentFromJson(saved.at("document"));
    EXPECT_NE(host::GetGroup("171"), 0);
  }
}

// A private temporary folder that cannot be used stops the run before anything is drawn, with
// the same message with and without a settings file.
TEST_F(ShaftdrawTest, AnUnusableTemporaryFolderIsReported) {
  const fs::path tmp = dir_ / "tmp";
  const fs::path own = tmp / ("shaftdraw-" + std::to_string(::getuid()));
  const struct {
    const char* name;
    std::function<void()> spoil;
    const char* message;
  } cases[] = {
      {"Link",
       [&] {
         fs::create_directories(tmp / "elsewhere");
         fs::create_directory_symlink(tmp / "elsewhere", own);
       },
       "is a symbolic link"},
      {"PlainFile", [&] { std::ofstream(own) << "x"; }, "is no folder"},
      {"OtherUsers",
       [&] {
         fs::create_directories(own);
         ASSERT_EQ(::chown(own.c_str(), ::getuid() + 1, ::getgid()), 0);
       },
       "belongs to another user"},
  };
  const std::string before = ReadFile(Path("drawing.json"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (std::string(c.name) == "OtherUsers" && ::getuid() != 0) continue;  // only root can
    fs::remove_all(own);
    c.spoil();
    for (const char* settings : {"", "Shaft.Ini"}) {
      SCOPED_TRACE(*settings == 0 ? "without settings" : "with settings");
      std::vector<std::string> args = {"sections", "--shaft", Path("shaft.json"), "--drawing",
                                       Path("drawing.json")};
      if (*settings != 0) args.insert(args.end(), {"--settings", Path(settings)});
      const Result r = Run(args);
      EXPECT_EQ(r.code, 2);
      EXPECT_THAT(r.err, HasSubstr(c.message));
      EXPECT_THAT(r.err, HasSubstr(own.string()));
      EXPECT_EQ(ReadFile(Path("drawing.json")), before);
    }
  }
  fs::remove_all(own);
}

// Leftovers of killed runs: a half-written drawing beside the drawing and a temporary folder of
// a run that is gone are removed by the next run; the folder of a run still going stays.
TEST_F(ShaftdrawTest, LeftoversOfKilledRunsAreRemoved) {
  const fs::path own = dir_ / "tmp" / ("shaftdraw-" + std::to_string(::getuid()));
  ASSERT_EQ(Job("left").code, 0);
  std::ofstream(Path(".drawing.json.tmp-a1B2c3")) << "half a drawing";
  fs::create_directories(own / "run-dead01" / "shaftdraw-x1y2z3");
  std::ofstream(own / "run-dead01" / "tabl_excw.tas3") << "[CalcData]";
  fs::create_directories(own / "run-alive1");
  const int alive = ::open((own / "run-alive1").c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_EQ(::flock(alive, LOCK_EX), 0);

  ASSERT_EQ(Job("right").code, 0);
  ::close(alive);
  EXPECT_FALSE(fs::exists(Path(".drawing.json.tmp-a1B2c3")));
  EXPECT_FALSE(fs::exists(own / "run-dead01"));
  EXPECT_TRUE(fs::exists(own / "run-alive1"));
  // The run's own folder went with it.
  std::vector<std::string> runs;
  for (const auto& entry : fs::directory_iterator(own)) runs.push_back(entry.path().filename());
  EXPECT_THAT(runs, testing::ElementsAre("run-alive1"));
}

// An output path that is a folder is named as such before anything is drawn.
TEST_F(ShaftdrawTest, AFolderGivenAsAnOutputIsNamedSo) {
  fs::create_directories(dir_ / "out");
  const struct {
    const char* option;
    const char* message;
  } cases[] = {{"--drawing", "out: is a folder, not a drawing file"},
               {"--svg", "out: is a folder, not a picture file"},
               {"--png", "out: is a folder, not a picture file"}};
  const std::string before = ReadFile(Path("drawing.json"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.option);
    std::vector<std::string> args = {"left", "--shaft", Path("shaft.json")};
    if (std::string(c.option) != "--drawing")
      args.insert(args.end(), {"--drawing", Path("drawing.json")});
    args.insert(args.end(), {c.option, Path("out")});
    const Result r = Run(args);
    EXPECT_EQ(r.code, 2);
    EXPECT_THAT(r.err, HasSubstr(c.message));
    EXPECT_TRUE(fs::is_empty(dir_ / "out"));
    EXPECT_EQ(ReadFile(Path("drawing.json")), before);
  }
}

// A run whose result holds a number that is not finite never writes it: the drawing keeps its
// bytes and the user is told.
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
