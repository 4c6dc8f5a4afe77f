#!/usr/bin/env bash
# The Linux game on Debian 13 (trixie: Qt 6.8, GCC 14) from any machine, in
# a trixie root made with mmdebstrap and kept under /var/cache/quorave
# (scripts/debian-root.sh); the tree is seen at the same path inside it.
# Usage: scripts/linux-in-debian13.sh [root | test | package]
#   root     makes the root where it is missing, and nothing else
#   test     (the default) a release build in build/debian13, and the whole
#            Linux suite run there, offscreen and under Weston
#   package  the Debian package made there by scripts/package.sh (into
#            build/debian13-package), installed with apt, checked by
#            lintian, and removed again
set -euo pipefail
cd "$(dirname "$0")/.."
[ "$(id -u)" -eq 0 ] || exec sudo -- "$0" "$@"
what=${1:-test}
case "$what" in root | test | package) ;; *) echo "usage: $0 [root | test | package]" >&2; exit 2 ;; esac
tree=$PWD
source scripts/packages.sh
source scripts/debian-root.sh
source scripts/steps.sh
step_label="Debian 13 $what"
suite=trixie

# Every package the build, the tests and the packaging take on trixie, so
# that nothing is fetched once the root is made.
mapfile -t packages < <(QUORAVE_RELEASE=$suite bash -c 'source scripts/packages.sh
  printf "%s\n" git "${QUORAVE_BUILD_PACKAGES[@]}" "${QUORAVE_RUN_PACKAGES[@]}" \
    "${QUORAVE_TEST_PACKAGES[@]}" "${QUORAVE_PACKAGING_PACKAGES[@]}"')

step "root"
ensure_packages "${QUORAVE_ROOT_PACKAGES[@]}"
debian_root_make linux "$suite" "${packages[@]}"
echo "$debian_root"
if [ "$what" = root ]; then
  step ""
  exit 0
fi

debian_root_open "$tree"
inside() { debian_root_run bash -c 'cd "$1" && shift && eval "$@"' _ "$tree" "$@"; }

case "$what" in
  test)
    step "build"
    build=build/debian13
    # GCC's warnings stop this build, as clazy's and clang's stop the
    # sanitizer build.
    inside "[ -f $build/build.ninja ] && grep -qs '^CMAKE_COMPILE_WARNING_AS_ERROR:BOOL=ON' $build/CMakeCache.txt \
      || cmake -S . -B $build -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_COMPILE_WARNING_AS_ERROR:BOOL=ON > /dev/null"
    inside "nice -n 10 cmake --build $build"
    step "tests"
    inside "QT_QPA_PLATFORM=offscreen ctest --test-dir $build --output-on-failure -j \$(nproc)"
    ;;
  package)
    step "package"
    out=build/debian13-package
    inside "scripts/package.sh $out"
    step "install"
    deb=$(cd "$out" && ls quorave_*.deb)
    inside "DEBIAN_FRONTEND=noninteractive apt-get install -y -q ./$out/$deb > /dev/null"
    inside "dpkg -s quorave | sed -n '/^Version:/p;/^Depends:/p'; ls -l /usr/games/quorave"
    inside "DEBIAN_FRONTEND=noninteractive apt-get purge -y -q quorave > /dev/null"
    ;;
esac
step ""
