# Installing the game: `cmake --install build [--prefix DIR]`. The program finds
# its modules and sample catalogs relative to its own folder, so any prefix
# works. The ways from the program's folder to them are taken between the full
# paths, so a packager's absolute directories (-DCMAKE_INSTALL_LIBDIR=/usr/lib/...)
# give the right ones too; the install rules keep the relative forms, which
# `--prefix` moves.
include(GNUInstallDirs)

set(QUIBBETS_APP_ID org.quibbets.quibbets)
# Where the project's repository is published on the web: the metainfo's
# homepage is its README, the screenshots are those of its dist/screenshots.
set(QUIBBETS_SOURCE_URL "https://quibbets.example/source" CACHE STRING
  "Web address of the published repository (homepage: its README.md)")
set(QUIBBETS_HOMEPAGE ${QUIBBETS_SOURCE_URL}/README.md)
set(QUIBBETS_SCREENSHOTS_URL ${QUIBBETS_SOURCE_URL}/dist/screenshots)
set(QUIBBETS_MAINTAINER "The Quibbets developers <quibbets@quibbets.example>" CACHE STRING
  "Maintainer of the Debian package: Name <address>")
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# Under lib/games: the game's own modules, which no other program links.
set(QUIBBETS_MODULE_DIR ${CMAKE_INSTALL_LIBDIR}/games/quibbets)
# Not share/quibbets: installed into ~/.local, that would be the player's own
# folder, $XDG_DATA_HOME/quibbets.
set(QUIBBETS_SAMPLES_DIR ${CMAKE_INSTALL_DATADIR}/games/quibbets/catalogs)
set(QUIBBETS_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/quibbets)
file(RELATIVE_PATH modules_from_bin ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR}/games/quibbets)
file(RELATIVE_PATH samples_from_bin ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/games/quibbets/catalogs)
# In a generated header rather than the compiler's definitions: a file with
# definitions of its own is compiled outside its folder's unity unit.
configure_file(src/core/files/install_paths.h.in ${CMAKE_BINARY_DIR}/generated/core/files/install_paths.h @ONLY)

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
install(FILES dist/${QUIBBETS_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# The sounds and the help page are built into the program; the page is also
# left where a reader of the documentation looks for it.
install(FILES resources/help/index.html DESTINATION ${QUIBBETS_DOC_DIR} RENAME help.html)
# The game's translations: its help page and manual page in each language.
set(QUIBBETS_DOC_LANGUAGES de es fr)
foreach(language ${QUIBBETS_DOC_LANGUAGES})
  install(FILES resources/help/index_${language}.html DESTINATION ${QUIBBETS_DOC_DIR} RENAME help.${language}.html)
endforeach()
install(FILES README.md DESTINATION ${QUIBBETS_DOC_DIR})

# The manual page and the Debian changelog, compressed as Debian ships them
# (gzip -n: no name or time stamp inside, so a rebuild gives the same bytes).
set(QUIBBETS_DEBIAN_VERSION ${PROJECT_VERSION}-1)
set(QUIBBETS_GZIPPED)
set(QUIBBETS_MAN_PAGES quibbets.6)
foreach(language ${QUIBBETS_DOC_LANGUAGES})
  list(APPEND QUIBBETS_MAN_PAGES quibbets.${language}.6)
endforeach()
foreach(doc ${QUIBBETS_MAN_PAGES} changelog.Debian)
  configure_file(dist/${doc} ${CMAKE_BINARY_DIR}/dist/${doc} @ONLY)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/dist/${doc}.gz
    COMMAND gzip -9nf ${CMAKE_BINARY_DIR}/dist/${doc} -c > ${CMAKE_BINARY_DIR}/dist/${doc}.gz
    DEPENDS ${CMAKE_BINARY_DIR}/dist/${doc})
  list(APPEND QUIBBETS_GZIPPED ${CMAKE_BINARY_DIR}/dist/${doc}.gz)
endforeach()
add_custom_target(compressed_docs ALL DEPENDS ${QUIBBETS_GZIPPED})
install(FILES ${CMAKE_BINARY_DIR}/dist/quibbets.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# share/man/de/man6/quibbets.6.gz and the like, where man looks under LANG=de_DE.UTF-8
foreach(language ${QUIBBETS_DOC_LANGUAGES})
  install(FILES ${CMAKE_BINARY_DIR}/dist/quibbets.${language}.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/${language}/man6
    RENAME quibbets.6.gz)
endforeach()
install(FILES ${CMAKE_BINARY_DIR}/dist/changelog.Debian.gz dist/copyright DESTINATION ${QUIBBETS_DOC_DIR})
install(FILES dist/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME quibbets)

include(dist/package.cmake)
