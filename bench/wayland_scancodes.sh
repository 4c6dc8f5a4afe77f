#!/usr/bin/env bash
# Types the same keys into bench/key_probe under X11 and as a native
# Wayland client, and compares what arrives: the native scan codes, the Qt
# keys and the key caps they light. Headless Weston has no keyboard seat,
# so the Wayland side runs in Weston's x11 backend inside the same Xvfb,
# where xdotool's keys reach Weston as a real keyboard would.
# Usage: bench/wayland_scancodes.sh [build dir]   (a build with the tests)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/sanitize}
source scripts/packages.sh
ensure_packages xvfb xauth xdotool weston qt6-wayland
probe="$build/bench/key_probe"
[ -x "$probe" ] || { echo "no $probe: build the tests first (./test.sh)" >&2; exit 1; }

keys=(a z 1 0 minus equal bracketleft bracketright semicolon apostrophe backslash comma period slash grave
      Return space BackSpace Tab shift+1 shift+a KP_1 KP_Enter)
out=$(mktemp -d "${TMPDIR:-/tmp}/quorave-scancodes.XXXXXX")
chmod 700 "$out"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$out"
}
trap cleanup EXIT
export ASAN_OPTIONS=detect_leaks=0

export DISPLAY=:95
Xvfb "$DISPLAY" -screen 0 1280x1024x24 >"$out/xvfb.log" 2>&1 &
pids+=($!)
sleep 1
xset r off

# The keys one by one, then "a" held down for 1.5 s with the X server's
# auto-repeat on, then Escape, which ends the probe.
type_keys() {
  xdotool key --delay 60 "${keys[@]}"
  xset r on
  xdotool keydown a
  sleep 1.5
  xdotool keyup a
  xset r off
  xdotool key Escape
}

# Waits for the probe to end, but not for ever.
wait_for() {
  for _ in $(seq 50); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.1; done
  echo "the probe did not see Escape" >&2
  kill "$1" 2>/dev/null || true
}

# X11: the probe's own window, given the focus.
QT_QPA_PLATFORM=xcb "$probe" >"$out/x11.txt" 2>/dev/null &
probe_pid=$!
pids+=($probe_pid)
window=$(xdotool search --sync --limit 1 --onlyvisible --pid "$probe_pid")
sleep 2
xdotool windowfocus --sync "$window" || true
sleep 0.5
type_keys
wait_for "$probe_pid"

# Wayland: Weston's window on the Xvfb; its focused client is the probe.
XDG_RUNTIME_DIR="$out" weston --backend=x11-backend.so --socket=probe --width=640 --height=480 \
  --idle-time=0 --no-config --log="$out/weston.log" &
pids+=($!)
for _ in $(seq 50); do [ -S "$out/probe" ] && break; sleep 0.1; done
XDG_RUNTIME_DIR="$out" WAYLAND_DISPLAY=probe QT_QPA_PLATFORM=wayland "$probe" >"$out/wayland.txt" 2>/dev/null &
probe_pid=$!
pids+=($probe_pid)
window=$(xdotool search --sync --limit 1 --class weston)
xdotool windowfocus --sync "$window" || true
sleep 3
type_keys
wait_for "$probe_pid"

echo "keys typed: ${keys[*]}, a held for 1.5 s, Escape"
echo "--- X11 | Wayland ---"
paste -d'|' "$out/x11.txt" "$out/wayland.txt" | column -t -s'|'
if diff <(sed 1d "$out/x11.txt" | grep -v ' scan=38 ') <(sed 1d "$out/wayland.txt" | grep -v ' scan=38 ') >/dev/null; then
  echo "keys other than a: the same scan codes, keys and caps on both"
else
  echo "keys other than a, differences (X11 <, Wayland >):"
  diff <(sed 1d "$out/x11.txt" | grep -v ' scan=38 ') <(sed 1d "$out/wayland.txt" | grep -v ' scan=38 ') || true
fi
for side in x11 wayland; do
  echo "a ($side): $(grep -c '^press scan=38 ' "$out/$side.txt") presses ($(grep -c '^press scan=38 .*repeat=1' "$out/$side.txt") marked repeat), $(grep -c '^release scan=38 ' "$out/$side.txt") releases ($(grep -c '^release scan=38 .*repeat=1' "$out/$side.txt") marked repeat)"
done
