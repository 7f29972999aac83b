#!/usr/bin/env bash
# Sets up everything (packages, release build) and starts the game. Arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
lb_install_packages
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DLB_TESTS=OFF -DLB_BENCH=OFF >/dev/null
cmake --build build/release --target lanebreaker -j "$(lb_jobs)"
game=./build/release/src/App/lanebreaker
if [ $# -eq 0 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  # No window can open here: show the game working anyway, on a throw-away save.
  echo "No display found: the game plays level 1 by itself, headless, and prints how it went."
  demo_save=$(mktemp -d)
  trap 'rm -rf "$demo_save"' EXIT
  "$game" --headless --autoplay --seconds 600 --save-dir "$demo_save" --scene Gameplay
  exit $?
fi
exec "$game" "$@"
