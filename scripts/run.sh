#!/usr/bin/env bash
# Installs what is missing, builds the program it starts (not the tests or
# benchmarks) and starts RIDARAZ: the window, which needs a display (a
# graphical desktop), or, in a build without Qt, the command line.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# Configure first, to learn whether this build has the window.
RIDARAZ_TARGETS=ridaraz-cli scripts/build.sh build
if cmake --build build --target help | grep -qx '\.\.\. ridaraz'; then
  RIDARAZ_TARGETS=ridaraz scripts/build.sh build
  exec build/ridaraz "$@"
fi
# Without the desktop window, start the command-line front end.
exec build/ridaraz-cli "${@:---help}"
