#!/bin/sh
# Runs shaftdraw on the heavy benchmark job of bench/heavy (written by bench/heavy/make-shafts.py),
# each run in a fresh temporary folder. Meant to be timed from outside, one command at a time:
#   run-heavy.sh SHAFTDRAW job             sections at 10 lines, then the left and the right view
#   run-heavy.sh SHAFTDRAW final OUT.json  the same, keeping the final drawing as OUT.json
#   run-heavy.sh SHAFTDRAW loadsave IN.json  three runs that only load and save that drawing
#   run-heavy.sh SHAFTDRAW right SHAFT     the right view of SHAFT (a bench/heavy file) alone
#   run-heavy.sh SHAFTDRAW left SHAFT      the same for the left view
set -eu
exe=$1
what=$2
here=$(cd "$(dirname "$0")" && pwd)
heavy=$here/heavy
settings=$here/../examples/Shaft.Ini
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
drawing=$work/drawing.json

run() {
  "$exe" "$@" --drawing "$drawing" --settings "$settings" >/dev/null
}

job() {
  cp "$heavy/drawing.json" "$drawing"
  run sections --shaft "$heavy/shaft.json"
  run left --shaft "$heavy/shaft.json" --pick 700,300
  run right --shaft "$heavy/shaft.json" --pick=-200,300
}

case $what in
  job)
    job
    ;;
  final)
    job
    cp "$drawing" "$3"
    ;;
  loadsave)
    # A shaft with no elements under another identifier: the library finds nothing of its own
    # to replace and draws nothing but its empty view, so the run is the drawing's load and save.
    printf '{"shaft": {"id": 999, "length": 1}}\n' >"$work/empty.json"
    cp "$3" "$drawing"
    for _ in 1 2 3; do run left --shaft "$work/empty.json"; done
    ;;
  right | left)
    printf '{"format": "shaftdraw-drawing", "type": 1, "views": [{"name": "Main view", "state": 3, "x": 0, "y": 0, "scale": 1, "angle": 0}]}\n' >"$drawing"
    run "$what" --shaft "$heavy/$3" --pick=-200,300
    ;;
  *)
    echo "run-heavy.sh: unknown command $what" >&2
    exit 2
    ;;
esac
