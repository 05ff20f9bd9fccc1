#include "media/picture_setup_dialog.h"

#include "media/pcx_image.h"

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

PictureSetupDialog::PictureSetupDialog(GameState &state, Services services, QuibbetPictures pictures,
                                       QWidget *mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_state(state), m_services(std::move(services)), m_pictures(std::move(pictures))
{
    setObjectName(QStringLiteral("SelPic"));
    setWindowTitle(QStringLiteral("Choose Pictures"));
    auto *layout = new QHBoxLayout(this);

    auto *grid = new QGridLayout;
    for (int k = 0; k < QuibbetCount; ++k) {
        auto *frame = new QFrame(this);
        frame->setObjectName(QStringLiteral("Frame5%1").arg(k));
        frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        auto *frameLayout = new QVBoxLayout(frame);
        frameLayout->setContentsMargins(2, 2, 2, 2);
        auto *pic = new QLabel(frame);
        pic->setObjectName(QStringLiteral("QuibPic%1").arg(k));
        pic->setFixedSize(PreviewSize);
        pic->setScaledContents(true);
        pic->setAccessibleName(QStringLiteral("Quibbet %1").arg(k + 1));
        pic->setPixmap(m_pictures.shown[static_cast<size_t>(k)]);
        frameLayout->addWidget(pic);
        grid->addWidget(frame, k / 3, k % 3);
        m_quibPic[static_cast<size_t>(k)] = pic;
    }
    layout->addLayout(grid);

    auto *side = new QVBoxLayout;
    auto *listCaption = new QLabel(QStringLiteral("Picture files:"), this);
    m_file1 = new QListWidget(this);
    m_file1->setObjectName(QStringLiteral("File1"));
    m_file1->setAccessibleName(QStringLiteral("Picture files"));
    listCaption->setBuddy(m_file1);
    // Name filters match in any case: "*.PCX;*.BMP" lists strip.pcx too.
    m_file1->addItems(m_state.folder.list({QStringLiteral("*.PCX"), QStringLiteral("*.BMP")}));
    side->addWidget(listCaption);
    side->addWidget(m_file1, 1);
    auto *defaultButton = new QPushButton(QStringLiteral("&Default Quibbets"), this);
    defaultButton->setObjectName(QStringLiteral("BtnDefault"));
    defaultButton->setIcon(QIcon(QPixmap::fromImage(packedImage(QStringLiteral("icons/quibbets")))));
    defaultButton->setAutoDefault(false);
    side->addWidget(defaultButton);
    auto *cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("Command2"));
    cancel->setAutoDefault(false);
    side->addWidget(cancel);
    side->addStretch();
    auto *ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setAutoDefault(false);
    side->addWidget(ok);
    layout->addLayout(side);

    connect(m_file1, &QListWidget::currentItemChanged, this,
            [this](QListWidgetItem *item) { fileSelected(item); });
    connect(defaultButton, &QPushButton::clicked, this, &PictureSetupDialog::chooseDefault);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ok, &QPushButton::clicked, this, &PictureSetupDialog::accept);

    setFixedSize(sizeHint());
    centreForm(this, mainWindow, CentreOn::MainWindow);
}

QPixmap PictureSetupDialog::preview(int k) const
{
    return m_quibPic[static_cast<size_t>(k)]->pixmap();
}

void PictureSetupDialog::fileSelected(QListWidgetItem *item)
{
    if (item && !chooseFile(item->text())) {
        // Back to the file whose pictures are shown, so that OK never names
        // a file other than the strip it puts on the quibbets.
        const QSignalBlocker blocker(m_file1);
        const QList<QListWidgetItem *> shown = m_file1->findItems(m_loadedFile, Qt::MatchExactly);
        if (shown.isEmpty()) {
            m_file1->setCurrentItem(nullptr);
            m_file1->clearSelection();
        } else {
            m_file1->setCurrentItem(shown.first());
        }
    }
}

bool PictureSetupDialog::chooseFile(const QString &fileName)
{
    busyPointer();
    PictureStrip strip;
    const bool loaded = strip.setPicture(readPicture(m_state.folder.filePath(fileName)));
    normalPointer();
    if (!loaded) {
        m_services.prompts.message(this, twoLines(QStringLiteral("\"%1\" cannot be read as a picture.").arg(fileName),
                                                  QStringLiteral("The pictures stay as they are.")));
        return false;
    }
    m_picClip1 = strip;
    m_loadedFile = fileName;
    showStrip(m_picClip1);
    return true;
}

void PictureSetupDialog::chooseDefault()
{
    m_picClip1 = m_pictures.builtIn;
    m_loadedFile.clear();
    showStrip(m_picClip1);
}

void PictureSetupDialog::showStrip(const PictureStrip &strip)
{
    for (int k = 0; k < QuibbetCount; ++k)
        m_quibPic[static_cast<size_t>(k)]->setPixmap(strip.cell(k));
}

void PictureSetupDialog::accept()
{
    for (int k = m_state.missCount; k < QuibbetCount; ++k) {
        if (m_pictures.setQuibbet)
            m_pictures.setQuibbet(k, preview(k));
    }
    const QList<QListWidgetItem *> selected = m_file1->selectedItems();
    m_state.settings.pictureFile = selected.isEmpty() ? QString() : selected.first()->text();
    if (!m_picClip1.isNull() && m_pictures.setCurrentStrip)
        m_pictures.setCurrentStrip(m_picClip1);
    QDialog::accept();
}
