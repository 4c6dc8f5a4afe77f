# The Debian packages that build the browser game: Debian's emscripten (with
# its clang, lld and binaryen), dpkg-dev for `apt-get source`, fonttools to
# cut the fonts down to the game's characters, brotli and zip for the site's
# files.
QUORAVE_WEB_BUILD_PACKAGES=(emscripten dpkg-dev python3-fonttools brotli zip)
# Debian's Chromium runs the tests and the smoke run, driven over the
# DevTools protocol with Python's websocket client; ImageMagick reads its
# screenshots.
QUORAVE_WEB_TEST_PACKAGES=(chromium python3-websocket imagemagick)
