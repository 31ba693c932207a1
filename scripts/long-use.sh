#!/usr/bin/env bash
# The long-use check of the window: MINUTES (default 30) of random keys,
# clicks, drags and clipboard texts on the real program under Xvfb, on sample
# designs of every kind, seeded (the seed is printed, so a failure can be
# repeated). It fails on a crash or a hang; at the end File > Save As writes a
# design that the command line must open.
#   scripts/long-use.sh [MINUTES] [SEED]    (needs build/ridaraz and build/ridaraz-cli)
set -euo pipefail
cd "$(dirname "$0")/.."
minutes=${1:-30}
seed=${2:-$(date +%s)}
scripts/install-deps.sh xvfb xdotool xclip openbox python3
exec nice -n 10 python3 scripts/long-use.py --minutes "$minutes" --seed "$seed" \
  --program build/ridaraz --cli build/ridaraz-cli --designs tests/fixtures/designs
