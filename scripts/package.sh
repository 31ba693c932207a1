#!/usr/bin/env bash
# Builds the Debian package of RIDARAZ: installs what the build and the
# packaging need and this machine lacks, builds the programs (Release, no tests
# or benchmarks) in build-package/ for the prefix /usr, and makes
# build-package/ridaraz_VERSION-1_ARCH.deb with CPack. Install it with
#   sudo apt install ./build-package/ridaraz_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# CPack's DEB generator reads the dependencies of the binaries with
# dpkg-shlibdeps (dpkg-dev) and finds the binaries with file.
scripts/install-deps.sh dpkg-dev file

folder=build-package
scripts/build.sh "$folder" -DCMAKE_INSTALL_PREFIX=/usr \
  -DRIDARAZ_BUILD_TESTS=OFF -DRIDARAZ_BUILD_BENCH=OFF
rm -f "$folder"/ridaraz_*.deb
(cd "$folder" && cpack -G DEB >/dev/null)
package=$(ls "$folder"/ridaraz_*.deb)
dpkg-deb --field "$package" Package Version Depends
echo "Built $package"
