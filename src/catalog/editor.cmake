# New catalogs, the phrase list editor and its printout.
list(APPEND QUIBBETS_CORE_SOURCES
  src/catalog/catalog_editor.cpp
  src/catalog/catalog_name.cpp
  src/catalog/new_catalog_setup.cpp
  src/catalog/phrase_list_model.cpp
  src/catalog/phrase_list_file.cpp
  src/catalog/phrase_list_printout.cpp
  src/catalog/phrase_rule.cpp
)
list(APPEND QUIBBETS_UI_SOURCES
  src/catalog/new_catalog_dialog.cpp
  src/catalog/phrase_editor_dialog.cpp
)
