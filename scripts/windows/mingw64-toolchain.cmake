# Cross-building for 64-bit Windows with Debian's MinGW-w64 (POSIX threads,
# as Qt needs std::thread). Qt's own build and the game's share this file.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(QUORAVE_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${QUORAVE_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QUORAVE_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${QUORAVE_MINGW_TRIPLET}-windres)

# Only the MinGW root (and the Windows Qt, added to CMAKE_FIND_ROOT_PATH by
# the caller) are searched for libraries and
# headers: nothing of the build machine's own Linux libraries is picked up.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${QUORAVE_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_LIBDIR} "/usr/${QUORAVE_MINGW_TRIPLET}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
