#!/usr/bin/env bash
# Installs what is missing, checks that every file states its licence, builds
# with AddressSanitizer and UndefinedBehaviorSanitizer and runs the whole test
# suite headless: on the offscreen platform, and the window tests once more
# under a headless Weston.
# Then the Windows game: cross-built with MinGW-w64, packed into its
# installer and zip, and tested under Wine. Then the browser game: built with
# emscripten, its site made, its tests run in headless Chromium and the site
# played there. The first run on a machine builds Qt for Windows and Qt for
# WebAssembly, at once, and keeps them under /var/cache/quorave.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
source scripts/windows/packages.sh
source scripts/web/packages.sh
source scripts/steps.sh
step_label=test.sh

# Every package of every part, in one go.
step "packages"
ensure_packages "${QUORAVE_BUILD_PACKAGES[@]}" "${QUORAVE_TEST_PACKAGES[@]}" \
  "${QUORAVE_WINDOWS_BUILD_PACKAGES[@]}" "${QUORAVE_WINDOWS_TEST_PACKAGES[@]}" \
  "${QUORAVE_WEB_BUILD_PACKAGES[@]}" "${QUORAVE_WEB_TEST_PACKAGES[@]}"

# Every file states its licence and copyright (REUSE).
step "licences"
reuse lint

step "the Linux game"
build=build/sanitize
if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUORAVE_SANITIZE=ON
fi
cmake --build "$build"
(
  export QT_QPA_PLATFORM=offscreen
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1"
  export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
)

# The two Qts of the game's own, where they are not built yet: at once, so
# that one's configure, which keeps one core busy for minutes, runs beside
# the other's build. Each one's output goes to its log, printed if it fails.
step "Qt for Windows and Qt for WebAssembly"
logs=build/qt-logs
mkdir -p "$logs"
scripts/windows/build-qt.sh > "$logs/windows.log" 2>&1 &
windows_qt=$!
scripts/web/build-qt.sh > "$logs/web.log" 2>&1 &
web_qt=$!
failed=""
wait "$windows_qt" || failed+=" windows"
wait "$web_qt" || failed+=" web"
for part in windows web; do
  grep '^build-qt.sh:' "$logs/$part.log" | sed "s/^/$part /" || true
done
if [ -n "$failed" ]; then
  for part in $failed; do
    echo "== test.sh: Qt for $part was not built:" >&2
    tail -n 40 "$logs/$part.log" >&2
  done
  exit 1
fi

# The Windows game, from the same source.
step "the Windows game"
scripts/windows/build.sh
tests/windows/run.sh

# The browser game, from the same source.
step "the browser game"
scripts/web/build.sh
tests/web/run.sh
step ""
echo "== test.sh: all: $SECONDS s"
