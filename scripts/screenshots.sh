#!/usr/bin/env bash
# Plays a few seconds of the game under Xvfb and saves pictures of the three
# windows into docs/. Usage: scripts/screenshots.sh [build dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
source scripts/packages.sh
ensure_packages xvfb xauth xdotool imagemagick
[ -x "$build/quorave" ] || { echo "build the game first: ./run.sh builds $build" >&2; exit 1; }

export DISPLAY=:96
Xvfb "$DISPLAY" -screen 0 1024x768x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $game 2>/dev/null || true; kill $xvfb 2>/dev/null || true' EXIT
sleep 1
xset r off
"$build/quorave" >/dev/null 2>&1 &
game=$!
sleep 2

shot() { import -window "$1" "$2"; }
course=$(xdotool search --onlyvisible --pid "$game" | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$course")"
cx=$X; cy=$Y
xdotool mousemove $((cx + 108)) $((cy + 28)) click 1     # ランクS
sleep 0.3
shot "$course" docs/course-window.png
xdotool mousemove $((cx + 108)) $((cy + 108)) click 1    # ランクC
xdotool mousemove $((cx + 282)) $((cy + 140)) click 1    # 決定
sleep 1

main=$(xdotool search --onlyvisible --name '^QUORAVE$' | head -n 1)
xdotool windowfocus "$main"
sleep 0.3
xdotool keydown space; sleep 0.1; xdotool keyup space
sleep 2.3
# Half an answer, with its last key held down so its cap shows lit.
xdotool type --delay 120 "ab"
xdotool keydown c
sleep 0.4
shot "$main" docs/main-window.png
xdotool keyup c

eval "$(xdotool getwindowgeometry --shell "$main")"
xdotool mousemove $((X + 70)) $((Y + 16)) click 1       # 入力設定
sleep 1
settings=$(xdotool search --onlyvisible --pid "$game" | while read -r w; do
  [ "$w" != "$main" ] && [ "$w" != "$course" ] && echo "$w"; done | head -n 1)
shot "$settings" docs/settings-window.png
echo "saved docs/course-window.png docs/main-window.png docs/settings-window.png"
