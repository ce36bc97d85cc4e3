#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ (or $BUILD_DIR-fuzz) and runs each one
# briefly ($FUZZ_SECONDS, 20 by default); a crash stops the script and leaves its input beside it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
fuzz=${BUILD_DIR:-$root/build}-fuzz
seconds=${FUZZ_SECONDS:-20}
"$root/scripts/setup.sh"
# Only the fuzz programs and the modules they link: no tests, benchmarks or windows.
CC=clang CXX=clang++ cmake -S "$root" -B "$fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSHAFT_FUZZ=ON -DSHAFT_TESTS=OFF -DSHAFT_BENCH=OFF -DSHAFT_FLTK=OFF >/dev/null
targets=()
for src in "$root"/fuzz/*.cpp; do targets+=("$(basename "$src" .cpp)"); done
cmake --build "$fuzz" -j"$(nproc)" --target "${targets[@]}"
# A sanitizer report of any kind fails the run, as a crash does.
# fontconfig's caches (made when cairo first measures a text) are never freed: tests/lsan.supp.
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/tests/lsan.supp}
for t in "${targets[@]}"; do
  # The corpus grows in the build folder from run to run; the sample dictionary seeds its reader.
  corpus=$fuzz/corpus/$t
  mkdir -p "$corpus"
  [ "$t" = fuzz_dictionary ] && cp "$root/data/Shaft.dic" "$corpus/sample.dic"
  echo "fuzz: $t for ${seconds}s"
  "$fuzz/fuzz/$t" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$fuzz/$t-" \
    "$corpus" >"$fuzz/$t.log" 2>&1 || {
    tail -50 "$fuzz/$t.log"
    echo "fuzz: $t failed; its log is $fuzz/$t.log, the input that failed is $fuzz/$t-*" >&2
    exit 1
  }
  grep -E "^stat::(number_of_executed_units|new_units_added)" "$fuzz/$t.log" | sed "s/^/  $t /" || true
done
