#!/usr/bin/env bash
# The long fuzzing campaign: builds the libFuzzer targets of fuzz/ (clang,
# AddressSanitizer and UndefinedBehaviorSanitizer) in build-fuzz and runs each
# for SECONDS (default 600) on its corpus, the regression cases and the
# dictionary, with JOBS targets at a time (default 1), at low priority.
#   scripts/fuzz.sh [SECONDS] [JOBS] [TARGET...]
# New inputs that reach new code are merged, minimised, into fuzz/corpus/TARGET
# (commit them); a crash is left in fuzz/findings/ and must become a regression
# case in fuzz/regressions/TARGET once mended. The figures of each target
# (executions, coverage, findings) are printed at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
jobs=${2:-1}
shift $(( $# > 2 ? 2 : $# ))
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(fuzz_design_file fuzz_results_export fuzz_defaults_file
                                     fuzz_survey_import fuzz_spreadsheet_paste)
scripts/install-deps.sh clang libclang-rt-14-dev
scripts/fuzz-build.sh build-fuzz

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p fuzz/findings
run_one() {
  local target=$1 found="$work/$1"
  mkdir -p "$found" "fuzz/regressions/$target"
  nice -n 19 "build-fuzz/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
    -dict=fuzz/ridaraz.dict -artifact_prefix="fuzz/findings/$target-" -print_final_stats=1 \
    "$found" "fuzz/corpus/$target" "fuzz/regressions/$target" >"$work/$target.log" 2>&1 || true
  # What reached new code joins the corpus, minimised.
  nice -n 19 "build-fuzz/fuzz/$target" -merge=1 -timeout=20 -rss_limit_mb=2048 \
    "fuzz/corpus/$target" "$found" >"$work/$target.merge.log" 2>&1 || true
}
running=0
for target in "${targets[@]}"; do
  run_one "$target" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then wait -n; running=$((running - 1)); fi
done
wait

printf '%-24s %12s %8s %8s %8s\n' target executions per-s coverage findings
for target in "${targets[@]}"; do
  log="$work/$target.log"
  runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | grep -o '[0-9]*$' || echo 0)
  rate=$(grep -o 'stat::average_exec_per_sec: [0-9]*' "$log" | grep -o '[0-9]*$' || echo 0)
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*$' || echo 0)
  found=$(ls fuzz/findings/"$target"-* 2>/dev/null | wc -l)
  printf '%-24s %12s %8s %8s %8s\n' "$target" "${runs:-0}" "${rate:-0}" "${cov:-0}" "$found"
done
