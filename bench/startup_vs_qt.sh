#!/usr/bin/env bash
# Start-up of the game against a bare Qt window, side by side in one run on
# one Xvfb display: the median time from exec to the first window mapped,
# the CPU until then, the memory, and the game's ratio to the bare window.
# Usage: bench/startup_vs_qt.sh [build dir] [launches]
# The build dir holds a release build of the game (./run.sh makes
# build/release). QT_SCALE_FACTOR is passed on to both programs.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
runs=${2:-7}
perf=../shared/perf
source scripts/packages.sh
ensure_packages xvfb xauth python3

game="$PWD/$build/quorave"
[ -x "$game" ] || { echo "no game at $game: build it first (./run.sh builds build/release)" >&2; exit 1; }
[ -f "$perf/desktop_metrics.sh" ] || { echo "no $perf/desktop_metrics.sh beside the project" >&2; exit 1; }

work=$(mktemp -d)
hello="$work/qthello"
g++ -O2 -fPIC "$perf/qthello.cpp" -o "$hello" $(pkg-config --cflags --libs Qt6Widgets)

# A display number nobody uses.
display=63
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
  display=$((display + 1))
done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 50); do
  [ -e "/tmp/.X11-unix/X$display" ] && break
  sleep 0.1
done

measure() {
  local label=$1; shift
  bash "$perf/desktop_metrics.sh" --label "$label" --fresh-home --settle 1 --idle 2 "$display" "$runs" -- "$@" \
    | grep 'summary=median'
}
qt=$(measure qt "$hello")
quorave=$(measure quorave "$game")
echo "$qt"
echo "$quorave"

field() { sed -n "s/.* $2=\([0-9.]*\).*/\1/p" <<<"$1"; }
python3 - "$(field "$qt" ttw_ms)" "$(field "$quorave" ttw_ms)" \
  "$(field "$qt" rss_mib)" "$(field "$quorave" rss_mib)" \
  "$(field "$qt" cpu_start_ms)" "$(field "$quorave" cpu_start_ms)" <<'PY'
import sys
qt, game, qt_rss, game_rss, qt_cpu, game_cpu = map(float, sys.argv[1:])
print(f"first window: qt {qt:.1f} ms, quorave {game:.1f} ms, ratio {game / qt:.2f} (goal at most 1.20)")
print(f"CPU until then: qt {qt_cpu:.0f} ms, quorave {game_cpu:.0f} ms")
print(f"resident memory: qt {qt_rss:.1f} MiB, quorave {game_rss:.1f} MiB, "
      f"difference {game_rss - qt_rss:+.1f} MiB (goal within 8)")
PY
