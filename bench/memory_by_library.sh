#!/usr/bin/env bash
# Resident memory of the game, a bare Qt window and (optionally) an earlier
# build, side by side on one Xvfb, a few seconds after each window came up:
# the total, and where it goes, by mapped file (heap and stacks apart).
# Each program starts with a fresh home and runtime folder. Run it once as
# it is (no sound server) and once inside tests/support/with-pulse.sh.
# Usage: bench/memory_by_library.sh [build dir] [other build dir] [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
other=${2:-}
settle=${3:-3}
perf=../shared/perf
source scripts/packages.sh
ensure_packages xvfb xauth xdotool

work=$(mktemp -d)
g++ -O2 -fPIC "$perf/qthello.cpp" -o "$work/qthello" $(pkg-config --cflags --libs Qt6Widgets)
display=71
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
export DISPLAY=":$display"
sleep 1

# Resident KiB by mapping: file name, or [heap], [stack], anonymous.
by_mapping() {
  awk '/^[0-9a-f]+-[0-9a-f]+ / {name = (NF >= 6) ? $6 : "[anonymous]"; sub(".*/", "", name); next}
       /^Rss:/ {rss[name] += $2}
       END {for (n in rss) printf "%d %s\n", rss[n], n}' "/proc/$1/smaps" | sort -rn
}

measure() {
  local label=$1 program=$2 home
  home=$(mktemp -d "$work/home.XXXXXX")
  mkdir -m 700 "$home/runtime"
  HOME="$home" XDG_RUNTIME_DIR="${KEEP_RUNTIME:-$home/runtime}" "$program" >/dev/null 2>&1 &
  local pid=$!
  for _ in $(seq 100); do
    xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1 && break
    sleep 0.1
  done
  sleep "$settle"
  local total threads
  total=$(awk '/^VmRSS/{print $2}' "/proc/$pid/status")
  threads=$(ls "/proc/$pid/task" | wc -l)
  echo "== $label: $total KiB resident, $threads threads"
  local map="$work/$(echo "$label" | tr ' ' _).map"
  by_mapping "$pid" > "$map"
  head -n 14 "$map" | awk '{printf "   %6d KiB  %s\n", $1, $2}'
  echo "$label $total" >> "$work/totals"
  kill "$pid"; wait "$pid" 2>/dev/null || true
}

# The server found through PULSE_SERVER keeps its own runtime folder.
if [ -n "${PULSE_SERVER:-}" ]; then KEEP_RUNTIME=$XDG_RUNTIME_DIR; fi
measure "bare Qt window" "$work/qthello"
measure "the game" "$PWD/$build/quorave"
[ -z "$other" ] || measure "the other build" "$(cd "$other" && pwd)/quorave"
awk 'NR == 1 {qt = $NF} NR > 1 {printf "%s: %+.1f MiB against the bare Qt window\n", substr($0, 1, length($0) - length($NF) - 1), ($NF - qt) / 1024}' "$work/totals"
# The mappings where the game's memory differs most from the bare window's.
echo "== the game against the bare Qt window, by mapping (KiB)"
join -a1 -a2 -e0 -o 0,1.1,2.1 -1 2 -2 2 <(sort -k2 "$work/the_game.map") <(sort -k2 "$work/bare_Qt_window.map") \
  | awk '{d = $2 - $3; if (d >= 100 || d <= -100) printf "   %+6d  %s\n", d, $1}' | sort -rn
