#!/usr/bin/env bash
# Installs what is missing, checks that every file states its licence and
# every C++ file its style, builds with AddressSanitizer and
# UndefinedBehaviorSanitizer (clang, with clazy's checks) and runs the whole
# test suite headless: on the offscreen platform, and the window tests once
# more under a headless Weston; clang-tidy checks the game's code meanwhile;
# each fuzz target runs for half a minute.
# On Debian 12 the Linux suite then runs on Debian 13 as well, in a trixie
# root made with mmdebstrap and kept under /var/cache/quorave: a release
# build, offscreen and under Weston.
# Then the Windows game: cross-built with MinGW-w64, packed into its
# installer and zip, and tested under Wine. Then the browser game: built with
# emscripten, its site made, its tests run in headless Chromium and the site
# played there. The first run on a machine builds Qt for Windows and Qt for
# WebAssembly, at once, and keeps them under /var/cache/quorave. Both are
# made with Debian 12's toolchains: on Debian 13 in a bookworm root, which
# reuses the same Qts.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
source scripts/windows/packages.sh
source scripts/web/packages.sh
source scripts/steps.sh
step_label=test.sh

# The Linux game is built and tested on Debian 12 and 13: natively on the
# machine's own release, and in a root of the other (scripts/debian-root.sh).
# The Windows and browser games are always made on Debian 12.
if [ "$quorave_release" = bookworm ]; then
  other_version=13 other_script=scripts/linux-in-debian13.sh
  step "packages"
  ensure_packages "${QUORAVE_BUILD_PACKAGES[@]}" "${QUORAVE_TEST_PACKAGES[@]}" "${QUORAVE_ROOT_PACKAGES[@]}" \
    "${QUORAVE_WINDOWS_BUILD_PACKAGES[@]}" "${QUORAVE_WINDOWS_TEST_PACKAGES[@]}" \
    "${QUORAVE_WEB_BUILD_PACKAGES[@]}" "${QUORAVE_WEB_TEST_PACKAGES[@]}"
else
  other_version=12 other_script=scripts/windows-web-in-debian12.sh
  step "packages"
  ensure_packages "${QUORAVE_BUILD_PACKAGES[@]}" "${QUORAVE_TEST_PACKAGES[@]}" "${QUORAVE_ROOT_PACKAGES[@]}"
fi

# The other release's root is made (mostly a download) while the Linux
# game builds; its log is printed where it fails.
mkdir -p build
root_log=build/debian-root.log
"$other_script" root > "$root_log" 2>&1 &
root_job=$!
wait_for_root() {
  [ -n "$root_job" ] || return 0
  local status=0
  wait "$root_job" || status=$?
  root_job=""
  sed -n 's/^== Debian.*: root: /root made or found: /p' "$root_log"
  if [ "$status" -ne 0 ]; then
    echo "== test.sh: the Debian $other_version root was not made:" >&2
    tail -n 40 "$root_log" >&2
    exit 1
  fi
}
tidy_job=""
trap '[ -z "$root_job" ] || kill "$root_job" 2>/dev/null || true
      [ -z "$tidy_job" ] || kill "$tidy_job" 2>/dev/null || true' EXIT

# Every file states its licence and copyright (REUSE).
step "licences"
reuse lint

# Every C++ file in the style .clang-format states (scripts/format.sh).
step "formatting"
scripts/format.sh

step "the Linux game"
# Compiled by clang through clazy, so that a finding of clazy's or the
# compiler's stops the build (scripts/analyse.sh).
build=build/sanitize
scripts/analyse.sh clazy "$build" -DCMAKE_BUILD_TYPE=Debug -DQUORAVE_SANITIZE=ON
# What the system's own libraries leave at exit (tests/lsan.supp), and
# what a Qt release leaves besides, where it has a file of its own
# (tests/lsan-qt6.8.supp): LeakSanitizer reads one file, so they are joined.
suppressions=$PWD/tests/lsan.supp
qt_suppressions=tests/lsan-qt$(pkg-config --modversion Qt6Core | cut -d. -f1,2).supp
if [ -f "$qt_suppressions" ]; then
  cat tests/lsan.supp "$qt_suppressions" > "$build/lsan.supp"
  suppressions=$PWD/$build/lsan.supp
fi
# clang-tidy reads the build's compile commands while the tests run: they
# mostly wait on timers and servers. It takes only the time the processors
# would idle (the sound tests time what the sound server does).
tidy_log=$build/clang-tidy.log
chrt --idle 0 nice -n 19 scripts/analyse.sh tidy "$build" > "$tidy_log" 2>&1 &
tidy_job=$!
(
  export QT_QPA_PLATFORM=offscreen
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1"
  export LSAN_OPTIONS="suppressions=$suppressions:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
)
step "clang-tidy"
tidy_status=0
wait "$tidy_job" || tidy_status=$?
tidy_job=""
grep -v '^\[[0-9]*/[0-9]*\] \|^ninja: no work to do\.$' "$tidy_log" || true
if [ "$tidy_status" -ne 0 ]; then
  echo "== test.sh: clang-tidy found something (its log: $tidy_log)" >&2
  exit 1
fi

# Each reader of outside text fed what libFuzzer makes of its seeds, for a
# bounded time, under the sanitizers (tests/fuzz/); compiled through clazy,
# as the game is.
step "fuzz targets"
QUORAVE_FUZZ_CXX=clazy tests/fuzz/run.sh 30

if [ "$quorave_release" = bookworm ]; then
  # The Linux suite once more on Debian 13, in its root: a release build,
  # offscreen and under Weston (the sanitizers ran above).
  step "the Linux game on Debian 13"
  wait_for_root
  scripts/linux-in-debian13.sh
  # The Windows and browser parts, with Debian 12's toolchains.
  step "the Windows and browser games"
  scripts/test-windows-web.sh
else
  # The Windows and browser parts in the Debian 12 root, so that the
  # installer and the site are those Debian 12 makes.
  step "the Windows and browser games, on Debian 12"
  wait_for_root
  scripts/windows-web-in-debian12.sh
fi
step ""
echo "== test.sh: all: $SECONDS s"
