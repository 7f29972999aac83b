#!/bin/bash
# Compares two builds (or two settings) of a windowed benchmark on a shared machine whose load
# swings the frame rate by a third: both run at the same time, each under its own Xvfb, so the
# load falls on both alike and the per-round ratio of rasteriser CPU time is what to read.
#
#   scripts/compare_windowed.sh ROUNDS FILTER "ENV_A|BENCH_A" "ENV_B|BENCH_B"
#   scripts/compare_windowed.sh 4 GameplayWindowed/100 "X=1|/tmp/old/benchmarks" "X=1|build/bench/bench/benchmarks"
#
# ENV is one or more VAR=value words passed to the run (X=1 for none). Swap A and B for half the
# rounds: the one started first can be favoured.
set -euo pipefail
if [ $# -ne 4 ]; then
    sed -n '2,10p' "$0" >&2
    exit 2
fi
rounds=$1 filter=$2
IFS='|' read -r envA benchA <<< "$3"
IFS='|' read -r envB benchB <<< "$4"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
field() { grep -o "$1=[0-9.]*" "$2" | head -1 | cut -d= -f2; }
for round in $(seq "$rounds"); do
    # shellcheck disable=SC2086  # the env words are meant to split
    env $envA LP_NUM_THREADS=2 xvfb-run -a -s "-screen 0 1080x1920x24" "$benchA" \
        --benchmark_filter="$filter" > "$work/a" 2>&1 &
    sleep 0.5  # xvfb-run -a picks a free display; let the first one take its own
    # shellcheck disable=SC2086
    env $envB LP_NUM_THREADS=2 xvfb-run -a -s "-screen 0 1080x1920x24" "$benchB" \
        --benchmark_filter="$filter" > "$work/b" 2>&1 &
    wait
    rasterA=$(field "raster cpu ms" "$work/a") rasterB=$(field "raster cpu ms" "$work/b")
    fpsA=$(field fps "$work/a") fpsB=$(field fps "$work/b")
    awk -v r="$round" -v ra="$rasterA" -v rb="$rasterB" -v fa="$fpsA" -v fb="$fpsB" 'BEGIN {
        printf "round %d: raster cpu ms A %.1f B %.1f (B/A %.3f)   fps A %.1f B %.1f\n", r, ra, rb, rb / ra, fa, fb }'
done
