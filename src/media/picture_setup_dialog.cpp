/*
 * Shows the quibbet previews beside a list of picture files and hands the result to the main
 * window through two callbacks. Picking a file or the default strip updates m_chosenStrip,
 * m_choice and the preview labels together, so that the three describe the same strip. Quibbets
 * and settings are changed in accept(), which reads the pictures back from the preview labels;
 * Cancel goes to QDialog::reject and leaves them alone.
 */
#include "media/picture_setup_dialog.h"

#include "media/pcx_image.h"
#include "media/picture_setup_dialog_names.h"

#include "platform/busy_pointer.h"
#include "platform/centre_form.h"
#include "platform/packed_image.h"
#include "platform/prompts.h"

#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

constexpr QSize PreviewSize(94, 122);

} // namespace

// The state is held by reference and has to outlive the dialog. The pictures are moved into
// m_pictures, so the body must read the member and not the emptied parameter.
PictureSetupDialog::PictureSetupDialog(GameState &state, Services services, QuibbetPictures pictures,
                                       QWidget *mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_state(state), m_services(std::move(services)), m_pictures(std::move(pictures)), m_choice(state.missCount)
{
    using namespace PictureSetupNames;
    setObjectName(QString::fromLatin1(Dialog));
    setWindowTitle(QStringLiteral("Choose Pictures"));
    auto *layout = new QHBoxLayout(this);

    auto *grid = new QGridLayout;
    for (int k = 0; k < QuibbetCount; ++k) {
        auto *frame = new QFrame(this);
        frame->setObjectName(QString::fromLatin1(FramePrefix) + QString::number(k));
        frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        auto *frameLayout = new QVBoxLayout(frame);
        frameLayout->setContentsMargins(2, 2, 2, 2);
        auto *pic = new QLabel(frame);
        pic->setObjectName(QString::fromLatin1(PreviewPrefix) + QString::number(k));
        pic->setFixedSize(PreviewSize);
        pic->setScaledContents(true);
        pic->setAccessibleName(QStringLiteral("Quibbet %1").arg(k + 1));
        // The previews start as copies of what the main window shows, so an already popped quibbet
        // begins with an empty label.
        pic->setPixmap(m_pictures.shown[static_cast<size_t>(k)]);
        frameLayout->addWidget(pic);
        // Three previews to a row: k = 4 goes to row 1, column 1.
        grid->addWidget(frame, k / 3, k % 3);
        m_previews[static_cast<size_t>(k)] = pic;
    }
    layout->addLayout(grid);

    auto *side = new QVBoxLayout;
    auto *listCaption = new QLabel(QStringLiteral("Picture files:"), this);
    m_pictureFileList = new QListWidget(this);
    m_pictureFileList->setObjectName(QString::fromLatin1(PictureFileList));
    m_pictureFileList->setAccessibleName(QStringLiteral("Picture files"));
    listCaption->setBuddy(m_pictureFileList);
    // Name filters match in any case: "*.PCX;*.BMP" lists strip.pcx too.
    m_pictureFileList->addItems(m_state.folder.list({QStringLiteral("*.PCX"), QStringLiteral("*.BMP")}));
    side->addWidget(listCaption);
    side->addWidget(m_pictureFileList, 1);
    auto *defaultButton = new QPushButton(QStringLiteral("&Default Quibbets"), this);
    defaultButton->setObjectName(QString::fromLatin1(DefaultButton));
    defaultButton->setIcon(QIcon(QPixmap::fromImage(packedImage(QStringLiteral("icons/quibbets")))));
    // With autoDefault off on all three buttons, Enter in the file list does not press one of
    // them.
    defaultButton->setAutoDefault(false);
    side->addWidget(defaultButton);
    auto *cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel->setObjectName(QString::fromLatin1(CancelButton));
    cancel->setAutoDefault(false);
    side->addWidget(cancel);
    side->addStretch();
    auto *ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QString::fromLatin1(OkButton));
    ok->setAutoDefault(false);
    side->addWidget(ok);
    layout->addLayout(side);

    // Mouse and arrow keys both change the current item, so either loads the file at once. The
    // item is null when the list has no current one.
    connect(m_pictureFileList, &QListWidget::currentItemChanged, this,
            [this](QListWidgetItem *item) { fileSelected(item); });
    connect(defaultButton, &QPushButton::clicked, this, &PictureSetupDialog::chooseDefault);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ok, &QPushButton::clicked, this, &PictureSetupDialog::accept);

    setFixedSize(sizeHint());
    centreForm(this, mainWindow, CentreOn::MainWindow);
}

// The index is not checked: k must lie between 0 and QuibbetCount - 1.
QPixmap PictureSetupDialog::preview(int k) const
{
    return m_previews[static_cast<size_t>(k)]->pixmap();
}

void PictureSetupDialog::fileSelected(QListWidgetItem *item)
{
    // A null item means that nothing is current, and there is no file to load. When loading fails,
    // chooseFile has already told the user, and what remains is to put the list right.
    if (item && !chooseFile(item->text())) {
        // Back to the file whose pictures are shown, so that OK never names
        // a file other than the strip it puts on the quibbets.
        const QSignalBlocker blocker(m_pictureFileList);
        // The blocker above keeps the setCurrentItem calls below from coming back here and loading
        // the file a second time.
        const QList<QListWidgetItem *> shown =
            m_pictureFileList->findItems(m_choice.shownFile(), Qt::MatchExactly);
        if (shown.isEmpty()) {
            m_pictureFileList->setCurrentItem(nullptr);
            // Cleared as well as the current item, because accept() takes the file name from the
            // selection.
            m_pictureFileList->clearSelection();
        } else {
            m_pictureFileList->setCurrentItem(shown.first());
        }
    }
}

// Reads into a local strip first. The members and previews are touched after the load has
// succeeded, which is what lets a failed file leave them as they were.
bool PictureSetupDialog::chooseFile(const QString &fileName)
{
    PictureStrip strip;
    bool loaded = false;
    {
        // The inner block ends the busy pointer before the message box below can open.
        const BusyPointer busy;
        loaded = strip.setPicture(readPicture(m_state.folder.filePath(fileName)));
    }
    if (!loaded) {
        m_services.prompts.message(this, twoLines(QStringLiteral("\"%1\" cannot be read as a picture.").arg(fileName),
                                                  QStringLiteral("The pictures stay as they are.")));
        return false;
    }
    m_chosenStrip = strip;
    m_choice.fileLoaded(fileName);
    showStrip(m_chosenStrip);
    return true;
}

// Takes the same three steps as a loaded file, but has no failure path since the built-in strip
// came with the constructor.
void PictureSetupDialog::chooseDefault()
{
    m_chosenStrip = m_pictures.builtIn;
    m_choice.defaultChosen();
    showStrip(m_chosenStrip);
}

// Fills every preview, also those of popped quibbets. The labels therefore do not tell which
// quibbets are still there; accept() has to ask m_choice for that.
void PictureSetupDialog::showStrip(const PictureStrip &strip)
{
    for (int k = 0; k < QuibbetCount; ++k)
        m_previews[static_cast<size_t>(k)]->setPixmap(strip.cell(k));
}

void PictureSetupDialog::accept()
{
    // Popped quibbets stay empty; the others take the previews.
    if (m_pictures.setQuibbet) {
        for (const int k : m_choice.quibbetsToChange())
            m_pictures.setQuibbet(k, preview(k));
    }
    // At most the first selected entry counts; with nothing selected an empty name goes through
    // PictureChoice::pictureFile.
    const QList<QListWidgetItem *> selected = m_pictureFileList->selectedItems();
    m_state.settings.pictureFile = PictureChoice::pictureFile(selected.isEmpty() ? QString() : selected.first()->text());
    // Both callbacks are optional and tested before use. m_chosenStrip is null until a file or the
    // default has been picked, so pressing OK straight away leaves the strip for later rounds as
    // it is.
    if (m_choice.stripChosen() && !m_chosenStrip.isNull() && m_pictures.setCurrentStrip)
        m_pictures.setCurrentStrip(m_chosenStrip);
    QDialog::accept();
}
