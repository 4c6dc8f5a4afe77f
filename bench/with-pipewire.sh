#!/usr/bin/env bash
# Runs one program with a PipeWire of its own, reached through its
# PulseAudio interface: a private D-Bus session bus, pipewire, wireplumber
# and pipewire-pulse in a private runtime folder and home (0700), and a null
# sink; all stopped however the run ends.
# Usage: bench/with-pipewire.sh PROGRAM [ARGUMENTS...]
# As under tests/support/with-pulse.sh, the program finds the server through
# PULSE_SERVER and the null sink's name in QUORAVE_TEST_SINK.
set -euo pipefail

base=${TMPDIR:-/tmp}
[ "${#base}" -le 60 ] || base=/tmp
runtime=$(mktemp -d "$base/quorave-pipewire.XXXXXX")
chmod 700 "$runtime"
mkdir -m 700 "$runtime/home"
sink="quorave_bench_$$"
export XDG_RUNTIME_DIR="$runtime"
export HOME="$runtime/home"
export PULSE_SERVER="unix:$runtime/pulse/native"
export PULSE_CLIENTCONFIG="$runtime/client.conf"
export DBUS_SESSION_BUS_ADDRESS="unix:path=$runtime/bus"
export QUORAVE_TEST_SINK="$sink"
echo "autospawn = no" >"$PULSE_CLIENTCONFIG"

pids=()
stop_all() {
  local i
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || true
    wait "${pids[i]}" 2>/dev/null || true
  done
  rm -rf "$runtime"
}
trap stop_all EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

wait_for() {
  local what=$1
  shift
  for _ in $(seq 200); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.05
  done
  echo "$what did not start; its logs:" >&2
  tail -n 20 "$runtime"/*.log >&2 || true
  exit 1
}

dbus-daemon --session --address="$DBUS_SESSION_BUS_ADDRESS" --nofork --nopidfile >"$runtime/dbus.log" 2>&1 &
pids+=($!)
wait_for "The session bus" test -S "$runtime/bus"
pipewire >"$runtime/pipewire.log" 2>&1 &
pids+=($!)
wait_for "PipeWire" test -S "$runtime/pipewire-0"
wireplumber >"$runtime/wireplumber.log" 2>&1 &
pids+=($!)
pipewire-pulse >"$runtime/pipewire-pulse.log" 2>&1 &
pids+=($!)
wait_for "pipewire-pulse" pactl info
pactl load-module module-null-sink sink_name="$sink" format=s16le rate=48000 channels=1 >/dev/null
# The default sink is kept in WirePlumber's metadata, there once it is up.
wait_for "WirePlumber" pactl set-default-sink "$sink"
# A sink that has never played delays its first sound.
head -c 28800 /dev/zero | pacat --raw --format=s16le --rate=48000 --channels=1 -d "$sink"

"$@"
