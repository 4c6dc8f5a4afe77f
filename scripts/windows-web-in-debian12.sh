#!/usr/bin/env bash
# The Windows and browser parts of ./test.sh (scripts/test-windows-web.sh)
# from a machine of another Debian release: in a Debian 12 (bookworm) root
# made with mmdebstrap and kept under /var/cache/quorave
# (scripts/debian-root.sh), with the toolchains the installer and the site
# are made with on Debian 12, so they come out the same. The tree and
# /var/cache/quorave are seen at the same paths inside it: the Qts built
# there once are the ones a Debian 12 machine keeps, under the same keys.
# Usage: scripts/windows-web-in-debian12.sh [root | test]
#   root     makes the root where it is missing, and nothing else
#   test     (the default) scripts/test-windows-web.sh in it
set -euo pipefail
cd "$(dirname "$0")/.."
[ "$(id -u)" -eq 0 ] || exec sudo -- "$0" "$@"
what=${1:-test}
case "$what" in root | test) ;; *) echo "usage: $0 [root | test]" >&2; exit 2 ;; esac
tree=$PWD
source scripts/packages.sh
source scripts/debian-root.sh
source scripts/steps.sh
step_label="Debian 12 $what"
suite=bookworm
cache="${QUORAVE_CACHE:-/var/cache/quorave}"

# Every package the Windows and browser parts take on bookworm, so that
# nothing is fetched once the root is made.
mapfile -t packages < <(QUORAVE_RELEASE=$suite bash -c 'source scripts/packages.sh
  source scripts/windows/packages.sh; source scripts/web/packages.sh
  printf "%s\n" git "${QUORAVE_BUILD_PACKAGES[@]}" \
    "${QUORAVE_WINDOWS_BUILD_PACKAGES[@]}" "${QUORAVE_WINDOWS_TEST_PACKAGES[@]}" \
    "${QUORAVE_WEB_BUILD_PACKAGES[@]}" "${QUORAVE_WEB_TEST_PACKAGES[@]}"')

step "root"
ensure_packages "${QUORAVE_ROOT_PACKAGES[@]}"
debian_root_make windows-web "$suite" "${packages[@]}"
echo "$debian_root"
if [ "$what" = root ]; then
  step ""
  exit 0
fi

mkdir -p "$cache"
debian_root_open "$tree" "$cache"
step "Windows and browser parts"
debian_root_run bash -c 'cd "$1" && QUORAVE_CACHE="$2" scripts/test-windows-web.sh' _ "$tree" "$cache"
step ""
