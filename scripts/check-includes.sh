#!/usr/bin/env bash
# Checks the layers of the code: every #include "..." of a layered file must
# name a header of its own layer or of a layer below, and no file of the
# engine's layer may mention the window (frmMain). Exits 1 and lists each
# offending include when one climbs. CI runs it (scripts/test.sh, and ctest as
# the test include_layers).
#
# Layers, bottom up (CONTRIBUTING.md explains them); within layer 3 the
# folders are ordered too, so that they cannot include each other in a circle:
#   1  engine/, and the file syntax in files/ (Cp1252, Utf8, FileIO, FileError,
#      ItemReader, ItemWriter, DelimitedText)
#   2  platform/*.h (the platform interfaces), then form/
#   3  survey/, then results/, then files/ (the rest), then reports/
#   4  app/
#   5  front ends: cli/, platform/qt/, platform/test/, app/main/
# tests/engine/ counts as layer 1: the engine's tests build without any higher
# layer. A header with no layer of its own (tests/fixtures/) takes the highest
# layer of what it includes.
set -euo pipefail
cd "$(dirname "$0")/.."

# A rank for each group, in order; a file may include ranks up to its own.
# Sets RANK (empty: the file has no layer of its own).
rank_of() {
  case "$1" in
    engine/*) RANK=10 ;;
    files/Cp1252.* | files/Utf8.* | files/FileIO.* | files/FileError.* | files/ItemReader.* | \
      files/ItemWriter.* | files/DelimitedText.*)
      RANK=11 ;;
    platform/qt/* | platform/test/*) RANK=50 ;;
    platform/*) RANK=20 ;;
    form/*) RANK=21 ;;
    survey/*) RANK=30 ;;
    results/*) RANK=31 ;;
    files/*) RANK=32 ;;
    reports/*) RANK=33 ;;
    app/main/*) RANK=50 ;;
    app/*) RANK=40 ;;
    cli/*) RANK=50 ;;
    tests/engine/*) RANK=10 ;;
    *) RANK="" ;;
  esac
}

declare -A group_names=(
  [0]="no layer" [10]="layer 1 (engine)" [11]="layer 1 (file syntax)"
  [20]="layer 2 (platform interfaces)" [21]="layer 2 (form)" [30]="layer 3 (survey)"
  [31]="layer 3 (results)" [32]="layer 3 (files)" [33]="layer 3 (reports)"
  [40]="layer 4 (app)" [50]="layer 5 (front ends)"
)

# The project's file an include names, looked for beside the including file,
# from the repository root and from tests/ (the tests' include folder). Sets
# TARGET (empty: not the project's).
resolve() {
  local from_dir=$1 name=$2 candidate
  TARGET=""
  for candidate in "$from_dir/$name" "$name" "tests/$name"; do
    if [ -f "$candidate" ]; then
      TARGET=${candidate#./}
      return
    fi
  done
}

# The quoted includes of every file, read once: INCLUDES[file] is a list.
declare -A INCLUDES=()
read_includes() {
  local file=$1 line list=""
  while IFS= read -r line; do
    if [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]*)\" ]]; then
      list+="${BASH_REMATCH[1]}"$'\n'
    fi
  done <"$file"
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
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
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
  read_includes "$file"
  while IFS= read -r name; do
    [ -n "$name" ] || continue
    resolve "${file%/*}" "$name"
    [ -n "$TARGET" ] || continue
    effective_rank "$TARGET"
    if [ "$RANK" -gt "$own" ]; then
      echo "$file: includes \"$name\" of ${group_names[$RANK]}, above its own ${group_names[$own]}"
      failures=$((failures + 1))
    fi
  done <<<"${INCLUDES[$file]}"
  if [ "$own" -lt 20 ] && grep -qw frmMain "$file"; then
    echo "$file: mentions frmMain: the engine's layer computes without the window"
    failures=$((failures + 1))
  fi
done < <(source_files)

if [ "$failures" -gt 0 ]; then
  echo "$failures include(s) climb the layers; see CONTRIBUTING.md" >&2
  exit 1
fi
echo "Includes keep to the layers."
