# Shared by run.sh and test.sh: installs the Debian packages the game needs,
# and only those that are missing, so a second run costs a dpkg query.
# Usage: ensure_packages pkg...
ensure_packages() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
  fi
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The Debian release the lists are for: this machine's, or the one named
# by QUORAVE_RELEASE (a root of another release being made).
quorave_release=${QUORAVE_RELEASE:-$(. /etc/os-release && echo "${VERSION_CODENAME:-}")}
# Liberation Sans 2 (Arial's metrics) has a package of its own on Debian 12,
# where fonts-liberation is still the older 1.x; from Debian 13 on
# fonts-liberation is 2.x, and fonts-liberation2 only a transitional package.
case "$quorave_release" in
  bookworm) quorave_liberation_package=fonts-liberation2 ;;
  *) quorave_liberation_package=fonts-liberation ;;
esac
# fontconfig's fc-list finds the font files the build carries.
QUORAVE_BUILD_PACKAGES=(build-essential cmake ninja-build qt6-base-dev libxkbcommon-dev qt6-svg-dev
                        fonts-ipafont-gothic "$quorave_liberation_package" fontconfig
                        pkgconf libpulse-dev libsndfile1-dev libglib2.0-dev)
# Qt's Wayland platform plugin: in a Wayland session the game runs as a
# native Wayland client.
QUORAVE_RUN_PACKAGES=(qt6-wayland)
# The desktop's bell sound. A sound server is the desktop's business: none
# is installed for the game.
QUORAVE_RUN_PACKAGES+=(sound-theme-freedesktop)
# The validators the tests run on the installed desktop entry and metadata,
# and a headless Weston with Qt's Wayland plugin for the window tests'
# Wayland runs; Xvfb gives one Weston run a keyboard seat. Qt's private Gui
# headers let the screen-reader tests turn accessibility on as a listening
# screen reader does.
QUORAVE_TEST_PACKAGES=(desktop-file-utils appstream weston qt6-wayland xvfb qt6-base-private-dev)
# The window titles as X11 shows them: an Xvfb of the test's own, read with
# xprop.
QUORAVE_TEST_PACKAGES+=(xauth x11-utils)
# A PulseAudio of each sound test's own, its tools (pactl, parec, pacat)
# and glib-compile-schemas for the tests' GNOME settings. A desktop whose
# sound is PipeWire's does not get PulseAudio's session service besides it:
# the tests that need a server are skipped there.
QUORAVE_TEST_PACKAGES+=(pulseaudio-utils libglib2.0-bin)
# A root of another release is made without PipeWire.
if [ -n "${QUORAVE_RELEASE:-}" ] \
   || ! dpkg-query -W -f='${Status}' pipewire-pulse 2>/dev/null | grep -q 'install ok installed'; then
  QUORAVE_TEST_PACKAGES+=(pulseaudio)
fi
# A Japanese input method on in hiragana, for the tests that type romaji
# into the game past it (tests/support/with-input-method.sh): mozc in
# fcitx5 (with Qt's fcitx plugin) and in ibus (Qt has its plugin), under a
# headless sway or on an Xvfb, with a session bus, keys typed by wtype or
# xdotool. From Debian 13 on, whose Qt speaks the compositor's text input
# (text-input-v3) that sway offers.
if [ "$quorave_release" != bookworm ]; then
  QUORAVE_TEST_PACKAGES+=(sway fcitx5 fcitx5-mozc fcitx5-frontend-qt6 ibus ibus-mozc wtype dbus-daemon xdotool)
fi
# Debian's clang with its sanitizer and libFuzzer runtimes, for the fuzz
# targets (tests/fuzz/) and the sanitizer build; llvm-symbolizer, which
# names the frames of their reports and so lets LeakSanitizer's
# suppressions match (Debian 13's clang comes without it); clazy,
# clang-tidy and clang-format, the checks the code is kept to.
QUORAVE_TEST_PACKAGES+=(clang libclang-rt-dev llvm clazy clang-tidy clang-format)
# The licence check: every file of the tree states its licence and
# copyright the REUSE way. Debian's fonttools cuts the web page's fonts down
# to the game's characters, which the font tests check.
QUORAVE_TEST_PACKAGES+=(reuse python3-fonttools)
# What scripts/package.sh needs besides the build: the package checker.
QUORAVE_PACKAGING_PACKAGES=(lintian)
# What makes the root of another Debian release that test.sh builds and
# tests in (scripts/debian-root.sh), and mounts what it needs: mount is not
# part of every Debian 13 system.
QUORAVE_ROOT_PACKAGES=(mmdebstrap mount)
