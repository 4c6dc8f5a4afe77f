# Run by CPack on the staged files before packing: strips what a plain strip
# leaves in the game's executable (the compiler's .comment notes), as
# Debian's own packaging tools do.
execute_process(COMMAND "${CPACK_QUORAVE_STRIP}" --remove-section=.comment --remove-section=.note
                        "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_QUORAVE_GAME_PATH}"
                COMMAND_ERROR_IS_FATAL ANY)
