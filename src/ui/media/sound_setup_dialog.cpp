/*
 * Builds the sound dialog and connects its two halves: the upper lists browse folders, the lower
 * options pick which sound a file is for. Every pick goes into m_choice, and the panels are
 * redrawn from it by showChoice. m_inEffect is what loadSteps starts m_choice from, so it has to
 * be up to date before that call. Nothing is stored until accept, and the caller asks soundsToUse
 * for the outcome after the dialog closes.
 */
#include "ui/media/sound_setup_dialog.h"

#include "ui/media/elided_path_label.h"
#include "ui/media/sound_setup_dialog_names.h"

#include "core/game/game.h"
#include "ui/widgets/busy_pointer.h"
#include "ui/widgets/centre_form.h"
#include "ui/widgets/control_box.h"
#include "ui/widgets/enter_presses.h"
#include "core/files/file_result.h"
#include "core/files/fixed_text.h"
#include "ui/widgets/panel3d.h"
#include "core/seams/prompts.h"
#include "core/seams/sound_player.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <QVBoxLayout>

namespace {

const QString ParentEntry = QStringLiteral("..");

} // namespace

SoundSetupDialog::SoundSetupDialog(Game &game, const QString &startFolder, Services services, QWidget *mainWindow)
    : QDialog(mainWindow, TitleBarOnly),
      m_game(game), m_inEffect(game.settings().sounds), m_services(std::move(services)), m_mainWindow(mainWindow)
{
    refuseDesktopClose(*this);
    using namespace SoundSetupNames;
    setObjectName(QString::fromLatin1(Dialog));
    setWindowTitle(tr("Sound Setup"));
    auto *layout = new QVBoxLayout(this);

    auto *upper = new QFrame(this);
    upper->setObjectName(QString::fromLatin1(UpperFrame));
    upper->setFrameStyle(QFrame::Box | QFrame::Sunken);
    auto *upperLayout = new QGridLayout(upper);
    auto *driveCaption = new QLabel(tr("Drives:"), upper);
    m_driveList = new QComboBox(upper);
    m_driveList->setObjectName(QString::fromLatin1(DriveList));
    m_driveList->setAccessibleName(tr("Drives"));
    driveCaption->setBuddy(m_driveList);
    auto *dirCaption = new QLabel(tr("Directories:"), upper);
    m_folderList = new QListWidget(upper);
    m_folderList->setObjectName(QString::fromLatin1(FolderList));
    m_folderList->setAccessibleName(tr("Directories"));
    dirCaption->setBuddy(m_folderList);
    // The folder the lists show, its middle left out when it is too long.
    m_folderPath = new ElidedPathLabel(upper);
    m_folderPath->setObjectName(QString::fromLatin1(FolderPath));
    m_folderPath->setAccessibleName(tr("Current folder"));
    auto *fileCaption = new QLabel(tr("Wave files (*.wav):"), upper);
    m_waveFileList = new QListWidget(upper);
    m_waveFileList->setObjectName(QString::fromLatin1(WaveFileList));
    m_waveFileList->setAccessibleName(tr("Wave files"));
    fileCaption->setBuddy(m_waveFileList);
    upperLayout->addWidget(driveCaption, 0, 0);
    upperLayout->addWidget(m_driveList, 1, 0);
    upperLayout->addWidget(dirCaption, 2, 0);
    upperLayout->addWidget(m_folderPath, 3, 0);
    upperLayout->addWidget(m_folderList, 4, 0);
    upperLayout->addWidget(fileCaption, 0, 1);
    // Spans rows 1 to 4, beside the drive list, the directory caption, the path and the folder
    // list.
    upperLayout->addWidget(m_waveFileList, 1, 1, 4, 1);
    upperLayout->setColumnMinimumWidth(0, 200);
    upperLayout->setColumnMinimumWidth(1, 180);
    layout->addWidget(upper);

    auto *lower = new QFrame(this);
    lower->setObjectName(QString::fromLatin1(LowerFrame));
    lower->setFrameStyle(QFrame::Box | QFrame::Sunken);
    auto *lowerLayout = new QGridLayout(lower);
    for (GameSound sound : AllGameSounds) {
        // The enum value indexes the arrays from 0, while object names count from 1: value 0 gives
        // "Option1" and "Panel3D1" in grid row 0.
        const size_t i = static_cast<size_t>(sound);
        const int n = static_cast<int>(i) + 1;
        const QString caption = SoundChoice::caption(sound);
        auto *option = new QRadioButton(caption, lower);
        option->setObjectName(QString::fromLatin1(OptionPrefix) + QString::number(n));
        option->setLayoutDirection(Qt::RightToLeft);  // the caption stands left of the button
        // Moving from one option to another toggles both, so the one being unchecked is ignored
        // and only the newly checked one reaches select().
        connect(option, &QRadioButton::toggled, this, [this, sound](bool checked) {
            if (checked)
                m_choice.select(sound);
        });
        auto *panel = new Panel3D(lower);
        panel->setObjectName(QString::fromLatin1(PanelPrefix) + QString::number(n));
        panel->setBevels(Panel3D::Inset, Panel3D::None);
        panel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // A long path is cut in the middle; the whole of it on hover and to a screen reader.
        panel->setElideLongCaption(true, Qt::ElideMiddle, Panel3D::WholeCaption::Always);
        panel->setAccessibleName(caption);
        panel->setMinimumSize(320, 22);
        lowerLayout->addWidget(option, n - 1, 0);
        lowerLayout->addWidget(panel, n - 1, 1);
        m_soundOptions[i] = option;
        m_filePanels[i] = panel;
    }
    layout->addWidget(lower);

    auto *buttons = new QHBoxLayout;
    auto makeButton = [this, buttons](const QString &caption, const char *name) {
        auto *button = new QPushButton(caption, this);
        button->setObjectName(QString::fromLatin1(name));
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a list
        // could then press one.
        button->setAutoDefault(false);
        buttons->addWidget(button);
        return button;
    };
    QPushButton *cancel = makeButton(tr("&Cancel"), CancelButton);
    QPushButton *testButton = makeButton(tr("&Test"), TestButton);
    QPushButton *restore = makeButton(tr("&Restore Default"), RestoreButton);
    QPushButton *ok = makeButton(tr("&OK"), OkButton);
    layout->addLayout(buttons);

    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(testButton, &QPushButton::clicked, this, &SoundSetupDialog::test);
    connect(restore, &QPushButton::clicked, this, &SoundSetupDialog::restoreDefault);
    connect(ok, &QPushButton::clicked, this, &SoundSetupDialog::accept);
    // item->text() returns a copy, which is needed because setDirectory clears the list and so
    // deletes the item while its name is still in use.
    connect(m_folderList, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { directoryActivated(item->text()); });
    // A click picks a file, and so does Enter through itemActivated. A double click can therefore
    // run chooseFile more than once with the same name.
    connect(m_waveFileList, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { chooseFile(item->text()); });
    connect(m_waveFileList, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) { chooseFile(item->text()); });

    // The lists start in the game's own folder, on the volume that holds it.
    const QStringList roots = driveRoots();
    m_driveList->addItems(roots);
    // m_directory is still empty here, so startFolder has to be absolute: a relative one would
    // stay relative and be refused.
    setDirectory(startFolder);
    const QString here = QStorageInfo(m_directory).rootPath();
    const qsizetype home = roots.indexOf(QDir::homePath());
    // With the roots "/", "/home/me" and "/mnt/disc", a start in "/home/me/game" selects index 1
    // although its volume may be "/", and a start in "/mnt/disc/game" selects index 2. A volume
    // that is not listed gives -1, which max turns into 0, the root.
    m_driveList->setCurrentIndex(startFolder.startsWith(QDir::homePath()) && home >= 0
                                  ? static_cast<int>(home)
                                  : static_cast<int>(std::max<qsizetype>(roots.indexOf(here), 0)));
    // activated follows the player's choice and not setCurrentIndex, so setting the index in code
    // does not reload the lists.
    connect(m_driveList, &QComboBox::activated, this, &SoundSetupDialog::driveChosen);

    // A long start folder does not widen the dialog, because the path label hints a width of 0.
    setFixedSize(sizeHint());
    EnterPresses::install(this);
    // Comes last because it uses the option and panel arrays filled above and centres the dialog,
    // whose size has to be settled by then.
    loadSteps();
}

QStringList SoundSetupDialog::driveRoots()
{
    // The root and the home folder come first, whatever is mounted. The contains check below then
    // skips the volume mounted at "/" and lists the same mount point only once.
    QStringList roots{QDir::rootPath(), QDir::homePath()};
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady() && !roots.contains(volume.rootPath()))
            roots.append(volume.rootPath());
    }
    return roots;
}

void SoundSetupDialog::loadSteps()
{
    // Replaced before the first option is checked, because its toggled handler calls select() on
    // m_choice, and a selection made earlier would be lost with the old copy.
    m_choice = SoundChoice(m_inEffect);
    m_soundOptions[0]->setChecked(true);
    showChoice();
    centreForm(this, m_mainWindow, CentreOn::MainWindow);
}

void SoundSetupDialog::showChoice()
{
    for (GameSound sound : AllGameSounds) {
        Panel3D *panel = m_filePanels[static_cast<size_t>(sound)];
        panel->setCaption(m_choice.shown(sound));
    }
}

bool SoundSetupDialog::setDirectory(const QString &path)
{
    // A relative name is a folder below the one shown, never one found from
    // the working folder.
    QDir dir(QDir(m_directory).filePath(path));
    // Every check comes before the first change to m_directory or the lists, so a refused folder
    // leaves them alone. On Unix, entering a folder takes its execute permission as well as the
    // read permission.
    if (QDir::isRelativePath(dir.path()) || !dir.exists() || !dir.isReadable() || !QFileInfo(dir.absolutePath()).isExecutable())
        return false;
    // cleanPath folds the parent entry away: ".." activated in "/games/quib" arrives as
    // "/games/quib/.." and is kept as "/games".
    m_directory = QDir::cleanPath(dir.absolutePath());
    m_folderPath->setPath(QDir::toNativeSeparators(m_directory));
    m_folderList->clear();
    if (!dir.isRoot())
        m_folderList->addItem(ParentEntry);
    m_folderList->addItems(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
    // Name filters match in any case unless told otherwise: POP.WAV is listed.
    m_waveFileList->clear();
    m_waveFileList->addItems(dir.entryList({QStringLiteral("*.wav")}, QDir::Files, QDir::Name | QDir::IgnoreCase));
    return true;
}

void SoundSetupDialog::driveChosen(int index)
{
    // A volume that cannot be read changes nothing: the lists keep what they
    // showed, and the drive list goes back to the volume they show.
    if (!setDirectory(m_driveList->itemText(index))) {
        const QSignalBlocker blocker(m_driveList);
        // With "/home/me/game" shown from the volume "/", the box goes back to "/", not to the
        // home entry. A volume missing from the list gives -1 and leaves the index alone.
        const qsizetype shown = m_driveList->findText(QStorageInfo(m_directory).rootPath());
        if (shown >= 0)
            m_driveList->setCurrentIndex(static_cast<int>(shown));
    }
}

void SoundSetupDialog::directoryActivated(const QString &entry)
{
    setDirectory(QDir(m_directory).filePath(entry));
}

void SoundSetupDialog::chooseFile(const QString &fileName)
{
    const BusyPointer busy;
    // No sound is named here, since the option buttons have already passed it to select(). The
    // list holds bare file names, so the folder goes along.
    m_choice.choose(m_directory, fileName);
    showChoice();
}

void SoundSetupDialog::test()
{
    m_services.sound.play(m_choice.testFile());
}

void SoundSetupDialog::restoreDefault()
{
    // The built-in names are in effect at once, even if the player cancels.
    m_inEffect = SoundNames();
    // Stays set for the life of the dialog: Restore Default, then another file, then Cancel still
    // makes soundsToUse() return the built-in names.
    m_defaultsRestored = true;
    // Rebuilds m_choice from m_inEffect, which drops the files picked so far.
    loadSteps();
}

std::optional<SoundNames> SoundSetupDialog::soundsToUse() const
{
    // Tested before the flag, so that files picked after Restore Default count when the player
    // presses OK.
    if (result() == QDialog::Accepted)
        return m_choice.names();
    if (m_defaultsRestored)
        return SoundNames();
    return std::nullopt;
}

void SoundSetupDialog::accept()
{
    const Game::SoundsStored stored = m_game.storeSounds(m_choice);
    if (tellFailure(m_services.prompts, this, stored.stored, FileAction::Write) && !stored.notice.isEmpty())
        m_services.prompts.message(this, stored.notice);
    // Runs whatever storeSounds reported: after a failed write the dialog still closes as
    // accepted, and soundsToUse() returns the chosen names.
    QDialog::accept();
}
