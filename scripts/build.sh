#!/usr/bin/env bash
# Configures and builds one build folder as the project builds it (warnings as
# errors): build.sh FOLDER [cmake options...]. The build type is Release unless
# the options name another. With RIDARAZ_TARGETS set (names separated by
# blanks) only those targets are built.
set -euo pipefail
cd "$(dirname "$0")/.."
folder=$1; shift
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$folder" -DCMAKE_BUILD_TYPE=Release -DRIDARAZ_WERROR=ON "${launcher[@]}" "$@" >/dev/null
targets=()
for target in ${RIDARAZ_TARGETS:-}; do targets+=(--target "$target"); done
cmake --build "$folder" -j"$(nproc)" "${targets[@]}"
