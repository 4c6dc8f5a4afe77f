#!/usr/bin/env bash
# The whole of ./test.sh as a fresh Debian 13 (trixie) machine runs it: a
# copy of a bare trixie root (scripts/debian-root.sh) with a clean clone of
# the tree's last commit, where test.sh installs what it needs, runs the
# Linux suite natively and the Windows and browser parts in a Debian 12 root
# of its own. /var/cache/quorave is seen inside, so that the Qts built once
# are reused. Not part of test.sh: it takes as long as test.sh itself.
# Usage: scripts/test-in-debian13.sh
set -euo pipefail
cd "$(dirname "$0")/.."
[ "$(id -u)" -eq 0 ] || exec sudo -- "$0" "$@"
tree=$PWD
source scripts/packages.sh
source scripts/debian-root.sh
source scripts/steps.sh
step_label="test.sh on Debian 13"
cache="${QUORAVE_CACHE:-/var/cache/quorave}"

step "root"
ensure_packages "${QUORAVE_ROOT_PACKAGES[@]}"
debian_root_make bare trixie git
# A copy of its own, removed when done: each run starts from a bare system.
bare=$debian_root
debian_root="$debian_root_cache/run-trixie-$$"
cleanup() {
  debian_root_leave || true
  debian_root_remove "$debian_root"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
cp -a "$bare" "$debian_root"

step "clone"
debian_root_enter "$tree" "$cache"
debian_root_run git config --global --add safe.directory "$tree"
debian_root_run git clone -q "$tree" /root/quorave

step "test.sh"
debian_root_run bash -c 'cd /root/quorave && QUORAVE_CACHE="$1" ./test.sh' _ "$cache"
step ""
