# The plug-in modules, loaded when first needed: sound (Qt Multimedia) and
# printing (Qt PrintSupport). Each is a static library of its own, wrapped in
# a module by its *_module.cpp.
set(QUIBBETS_SOUND_SOURCES ${CMAKE_CURRENT_LIST_DIR}/qt_sound_player.cpp)
set(QUIBBETS_PRINT_SOURCES ${CMAKE_CURRENT_LIST_DIR}/qt_printer.cpp)
