# Installs the built game into a fresh prefix, checks that every file is
# where the desktop looks for it, then starts the installed game as the menu
# entry does and checks that it plays in its per-user folder, seeded with the
# sample catalogs. Run by CTest with cmake -P.
# As a player would: into ~/.local of a fresh home, without XDG_DATA_HOME set.
set(home ${WORK_DIR}/home)
set(prefix ${home}/.local)
set(data_home ${home}/.local/share)
set(start_dir ${WORK_DIR}/start)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${start_dir})

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${err}")
endif()

set(problems)
macro(expect_file path)
  if(NOT EXISTS ${prefix}/${path} OR IS_DIRECTORY ${prefix}/${path})
    list(APPEND problems "missing ${path}")
  endif()
endmacro()

expect_file(${BIN_DIR}/quibbets)
expect_file(${MODULE_DIR}/quibbets_sound.so)
expect_file(${MODULE_DIR}/quibbets_print.so)
expect_file(${DATA_DIR}/applications/${APP_ID}.desktop)
expect_file(${DATA_DIR}/metainfo/${APP_ID}.metainfo.xml)
expect_file(${DOC_DIR}/help.html)

# the metainfo names the version the build was made from
if(EXISTS ${prefix}/${DATA_DIR}/metainfo/${APP_ID}.metainfo.xml)
  file(STRINGS ${prefix}/${DATA_DIR}/metainfo/${APP_ID}.metainfo.xml release REGEX "<release ")
  if(NOT release MATCHES "version=\"${VERSION}\"")
    list(APPEND problems "the metainfo's release is not ${VERSION}: ${release}")
  endif()
endif()

# every sample catalog the build made, byte for byte
file(GLOB built_catalogs ${BUILD_DIR}/catalogs/*.CAT)
if(NOT built_catalogs)
  list(APPEND problems "the build made no sample catalogs")
endif()
set(catalog_names)
foreach(catalog ${built_catalogs})
  get_filename_component(name ${catalog} NAME)
  list(APPEND catalog_names ${name})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${catalog} ${prefix}/${SAMPLES_DIR}/${name}
    RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    list(APPEND problems "${SAMPLES_DIR}/${name} missing or not the built one")
  endif()
endforeach()

# the menu icon at each size of the hicolor theme, a PNG of that size
foreach(size 16 22 24 32 48 64 128 256)
  set(icon ${prefix}/${DATA_DIR}/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
  if(NOT EXISTS ${icon})
    list(APPEND problems "missing icon ${size}x${size}")
    continue()
  endif()
  file(READ ${icon} header LIMIT 24 HEX)
  math(EXPR hex_size "${size}" OUTPUT_FORMAT HEXADECIMAL)
  string(SUBSTRING ${hex_size} 2 -1 hex_size)
  string(LENGTH ${hex_size} digits)
  while(digits LESS 8)
    string(PREPEND hex_size 0)
    math(EXPR digits "${digits} + 1")
  endwhile()
  if(NOT header STREQUAL "89504e470d0a1a0a0000000d49484452${hex_size}${hex_size}")
    list(APPEND problems "icon ${size}x${size} is not a ${size} x ${size} PNG")
  endif()
endforeach()

# the menu entry starts the installed program, and is valid
set(entry ${prefix}/${DATA_DIR}/applications/${APP_ID}.desktop)
file(STRINGS ${entry} exec_line REGEX "^Exec=")
if(NOT exec_line STREQUAL "Exec=${prefix}/${BIN_DIR}/quibbets")
  list(APPEND problems "menu entry runs '${exec_line}'")
endif()
if(VALIDATE_DESKTOP)
  execute_process(COMMAND ${VALIDATE_DESKTOP} ${entry} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    list(APPEND problems "installed menu entry: ${out}")
  endif()
endif()

# Started by the menu entry's command, the game plays in $XDG_DATA_HOME/quibbets
# (the game stopped by the timeout leaves its lock there, stale once it ends).
# It runs until it is stopped, so it gets a few seconds to load.
if(EXISTS ${prefix}/${BIN_DIR}/quibbets AND exec_line)
  string(REGEX REPLACE "^Exec=" "" command "${exec_line}")
  separate_arguments(command UNIX_COMMAND "${command}")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=XDG_DATA_HOME QT_QPA_PLATFORM=offscreen HOME=${home}
      timeout 8 ${command}
    WORKING_DIRECTORY ${start_dir} RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
  if(NOT rc EQUAL 124)
    list(APPEND problems "the installed game ended by itself (${rc}): ${err}")
  endif()
  foreach(name ${catalog_names})
    if(NOT EXISTS ${data_home}/quibbets/${name})
      list(APPEND problems "the per-user folder did not get ${name}")
    endif()
  endforeach()
  if(NOT EXISTS ${data_home}/quibbets/Quibbet.CFG)
    list(APPEND problems "the game did not keep its settings in the per-user folder")
  endif()
  file(GLOB folders LIST_DIRECTORIES true ${data_home}/quibbets/*)
  list(FILTER folders EXCLUDE REGEX "(\\.(CAT|CFG)|/\\.quibbets\\.lock)$")
  if(folders)
    list(APPEND problems "the per-user folder holds more than catalogs and settings: ${folders}")
  endif()
  file(GLOB left_behind ${start_dir}/*)
  if(left_behind)
    list(APPEND problems "the game wrote into the folder it was started in: ${left_behind}")
  endif()
endif()

if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "The installed game is not complete:\n  ${text}")
endif()
message(STATUS "Installed into ${prefix}: program, sound and print modules, ${catalog_names}, menu entry, metainfo, icons")
