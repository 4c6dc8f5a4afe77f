#!/usr/bin/env bash
# Start-up of the game against a bare Qt window, side by side in one run on
# one Xvfb display: the median time from exec to the first window mapped,
# the CPU until then, the memory, and the game's ratio to the bare window.
# The programs take turns, one launch each per round, so that a busy moment
# of the machine falls on all of them alike.
# Usage: bench/startup_vs_qt.sh [build dir] [launches] [other build dir]
# The build dir holds a release build of the game (./run.sh makes
# build/release); another build (an earlier version, say) takes its turns
# too. QT_SCALE_FACTOR is passed on to every program.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
runs=${2:-7}
perf=../shared/perf
source scripts/packages.sh
ensure_packages xvfb xauth python3

game="$PWD/$build/quorave"
[ -x "$game" ] || { echo "no game at $game: build it first (./run.sh builds build/release)" >&2; exit 1; }
other=""
if [ -n "${3:-}" ]; then
  other="$(cd "$3" && pwd)/quorave"
  [ -x "$other" ] || { echo "no game at $other" >&2; exit 1; }
fi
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

# One launch of a program: its label, first window (ms), resident memory
# (MiB) and CPU until the window (ms).
launch() {
  local label=$1; shift
  bash "$perf/desktop_metrics.sh" --label "$label" --fresh-home --settle 1 --idle 2 "$display" 1 -- "$@" \
    | sed -n 's/.*label=\([^ ]*\) summary=median.* ttw_ms=\([0-9.]*\) rss_mib=\([0-9.]*\).* cpu_start_ms=\([0-9.]*\).*/\1 \2 \3 \4/p'
}
for _ in $(seq "$runs"); do
  launch qt "$hello"
  launch quorave "$game"
  [ -z "$other" ] || launch other "$other"
done >"$work/launches"

python3 - "$work/launches" "$other" <<'PY'
import statistics
import sys
figures = {}
for line in open(sys.argv[1]):
    label, ttw, rss, cpu = line.split()
    figures.setdefault(label, []).append((float(ttw), float(rss), float(cpu)))
def median(label, i):
    return statistics.median(f[i] for f in figures[label])
qt = median("qt", 0)
for label in [l for l in ("qt", "quorave", "other") if l in figures]:
    name = sys.argv[2] if label == "other" else label
    print(f"{name}: {len(figures[label])} launches, first window {median(label, 0):.1f} ms "
          f"(ratio {median(label, 0) / qt:.2f}), CPU until then {median(label, 2):.0f} ms, "
          f"resident memory {median(label, 1):.1f} MiB ({median(label, 1) - median('qt', 1):+.1f} MiB)")
print(f"goal: the game's first window at most 1.1 times the bare Qt window's (here {median('quorave', 0) / qt:.2f})")
PY
