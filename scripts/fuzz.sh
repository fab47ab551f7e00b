#!/usr/bin/env bash
# Fuzzes the scene loader with libFuzzer for a bounded time (default 45 s; FUZZ_SECONDS
# for longer runs), starting from the game's own scene and template files.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${FUZZ_BUILD_DIR:-build/fuzz}
SECONDS_BUDGET=${FUZZ_SECONDS:-45}
CC=clang CXX=clang++ cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g" \
  -DSLEEPOVER_FUZZ=ON -DSLEEPOVER_UBSAN=ON -DSLEEPOVER_WERROR=ON -DSLEEPOVER_BENCH=OFF >/dev/null
cmake --build "$BUILD" -j"$(nproc)" --target scene_fuzzer
corpus="$BUILD/scene-corpus"
mkdir -p "$corpus"
find assets/scenes assets/prefabs -name '*.json' ! -name build.json -exec cp {} "$corpus"/ \;
# New inputs go into the corpus folder; a crash leaves its input in $BUILD.
set +e
"$BUILD/tests/fuzz/scene_fuzzer" -max_total_time="$SECONDS_BUDGET" -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 -artifact_prefix="$BUILD/" "$corpus" >"$BUILD/fuzz.log" 2>&1
rc=$?
set -e
grep -E 'INITED|DONE|^Done|stat::number_of_executed_units|stat::peak_rss' "$BUILD/fuzz.log" || true
if [ $rc -ne 0 ]; then tail -60 "$BUILD/fuzz.log"; fi
exit $rc
