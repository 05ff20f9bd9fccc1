#include "core/command/command_runner.h"

#include "core/command/command_line.h"
#include "core/command/folder_start.h"
#include "core/import/word_list_command.h"
#include "core/files/game_folder.h"
#include "core/files/play_folder.h"

#include <QTextStream>

CommandRunner::CommandRunner(QTextStream &out, QTextStream &err, const QString &programName,
                             const QStringList &sampleFolders)
    : m_out(out),
      m_err(err),
      m_programName(programName),
      m_sampleFolders(sampleFolders)
{
}

int CommandRunner::run(const CommandLine &line)
{
    switch (line.action()) {
    case CommandLine::Action::Help:
        m_out << CommandLine::helpText(m_programName);
        m_out.flush();
        return Success;
    case CommandLine::Action::Version:
        m_out << CommandLine::versionText() << '\n';
        m_out.flush();
        return Success;
    case CommandLine::Action::Import:
        return importWordList(line);
    case CommandLine::Action::Export:
        return exportCatalog(line);
    case CommandLine::Action::Error:
        m_err << m_programName << ": " << line.error() << '\n'
              //: %1 is the program's name.
              << tr("Try '%1 --help' for the options.").arg(m_programName) << '\n';
        m_err.flush();
        return UsageError;
    case CommandLine::Action::Play:
        break;
    }
    //: Printed after the program's name and a colon.
    m_err << m_programName << ": " << tr("the game needs a window.") << '\n';
    m_err.flush();
    return Failure;
}

int CommandRunner::importWordList(const CommandLine &line)
{
    const QString path = PlayFolder::choose(PlayFolder::fromEnvironment(line.folder(), false));
    const WordListCommand::ImportOptions options{
        line.importFile(), line.catalog(), line.categoryGiven() ? QString::number(line.category()) : QString(),
        line.title()};
    // Every option is checked before anything is made: a refused one leaves
    // no new folder and no copied samples behind.
    const int refused = WordListCommand::checkImport(GameFolder(path), options, m_err);
    if (refused >= 0) {
        m_err.flush();
        return refused;
    }
    // The import writes a catalog: it opens the folder as the game does, and
    // waits for no game playing in it.
    FolderStart start(path, FolderLock::Holder::Import);
    if (start.open(m_sampleFolders) != FolderStart::Outcome::Ready) {
        tell(start.message());
        return Failure;
    }
    if (!start.message().isEmpty())
        tell(start.message());
    const int code = WordListCommand::runImport(start.folder(), options, m_out, m_err);
    m_out.flush();
    m_err.flush();
    return code;
}

int CommandRunner::exportCatalog(const CommandLine &line)
{
    // The export only reads: it takes no lock and makes nothing.
    const GameFolder folder(PlayFolder::choose(PlayFolder::fromEnvironment(line.folder(), false)));
    const WordListCommand::ExportOptions options{
        line.catalog(), line.exportFormat() == CommandLine::ExportFormat::Csv ? QStringLiteral("csv") : QString(), {}};
    const int code = WordListCommand::runExport(folder, options, m_out, m_err);
    m_out.flush();
    m_err.flush();
    return code;
}

void CommandRunner::tell(const QString &message)
{
    QString lines = message;
    lines.replace(QChar(13), QLatin1Char('\n'));
    m_err << lines << '\n';
    m_err.flush();
}
