#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the normal
# build with all tests, then a sanitizer build (AddressSanitizer and
# UndefinedBehaviorSanitizer) of the core tests.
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
# Fuzzing: each libFuzzer target runs briefly on its corpus and regression
# cases (scripts/fuzz.sh runs the long campaign).
scripts/fuzz-smoke.sh

echo "All tests passed."
