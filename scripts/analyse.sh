#!/usr/bin/env bash
# The analysers the code is kept to, with nothing reported: clazy's Qt
# checks of levels 0 to 2, run as the compiler over the game, its tests and
# measurements (cmake/Clazy.cmake), and clang-tidy's checks over src/
# (.clang-tidy). test.sh's sanitizer build is the clazy build, and
# clang-tidy reads its compile commands.
# Usage: scripts/analyse.sh [clazy BUILD [CMAKE_OPTION...] | tidy BUILD]
#   (nothing)  both, in build/analyse
#   clazy      BUILD made with clazy as the compiler (configured afresh where
#              another compiler made it) and built: a finding stops the build
#   tidy       clang-tidy over every file of src/ that BUILD compiles, a
#              file to a core: prints the findings and fails on any
set -euo pipefail
cd "$(dirname "$0")/.."

clazy_build() {
  local build=$1
  shift
  # CMake keeps the compiler a build folder was first configured with.
  if [ ! -f "$build/build.ninja" ] || ! grep -qs '^CMAKE_CXX_COMPILER:[A-Z]*=.*/clazy$' "$build/CMakeCache.txt"; then
    cmake --fresh -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clazy "$@"
  fi
  cmake --build "$build"
}

tidy() {
  local build=$1
  if [ ! -f "$build/compile_commands.json" ]; then
    echo "analyse.sh: no $build/compile_commands.json: build $build first" >&2
    exit 2
  fi
  local started=$SECONDS
  local files
  mapfile -t files < <(sed -n 's|^ *"file": "\(.*\)",\{0,1\}$|\1|p' "$build/compile_commands.json" \
                         | awk -v src="$PWD/src/" 'index($0, src) == 1' | sort -u)
  if [ ${#files[@]} -eq 0 ]; then
    echo "analyse.sh: $build compiles nothing of $PWD/src" >&2
    exit 2
  fi
  # The moc files the sources include are made by the build.
  cmake --build "$build"
  # Each file's findings printed together, without clang's count of them.
  # Stopped, it starts no more files.
  printf '%s\0' "${files[@]}" | xargs -0 -n 1 -P "$(nproc)" bash -c '
    out=$(clang-tidy --quiet -p "$0" "$1" 2>&1) && exit 0
    grep -v "^[0-9]* warnings\{0,1\}\( and [0-9]* errors\{0,1\}\)\{0,1\} generated\.$" <<< "$out"
    exit 1' "$build" &
  local job=$!
  trap 'kill "$job" 2>/dev/null' TERM INT
  local status=0
  wait "$job" || status=$?
  trap - TERM INT
  if [ "$status" -gt 128 ]; then
    echo "== analyse.sh: clang-tidy stopped" >&2
    exit 1
  elif [ "$status" -ne 0 ]; then
    echo "== analyse.sh: clang-tidy $(clang-tidy --version | sed -n 's/.*LLVM version //p'): findings above" >&2
    exit 1
  fi
  echo "== analyse.sh: clang-tidy: ${#files[@]} files, nothing found: $((SECONDS - started)) s"
}

case "${1:-}" in
  "")
    clazy_build build/analyse -DCMAKE_BUILD_TYPE=Debug
    tidy build/analyse
    ;;
  clazy)
    [ $# -ge 2 ] || { echo "usage: $0 clazy BUILD [CMAKE_OPTION...]" >&2; exit 2; }
    shift
    clazy_build "$@"
    ;;
  tidy)
    [ $# -eq 2 ] || { echo "usage: $0 tidy BUILD" >&2; exit 2; }
    tidy "$2"
    ;;
  *)
    echo "usage: $0 [clazy BUILD [CMAKE_OPTION...] | tidy BUILD]" >&2
    exit 2
    ;;
esac
