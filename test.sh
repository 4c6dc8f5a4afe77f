#!/usr/bin/env bash
# Installs what is missing, checks that every file states its licence, builds
# with AddressSanitizer and UndefinedBehaviorSanitizer and runs the whole test
# suite headless: on the offscreen platform, and the window tests once more
# under a headless Weston.
# Then the Windows game: cross-built with MinGW-w64 (the first run on a
# machine builds Qt for Windows, kept under /var/cache/quorave), packed into
# its installer and zip, and tested under Wine. Then the browser game: built
# with emscripten (Qt for WebAssembly kept there too), its site made, its
# tests run in headless Chromium and the site played there.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
ensure_packages "${QUORAVE_BUILD_PACKAGES[@]}" "${QUORAVE_TEST_PACKAGES[@]}"

# Every file states its licence and copyright (REUSE).
reuse lint

build=build/sanitize
if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUORAVE_SANITIZE=ON
fi
cmake --build "$build"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"

# The Windows game, from the same source.
unset QT_QPA_PLATFORM ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS
started=$SECONDS
scripts/windows/build.sh
tests/windows/run.sh
echo "== test.sh: the Windows game built and tested in $((SECONDS - started)) s"

# The browser game, from the same source.
started=$SECONDS
scripts/web/build.sh
tests/web/run.sh
echo "== test.sh: the browser game built and tested in $((SECONDS - started)) s"
