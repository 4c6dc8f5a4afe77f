#!/usr/bin/env bash
# Runs a cross-built Windows program under Wine, with Qt's DLLs and the
# MinGW runtime found where the cross build left them: how tests/windows/run.sh
# runs each cross-built test.
# The Wine prefix is made on first use; parallel runs wait for it. Wine's
# menu builder is off and HOME is the prefix's own, so nothing reaches the
# build machine's desktop or home. QT_QPA_PLATFORM and the like pass through.
# Usage: tests/windows/wine-run.sh --qt QT_PREFIX --prefix WINE_PREFIX program.exe [args...]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
qt="" prefix=""
while [ $# -gt 0 ]; do
  case "$1" in
    --qt) qt=$2; shift 2 ;;
    --prefix) prefix=$2; shift 2 ;;
    --) shift; break ;;
    *) break ;;
  esac
done
[ -n "$qt" ] && [ -n "$prefix" ] && [ $# -ge 1 ] || {
  echo "usage: wine-run.sh --qt QT_PREFIX --prefix WINE_PREFIX program.exe [args...]" >&2; exit 2; }

source "$here/wine-env.sh"
wine_prefix "$prefix"

# Z: is the build machine's root.
windows_path() { local p; p=$(realpath -m "$1"); printf 'Z:%s' "${p//\//\\}"; }
mingw=x86_64-w64-mingw32
runtime=$(dirname "$($mingw-g++-posix -print-file-name=libstdc++-6.dll)")
export WINEPATH="$(windows_path "$qt/bin");$(windows_path "$runtime");$(windows_path "/usr/$mingw/lib")"
export QT_PLUGIN_PATH="$(windows_path "$qt/plugins")"
# Wine keeps the build machine's QT_* variables from Windows programs and
# hands them WINEQT_* as QT_*.
for variable in $(compgen -e | grep '^QT_' || true); do
  export "WINE$variable=${!variable}"
done
exec wine "$@"
