#!/usr/bin/env bash
# Wake-ups per second of the game while it waits for Space (the Waiting
# state), counted as the context switches of all its threads over a span.
# Usage: bench/idle_wakeups.sh [build dir] [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
span=${2:-20}
source scripts/packages.sh
ensure_packages xvfb xauth xdotool

export DISPLAY=:97
Xvfb "$DISPLAY" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; kill $game 2>/dev/null || true' EXIT
sleep 1
"$build/quorave" >/dev/null 2>&1 &
game=$!
sleep 2
# Confirm the course: the course window is the only one, centred.
course=$(xdotool search --onlyvisible --pid "$game" | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$course")"
x=$X
y=$Y
xdotool mousemove $((x + 282)) $((y + 140)) click 1
sleep 2
main=$(xdotool search --onlyvisible --name '^QUORAVE$' | head -n 1)
[ -n "$main" ] || { echo "the main window did not come up" >&2; exit 1; }

switches() {
  local total=0 t v n
  for t in /proc/"$game"/task/*/status; do
    v=$(awk '/^voluntary_ctxt_switches/{print $2}' "$t")
    n=$(awk '/^nonvoluntary_ctxt_switches/{print $2}' "$t")
    total=$((total + v + n))
  done
  echo "$total"
}
before=$(switches)
sleep "$span"
after=$(switches)
rate() { awk "BEGIN{printf \"%.2f\", ($2-$1)/$span}"; }
echo "threads: $(ls /proc/$game/task | wc -l)"
echo "waiting for Space: $((after - before)) wake-ups in ${span} s = $(rate "$before" "$after") per second"

# The same count with a game running shows what the method sees: the
# stopwatch ticks ten times a second.
xdotool windowfocus "$main" key space
sleep 1
before=$(switches)
sleep "$span"
after=$(switches)
echo "game running:      $((after - before)) wake-ups in ${span} s = $(rate "$before" "$after") per second"
