// Cost of one tooth flank, rack-cut and shaper-cut, over tooth counts 8 to 200 and point
// counts 5 to 100. The work per point does not depend on the teeth; an undercut flank adds its
// junction search once per flank (a few passes for the rack, hundreds for the shaper).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <numbers>

#include "gears/rack_profile.h"
#include "gears/shaper_profile.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kM = 2;

gears::RackFlankInput Rack(int z, int points) {
  gears::RackFlankInput in;
  in.Z = static_cast<uint16_t>(z);
  in.m = kM;
  in.alphaN = 20;
  in.Da = kM * z + 2 * kM;
  in.alpha0 = 20;
  in.ha0 = 1.25 * kM;
  in.s0 = kPi * kM / 2;
  in.p0 = kPi * kM;
  in.rho0 = 0.38 * kM;
  in.Eps = 5e-7;
  in.nFil = static_cast<uint16_t>(points);
  in.nInv = static_cast<uint16_t>(points);
  return in;
}

gears::ShaperFlankInput Shaper(int z, int points) {
  gears::ShaperFlankInput in;
  in.Z = static_cast<uint16_t>(z);
  in.m = kM;
  in.alpha = 20;
  in.Da = kM * z + 2 * kM;
  in.Zo = 25;
  in.Fo = 1.25;
  in.Dao = kM * (25 + 2.5);
  in.Eps = 5e-7;
  in.nFil = static_cast<uint16_t>(points);
  in.nInv = static_cast<uint16_t>(points);
  in.s = 1;
  in.rhoA0 = 0.4;
  return in;
}

template <class Profile, class Input>
void RunFlank(benchmark::State& state, const Input& in, int points) {
  int32_t passes = 0;
  for (auto _ : state) {
    Profile flank(in);
    flank.Calculate();
    passes = flank.JunctionPasses();
    benchmark::DoNotOptimize(flank.GetFillet().data());
    benchmark::DoNotOptimize(flank.GetInvolute().data());
  }
  state.SetComplexityN(points);
  state.counters["junction_passes"] = passes;
}

// Arguments: teeth, points per curve.
void BM_RackFlank(benchmark::State& state) {
  RunFlank<gears::TEvolventProfile_01>(state, Rack(state.range(0), state.range(1)), state.range(1));
}
void BM_ShaperFlank(benchmark::State& state) {
  RunFlank<gears::TEvolventProfile_02>(state, Shaper(state.range(0), state.range(1)),
                                       state.range(1));
}

BENCHMARK(BM_RackFlank)->ArgsProduct({{8, 12, 17, 18, 30, 60, 100, 200}, {5, 10, 20, 50, 100}});
BENCHMARK(BM_ShaperFlank)->ArgsProduct({{8, 12, 17, 18, 30, 60, 100, 200}, {5, 10, 20, 50, 100}});

// Growth with the point count at 30 teeth (no undercut), fitted by the library.
void BM_RackFlankPoints(benchmark::State& state) {
  RunFlank<gears::TEvolventProfile_01>(state, Rack(30, state.range(0)), state.range(0));
}
void BM_ShaperFlankPoints(benchmark::State& state) {
  RunFlank<gears::TEvolventProfile_02>(state, Shaper(30, state.range(0)), state.range(0));
}
BENCHMARK(BM_RackFlankPoints)->DenseRange(5, 100, 19)->Complexity(benchmark::oN);
BENCHMARK(BM_ShaperFlankPoints)->DenseRange(5, 100, 19)->Complexity(benchmark::oN);

}  // namespace
