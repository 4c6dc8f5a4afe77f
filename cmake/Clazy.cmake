# With clazy as the compiler (test.sh's sanitizer build), the game, its
# tests and its measurements are held to clazy's checks of levels 0 to 2,
# and any warning, clazy's or the compiler's, stops the build. Qt's headers
# come in as system headers: nothing in them is reported.
set(QUORAVE_CLAZY_CHECKS level0 level1 level2
  # The game's QObjects take the window they serve as parent, or live in main(); QtTest makes test objects on the stack.
  no-ctor-missing-parent-argument
)
list(JOIN QUORAVE_CLAZY_CHECKS "," QUORAVE_CLAZY_ARGUMENT)
string(APPEND CMAKE_CXX_FLAGS " -Xclang -plugin-arg-clazy -Xclang ${QUORAVE_CLAZY_ARGUMENT} -Werror")
