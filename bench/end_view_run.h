// An end view drawn through its entry point into a fresh document, timed by the view benchmarks.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>

#include "core/records.h"
#include "entry/entry_points.h"
#include "host/document.h"
#include "platform/tree.h"

namespace bench {

// Runs the left or right view of the shaft over the benchmark's iterations and reports the
// benchmark's argument as `argName` and the objects of the last drawing.
inline void RunEndViews(benchmark::State& state, bool left, const core::TShaftParam& shaft,
                        platform::TreeView& outer, platform::TreeView& inner, const char* argName) {
  size_t objects = 0;
  for (auto _ : state) {
    host::NewShaftDocument(/*type=*/1);
    if (left) {
      CREATEVIEWLEFTSHAFT(0, shaft, &outer, &inner);
    } else {
      CREATEVIEWRIGHTSHAFT(0, shaft, &outer, &inner);
    }
    objects = host::Objects().size();
  }
  state.SetComplexityN(state.range(0));
  state.counters[argName] = static_cast<double>(state.range(0));
  state.counters["drawing_objects"] = static_cast<double>(objects);
}

}  // namespace bench
