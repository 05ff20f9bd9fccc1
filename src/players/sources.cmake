list(APPEND QUIBBETS_CORE_SOURCES
  src/players/score_file.cpp
  src/players/players_file.cpp
)
list(APPEND QUIBBETS_UI_SOURCES
  src/players/scores_dialog.cpp
  src/players/players_dialog.cpp
  src/players/player_names_model.cpp
)
