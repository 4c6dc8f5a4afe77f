#!/usr/bin/env bash
# Builds the Debian package for the Debian release it runs on: a release
# build for /usr with Debian's hardening flags, packed by CPack into
# OUTPUT_DIR/quorave_<version>_<arch>.deb, its library dependencies those of
# this machine, checked by lintian (any error fails the script), then its
# control data and contents listed. A package made on Debian 12 does not
# install on 13 (Qt's libraries were renamed there): make it on each.
# Usage: scripts/package.sh [OUTPUT_DIR]     (default: the top of the tree)
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-.}
source scripts/packages.sh
ensure_packages "${QUORAVE_BUILD_PACKAGES[@]}" "${QUORAVE_PACKAGING_PACKAGES[@]}"

# A build folder of each release's own: a tree seen from two releases (a
# root of another one) keeps both.
build=build/package
[ "$quorave_release" = bookworm ] || build+="-$quorave_release"
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags="$(dpkg-buildflags --get LDFLAGS)"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORAVE_TESTS=OFF \
      -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
      -DCMAKE_MODULE_LINKER_FLAGS="$ldflags"
cmake --build "$build"

rm -f "$build"/quorave_*.deb
(cd "$build" && cpack -G DEB)
debs=("$build"/quorave_*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
  echo "expected one package in $build, found: ${debs[*]}" >&2
  exit 1
fi
mkdir -p -- "$out"
deb="$out/$(basename "${debs[0]}")"
cp -- "${debs[0]}" "$deb"

echo "== lintian $deb"
lintian --fail-on error --display-info --pedantic "$deb"
echo "== control"
dpkg-deb --info "$deb"
echo "== contents"
dpkg-deb --contents "$deb"
echo "== $deb: $(stat -c %s "$deb") bytes"
