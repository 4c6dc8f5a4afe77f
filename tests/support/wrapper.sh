# Shared by the scripts that run tests in a server or session of their own
# (with-pulse.sh, with-weston.sh, with-input-method.sh). Sourced.

# Prints a new folder NAME.XXXXXX with mode MODE, under TMPDIR, or /tmp
# where TMPDIR is so long that a socket's path in it (108 bytes at most)
# would not fit.
wrapper_folder() {
  local name=$1 mode=$2 base=${TMPDIR:-/tmp} folder
  [ "${#base}" -le 60 ] || base=/tmp
  folder=$(mktemp -d "$base/$name.XXXXXX")
  chmod "$mode" "$folder"
  echo "$folder"
}

# Runs COMMAND... once the calling script has ended, however it ends:
# killed outright (a CTest timeout), it runs no trap of its own, and what it
# started must not outlive it. Sets wrapper_watchdog to the watcher's PID:
# the script's own cleanup stops the watcher first (wrapper_stop_watching).
wrapper_watchdog=""
wrapper_watch() {
  local script_pid=$$
  (
    trap - EXIT INT TERM
    while kill -0 "$script_pid" 2>/dev/null; do sleep 1; done
    "$@"
  ) &
  wrapper_watchdog=$!
}
wrapper_stop_watching() {
  [ -n "$wrapper_watchdog" ] || return 0
  kill "$wrapper_watchdog" 2>/dev/null || true
  wait "$wrapper_watchdog" 2>/dev/null || true
  wrapper_watchdog=""
}
