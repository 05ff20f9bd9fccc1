#pragma once

#include "core/import/word_list_import.h"

#include <QDialog>

// What an import did: the summary line and, when phrases were passed over,
// the list of them with why, in a box the player can scroll.
class ImportSummaryDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ImportSummaryDialog(const WordListImport::Report &report, QWidget *parent = nullptr);

    // The lines of the skipped list, with a closing line when more were
    // skipped than are listed.
    static QStringList skippedLines(const WordListImport::Report &report);
};
