/*
 * Takes the user through an import: choose the list, choose the target, run the import under a
 * progress dialog, then tell the outcome. Cancelling either choice ends the flow before the import
 * is started. The choices are gathered in a Request, and the Report that comes back decides both
 * what is told and what run() returns.
 */
#include "ui/import/import_word_list_flow.h"

#include "ui/import/import_names.h"
#include "ui/import/import_summary_dialog.h"
#include "ui/import/import_target_dialog.h"
#include "core/import/word_list_format.h"
#include "ui/widgets/busy_pointer.h"
#include "core/files/game_folder.h"
#include "core/seams/prompts.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QProgressDialog>

namespace {

// The progress dialog comes up only for an import that takes longer than this.
constexpr int ShowAfterMs = 400;

} // namespace

ImportWordListFlow::ImportWordListFlow(const GameFolder &folder, const Services &services, QWidget *parent)
    : m_folder(folder)
    , m_services(services)
    , m_parent(parent)
{
}

QStringList ImportWordListFlow::fileFilters()
{
    // The patterns in brackets are what the file chooser matches: only the words before them change.
    return {tr("Word lists (*.txt *.csv *.kvtml)"), tr("Text files (*.txt)"), tr("CSV files (*.csv)"),
            tr("KVTML files (*.kvtml *.xml)"), tr("All files (*)")};
}

bool ImportWordListFlow::run()
{
    const QString list = chooseList();
    if (list.isEmpty())
        return false;
    const std::optional<WordListImport::Request> request = chooseTarget(list);
    if (!request)
        return false;
    //: %1 is the word list's file name.
    QProgressDialog progress(tr("Importing %1...").arg(QFileInfo(list).fileName()), tr("Cancel"), 0, 1000,
                             m_parent);
    progress.setObjectName(QString::fromLatin1(ImportNames::Progress));
    progress.setWindowTitle(tr("Import Word List"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumWidth(360);
    progress.setMinimumDuration(ShowAfterMs);
    // With closing and resetting both off, reaching 1000 does not make the dialog vanish or start
    // over; run() closes it once the import has returned.
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    WordListImport::Report report;
    {
        // The inner block ends the busy pointer before a message or the summary opens.
        BusyPointer busy;
        report = import(*request, progressOf(progress));
    }
    progress.close();
    tell(report);
    // False covers a cancelled choice as well as an import whose report has no new catalog, so it
    // does not by itself mean failure.
    return report.created;
}

QString ImportWordListFlow::chooseList()
{
    QFileDialog dialog(m_parent, tr("Import Word List"), QDir::homePath());
    dialog.setObjectName(QString::fromLatin1(ImportNames::FileDialog));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilters(fileFilters());
    m_services.runModal(dialog);
    if (dialog.result() != QDialog::Accepted)
        return {};
    // value(0) gives an empty string if nothing is selected, which run() treats like a cancelled
    // choice.
    return dialog.selectedFiles().value(0);
}

std::optional<WordListImport::Request> ImportWordListFlow::chooseTarget(const QString &listPath)
{
    // Only a plain text list makes the target dialog show its category row.
    const bool plain = wordListFormatOf(listPath) == WordListFormat::Text;
    const QString suggested = WordListImport::defaultTitle(listPath, WordListImport::peekTitle(listPath));
    ImportTargetDialog dialog(m_folder, QFileInfo(listPath).fileName(), suggested, plain, m_services.prompts,
                              m_parent);
    m_services.runModal(dialog);
    if (dialog.result() != QDialog::Accepted)
        return std::nullopt;
    WordListImport::Request request;
    request.listPath = listPath;
    // Set for every format. Where the row was hidden, the box stays on its first entry and this is
    // 1.
    request.category = dialog.category();
    if (dialog.newCatalog()) {
        request.title = dialog.title();
        // The file name is made from the title, so the title has to be set first. For an existing
        // catalog the title stays unset.
        request.catalog = WordListImport::newCatalogName(m_folder, request.title);
    } else {
        request.catalog = dialog.catalog();
    }
    return request;
}

WordListImport::Report ImportWordListFlow::import(const WordListImport::Request &request,
                                                  const WordListImport::Progress &progress)
{
    return WordListImport::run(m_folder, request, progress);
}

void ImportWordListFlow::tell(const WordListImport::Report &report)
{
    // Cancelling is looked at first, so it gets its own message and neither the failure check nor
    // the summary follows.
    if (report.cancelled) {
        m_services.prompts.message(m_parent, tr("The import was cancelled: no catalog was changed."));
        return;
    }
    if (!tellFailure(m_services.prompts, m_parent, report.result, report.action))
        return;
    ImportSummaryDialog dialog(report, m_parent);
    m_services.runModal(dialog);
}

WordListImport::Progress ImportWordListFlow::progressOf(QProgressDialog &dialog)
{
    // The function holds a reference to the dialog, which must outlive it; in run() it does. The
    // import reports thousandths, so 250 fills a quarter of the bar. For a modal progress dialog
    // setValue() also processes events, so a click on Cancel is seen before wasCanceled() is
    // asked. Returning false means the user wants to stop.
    return [&dialog](int permille) {
        dialog.setValue(permille);
        return !dialog.wasCanceled();
    };
}
