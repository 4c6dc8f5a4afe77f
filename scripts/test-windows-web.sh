#!/usr/bin/env bash
# The Windows and browser parts of ./test.sh, on Debian 12 (their Qts are
# built from Debian 12's source of Qt 6.4.2, with its toolchains): the two
# Qts of the game's own where they are not built yet (kept under
# /var/cache/quorave), then the Windows game, its installer and its tests
# under Wine, then the browser game, its site and its tests in headless
# browsers. On another release test.sh runs this in a Debian 12 root
# (scripts/windows-web-in-debian12.sh), so that the installer and the site
# are the same wherever they are made.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/steps.sh
step_label=test.sh

# The two Qts at once, so that one's configure, which keeps one core busy
# for minutes, runs beside the other's build. Each one's output goes to its
# log, printed if it fails.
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
