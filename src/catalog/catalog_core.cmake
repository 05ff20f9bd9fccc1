list(APPEND QUIBBETS_CORE_SOURCES
  src/catalog/catalog_codec.cpp
  src/catalog/catalog_file.cpp
  src/catalog/list_dat_file.cpp
  src/catalog/phrase_picker.cpp
  src/catalog/style_draw.cpp
)
list(APPEND QUIBBETS_UI_SOURCES
  src/catalog/styler_dialog.cpp
)
