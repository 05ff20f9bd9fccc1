/*
 * Builds its whole content in the constructor: the summary text, the skipped lines when there are
 * some, and an OK button. The report is read only while the box is built and no reference to it is
 * kept.
 */
#include "ui/import/import_summary_dialog.h"

#include "ui/import/import_names.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

ImportSummaryDialog::ImportSummaryDialog(const WordListImport::Report &report, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QString::fromLatin1(ImportNames::SummaryDialog));
    setWindowTitle(tr("Import Word List"));
    setModal(true);

    auto *layout = new QVBoxLayout(this);
    QString text = WordListImport::summary(report);
    // The text takes a second line here, since QChar(10) is the line feed. Giving arg both values
    // at once fills the places in one pass, so a title that itself contains "%2" is left as typed.
    if (report.created)
        //: %1 is the catalog's title, %2 its file name.
        text += QChar(10) + tr("The new catalog \"%1\" is %2.").arg(report.title, report.catalog);
    auto *summary = new QLabel(text);
    summary->setObjectName(QString::fromLatin1(ImportNames::SummaryText));
    summary->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    layout->addWidget(summary);

    if (report.skipped > 0) {
        auto *label = new QLabel(tr("&Skipped lines:"));
        auto *list = new QPlainTextEdit;
        list->setObjectName(QString::fromLatin1(ImportNames::SkippedList));
        list->setReadOnly(true);
        list->setLineWrapMode(QPlainTextEdit::NoWrap);
        list->setPlainText(skippedLines(report).join(QChar(10)));
        list->setAccessibleName(tr("Skipped lines"));
        list->setMinimumSize(480, 160);
        label->setBuddy(list);
        layout->addWidget(label);
        layout->addWidget(list, 1);
    }

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}

QStringList ImportSummaryDialog::skippedLines(const WordListImport::Report &report)
{
    QStringList lines;
    for (const WordListImport::Skipped &skipped : report.details)
        lines.append(WordListImport::describe(skipped));
    // The report counts every skipped line in skipped but may hold fewer in details. With 250
    // skipped and 200 detailed, the closing line says 50 more; with equal numbers there is none.
    const qint64 more = report.skipped - report.details.size();
    if (more > 0)
        //: Closes the list of skipped lines; %1 is how many more were skipped.
        lines.append(tr("... and %1 more.").arg(more));
    return lines;
}
