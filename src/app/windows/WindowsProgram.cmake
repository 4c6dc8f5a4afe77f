# The game as a Windows program (included by the top-level CMakeLists.txt
# when building for Windows): no console window; its icon, its manifest
# (per-monitor DPI awareness, the UTF-8 code page, common controls 6) and
# its version resource; the free fonts in a fonts folder beside it.

set_target_properties(quorave PROPERTIES WIN32_EXECUTABLE ON)

# The icon is drawn by the same code as the window icon, by the renderer
# built for the build machine: a cross build cannot run its own.
set(QUORAVE_HOST_RENDER_ICON "" CACHE FILEPATH
    "quorave_render_icon of a native build of this source (tools/quorave_render_icon): draws quorave.exe's icon")
set(QUORAVE_WINDOWS_ICON "" CACHE FILEPATH "An .ico made beforehand, where no renderer is given")
set(QUORAVE_WINDOWS_ICON_SIZES 16 24 32 48 64 128 256)

# The icon lies beside the game in the build, for the installer to show.
set(windowsDir ${PROJECT_BINARY_DIR}/windows)
set(icon ${PROJECT_BINARY_DIR}/quorave.ico)
set(manifest ${windowsDir}/quorave.manifest)
if(QUORAVE_HOST_RENDER_ICON)
  set(renderRuntime ${windowsDir}/render-runtime)
  file(MAKE_DIRECTORY ${renderRuntime})
  file(CHMOD ${renderRuntime} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=${renderRuntime}
            ${QUORAVE_HOST_RENDER_ICON} --ico ${icon} ${QUORAVE_WINDOWS_ICON_SIZES}
    DEPENDS ${QUORAVE_HOST_RENDER_ICON}
    COMMENT "Rendering the game's Windows icon")
elseif(QUORAVE_WINDOWS_ICON)
  configure_file(${QUORAVE_WINDOWS_ICON} ${icon} COPYONLY)
else()
  message(FATAL_ERROR "quorave.exe's icon is drawn by the icon renderer built for this machine. Build it "
    "from a native build of this source first (cmake --build <native build> --target quorave_render_icon), "
    "then pass -DQUORAVE_HOST_RENDER_ICON=<native build>/tools/quorave_render_icon; "
    "or pass an .ico as -DQUORAVE_WINDOWS_ICON=<file>.")
endif()

# Versions have four parts on Windows: 2.5 is 2.5.0.0.
set(versionParts)
foreach(part IN ITEMS MAJOR MINOR PATCH TWEAK)
  if("${PROJECT_VERSION_${part}}" STREQUAL "")
    list(APPEND versionParts 0)
  else()
    list(APPEND versionParts ${PROJECT_VERSION_${part}})
  endif()
endforeach()
list(JOIN versionParts "." QUORAVE_WINDOWS_VERSION)
list(JOIN versionParts "," QUORAVE_WINDOWS_VERSION_COMMAS)
string(SUBSTRING ${QUORAVE_RELEASE_DATE} 0 4 QUORAVE_RELEASE_YEAR)
set(QUORAVE_WINDOWS_ICON_FILE ${icon})
set(QUORAVE_WINDOWS_MANIFEST_FILE ${manifest})
configure_file(${CMAKE_CURRENT_LIST_DIR}/quorave.manifest.in ${manifest} @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/quorave.rc.in ${windowsDir}/quorave.rc @ONLY)

add_custom_target(quorave_windows_icon DEPENDS ${icon})
add_dependencies(quorave quorave_windows_icon)
target_sources(quorave PRIVATE ${windowsDir}/quorave.rc)
set_source_files_properties(${windowsDir}/quorave.rc PROPERTIES OBJECT_DEPENDS "${icon};${manifest}")

# The fonts beside the game in the build, as where it is installed.
set(fontsDir ${PROJECT_BINARY_DIR}/fonts)
set(bundledFonts)
foreach(font IN LISTS QUORAVE_BUNDLED_FONTS)
  get_filename_component(name ${font} NAME)
  add_custom_command(OUTPUT ${fontsDir}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${font} ${fontsDir}/${name}
    DEPENDS ${font})
  list(APPEND bundledFonts ${fontsDir}/${name})
endforeach()
add_custom_target(quorave_bundled_fonts DEPENDS ${bundledFonts})
add_dependencies(quorave quorave_bundled_fonts)
install(FILES ${QUORAVE_BUNDLED_FONTS} DESTINATION ${QUORAVE_INSTALL_GAMESDIR}/fonts)
