list(APPEND QUIBBETS_CORE_SOURCES
  src/state/game_state.cpp
  src/state/settings.cpp
)
