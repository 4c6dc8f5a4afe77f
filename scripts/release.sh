# Shared by the scripts that make a release's files (Windows, the browser).

# The facts of this version, from the top-level CMakeLists.txt and the
# configured build folder $1: sets `version`, `year` (of the release date)
# and `homepage`.
release_facts() {
  version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$1/CMakeCache.txt")
  year=$(sed -n 's/^set(QUORAVE_RELEASE_DATE "\([0-9]*\)-.*/\1/p' CMakeLists.txt)
  homepage=$(sed -n 's/^set(QUORAVE_HOMEPAGE "\(https:[^"]*\)")$/\1/p' CMakeLists.txt)
  [ -n "$version" ] && [ -n "$year" ] && [ -n "$homepage" ] \
    || { echo "no version in $1/CMakeCache.txt, or no release date or homepage in CMakeLists.txt" >&2; return 1; }
}

# Builds the build machine's tools named (the icon renderer, the page's
# fonts), which run while a cross build is made, in `host` (build/host).
host_tools() {
  host=build/host
  if [ ! -f "$host/build.ninja" ]; then
    cmake -S . -B "$host" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORAVE_TESTS=OFF > /dev/null
  fi
  cmake --build "$host" --target "$@"
}

# Writes the game's complete source, as git holds the commit built, to the
# file $1 (xz), its files under quorave-<version>/. Changes not yet
# committed are not in it: a warning says so. Outside a git work tree
# nothing is written (the tree itself is the source), and the caller is
# told by the status 2.
source_archive() {
  local file=$1
  if ! git rev-parse --is-inside-work-tree > /dev/null 2>&1; then
    echo "warning: not a git work tree: no source archive is written (the tree built from is the source)" >&2
    return 2
  fi
  git archive --format=tar --prefix="quorave-$version/" HEAD | xz -9 -T1 > "$file"
  if [ -n "$(git status --porcelain --untracked-files=no)" ]; then
    echo "warning: changes not yet committed are not in $(basename "$file") (it holds $(git rev-parse --short HEAD))" >&2
  fi
}

# Prints the Debian package that holds the font file named $2 (ipagp.ttf,
# LiberationSans-Regular.ttf ...) among those the build in folder $1
# carries, whose copyright and version go with the font: Liberation Sans 2
# is fonts-liberation2 on Debian 12, fonts-liberation from 13 on.
font_package() {
  local file
  file=$(sed -n 's/^QUORAVE_BUNDLED_FONTS:[A-Z]*=//p' "$1/CMakeCache.txt" | tr ';' '\n' | grep -m 1 "/$2\$") \
    || { echo "no $2 among the fonts of $1" >&2; return 1; }
  dpkg-query -S "$file" | sed -n '1s/: .*//p'
}
