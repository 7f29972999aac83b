#!/bin/sh
# Screenshots of the combat scene in each biome under Xvfb, from a fresh save set to that biome.
#   scripts/biome_screenshots.sh BUILD_DIR OUT_DIR [WIDTHxHEIGHT]    (default 540x960)
# Needs xvfb-run and sqlite3. Writes OUT_DIR/biome0-SIZE.png .. biome2-SIZE.png.
set -e
exe=$1/src/App/lanebreaker
out=$2
size=${3:-540x960}
for b in 0 1 2; do
  d=$(mktemp -d)
  sqlite3 "$d/save.db" "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID;
    PRAGMA user_version = 1; INSERT INTO kv VALUES('currentBiome', $b), ('FirstTry', 1);"
  ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s "-screen 0 ${size}x24" "$exe" --scene Gameplay --frames 30 \
    --save-dir "$d" --screenshot "$out/biome$b-$size.png" > /dev/null 2>&1
  rm -rf "$d"
done
