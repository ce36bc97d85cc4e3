#!/usr/bin/env bash
# Builds shaftdraw and draws the example shaft's sections and both end views into a copy of the
# example drawing, placing each result at a picked point; writes out/example.png and .svg.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
"$root/scripts/build.sh"
shaftdraw="$build/app/shaftdraw"
examples="$root/examples"
out="$root/out"
mkdir -p "$out"
drawing="$out/example-drawing.json"
cp "$examples/drawing.json" "$drawing"
run() {
  "$shaftdraw" "$1" --shaft "$examples/shaft.json" --drawing "$drawing" \
    --settings "$examples/Shaft.Ini" "${@:2}"
}
# Sheet points: the sections in a row below the shaft, the left view beyond its right end and
# the right view before its left end, as a person would place them.
run sections --pick 60,20 130,20 220,20
run left --pick 370,120
run right --pick=-50,120 --png "$out/example.png" --svg "$out/example.svg"
echo "wrote $out/example.png, $out/example.svg and the drawing $drawing"
