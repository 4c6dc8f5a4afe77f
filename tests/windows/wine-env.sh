# Shared by the Wine scripts: a private Wine prefix and a private X display.
# Source it; nothing runs until a function is called.

# Uses (and on first use makes) the 64-bit Wine prefix DIR: WINEPREFIX,
# its own HOME (the prefix's Desktop and Documents link there), Wine's
# messages off unless WINEDEBUG says otherwise, no menu entries on the
# build machine and no offer to install Mono or Gecko. Parallel callers
# wait for the one making it.
wine_prefix() {
  local dir
  dir=$(realpath -m "$1")
  export WINEPREFIX="$dir" WINEARCH=win64 HOME="$dir.home"
  export WINEDEBUG="${WINEDEBUG:--all}"
  export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=;mshtml="
  [ -f "$dir/.quorave-ready" ] && return 0
  mkdir -p "$(dirname "$dir")" "$HOME"
  (
    flock 9
    if [ ! -f "$dir/.quorave-ready" ]; then
      rm -rf "$dir"
      wine wineboot --init > /dev/null 2>&1
      wineserver -w
      touch "$dir/.quorave-ready"
    fi
  ) 9> "$dir.lock"
}

# Starts Xvfb on a free display (DISPLAY is exported) with a JIS keyboard
# map, as a Japanese player's keyboard: Wine derives the Windows scan codes
# from the X keyboard map. -noreset keeps the map when the last client
# goes. XVFB_PID is its process.
start_display() {
  local display=71
  while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
    display=$((display + 1))
  done
  Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp -noreset > /dev/null 2>&1 &
  XVFB_PID=$!
  export DISPLAY=":$display"
  local _
  for _ in $(seq 100); do
    [ -e "/tmp/.X11-unix/X$display" ] && xdotool getdisplaygeometry > /dev/null 2>&1 && break
    sleep 0.1
  done
  setxkbmap -layout jp
  # A held key stays one press until it is let go.
  xset r off
}

# Ends every Wine process of the prefix and the display, if started.
stop_wine_and_display() {
  if [ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ]; then
    wineserver -k 2> /dev/null || true
  fi
  if [ -n "${XVFB_PID:-}" ]; then
    kill "$XVFB_PID" 2> /dev/null || true
    wait "$XVFB_PID" 2> /dev/null || true
    XVFB_PID=""
  fi
}
