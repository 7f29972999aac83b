#!/usr/bin/env bash
# Sets up everything (packages, release build) and starts the game. Arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
lb_install_packages
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DLB_TESTS=OFF -DLB_BENCH=OFF >/dev/null
cmake --build build/release --target lanebreaker -j "$(lb_jobs)"
exec ./build/release/src/App/lanebreaker "$@"
