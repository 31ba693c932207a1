#!/usr/bin/env bash
# Tries the Debian package as a new user gets it: installs it with apt into a
# fresh Debian 12 root, then runs there
#   - the window, on an Xvfb display of this machine: it starts with a design
#     file, the start-up picture goes with a key, the main window shows the
#     design's results (a screenshot is kept);
#   - ridaraz-cli design on a survey of the project's test designs;
#   - ridaraz-cli report on the design it saved (the PDF's text is read back).
# try-package.sh [PACKAGE.deb]   (default: the one scripts/package.sh built)
#
# The root is made once with debootstrap (minbase) in build-package/debian12-root/
# and copied for each try, so every try starts from a root that has seen no
# package of ours. Packages come from the mirror this machine's apt uses. Needs
# root (for debootstrap, chroot and mounts). Prints each check; exits 0 when
# all passed.
set -euo pipefail
cd "$(dirname "$0")/.."
here=$(pwd)
package=${1:-$(ls build-package/ridaraz_*.deb 2>/dev/null | head -n1)}
[ -f "$package" ] || { echo "try-package: no package: run scripts/package.sh first" >&2; exit 2; }
package=$(cd "$(dirname "$package")" && pwd)/$(basename "$package")
scripts/install-deps.sh debootstrap xvfb xdotool imagemagick poppler-utils

work=build-package/try
base=build-package/debian12-root
root=$work/root
out=$work/out
mkdir -p "$work"

# The mirror of this machine's own Debian sources.
mirror=$(grep -hoE '^(URIs:|deb) +[^ ]+' /etc/apt/sources.list.d/*.sources /etc/apt/sources.list \
  2>/dev/null | grep -v security | head -n1 | awk '{print $2}' || true)
if [ ! -f "$base/.made" ]; then
  echo "Making a Debian 12 root with debootstrap (once)..."
  rm -rf "$base"
  debootstrap --variant=minbase bookworm "$base" ${mirror:+"$mirror"} >"$work/debootstrap.log"
  touch "$base/.made"
fi

mounted=()
xvfb=""
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[$i]}" 2>/dev/null || true; done
}
trap cleanup EXIT
bind() {  # bind FROM TO: TO inside the root shows FROM
  mkdir -p "$2"
  mount --bind "$1" "$2"
  mounted+=("$2")
}

rm -rf "$root" "$out"
mkdir -p "$out"
cp -a "$base" "$root"
mount -t proc proc "$root/proc"; mounted+=("$root/proc")
bind /dev "$root/dev"
cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
# The same Debian 12 sources as this machine (updates and security included).
cp /etc/apt/sources.list.d/debian.sources "$root/etc/apt/sources.list.d/" 2>/dev/null || true
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }

failures=0
check() {  # check WHAT COMMAND...: runs the command, says how it went
  local what=$1; shift
  if "$@" >>"$out/log" 2>&1; then echo "ok    $what"; else echo "FAIL  $what"; failures=$((failures + 1)); fi
}

echo "Installing $(basename "$package") into a fresh root..."
cp "$package" "$root/tmp/"
in_root apt-get update -q >"$out/apt.log" 2>&1
check "apt installs the package and what it depends on" \
  in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
  "/tmp/$(basename "$package")"
cat "$out/log" >>"$out/apt.log"; : >"$out/log"
check "the extra platform plugins package is not needed" \
  bash -c "! chroot '$root' dpkg -s qt6-qpa-plugins >/dev/null 2>&1"
check "ridaraz --version" bash -c "chroot '$root' ridaraz --version | grep -qx 'ridaraz 1.1.1'"

# The command line on a design of the project's tests.
cp tests/fixtures/designs/s100r01.PFD "$root/tmp/north40.PFD"
check "ridaraz-cli design" in_root ridaraz-cli design /tmp/north40.PFD /tmp/designed.PFD --defaults none.VEL
check "ridaraz-cli report complete" \
  in_root ridaraz-cli report complete /tmp/designed.PFD /tmp/complete.pdf --defaults none.VEL
check "ridaraz-cli report holes" \
  in_root ridaraz-cli report holes /tmp/designed.PFD /tmp/holes.pdf --defaults none.VEL
cp "$root"/tmp/*.pdf "$out/" 2>/dev/null || true
check "the report's PDF holds the report's text" \
  bash -c "pdftotext '$out/complete.pdf' - | grep -q 'Verodizoz'"

# The window, on an Xvfb display of this machine shared into the root (no
# window manager: the click reaches the window under the pointer).
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
xvfb=$!
sleep 2
bind /tmp/.X11-unix "$root/tmp/.X11-unix"
chroot "$root" env -i PATH=/usr/bin:/bin HOME=/root LANG=C.UTF-8 DISPLAY="$display" \
  XDG_RUNTIME_DIR=/tmp ridaraz /tmp/designed.PFD >"$out/window.log" 2>&1 &
window=$!
sleep 5
check "the window starts on the display" kill -0 "$window"
# A click on the start-up picture, as a user gives it.
DISPLAY=$display xdotool search --onlyvisible --name . mousemove --window %1 40 40 click 1 \
  >>"$out/log" 2>&1 || true
sleep 3
title=$(DISPLAY=$display xdotool search --onlyvisible --name 'Planned' getwindowname 2>/dev/null | head -n1 || true)
echo "      window: ${title:-none}"
check "the main window shows the design's results" bash -c "[[ '$title' == *'Planned'* ]]"
DISPLAY=$display import -window root "$out/window.png" >>"$out/log" 2>&1 || true
check "the window keeps running" kill -0 "$window"
kill "$window" 2>/dev/null || true
wait "$window" 2>/dev/null || true

echo "Screenshot, PDFs and logs in $out"
[ "$failures" -eq 0 ] && echo "All checks passed." || echo "$failures checks failed (see $out/log)."
[ "$failures" -eq 0 ]
