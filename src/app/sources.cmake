# The main window and its wiring: it uses every subsystem, so it sits above them.
list(APPEND QUIBBETS_UI_SOURCES
  src/app/about_dialog.cpp
  src/app/design_size.cpp
  src/app/frame_accessible.cpp
  src/app/game_style.cpp
  src/app/main_key_filter.cpp
  src/app/main_menus.cpp
  src/app/main_window.cpp
  src/app/main_window_commands.cpp
  src/app/main_window_dialogs.cpp
  src/app/speech_announcer.cpp
  src/app/splash_window.cpp
  src/app/status_line.cpp
  src/app/tool_bar.cpp
  src/app/tool_picture.cpp
  src/app/turn_bar.cpp
)
# The command line, parsed before any window exists.
list(APPEND QUIBBETS_CORE_SOURCES
  src/app/command_line.cpp
  src/app/command_runner.cpp
  src/app/folder_start.cpp
  src/app/platform_plugin_check.cpp
  src/app/game_language.cpp
)
