# Debian's emscripten as Qt's build and the game's expect it. Sourced by the
# browser scripts; `emscripten_env` exports the settings.

# An emscripten folder in the shape of the SDK Qt's configure looks for
# (EMSDK/.emscripten naming the folder that holds emcc and em++), made of
# links to Debian's commands; and the JavaScript modules of Debian's node
# packages, which em++'s own passes load (acorn), for a node that may not be
# Debian's; and Debian's Python to run it.
emscripten_env() {
  local sdk="${cache:-/var/cache/quorave}/emsdk"
  if [ ! -x "$sdk/emscripten/em++" ]; then
    rm -rf "$sdk.part"
    mkdir -p "$sdk.part/emscripten"
    echo "EMSCRIPTEN_ROOT = emsdk_path + '/emscripten'" > "$sdk.part/.emscripten"
    ln -s /usr/bin/emcc "$sdk.part/emscripten/emcc"
    ln -s /usr/bin/em++ "$sdk.part/emscripten/em++"
    ln -s /usr/share/emscripten/cmake "$sdk.part/emscripten/cmake"
    rm -rf "$sdk"
    mv "$sdk.part" "$sdk"
  fi
  export EMSDK="$sdk"
  export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
  # Debian's Python, which Debian's emscripten is made for; a `python3` of
  # another installation first on the PATH (pyenv's shims) can cost half a
  # second a call, of which a Qt build makes thousands.
  export EMSDK_PYTHON=/usr/bin/python3
}
