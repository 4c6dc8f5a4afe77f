#!/usr/bin/env bash
# Installs what is missing, builds the game in release mode and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
ensure_packages "${QUORAVE_BUILD_PACKAGES[@]}" "${QUORAVE_RUN_PACKAGES[@]}"

build=build/release
if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORAVE_TESTS=OFF
fi
cmake --build "$build"
exec "$build/quorave" "$@"
