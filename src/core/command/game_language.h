#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QTranslator>

// The language the game speaks: English, its source language, or one of its
// translations. The desktop's languages choose it (`--language` overrides
// them); installing it loads the game's own translation, built into the
// program, and Qt's own for the standard buttons and dialogs, from Qt's
// translations folder when it is there. Only the files of the one language
// are opened, no folder is listed, and English opens none.
class GameLanguage
{
public:
    // The source language: every text is written in it, nothing is loaded for it.
    static inline const QString English = QStringLiteral("en");

    // The language a code names ("de", "de-AT", "fr_CA", in any case) when
    // the game speaks it: "de", "en", "es" or "fr"; empty for any other.
    static QString match(QStringView code);

    // The first of the desktop's languages (QLocale::system().uiLanguages(),
    // so LANGUAGE, LC_ALL, LC_MESSAGES and LANG) that the game speaks;
    // English when it speaks none of them.
    static QString fromDesktop(const QStringList &uiLanguages);

    // The language asked for on the command line, else the desktop's.
    static QString choose(const QString &asked, const QStringList &uiLanguages);

    // The translation the game builds in for `language`, as a resource path.
    static QString gameTranslation(const QString &language);

    // Installs the translators of `language` in the running application:
    // the game's own and Qt's own "qtbase_<language>.qm" from `qtFolder`
    // (Qt's translations folder when empty). Either is passed over when it
    // is missing. English installs none. Call once, after the application
    // object exists; the translators stay installed while this object lives.
    void install(const QString &language, const QString &qtFolder = QString());

    // What install() loaded.
    bool gameTranslated() const { return m_gameLoaded; }
    bool qtTranslated() const { return m_qtLoaded; }

private:
    QTranslator m_game;
    QTranslator m_qt;
    bool m_gameLoaded = false;
    bool m_qtLoaded = false;
};
