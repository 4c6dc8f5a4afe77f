#!/usr/bin/env bash
# Builds Qt for 64-bit Windows from Debian's own source of the Qt the Linux
# game uses, with Debian's moc, rcc and uic, once: the result is kept under
# /var/cache/quorave (QUORAVE_CACHE), keyed by Qt's version and this build's
# settings, and later calls only print where it is.
# Usage: scripts/windows/build-qt.sh [--prefix]    (prints the Qt prefix on its last line)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../packages.sh"
source "$here/packages.sh"

cache="${QUORAVE_CACHE:-/var/cache/quorave}"
qt_version="6.4.2"
toolchain="$here/mingw64-toolchain.cmake"

# Only what the game and its tests use: Core, Gui, Widgets, Test, the
# windows and offscreen platforms. No native style: the game draws with
# Fusion, built into Widgets. Direct2D stays: 6.4.2's windows platform does
# not link without it while DirectWrite is on.
qt_options=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF
  -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF -DFEATURE_vulkan=OFF
  -DFEATURE_tabletevent=OFF -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF
  -DFEATURE_xml=OFF -DFEATURE_testlib=ON -DFEATURE_style_windowsvista=OFF
  -DFEATURE_gif=OFF -DFEATURE_jpeg=OFF -DFEATURE_ico=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_freetype=OFF -DFEATURE_system_jpeg=OFF -DFEATURE_system_png=OFF
  -DFEATURE_system_doubleconversion=OFF -DFEATURE_zstd=OFF
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
)
key=$( { printf '%s\n' "${qt_options[@]}"; cat "$toolchain"; } | sha256sum | cut -c1-12)
prefix="$cache/qt-$qt_version-win64-$key"

# --prefix: only say where this Qt is (or will be), building nothing.
if [ "${1:-}" = "--prefix" ]; then
  echo "$prefix"
  exit 0
fi
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

ensure_packages "${QUORAVE_BUILD_PACKAGES[@]}" "${QUORAVE_WINDOWS_BUILD_PACKAGES[@]}"
mkdir -p "$cache"
started=$SECONDS

# Debian's source of Qt, through a source entry of the same archive the
# machine already uses.
src_root="$cache/src"
src="$src_root/qt6-base-$qt_version"
if [ ! -f "$src/.complete" ]; then
  sources=/etc/apt/sources.list.d/quorave-qt-source.sources
  if [ ! -f "$sources" ]; then
    uri=$(awk '/^URIs:/ && /debian\/?$/ {print $2; exit}' /etc/apt/sources.list.d/debian.sources 2>/dev/null || true)
    uri="${uri:-http://deb.debian.org/debian}"
    printf 'Types: deb-src\nURIs: %s\nSuites: bookworm\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' "$uri" > "$sources"
  fi
  apt-get update -qq || true
  fetch="$src_root.fetch.$$"
  rm -rf "$fetch"; mkdir -p "$fetch"
  trap 'rm -rf "$fetch"' EXIT
  # Debian's tree, its patches applied, is qt6-base-<version>+dfsg.
  if ! (cd "$fetch" && apt-get source -qq qt6-base >/dev/null 2>&1) \
     || [ ! -f "$fetch/qt6-base-$qt_version+dfsg/CMakeLists.txt" ]; then
    echo "build-qt.sh: Debian's source of Qt $qt_version (qt6-base) could not be fetched;" >&2
    echo "  a deb-src entry for bookworm and the archive must be reachable. Nothing was built." >&2
    exit 1
  fi
  mkdir -p "$src_root"
  rm -rf "$src"
  mv "$fetch/qt6-base-$qt_version+dfsg" "$src"
  touch "$src/.complete"
  rm -rf "$fetch"; trap - EXIT
fi
echo "build-qt.sh: Qt source: $((SECONDS - started)) s" >&2
started=$SECONDS

# Build beside the cache and move the result into place only when whole. A
# build that was cut short (same settings, same folder) goes on where it
# stopped.
work="$prefix.build"
staging="$prefix.staging"
rm -rf "$staging"
trap 'rm -rf "$staging"' EXIT
if [ ! -f "$work/build.ninja" ]; then
  rm -rf "$work"
  cmake -G Ninja -S "$src" -B "$work" -Wno-dev \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$staging" "${qt_options[@]}" > "$work.configure.log" 2>&1 \
    || { rm -rf "$work"; echo "build-qt.sh: Qt's configure failed: see $work.configure.log" >&2; exit 1; }
fi
cmake --build "$work" --parallel "$(nproc)"
cmake --install "$work" > /dev/null
echo "build-qt.sh: Qt build: $((SECONDS - started)) s" >&2
touch "$staging/.complete"
rm -rf "$prefix"
mv "$staging" "$prefix"
trap - EXIT
rm -rf "$work" "$work.configure.log"
echo "$prefix"
