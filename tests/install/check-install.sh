#!/usr/bin/env bash
# check-install.sh BUILD SOURCE VERSION: installs the build folder BUILD with
# cmake --install into a temporary prefix and checks the installed tree: every
# file in its place and nothing else, the desktop entry, the icons, the MIME
# entry and the manual pages, and that the installed programs run from there
# (ridaraz-cli's report finds its module in ../lib/ridaraz/modules).
set -uo pipefail
build=$1 source=$2 version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log" >&2; echo "FAIL: cmake --install" >&2; exit 1; }

icon_sizes=(16 22 24 32 48 64 128 256)
expected=(
  bin/ridaraz
  bin/ridaraz-cli
  lib/ridaraz/modules/ridaraz-print.so
  share/ridaraz/RIDARAZHELP.html
  share/applications/ridaraz.desktop
  share/mime/packages/ridaraz.xml
  share/man/man1/ridaraz-cli.1.gz
  share/man/man1/ridaraz.1.gz
  share/doc/ridaraz/copyright
  share/doc/ridaraz/changelog.Debian.gz
  share/lintian/overrides/ridaraz
)
for size in "${icon_sizes[@]}"; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/ridaraz.png")
done

# Exactly these files: a stray one (a test program, the module beside the
# programs) would hide what the installed tree really holds.
actual=$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
[ "$actual" = "$wanted" ] ||
  fail "installed files differ from the layout:"$'\n'"$(diff <(echo "$wanted") <(echo "$actual"))"

for program in ridaraz ridaraz-cli; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program is not executable"
done
cmp -s "$source/docs/help/RIDARAZHELP.html" "$prefix/share/ridaraz/RIDARAZHELP.html" ||
  fail "the installed help document is not docs/help/RIDARAZHELP.html"

# The copyright file is the licence in Debian's machine-readable form, and
# the changelog names this version.
copyright=$prefix/share/doc/ridaraz/copyright
grep -qx 'License: Expat' "$copyright" || fail "the copyright file names no Expat (MIT) licence"
grep -qF ' Permission is hereby granted, free of charge, to any person obtaining a copy' "$copyright" ||
  fail "the copyright file does not hold the licence's text"
grep -qx ' \.' "$copyright" || fail "the copyright file's licence keeps no paragraphs"
grep -qF "Copyright: $(sed -n 's/^Copyright (c) //p' "$source/LICENSE")" "$copyright" ||
  fail "the copyright file does not name LICENSE's holder"
zcat "$prefix/share/doc/ridaraz/changelog.Debian.gz" | head -n1 | grep -q "^ridaraz ($version-1)" ||
  fail "the changelog does not start with version $version-1"

# The desktop entry starts the window with the file a user double-clicked.
desktop=$prefix/share/applications/ridaraz.desktop
mime_types=(planned constant-slope dual-slope selected-holes existing-field)
for line in 'Type=Application' 'Exec=ridaraz %f' 'Icon=ridaraz' 'Terminal=false'; do
  grep -qxF "$line" "$desktop" || fail "the desktop entry lacks $line"
done
for kind in "${mime_types[@]}"; do
  grep -q "^MimeType=.*application/x-ridaraz-$kind-design;" "$desktop" ||
    fail "the desktop entry does not open application/x-ridaraz-$kind-design"
  grep -qF "type=\"application/x-ridaraz-$kind-design\"" "$prefix/share/mime/packages/ridaraz.xml" ||
    fail "the MIME entry has no application/x-ridaraz-$kind-design"
done
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate refuses the desktop entry"
fi
for extension in PFD CSD DSD CSH XFD; do
  for glob in "*.$extension" "*.${extension,,}"; do
    grep -qF "pattern=\"$glob\"" "$prefix/share/mime/packages/ridaraz.xml" ||
      fail "the MIME entry has no glob $glob"
  done
done
if command -v xmllint >/dev/null; then
  xmllint --noout "$prefix/share/mime/packages/ridaraz.xml" || fail "the MIME entry is not XML"
fi

# Each icon is a PNG of its size (width and height from the IHDR chunk).
for size in "${icon_sizes[@]}"; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/ridaraz.png
  [ -f "$png" ] || continue
  header=$(od -An -tx1 -N24 "$png" | tr -d ' \n')
  [ "${header:0:16}" = 89504e470d0a1a0a ] || { fail "$png is not a PNG"; continue; }
  width=$((16#${header:32:8})) height=$((16#${header:40:8}))
  [ "$width" = "$size" ] && [ "$height" = "$size" ] ||
    fail "$png is ${width}x${height}, not ${size}x${size}"
done

for page in ridaraz-cli ridaraz; do
  gzip -cd "$prefix/share/man/man1/$page.1.gz" 2>/dev/null | grep -q "^\.TH ${page^^} 1 .*$version" ||
    fail "share/man/man1/$page.1.gz is not the manual page of $page $version"
done

# The installed programs run from the installed tree, with a fresh user.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
mkdir -p "$HOME"
[ "$("$prefix/bin/ridaraz-cli" --version)" = "ridaraz-cli $version" ] ||
  fail "the installed ridaraz-cli --version does not print ridaraz-cli $version"
[ "$("$prefix/bin/ridaraz" --version)" = "ridaraz $version" ] ||
  fail "the installed ridaraz --version does not print ridaraz $version"
designs=$source/tests/fixtures/designs
"$prefix/bin/ridaraz-cli" design "$designs/s100r01.PFD" "$work/designed.PFD" --yes 2>"$work/design.err" &&
  [ -s "$work/designed.PFD" ] ||
  fail "the installed ridaraz-cli design failed: $(cat "$work/design.err")"
"$prefix/bin/ridaraz-cli" report summary "$designs/s100r01-results.PFD" "$work/summary.pdf" \
  2>"$work/report.err" && [ "$(head -c 5 "$work/summary.pdf")" = "%PDF-" ] ||
  fail "the installed ridaraz-cli report failed: $(cat "$work/report.err")"

[ "$failures" -eq 0 ] || exit 1
echo "The installed tree holds ${#expected[@]} files in their places; its programs run."
