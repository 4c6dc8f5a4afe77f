#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer (tests/fuzz/CMakeLists.txt,
# into build/fuzz) and runs each for a bounded time, side by side, on a
# fresh copy of its seeds (tests/fuzz/corpus/TARGET/) and what it finds
# from them. Fails on any sanitizer report, leak, crash, broken promise or
# Qt warning, input that takes longer than 10 s, or process larger than
# 2 GB; the input that did it is kept in build/fuzz/runs/TARGET/ and named.
# Usage: tests/fuzz/run.sh [seconds per target, 30; 0 builds only] [target...]
# QUORAVE_FUZZ_BUILD names another build folder (for another Debian's clang
# in its root), QUORAVE_FUZZ_CXX another clang++ (clazy, in test.sh, which
# holds the targets to clazy's checks as the game's build is).
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-30}
[ $# -eq 0 ] || shift
case "$seconds" in '' | *[!0-9]*) echo "usage: $0 [seconds] [target...]" >&2; exit 2 ;; esac
all=(fuzz_command_line fuzz_browser_key fuzz_theme_index fuzz_theme_search fuzz_environment fuzz_decoded_sound)
if [ $# -gt 0 ]; then targets=("$@"); else targets=("${all[@]}"); fi
build=${QUORAVE_FUZZ_BUILD:-build/fuzz}
cxx=${QUORAVE_FUZZ_CXX:-clang++}

# Say plainly what is missing rather than fail deep in the build.
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
if ! command -v "$cxx" > /dev/null; then
  echo "== fuzz: $cxx not found: the fuzz targets need clang (Debian: clang, libclang-rt-dev)" >&2
  exit 1
fi
printf '%s\n' '#include <cstddef>' '#include <cstdint>' \
  'extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *, std::size_t) { return 0; }' > "$probe/probe.cpp"
if ! "$cxx" -fsanitize=fuzzer,address,undefined "$probe/probe.cpp" -o "$probe/probe" 2> "$probe/log"; then
  cat "$probe/log" >&2
  echo "== fuzz: $cxx cannot link libFuzzer with the sanitizers (Debian: libclang-rt-dev)" >&2
  exit 1
fi

echo "== fuzz: building with $("$cxx" --version | head -n 1)"
# CMake keeps the compiler a build folder was first configured with.
if [ ! -f "$build/build.ninja" ] \
  || ! grep -qsx "CMAKE_CXX_COMPILER:[A-Z]*=$(command -v "$cxx")" "$build/CMakeCache.txt"; then
  CXX=$cxx cmake --fresh -S tests/fuzz -B "$build" -G Ninja > /dev/null
fi
cmake --build "$build" -- -j "$(nproc)" > "$build/build.log" 2>&1 || { cat "$build/build.log" >&2; exit 1; }
[ "$seconds" -gt 0 ] || exit 0

# The targets' own files go to a tmpfs where there is one, removed after.
scratch=$(mktemp -d "$( [ -w /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}")/quorave-fuzz-run.XXXXXX")
trap 'rm -rf "$probe" "$scratch"' EXIT

run_target() {
  local target=$1 out=$build/runs/$1
  rm -rf "$out/corpus"
  mkdir -p "$out/corpus" "$scratch/$target"
  cp tests/fuzz/corpus/"$target"/* "$out/corpus/"
  local status=0 start=$SECONDS
  # LeakSanitizer checks each input; a UBSan report ends the run as a crash.
  # No allocation stacks: walked through Qt's frames, which keep no frame
  # pointer, they are garbage that ASan keeps, each new one for good, until
  # the process is over its limit. A kept input run again shows them.
  QUORAVE_FUZZ_TMPDIR=$scratch/$target \
    ASAN_OPTIONS=detect_leaks=1:malloc_context_size=0:abort_on_error=0:allocator_may_return_null=0 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    timeout --kill-after=10 $((seconds + 120)) \
    "$build/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -dict=tests/fuzz/"$target".dict -artifact_prefix="$out/" "$out/corpus" > "$out/log" 2>&1 || status=$?
  echo "$((SECONDS - start))" > "$out/seconds"
  echo "$status" > "$out/status"
}

mkdir -p "$build/runs"
jobs=$(nproc)
for target in "${targets[@]}"; do
  if [ ! -x "$build/$target" ] || [ ! -d "tests/fuzz/corpus/$target" ]; then
    echo "== fuzz: no target $target" >&2
    exit 2
  fi
  rm -f "$build/runs/$target/status"
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  run_target "$target" &
done
wait

failed=0
printf '%-20s %6s %12s %8s %6s %7s  %s\n' target time executions corpus cov ft result
for target in "${targets[@]}"; do
  out=$build/runs/$target
  log=$out/log
  status=$(cat "$out/status" 2> /dev/null || echo 1)
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  time="$(cat "$out/seconds" 2> /dev/null || echo -) s"
  last=$(grep -E '^#[0-9]+' "$log" | tail -n 1 || true)
  cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<< "$last")
  ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<< "$last")
  corpus=$(find "$out/corpus" -type f | wc -l)
  artifacts=$(sed -n 's/.*Test unit written to \(.*\)$/\1/p' "$log")
  result=passed
  if [ "$status" -ne 0 ] || [ -n "$artifacts" ] || grep -qE '^(==[0-9]+== ?ERROR|SUMMARY: )' "$log"; then
    result="FAILED (status $status)"
    failed=1
  fi
  printf '%-20s %6s %12s %8s %6s %7s  %s\n' "$target" "${time:--}" "${executions:--}" "$corpus" "${cov:--}" "${ft:--}" "$result"
  if [ "$result" != passed ]; then
    { grep -E -A1 'broken promise' "$log" || true; } | head -n 4 | sed 's/^/    /'
    { grep -E '^(==[0-9]+== ?ERROR|SUMMARY: )' "$log" || true; } | head -n 4 | sed 's/^/    /'
    for artifact in $artifacts; do echo "    input kept: $artifact"; done
    echo "    log: $log"
  fi
done
exit "$failed"
