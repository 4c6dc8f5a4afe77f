# Run by CPack on the staged files before packing: strips what a plain strip
# leaves in the game's executable and its sound module (the compiler's
# .comment notes), as Debian's own packaging tools do.
foreach(path IN ITEMS "${CPACK_QUORAVE_GAME_PATH}" "${CPACK_QUORAVE_SOUND_MODULE_PATH}")
  execute_process(COMMAND "${CPACK_QUORAVE_STRIP}" --remove-section=.comment --remove-section=.note
                          "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${path}"
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
