#!/usr/bin/env bash
# Renders the result of every all-<slug> example (scripts/draw-examples.sh) to
# docs/pictures/<slug>.png, cropped to what is drawn and shrunk (scripts/crop-png.py), for
# docs/elements.md. The tests do not run it: run it by hand when what a kind draws changes, look
# at the pictures and commit them.
# Usage: scripts/render-pictures.sh [SHAFTDRAW]   (default build/app/shaftdraw)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
PNG_DIR="$tmp/png" "$root/scripts/draw-examples.sh" "$tmp/drawings" "$@" >/dev/null
pictures="$root/docs/pictures"
mkdir -p "$pictures"
for png in "$tmp"/png/*.png; do
  slug=$(basename "$png" .png)
  [ "$slug" != example ] || continue  # the main example's picture is scripts/run-example.sh's
  "$root/scripts/crop-png.py" "$png" "$pictures/$slug.png"
  echo "wrote docs/pictures/$slug.png"
done
