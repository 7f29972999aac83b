#!/bin/sh
# Rewrites every golden screenshot (tests/data/golden/*.png) from what the game draws now.
#   scripts/refresh_goldens.sh BUILD_DIR     (a build with the tests, e.g. build/test; needs xvfb-run)
# Look at each picture before committing it: a golden is only as right as the screen it shows.
set -e
build=$1
[ -n "$build" ] || { echo "usage: scripts/refresh_goldens.sh BUILD_DIR" >&2; exit 2; }
command -v xvfb-run > /dev/null || { echo "refresh_goldens: xvfb-run is needed (package xvfb)" >&2; exit 1; }
golden="$(cd "$(dirname "$0")/.." && pwd)/tests/data/golden"
cmake --build "$build" --target unit_tests
# A screen taken out of the test's table loses its golden too.
mkdir -p "$golden"
rm -f "$golden"/*.png
LB_GOLDEN_REFRESH=1 ctest --test-dir "$build" -R '^GoldenScreens/' -j 4 --output-on-failure
ls -l "$golden"
