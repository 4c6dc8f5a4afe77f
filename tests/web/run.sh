#!/usr/bin/env bash
# The browser game's tests, after scripts/web/build.sh has made the site:
#   1. the logic and window tests that apply to a web page, built into one
#      program (quorave_browser_tests) and run in headless Chromium;
#   2. tests/web/smoke.py, which plays the site as a player would, from a
#      server on 127.0.0.1, in headless Chromium, and keeps a screenshot of
#      each window;
#   3. tests/web/play.py, which plays it the same way in Firefox ESR and in
#      WebKitGTK's MiniBrowser, each in a window on an X server of its own
#      with a Japanese keyboard;
#   4. tests/web/by_ear.py, which plays it by ear under the Orca screen
#      reader in Firefox ESR and in Chromium, from what Orca says alone.
# Each step prints its time. Usage: tests/web/run.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/packages.sh
source scripts/web/packages.sh
source scripts/web/emscripten-env.sh
ensure_packages "${QUORAVE_WEB_BUILD_PACKAGES[@]}" "${QUORAVE_WEB_TEST_PACKAGES[@]}"

started=$SECONDS
cache="${QUORAVE_CACHE:-/var/cache/quorave}"
emscripten_env
build=build/web
[ -f "$build/build.ninja" ] || { echo "run.sh: no browser build in $build: run scripts/web/build.sh first" >&2; exit 1; }
cmake --build "$build" --target quorave_browser_tests
echo "== web run.sh: test program built: $((SECONDS - started)) s"

started=$SECONDS
/usr/bin/python3 tests/web/run_browser_tests.py "$build/tests/web" build/host/tools/page-fonts
echo "== web run.sh: tests in the browser: $((SECONDS - started)) s"

started=$SECONDS
site=$(find build/web-dist -maxdepth 1 -type d -name 'quorave-*-web' | sort | tail -n 1)
[ -n "$site" ] || { echo "run.sh: no site in build/web-dist: run scripts/web/build.sh first" >&2; exit 1; }
/usr/bin/python3 tests/web/smoke.py "$site" "$build/smoke/shots"
echo "== web run.sh: smoke: $((SECONDS - started)) s"

started=$SECONDS
/usr/bin/python3 tests/web/play.py firefox "$site" "$build/smoke/firefox"
echo "== web run.sh: Firefox ESR: $((SECONDS - started)) s"

started=$SECONDS
/usr/bin/python3 tests/web/play.py webkit "$site" "$build/smoke/webkit"
echo "== web run.sh: WebKitGTK: $((SECONDS - started)) s"

started=$SECONDS
/usr/bin/python3 tests/web/orca_speech_test.py
/usr/bin/python3 tests/web/by_ear.py firefox "$site" "$build/smoke/firefox-orca"
echo "== web run.sh: Firefox ESR with Orca: $((SECONDS - started)) s"

started=$SECONDS
/usr/bin/python3 tests/web/by_ear.py chromium "$site" "$build/smoke/chromium-orca"
echo "== web run.sh: Chromium with Orca: $((SECONDS - started)) s"
