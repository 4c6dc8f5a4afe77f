#!/usr/bin/env bash
# Plays a short game under the Orca screen reader and prints what it said:
# the course window, the first sentence, a wrong answer, a right answer, the
# end of the game, and the input settings window reached with F2. Uses the
# headless screen reader of ../shared/a11y (its README lists the packages).
# Not part of test.sh: it needs Orca and takes about a minute.
#   scripts/hear_a_game.sh [BUILD_DIR]     (default build/sanitize)
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/sanitize}
game=$build/quorave
a11y=${A11Y_HARNESS_DIR:-$(cd .. && pwd)/shared/a11y}
[ -x "$game" ] || { echo "no game at $game (build it first)" >&2; exit 1; }
[ -x "$a11y/screen-reader.sh" ] || { echo "no screen-reader harness at $a11y" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/hear-a-game.XXXXXX")
export A11Y_DIR=$work/sr
game_pid=
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null
    [ -s "$A11Y_DIR/pids" ] && "$a11y/screen-reader.sh" stop 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
. "$("$a11y/screen-reader.sh" start 2>/dev/null)" || exit 1
export ASAN_OPTIONS=detect_leaks=0

spoken() { "$a11y/spoken.py" "$@"; }
mark() { spoken --mark; }
# said TITLE REGEX [TIMEOUT]: waits until Orca has said something matching, then prints all it said.
said() {
    spoken --no-keys --wait "$2" --timeout "${3:-10}" >/dev/null 2>&1
    sleep 0.7
    echo "== $1"
    spoken --no-keys | sed 's/^/   /'
}
key() { xdotool key --delay 150 "$@"; sleep 0.3; }

# What the game shows, read as a screen reader does: an object's name by
# object path (role:name-prefix/...), or the answer box's text.
read_app() {
    /usr/bin/python3 - "$@" <<'PY'
import sys, pyatspi
pyatspi.setTimeout(3000, 15000)
what = sys.argv[1]
app = next(a for a in pyatspi.Registry.getDesktop(0) if a and (a.name or "").lower() == "quorave")
def walk(o):
    yield o
    for c in o:
        if c is not None:
            yield from walk(c)
for o in walk(app):
    try:
        showing = o.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        continue
    if not showing:
        continue
    role = o.getRoleName()
    if what == "answer" and role == "text":
        t = o.queryText(); print(t.getText(0, t.characterCount)); break
    if what == "romaji" and role == "text" and o.description:
        print(o.description.split("。")[-1]); break
PY
}

"$game" >"$work/game.log" 2>&1 &
game_pid=$!
spoken --wait '決' --timeout 20 >/dev/null || { echo "Orca never spoke the course window" >&2; }
sleep 1

echo "### The course window"
mark; key shift+Tab; said "Shift+Tab from 決　　定" 'radio'
mark; key Up; said "Up" 'radio'
mark; key space; said "Space (choose ランクB)" 'selected'
mark; key Down space; said "Down, Space (choose ランクC)" 'selected'
echo "== the window as a screen reader sees it"
"$a11y/tree.py" quorave | sed 's/^/   /'
mark; key Tab Return; said "Tab, Enter: to the main window" 'QUORAVE|答え' 15

echo "### One game"
mark; key space; said "Space starts the game" '問題1' 15
echo "   (answer box holds: '$(read_app answer)')"
mark; xdotool type --delay 120 'x'; sleep 0.5; key Return; said "A wrong answer: x, Enter" '違います'
key BackSpace
for n in 2 3 4 5 6 7; do
    romaji=$(read_app romaji)
    mark; xdotool type --delay 100 "$romaji"; sleep 0.6
    echo "   (answer box holds: '$(read_app answer)')"
    key Return
    if [ "$n" = 2 ]; then
        said "The right answer '$romaji', Enter" "問題$n"
        # Orca's flat review (desktop keys): up to the top line, then down line by line.
        for i in $(seq 12); do xdotool key KP_Home; sleep 0.1; done
        sleep 1.5; mark
        xdotool key KP_Up; sleep 0.5
        for i in $(seq 13); do xdotool key KP_Page_Up; sleep 0.5; done
        sleep 1; echo "== Flat review: the top line (keypad 8), then down line by line (keypad 9)"
        spoken --no-keys | sed 's/^/   /'
    elif [ "$n" = 7 ]; then said "The sixth right answer '$romaji', Enter" 'ゲーム終了'
    else spoken --no-keys --wait "問題$n" --timeout 10 >/dev/null; sleep 0.5; fi
done
echo "== the main window as a screen reader sees it"
"$a11y/tree.py" quorave | sed 's/^/   /'

echo "### The input settings window, from the keyboard"
mark; key F2; said "F2" 'radio' 15
mark; key Left; said "Left" 'radio'
mark; key space; said "Space (choose sya)" 'selected'
mark; key Right space; said "Right, Space (back to sha)" 'selected'
mark; key Down; said "Down (the next row)" 'radio'
mark; key Escape; said "Escape: back to the game" '.' 5
mark; key F3; said "F3: the course window" 'radio|決' 15
mark; key Return; said "Enter: back to the game" '.' 5
echo "### The game's output"
sed 's/^/   /' "$work/game.log"
