// Cost of the host stand-in's region operations against the number of curves: clearing a
// toothed outline by a 600-vertex region, the face around a point, and hatching that face.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "host/regions.h"

namespace {

using host::geom::Curve;
using host::geom::CurveKind;
using host::geom::Pt;
namespace regions = host::regions;

Pt At(double r, double deg) {
  return {r * std::cos(deg * M_PI / 180), r * std::sin(deg * M_PI / 180)};
}

// A toothed outline of `curves` curves (four to a tooth: flank, tip arc, flank, root arc). The
// teeth keep their shape as their number grows: the root radius is the number of teeth.
std::vector<Curve> Toothed(int curves) {
  const int teeth = std::max(curves / 4, 3);
  const double root = teeth, tip = root + 4, pitch = 360.0 / teeth;
  std::vector<Curve> out;
  for (int i = 0; i < teeth; ++i) {
    const double a = i * pitch, b = a + pitch * 0.4;
    Curve flankOut, tipArc, flankIn, rootArc;
    flankOut.p0 = At(root, a);
    flankOut.p1 = At(tip, a);
    tipArc.kind = CurveKind::Arc;
    tipArc.r = tip;
    tipArc.a0 = a;
    tipArc.a1 = b;
    flankIn.p0 = At(tip, b);
    flankIn.p1 = At(root, b);
    rootArc.kind = CurveKind::Arc;
    rootArc.r = root;
    rootArc.a0 = b;
    rootArc.a1 = a + pitch;
    out.insert(out.end(), {flankOut, tipArc, flankIn, rootArc});
  }
  return out;
}

double RootOf(int curves) {
  return std::max(curves / 4, 3);
}

// A closed polygon of 600 vertices: a circle of `radius` about `centre`, its radius waving by
// `wave` (30 waves round).
std::vector<Curve> Region600(Pt centre, double radius, double wave) {
  Curve poly;
  poly.kind = CurveKind::Polyline;
  poly.closed = true;
  for (int i = 0; i < 600; ++i) {
    const double t = i * 360.0 / 600;
    const Pt p = At(radius + wave * std::sin(30 * t * M_PI / 180), t);
    poly.pts.push_back({centre.x + p.x, centre.y + p.y});
  }
  return {poly};
}

// The counts of curves every benchmark runs over, fitted against n log n.
void CurveCounts(benchmark::internal::Benchmark* b) {
  for (const int n : {100, 300, 1000, 3000, 10000}) b->Arg(n);
  b->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);
}

// The toothed outline of n pieces with a bore of half its root radius inside.
std::vector<Curve> ToothedWithBore(int n) {
  auto curves = Toothed(n);
  Curve bore;
  bore.kind = CurveKind::Circle;
  bore.r = RootOf(n) * 0.5;
  curves.push_back(bore);
  return curves;
}

// The usual case: the region covers part of the outline and crosses it in two places, so that
// most curves lie wholly inside or outside.
void BM_ClearRegion(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const auto objects = Toothed(n);
  const double root = RootOf(n);
  const auto region = Region600({root * 0.9, 0}, root * 0.5, root * 0.02);
  size_t cut = 0;
  for (auto _ : state) {
    const auto res = regions::ClearRegion(objects, region, regions::ClearMode::Inside);
    cut = 0;
    for (const auto& o : res.objects) cut += o.fate == regions::CutFate::Replaced;
    benchmark::DoNotOptimize(res);
  }
  state.counters["cut"] = static_cast<double>(cut);
  state.SetComplexityN(n);
}
BENCHMARK(BM_ClearRegion)->Apply(CurveCounts);

// The hard case: the region's edge runs through every tooth, so that every flank is split.
void BM_ClearRegionThroughEveryTooth(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const auto objects = Toothed(n);
  const double root = RootOf(n);
  const auto region = Region600({0, 0}, root + 2, 1);
  size_t cut = 0;
  for (auto _ : state) {
    const auto res = regions::ClearRegion(objects, region, regions::ClearMode::Inside);
    cut = 0;
    for (const auto& o : res.objects) cut += o.fate == regions::CutFate::Replaced;
    benchmark::DoNotOptimize(res);
  }
  state.counters["cut"] = static_cast<double>(cut);
  state.SetComplexityN(n);
}
BENCHMARK(BM_ClearRegionThroughEveryTooth)->Apply(CurveCounts);

// The face between a bore and the toothed outline: an outer loop of n pieces and one hole.
void BM_MakeEncloseContours(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const double root = RootOf(n);
  const auto curves = ToothedWithBore(n);
  size_t pieces = 0;
  for (auto _ : state) {
    const auto loops = regions::MakeEncloseContours(curves, {root * 0.75, 0});
    pieces = loops.empty() ? 0 : loops[0].pieces.size();
    benchmark::DoNotOptimize(loops);
  }
  state.counters["pieces"] = static_cast<double>(pieces);
  state.SetComplexityN(n);
}
BENCHMARK(BM_MakeEncloseContours)->Apply(CurveCounts);

// Hatching that face with 200 lines across it, whatever its size.
void BM_HatchLines(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const double root = RootOf(n);
  const auto curves = ToothedWithBore(n);
  const auto loops = regions::MakeEncloseContours(curves, {root * 0.75, 0});
  const double step = 2 * (root + 4) / 200;
  size_t lines = 0;
  for (auto _ : state) {
    const auto out = regions::HatchLines(loops, 45, step, {0, 0});
    lines = out ? out->size() : 0;
    benchmark::DoNotOptimize(out);
  }
  state.counters["lines"] = static_cast<double>(lines);
  state.SetComplexityN(n);
}
BENCHMARK(BM_HatchLines)->Apply(CurveCounts);

}  // namespace
