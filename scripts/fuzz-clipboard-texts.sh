#!/usr/bin/env bash
# A long campaign of random clipboard texts through Edit > Paste from
# Spreadsheet, under the sanitizers, outside the test run:
# fuzz-clipboard-texts.sh [CASES] [SEED] (defaults 200000 cases, a seed from the
# clock). Prints the seed, so that a failure can be repeated.
set -euo pipefail
cd "$(dirname "$0")/.."
cases=${1:-200000}
seed=${2:-$(date +%s)}
scripts/build.sh build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRIDARAZ_SANITIZE=ON -DRIDARAZ_BUILD_GUI=OFF -DRIDARAZ_BUILD_BENCH=OFF
echo "seed $seed, $cases cases"
RIDARAZ_FUZZ_SEED=$seed RIDARAZ_FUZZ_CASES=$cases \
  build-sanitize/tests/test_survey --gtest_filter='SpreadsheetPasteRandom.*'
