# Shared by the scripts that build a Qt of the game's own (for Windows, for
# the browser): Debian's source of the Qt the Linux game uses, fetched once,
# and a build that lands in its prefix only when whole.
# Callers set `cache` (the folder the results are kept in) and `qt_version`,
# and source packages.sh first.

# What of Qt the game and its tests never use, left out of every Qt of the
# game's own: smaller, and built sooner. The game shows labels, push
# buttons, one line edit and pictures, in Fusion.
qt_unused_features=(
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF
  -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
  -DFEATURE_tabletevent=OFF -DFEATURE_vulkan=OFF
  -DFEATURE_gif=OFF -DFEATURE_jpeg=OFF -DFEATURE_ico=OFF -DFEATURE_zstd=OFF
  # Core and Gui
  -DFEATURE_sharedmemory=OFF -DFEATURE_systemsemaphore=OFF -DFEATURE_timezone=OFF
  -DFEATURE_hijricalendar=OFF -DFEATURE_jalalicalendar=OFF -DFEATURE_islamiccivilcalendar=OFF
  -DFEATURE_mimetype_database=OFF
  -DFEATURE_pdf=OFF -DFEATURE_textodfwriter=OFF -DFEATURE_textmarkdownreader=OFF
  -DFEATURE_textmarkdownwriter=OFF -DFEATURE_movie=OFF
  -DFEATURE_imageformat_ppm=OFF -DFEATURE_imageformat_xbm=OFF
  -DFEATURE_systemtrayicon=OFF -DFEATURE_sessionmanager=OFF
  # Widgets
  -DFEATURE_calendarwidget=OFF -DFEATURE_datetimeedit=OFF -DFEATURE_colordialog=OFF
  -DFEATURE_filedialog=OFF -DFEATURE_fontdialog=OFF -DFEATURE_fontcombobox=OFF
  -DFEATURE_inputdialog=OFF -DFEATURE_progressdialog=OFF -DFEATURE_errormessage=OFF
  -DFEATURE_wizard=OFF -DFEATURE_mdiarea=OFF -DFEATURE_dockwidget=OFF -DFEATURE_toolbox=OFF
  -DFEATURE_undoview=OFF -DFEATURE_keysequenceedit=OFF -DFEATURE_lcdnumber=OFF -DFEATURE_dial=OFF
  -DFEATURE_commandlinkbutton=OFF -DFEATURE_splashscreen=OFF -DFEATURE_graphicsview=OFF
  -DFEATURE_columnview=OFF -DFEATURE_datawidgetmapper=OFF -DFEATURE_textbrowser=OFF
  -DFEATURE_syntaxhighlighter=OFF -DFEATURE_treewidget=OFF -DFEATURE_tablewidget=OFF
  -DFEATURE_fscompleter=OFF -DFEATURE_style_stylesheet=OFF
)

# Prints the folder of Debian's qt6-base source, fetching it the first time,
# through a source entry of the archive the machine already uses.
qt_source_tree() {
  local src_root="$cache/src"
  local src="$src_root/qt6-base-$qt_version"
  mkdir -p "$src_root"
  # One fetch at a time: both Qts may be built at once.
  (
    flock 9
    [ -f "$src/.complete" ] && exit 0
    local sources=/etc/apt/sources.list.d/quorave-qt-source.sources
    if [ ! -f "$sources" ]; then
      local uri
      uri=$(awk '/^URIs:/ && /debian\/?$/ {print $2; exit}' /etc/apt/sources.list.d/debian.sources 2>/dev/null || true)
      uri="${uri:-http://deb.debian.org/debian}"
      printf 'Types: deb-src\nURIs: %s\nSuites: bookworm\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' "$uri" > "$sources"
    fi
    apt-get update -qq || true
    local fetch="$src_root.fetch.$$"
    rm -rf "$fetch"; mkdir -p "$fetch"
    # Debian's tree, its patches applied, is qt6-base-<version>+dfsg.
    if ! (cd "$fetch" && apt-get source -qq qt6-base >/dev/null 2>&1) \
       || [ ! -f "$fetch/qt6-base-$qt_version+dfsg/CMakeLists.txt" ]; then
      rm -rf "$fetch"
      echo "Debian's source of Qt $qt_version (qt6-base) could not be fetched;"
      echo "  a deb-src entry for bookworm and the archive must be reachable. Nothing was built."
      exit 1
    fi
    rm -rf "$src"
    mv "$fetch/qt6-base-$qt_version+dfsg" "$src"
    touch "$src/.complete"
    rm -rf "$fetch"
  ) 9> "$src_root/.lock" >&2 || return 1
  echo "$src"
}

# Configures, builds and installs Qt from source folder $1 into prefix $2,
# with the CMake options that follow. The build goes on beside the prefix,
# and the prefix appears only when the whole of it is installed; a build
# that was cut short (same settings, same folder) goes on where it stopped.
qt_build_into() {
  local src=$1 prefix=$2
  shift 2
  local work="$prefix.build"
  local staging="$prefix.staging"
  rm -rf "$staging"
  if [ ! -f "$work/build.ninja" ]; then
    rm -rf "$work"
    if ! cmake -G Ninja -S "$src" -B "$work" -Wno-dev -DCMAKE_INSTALL_PREFIX="$staging" "$@" \
         > "$work.configure.log" 2>&1; then
      rm -rf "$work"
      echo "Qt's configure failed: see $work.configure.log" >&2
      return 1
    fi
  fi
  cmake --build "$work" --parallel "$(nproc)" >&2 || { rm -rf "$staging"; return 1; }
  cmake --install "$work" > /dev/null || { rm -rf "$staging"; return 1; }
  touch "$staging/.complete"
  rm -rf "$prefix"
  mv "$staging" "$prefix"
  rm -rf "$work" "$work.configure.log"
}

# Ends the calling script, printing the Qt's prefix, where there is nothing
# to build: with --prefix ($1), which only asks where that Qt is (or will
# be), or where it is built already. Callers set `prefix` first.
qt_stop_if_built() {
  if [ "${1:-}" = "--prefix" ] || [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
  fi
}

# Sets `src` to the folder of Debian's source, fetched where it is missing,
# and says how long that took; ends the calling script where it could not
# be fetched.
qt_fetch_source() {
  mkdir -p "$cache"
  local started=$SECONDS
  src=$(qt_source_tree) || { echo "build-qt.sh: no Qt source" >&2; exit 1; }
  echo "build-qt.sh: Qt source: $((SECONDS - started)) s" >&2
}

# Builds the Qt named $1 from the source folder $2 into `prefix`, with the
# CMake options that follow, and says how long that took; ends the calling
# script where it failed.
qt_build() {
  local name=$1 from=$2
  shift 2
  local started=$SECONDS
  qt_build_into "$from" "$prefix" "$@" || { echo "build-qt.sh: $name was not built" >&2; exit 1; }
  echo "build-qt.sh: Qt build: $((SECONDS - started)) s" >&2
}
