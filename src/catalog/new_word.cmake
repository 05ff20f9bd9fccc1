list(APPEND QUIBBETS_CORE_SOURCES
  src/catalog/two_player_entry.cpp
)
list(APPEND QUIBBETS_UI_SOURCES
  src/catalog/new_word_dialog.cpp
)
