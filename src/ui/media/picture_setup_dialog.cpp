#include "ui/media/picture_setup_dialog.h"

#include "ui/media/pcx_image.h"
#include "ui/media/picture_setup_dialog_names.h"

#include "ui/widgets/busy_pointer.h"
#include "ui/widgets/centre_form.h"
#include "ui/widgets/control_box.h"
#include "ui/widgets/enter_presses.h"
#include "ui/widgets/packed_image.h"
#include "core/seams/prompts.h"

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

PictureSetupDialog::PictureSetupDialog(QuibbetPictures pictures, int missCount, const GameFolder &folder,
                                       Services services, QWidget *mainWindow)
    : QDialog(mainWindow, TitleBarOnly),
      m_pictures(std::move(pictures)), m_folder(folder), m_services(std::move(services)), m_choice(missCount)
{
    refuseDesktopClose(*this);
    using namespace PictureSetupNames;
    setObjectName(QString::fromLatin1(Dialog));
    setWindowTitle(tr("Choose Pictures"));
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
        //: The preview of quibbet %1 (1 to 6), as a screen reader names it.
        pic->setAccessibleName(tr("Quibbet %1").arg(k + 1));
        pic->setPixmap(m_pictures.shown[static_cast<size_t>(k)]);
        frameLayout->addWidget(pic);
        grid->addWidget(frame, k / 3, k % 3);
        m_previews[static_cast<size_t>(k)] = pic;
    }
    layout->addLayout(grid);

    auto *side = new QVBoxLayout;
    auto *listCaption = new QLabel(tr("Picture files:"), this);
    m_pictureFileList = new QListWidget(this);
    m_pictureFileList->setObjectName(QString::fromLatin1(PictureFileList));
    m_pictureFileList->setAccessibleName(tr("Picture files"));
    listCaption->setBuddy(m_pictureFileList);
    // Name filters match in any case: "*.PCX;*.BMP" lists strip.pcx too.
    m_pictureFileList->addItems(m_folder.list({QStringLiteral("*.PCX"), QStringLiteral("*.BMP")}));
    side->addWidget(listCaption);
    side->addWidget(m_pictureFileList, 1);
    auto *defaultButton = new QPushButton(tr("&Default Quibbets"), this);
    defaultButton->setObjectName(QString::fromLatin1(DefaultButton));
    defaultButton->setIcon(QIcon(QPixmap::fromImage(packedImage(QStringLiteral("icons/quibbets")))));
    defaultButton->setAutoDefault(false);
    side->addWidget(defaultButton);
    auto *cancel = new QPushButton(tr("&Cancel"), this);
    cancel->setObjectName(QString::fromLatin1(CancelButton));
    cancel->setAutoDefault(false);
    side->addWidget(cancel);
    side->addStretch();
    auto *ok = new QPushButton(tr("&OK"), this);
    ok->setObjectName(QString::fromLatin1(OkButton));
    ok->setAutoDefault(false);
    side->addWidget(ok);
    layout->addLayout(side);

    // Only a selection the player makes loads a file: the list starts
    // without one, and the focus coming to it (which makes its first entry
    // current, not selected) loads nothing.
    m_pictureFileList->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(m_pictureFileList, &QListWidget::itemSelectionChanged, this, &PictureSetupDialog::selectionChanged);
    connect(defaultButton, &QPushButton::clicked, this, &PictureSetupDialog::chooseDefault);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ok, &QPushButton::clicked, this, &PictureSetupDialog::accept);

    setFixedSize(sizeHint());
    centreForm(this, mainWindow, CentreOn::MainWindow);
    EnterPresses::install(this);
}

QPixmap PictureSetupDialog::preview(int k) const
{
    return m_previews[static_cast<size_t>(k)]->pixmap();
}

void PictureSetupDialog::selectionChanged()
{
    const QList<QListWidgetItem *> selected = m_pictureFileList->selectedItems();
    // A selection taken away leaves the previews as they are: it comes back
    // to the file they show.
    if (selected.isEmpty() || (m_choice.stripChosen() && selected.first()->text() == m_choice.shownFile()))
        selectShownFile();
    else
        chooseFile(selected.first()->text());
}

void PictureSetupDialog::selectShownFile()
{
    const QSignalBlocker blocker(m_pictureFileList);
    const QList<QListWidgetItem *> shown = m_choice.shownFile().isEmpty()
        ? QList<QListWidgetItem *>()
        : m_pictureFileList->findItems(m_choice.shownFile(), Qt::MatchExactly);
    if (shown.isEmpty()) {
        m_pictureFileList->clearSelection();
    } else {
        m_pictureFileList->setCurrentItem(shown.first());
        shown.first()->setSelected(true);
    }
}

bool PictureSetupDialog::chooseFile(const QString &fileName)
{
    PictureStrip strip;
    bool loaded = false;
    FileResult read;
    {
        const BusyPointer busy;
        QImage picture;
        // A file the folder refuses (not a regular file, too big) is no
        // picture either: the player is told why.
        read = readPicture(m_folder.filePath(fileName), picture);
        loaded = read.ok() && strip.setPicture(picture);
    }
    if (!loaded) {
        // Back to the file whose pictures are shown before the message, so
        // that nothing the message box does to the focus loads it again.
        selectShownFile();
        // Named as the list shows it, whether it was refused, unreadable or
        // a picture no strip can be cut from.
        read = FileResult::failure(fileName, read.ok() ? tr("No pictures can be cut from it.") : read.problem,
                                   read.ok() ? FileFault::Contents : read.fault);
        tellFailure(m_services.prompts, this, read, FileAction::ChoosePicture);
        return false;
    }
    m_chosenStrip = strip;
    m_choice.fileLoaded(fileName);
    showStrip(m_chosenStrip);
    selectShownFile();
    return true;
}

void PictureSetupDialog::chooseDefault()
{
    m_chosenStrip = m_pictures.builtIn;
    m_choice.defaultChosen();
    showStrip(m_chosenStrip);
    // No file is shown now: a click on the one selected before loads it again,
    // and OK names no file.
    selectShownFile();
}

void PictureSetupDialog::showStrip(const PictureStrip &strip)
{
    for (int k = 0; k < QuibbetCount; ++k)
        m_previews[static_cast<size_t>(k)]->setPixmap(strip.cell(k));
}

std::optional<PictureSetupDialog::Chosen> PictureSetupDialog::chosen() const
{
    if (result() != QDialog::Accepted)
        return std::nullopt;
    Chosen chosen;
    // Popped quibbets stay empty.
    for (const int k : m_choice.quibbetsToChange())
        chosen.quibbets.emplace_back(k, preview(k));
    if (m_choice.stripChosen()) {
        chosen.strip = m_chosenStrip;
        chosen.stripFile = m_choice.shownFile();
    }
    chosen.pictureFile = m_choice.pictureFile();
    return chosen;
}

void PictureSetupDialog::accept()
{
    const QList<QListWidgetItem *> selected = m_pictureFileList->selectedItems();
    m_choice.select(selected.isEmpty() ? QString() : selected.first()->text());
    QDialog::accept();
}
