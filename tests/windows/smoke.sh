#!/usr/bin/env bash
# The installed Windows game under Wine, as a player meets it, in a new
# Wine prefix on a private Xvfb with a JIS keyboard map and a window
# manager:
#   1. the installer, silent (/S), installs for the current user: files,
#      Start-menu shortcut, the installed-apps entry;
#   2. the legal notices: the licences' README, the version resource,
#      quorave.exe --version, and a wrong option refused;
#   3. the game, started from where the shortcut points, with the windows
#      platform and only its own DLLs: the course window, 決　　定, the main
#      window; a whole game of six sentences typed with xdotool: the course
#      c targets, composed from the game's own tables with the default
#      spellings, are typed in turn, each answered with Enter, until six are
#      solved and the stopwatch stops; a held A lights its cap; the settings
#      window; Alt+F4, the window manager's close, ends the game. A
#      screenshot of each window is kept;
#   4. the uninstaller, run as Windows runs it (QuietUninstallString),
#      leaves nothing behind: files, shortcut, registry;
#   5. the same install and uninstall for all users (/S /AllUsers).
# Each step prints its time. Usage: tests/windows/smoke.sh DIST_DIR WORK_DIR
set -euo pipefail
cd "$(dirname "$0")/../.."
dist=$1
work=$(realpath -m "$2")
setup=$(find "$dist" -maxdepth 1 -name 'quorave-*-win64-setup.exe' | sort | tail -n 1)
[ -n "$setup" ] || { echo "smoke.sh: no installer in $dist: run scripts/windows/build.sh first" >&2; exit 1; }
setup=$(realpath "$setup")

source scripts/steps.sh
step_label=smoke
fail() {
  echo "smoke: FAILED: $*" >&2
  exit 1
}

rm -rf "$work"
mkdir -p "$work/shots"
source tests/windows/wine-env.sh
game=""
wm=""
cleanup() {
  [ -z "$game" ] || kill "$game" 2> /dev/null || true
  [ -z "$wm" ] || kill "$wm" 2> /dev/null || true
  stop_wine_and_display
}
trap cleanup EXIT

step "Wine prefix"
wine_prefix "$work/prefix"
drive="$WINEPREFIX/drive_c"
user=$(basename "$(find "$drive/users" -mindepth 1 -maxdepth 1 -type d ! -name Public | head -n 1)")
# What the prefix holds before the game comes: files, and registry keys
# under Software, as Wine keeps them on disk.
snapshot() {
  wineserver -w
  (cd "$drive" && find . -printf '%y %P\n' | sort) > "$1.files"
  for hive in user system; do
    sed -n 's/^\[\(Software\\\\[^]]*\)\].*/\1/p' "$WINEPREFIX/$hive.reg" | sort > "$1.$hive-keys"
  done
}
snapshot "$work/before"
start_display
openbox > /dev/null 2>&1 &
wm=$!

uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\io.github.quorave.quorave'
registry_value() { # HIVE VALUE
  wine reg query "$1\\$uninstall_key" /v "$2" 2> /dev/null | tr -d '\r' | sed -n "s/^ *$2 *REG_[A-Z]* *//p"
}
unix_path() { # C:\x\y -> the file in the prefix
  local path=${1//\\//}
  echo "$drive/${path#[Cc]:/}"
}

# Checks an installation: HIVE, the folder it must be in, the Start menu.
check_installed() {
  local hive=$1 folder=$2 menu=$3
  local location file
  location=$(registry_value "$hive" InstallLocation)
  [ "$(unix_path "$location")" = "$folder" ] || fail "$hive InstallLocation is '$location', not $folder"
  for file in quorave.exe uninstall.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll \
              libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll \
              fonts/ipagp.ttf fonts/LiberationSans-Regular.ttf fonts/LiberationSans-Bold.ttf \
              licences/README.txt licences/GPL-3.txt; do
    [ -f "$folder/$file" ] || fail "not installed: $folder/$file"
  done
  [ -f "$menu/QUORAVE.lnk" ] || fail "no Start-menu shortcut in $menu"
  grep -q 'quorave\.exe' "$menu/QUORAVE.lnk" || fail "the shortcut does not point at quorave.exe"
  [ "$(registry_value "$hive" DisplayName)" = QUORAVE ] || fail "$hive DisplayName"
  [ -n "$(registry_value "$hive" DisplayVersion)" ] || fail "$hive DisplayVersion"
  [ "$(registry_value "$hive" Publisher)" = "The QUORAVE developers" ] || fail "$hive Publisher"
  [ "$(registry_value "$hive" DisplayIcon)" = "$location\\quorave.exe,0" ] || fail "$hive DisplayIcon"
  [ -n "$(registry_value "$hive" EstimatedSize)" ] || fail "$hive EstimatedSize"
  [ "$(registry_value "$hive" NoModify)" = 0x1 ] && [ "$(registry_value "$hive" NoRepair)" = 0x1 ] \
    || fail "$hive NoModify/NoRepair"
  registry_value "$hive" UninstallString | grep -q 'uninstall\.exe' || fail "$hive UninstallString"
  echo "installed in $location; $hive lists $(registry_value "$hive" DisplayName) $(registry_value "$hive" DisplayVersion)," \
       "$(( $(registry_value "$hive" EstimatedSize) )) KB, by $(registry_value "$hive" Publisher)"
}

# Runs the uninstaller as Windows' installed-apps list does, silently,
# and waits for it (it finishes from a copy of itself in Temp).
uninstall() {
  local hive=$1 command exe arguments
  command=$(registry_value "$hive" QuietUninstallString)
  [ -n "$command" ] || fail "$hive has no QuietUninstallString"
  exe=$(sed 's/^"\([^"]*\)".*/\1/' <<< "$command")
  arguments=$(sed 's/^"[^"]*" *//' <<< "$command")
  # shellcheck disable=SC2086
  wine "$exe" $arguments
  wineserver -w
}

# Compares the prefix with the snapshot taken before the installation.
# Two things may stay, neither of them the game's: the uninstaller's copy
# of itself in the Temp folder (NSIS's way of removing its own file; Windows
# empties Temp) and the per-user programs folder of Windows.
check_nothing_left() {
  snapshot "$work/after"
  local allowed="users/$user/Temp/~nsu|users/$user/AppData/Local/Programs\$"
  local left
  left=$(comm -13 "$work/before.files" "$work/after.files" | grep -Ev " ($allowed)" || true)
  [ -z "$left" ] || fail "left in the prefix: $left"
  comm -13 "$work/before.files" "$work/after.files" | grep -E " ($allowed)" | sed 's/^/  (stays, not the game'"'"'s: /; s/$/)/' || true
  for hive in user system; do
    left=$(comm -13 "$work/before.$hive-keys" "$work/after.$hive-keys" \
           | grep -vx 'Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall' || true)
    [ -z "$left" ] || fail "registry keys left ($hive): $left"
  done
  ! grep -il quorave "$WINEPREFIX"/*.reg || fail "the registry still names the game"
  echo "nothing of the game is left: files, Start menu, registry"
}

# Course c's targets with the default spellings, from the game's own
# tables: each sentence's romaji template, {group} replaced by the group's
# default spelling.
course_c_targets() {
  local defaults
  defaults=$(sed -n 's/.*{G::[a-z]*, "\([a-z]*\)", u"[^"]*", {"\([a-z]*\)", "\([a-z]*\)", "\([a-z]*\)"}, \([0-9]\)}.*/\1|\2|\3|\4|\5/p' \
             src/catalogue/SpellingGroups.cpp)
  sed -n 's/^ *{u"[^"]*", "\([^"]*\)"},$/\1/p' src/catalogue/CourseC.cpp | while IFS= read -r template; do
    while IFS='|' read -r key first second third index; do
      local spellings=("$first" "$second" "$third")
      template=${template//"{$key}"/${spellings[$index]}}
    done <<< "$defaults"
    echo "$template"
  done
}
shot() { import -window "$1" "$work/shots/$2.png"; }
# The left and top of a window's client area of WIDTH x HEIGHT pixels in
# its X window: where Wine draws the frame itself (no window manager's), the
# X window holds the frame too.
client_origin() {
  local window=$1 width=$2 height=$3 X Y WIDTH HEIGHT SCREEN
  eval "$(xdotool getwindowgeometry --shell "$window")"
  local border=$(( (WIDTH - width) / 2 ))
  echo "$border $(( HEIGHT - height - border ))"
}
# Clicks at X,Y of such a client area.
click_in() {
  local window=$1 width=$2 height=$3 x=$4 y=$5 X Y WIDTH HEIGHT SCREEN left top
  read -r left top <<< "$(client_origin "$window" "$width" "$height")"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove $((X + left + x)) $((Y + top + y)) click 1
}
# Places in the main window, in pixels at 96 dots per inch, from its
# layout in twips (15 a pixel): the stopwatch display, the last split-time
# row and A's key cap.
stopwatch_place=105x33+288+96
last_row_place=150x40+433+320
a_cap_place=13x13+74+290
# A part of a screenshot of the main window.
crop() { /usr/bin/convert "$work/shots/$1.png" -crop "$2" +repage "$work/shots/$3.png"; }
same() { [ "$(/usr/bin/compare -metric AE "$work/shots/$1.png" "$work/shots/$2.png" null: 2>&1)" = 0 ]; }
mean_colour() {
  /usr/bin/convert "$work/shots/$1.png" -crop "$2" +repage -resize '1x1!' -depth 8 \
    -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:
}
main_shot() { import -window "$main" "$work/shots/$1.png"; }
# Takes a screenshot of WINDOW as NAME once the window has drawn itself at
# PLACE: on a loaded machine Wine can map a window seconds before its first
# paint, and an undrawn window reads as pure black.
shot_when_drawn() {
  local window=$1 name=$2 place=$3
  for _ in $(seq 60); do
    shot "$window" "$name"
    [ "$(mean_colour "$name" "$place")" = "0 0 0" ] || return 0
    sleep 0.5
  done
}
# A picture button's face, beside its picture, is the dark grey its window
# gives it (#404040), as on Linux: not the theme's light face.
check_dark_face() {
  local shot=$1 place=$2 what=$3 r g b
  read -r r g b <<< "$(mean_colour "$shot" "$place")"
  [ "$r" -lt 96 ] && [ "$g" -lt 96 ] && [ "$b" -lt 96 ] && [ "$r" -gt 32 ] \
    || fail "$what: the button's face is $r $g $b, not dark grey"
  echo "$what: face $r $g $b"
}

step "silent install for the current user"
wine "$setup" /S || fail "the installer (/S) ended with status $?"
wineserver -w
folder="$drive/users/$user/AppData/Local/Programs/QUORAVE"
check_installed HKCU "$folder" "$drive/users/$user/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"

step "legal notices"
# The game's licence, where a player looks: the licences' README, the
# version resource, and the command line (printed although the game is a
# windowed program). A wrong option is refused with status 2.
head -n 12 "$folder/licences/README.txt" | grep -q 'GPL-3.0-or-later' || fail "the licences' README does not start with the game's licence"
strings -e l "$folder/quorave.exe" | grep -q '^Copyright [0-9]* The QUORAVE developers\. Licence: GPL-3\.0-or-later$' \
  || fail "the version resource's LegalCopyright does not name the licence"
notice=$(wine "$folder/quorave.exe" --version | tr -d '\r')
grep -q '^License GPL-3.0-or-later' <<< "$notice" && grep -q 'NO WARRANTY' <<< "$notice" \
  || fail "quorave.exe --version printed: $notice"
status=0
wine "$folder/quorave.exe" --bogus > /dev/null 2> "$work/refusal.txt" || status=$?
[ "$status" = 2 ] && grep -q "unknown option '--bogus'" "$work/refusal.txt" \
  || fail "quorave.exe --bogus ended with $status: $(cat "$work/refusal.txt")"
echo "$(head -n 1 <<< "$notice"); $(sed -n 3p <<< "$notice")"

step "course window"
# Only what the installer put there: no Qt of the build machine.
(
  unset QT_QPA_PLATFORM QT_PLUGIN_PATH QT_SCALE_FACTOR WINEPATH
  exec wine "$folder/quorave.exe" > "$work/game.log" 2>&1
) &
game=$!
course=$(timeout 60 xdotool search --sync --onlyvisible --class quorave.exe | head -n 1) \
  || fail "no course window within 60 s"
sleep 2
read -r left top <<< "$(client_origin "$course" 351 211)"
# Beside ランクS's picture: the button is 185x25 at 16,16.
shot_when_drawn "$course" course-window "24x14+$((left + 20))+$((top + 21))"
check_dark_face course-window "24x14+$((left + 20))+$((top + 21))" ランクS
# 決　　定
click_in "$course" 351 211 282 140

step "main window"
main=""
for _ in $(seq 60); do
  main=$( (xdotool search --onlyvisible --name '^QUORAVE' || true) | grep -vx "$course" | head -n 1 || true)
  [ -z "$main" ] || break
  sleep 0.25
done
[ -n "$main" ] || fail "no main window after 決　　定"
xdotool windowactivate --sync "$main"
sleep 1
# Beside 入力設定's picture: the button is 129x17 at 8,8.
shot_when_drawn "$main" main-window 24x9+11+12
check_dark_face main-window 24x9+11+12 入力設定
xdotool keydown space
sleep 0.1
xdotool keyup space
sleep 1
main_shot running-1
sleep 0.5
main_shot running-2
crop running-1 "$stopwatch_place" stopwatch-1
crop running-2 "$stopwatch_place" stopwatch-2
! same stopwatch-1 stopwatch-2 || fail "Space did not start the stopwatch"

step "a game of six sentences"
mapfile -t targets < <(course_c_targets)
[ ${#targets[@]} -ge 40 ] || fail "course c's targets not found (${#targets[@]})"
# Each round answers every target once: the sentence on screen is among
# them, so each round solves at least one, and six rounds end the game.
for round in 1 2 3 4 5 6; do
  for target in "${targets[@]}"; do
    xdotool type --delay 15 -- "$target"
    xdotool key Return
    xdotool key ctrl+a BackSpace
  done
  main_shot round-$round-a
  sleep 0.4
  main_shot round-$round-b
  crop round-$round-a "$stopwatch_place" stopwatch-a
  crop round-$round-b "$stopwatch_place" stopwatch-b
  if same stopwatch-a stopwatch-b; then
    echo "the stopwatch stopped after round $round"
    break
  fi
done
same stopwatch-a stopwatch-b || fail "the game did not end: the stopwatch still runs"
main_shot game-over
crop main-window "$last_row_place" last-row-before
crop game-over "$last_row_place" last-row-after
! same last-row-before last-row-after || fail "the last split-time row was not written"
echo "a whole game: six sentences solved, the last split time written, the stopwatch stopped"

step "caps light"
xdotool keydown a
sleep 0.5
main_shot cap-held
xdotool keyup a
sleep 0.5
main_shot cap-released
read -r r g b <<< "$(mean_colour cap-held "$a_cap_place")"
[ "$r" -gt 160 ] && [ "$g" -lt 100 ] && [ "$b" -lt 100 ] || fail "A's cap is not lit while held: $r $g $b"
held="$r $g $b"
read -r r g b <<< "$(mean_colour cap-released "$a_cap_place")"
[ "$g" -gt 120 ] || fail "A's cap stays lit after its key came up: $r $g $b"
echo "A's cap: $held held, $r $g $b released"

step "settings window"
# F2, the game's key for the input settings.
xdotool windowactivate --sync "$main" key F2
settings=""
for _ in $(seq 40); do
  settings=$( (xdotool search --onlyvisible --class quorave.exe || true) | grep -vx -e "$main" -e "$course" | head -n 1 || true)
  [ -z "$settings" ] || break
  sleep 0.25
done
[ -n "$settings" ] || fail "no settings window"
sleep 1
shot "$settings" settings-window
xdotool windowactivate --sync "$settings" key --clearmodifiers alt+F4
sleep 1

step "closing the game"
xdotool windowactivate --sync "$main" key --clearmodifiers alt+F4
for _ in $(seq 60); do
  kill -0 "$game" 2> /dev/null || break
  sleep 0.25
done
if kill -0 "$game" 2> /dev/null; then fail "the game is still running 15 s after its window was closed"; fi
status=0
wait "$game" || status=$?
game=""
[ "$status" -eq 0 ] || fail "the game ended with status $status"
echo "the game ended with its window"

step "uninstall (current user)"
uninstall HKCU
[ -z "$(registry_value HKCU DisplayName)" ] || fail "the installed-apps entry is still there"
check_nothing_left

step "install and uninstall for all users"
wine "$setup" /S /AllUsers || fail "the installer (/S /AllUsers) ended with status $?"
wineserver -w
check_installed HKLM "$drive/Program Files/QUORAVE" "$drive/ProgramData/Microsoft/Windows/Start Menu/Programs"
uninstall HKLM
check_nothing_left

step ""
echo "== smoke: screenshots in $work/shots"
