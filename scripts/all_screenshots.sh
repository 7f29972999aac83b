#!/bin/sh
# Every screen's screenshot into one folder, under Xvfb: the golden screens at 1080x1920 (named as
# their goldens), the menu states at both sizes and the three biomes in play at both sizes.
#   scripts/all_screenshots.sh BUILD_DIR OUT_DIR     (a build with the tests, e.g. build/test)
# Needs xvfb-run and sqlite3.
set -e
build=$1
[ -n "$build" ] && [ -n "$2" ] || { echo "usage: scripts/all_screenshots.sh BUILD_DIR OUT_DIR" >&2; exit 2; }
mkdir -p "$2"
out=$(cd "$2" && pwd)
here=$(dirname "$0")
cmake --build "$build" --target unit_tests menu_shots
# The pictures are copied before they are compared, so a screen that changed is written too.
LB_SCREENSHOT_DIR="$out" ctest --test-dir "$build" -R '^GoldenScreens/' -j 4 --output-on-failure ||
  echo "all_screenshots: some screens differ from their goldens (see above); their pictures are written anyway"
"$here/menu_screenshots.sh" "$build" "$out"
for size in 540x960 1080x1920; do "$here/biome_screenshots.sh" "$build" "$out" "$size"; done
ls "$out"
