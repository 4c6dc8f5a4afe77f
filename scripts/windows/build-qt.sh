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
source "$here/../qt-build.sh"

cache="${QUORAVE_CACHE:-/var/cache/quorave}"
qt_version="6.4.2"
toolchain="$here/mingw64-toolchain.cmake"

# Only what the game and its tests use (qt-build.sh): Core, Gui, Widgets,
# Test, the windows and offscreen platforms. No native style: the game draws
# with Fusion, built into Widgets. Direct2D stays: 6.4.2's windows platform
# does not link without it while DirectWrite is on.
qt_options=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF "${qt_unused_features[@]}"
  -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF
  -DFEATURE_testlib=ON -DFEATURE_style_windowsvista=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_freetype=OFF -DFEATURE_system_jpeg=OFF -DFEATURE_system_png=OFF
  -DFEATURE_system_doubleconversion=OFF
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
)
key=$( { printf '%s\n' "${qt_options[@]}"; cat "$toolchain"; } | sha256sum | cut -c1-12)
prefix="$cache/qt-$qt_version-win64-$key"

qt_stop_if_built "${1:-}"
# What it prints goes to stderr: stdout carries only the prefix.
ensure_packages "${QUORAVE_BUILD_PACKAGES[@]}" "${QUORAVE_WINDOWS_BUILD_PACKAGES[@]}" >&2
qt_fetch_source
qt_build "Qt for Windows" "$src" -DCMAKE_TOOLCHAIN_FILE="$toolchain" "${qt_options[@]}"
echo "$prefix"
