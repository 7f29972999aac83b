#!/bin/sh
# Screenshots of the panels that frame a run (tap-to-play with the upgrade window, win with and
# without unlocked perks, lose with revive) under Xvfb at 540x960 and 1080x1920.
#   scripts/panel_screenshots.sh BUILD_DIR OUT_DIR
set -e
mkdir -p "$2"
for size in 540x960 1080x1920; do
  ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s "-screen 0 ${size}x24" "$1/src/App/panel_shots" "$2" "$size"
done
