# Installing the game: `cmake --install build [--prefix DIR]`. The program finds
# its modules and sample catalogs relative to its own folder, so any prefix
# works. The ways from the program's folder to them are taken between the full
# paths, so a packager's absolute directories (-DCMAKE_INSTALL_LIBDIR=/usr/lib/...)
# give the right ones too; the install rules keep the relative forms, which
# `--prefix` moves.
include(GNUInstallDirs)

set(QUIBBETS_APP_ID org.quibbets.Quibbets)
set(QUIBBETS_MODULE_DIR ${CMAKE_INSTALL_LIBDIR}/quibbets)
# Not share/quibbets: installed into ~/.local, that would be the player's own
# folder, $XDG_DATA_HOME/quibbets.
set(QUIBBETS_SAMPLES_DIR ${CMAKE_INSTALL_DATADIR}/games/quibbets/catalogs)
set(QUIBBETS_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/quibbets)
file(RELATIVE_PATH modules_from_bin ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR}/quibbets)
file(RELATIVE_PATH samples_from_bin ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/games/quibbets/catalogs)
set_property(SOURCE src/platform/plugin_sound_player.cpp src/platform/game_module.cpp APPEND PROPERTY COMPILE_DEFINITIONS
  QUIBBETS_MODULES_FROM_BIN="${modules_from_bin}")
set_property(SOURCE src/platform/play_folder.cpp APPEND PROPERTY COMPILE_DEFINITIONS
  QUIBBETS_SAMPLES_FROM_BIN="${samples_from_bin}")

install(TARGETS quibbets RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS quibbets_sound quibbets_print LIBRARY DESTINATION ${QUIBBETS_MODULE_DIR})
if(TARGET catalogs)
  install(FILES ${QUIBBETS_CATALOG_FILES} DESTINATION ${QUIBBETS_SAMPLES_DIR})
endif()
# The menu entry names the installed program by its full path: ~/.local/bin,
# say, is not on every desktop session's PATH.
install(CODE "
  set(program \"${CMAKE_INSTALL_BINDIR}/quibbets\")
  if(NOT IS_ABSOLUTE \"\${program}\")
    set(program \"\${CMAKE_INSTALL_PREFIX}/\${program}\")
  endif()
  if(program MATCHES \" \")
    set(program \"\\\"\${program}\\\"\")
  endif()
  file(READ \"${CMAKE_CURRENT_SOURCE_DIR}/dist/${QUIBBETS_APP_ID}.desktop\" entry)
  string(REPLACE \"Exec=quibbets\" \"Exec=\${program}\" entry \"\${entry}\")
  file(WRITE \"${CMAKE_CURRENT_BINARY_DIR}/dist/${QUIBBETS_APP_ID}.desktop\" \"\${entry}\")
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\"
    TYPE FILE FILES \"${CMAKE_CURRENT_BINARY_DIR}/dist/${QUIBBETS_APP_ID}.desktop\")
")
# The metainfo carries the version of project().
configure_file(dist/${QUIBBETS_APP_ID}.metainfo.xml.in ${CMAKE_BINARY_DIR}/dist/${QUIBBETS_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/dist/${QUIBBETS_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES resources/icons/hicolor/quibbets-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME ${QUIBBETS_APP_ID}.png)
endforeach()
# The sounds and the help page are built into the program; the page is also
# left where a reader of the documentation looks for it.
install(FILES resources/help/index.html DESTINATION ${QUIBBETS_DOC_DIR} RENAME help.html)
install(FILES README.md DESTINATION ${QUIBBETS_DOC_DIR})
