#!/usr/bin/env bash
# Draws the sections and both end views of every example shaft (examples/shaft.json and the
# examples/all-*.json set) into OUTDIR/<name>-drawing.json, placing each result where
# examples/all-picks.txt says; with PNG_DIR set, also renders each drawing to PNG_DIR/<name>.png.
# Usage: scripts/draw-examples.sh OUTDIR [SHAFTDRAW]   (SHAFTDRAW: default build/app/shaftdraw)
# Two such folders, from two builds, compare with scripts/compare-drawings.py.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
examples="$root/examples"
[ $# -ge 1 ] || { echo "usage: $0 OUTDIR [SHAFTDRAW]" >&2; exit 2; }
out=$1
shaftdraw=${2:-${BUILD_DIR:-$root/build}/app/shaftdraw}
[ -x "$shaftdraw" ] || { echo "$0: no shaftdraw at $shaftdraw" >&2; exit 2; }
mkdir -p "$out"
out=$(cd "$out" && pwd)
# The calculation data files go to the temporary folder; keep them apart from other runs.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export TMPDIR=$tmp

# draw NAME SHAFT DRAWING SETTINGS SECTION_PICKS LEFT_PICK RIGHT_PICK
draw() {
  local name=$1 shaft=$2 settings=$4 drawing="$out/$1-drawing.json"
  cp "$3" "$drawing"
  local picture=()
  [ -z "${PNG_DIR:-}" ] || picture=(--png "$PNG_DIR/$name.png")
  # read -a splits the pick lists into words; an empty list gives no --pick at all.
  local sections left right
  read -r -a sections <<<"$5"
  read -r -a left <<<"$6"
  read -r -a right <<<"$7"
  "$shaftdraw" sections --shaft "$shaft" --drawing "$drawing" --settings "$settings" \
    "${sections[@]/#/--pick=}"
  "$shaftdraw" left --shaft "$shaft" --drawing "$drawing" --settings "$settings" \
    "${left[@]/#/--pick=}"
  "$shaftdraw" right --shaft "$shaft" --drawing "$drawing" --settings "$settings" \
    "${right[@]/#/--pick=}" "${picture[@]}"
}

[ -z "${PNG_DIR:-}" ] || mkdir -p "$PNG_DIR"
# The main example, placed as scripts/run-example.sh places it.
draw example "$examples/shaft.json" "$examples/drawing.json" "$examples/Shaft.Ini" \
  "60,20 130,20 220,20" "370,120" "-50,120"
# picks SLUG JOB: the points of examples/all-picks.txt for the job.
picks() {
  awk -v s="$1" -v j="$2" '$1 == s && $2 == j { $1 = ""; $2 = ""; print }' \
    "$examples/all-picks.txt"
}
# Every all-<slug>.json with the picks of its three jobs.
for shaft in "$examples"/all-*.json; do
  case $shaft in *-drawing.json) continue ;; esac
  slug=$(basename "$shaft" .json)
  slug=${slug#all-}
  draw "$slug" "$shaft" "$examples/all-$slug-drawing.json" "$examples/all-Shaft.Ini" \
    "$(picks "$slug" sections)" "$(picks "$slug" left)" "$(picks "$slug" right)"
done
echo "drew every example into $out"
