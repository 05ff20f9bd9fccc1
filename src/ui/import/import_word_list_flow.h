#pragma once

#include "core/import/word_list_import.h"
#include "ui/services/services.h"

#include <QCoreApplication>

#include <optional>

class GameFolder;
class QProgressDialog;
class QWidget;

// "Import Word List...": the desktop's file chooser (text, CSV, KVTML),
// then where the list goes (a catalog, a new one's title, the category of
// a plain list), the import under a progress dialog that can cancel it,
// and what it did. Every dialog is shown through the services' runModal.
class ImportWordListFlow
{
    Q_DECLARE_TR_FUNCTIONS(ImportWordListFlow)

public:
    ImportWordListFlow(const GameFolder &folder, const Services &services, QWidget *parent);

    // True when the import made a new catalog, which lists of catalogs
    // already shown do not hold yet.
    bool run();

    // The steps, each on its own.
    QString chooseList();  // empty when the player cancels
    std::optional<WordListImport::Request> chooseTarget(const QString &listPath);
    WordListImport::Report import(const WordListImport::Request &request, const WordListImport::Progress &progress);
    void tell(const WordListImport::Report &report);

    // The progress a dialog shows; false once its Cancel is pressed.
    static WordListImport::Progress progressOf(QProgressDialog &dialog);

    static QStringList fileFilters();

private:
    const GameFolder &m_folder;
    Services m_services;
    QWidget *m_parent;
};
