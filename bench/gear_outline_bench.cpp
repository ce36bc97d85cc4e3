// Cost of a whole gear outline (mode 0) against the number of teeth: reading the calculation
// data, building the rack-cut flank of 20 points per piece and drawing Z teeth in the stand-in.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "gears/calc_data.h"
#include "gears/gear_data.h"
#include "host/document.h"

namespace {

constexpr int32_t kPointsPerPiece = 20;

// A rack-cut gear of module 2 with z teeth, written as gear 1 of its pair.
std::string WriteGear(int32_t z) {
  const std::vector<std::string> lines = {"[CalcData]",
                                          "Mn=2",
                                          "Betn=0",
                                          "Alfn=20",
                                          "Ha=1",
                                          "Rof=0,38",
                                          "C=0,25",
                                          "Z1=" + std::to_string(z),
                                          "X1=0",
                                          "Da1=" + std::to_string(2 * (z + 2)),
                                          "D1=" + std::to_string(2 * z),
                                          "KindOfProcess_1=kpRack"};
  return gears::WriteCalcDataFile(gears::CalcFile::ExternalGear, /*treeIndex=*/9000 + z, lines);
}

void BM_GearOutlineFull(benchmark::State& state) {
  const int32_t z = static_cast<int32_t>(state.range(0));
  const std::string path = WriteGear(z);
  size_t curves = 0;
  for (auto _ : state) {
    state.PauseTiming();
    host::ResetDocument(1);
    state.ResumeTiming();
    gears::TGearExc gear(path, /*gearNo=*/0, /*mode=*/0, kPointsPerPiece, kPointsPerPiece,
                         gears::kGearJunctionEps);
    const host::GroupRef outline = gear.Draw();
    benchmark::DoNotOptimize(outline);
    state.PauseTiming();
    curves = host::GroupMembers(outline).size();
    state.ResumeTiming();
  }
  state.counters["curves"] = static_cast<double>(curves);
  state.SetComplexityN(z);
}

BENCHMARK(BM_GearOutlineFull)
    ->Arg(25)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

}  // namespace
