#!/usr/bin/env bash
# Installs what is missing, builds everything and starts RIDARAZ.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh build
if [ -x build/ridaraz ]; then
  exec build/ridaraz "$@"
fi
# Without the desktop window, start the command-line front end.
exec build/ridaraz-cli "${@:---help}"
