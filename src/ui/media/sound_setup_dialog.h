#pragma once

#include "core/media/sound_choice.h"
#include "core/state/game_sound.h"
#include "ui/services/services.h"

#include <QDialog>
#include <QString>

#include <array>
#include <optional>

class ElidedPathLabel;
class Game;
class Panel3D;
class QComboBox;
class QListWidget;
class QRadioButton;

// "Sound Setup": chooses the wave file of each of the four game sounds from
// a drive, directory and file list, plays the choice, goes back to the
// built-in names, and has the game store the four names in "Sound.CFG" on
// OK. A view over a SoundChoice, the working copy of the four files, taken
// from the game's sounds in effect; the caller puts soundsToUse() into effect.
class SoundSetupDialog : public QDialog
{
    Q_OBJECT

public:
    // The lists start in `startFolder` (the play folder).
    SoundSetupDialog(Game &game, const QString &startFolder, Services services, QWidget *mainWindow);

    // The sounds the game plays from now on, once the dialog has closed:
    // after OK the four files chosen; after Cancel the built-in names when
    // "&Restore Default" was pressed (they are in effect at once, even when
    // the player cancels), otherwise none: the sounds stay as they were.
    std::optional<SoundNames> soundsToUse() const;

    // The folder the directory list shows.
    QString directory() const { return m_directory; }
    // Shows a folder in the directory list and its wave files in the file
    // list; false (and nothing changed) when the folder cannot be read. A
    // relative path is taken from the folder shown.
    bool setDirectory(const QString &path);
    // The file roots a player can reach: the root, the home folder and the
    // mounted volumes that are ready.
    static QStringList driveRoots();

    // The working copy: what each sound's file is until OK or Cancel.
    const SoundChoice &choice() const { return m_choice; }

    void chooseFile(const QString &fileName);  // a file picked in File1
    void test();                                // "&Test"
    void restoreDefault();                      // "&Restore Default"

private:
    void loadSteps();
    void showChoice();
    void driveChosen(int index);
    void directoryActivated(const QString &entry);
    void accept() override;

    Game &m_game;
    SoundNames m_inEffect;
    Services m_services;
    QWidget *m_mainWindow;
    QString m_directory;
    SoundChoice m_choice;
    bool m_defaultsRestored = false;
    QComboBox *m_driveList = nullptr;
    ElidedPathLabel *m_folderPath = nullptr;
    QListWidget *m_folderList = nullptr;
    QListWidget *m_waveFileList = nullptr;
    std::array<QRadioButton *, GameSoundCount> m_soundOptions{};
    std::array<Panel3D *, GameSoundCount> m_filePanels{};
};
