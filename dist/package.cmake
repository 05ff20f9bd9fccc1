# The Debian package: `cpack -G DEB` in the build folder makes
# quibbets_<version>-1_<arch>.deb from the install rules, installed under /usr.
# The build is not repeated: cpack installs what the build made, stripped.
# Neither `cpack` nor the install target builds first (cpack would build the
# whole project, tests and all): build the game, then package it.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quibbets)
set(CPACK_PACKAGE_VENDOR "The Quibbets developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${QUIBBETS_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "phrase-guessing game for one or two players")
# Installed into $DESTDIR with the prefix /usr, so the menu entry's rule sees
# the program where it will be: /usr/bin/quibbets.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/dist/package_layout.cmake)
set(CPACK_QUIBBETS_STRIP ${CMAKE_STRIP})

set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${QUIBBETS_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${QUIBBETS_MAINTAINER})
# The libraries the program and its modules link, as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR})
# Qt Multimedia plays the game's sounds through GStreamer, which needs these to
# decode a wave file; F1 opens the help page through xdg-open; on a Wayland
# desktop qt6-wayland gives the game a native window, sharp at any scale
# (without it Qt falls back on X11 through XWayland).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, xdg-utils, qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A hidden phrase of up to 25 characters lies on a row of letter panels. Guess
its letters by clicking the letter buttons or typing them: a right letter
turns up wherever it stands, a wrong one pops one of the six quibbets
standing above the board.

One player draws phrases at random from catalogs of six categories each; two
players type phrases for each other and take turns. The game has a turn
timer, sound effects, a phrase list editor, a score table kept from one game
to the next, and brings word lists in plain text, CSV or KVTML into its
catalogs.")

include(CPack)
