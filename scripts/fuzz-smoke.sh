#!/usr/bin/env bash
# The test run's share of fuzzing: builds the libFuzzer targets (only the core
# layers they need) and runs each for SECONDS (default 12) on its committed
# corpus and regression cases; any crash, leak or sanitizer report fails.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-12}
scripts/install-deps.sh clang libclang-rt-14-dev
scripts/fuzz-build.sh build-fuzz >/dev/null
found=$(mktemp -d)
trap 'rm -rf "$found"' EXIT
for corpus in fuzz/corpus/*/; do
  target=$(basename "$corpus")
  mkdir -p "$found/$target"
  regressions=()
  [ -d "fuzz/regressions/$target" ] && regressions=("fuzz/regressions/$target")
  if ! "build-fuzz/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
      -dict=fuzz/ridaraz.dict -artifact_prefix="$found/" -print_final_stats=1 \
      "$found/$target" "$corpus" "${regressions[@]}" >"$found/$target.log" 2>&1; then
    tail -n 60 "$found/$target.log"
    echo "fuzz: $target failed" >&2
    exit 1
  fi
  echo "fuzz: $target $(grep -o 'stat::number_of_executed_units: [0-9]*' "$found/$target.log" | grep -o '[0-9]*$') runs, no finding"
done
