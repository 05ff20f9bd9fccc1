list(APPEND QUIBBETS_CORE_SOURCES
  src/game/game.cpp
  src/game/phrase_editor.cpp
  src/game/letter_guess.cpp
  src/game/phrase_board.cpp
  src/game/round_flow.cpp
  src/game/category_setting.cpp
  src/game/settings_files.cpp
  src/game/turn_timer.cpp
  src/game/spoken_text.cpp
)
list(APPEND QUIBBETS_UI_SOURCES
  src/game/board_view.cpp
  src/game/result_dialog.cpp
  src/game/sorry_dialog.cpp
  src/game/timer_dialog.cpp
  src/game/yippee_dialog.cpp
)
