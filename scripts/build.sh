#!/usr/bin/env bash
# Configures and builds the project into build/ (or $BUILD_DIR) after installing what it needs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
build=${BUILD_DIR:-$root/build}
# The configure says only whether the optional window front end is built.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" | { grep -E "^-- FLTK window front end" || true; }
cmake --build "$build" -j"$(nproc)"
