# The Debian packages that build the browser game: Debian's emscripten (with
# its clang, lld and binaryen), dpkg-dev for `apt-get source`, fonttools to
# cut the fonts down to the game's characters, brotli and zip for the site's
# files.
QUORAVE_WEB_BUILD_PACKAGES=(emscripten dpkg-dev python3-fonttools brotli zip)
# Debian's Chromium runs the tests and the smoke run, driven over the
# DevTools protocol with Python's websocket client; ImageMagick reads its
# screenshots. Firefox ESR (WebDriver BiDi) and WebKitGTK's MiniBrowser
# (WebKitWebDriver) play the site too, on Xvfb with a Japanese keymap
# (setxkbmap, xset), keys typed through XTEST (xdotool), and a PulseAudio
# null sink to play their sounds on. Firefox ESR and Chromium are played
# by ear as well, under the Orca screen reader: a session bus, the
# accessibility bus, and speech-dispatcher speaking with espeak-ng.
QUORAVE_WEB_TEST_PACKAGES=(chromium python3-websocket imagemagick firefox-esr webkit2gtk-driver
                           xvfb xdotool x11-xkb-utils x11-xserver-utils pulseaudio
                           dbus at-spi2-core python3-pyatspi orca speech-dispatcher speech-dispatcher-espeak-ng
                           espeak-ng)
