// Whole runs through the three entry points: a random shaft with element trees of every kind,
// random words and calculation lines, random settings and section lines, then sections, left and
// right views on one document. Every run must leave a document that passes the stand-in's own
// checks (finite coordinates, closed contours, a balanced matrix stack, nothing left open).
#include <fuzzer/FuzzedDataProvider.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "core/kinds.h"
#include "core/records.h"
#include "entry/entry_points.h"
#include "host/document.h"
#include "platform/folders.h"
#include "platform/pause.h"
#include "platform/tree.h"
#include "platform/widgets.h"

namespace {

namespace fs = std::filesystem;

// Bounds that keep one input's runs well under a second.
constexpr int kMaxTopElements = 6;
constexpr int kMaxChildren = 3;
constexpr int kMaxWords = 22;
constexpr int kMaxSectionLines = 3;
constexpr int kMaxCalcLines = 12;
constexpr int kMaxPicks = 4;

std::vector<uint16_t> g_outerKinds;
std::vector<uint16_t> g_innerKinds;
fs::path g_folder;  // the design application's folder of the fuzzer: settings and table links

// A number a careless or hostile user might type: small whole numbers most often, then
// fractions, signs, zero and the ends of the range.
double Number(FuzzedDataProvider& in) {
  switch (in.ConsumeIntegralInRange<int>(0, 7)) {
    case 0:
    case 1:
    case 2:
      return in.ConsumeIntegralInRange<int>(-5, 120);
    case 3:
      return in.ConsumeFloatingPointInRange<double>(-200.0, 200.0);
    case 4:
      return in.ConsumeIntegralInRange<int>(0, 3) * 0.5;
    case 5:
      return in.PickValueInArray({0.0, -0.0, 1e-300, -1e-9, 1e9, 1e200, -1e308, 1e308});
    case 6:
      return in.ConsumeFloatingPoint<double>();
    default:
      return in.ConsumeIntegralInRange<int>(1, 60);
  }
}

std::string Word(FuzzedDataProvider& in) {
  switch (in.ConsumeIntegralInRange<int>(0, 5)) {
    case 0:
      return in.ConsumeRandomLengthString(12);
    case 1:
      return in.PickValueInArray<std::string>({"", "M", "Left", "Right", "No", "1,5", "-", "x"});
    default: {
      char text[64];
      std::snprintf(text, sizeof text, "%.17g", Number(in));
      return text;
    }
  }
}

std::string ParamText(FuzzedDataProvider& in) {
  const int n = in.ConsumeIntegralInRange<int>(0, kMaxWords);
  std::string text;
  for (int i = 0; i < n; ++i) text += (i == 0 ? "" : "#") + Word(in);
  return text;
}

// Calculation lines of the keys the gear, worm, sprocket and pulley data read, with numbers
// that keep tooth counts small.
std::vector<std::string> CalcLines(FuzzedDataProvider& in) {
  static const char* const kKeys[] = {
      "Mn",      "Betn",     "Alfn",    "Ha",   "Rof",   "C",         "Z1",  "Z2",
      "X1",      "X2",       "Da1",     "Da2",  "D1",    "D2",        "Df1", "Ra2",
      "Rf2",     "Dae1",     "Dae2",    "Dam2", "Delt1", "Delt2",     "Re",  "B",
      "B2",      "Zo1",      "Dao1",    "Fo1",  "Roa01", "DeltaSno1", "Fi2", "PUL_E_1",
      "PUL_F_1", "PUL_Fi_1", "PUL_H_1", "Z",    "D",     "Da",        "X"};
  std::vector<std::string> lines = {"[CalcData]"};
  const int n = in.ConsumeIntegralInRange<int>(0, kMaxCalcLines);
  for (int i = 0; i < n; ++i) {
    const std::string key = in.PickValueInArray(kKeys);
    std::string value;
    if (key[0] == 'Z') {
      value = std::to_string(in.ConsumeIntegralInRange<int>(-2, 40));
    } else if (in.ConsumeBool()) {
      value = in.PickValueInArray<std::string>({"kpRack", "kpGearShaperCutter", "2,0", "20"});
    } else {
      char text[64];
      std::snprintf(text, sizeof text, "%.6g", Number(in));
      value = text;
    }
    lines.push_back(key + "=" + value);
  }
  if (in.ConsumeBool())
    lines.push_back("KindOfProcess_" + std::to_string(in.ConsumeIntegralInRange<int>(1, 2)) + "=" +
                    in.PickValueInArray<std::string>({"kpRack", "kpGearShaperCutter"}));
  return lines;
}

// A shaft and its trees; element records have stable addresses for the nodes' data.
struct Shaft {
  core::TShaftParam record{};
  platform::TreeView outer;
  platform::TreeView inner;
  std::deque<core::TShaftElement> elements;

  platform::TreeNode* Add(platform::TreeView& tree, platform::TreeNode* parent,
                          core::TShaftElement element) {
    elements.push_back(std::move(element));
    return tree.Add(parent, &elements.back());
  }
};

core::TShaftElement Element(FuzzedDataProvider& in, const std::vector<uint16_t>& kinds,
                            double length) {
  core::TShaftElement e;
  e.Kind = in.ConsumeBool() ? kinds[in.ConsumeIntegralInRange<size_t>(0, kinds.size() - 1)]
                            : in.ConsumeIntegral<uint16_t>();
  // Positions mostly along the shaft (its length bounded for the ranges), some anywhere.
  const double span = std::clamp(length, 1.0, 1000.0);
  const double a =
      in.ConsumeBool() ? in.ConsumeFloatingPointInRange<double>(-5, span + 5) : Number(in);
  const double b = in.ConsumeBool() && a < 1e6 && a > -1e6
                       ? in.ConsumeFloatingPointInRange<double>(a, a + span)
                       : Number(in);
  e.X1 = a;
  e.X2 = b;
  e.ParamText = ParamText(in);
  e.Text = in.ConsumeBool() ? in.PickValueInArray<std::string>({"Left", "Right", "No", "1", "2"})
                            : in.ConsumeRandomLengthString(6);
  if (in.ConsumeBool()) e.CalcLines = CalcLines(in);
  return e;
}

void AddTree(FuzzedDataProvider& in, Shaft& shaft, platform::TreeView& tree,
             const std::vector<uint16_t>& kinds, bool inner) {
  shaft.Add(tree, nullptr, core::TShaftElement{});
  const int n = in.ConsumeIntegralInRange<int>(0, kMaxTopElements);
  const double length = shaft.record.Length;
  for (int i = 0; i < n; ++i) {
    core::TShaftElement e = Element(in, kinds, length);
    if (inner && in.ConsumeIntegralInRange<int>(0, 4) == 0) e.Kind = core::kBoreSideMarkerKind;
    platform::TreeNode* node = shaft.Add(tree, tree.Item(0), std::move(e));
    const int children = in.ConsumeIntegralInRange<int>(0, kMaxChildren);
    for (int c = 0; c < children; ++c) shaft.Add(tree, node, Element(in, kinds, length));
  }
}

void WriteSettings(FuzzedDataProvider& in) {
  std::ofstream ini(g_folder / "Shaft.Ini", std::ios::trunc);
  ini << "[Config_GenerateSection]\n";
  ini << "SimpleDraw=" << in.ConsumeIntegralInRange<int>(0, 1) << "\n";
  ini << "Hatch=" << in.ConsumeIntegralInRange<int>(0, 1) << "\n";
  char number[64];
  std::snprintf(number, sizeof number, "%.17g", Number(in));
  ini << "Hatch_Angle=" << number << "\n";
  std::snprintf(number, sizeof number, "%.17g",
                in.ConsumeBool() ? in.ConsumeFloatingPointInRange<double>(0.5, 10) : Number(in));
  ini << "Hatch_Step=" << number << "\n";
  ini << "CreateNewView=" << in.ConsumeIntegralInRange<int>(0, 1) << "\n";
  ini << "OtherMashtView=" << in.ConsumeIntegralInRange<int>(0, 1) << "\n";
  ini << "UnitElemSectionsToMacro=" << in.ConsumeIntegralInRange<int>(0, 1) << "\n";
  ini << "VarPositionSection=" << in.ConsumeIntegralInRange<int>(0, 2) << "\n";
  ini << "CalcPoint_Count=" << in.ConsumeIntegralInRange<int>(0, 8) << "\n";
}

void MakeDocument(FuzzedDataProvider& in, double length) {
  const int32_t type = in.PickValueInArray({1, 1, 2, 3});
  const double scale = in.PickValueInArray({1.0, 1.0, 2.0, 0.5});
  host::NewShaftDocument(type, scale, in.ConsumeFloatingPointInRange<double>(-50, 50),
                         in.ConsumeFloatingPointInRange<double>(-50, 50));
  const int lines = in.ConsumeIntegralInRange<int>(0, kMaxSectionLines);
  for (int i = 0; i < lines; ++i) {
    const double x =
        in.ConsumeFloatingPointInRange<double>(-10, std::clamp(length, 1.0, 1000.0) + 10);
    const double slant = in.ConsumeBool() ? 0.0 : in.ConsumeFloatingPointInRange<double>(-30, 30);
    host::AddSectionLine(x - slant, -60, x + slant, 60,
                         {{in.ConsumeBool() ? "A" : in.ConsumeRandomLengthString(3), 0}});
  }
}

void Picks(FuzzedDataProvider& in) {
  std::vector<host::geom::Pt> points;
  const int n = in.ConsumeIntegralInRange<int>(0, kMaxPicks);
  for (int i = 0; i < n; ++i)
    points.push_back({in.ConsumeFloatingPointInRange<double>(-500, 500),
                      in.ConsumeFloatingPointInRange<double>(-500, 500)});
  host::SetCursorScript(points);
}

void RequireSound(const char* run) {
  const std::vector<std::string> problems = host::CheckDocument();
  if (problems.empty()) return;
  std::fprintf(stderr, "after %s: %s\n", run, problems.front().c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_outerKinds = core::KindsOf(core::Contour::Outer);
  g_innerKinds = core::KindsOf(core::Contour::Inner);
  // A folder of the fuzzer's own for the settings file, beside links to the default tables.
  const fs::path data = platform::DesignAppFolder();
  // Made afresh with mkdtemp: a folder left by a killed run (a fork worker ends without its exit
  // handlers) must not meet a later run whose process id happens to be the same.
  std::string pattern = (fs::temp_directory_path() / "fuzz-runs-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    std::perror("fuzz_runs: mkdtemp");
    std::abort();
  }
  g_folder = pattern;
  fs::create_directories(g_folder / "tmp");
  for (const auto& entry : fs::directory_iterator(data)) {
    if (entry.path().extension() == ".dbf")
      fs::create_symlink(entry.path(), g_folder / entry.path().filename());
  }
  platform::SetDesignAppFolder(g_folder.string());
  setenv("TMPDIR", (g_folder / "tmp").c_str(), 1);
  platform::SetPauseLength(0);
  platform::widgets::SelectFrontEnd("headless");
  std::atexit([] {
    std::error_code ignored;
    fs::remove_all(g_folder, ignored);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  Shaft shaft;
  shaft.record.Id =
      in.ConsumeBool() ? in.ConsumeIntegralInRange<int32_t>(-3, 40) : in.ConsumeIntegral<int32_t>();
  shaft.record.X =
      in.ConsumeBool() ? in.ConsumeFloatingPointInRange<double>(-100, 100) : Number(in);
  shaft.record.Y =
      in.ConsumeBool() ? in.ConsumeFloatingPointInRange<double>(-100, 100) : Number(in);
  shaft.record.AxisAngle = in.ConsumeBool() ? in.PickValueInArray({0.0, 90.0, 30.0}) : Number(in);
  shaft.record.Length =
      in.ConsumeBool() ? in.ConsumeFloatingPointInRange<double>(10, 300) : Number(in);
  WriteSettings(in);
  MakeDocument(in, shaft.record.Length);
  AddTree(in, shaft, shaft.outer, g_outerKinds, /*inner=*/false);
  AddTree(in, shaft, shaft.inner, g_innerKinds, /*inner=*/true);
  // The scale dialog, when asked, gets an answer or a cancel.
  platform::widgets::Headless().SetScript(in.ConsumeBool()
                                              ? "focus NumEdit1; type 1; focus NumEdit2; type "
                                                "2; click OK"
                                              : "");
  const int runs = in.ConsumeIntegralInRange<int>(1, 3);
  for (int r = 0; r < runs; ++r) {
    Picks(in);
    CREATEPROECTIONSHAFT(1, shaft.record, &shaft.outer, &shaft.inner);
    RequireSound("sections");
    Picks(in);
    CREATEVIEWLEFTSHAFT(1, shaft.record, &shaft.outer, &shaft.inner);
    RequireSound("left");
    Picks(in);
    CREATEVIEWRIGHTSHAFT(1, shaft.record, &shaft.outer, &shaft.inner);
    RequireSound("right");
  }
  return 0;
}
