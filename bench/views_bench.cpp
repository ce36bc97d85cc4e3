// Cost of the left and right end views through their entry points against the number of shaft
// elements: every element's figure is merged with hidden-line removal by clearing regions. The
// 40-element shaft is the reference; the complexity fit shows how the cost grows as it doubles.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <deque>
#include <string>

#include "bench/end_view_run.h"
#include "core/records.h"
#include "platform/tree.h"

namespace {

// A shaft of `elements` outer steps, every other one with a chamfer at both ends, and a bore for
// every fourth step. The diameters wave as they rise, so that some steps hide their neighbours
// in each view and others show.
class BenchShaft {
 public:
  explicit BenchShaft(int elements) {
    shaft.X = 0;
    shaft.Y = 0;
    shaft.AxisAngle = 0;
    shaft.Length = 10.0 * elements;
    shaft.Id = 9;
    outer.Add(nullptr, &records.emplace_back());
    inner.Add(nullptr, &records.emplace_back());
    for (int i = 0; i < elements; ++i) {
      const double d = 40 + 0.5 * i + 15 * std::sin(i * 0.9);
      const double chamfer = i % 2 == 0 ? 1.0 : 0.0;
      Add(outer, i, d, chamfer);
      if (i % 4 == 0) Add(inner, i, 10 + 5 * std::cos(i * 0.7), 0.5);
    }
  }

  core::TShaftParam shaft{};
  platform::TreeView outer;
  platform::TreeView inner;

 private:
  void Add(platform::TreeView& tree, int i, double d, double chamfer) {
    core::TShaftElement& e = records.emplace_back();
    e.Kind = 1;
    e.X1 = 10.0 * i;
    e.X2 = 10.0 * i + 10;
    char text[128];
    std::snprintf(text, sizeof text, "0#%.6f#%.1f#45#0#0#0#%.1f#45#0#0", d, chamfer, chamfer);
    e.ParamText = text;
    tree.Add(nullptr, &e);
  }

  std::deque<core::TShaftElement> records;
};

template <bool kLeft>
void BM_EndView(benchmark::State& state) {
  BenchShaft shaft(static_cast<int>(state.range(0)));
  bench::RunEndViews(state, kLeft, shaft.shaft, shaft.outer, shaft.inner, "elements");
}

void BM_LeftView(benchmark::State& state) {
  BM_EndView<true>(state);
}
void BM_RightView(benchmark::State& state) {
  BM_EndView<false>(state);
}

BENCHMARK(BM_LeftView)->Arg(10)->Arg(20)->Arg(40)->Arg(80)->Arg(160)->Complexity();
BENCHMARK(BM_RightView)->Arg(10)->Arg(20)->Arg(40)->Arg(80)->Arg(160)->Complexity();

}  // namespace
