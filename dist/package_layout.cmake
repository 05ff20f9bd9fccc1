# Run by cpack on the staged files, before it makes the package: Debian keeps
# a game's program in /usr/games, and strips the sections of no use to a
# player, as dh_strip does. The program finds its modules and samples from
# /usr/games as from /usr/bin: the ways up are the same length.
set(root "${CPACK_TEMPORARY_DIRECTORY}/usr")
if(NOT EXISTS "${root}/bin/quibbets")
  message(FATAL_ERROR "no program staged at ${root}/bin/quibbets")
endif()
file(MAKE_DIRECTORY "${root}/games")
file(RENAME "${root}/bin/quibbets" "${root}/games/quibbets")
file(GLOB left "${root}/bin/*")
if(NOT left)
  file(REMOVE_RECURSE "${root}/bin")
endif()
# The menu entry names the program where it now lies.
set(entry "${root}/share/applications/org.quibbets.quibbets.desktop")
file(READ "${entry}" text)
string(REPLACE "Exec=/usr/bin/quibbets" "Exec=/usr/games/quibbets" text "${text}")
file(WRITE "${entry}" "${text}")
file(GLOB_RECURSE modules "${root}/lib/*.so")
foreach(binary "${root}/games/quibbets" ${modules})
  execute_process(COMMAND "${CPACK_QUIBBETS_STRIP}" --remove-section=.comment --remove-section=.note "${binary}"
    RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "could not strip ${binary}")
  endif()
endforeach()
