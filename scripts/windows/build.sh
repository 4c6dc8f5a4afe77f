#!/usr/bin/env bash
# Builds the Windows game from this tree, on Debian 12 as root (or through
# sudo): installs what is missing, builds Qt for Windows once (kept under
# /var/cache/quorave), the build machine's own tools, then the game with
# Debian's MinGW-w64, and packs the game with what it needs, stripped, into
#   build/windows-dist/quorave-<version>-win64-setup.exe   (the installer)
#   build/windows-dist/quorave-<version>-win64.zip         (the same files, portable)
#   build/windows-dist/quorave-<version>-source.tar.xz     (the game's source, from git)
# Each output is written under a temporary name and moved into place whole.
# Usage: scripts/windows/build.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
source scripts/packages.sh
source scripts/windows/packages.sh
source scripts/steps.sh
source scripts/release.sh
step_label=build.sh

step "packages"
ensure_packages "${QUORAVE_BUILD_PACKAGES[@]}" "${QUORAVE_WINDOWS_BUILD_PACKAGES[@]}"

step "Qt for Windows"
qt=$(scripts/windows/build-qt.sh)
[ -f "$qt/.complete" ] || { echo "build.sh: no Qt for Windows at '$qt'" >&2; exit 1; }

# The icon's drawing code runs while building, on the build machine.
step "build machine's tools"
host_tools quorave_render_icon

step "game for Windows"
build=build/windows
# A build configured for another Qt (other settings, another key) starts anew.
if [ -f "$build/build.ninja" ] && [ "$(sed -n 's/^CMAKE_PREFIX_PATH:[A-Z]*=//p' "$build/CMakeCache.txt")" != "$qt" ]; then
  rm -rf "$build"
fi
if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -Wno-dev -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/scripts/windows/mingw64-toolchain.cmake" \
    -DCMAKE_PREFIX_PATH="$qt" -DCMAKE_FIND_ROOT_PATH="$qt" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQUORAVE_HOST_RENDER_ICON="$root/$host/tools/quorave_render_icon" > /dev/null
fi
# The game; its tests are built by tests/windows/run.sh.
cmake --build "$build" --target quorave

release_facts "$build"
name="quorave-$version-win64"
dist=build/windows-dist
mkdir -p "$dist"

# Whatever is left half-made when a step fails goes; finished outputs stay.
stage="$dist/.stage.$$"
made=()
trap 'rm -rf "$stage" "${made[@]}"' EXIT

step "staging"
mingw=x86_64-w64-mingw32
mkdir -p "$stage/$name/platforms" "$stage/$name/licences"
files="$stage/$name"
# The game and the fonts it carries, as its build installs them: the free
# fonts the Linux game substitutes for the Windows fonts its texts are drawn
# for, loaded where those are not installed.
cmake --install "$build" --prefix "$files" > /dev/null
for installed in quorave.exe fonts/ipagp.ttf fonts/LiberationSans-Regular.ttf fonts/LiberationSans-Bold.ttf; do
  [ -f "$files/$installed" ] || { echo "build.sh: the game's build installed no $installed" >&2; exit 1; }
done
cp "$qt/bin/Qt6Core.dll" "$qt/bin/Qt6Gui.dll" "$qt/bin/Qt6Widgets.dll" "$files/"
cp "$qt/plugins/platforms/qwindows.dll" "$files/platforms/"
cp "$($mingw-g++-posix -print-file-name=libstdc++-6.dll)" "$($mingw-g++-posix -print-file-name=libgcc_s_seh-1.dll)" "$files/"
cp "/usr/$mingw/lib/libwinpthread-1.dll" "$files/"
find "$files" \( -name '*.exe' -o -name '*.dll' \) -exec "$mingw-strip" --strip-unneeded {} +

# Every DLL a staged program loads is staged or part of Windows.
windows_dlls=" advapi32.dll authz.dll comdlg32.dll d2d1.dll d3d11.dll d3d9.dll dwmapi.dll dwrite.dll \
 dxgi.dll gdi32.dll imm32.dll kernel32.dll mpr.dll msvcrt.dll netapi32.dll ntdll.dll ole32.dll \
 oleaut32.dll setupapi.dll shell32.dll shcore.dll shlwapi.dll user32.dll userenv.dll uxtheme.dll \
 version.dll winmm.dll ws2_32.dll wtsapi32.dll "
missing=""
while IFS= read -r program; do
  for dll in $("$mingw-objdump" -p "$program" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr 'A-Z' 'a-z'); do
    if [[ "$windows_dlls" != *" $dll "* ]] && [[ "$dll" != api-ms-win-* ]] \
       && [ -z "$(find "$files" -maxdepth 1 -iname "$dll")" ]; then
      missing+=" ${program#"$files/"}:$dll"
    fi
  done
done < <(find "$files" \( -name '*.exe' -o -name '*.dll' \))
[ -z "$missing" ] || { echo "build.sh: DLLs neither staged nor part of Windows:$missing" >&2; exit 1; }

# The licences of what is bundled, from the Debian packages it comes from.
package_version() { dpkg-query -W -f='${Version}' "$1"; }
source_version() { dpkg-query -W -f='${source:Version}' "$1"; }
docs=/usr/share/doc
liberation=$(font_package "$build" LiberationSans-Regular.ttf)
qt_debian_version=$(dpkg-parsechangelog -S Version -l "$(dirname "$qt")/src/qt6-base-6.4.2/debian/changelog" 2>/dev/null \
                    || source_version libqt6core6)
sed -e "s/@VERSION@/$version/g" -e "s/@YEAR@/$year/g" -e "s|@HOMEPAGE@|$homepage|g" \
    -e "s/@QT_VERSION@/$(sed -n 's/^Version: //p' "$qt/lib/pkgconfig/Qt6Core.pc" 2>/dev/null || echo 6.4.2)/g" \
    -e "s/@QT_DEBIAN_VERSION@/$qt_debian_version/g" \
    -e "s/@GCC_VERSION@/$($mingw-g++-posix -dumpfullversion)/g" \
    -e "s/@GCC_DEBIAN_VERSION@/$(package_version gcc-mingw-w64-x86-64-posix-runtime)/g" \
    -e "s/@GCC_SOURCE_VERSION@/$(source_version gcc-mingw-w64-x86-64-posix-runtime)/g" \
    -e "s/@MINGW_VERSION@/$(package_version mingw-w64-x86-64-dev)/g" \
    -e "s/@IPA_VERSION@/$(package_version fonts-ipafont-gothic)/g" \
    -e "s/@LIBERATION_VERSION@/$(package_version "$liberation")/g" \
    packaging/windows/licences.txt.in > "$files/licences/README.txt"
if grep -q '@[A-Z_]*@' "$files/licences/README.txt"; then
  echo "build.sh: unfilled placeholders in the licences' README" >&2; exit 1
fi
cp "$docs/libqt6core6/copyright" "$files/licences/Qt-copyright.txt"
cp /usr/share/common-licenses/LGPL-3 "$files/licences/LGPL-3.txt"
cp /usr/share/common-licenses/GPL-3 "$files/licences/GPL-3.txt"
cp "$docs/gcc-mingw-w64-x86-64-posix-runtime/copyright" "$files/licences/gcc-mingw-w64-copyright.txt"
cp "$docs/mingw-w64-x86-64-dev/copyright" "$files/licences/mingw-w64-copyright.txt"
cp "$docs/fonts-ipafont-gothic/copyright" "$files/licences/fonts-ipafont-copyright.txt"
cp "$docs/$liberation/copyright" "$files/licences/fonts-liberation2-copyright.txt"
grep -q 'GCC RUNTIME LIBRARY EXCEPTION' "$files/licences/gcc-mingw-w64-copyright.txt"
grep -q 'mingw-w64-libraries/winpthreads' "$files/licences/mingw-w64-copyright.txt"
grep -q 'IPA Font License Agreement v1.0' "$files/licences/fonts-ipafont-copyright.txt"
grep -q 'SIL OPEN FONT LICENSE Version 1.1' "$files/licences/fonts-liberation2-copyright.txt"
# Windows line ends, so that every editor shows the lines.
sed -i 's/\r*$/\r/' "$files"/licences/*.txt

# The installer's licence page: the game's notice and its own licence first,
# then those of what it carries.
page="$stage/licence-page.txt"
{
  printf '\xef\xbb\xbf'
  cat "$files/licences/README.txt"
  for text in GPL-3 Qt-copyright LGPL-3 gcc-mingw-w64-copyright mingw-w64-copyright \
              fonts-ipafont-copyright fonts-liberation2-copyright; do
    printf '\r\n======== %s.txt ========\r\n\r\n' "$text"
    cat "$files/licences/$text.txt"
  done
} > "$page"

step "installer"
# The staged files, installed one by one and removed one by one.
{
  (cd "$files" && find . -type f | sort) | while IFS= read -r file; do
    relative=${file#./}
    folder=$(dirname "$relative")
    if [ "$folder" = . ]; then target='$INSTDIR'; else target="\$INSTDIR\\${folder//\//\\}"; fi
    echo "SetOutPath \"$target\""
    echo "File \"$root/$files/$relative\""
  done
} > "$stage/files.nsh"
{
  (cd "$files" && find . -type f | sort) | while IFS= read -r file; do
    relative=${file#./}
    echo "Delete \"\$INSTDIR\\${relative//\//\\}\""
  done
  (cd "$files" && find . -type d ! -name . | sort -r) | while IFS= read -r dir; do
    relative=${dir#./}
    echo "RMDir \"\$INSTDIR\\${relative//\//\\}\""
  done
} > "$stage/unfiles.nsh"
size_kb=$(du -sk --apparent-size "$files" | cut -f1)
icon="$build/quorave.ico"
# The version resource wants four numbers: 2.5 is 2.5.0.0.
IFS=. read -r -a parts <<<"$version.0.0.0"
quad="${parts[0]}.${parts[1]}.${parts[2]}.${parts[3]}"
setup="$dist/$name-setup.exe"
made+=("$setup.part")
makensis -V2 -INPUTCHARSET UTF8 \
  -DVERSION="$version" -DVERSION_QUAD="$quad" \
  -DYEAR="$year" -DSTAGE="$root/$files" -DFILES="$root/$stage/files.nsh" -DUNFILES="$root/$stage/unfiles.nsh" \
  -DSIZE_KB="$size_kb" -DLICENCE="$root/$page" -DICON="$root/$icon" -DOUTFILE="$root/$setup.part" \
  packaging/windows/quorave.nsi

step "zip"
zip="$dist/$name.zip"
made+=("$zip.part")
rm -f "$zip.part"
(cd "$stage" && zip -q -r -X -9 "$root/$zip.part" "$name")

# The game's complete source, to publish beside the installer: the commit the
# game was built from, as git holds it.
step "source archive"
archive="$dist/quorave-$version-source.tar.xz"
made+=("$archive.part")
source_archive "$archive.part" || [ $? -eq 2 ]

step "outputs"
rm -rf "${dist:?}/$name"
mv "$files" "$dist/$name"
mv -f "$setup.part" "$setup"
mv -f "$zip.part" "$zip"
[ ! -f "$archive.part" ] || mv -f "$archive.part" "$archive"
made=()
(cd "$dist/$name" && find . -type f -printf '%s\t%P\n' | sort -t$'\t' -k2)
echo "== staged: $dist/$name ($size_kb KiB)"
echo "== installer: $setup ($(stat -c %s "$setup") bytes)"
echo "== portable: $zip ($(stat -c %s "$zip") bytes)"
[ ! -f "$archive" ] || echo "== source: $archive ($(stat -c %s "$archive") bytes)"
step ""
echo "== build.sh: all: $SECONDS s"
