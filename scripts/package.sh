#!/usr/bin/env bash
# Builds the Debian package: a release build for /usr with Debian's hardening
# flags, packed by CPack into ./quorave_<version>_<arch>.deb, checked by
# lintian (any error fails the script), then its control data and contents
# listed.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages "${QUORAVE_BUILD_PACKAGES[@]}" "${QUORAVE_PACKAGING_PACKAGES[@]}"

build=build/package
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
deb="$(basename "${debs[0]}")"
cp -- "${debs[0]}" "./$deb"

echo "== lintian $deb"
lintian --fail-on error --display-info --pedantic "./$deb"
echo "== control"
dpkg-deb --info "./$deb"
echo "== contents"
dpkg-deb --contents "./$deb"
echo "== $deb: $(stat -c %s "./$deb") bytes"
