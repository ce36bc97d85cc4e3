#!/usr/bin/env bash
# Builds everything and runs every test, then again in the sanitizer build; the window tests run
# under a private Xvfb display.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
"$root/scripts/build.sh"
xvfb_pid=""
if [ -z "${DISPLAY:-}" ] && command -v Xvfb >/dev/null; then
  display=":$((90 + RANDOM % 100))"
  Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY=$display
  sleep 1
fi
trap '[ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true' EXIT
ctest --test-dir "$build" --output-on-failure -j"$(nproc)" --timeout 300
# The same tests once more under AddressSanitizer and UndefinedBehaviorSanitizer (a Debug build
# without benchmarks beside the first one); ctest hands the leak checker tests/lsan.supp.
BUILD_DIR=$build-asan "$root/scripts/build.sh" -DCMAKE_BUILD_TYPE=Debug -DSHAFT_SANITIZE=ON \
  -DSHAFT_BENCH=OFF
ctest --test-dir "$build-asan" --output-on-failure -j"$(nproc)" --timeout 300
