list(APPEND QUIBBETS_CORE_SOURCES
  src/media/pcx_decoder.cpp
  src/media/picture_choice.cpp
  src/media/sound_choice.cpp
  src/media/sound_records.cpp
)
list(APPEND QUIBBETS_UI_SOURCES
  src/media/elided_path_label.cpp
  src/media/pcx_image.cpp
  src/media/picture_setup_dialog.cpp
  src/media/sound_setup_dialog.cpp
)
