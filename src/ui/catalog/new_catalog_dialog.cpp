/*
 * Lets the player fill eight fields and turns them into a catalog header on disk. The fields sit
 * in one array that ties the code together: slot 0 is the title, slots 1 to 6 the categories and
 * slot 7 the file name. A change of title puts a suggested name in slot 7, and a file picked in
 * the list loads its header over the fields. "&OK" takes one copy of the fields through a
 * decision, perhaps a question, and then the write; the dialog closes as accepted once that has
 * succeeded.
 */
#include "ui/catalog/new_catalog_dialog.h"

#include "core/catalog/catalog_file.h"
#include "core/catalog/catalog_name.h"
#include "ui/catalog/new_catalog_dialog_names.h"
#include "ui/widgets/centre_form.h"
#include "ui/widgets/control_box.h"
#include "ui/widgets/enter_presses.h"
#include "core/files/file_result.h"
#include "ui/widgets/list_choice.h"
#include "core/files/fixed_text.h"
#include "core/seams/prompts.h"
#include "core/game/game.h"
#include "core/state/records.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// These index both Rows and m_fields, which must keep the same order. Category k, counted from 0,
// lies between them at slot k + 1.
constexpr int TitleField = 0;
constexpr int FileNameField = 7;

struct Row
{
    // Marked for translation but kept as the source text, since a constant table cannot call tr();
    // buildControls translates it.
    const char *label;
    int panelIndex;  // index in the label array the fields were first drawn with
};

// The order here is the order on the screen and of the Enter key. The two numberings differ: row 0
// becomes field "Text1" with label "Panel3D1_6", row 1 becomes "Text2" with "Panel3D1_0".
constexpr std::array<Row, 8> Rows{{
    {QT_TRANSLATE_NOOP("NewCatalogDialog", "Catalog Name:"), 6},
    {QT_TRANSLATE_NOOP("NewCatalogDialog", "Category Name 1:"), 0},
    {QT_TRANSLATE_NOOP("NewCatalogDialog", "Category Name 2:"), 1},
    {QT_TRANSLATE_NOOP("NewCatalogDialog", "Category Name 3:"), 2},
    {QT_TRANSLATE_NOOP("NewCatalogDialog", "Category Name 4:"), 3},
    {QT_TRANSLATE_NOOP("NewCatalogDialog", "Category Name 5:"), 4},
    {QT_TRANSLATE_NOOP("NewCatalogDialog", "Category Name 6:"), 5},
    {QT_TRANSLATE_NOOP("NewCatalogDialog", "File Name:"), 7},
}};

} // namespace

NewCatalogDialog::NewCatalogDialog(Game &game, Prompts &prompts, QWidget *mainWindow,
                                   QWidget *parent)
    : QDialog(parent ? parent : mainWindow, TitleBarOnly),
      m_game(game), m_prompts(prompts), m_folder(game.folder())
{
    refuseDesktopClose(*this);
    buildControls();
    listFiles();
    for (QLineEdit *field : m_fields)
        field->clear();
    // Clearing a field that is already empty emits no textChanged, so the suggestion for an empty
    // title is asked for directly.
    titleChanged(m_fields[TitleField]->text());
    adjustSize();
    centreForm(this, mainWindow, CentreOn::MainWindow);
    EnterPresses::install(this);
    m_fields[TitleField]->setFocus();
}

void NewCatalogDialog::buildControls()
{
    using namespace NewCatalogNames;
    setObjectName(QString::fromLatin1(Dialog));
    setWindowTitle(tr("Set up new file"));
    setModal(true);

    m_fileList = new QListWidget;
    m_fileList->setObjectName(QString::fromLatin1(FileList));
    m_fileList->setAccessibleName(tr("Catalog File Name:"));
    auto *fileFrame = new QGroupBox(tr("Catalog File Name:"));
    (new QVBoxLayout(fileFrame))->addWidget(m_fileList);

    m_cancelButton = new QPushButton(tr("&Cancel"));
    m_cancelButton->setObjectName(QString::fromLatin1(CancelButton));
    // A push button in a QDialog is auto-default unless told otherwise, and Enter could then press
    // Cancel.
    m_cancelButton->setAutoDefault(false);
    m_okButton = new QPushButton(tr("&OK"));
    m_okButton->setObjectName(QString::fromLatin1(OkButton));
    // Enter in a field only moves on (see eventFilter); on the focused "&OK" it presses it.
    m_okButton->setAutoDefault(true);

    auto *left = new QVBoxLayout;
    left->addWidget(fileFrame, 1);
    left->addWidget(m_cancelButton);
    left->addWidget(m_okButton);

    // Three frames without captions: the title, the six categories, the file name.
    auto *right = new QVBoxLayout;
    QGridLayout *grid = nullptr;
    const QFontMetrics metrics(font());
    for (size_t i = 0; i < Rows.size(); ++i) {
        // Rows 0, 1 and 7 each open a new frame; rows 2 to 6 join the grid opened by row 1. That
        // gives frames of one, six and one fields.
        if (i == 0 || i == 1 || i == FileNameField) {
            auto *frame = new QFrame;
            frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
            grid = new QGridLayout(frame);
            grid->setColumnStretch(1, 1);
            right->addWidget(frame);
        }
        const QString caption = tr(Rows[i].label);
        auto *label = new QLabel(caption);
        label->setObjectName(QString::fromLatin1(LabelPrefix) + QString::number(Rows[i].panelIndex));
        label->setFrameStyle(QFrame::Panel | QFrame::Raised);
        label->setMargin(2);
        auto *field = new QLineEdit;
        field->setObjectName(QString::fromLatin1(FieldPrefix) + QString::number(i + 1));
        field->setAccessibleName(caption);
        field->setMinimumWidth(metrics.horizontalAdvance(QString(CatalogFile::TextLength, u'n')));
        label->setBuddy(field);
        field->installEventFilter(this);
        // Read once, before either widget is added, so that label and field share a row. A new
        // QGridLayout already counts one row, so the first pair lands in row 1 and the next in row
        // 2.
        const int row = grid->rowCount();
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1);
        m_fields[i] = field;
    }

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(right, 1);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_fields[TitleField], &QLineEdit::textChanged, this, &NewCatalogDialog::titleChanged);
    // Only the player's choice of a file loads its header over the fields;
    // the focus passing through the list (Tab from the file name) does not.
    new ListChoice(m_fileList, [this](int row) { fileChosen(row); });
    connect(m_okButton, &QPushButton::clicked, this, &NewCatalogDialog::confirm);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void NewCatalogDialog::listFiles()
{
    m_fileList->addItems(m_folder.list({QStringLiteral("*.cat")}));
}

void NewCatalogDialog::titleChanged(const QString &title)
{
    // This replaces whatever the file name field held, a name typed by hand included.
    m_fields[FileNameField]->setText(CatalogName::suggestFileName(title));
}

void NewCatalogDialog::fileChosen(int row)
{
    if (row < 0 || row >= m_fileList->count())
        return;
    const QString name = m_fileList->item(row)->text();
    // The game is told before the header is read, so a header that cannot be read does not hold
    // the choice back.
    m_game.chooseCatalogFile(name);
    CatalogFile::Header header;
    const FileResult read = CatalogFile::readHeader(m_folder, name, header);
    // After a failed read the title and categories keep their earlier text, while the file name
    // below still changes.
    if (read) {
        m_fields[TitleField]->setText(header.title);
        for (int k = 0; k < CatalogFile::CategoryCount; ++k)
            m_fields[static_cast<size_t>(k + 1)]->setText(header.names[static_cast<size_t>(k)]);
    }
    // Must come after the title is set: that change runs titleChanged, which would overwrite the
    // chosen file's name with a suggestion.
    m_fields[FileNameField]->setText(name);
    tellFailure(m_prompts, this, read, FileAction::Read);
}

NewCatalogSetup::Fields NewCatalogDialog::typedFields() const
{
    NewCatalogSetup::Fields fields;
    fields.title = m_fields[TitleField]->text();
    for (int k = 0; k < CatalogFile::CategoryCount; ++k)
        fields.names[static_cast<size_t>(k)] = m_fields[static_cast<size_t>(k + 1)]->text();
    fields.fileName = m_fields[FileNameField]->text();
    return fields;
}

void NewCatalogDialog::confirm()
{
    // Taken once, so the text that was judged is the text that is written, whatever messages come
    // between.
    const NewCatalogSetup::Fields fields = typedFields();
    const NewCatalogSetup::Decision decision = NewCatalogSetup::decide(m_folder, fields);
    if (decision.step == NewCatalogSetup::Step::Refused) {
        m_prompts.message(this, decision.message);
        return;
    }
    // A correction is told but does not stop the work; from here on the decision's file name
    // counts, not the typed one.
    if (!decision.correction.isEmpty())
        m_prompts.message(this, decision.correction);
    // "FIle" is how this question has always been titled.
    if (decision.step == NewCatalogSetup::Step::AskCreate
        && !m_prompts.askYesNo(this, tr("File Does Not Exist, Create?"), tr("FIle Not Found"),
                               Prompts::Icon::None)) {
        NewCatalogSetup::declineCreate(m_folder, decision.fileName);
        return;
    }
    const FileResult written = NewCatalogSetup::write(m_folder, decision.fileName, fields);
    // The dialog stays open with what was typed, to try another name.
    if (!tellFailure(m_prompts, this, written, FileAction::Write))
        return;
    accept();
}

bool NewCatalogDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !isEnterKey(*static_cast<QKeyEvent *>(event)))
        return QDialog::eventFilter(watched, event);
    // Enter moves on to the next field, and from the file name to "&OK"
    // without pressing it.
    for (size_t i = 0; i < m_fields.size(); ++i) {
        if (m_fields[i] != watched)
            continue;
        // From slot 6 the focus goes to slot 7, and from slot 7 to the button.
        if (i + 1 < m_fields.size())
            m_fields[i + 1]->setFocus();
        else
            m_okButton->setFocus();
        // Enter is used up here, so neither the field nor a default button acts on it as well.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
