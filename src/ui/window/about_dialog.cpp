/*
 * Builds the whole box in its constructor: a framed name panel and version row above an OK button
 * that accepts the dialog. Contents come first, then the fixed size taken from them, then the
 * placing over the main window.
 */
#include "ui/window/about_dialog.h"

#include "ui/widgets/centre_form.h"
#include "ui/widgets/control_box.h"
#include "ui/widgets/panel3d.h"
#include "core/files/version.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

AboutDialog::AboutDialog(QWidget *mainWindow)
    : QDialog(mainWindow, TitleBarOnly)
{
    refuseDesktopClose(*this);
    setObjectName(QStringLiteral("About"));
    // No title text. An empty title would make the window system show the
    // program's name there instead, so the title is one blank; a screen
    // reader still hears what the box is.
    setWindowTitle(QStringLiteral(" "));
    setAccessibleName(tr("About Quibbets"));
    auto *layout = new QVBoxLayout(this);
    auto *frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    auto *frameLayout = new QVBoxLayout(frame);
    auto *name = new Panel3D(frame);
    name->setObjectName(QStringLiteral("Panel3D1"));
    // Marked for translation but kept in its source form, so the caption can be compared with it
    // below.
    const char gameName[] = QT_TR_NOOP("QUIBBETS phrase game");
    name->setCaption(tr(gameName));
    name->setBevels(Panel3D::Raised, Panel3D::Inset);
    name->setBevelWidth(2);
    name->setCaptionStyle(Panel3D::CaptionStyle::RaisedHeavy);
    name->setCaptionColor(QColor(0, 0, 128));
    QFont serif(QStringLiteral("Serif"));
    serif.setStyleHint(QFont::Serif);
    serif.setPointSize(16);
    serif.setBold(true);
    name->setFont(serif);
    // A translated name longer than the designed panel widens it.
    const bool translated = name->caption() != QLatin1String(gameName);
    // Measured after the bevels and font are set, as both count. The bevels and margins take 14
    // pixels, so a translated text 320 wide asks for 320 + 14 + 8 = 342, while a short one stays
    // at 300.
    name->setMinimumSize(translated ? std::max(300, name->widthForCaption() + 8) : 300, 48);
    frameLayout->addWidget(name);
    // Made without a parent; addLayout below hands it to frameLayout.
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(new QLabel(tr("Version:"), frame));
    auto *version = new QLabel(tr("%1 (32 Bit)").arg(QStringLiteral(QUIBBETS_VERSION)), frame);
    version->setObjectName(QStringLiteral("Version"));
    row->addWidget(version);
    row->addStretch();
    frameLayout->addLayout(row);
    layout->addWidget(frame);
    auto *ok = new QPushButton(tr("&OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setDefault(true);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // The size hint covers only what the layout holds by now, so widgets must be added above this
    // line.
    setFixedSize(sizeHint());
    centreForm(this, mainWindow, CentreOn::MainWindow);
}
