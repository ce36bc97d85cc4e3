// The whole section run of a 20-element shaft (16 steps, 4 bores) with 10 section lines,
// hatched, through the entry point, with the message pause set to 0.
#include <benchmark/benchmark.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/records.h"
#include "entry/entry_points.h"
#include "host/document.h"
#include "platform/folders.h"
#include "platform/pause.h"
#include "platform/tree.h"

namespace {

// Times the section run on a shaft built once and kept for every pass. The deque owns the element
// records and the two trees are given their addresses, so all three must live together. The
// settings file and the pause length are in place before the first pass; each pass then gets a new
// document and its section lines off the clock, and only the entry point call is timed.
struct BenchShaft {
  core::TShaftParam shaft{};
  platform::TreeView outer;
  platform::TreeView inner;
  std::deque<core::TShaftElement> elements;

  // The reference stays good as more elements are added: a deque does not move its items when it
  // grows at the end, where a vector could.
  core::TShaftElement& Element(uint16_t kind, double x1, double x2, const std::string& params) {
    core::TShaftElement& e = elements.emplace_back();
    e.Kind = kind;
    e.X1 = x1;
    e.X2 = x2;
    e.ParamText = params;
    return e;
  }
};

void BuildShaft(BenchShaft& b) {
  b.shaft.Length = 320;
  b.shaft.Id = 3;
  b.outer.Add(nullptr, &b.Element(0, 0, 0, ""));
  b.inner.Add(nullptr, &b.Element(0, 0, 0, ""));
  // Sixteen steps of 20 mm, 60 to 30 mm across, chamfered at both ends.
  for (int i = 0; i < 16; ++i) {
    const double d = 60 - 2 * (i % 16);
    const std::string words = "0#" + std::to_string(d) + "#1#45#0#0#0#1#45#0#0#0";
    b.outer.Add(b.outer.Item(0), &b.Element(1, 20.0 * i, 20.0 * (i + 1), words));
  }
  // Four bores of 80 mm, 20 to 14 mm across.
  for (int i = 0; i < 4; ++i) {
    const std::string words = "0#" + std::to_string(20 - 2 * i);
    b.inner.Add(b.inner.Item(0), &b.Element(1, 80.0 * i, 80.0 * (i + 1), words));
  }
}

void BM_SectionRun(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / "shaft_sections_bench";
  std::filesystem::create_directories(dir);
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before a run can read it.
  std::ofstream(dir / "Shaft.Ini") << "[Config_GenerateSection]\nHatch=1\nHatch_Angle=45\n"
                                      "Hatch_Step=2\n";
  platform::SetDesignAppFolder(dir.string());
  platform::SetPauseLength(0);
  BenchShaft shaft;
  BuildShaft(shaft);
  for (auto _ : state) {
    state.PauseTiming();
    host::NewShaftDocument(/*type=*/1);
    for (int i = 0; i < 10; ++i) {
      // Gives 15, 47, 79 and so on to 303: inside the length of 320 and never on a step border,
      // which lie at multiples of 20.
      const double x = 15 + 32.0 * i;
      const std::string letter(1, static_cast<char>('A' + i));
      host::AddSectionLine(x, -50, x, 50, {{letter}});
    }
    state.ResumeTiming();
    CREATEPROECTIONSHAFT(/*window=*/1, shaft.shaft, &shaft.outer, &shaft.inner);
  }
  state.counters["circles"] = static_cast<double>(host::Objects(host::objtype::kCircle).size());
  platform::SetPauseLength(-1);
}
BENCHMARK(BM_SectionRun)->Unit(benchmark::kMillisecond);

}  // namespace
