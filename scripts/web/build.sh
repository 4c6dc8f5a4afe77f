#!/usr/bin/env bash
# Builds the browser game from this tree, on Debian 12 as root (or through
# sudo): installs what is missing, builds Qt for WebAssembly once (kept under
# /var/cache/quorave), the build machine's tools (the icon renderer, the
# page's fonts), then the game with Debian's emscripten, and makes the site:
#   build/web-dist/quorave-<version>-web/      (a static folder, index.html at its top)
#   build/web-dist/quorave-<version>-web.zip   (the same folder, zipped)
# Any static web server serves the folder; a page opened as a file does not
# run. Each output is made under a temporary name and moved into place whole.
# Usage: scripts/web/build.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
source scripts/packages.sh
source scripts/web/packages.sh
source scripts/web/emscripten-env.sh
source scripts/steps.sh
source scripts/release.sh
step_label="web build.sh"

step "packages"
ensure_packages "${QUORAVE_BUILD_PACKAGES[@]}" "${QUORAVE_WEB_BUILD_PACKAGES[@]}"

step "Qt for WebAssembly"
qt=$(scripts/web/build-qt.sh)
[ -f "$qt/.complete" ] || { echo "build.sh: no Qt for WebAssembly at '$qt'" >&2; exit 1; }

# The icon's drawing code and the fonts' cutting run on the build machine.
step "build machine's tools"
host_tools quorave_render_icon quorave_page_fonts

step "game for the browser"
cache="${QUORAVE_CACHE:-/var/cache/quorave}"
emscripten_env
build=build/web
# A build configured for another Qt (other settings, another key) starts anew.
if [ -f "$build/build.ninja" ] && ! grep -q "^Qt6_DIR:[A-Z]*=$qt/" "$build/CMakeCache.txt"; then
  rm -rf "$build"
fi
if [ ! -f "$build/build.ninja" ]; then
  "$qt/bin/qt-cmake" -S . -B "$build" -G Ninja -Wno-dev -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake > /dev/null
fi
# The game; its tests are built by tests/web/run.sh.
cmake --build "$build" --target quorave

release_facts "$build"
name="quorave-$version-web"
dist=build/web-dist
mkdir -p "$dist"

# Whatever is left half-made when a step fails goes; finished outputs stay.
stage="$dist/.stage.$$"
made=()
trap 'rm -rf "$stage" "${made[@]}"' EXIT

step "site"
site="$stage/$name"
mkdir -p "$site/fonts" "$site/icons" "$site/licences" "$site/source"
# A file's address in the site: its name with the first 12 hex digits of its
# content's hash, so that a browser never takes a new version's file from
# an old cache.
hashed() { echo "$1?v=$(sha256sum "$site/$1" | cut -c1-12)"; }
cp "$build/quorave.js" "$build/quorave.wasm" "$site/"
# The pages' styles are files of their own, as their security policy
# allows no style written into a page.
cp packaging/web/page.css packaging/web/licences.css "$site/"
for font in quorave-gothic.ttf quorave-sans.ttf quorave-sans-bold.ttf; do
  cp "$host/tools/page-fonts/$font" "$site/fonts/"
done
icons="$stage/icons"
QT_QPA_PLATFORM=offscreen "$host/tools/quorave_render_icon" quorave "$icons" 32 192 512 > /dev/null
for size in 32 192 512; do
  cp "$icons/${size}x${size}/apps/quorave.png" "$site/icons/quorave-$size.png"
done

# The licences of what the page carries, and where the source is.
package_version() { dpkg-query -W -f='${Version}' "$1"; }
liberation=$(font_package "$host" LiberationSans-Regular.ttf)
qt_src="$cache/src/qt6-base-6.4.2"
qt_debian_version=$(dpkg-parsechangelog -S Version -l "$qt_src/debian/changelog")
cp /usr/share/common-licenses/GPL-3 "$site/licences/GPL-3.txt"
cp /usr/share/common-licenses/LGPL-3 "$site/licences/LGPL-3.txt"
cp "$qt_src/debian/copyright" "$site/licences/Qt-copyright.txt"
cp /usr/share/doc/emscripten/copyright "$site/licences/emscripten-copyright.txt"
cp /usr/share/doc/fonts-ipafont-gothic/copyright "$site/licences/fonts-ipafont-copyright.txt"
cp "/usr/share/doc/$liberation/copyright" "$site/licences/fonts-liberation2-copyright.txt"
grep -q 'IPA Font License Agreement v1.0' "$site/licences/fonts-ipafont-copyright.txt"
grep -q 'SIL OPEN FONT LICENSE Version 1.1' "$site/licences/fonts-liberation2-copyright.txt"
grep -q 'LicenseRef-Qt-Commercial OR GPL-3.0-only' "$qt_src/src/plugins/platforms/wasm/qwasmintegration.cpp"

# The game's complete source: the commit the game was built from, as git
# holds it, with the scripts and patches that built its Qt.
archive_name="quorave-$version-source.tar.xz"
source_archive "$site/source/$archive_name" || [ $? -eq 2 ]

fill() { # TEMPLATE OUTPUT, with the placeholders given as NAME=VALUE after them
  local template=$1 output=$2
  shift 2
  python3 - "$template" "$output" "$@" <<'EOF'
import re
import sys
template, output, *pairs = sys.argv[1:]
text = open(template, encoding="utf-8").read()
for pair in pairs:
    name, value = pair.split("=", 1)
    text = text.replace("@" + name + "@", value)
left = re.search(r"@[A-Z0-9_]+@", text)
if left:
    sys.exit(f"{template}: {left.group(0)} not filled")
open(output, "w", encoding="utf-8").write(text)
EOF
}
fill packaging/web/licences.html.in "$site/licences.html" VERSION="$version" YEAR="$year" HOMEPAGE="$homepage" \
  QT_DEBIAN_VERSION="$qt_debian_version" EMSCRIPTEN_VERSION="$(package_version emscripten)" \
  IPA_VERSION="$(package_version fonts-ipafont-gothic)" LIBERATION_VERSION="$(package_version "$liberation")" \
  SOURCE_ARCHIVE="source/$archive_name" LICENCES_CSS="$(hashed licences.css)"
size() { stat -c %s "$site/$1"; }
fonts_json=""
for font in quorave-gothic.ttf quorave-sans.ttf quorave-sans-bold.ttf; do
  fonts_json+="${fonts_json:+, }{\"name\": \"$font\", \"url\": \"$(hashed "fonts/$font")\", \"size\": $(size "fonts/$font")}"
done
files_json="{\"script\": {\"url\": \"$(hashed quorave.js)\", \"size\": $(size quorave.js)},
    \"wasm\": {\"url\": \"$(hashed quorave.wasm)\", \"size\": $(size quorave.wasm)},
    \"fonts\": [$fonts_json]}"
fill packaging/web/page.js.in "$site/page.js" FILES="$files_json"
icon() { hashed "icons/quorave-$1.png"; }
fill packaging/web/manifest.webmanifest.in "$site/manifest.webmanifest" ICON_192="$(icon 192)" ICON_512="$(icon 512)"
fill packaging/web/index.html.in "$site/index.html" VERSION="$version" PAGE_JS="$(hashed page.js)" \
  PAGE_CSS="$(hashed page.css)" ICON_32="$(icon 32)" ICON_192="$(icon 192)"
# The service worker keeps what a visit loads: the page and every file it
# names. Its cache is named after all of them, so each version has its own.
python3 scripts/web/service-worker.py "$site" packaging/web/sw.js.in

step "zip"
zip="$dist/$name.zip"
made+=("$zip.part")
rm -f "$zip.part"
(cd "$stage" && zip -q -r -X -9 "$root/$zip.part" "$name")

step "outputs"
rm -rf "${dist:?}/$name"
mv "$site" "$dist/$name"
mv -f "$zip.part" "$zip"
made=()
(cd "$dist/$name" && find . -type f -printf '%s\t%P\n' | sort -t$'\t' -k2)
echo "== site: $dist/$name ($(du -sk --apparent-size "$dist/$name" | cut -f1) KiB)"
echo "== zip: $zip ($(stat -c %s "$zip") bytes)"
step ""
echo "== web build.sh: all: $SECONDS s"
