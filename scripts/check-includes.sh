#!/usr/bin/env bash
# Checks the layers of the code as layers.txt lists them: every #include "..."
# of a layered file must name a header of a layer below its own, or of its own
# layer's folders up to its own line, and no file of layer 1 may mention the
# window (frmMain). Exits 1 and lists each offending include when one climbs. CI
# runs it (scripts/test.sh, and ctest as the test include_layers). The build
# refuses the same includes: each library sees only its layer's include roots
# and those below (CMakeLists.txt reads the same list).
#
# tests/ mirrors the layers: the tests of layer 1 build on layer 1 alone and are
# checked as layer 1; the tests above it run on the scripted platform of the
# front ends. A header with no layer of its own (tests/fixtures/) takes the
# highest layer of what it includes.
#
#   check-includes.sh                    the whole tree
#   check-includes.sh --as PATH FILE     FILE alone, as if it stood at PATH
set -euo pipefail
cd "$(dirname "$0")/.."

probe_path="" probe_file=""
if [ "${1:-}" = "--as" ]; then
  [ $# -eq 3 ] || { echo "usage: check-includes.sh [--as PATH FILE]" >&2; exit 2; }
  probe_path=$2 probe_file=$3
fi

# The list: FOLDERS in order, RANKS[folder] (layer * 100 + its line within the
# layer), NAMES[rank] for messages, ROOTS the layers' include roots.
FOLDERS=() ROOTS=()
declare -A RANKS=() NAMES=()
previous_layer="" line_in_layer=0
while read -r layer folder _library; do
  [[ $layer =~ ^[1-9]$ ]] || continue
  if [ "$layer" != "$previous_layer" ]; then
    line_in_layer=0
    previous_layer=$layer
    ROOTS+=("${folder%%/*}")
  fi
  line_in_layer=$((line_in_layer + 1))
  rank=$((layer * 100 + line_in_layer))
  FOLDERS+=("$folder")
  RANKS[$folder]=$rank
  NAMES[$rank]="layer $layer (${folder#*/})"
done <layers.txt
NAMES[0]="no layer"

# The rank of a file of the tree. Sets RANK (empty: the file has no layer of
# its own).
rank_of() {
  local file=$1 folder
  RANK=""
  case "$file" in
    tests/1-*) file=${file#tests/} ;;
  esac
  for folder in "${FOLDERS[@]}"; do
    if [[ $file == "$folder"/* ]]; then
      RANK=${RANKS[$folder]}
      return
    fi
  done
}

# The project's file an include names, looked for beside the including file,
# in each layer's include root and in tests/ (the tests' include folder). Sets
# TARGET (empty: not the project's).
resolve() {
  local from_dir=$1 name=$2 candidate root
  TARGET=""
  for candidate in "$from_dir/$name" "${ROOTS[@]/%//$name}" "tests/$name"; do
    if [ -f "$candidate" ]; then
      TARGET=${candidate#./}
      return
    fi
  done
}

# The quoted includes of every file, read once: INCLUDES[file] is a list.
declare -A INCLUDES=()
read_includes() {
  local file=$1 source=${2:-$1} line list=""
  while IFS= read -r line; do
    if [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]*)\" ]]; then
      list+="${BASH_REMATCH[1]}"$'\n'
    fi
  done <"$source"
  INCLUDES[$file]=$list
}

declare -A EFFECTIVE=()
# The rank a file brings to whoever includes it: its own, or for a file with
# none the highest rank among what it includes. Sets RANK.
effective_rank() {
  local file=$1
  if [ -n "${EFFECTIVE[$file]+set}" ]; then
    RANK=${EFFECTIVE[$file]}
    return
  fi
  rank_of "$file"
  if [ -n "$RANK" ]; then
    EFFECTIVE[$file]=$RANK
    return
  fi
  EFFECTIVE[$file]=0  # guards against a circle of includes
  [ -n "${INCLUDES[$file]+set}" ] || read_includes "$file"
  local highest=0 name
  while IFS= read -r name; do
    [ -n "$name" ] || continue
    resolve "${file%/*}" "$name"
    [ -n "$TARGET" ] || continue
    effective_rank "$TARGET"
    [ "$RANK" -gt "$highest" ] && highest=$RANK
  done <<<"${INCLUDES[$file]}"
  EFFECTIVE[$file]=$highest
  RANK=$highest
}

# The project's sources: what git knows of (tracked or not ignored), or every
# source outside the build folders where this is no git checkout.
source_files() {
  if [ -n "$probe_path" ]; then
    echo "$probe_path"
  elif git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files --cached --others --exclude-standard -- '*.h' '*.cpp' | sort -u
  else
    find . -path './build*' -prune -o \( -name '*.h' -o -name '*.cpp' \) -print | sed 's|^\./||' | sort
  fi
}

failures=0
while IFS= read -r file; do
  rank_of "$file"
  own=$RANK
  [ -n "$own" ] || continue
  source=$file
  [ -n "$probe_path" ] && source=$probe_file
  read_includes "$file" "$source"
  while IFS= read -r name; do
    [ -n "$name" ] || continue
    resolve "${file%/*}" "$name"
    [ -n "$TARGET" ] || continue
    effective_rank "$TARGET"
    if [ "$RANK" -gt "$own" ]; then
      echo "$file: includes \"$name\" of ${NAMES[$RANK]}, above its own ${NAMES[$own]}"
      failures=$((failures + 1))
    fi
  done <<<"${INCLUDES[$file]}"
  if [ "$own" -lt 200 ] && grep -qw frmMain "$source"; then
    echo "$file: mentions frmMain: the engine's layer computes without the window"
    failures=$((failures + 1))
  fi
done < <(source_files)

if [ "$failures" -gt 0 ]; then
  echo "$failures include(s) climb the layers; see CONTRIBUTING.md" >&2
  exit 1
fi
echo "Includes keep to the layers."
