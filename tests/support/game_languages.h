#pragma once

// The languages a test walks the windows in, and how it speaks one.

#include "core/command/game_language.h"

#include <QString>
#include <QTest>

// One row per language the game speaks, English first, in a column "code".
inline void addLanguageRows()
{
    QTest::addColumn<QString>("code");
    for (const char *code : {"en", "de", "fr", "es"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

// Installs `code` for the test, with none of Qt's own translations; false
// when the build has no translations.
inline bool speak(GameLanguage &language, const QString &code)
{
    language.install(code, QStringLiteral("/nonexistent"));
    return code == GameLanguage::English || language.gameTranslated();
}
