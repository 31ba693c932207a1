#!/usr/bin/env bash
# Shows that layers.txt drives both the include check and the build: a file of
# layer 3 that includes a header of layer 4 is refused by scripts/check-includes.sh
# and does not compile with the include roots the build gives layer 3, while
# the same file without that include compiles.
#   climbing-include.sh SOURCE_DIR COMPILER "ROOT;ROOT;..."
set -uo pipefail
source_dir=$1 compiler=$2 roots=$3
probe=$source_dir/tests/layers/ClimbingInclude.probe
failed=0

message=$("$source_dir/scripts/check-includes.sh" --as 3-features/survey/ClimbingInclude.cpp "$probe")
if [ $? -ne 1 ] || [[ $message != *'includes "app/Shell.h" of layer 4 (app), above its own layer 3 (survey)'* ]]; then
  echo "the include check let the climbing include through: $message"
  failed=1
fi

flags=()
IFS=';' read -r -a root_list <<<"$roots"
for root in "${root_list[@]}"; do flags+=("-I$root"); done
if errors=$("$compiler" -std=c++20 -fsyntax-only -x c++ "${flags[@]}" "$probe" 2>&1); then
  echo "the climbing include compiled with layer 3's include roots: ${root_list[*]}"
  failed=1
elif [[ $errors != *'app/Shell.h'* ]]; then
  echo "the probe failed to compile for another reason: $errors"
  failed=1
fi
if ! errors=$(grep -v 'app/Shell.h' "$probe" | "$compiler" -std=c++20 -fsyntax-only -x c++ "${flags[@]}" - 2>&1); then
  echo "the probe's own layer does not compile with layer 3's include roots: $errors"
  failed=1
fi

[ $failed -eq 0 ] && echo "The climbing include is refused by the include check and by the build."
exit $failed
