#!/usr/bin/env bash
# Every C++ file of the tree in the style .clang-format states: checked
# (test.sh fails on any file that differs) or formatted in place.
# clang-format 14 (Debian 12) and 19 (Debian 13) format the tree alike.
# Usage: scripts/format.sh [check | apply] [file...]
#   check  (the default) names each file that differs, with what would change
#   apply  formats the files in place
# Without files: every .cpp and .h the tree holds (git's files where it is a
# clone, else those under src/, tests/, bench/ and tools/).
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-check}
[ $# -eq 0 ] || shift
case "$mode" in check | apply) ;; *) echo "usage: $0 [check | apply] [file...]" >&2; exit 2 ;; esac
if ! command -v clang-format > /dev/null; then
  echo "format.sh: clang-format not found (Debian: clang-format)" >&2
  exit 1
fi

files=("$@")
if [ ${#files[@]} -eq 0 ]; then
  if git rev-parse --is-inside-work-tree > /dev/null 2>&1; then
    mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
  else
    mapfile -t files < <(find src tests bench tools -name '*.cpp' -o -name '*.h' | sort)
  fi
fi

if [ "$mode" = apply ]; then
  printf '%s\0' "${files[@]}" | xargs -0 -n 20 -P "$(nproc)" clang-format -i
  exit 0
fi

differ=0
for file in "${files[@]}"; do
  if ! clang-format "$file" | diff -u --label "$file" --label "$file (formatted)" "$file" - > /dev/null; then
    clang-format "$file" | diff -u --label "$file" --label "$file (formatted)" "$file" - | head -n 20 || true
    differ=$((differ + 1))
  fi
done
if [ "$differ" -ne 0 ]; then
  echo "== format.sh: $differ of ${#files[@]} files differ from .clang-format's style: scripts/format.sh apply" >&2
  exit 1
fi
echo "== format.sh: ${#files[@]} files in style ($(clang-format --version | sed -n 's/.*version \([0-9.]*\).*/clang-format \1/p'))"
