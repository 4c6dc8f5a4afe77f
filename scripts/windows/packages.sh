# The Debian packages that build the Windows game: the MinGW-w64 cross
# compiler with POSIX threads (Qt needs std::thread), dpkg-dev for
# `apt-get source`, NSIS for the installer and zip for the portable folder.
QUORAVE_WINDOWS_BUILD_PACKAGES=(g++-mingw-w64-x86-64-posix dpkg-dev nsis zip)
# Wine runs the tests; the smoke run plays on Xvfb with a JIS keyboard map
# (setxkbmap), key repeat off (xset), a window manager for close boxes
# (openbox), keys and clicks from xdotool and screenshots from ImageMagick.
QUORAVE_WINDOWS_TEST_PACKAGES=(wine wine64 xvfb xauth xdotool x11-xkb-utils x11-xserver-utils openbox imagemagick)
