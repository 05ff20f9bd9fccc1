#include "core/command/game_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>

namespace {

// The languages the game is translated into.
const QStringList Translated{QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr")};

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

} // namespace

QString GameLanguage::match(QStringView code)
{
    // The language is the code's first part: "de" of "de-AT", "de_DE.UTF-8"
    // or "de_DE@euro".
    qsizetype end = 0;
    while (end < code.size() && isAsciiLetter(code.at(end)))
        ++end;
    if (end < code.size() && !QStringView(u"-_.@").contains(code.at(end)))
        return {};
    const QString language = code.left(end).toString().toLower();
    if (language == English || Translated.contains(language))
        return language;
    return {};
}

QString GameLanguage::fromDesktop(const QStringList &uiLanguages)
{
    for (const QString &code : uiLanguages) {
        const QString language = match(code);
        if (!language.isEmpty())
            return language;
    }
    return English;
}

QString GameLanguage::choose(const QString &asked, const QStringList &uiLanguages)
{
    if (asked.isEmpty())
        return fromDesktop(uiLanguages);
    const QString language = match(asked);
    return language.isEmpty() ? English : language;
}

QString GameLanguage::gameTranslation(const QString &language)
{
    return QStringLiteral(":/i18n/quibbets_%1.qm").arg(language);
}

void GameLanguage::install(const QString &language, const QString &qtFolder)
{
    if (language.isEmpty() || language == English)
        return;
    // Each file by its own name, looked at before it is loaded: a missing
    // one would send QTranslator on to shorter names ("qtbase.qm") and
    // perhaps another language's file.
    // Loaded by the name without ".qm", which QTranslator tries first with it.
    const QString folder = qtFolder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : qtFolder;
    const QString qt = QStringLiteral("qtbase_%1").arg(language);
    if (QFileInfo(QDir(folder).filePath(qt + QStringLiteral(".qm"))).isFile() && m_qt.load(qt, folder)) {
        QCoreApplication::installTranslator(&m_qt);
        m_qtLoaded = true;
    }
    // Installed last, so the game's own words come before Qt's.
    const QFileInfo own(gameTranslation(language));
    if (own.isFile() && m_game.load(own.completeBaseName(), own.path())) {
        QCoreApplication::installTranslator(&m_game);
        m_gameLoaded = true;
    }
}
