#!/usr/bin/env bash
# Sets up everything (packages, sanitizer test build) and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
lb_install_packages
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLB_SANITIZE=ON -DLB_BENCH=ON >/dev/null
cmake --build build/test -j "$(lb_jobs)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build/test --output-on-failure -j "$(lb_jobs)" "$@"
