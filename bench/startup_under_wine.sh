#!/usr/bin/env bash
# Start-up of the Windows game under Wine against a bare Qt window (one
# label) built the same way: cross-built with the same Qt and run from a
# copy of the game's staged folder, with the same DLLs and plugins. In one
# run on one Xvfb, launches taking turns: the median time from launch to
# the first window mapped, the CPU until then, the memory, and the game's
# ratio to the bare window. Wine is kept warm between launches (its server
# and services stay up, as Windows' do); one round before the counted ones
# is not counted.
# Usage: bench/startup_under_wine.sh [launches]     (after scripts/windows/build.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
runs=${1:-7}
perf=../shared/perf
source scripts/packages.sh
source scripts/windows/packages.sh
ensure_packages python3 "${QUORAVE_WINDOWS_TEST_PACKAGES[@]}"

staged=$(find build/windows-dist -maxdepth 1 -type d -name 'quorave-*-win64' | sort | tail -n 1)
[ -n "$staged" ] && [ -f "$staged/quorave.exe" ] \
  || { echo "no staged Windows game in build/windows-dist: run scripts/windows/build.sh first" >&2; exit 1; }
[ -f "$perf/desktop_metrics.sh" ] && [ -f "$perf/qthello.cpp" ] \
  || { echo "no $perf/desktop_metrics.sh and qthello.cpp beside the project" >&2; exit 1; }
qt=$(scripts/windows/build-qt.sh --prefix)
[ -f "$qt/.complete" ] || { echo "no Qt for Windows at $qt: run scripts/windows/build.sh first" >&2; exit 1; }

work="$root/build/windows-bench"
mkdir -p "$work"

# The bare window, built as the game is: the same toolchain, Qt and flags.
hello="$work/qthello"
mkdir -p "$hello"
cat > "$hello/CMakeLists.txt" <<EOF
cmake_minimum_required(VERSION 3.25)
project(qthello LANGUAGES CXX)
find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_executable(qthello WIN32 "$(realpath "$perf/qthello.cpp")")
target_link_libraries(qthello PRIVATE Qt6::Widgets)
EOF
cmake -S "$hello" -B "$hello/build" -G Ninja -Wno-dev -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$root/scripts/windows/mingw64-toolchain.cmake" \
  -DCMAKE_PREFIX_PATH="$qt" -DCMAKE_FIND_ROOT_PATH="$qt" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake > /dev/null
cmake --build "$hello/build" > /dev/null

folder="$work/programs"
rm -rf "$folder"
cp -r "$staged" "$folder"
cp "$hello/build/qthello.exe" "$folder/"
x86_64-w64-mingw32-strip --strip-unneeded "$folder/qthello.exe"

source tests/windows/wine-env.sh
wine_prefix "$work/prefix"
trap 'exec 8>&-; stop_wine_and_display; rm -f "$work/launches" "$work/keeper"' EXIT
start_display
# A Wine program waiting for input holds Wine's server and services up
# until this script ends and its input with it.
rm -f "$work/keeper"
mkfifo "$work/keeper"
wine cmd.exe < "$work/keeper" > /dev/null 2>&1 &
exec 8> "$work/keeper"
sleep 3

# One launch of a program: its label, first window (ms), resident memory
# (MiB) and CPU until the window (ms).
launch() {
  local label=$1; shift
  bash "$perf/desktop_metrics.sh" --label "$label" --warmup 0 --settle 1 --idle 2 "${DISPLAY#:}" 1 -- "$@" \
    | sed -n 's/.*label=\([^ ]*\) summary=median.* ttw_ms=\([0-9.]*\) rss_mib=\([0-9.]*\).* cpu_start_ms=\([0-9.]*\).*/\1 \2 \3 \4/p'
}
launch qt wine "$folder/qthello.exe" > /dev/null
launch quorave wine "$folder/quorave.exe" > /dev/null
for _ in $(seq "$runs"); do
  launch qt wine "$folder/qthello.exe"
  launch quorave wine "$folder/quorave.exe"
done > "$work/launches"

python3 - "$work/launches" <<'PY'
import statistics
import sys
figures = {}
for line in open(sys.argv[1]):
    label, ttw, rss, cpu = line.split()
    figures.setdefault(label, []).append((float(ttw), float(rss), float(cpu)))
for label in ("qt", "quorave"):
    if label not in figures:
        sys.exit(f"no launch of {label} mapped a window")
def median(label, i):
    return statistics.median(f[i] for f in figures[label])
qt = median("qt", 0)
for label in ("qt", "quorave"):
    print(f"{label}: {len(figures[label])} launches under Wine, first window {median(label, 0):.1f} ms "
          f"(ratio {median(label, 0) / qt:.2f}), CPU until then {median(label, 2):.0f} ms, "
          f"resident memory {median(label, 1):.1f} MiB ({median(label, 1) - median('qt', 1):+.1f} MiB)")
print(f"goal: the game's first window at most 1.1 times the bare Qt window's (here {median('quorave', 0) / qt:.2f})")
PY
