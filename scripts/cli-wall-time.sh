#!/usr/bin/env bash
# Reports the wall time of the `ridaraz-cli design` process on the largest
# layout (a mile of pipe with a hole every foot: 5281 points), as the median of
# ten runs after one warm-up run. A measurement, not a test: on a shared
# machine the figure varies with the load, which is printed beside it.
#
#   scripts/cli-wall-time.sh [PATH/TO/ridaraz-cli] [--kind N]
set -euo pipefail
cd "$(dirname "$0")/.."
cli=${1:-build/ridaraz-cli}
shift || true
kind=(--kind 1)
[ $# -gt 0 ] && kind=("$@")
[ -x "$cli" ] || { echo "no program at $cli (build it first)" >&2; exit 2; }

runs=10
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The survey as a user saves it before a run: 21 stations 264 ft apart on level
# ground, the pipe, the one-foot spacing, the holes and the mil in the first row,
# carried down by survey completion; 1500 GPM at a target head of 2 ft.
{
  printf '\r\n21\r\n'
  printf '"%s"\r\n' "Largest layout" "01-01-2000" "1500" "2" "A mile at one foot" "E"
  for row in $(seq 0 20); do
    if [ "$row" = 0 ]; then
      printf '"%s"\r\n' 0 100.00 800 1 12 1/8 1 10
    else
      printf '"%s"\r\n' $((row * 264)) 100.00 800 "" "" 1/8 "" ""
    fi
  done
  printf '1\r\n"100"\r\n"1/16"\r\n"0.65"\r\n"140"\r\n"1"\r\n\r\n'
  printf '0,0\r\n0,0\r\n0,0\r\n0,0\r\n0,0\r\n140,.65\r\n0,0\r\n0,0\r\n,"","L"\r\n0,,\r\n,,\r\n'
} >"$work/largest.PFD"
printf '100\r\n1/16\r\n0.65\r\n140\r\n1\r\n18\r\n1\r\n2\r\n13\r\nR\r\n1.75\r\nC\r\n1.2\r\n' >"$work/Default.VEL"

run() {
  "$cli" design "$work/largest.PFD" "$work/out.PFD" "${kind[@]}" --yes \
    --defaults "$work/Default.VEL" >/dev/null 2>"$work/stderr"
}

run || { echo "the design did not end with results:" >&2; cat "$work/stderr" >&2; exit 1; }
times=()
for _ in $(seq "$runs"); do
  start=$(date +%s%N)
  run
  end=$(date +%s%N)
  times+=($(((end - start) / 1000)))
done
median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print (a[int((NR+1)/2)] + a[int(NR/2)+1]) / 2}')
# The file holds 26 lines, 8 per survey row and 21 per point.
points=$((($(sed -n '$=' "$work/out.PFD") - 26 - 8 * 21) / 21))
printf 'ridaraz-cli design, largest layout (%s points): median of %d runs %.1f ms (load average %s)\n' \
  "$points" "$runs" "$(echo "$median / 1000" | bc -l)" "$(cut -d' ' -f1-3 /proc/loadavg)"
