# The Debian package, made by `cpack -G DEB` from a release build configured
# with CMAKE_INSTALL_PREFIX=/usr (scripts/package.sh does all of it).

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorave)
set(CPACK_PACKAGE_VENDOR "The QUORAVE developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_QUORAVE_STRIP "${CMAKE_STRIP}")
set(CPACK_QUORAVE_GAME_PATH "${QUORAVE_GAME_PATH}")
set(CPACK_QUORAVE_SOUND_MODULE_PATH "${QUORAVE_SOUND_MODULE_INSTALLED}")
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/StripPackagedGame.cmake)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "typing-practice game: type Japanese sentences in romaji")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[
QUORAVE is a typing-practice game for Japanese players. Read the Japanese
word or sentence, type its romaji into the answer box, and beat the
stopwatch over six sentences.

The romaji to type is composed from the player's own spelling choices
(si or shi, n or nn, tya, cha or cya ...), so the score follows what was
given. Four courses run from simple words to sentences of thirty
characters and more; an on-screen keyboard lights up as keys are typed.]=])

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QUORAVE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The fonts the windows ask for, as the packages that hold the font files
# found on the machine that builds the package (Liberation Sans 2 is
# fonts-liberation2 on Debian 12, fonts-liberation from 13 on), and Qt's
# Wayland platform so that the game runs as a native Wayland client.
set(fontPackages "")
foreach(font IN LISTS QUORAVE_BUNDLED_FONTS)
  execute_process(COMMAND dpkg-query -S "${font}" OUTPUT_VARIABLE owner RESULT_VARIABLE failed
                  ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(failed OR NOT owner MATCHES "^([a-z0-9.+-]+): ")
    message(WARNING "No Debian package holds ${font}: the package's dependencies lack its font")
  else()
    list(APPEND fontPackages ${CMAKE_MATCH_1})
  endif()
endforeach()
set(depends ${fontPackages} qt6-wayland)
list(REMOVE_DUPLICATES depends)
list(JOIN depends ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
# The desktop's bell sound; without it the game plays a tone of its own.
# The sound server the beeps go to is the desktop's: never a dependency.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "sound-theme-freedesktop")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

include(CPack)
