#!/usr/bin/env bash
# Wake-ups per second of the game while it waits for Space (the Waiting
# state), counted as the context switches of all its threads over a span:
# once with no sound server to be had (a fresh home and runtime folder),
# once with a PulseAudio of its own (tests/support/with-pulse.sh).
# Usage: bench/idle_wakeups.sh [build dir] [seconds]    (30 s by default)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
span=${2:-30}

if [ "${QUORAVE_IDLE_ONE_RUN:-}" != 1 ]; then
  source scripts/packages.sh
  ensure_packages xvfb xauth xdotool pulseaudio pulseaudio-utils
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
  mkdir -m 700 "$scratch/runtime" "$scratch/home"
  echo "== no sound server"
  env -u PULSE_SERVER -u PULSE_CLIENTCONFIG HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime" \
    QUORAVE_IDLE_ONE_RUN=1 "$0" "$build" "$span"
  echo "== with a sound server (PulseAudio)"
  QUORAVE_IDLE_ONE_RUN=1 bash tests/support/with-pulse.sh "$0" "$build" "$span"
  exit 0
fi

display=97
while [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
export DISPLAY=:$display
Xvfb "$DISPLAY" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
game=
trap 'kill $xvfb 2>/dev/null; [ -z "$game" ] || kill $game 2>/dev/null || true' EXIT
sleep 1
"$build/quorave" >/dev/null 2>&1 &
game=$!
sleep 2
# Confirm the course: the course window is the only one, centred.
course=$(xdotool search --onlyvisible --pid "$game" | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$course")"
xdotool mousemove $((X + 282)) $((Y + 140)) click 1
sleep 2
main=$(xdotool search --onlyvisible --name '^QUORAVE$' | head -n 1)
[ -n "$main" ] || { echo "the main window did not come up" >&2; exit 1; }
# Qt lets the threads of its pool go after 30 s without work, and the main
# thread hears of each: that happens once, after start-up, and is waited out.
for waited in $(seq 0 60); do
  grep -qx 'Thread (pooled)' /proc/"$game"/task/*/comm || break
  sleep 1
done
echo "Qt's idle pool threads gone after ${waited} s more"
sleep 1

# "tid name switches" for each thread.
per_thread() {
  local t
  for t in /proc/"$game"/task/*; do
    awk -v tid="${t##*/}" -v name="$(tr " " _ < "$t/comm")" \
      '/^(non)?voluntary_ctxt_switches/{s+=$2} END{print tid, name, s}' "$t/status" 2>/dev/null || true
  done
}
# Wake-ups over the span of the threads there at both ends; a thread that
# ended meanwhile (Qt's pool lets an idle thread go after 30 s) is named.
report() {
  local label=$1 before=$2 after=$3
  join <(sort <<<"$before") <(sort <<<"$after") | awk -v span="$span" -v label="$label" '
    {d = $5 - $3; total += d; if (d > 0) woke = woke sprintf("\n  %s woke %d times", $2, d)}
    END {printf "%s %d wake-ups in %d s = %.2f per second%s\n", label, total, span, total / span, woke}'
  join -v1 <(sort <<<"$before") <(sort <<<"$after") | awk '{print "  " $2 " ended"}'
}

before=$(per_thread)
sleep "$span"
after=$(per_thread)
echo "threads: $(ls /proc/$game/task | wc -l)"
report "waiting for Space:" "$before" "$after"

# The same count with a game running shows what the method sees: the
# stopwatch ticks ten times a second.
xdotool windowfocus "$main" key space
sleep 1
before=$(per_thread)
sleep "$span"
after=$(per_thread)
report "game running:     " "$before" "$after"
