#pragma once

#include <QString>

// Where the game's module `name` ("quibbets_sound", "quibbets_print") lives,
// without its suffix: beside the program in the build tree; in the installed
// game, in the game's own folder under lib.
QString gameModulePath(const QString &name);
