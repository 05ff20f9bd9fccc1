list(APPEND QUIBBETS_CORE_SOURCES
  src/platform/file_result.cpp
  src/platform/fixed_text.cpp
  src/platform/game_folder.cpp
  src/platform/game_sound.cpp
  src/platform/record_file.cpp
  src/platform/random_source.cpp
)
list(APPEND QUIBBETS_UI_SOURCES
  src/platform/busy_pointer.cpp
  src/platform/centre_form.cpp
  src/platform/control_box.cpp
  src/platform/enter_presses.cpp
  src/platform/window_manager_hints.cpp
  src/platform/message_box_prompts.cpp
  src/platform/packed_image.cpp
  src/platform/panel3d.cpp
  src/platform/picture_strip.cpp
  src/platform/services.cpp
)
list(APPEND QUIBBETS_CORE_SOURCES
  src/platform/sound_lookup.cpp
)
list(APPEND QUIBBETS_UI_SOURCES
  src/platform/plugin_sound_player.cpp
  src/platform/process_help_launcher.cpp
)
# The sound system lives in a module of its own, loaded at the first sound.
list(APPEND QUIBBETS_SOUND_SOURCES
  src/platform/qt_sound_player.cpp
)
# So does printing (Qt PrintSupport), loaded at the first print.
list(APPEND QUIBBETS_UI_SOURCES
  src/platform/game_module.cpp
  src/platform/plugin_printer.cpp
)
list(APPEND QUIBBETS_PRINT_SOURCES
  src/platform/qt_printer.cpp
)
list(APPEND QUIBBETS_CORE_SOURCES
  src/platform/folder_lock.cpp
  src/platform/play_folder.cpp
)
list(APPEND QUIBBETS_UI_SOURCES
  src/platform/help_window.cpp
  src/platform/list_choice.cpp
  src/platform/panel3d_accessible.cpp
)
