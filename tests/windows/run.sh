#!/usr/bin/env bash
# The Windows game's tests under Wine, after scripts/windows/build.sh:
#   1. the cross-built logic and window tests, each run its build lists in
#      build/windows/windows-tests.txt (the offscreen platform, but for the
#      input context's test on the windows platform), in a private
#      Wine prefix, with Qt's DLLs from the cross-built Qt;
#   2. tests/windows/smoke.sh: the installer, a game played with the windows
#      platform on Xvfb, the uninstaller.
# Each step prints its time; the script fails if any test fails.
# Usage: tests/windows/run.sh [jobs]     (jobs: tests at once, default: cores)
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
source scripts/packages.sh
source scripts/windows/packages.sh
ensure_packages "${QUORAVE_WINDOWS_TEST_PACKAGES[@]}"
jobs=${1:-$(nproc)}

build=build/windows
dist=build/windows-dist
[ -f "$build/build.ninja" ] || { echo "run.sh: no Windows build: run scripts/windows/build.sh first" >&2; exit 1; }
qt=$(scripts/windows/build-qt.sh --prefix)
[ -f "$qt/.complete" ] || { echo "no Qt for Windows at $qt: run scripts/windows/build.sh first" >&2; exit 1; }

started=$SECONDS
step_started=$SECONDS
step_done() {
  printf '== windows tests: %s: %d s\n' "$1" $((SECONDS - step_started))
  step_started=$SECONDS
}

echo "== windows tests: building the tests"
cmake --build "$build"
step_done "tests built"

source tests/windows/wine-env.sh
trap stop_wine_and_display EXIT
start_display
prefix="$root/$build/wine-tests"
wine_prefix "$prefix/prefix"
step_done "Wine prefix ready"

# One run of the list: name, program, then VAR=VALUE fields, tab-separated.
logs="$prefix/logs"
rm -rf "$logs"
mkdir -p "$logs"
run_one() {
  local name=$1 program=$2
  shift 2
  local begun=$SECONDS rc=0 tries=0 try_began report
  report=$(realpath -m "$logs/$name.txt")
  while :; do
    rc=0 try_began=$SECONDS tries=$((tries + 1))
    (
      cd "$root/$build"
      unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
      # Qt's offscreen platform on Windows reads fonts from a folder only, not
      # from Windows: the fonts the game carries, as Linux's tests have them.
      export QT_QPA_FONTDIR="Z:${root//\//\\}\\${build//\//\\}\\fonts"
      for assignment in "$@"; do export "${assignment?}"; done
      # QtTest's own report goes to a file: a Windows GUI program's standard
      # output does not reach the shell under Wine.
      timeout 600 "$root/tests/windows/wine-run.sh" --qt "$qt" --prefix "$prefix/prefix" "$program" \
        -o "Z:${report//\//\\},txt"
    ) > "$logs/$name.log" 2>&1 || rc=$?
    # Wine at times ends a program at once, before it starts and with no
    # word, while other programs come and go: a run that failed within
    # seconds with no report at all is made again, twice at most.
    if [ "$rc" -eq 0 ] || [ -e "$report" ] || [ $((SECONDS - try_began)) -gt 10 ] || [ "$tries" -ge 3 ]; then
      break
    fi
    mv "$logs/$name.log" "$logs/$name.never-started-$tries.log"
    printf 'AGAIN %-40s never started (exit %d)\n' "$name" "$rc"
  done
  if [ "$rc" -eq 0 ]; then
    printf 'PASS  %-40s %3d s\n' "$name" $((SECONDS - begun))
  else
    # Marked first: a program that never started wrote no report, and
    # what is printed of it must not end the count's only record.
    touch "$logs/$name.failed"
    printf 'FAIL  %-40s %3d s (exit %d)\n' "$name" $((SECONDS - begun)) "$rc"
    { grep -v '^PASS' "$logs/$name.txt" | tail -n 40 | sed 's/^/      /'; } 2> /dev/null || true
    { tail -n 10 "$logs/$name.log" | sed 's/^/      /'; } 2> /dev/null || true
  fi
}
list="$build/windows-tests.txt"
[ -s "$list" ] || { echo "run.sh: no list of tests at $list" >&2; exit 1; }
count=0
running=()
while IFS=$'\t' read -r -a fields; do
  [ ${#fields[@]} -ge 2 ] || continue
  while [ ${#running[@]} -ge "$jobs" ]; do
    wait -n "${running[@]}" || true
    alive=()
    for pid in "${running[@]}"; do ! kill -0 "$pid" 2> /dev/null || alive+=("$pid"); done
    running=("${alive[@]}")
  done
  run_one "${fields[@]}" &
  running+=($!)
  count=$((count + 1))
done < "$list"
for pid in "${running[@]}"; do wait "$pid" || true; done
failed=$(find "$logs" -name '*.failed' | wc -l)
echo "== windows tests: $((count - failed)) of $count runs passed (logs in $logs)"
step_done "cross-built tests"
stop_wine_and_display

tests/windows/smoke.sh "$dist" "$root/$build/wine-smoke"
echo "== windows tests: all: $((SECONDS - started)) s"
[ "$failed" -eq 0 ]
