#pragma once

#include "platform/game_sound.h"
#include "platform/services.h"

#include <QDialog>
#include <QString>

#include <array>

class Panel3D;
class QComboBox;
class QLabel;
class QListWidget;
class QRadioButton;
struct GameState;

// "Sound Setup": chooses the wave file of each of the four game sounds from
// a drive, directory and file list, plays the choice, goes back to the
// built-in names, and stores the four names in "Sound.CFG" on OK.
class SoundSetupDialog : public QDialog
{
    Q_OBJECT

public:
    SoundSetupDialog(GameState &state, Services services, QWidget *mainWindow);

    // The folder the directory list shows.
    QString directory() const { return m_directory; }
    // Shows a folder in the directory list and its wave files in the file
    // list; false (and nothing changed) when the folder cannot be read.
    bool setDirectory(const QString &path);
    // The file roots a player can reach: the root, the home folder and the
    // mounted volumes that are ready.
    static QStringList driveRoots();

    void chooseFile(const QString &fileName);  // a file picked in File1
    void test();                                // "&Test"
    void restoreDefault();                      // "&Restore Default"

private:
    void loadSteps();
    void setLabel(int index, const QString &text);
    int selectedOption() const;
    void driveChosen(int index);
    void directoryActivated(const QString &entry);
    void accept() override;

    GameState &m_state;
    Services m_services;
    QWidget *m_mainWindow;
    QString m_directory;
    QComboBox *m_drive1 = nullptr;
    QListWidget *m_dir1 = nullptr;
    QListWidget *m_file1 = nullptr;
    std::array<QRadioButton *, GameSoundCount> m_option{};
    std::array<Panel3D *, GameSoundCount> m_panel{};
    std::array<QLabel *, GameSoundCount> m_label{};  // the working copy of the four names
};
