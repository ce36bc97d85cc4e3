#!/usr/bin/env bash
# Builds shaftdraw and draws the example shaft's sections and end views into out/example.png.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
"$root/scripts/build.sh"
mkdir -p "$root/out"
if [ -x "$build/app/shaftdraw" ] && [ -f "$root/examples/shaft.json" ]; then
  drawing="$root/out/example-drawing.json"
  cp "$root/examples/drawing.json" "$drawing"
  for job in sections left right; do
    "$build/app/shaftdraw" "$job" --shaft "$root/examples/shaft.json" --drawing "$drawing" \
      --settings "$root/examples/Shaft.Ini" --png "$root/out/example.png" --svg "$root/out/example.svg"
  done
  echo "wrote $root/out/example.png"
else
  echo "shaftdraw is not built yet; running the tests instead" >&2
  ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
fi
