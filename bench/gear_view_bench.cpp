// Cost of an end view with a 200-tooth gear at one end of a shaft against the number of plain
// steps behind it: the shape of the heavy job, where every farther figure is cleared by the
// gear's outline. The gear nearest the viewed end should cost about as much as the gear at the
// far end, and doubling the steps behind it about double the cost at most.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "bench/end_view_run.h"
#include "core/records.h"
#include "platform/tree.h"

namespace {

constexpr double kStep = 10;       // length of a plain step
constexpr double kGearWidth = 20;  // length of the gear

// `steps` cylinders of diameters 30 to 66, and an external gear of 200 teeth, module 1 (tip
// diameter 202) at the right or the left end.
class GearShaft {
 public:
  GearShaft(int steps, bool gearAtRight) {
    shaft.Length = kStep * steps + kGearWidth;
    shaft.Id = 11;
    outer.Add(nullptr, &records.emplace_back());
    inner.Add(nullptr, &records.emplace_back());
    double x = 0;
    if (!gearAtRight) x = AddGear(x);
    for (int i = 0; i < steps; ++i) x = AddStep(x, 30 + 4 * (i % 10));
    if (gearAtRight) AddGear(x);
  }

  core::TShaftParam shaft{};
  platform::TreeView outer;
  platform::TreeView inner;

 private:
  double AddStep(double x, double d) {
    core::TShaftElement& e = records.emplace_back();
    e.Kind = 1;
    e.X1 = x;
    e.X2 = x + kStep;
    char text[128];
    std::snprintf(text, sizeof text, "0#%.1f#1#45#0#0#0#1#45#0#0#0", d);
    e.ParamText = text;
    outer.Add(nullptr, &e);
    return e.X2;
  }

  double AddGear(double x) {
    core::TShaftElement& e = records.emplace_back();
    e.Kind = 3;
    e.X1 = x;
    e.X2 = x + kGearWidth;
    e.ParamText = "0#202#0#0#0#0#0#0#0#0#0#0#0#0";
    e.CalcLines = {"[CalcData]", "Mn=1",   "Betn=0", "Alfn=20", "Ha=1",   "Rof=0,38",
                   "C=0,25",     "Z1=200", "X1=0",   "Da1=202", "D1=200", "KindOfProcess_1=kpRack",
                   "Z2=20",      "X2=0",   "Da2=22", "D2=20"};
    outer.Add(nullptr, &e);
    return e.X2;
  }

  std::deque<core::TShaftElement> records;
};

template <bool kLeft, bool kGearNear>
void BM_GearEndView(benchmark::State& state) {
  // The gear nearest the viewed end: at the left end for the left view, at the right for the right.
  GearShaft shaft(static_cast<int>(state.range(0)), /*gearAtRight=*/kLeft != kGearNear);
  bench::RunEndViews(state, kLeft, shaft.shaft, shaft.outer, shaft.inner, "steps_behind");
}

void BM_RightViewGearNear(benchmark::State& state) {
  BM_GearEndView<false, true>(state);
}
void BM_RightViewGearFar(benchmark::State& state) {
  BM_GearEndView<false, false>(state);
}
void BM_LeftViewGearNear(benchmark::State& state) {
  BM_GearEndView<true, true>(state);
}
void BM_LeftViewGearFar(benchmark::State& state) {
  BM_GearEndView<true, false>(state);
}

BENCHMARK(BM_RightViewGearNear)->Arg(20)->Arg(40)->Arg(80)->Arg(160)->Complexity();
BENCHMARK(BM_RightViewGearFar)->Arg(20)->Arg(40)->Arg(80)->Arg(160)->Complexity();
BENCHMARK(BM_LeftViewGearNear)->Arg(20)->Arg(40)->Arg(80)->Arg(160)->Complexity();
BENCHMARK(BM_LeftViewGearFar)->Arg(20)->Arg(40)->Arg(80)->Arg(160)->Complexity();

}  // namespace
