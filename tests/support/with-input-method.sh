#!/usr/bin/env bash
# Runs test programs, one after the other, in a desktop session of their
# own with a Japanese input method on, in hiragana, from the start: mozc,
# in fcitx5 or in ibus, under a headless sway (wayland) or on an Xvfb
# (x11), with a private session bus. Keys are typed by the tests
# themselves through the window system (wtype, xdotool:
# tests/support/SessionKeyboard.h).
# Usage: with-input-method.sh wayland|x11 fcitx5|ibus IM_MODULE|unset PROGRAM...
#   IM_MODULE is what QT_IM_MODULE is set to for the programs (fcitx, ibus);
#   unset leaves Qt to its default (on Wayland the compositor's text input,
#   which sway hands to fcitx5).
# mozc will not run as root, and ibus takes clients of its own user only:
# run as root, the whole session runs as the unprivileged user nobody, the
# programs too, copied into the session's folder with the leak checker's
# suppressions; otherwise all of it runs as the caller.
# Exits 77, which CTest reports as skipped, where something the session
# needs is not installed (./test.sh installs it on Debian 13 and later).
set -euo pipefail

platform=$1 server=$2 im_module=$3
shift 3

case "$server" in
  fcitx5) needed=(dbus-daemon fcitx5) mozc=(/usr/lib/*/fcitx5/fcitx5-mozc.so) ;;
  ibus) needed=(dbus-daemon ibus-daemon ibus) mozc=(/usr/lib/ibus-mozc/ibus-engine-mozc) ;;
  *) echo "with-input-method.sh: no input method server '$server'" >&2; exit 2 ;;
esac
case "$platform" in
  wayland) needed+=(sway wtype) ;;
  x11) needed+=(Xvfb xdotool) ;;
  *) echo "with-input-method.sh: no platform '$platform'" >&2; exit 2 ;;
esac
[ "$(id -u)" -ne 0 ] || needed+=(setpriv)
for tool in "${needed[@]}"; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "$tool is not installed (./test.sh installs it on Debian 13): skipped" >&2
    exit 77
  fi
done
if [ ! -e "${mozc[0]}" ]; then
  echo "mozc for $server is not installed (./test.sh installs it on Debian 13): skipped" >&2
  exit 77
fi

# libdbus, and with it Qt's D-Bus clients (the input method plugins),
# aborts on a system without a machine id.
if [ ! -s /etc/machine-id ] && [ ! -s /var/lib/dbus/machine-id ]; then
  echo "with-input-method.sh: this system has no machine id (/etc/machine-id), which D-Bus needs" >&2
  exit 1
fi

source "$(dirname "$0")/wrapper.sh"
session=$(wrapper_folder quorave-im 755)
home=$session/home runtime=$session/runtime
mkdir -p "$home/.config/fcitx5" "$home/.config/sway" "$runtime"
chmod 700 "$runtime"

# mozc, active by default in every window, each window with its own state.
cat > "$home/.config/fcitx5/profile" <<'PROFILE'
[Groups/0]
Name=Default
Default Layout=us
DefaultIM=mozc

[Groups/0/Items/0]
Name=keyboard-us
Layout=

[Groups/0/Items/1]
Name=mozc
Layout=

[GroupOrder]
0=Default
PROFILE
cat > "$home/.config/fcitx5/config" <<'CONFIG'
[Behavior]
ActiveByDefault=True
ShareInputState=No
CONFIG
printf 'output HEADLESS-1 resolution 1280x800\nxwayland disable\n' > "$home/.config/sway/config"
# The session bus, with nothing started on demand: the test starts the
# input method itself.
cat > "$session/bus.conf" <<BUS
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=$runtime/bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
BUS

# Sanitized programs: fcitx5's plugin for Qt leaves allocations at exit,
# told apart by its frames (tests/lsan-input-methods.supp) with the full
# unwinder, as the fast one stops at the first system library without frame
# pointers; on X11, libxkbcommon-x11 copies atom names with strndup() from
# buffers that end where the name does, which strict string checks take
# for an overflow (as for tst_window_titles_x11).
mkdir -p "$session/programs"
if [ -n "${ASAN_OPTIONS:-}" ]; then
  ASAN_OPTIONS+=":fast_unwind_on_malloc=0"
  [ "$platform" != x11 ] || ASAN_OPTIONS+=":strict_string_checks=0"
  export ASAN_OPTIONS
fi
if [[ "${LSAN_OPTIONS:-}" =~ suppressions=([^:]+) ]] && [ -f "${BASH_REMATCH[1]}" ]; then
  cat "${BASH_REMATCH[1]}" "$(dirname "$0")/../lsan-input-methods.supp" > "$session/programs/lsan.supp"
  LSAN_OPTIONS=${LSAN_OPTIONS/suppressions=${BASH_REMATCH[1]}/suppressions=$session/programs/lsan.supp}
  export LSAN_OPTIONS
fi
as_session=()
programs=("$@")
if [ "$(id -u)" -eq 0 ]; then
  for i in "${!programs[@]}"; do
    cp "${programs[$i]}" "$session/programs/"
    programs[$i]=$session/programs/$(basename "${programs[$i]}")
  done
  chown -R nobody:nogroup "$session"
  as_session=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
session_env=(env HOME="$home" XDG_RUNTIME_DIR="$runtime" XDG_CONFIG_HOME="$home/.config"
             DBUS_SESSION_BUS_ADDRESS="unix:path=$runtime/bus" LANG=C.UTF-8)

# Every process of the session has its home: the bus, the compositor, the
# input method, and mozc's server, which detaches itself and would outlive
# the input method.
kill_session_processes() {
  local environ pid
  for environ in /proc/[0-9]*/environ; do
    if { tr '\0' '\n' < "$environ"; } 2>/dev/null | grep -qxF "HOME=$home"; then
      pid=${environ#/proc/}
      kill "${pid%/environ}" 2>/dev/null || true
    fi
  done
}
pids=()
stop_session() {
  wrapper_stop_watching
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  kill_session_processes
  rm -rf "$session"
}
trap stop_session EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
# The session does not outlive this script, even killed.
wrapper_watch eval 'kill_session_processes; rm -rf "$session"'

# Runs in the background as the session's user; notes its PID.
start() {
  local log=$1
  shift
  "${as_session[@]}" "${session_env[@]}" "$@" > "$session/$log" 2>&1 &
  pids+=($!)
}
# Waits up to ten seconds for a test to hold.
wait_for() {
  for _ in $(seq 100); do
    "$@" && return 0
    sleep 0.1
  done
  "$@"
}
fail() {
  echo "with-input-method.sh: $1" >&2
  for log in "$session"/*.log; do
    echo "--- $(basename "$log") ---" >&2
    tail -n 30 "$log" >&2 || true
  done
  exit 1
}

start bus.log dbus-daemon --config-file="$session/bus.conf" --nofork --nopidfile
wait_for test -S "$runtime/bus" || fail "the session bus did not start"

client_env=()
if [ "$platform" = wayland ]; then
  start sway.log env WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    sway -c "$home/.config/sway/config"
  wait_for test -S "$runtime/wayland-1" || fail "sway did not start"
  session_env+=(WAYLAND_DISPLAY=wayland-1)
  client_env+=(QT_QPA_PLATFORM=wayland)
else
  # The caller's: its socket folder is root's. With the session's home, for
  # the watchdog to find it.
  env HOME="$home" Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$session/display" \
    >"$session/xvfb.log" 2>&1 &
  pids+=($!)
  wait_for test -s "$session/display" || fail "Xvfb did not start"
  display=":$(cat "$session/display")"
  session_env+=(DISPLAY="$display")
  client_env+=(DISPLAY="$display" QT_QPA_PLATFORM=xcb)
fi

if [ "$server" = fcitx5 ]; then
  start fcitx5.log fcitx5
  # Ready once mozc is loaded, which fcitx5 does as its profile names it.
  wait_for grep -q "Loaded addon mozc" "$session/fcitx5.log" || fail "fcitx5 did not load mozc"
else
  # Settings in memory: the session has no settings service.
  session_env+=(GSETTINGS_BACKEND=memory)
  start ibus.log ibus-daemon --panel=disable --emoji-extension=disable
  ibus_address() { "${as_session[@]}" "${session_env[@]}" ibus address 2>/dev/null | grep -q '^unix:'; }
  wait_for ibus_address || fail "ibus did not start"
  # mozc in hiragana for every window.
  wait_for "${as_session[@]}" "${session_env[@]}" sh -c 'ibus engine mozc-on 2>/dev/null; [ "$(ibus engine)" = mozc-on ]' \
    || fail "ibus did not take mozc"
fi
if [ "$platform" = wayland ]; then
  # One virtual keyboard for the whole run: sway drops the keyboard focus
  # when the last keyboard goes, which every wtype call would otherwise be.
  start keyboard.log wtype -s 3000000 -k F24
  sleep 0.5
fi

if [ "$im_module" = unset ]; then
  client=("${as_session[@]}" env -u QT_IM_MODULE "${session_env[@]:1}" "${client_env[@]}")
else
  client=("${as_session[@]}" "${session_env[@]}" "${client_env[@]}" QT_IM_MODULE="$im_module")
fi
status=0
for program in "${programs[@]}"; do
  echo "== with-input-method.sh: $(basename "$program") ($platform, $server, QT_IM_MODULE $im_module)"
  "${client[@]}" "$program" || { status=$?; break; }
done
if [ "$status" -ne 0 ]; then
  for log in "$session"/*.log; do
    echo "--- $(basename "$log") ---" >&2
    tail -n 30 "$log" >&2 || true
  done
fi
exit "$status"
