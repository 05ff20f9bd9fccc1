#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// What the player asked for on the command line. Parsed before any window
// exists: --help, --version, --import and --export run without a display, so
// the program makes its QApplication only when the game is to be shown.
class CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    enum class Action {
        Play,    // show the game
        Help,    // print the help text
        Version, // print the name and version
        Import,  // bring a word list into a catalog
        Export,  // write a catalog's phrases to standard output
        Error,   // the arguments make no sense: error() says why
    };
    enum class ExportFormat { Text, Csv };

    // The category a plain text list goes to when --category is not given.
    static constexpr int DefaultCategory = 1;
    static constexpr int CategoryCount = 6;

    // `arguments` as main() receives them, the program name first. The
    // words of a refusal are those of the language installed when it is
    // called: the language asked for is known first (language()), so that
    // the caller can install it and parse again.
    static CommandLine parse(const QStringList &arguments);
    // The text --help prints, naming the program as `programName`.
    static QString helpText(const QString &programName);
    // The line --version prints.
    static QString versionText();

    Action action() const { return m_action; }
    // True when the action shows the game, so needs a display.
    bool needsWindow() const { return m_action == Action::Play; }
    // Why the arguments were refused (Action::Error), one line.
    QString error() const { return m_error; }

    // --folder DIR as given (empty when not given); --desktop.
    QString folder() const { return m_folder; }
    bool desktop() const { return m_desktop; }

    // --import FILE, --catalog NAME.CAT, --category N (1 to 6), --title TEXT.
    QString importFile() const { return m_importFile; }
    QString catalog() const { return m_catalog; }
    int category() const { return m_category; }
    bool categoryGiven() const { return m_categoryGiven; }
    QString title() const { return m_title; }

    // --export NAME.CAT (catalog() names it too), --format text|csv.
    ExportFormat exportFormat() const { return m_format; }

    // --language CODE as the language it names ("de" for "de_AT"); empty
    // when not given, so the desktop's language is spoken. Known also when
    // other arguments are refused, so that the refusal is said in it.
    QString language() const { return m_language; }

private:
    Action m_action = Action::Play;
    QString m_error;
    QString m_folder;
    bool m_desktop = false;
    QString m_importFile;
    QString m_catalog;
    int m_category = DefaultCategory;
    bool m_categoryGiven = false;
    QString m_title;
    ExportFormat m_format = ExportFormat::Text;
    QString m_language;
};
