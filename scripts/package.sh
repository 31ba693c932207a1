#!/usr/bin/env bash
# Builds the Debian package of RIDARAZ: installs what the build and the
# packaging need and this machine lacks, builds the programs (no tests or
# benchmarks) in build-package/ for the prefix /usr with Debian's build and
# hardening flags, makes build-package/ridaraz_VERSION-1_ARCH.deb with CPack,
# and checks it with lintian: any error or warning fails the script.
#
# The package is reproducible: the same commit gives the same bytes. Its times
# are the commit's (SOURCE_DATE_EPOCH), the build folder's path is kept out of
# the binaries, and the build starts from an empty folder. Install it with
#   sudo apt install ./build-package/ridaraz_*.deb
# and try it in a fresh Debian 12 root with scripts/try-package.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# CPack's DEB generator reads the dependencies of the binaries with
# dpkg-shlibdeps (dpkg-dev) and finds the binaries with file; lintian checks
# the result.
scripts/install-deps.sh dpkg-dev file lintian

if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null || stat -c %Y CMakeLists.txt)
fi
export SOURCE_DATE_EPOCH

# Debian's flags for a package build: optimisation, fortified functions, stack
# protection, read-only relocations bound at start, and the source folder
# mapped to "." in whatever the compiler keeps of file names.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cppflags=$(dpkg-buildflags --get CPPFLAGS)
cxxflags=$(dpkg-buildflags --get CXXFLAGS)
ldflags=$(dpkg-buildflags --get LDFLAGS)

folder=build-package
rm -rf "$folder"
scripts/build.sh "$folder" -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
  -DRIDARAZ_BUILD_TESTS=OFF -DRIDARAZ_BUILD_BENCH=OFF \
  "-DCMAKE_CXX_FLAGS=$cppflags $cxxflags" \
  "-DCMAKE_EXE_LINKER_FLAGS=$ldflags" \
  "-DCMAKE_SHARED_LINKER_FLAGS=$ldflags" \
  "-DCMAKE_MODULE_LINKER_FLAGS=$ldflags"
(cd "$folder" && cpack -G DEB >/dev/null)
package=$(ls "$folder"/ridaraz_*.deb)
dpkg-deb --field "$package" Package Version Maintainer Depends

# Errors and warnings fail; notes (info, pedantic) are printed only.
lintian --fail-on error,warning --display-info "$package"
echo "Built $package ($(sha256sum "$package" | cut -d' ' -f1))"
