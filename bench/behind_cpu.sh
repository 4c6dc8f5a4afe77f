#!/usr/bin/env bash
# CPU used by a running game in front, then behind the input settings
# window, under Xvfb with a window manager (openbox), from the process's
# user and system time in /proc/PID/stat over a span.
# Usage: bench/behind_cpu.sh [build dir] [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
span=${2:-20}
source scripts/packages.sh
ensure_packages xvfb xauth xdotool openbox

# A display number no other X server holds.
n=95
while [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
export DISPLAY=:$n
Xvfb "$DISPLAY" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
game=
wm=
trap 'kill $game 2>/dev/null || true; kill $wm 2>/dev/null || true; kill $xvfb 2>/dev/null || true' EXIT
sleep 1
openbox >/dev/null 2>&1 &
wm=$!
sleep 1
xset r off
"$build/quorave" >/dev/null 2>&1 &
game=$!
sleep 2
course=$(xdotool search --onlyvisible --pid "$game" | head -n 1)
xdotool mousemove --window "$course" 282 140 click 1    # 決　　定
sleep 2
main=$(xdotool search --onlyvisible --name '^QUORAVE$' | head -n 1)
[ -n "$main" ] || { echo "the main window did not come up" >&2; exit 1; }
xdotool windowactivate --sync "$main"
xdotool keydown space; sleep 0.1; xdotool keyup space
sleep 1

ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
measure() {
  local before after
  before=$(ticks)
  sleep "$span"
  after=$(ticks)
  awk -v t="$((after - before))" -v hz="$(getconf CLK_TCK)" -v s="$span" \
    'BEGIN{printf "%.2f %% CPU (%d ticks of 1/%d s in %d s)\n", 100 * t / hz / s, t, hz, s}'
}
echo -n "game running in front:            "; measure
xdotool mousemove --window "$main" 70 16 click 1       # 入力設定
sleep 1
[ "$(xdotool search --onlyvisible --pid "$game" | wc -l)" -ge 2 ] || { echo "the settings window did not open" >&2; exit 1; }
echo -n "game running behind the settings: "; measure
