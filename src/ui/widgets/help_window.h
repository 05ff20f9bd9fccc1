#pragma once

#include <QDialog>
#include <QString>

class QTextBrowser;

// The game's own small help viewer: the built-in help page in a window of its
// own, for when the desktop has no program that can show it.
class HelpWindow : public QDialog
{
    Q_OBJECT

public:
    // Shows the page of the language the game speaks.
    explicit HelpWindow(QWidget *parent = nullptr);
    // Shows the page of `language` ("de", "fr", ...; English for any other).
    explicit HelpWindow(const QString &language, QWidget *parent = nullptr);

    QTextBrowser *browser() const { return m_browser; }

    // The help page built in for `language` ("de", "de_AT", "fr-CA"...), as a
    // resource path: ":/help/index_de.html" and the like, the English page
    // ":/help/index.html" for English and for a language it has no page for.
    static QString pagePath(const QString &language);
    // The language of the translation the game speaks ("de", "es", "fr"),
    // English when none is installed or it names no language the game speaks.
    static QString spokenLanguage();

private:
    QTextBrowser *m_browser;
};
