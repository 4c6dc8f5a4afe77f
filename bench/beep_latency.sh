#!/usr/bin/env bash
# The game's beep against the sound server's own floor and the window
# system's bell (bench/beep_latency.cpp): under a PulseAudio and under a
# PipeWire of the bench's own, each with a null sink, and an Xvfb for the
# window system's bell.
# Usage: bench/beep_latency.sh [build dir] [beeps] [pulseaudio|pipewire|both]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/bench}
beeps=${2:-30}
servers=${3:-both}
source scripts/packages.sh
ensure_packages xvfb xauth pulseaudio pulseaudio-utils pipewire pipewire-pulse wireplumber dbus-daemon

program="$PWD/$build/bench/beep_latency"
[ -x "$program" ] || { echo "no $program: build $build first (docs/measurements.md)" >&2; exit 1; }

if [ "$servers" = pulseaudio ] || [ "$servers" = both ]; then
  echo "== $(pulseaudio --version)"
  bash tests/support/with-pulse.sh xvfb-run -a "$program" "$beeps"
fi
if [ "$servers" = pipewire ] || [ "$servers" = both ]; then
  echo "== PipeWire $(pipewire --version | sed -n 's/.*libpipewire //p' | head -n 1)"
  bash bench/with-pipewire.sh xvfb-run -a "$program" "$beeps"
fi
