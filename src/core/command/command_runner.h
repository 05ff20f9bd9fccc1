#pragma once

#include <QCoreApplication>
#include <QStringList>

class CommandLine;
class QTextStream;

// Carries out what the command line asks for that needs no window: the help,
// the version, a refusal of the arguments, the import of a word list and the
// export of a catalog. Needs a QCoreApplication, never a display.
class CommandRunner
{
    Q_DECLARE_TR_FUNCTIONS(CommandRunner)

public:
    // Exit codes.
    static constexpr int Success = 0;
    static constexpr int Failure = 1;     // the work could not be done; stderr says why
    static constexpr int UsageError = 2;  // the arguments make no sense

    // `programName` is how the help names the program; `sampleFolders` where
    // the sample catalogs lie (see PlayFolder::sampleFolders).
    CommandRunner(QTextStream &out, QTextStream &err, const QString &programName, const QStringList &sampleFolders);

    // Runs `line`, whose action is anything but Play; returns the exit code.
    int run(const CommandLine &line);

private:
    int importWordList(const CommandLine &line);
    int exportCatalog(const CommandLine &line);
    // Prints a message meant for a message box (lines joined by a carriage
    // return) on stderr, one line each.
    void tell(const QString &message);

    QTextStream &m_out;
    QTextStream &m_err;
    QString m_programName;
    QStringList m_sampleFolders;
};
