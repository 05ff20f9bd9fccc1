list(APPEND QUIBBETS_CORE_SOURCES
  src/game/game_state.cpp
  src/game/settings_files.cpp
)
list(APPEND QUIBBETS_UI_SOURCES
)
