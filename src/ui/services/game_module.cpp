/*
 * Finds a module by looking beside the program for its name with any suffix, and otherwise answers
 * the installed path without checking it.
 */
#include "ui/services/game_module.h"

#include "core/files/install_paths.h"

#include <QCoreApplication>
#include <QDir>


QString gameModulePath(const QString &name)
{
    const QDir program(QCoreApplication::applicationDirPath());
    const bool beside = !program.entryList({name + QStringLiteral(".*")}, QDir::Files).isEmpty();
    return beside ? program.filePath(name)
                  : QDir::cleanPath(program.filePath(QStringLiteral(QUIBBETS_MODULES_FROM_BIN "/") + name));
}
