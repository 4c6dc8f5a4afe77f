#!/usr/bin/env bash
# Builds Qt for WebAssembly from Debian's own source of the Qt the Linux game
# uses, with Debian's emscripten and Debian's moc, rcc and uic, once: the
# result is kept under /var/cache/quorave (QUORAVE_CACHE), keyed by Qt's
# version, this build's settings and the patches below, and later calls only
# print where it is. Static and single-threaded, as Qt 6.4 builds for the
# browser, with only what the game and its tests use.
# Usage: scripts/web/build-qt.sh [--prefix]    (prints the Qt prefix on its last line)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../packages.sh"
source "$here/packages.sh"
source "$here/../qt-build.sh"
source "$here/emscripten-env.sh"

cache="${QUORAVE_CACHE:-/var/cache/quorave}"
qt_version="6.4.2"
toolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake

# Small changes to Qt's own source, applied in order to a copy of it.
patches=("$here"/qt-patches/*.patch)

# Small first: every feature the game and its tests do not use is left out
# (qt-build.sh), and the code is optimised for size.
qt_options=(
  -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten -DBUILD_SHARED_LIBS=OFF
  -DCMAKE_BUILD_TYPE=Release -DFEATURE_optimize_size=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DFEATURE_testlib=ON
  -DFEATURE_thread=OFF "${qt_unused_features[@]}"
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_freetype=OFF -DFEATURE_system_jpeg=OFF -DFEATURE_system_png=OFF
  -DFEATURE_system_doubleconversion=OFF
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
)
# emscripten first, as its version is part of the key. What installing
# prints goes to stderr: stdout carries only the prefix.
ensure_packages "${QUORAVE_BUILD_PACKAGES[@]}" "${QUORAVE_WEB_BUILD_PACKAGES[@]}" >&2
key=$( { printf '%s\n' "${qt_options[@]}"; cat "${patches[@]}"; emcc --version 2>/dev/null | sed -n 1p; } | sha256sum | cut -c1-12)
prefix="$cache/qt-$qt_version-wasm-$key"

qt_stop_if_built "${1:-}"
qt_fetch_source

# The patched copy shares the untouched files with Debian's tree: patch
# writes each file it changes anew.
patched="$cache/src/qt6-base-$qt_version-wasm-$key"
if [ ! -f "$patched/.complete" ]; then
  rm -rf "$patched" "$patched.part"
  cp -al "$src" "$patched.part"
  for p in "${patches[@]}"; do
    patch -s -p1 -d "$patched.part" < "$p" || { rm -rf "$patched.part"; echo "build-qt.sh: $p does not apply" >&2; exit 1; }
  done
  mv "$patched.part" "$patched"
  touch "$patched/.complete"
fi

emscripten_env
qt_build "Qt for WebAssembly" "$patched" -DCMAKE_TOOLCHAIN_FILE="$toolchain" "${qt_options[@]}"
# Qts of earlier settings or patches are no longer used.
for old in "$cache"/qt-"$qt_version"-wasm-* "$cache"/src/qt6-base-"$qt_version"-wasm-*; do
  case "$old" in "$prefix" | "$patched") ;; *) rm -rf "$old" ;; esac
done
echo "$prefix"
