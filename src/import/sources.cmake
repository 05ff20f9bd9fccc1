# Word lists in: plain text, CSV and KVTML read into catalogs, the commands
# that import and export without a window, and the game's import.
list(APPEND QUIBBETS_CORE_SOURCES
  src/import/csv_list_reader.cpp
  src/import/kept_text.cpp
  src/import/kvtml_list_reader.cpp
  src/import/list_decoder.cpp
  src/import/phrase_intake.cpp
  src/import/text_list_reader.cpp
  src/import/word_list_command.cpp
  src/import/word_list_format.cpp
  src/import/word_list_import.cpp
)
list(APPEND QUIBBETS_UI_SOURCES
  src/import/import_summary_dialog.cpp
  src/import/import_target_dialog.cpp
  src/import/import_word_list_flow.cpp
)
