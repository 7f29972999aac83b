#!/bin/sh
# Screenshots of the main menu (current, passed and locked biome cards; the upgrade window with and
# without gold to spend) under Xvfb at 540x960 and 1080x1920.
#   scripts/menu_screenshots.sh BUILD_DIR OUT_DIR
set -e
mkdir -p "$2"
for size in 540x960 1080x1920; do
  ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s "-screen 0 ${size}x24" "$1/src/App/menu_shots" "$2" "$size"
done
