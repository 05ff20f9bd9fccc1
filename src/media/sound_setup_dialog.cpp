/*
 * Lets the user pick a WAV file for each game sound, hear it and store the choice. The directory
 * and file lists show m_directory, which setDirectory() alone changes; picking a file puts its
 * path into the label of the checked radio button. These hidden labels carry the pending choice:
 * test() plays from them, and accept() copies them to the record file and to m_state.sounds. One
 * index, the GameSound value, links buttons, panels, labels and captions.
 */
#include "media/sound_setup_dialog.h"

#include "media/sound_records.h"

#include "platform/busy_pointer.h"
#include "platform/centre_form.h"
#include "platform/fixed_text.h"
#include "platform/panel3d.h"
#include "platform/prompts.h"
#include "platform/sound_player.h"
#include "state/game_state.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStorageInfo>
#include <QVBoxLayout>

namespace {

const QString ParentEntry = QStringLiteral("..");

// Indexed by GameSound value, like the widget arrays, so the order must stay the same as in that
// type.
const std::array<QString, GameSoundCount> Captions = {
    QStringLiteral("Quibbet Pop"), QStringLiteral("Letter Click"), QStringLiteral("Win Game"),
    QStringLiteral("Lose Game")};

} // namespace

// The main window is kept besides being the parent, because loadSteps() centres the dialog on it
// again later.
SoundSetupDialog::SoundSetupDialog(GameState &state, Services services, QWidget *mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_state(state), m_services(std::move(services)), m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("SelFile"));
    setWindowTitle(QStringLiteral("Sound Setup"));
    auto *layout = new QVBoxLayout(this);

    auto *upper = new QFrame(this);
    upper->setObjectName(QStringLiteral("Frame1"));
    upper->setFrameStyle(QFrame::Box | QFrame::Sunken);
    auto *upperLayout = new QGridLayout(upper);
    auto *driveCaption = new QLabel(QStringLiteral("Drives:"), upper);
    m_drive1 = new QComboBox(upper);
    m_drive1->setObjectName(QStringLiteral("Drive1"));
    m_drive1->setAccessibleName(QStringLiteral("Drives"));
    driveCaption->setBuddy(m_drive1);
    auto *dirCaption = new QLabel(QStringLiteral("Directories:"), upper);
    m_dir1 = new QListWidget(upper);
    m_dir1->setObjectName(QStringLiteral("Dir1"));
    m_dir1->setAccessibleName(QStringLiteral("Directories"));
    dirCaption->setBuddy(m_dir1);
    auto *fileCaption = new QLabel(QStringLiteral("Wave files (*.wav):"), upper);
    m_file1 = new QListWidget(upper);
    m_file1->setObjectName(QStringLiteral("File1"));
    m_file1->setAccessibleName(QStringLiteral("Wave files"));
    fileCaption->setBuddy(m_file1);
    upperLayout->addWidget(driveCaption, 0, 0);
    upperLayout->addWidget(m_drive1, 1, 0);
    upperLayout->addWidget(dirCaption, 2, 0);
    upperLayout->addWidget(m_dir1, 3, 0);
    upperLayout->addWidget(fileCaption, 0, 1);
    upperLayout->addWidget(m_file1, 1, 1, 3, 1);
    upperLayout->setColumnMinimumWidth(0, 200);
    upperLayout->setColumnMinimumWidth(1, 180);
    layout->addWidget(upper);

    auto *lower = new QFrame(this);
    lower->setObjectName(QStringLiteral("Frame2"));
    lower->setFrameStyle(QFrame::Box | QFrame::Sunken);
    auto *lowerLayout = new QGridLayout(lower);
    for (size_t i = 0; i < GameSoundCount; ++i) {
        // Object names count from 1 while the arrays and grid rows count from 0: i = 2 makes
        // Option3, Panel3D3 and Label3 in row 2.
        const int n = static_cast<int>(i) + 1;
        // Radio buttons with the same parent exclude each other, so sharing the lower frame is
        // what keeps a single sound selected.
        auto *option = new QRadioButton(Captions[i], lower);
        option->setObjectName(QStringLiteral("Option%1").arg(n));
        option->setLayoutDirection(Qt::RightToLeft);  // the caption stands left of the button
        auto *panel = new Panel3D(lower);
        panel->setObjectName(QStringLiteral("Panel3D%1").arg(n));
        panel->setBevels(Panel3D::Inset, Panel3D::None);
        panel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        panel->setAccessibleName(Captions[i]);
        panel->setMinimumSize(320, 22);
        // Never shown: it keeps the path exactly as chosen, while the panel beside it shows the
        // path in capitals.
        auto *label = new QLabel(lower);
        label->setObjectName(QStringLiteral("Label%1").arg(n));
        label->hide();
        lowerLayout->addWidget(option, n - 1, 0);
        lowerLayout->addWidget(panel, n - 1, 1);
        m_option[i] = option;
        m_panel[i] = panel;
        m_label[i] = label;
    }
    layout->addWidget(lower);

    auto *buttons = new QHBoxLayout;
    auto makeButton = [this, buttons](const QString &caption, const char *name) {
        auto *button = new QPushButton(caption, this);
        button->setObjectName(QString::fromLatin1(name));
        // Keeps Enter in the lists for activating an entry instead of pressing a button.
        button->setAutoDefault(false);
        buttons->addWidget(button);
        return button;
    };
    QPushButton *cancel = makeButton(QStringLiteral("&Cancel"), "Command6");
    QPushButton *testButton = makeButton(QStringLiteral("&Test"), "Command1");
    QPushButton *restore = makeButton(QStringLiteral("&Restore Default"), "Command7");
    QPushButton *ok = makeButton(QStringLiteral("&OK"), "Command5");
    layout->addLayout(buttons);

    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(testButton, &QPushButton::clicked, this, &SoundSetupDialog::test);
    connect(restore, &QPushButton::clicked, this, &SoundSetupDialog::restoreDefault);
    connect(ok, &QPushButton::clicked, this, &SoundSetupDialog::accept);
    connect(m_dir1, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { directoryActivated(item->text()); });
    connect(m_file1, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { chooseFile(item->text()); });
    // Activation covers the keyboard. A double click may call chooseFile twice, which just sets
    // the same text again.
    connect(m_file1, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) { chooseFile(item->text()); });

    // The lists start in the game's own folder, on the volume that holds it.
    const QStringList roots = driveRoots();
    m_drive1->addItems(roots);
    // Has to come before the volume lookup, which reads the m_directory set here.
    setDirectory(QDir::currentPath());
    const QString here = QStorageInfo(m_directory).rootPath();
    const qsizetype home = roots.indexOf(QDir::homePath());
    // The home entry wins over the volume when the game runs below it: from "/home/user/game" the
    // list shows "/home/user", not "/". A volume that is not listed gives -1, which std::max turns
    // into the first entry.
    m_drive1->setCurrentIndex(QDir::currentPath().startsWith(QDir::homePath()) && home >= 0
                                  ? static_cast<int>(home)
                                  : static_cast<int>(std::max<qsizetype>(roots.indexOf(here), 0)));
    // This signal comes from the user's choice and not from setCurrentIndex, so filling and
    // presetting the list does not change the directory.
    connect(m_drive1, &QComboBox::activated, this, &SoundSetupDialog::driveChosen);

    // The size is fixed while the panels are still empty, so long paths cannot widen the dialog,
    // and before loadSteps() centres it, so that the final size is used.
    setFixedSize(sizeHint());
    loadSteps();
}

// The root and home directories come first, followed by mounted volumes that are ready. The
// constructor finds its preset by searching this list, and driveChosen() uses the entry text as a
// path.
QStringList SoundSetupDialog::driveRoots()
{
    QStringList roots{QDir::rootPath(), QDir::homePath()};
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady() && !roots.contains(volume.rootPath()))
            roots.append(volume.rootPath());
    }
    return roots;
}

// Brings the dialog to its starting state from m_state.sounds: the first sound selected, each
// label refilled. Text set by chooseFile() and not yet accepted is overwritten.
void SoundSetupDialog::loadSteps()
{
    m_option[0]->setChecked(true);
    for (GameSound sound : AllGameSounds)
        setLabel(static_cast<int>(sound), m_state.sounds[sound]);
    centreForm(this, m_mainWindow, CentreOn::MainWindow);
}

// The one place that writes a label, so the stored path and its panel stay in step. Capitals are
// for display: on a file system that tells case apart, "/SND/POP.WAV" is not "/snd/pop.wav", so
// code that needs the file must read the label.
void SoundSetupDialog::setLabel(int index, const QString &text)
{
    const size_t i = static_cast<size_t>(index);
    m_label[i]->setText(text);
    m_panel[i]->setCaption(text.toUpper());
    m_panel[i]->setAccessibleDescription(text.toUpper());
}

int SoundSetupDialog::selectedOption() const
{
    for (size_t i = 0; i < GameSoundCount; ++i) {
        if (m_option[i]->isChecked())
            return static_cast<int>(i);
    }
    // Falls back to the first sound, so callers can index the arrays without a check.
    return 0;
}

bool SoundSetupDialog::setDirectory(const QString &path)
{
    QDir dir(path);
    // All tests come before the first change, so on false the directory and both lists are as
    // before. On Unix the execute permission is what allows entering a directory; with read
    // permission alone its files could be listed but not opened.
    if (!dir.exists() || !dir.isReadable() || !QFileInfo(dir.absolutePath()).isExecutable())
        return false;
    // Cleaning removes the ".." that directoryActivated() appends: "/snd/old/.." is kept as
    // "/snd", so paths do not grow with each step up.
    m_directory = QDir::cleanPath(dir.absolutePath());
    m_dir1->clear();
    // The root has no parent, so it gets no such entry; NoDotAndDotDot below keeps the entry from
    // appearing twice elsewhere.
    if (!dir.isRoot())
        m_dir1->addItem(ParentEntry);
    m_dir1->addItems(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
    // Name filters match in any case unless told otherwise: POP.WAV is listed.
    m_file1->clear();
    m_file1->addItems(dir.entryList({QStringLiteral("*.wav")}, QDir::Files, QDir::Name | QDir::IgnoreCase));
    return true;
}

void SoundSetupDialog::driveChosen(int index)
{
    // A volume that cannot be read changes nothing: the lists keep what they
    // showed, and the drive list goes back to the volume they show.
    if (!setDirectory(m_drive1->itemText(index))) {
        const QSignalBlocker blocker(m_drive1);
        const qsizetype shown = m_drive1->findText(QStorageInfo(m_directory).rootPath());
        if (shown >= 0)
            m_drive1->setCurrentIndex(static_cast<int>(shown));
    }
}

void SoundSetupDialog::directoryActivated(const QString &entry)
{
    // One call serves subdirectories and the parent entry alike. The result can be ignored because
    // a directory that cannot be entered leaves the lists unchanged.
    setDirectory(QDir(m_directory).filePath(entry));
}

void SoundSetupDialog::chooseFile(const QString &fileName)
{
    busyPointer();
    // Touches the label of the checked sound and not m_state.sounds, so the choice takes effect
    // with OK. In "/snd", "pop.wav" becomes "/snd/pop.wav".
    setLabel(selectedOption(), QDir(trimBlanks(m_directory)).filePath(trimBlanks(fileName)));
    normalPointer();
}

void SoundSetupDialog::test()
{
    // Plays the pending choice, so a file can be heard before OK is pressed.
    m_services.sound.play(trimBlanks(m_label[static_cast<size_t>(selectedOption())]->text()));
}

void SoundSetupDialog::restoreDefault()
{
    m_state.sounds = SoundNames();
    loadSteps();
}

void SoundSetupDialog::accept()
{
    QStringList files;
    QStringList unstored;
    for (size_t i = 0; i < GameSoundCount; ++i) {
        // A name that does not fit is still appended, since the position in the list sets the
        // record number; SoundRecords::write passes over it.
        files.append(m_label[i]->text());
        // Such a choice is used for this run only, and its record left alone.
        if (!SoundRecords::fits(files.last()))
            unstored.append(Captions[i]);
    }
    const bool written = SoundRecords::write(m_state.soundRecord, files);
    // Done whether or not the write succeeded, which is what both messages below promise for the
    // running game.
    for (GameSound sound : AllGameSounds)
        m_state.sounds[sound] = trimBlanks(m_label[static_cast<size_t>(sound)]->text());

    // At most one message appears. A failed write comes first because it concerns all the sounds;
    // otherwise the captions of the names left out are joined, as in "Quibbet Pop, Win Game".
    if (!written) {
        m_services.prompts.message(this, twoLines(QStringLiteral("The sounds could not be stored in \"Sound.CFG\"."),
                                                  QStringLiteral("They are used until the game ends.")));
    } else if (!unstored.isEmpty()) {
        m_services.prompts.message(
            this, twoLines(QStringLiteral("The file chosen for %1 cannot be stored in \"Sound.CFG\": its name is "
                                          "longer than 100 characters or holds characters the file cannot keep.")
                               .arg(unstored.join(QStringLiteral(", "))),
                           QStringLiteral("It is used until the game ends; the next start plays the sound stored "
                                          "before.")));
    }
    // The dialog closes even after a failed write, since the choices are already in effect.
    QDialog::accept();
}
