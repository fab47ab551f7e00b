#!/usr/bin/env bash
# Builds everything and runs the whole test suite (unit, scene-level and end-to-end).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
BUILD=${BUILD_DIR:-build/test}
# Unoptimised and without debug info: quick to compile; sanitizer reports still name
# their source lines (the checks carry them). A warning fails the build here, as in CI.
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O0 -g0" \
  -DSLEEPOVER_WERROR=ON -DSLEEPOVER_UBSAN=ON
cmake --build "$BUILD" -j"$(nproc)"
# The house style: layout and a few checks.
BUILD_DIR="$BUILD" bash scripts/lint.sh
# The scene loader under libFuzzer, for a bounded time (FUZZ_SECONDS, 0 to skip).
if [ "${FUZZ_SECONDS:-45}" != "0" ]; then FUZZ_SECONDS=${FUZZ_SECONDS:-45} bash scripts/fuzz.sh; fi
cd "$BUILD"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ctest --output-on-failure -j"$(nproc)"
# The robustness runs' figures (their output is kept in ctest's log).
grep -hE '^(monkey|kill test): ' Testing/Temporary/LastTest.log || true
