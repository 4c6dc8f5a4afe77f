#!/usr/bin/env bash
# Runs one test program as a native Wayland client of a headless Weston of
# its own: a private runtime folder (0700), a socket name no other run
# shares, and the compositor stopped however the run ends.
# Usage: with-weston.sh PROGRAM [ARGUMENTS...]
# Exits 77, which CTest reports as skipped, where Weston is not installed.
set -euo pipefail

if ! command -v weston >/dev/null 2>&1; then
  echo "weston is not installed (./test.sh installs it): skipped" >&2
  exit 77
fi

# A socket's path must stay short (108 bytes): a long TMPDIR gives way to /tmp.
base=${TMPDIR:-/tmp}
[ "${#base}" -le 60 ] || base=/tmp
runtime=$(mktemp -d "$base/quorave-weston.XXXXXX")
chmod 700 "$runtime"
socket="quorave-test-$$"
log="$runtime/weston.log"
weston_pid=""
watchdog_pid=""

stop_weston() {
  if [ -n "$watchdog_pid" ]; then
    kill "$watchdog_pid" 2>/dev/null || true
    wait "$watchdog_pid" 2>/dev/null || true
  fi
  if [ -n "$weston_pid" ]; then
    kill "$weston_pid" 2>/dev/null || true
    wait "$weston_pid" 2>/dev/null || true
  fi
  rm -rf "$runtime"
}
trap stop_weston EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so --socket="$socket" \
  --width=1280 --height=1024 --idle-time=0 --no-config --log="$log" &
weston_pid=$!

# Should this script be killed outright (a CTest timeout), the compositor
# and its folder must not outlive it.
script_pid=$$
(
  trap - EXIT INT TERM
  while kill -0 "$script_pid" 2>/dev/null; do sleep 1; done
  kill "$weston_pid" 2>/dev/null || true
  sleep 1
  rm -rf "$runtime"
) &
watchdog_pid=$!

for _ in $(seq 100); do
  [ -S "$runtime/$socket" ] && break
  if ! kill -0 "$weston_pid" 2>/dev/null; then
    break
  fi
  sleep 0.1
done
if [ ! -S "$runtime/$socket" ]; then
  echo "Weston did not start:" >&2
  cat "$log" >&2 || true
  exit 1
fi

# Headless Weston has no keyboard seat, and there Qt 6.4's Wayland
# text-input code crashes (a null input device) when a key reaches a line
# edit. Without an input method module that path is never taken; a desktop
# session always has a seat.
status=0
XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland QT_IM_MODULE=none \
  "$@" || status=$?
if [ "$status" -ne 0 ]; then
  echo "--- Weston's log ---" >&2
  cat "$log" >&2 || true
fi
exit "$status"
