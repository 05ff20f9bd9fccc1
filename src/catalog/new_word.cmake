list(APPEND QUIBBETS_UI_SOURCES
  src/catalog/new_word_dialog.cpp
)
