#!/usr/bin/env bash
# Runs one test program with a PulseAudio of its own: a private runtime
# folder and home (0700), a null sink whose monitor the test can record, and
# the server stopped however the run ends.
# Usage: with-pulse.sh PROGRAM [ARGUMENTS...]
# The program finds the server through PULSE_SERVER, and in
# QUORAVE_TEST_SINK the null sink's name, in QUORAVE_TEST_PULSE_PID_FILE the
# file holding the server's PID (to stop it), in QUORAVE_TEST_PULSE_START a
# script that starts it again.
# Exits 77, which CTest reports as skipped, where PulseAudio is not installed.
set -euo pipefail

for tool in pulseaudio pactl pacat parec; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "$tool is not installed (./test.sh installs it): skipped" >&2
    exit 77
  fi
done

source "$(dirname "$0")/wrapper.sh"
runtime=$(wrapper_folder quorave-pulse 700)
mkdir -m 700 "$runtime/home"
sink="quorave_test_$$"
pid_file="$runtime/server.pid"
start="$runtime/start-server.sh"
export XDG_RUNTIME_DIR="$runtime"
export HOME="$runtime/home"
export PULSE_SERVER="unix:$runtime/pulse/native"
export PULSE_CLIENTCONFIG="$runtime/client.conf"
export QUORAVE_TEST_SINK="$sink"
export QUORAVE_TEST_PULSE_PID_FILE="$pid_file"
export QUORAVE_TEST_PULSE_START="$start"

echo "autospawn = no" >"$PULSE_CLIENTCONFIG"
cat >"$runtime/server.pa" <<PA
load-module module-null-sink sink_name=$sink format=s16le rate=48000 channels=1
set-default-sink $sink
load-module module-native-protocol-unix auth-anonymous=1
PA

# Starts the server in the background, waits for its socket, and plays a
# moment of silence: a null sink that has never played delays its first
# sound.
cat >"$start" <<SH
#!/usr/bin/env bash
set -euo pipefail
export XDG_RUNTIME_DIR="$runtime" HOME="$runtime/home"
rm -f "$runtime/pulse/native"
pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit=yes --use-pid-file=no \\
  --log-target=file:"$runtime/pulse.log" -F "$runtime/server.pa" </dev/null >/dev/null 2>&1 &
echo \$! >"$pid_file"
for _ in \$(seq 200); do
  pactl info >/dev/null 2>&1 && break
  kill -0 \$(cat "$pid_file") 2>/dev/null || break
  sleep 0.05
done
if ! pactl info >/dev/null 2>&1; then
  echo "PulseAudio did not start:" >&2
  cat "$runtime/pulse.log" >&2 || true
  exit 1
fi
head -c 28800 /dev/zero | pacat --raw --format=s16le --rate=48000 --channels=1 -d "$sink"
SH
chmod +x "$start"

kill_server() {
  if [ -s "$pid_file" ]; then
    kill -CONT "$(cat "$pid_file")" 2>/dev/null || true
    kill "$(cat "$pid_file")" 2>/dev/null || true
  fi
}
stop_server() {
  wrapper_stop_watching
  kill_server
  rm -rf "$runtime"
}
trap stop_server EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
# The server and its folder do not outlive this script, even killed.
wrapper_watch eval 'kill_server; sleep 1; rm -rf "$runtime"'

"$start"
status=0
"$@" || status=$?
if [ "$status" -ne 0 ] && [ -f "$runtime/pulse.log" ]; then
  echo "--- PulseAudio's log ---" >&2
  tail -n 50 "$runtime/pulse.log" >&2 || true
fi
exit "$status"
