#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ in FOLDER (default build-fuzz): clang
# with -fsanitize=fuzzer,address,undefined, only the core layers and the
# scripted platform the targets need.
set -euo pipefail
cd "$(dirname "$0")/.."
folder=${1:-build-fuzz}
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$folder" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" -DRIDARAZ_FUZZ=ON -DRIDARAZ_BUILD_GUI=OFF \
  -DRIDARAZ_BUILD_BENCH=OFF -DRIDARAZ_BUILD_TESTS=OFF "${launcher[@]}" >/dev/null
cmake --build "$folder" -j"$(nproc)" --target fuzz_targets
