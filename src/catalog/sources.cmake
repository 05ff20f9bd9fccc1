# The catalog file, Select Style and the draw (catalog_core.cmake) and the
# two-player entry (new_word.cmake) are kept in separate lists.
include(${CMAKE_CURRENT_LIST_DIR}/catalog_core.cmake OPTIONAL)
include(${CMAKE_CURRENT_LIST_DIR}/new_word.cmake OPTIONAL)
include(${CMAKE_CURRENT_LIST_DIR}/editor.cmake OPTIONAL)
