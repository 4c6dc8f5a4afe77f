#!/usr/bin/env bash
# Runs one test program as a native Wayland client of a Weston of its own:
# a private runtime folder (0700), a socket name no other run shares, and
# the compositor stopped however the run ends.
# Usage: with-weston.sh [--seat] PROGRAM [ARGUMENTS...]
#   By default Weston is headless, with no keyboard seat. With --seat it
#   runs in its X11 backend on a private Xvfb, which gives it a keyboard
#   seat and, with it, the text-input protocol a desktop offers.
# Exits 77, which CTest reports as skipped, where Weston (or, for --seat,
# Xvfb) is not installed.
set -euo pipefail

seat=false
if [ "${1:-}" = "--seat" ]; then
  seat=true
  shift
fi

if ! command -v weston >/dev/null 2>&1; then
  echo "weston is not installed (./test.sh installs it): skipped" >&2
  exit 77
fi
if $seat && ! command -v Xvfb >/dev/null 2>&1; then
  echo "Xvfb is not installed (./test.sh installs it): skipped" >&2
  exit 77
fi

source "$(dirname "$0")/wrapper.sh"
runtime=$(wrapper_folder quorave-weston 700)
socket="quorave-test-$$"
log="$runtime/weston.log"
weston_pid=""
xvfb_pid=""

stop_weston() {
  wrapper_stop_watching
  for pid in $weston_pid $xvfb_pid; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$runtime"
}
trap stop_weston EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Waits up to ten seconds for a test to hold, giving up early if the
# process that should make it hold has ended.
wait_for() {
  local pid=$1
  shift
  for _ in $(seq 100); do
    "$@" && return 0
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  "$@"
}

# QUORAVE_WESTON_GUARD, where set, names a library Weston loads that drops
# a configure event Weston 14 would send to a window already gone, and
# crash (weston_configure_guard.cpp).
weston=(weston)
if [ -n "${QUORAVE_WESTON_GUARD:-}" ]; then
  weston=(env LD_PRELOAD="$QUORAVE_WESTON_GUARD" weston)
fi

if $seat; then
  # Xvfb picks a free display itself and writes its number.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$runtime/display" >"$runtime/xvfb.log" 2>&1 &
  xvfb_pid=$!
  if ! wait_for "$xvfb_pid" test -s "$runtime/display"; then
    echo "Xvfb did not start:" >&2
    cat "$runtime/xvfb.log" >&2 || true
    exit 1
  fi
  DISPLAY=":$(cat "$runtime/display")" XDG_RUNTIME_DIR="$runtime" "${weston[@]}" --backend=x11-backend.so --use-pixman \
    --socket="$socket" --width=1280 --height=1024 --idle-time=0 --no-config --log="$log" &
else
  XDG_RUNTIME_DIR="$runtime" "${weston[@]}" --backend=headless-backend.so --socket="$socket" \
    --width=1280 --height=1024 --idle-time=0 --no-config --log="$log" &
fi
weston_pid=$!

# The compositor, the X server and the folder do not outlive this script,
# even killed.
wrapper_watch eval 'kill $weston_pid $xvfb_pid 2>/dev/null || true; sleep 1; rm -rf "$runtime"'

if ! wait_for "$weston_pid" test -S "$runtime/$socket"; then
  echo "Weston did not start:" >&2
  cat "$log" >&2 || true
  exit 1
fi

client_env=(XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland)
# The tests draw with the raster engine only, yet Qt 6.4's Wayland plugin
# initialises EGL, and with it Mesa's GL driver, for a single question: may
# it draw the title bars of its windows itself? Some drivers (llvmpipe on
# some machines) then leak a little memory in a module they unload before
# the leak check, so the report can name neither the module nor the leak.
# The tests do not look at title bars: without them Qt never loads EGL, so
# no GL driver is in the process, whichever Mesa would pick, and the leak
# check still sees every allocation of the game's own.
client_env+=(QT_WAYLAND_DISABLE_WINDOWDECORATION=1)
if ! $seat; then
  # Without a keyboard seat Qt 6.4's Wayland input context crashes (a null
  # input device) on any key that reaches a line edit: every key press
  # updates the input context, which looks the seat up first. The game asks
  # for no on-screen input panel, but that update is Qt's own. With no input
  # method module that input context is never made; a desktop session
  # always has a seat (see --seat).
  client_env+=(QT_IM_MODULE=none)
fi

# Qt 6.4.2's Wayland plugin can destroy a window's frame callback twice
# when the window is hidden just as the compositor's "frame done" is being
# handled on Qt's frame-event thread (hiding does not take the lock that
# handler holds); libwayland then aborts. Later Qt releases take the lock.
# The tests hide and destroy windows by the hundred, so a run stopped by
# that assertion, and only by it, runs once more.
frame_race="wl_proxy_unref: Assertion \`proxy->refcount > 0' failed"
run_client() {
  local rc
  set +e
  env "${client_env[@]}" "$@" 2>&1 | tee "$runtime/client.out"
  rc=${PIPESTATUS[0]}
  set -e
  return "$rc"
}

status=0
run_client "$@" || status=$?
if [ "$status" -ne 0 ] && grep -qF "$frame_race" "$runtime/client.out"; then
  echo "== with-weston.sh: Qt's Wayland plugin hit its frame-callback race (not the game's): running once more" >&2
  status=0
  run_client "$@" || status=$?
fi
if [ "$status" -ne 0 ]; then
  echo "--- Weston's log ---" >&2
  cat "$log" >&2 || true
fi
exit "$status"
