#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the normal
# build with all tests, then a sanitizer build (AddressSanitizer and
# UndefinedBehaviorSanitizer) of the core tests, a ThreadSanitizer build of
# the test of concurrent runs, and a brief run of each fuzzing target.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

# No include climbs a layer.
scripts/check-includes.sh

scripts/build.sh build
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)")

# Randomized tests run a smaller number of cases under the sanitizers.
scripts/build.sh build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRIDARAZ_SANITIZE=ON -DRIDARAZ_BUILD_GUI=OFF -DRIDARAZ_BUILD_BENCH=OFF
(cd build-sanitize && RIDARAZ_RANDOM_CASES=${RIDARAZ_RANDOM_CASES:-150} \
  ctest --output-on-failure -j"$(nproc)")
# Design runs on several threads at once, under ThreadSanitizer: only that
# test's program and the libraries it needs are built.
RIDARAZ_TARGETS=test_concurrent_runs scripts/build.sh build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRIDARAZ_TSAN=ON -DRIDARAZ_BUILD_GUI=OFF -DRIDARAZ_BUILD_BENCH=OFF
(cd build-tsan && TSAN_OPTIONS=halt_on_error=1 ctest --output-on-failure -R '^ConcurrentRuns\.')
# Fuzzing: each libFuzzer target runs briefly on its corpus and regression
# cases (scripts/fuzz.sh runs the long campaign).
scripts/fuzz-smoke.sh

echo "All tests passed."
