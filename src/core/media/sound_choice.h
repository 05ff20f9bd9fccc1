#pragma once

#include "core/files/file_result.h"
#include "core/state/game_sound.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class GameFolder;

// Sound Setup's working copy of the four sound files, without the window:
// which sound is selected, the file chosen for each exactly as chosen, and
// what OK stores and puts into effect.
class SoundChoice
{
    Q_DECLARE_TR_FUNCTIONS(SoundChoice)

public:
    explicit SoundChoice(const SoundNames &inEffect = SoundNames());

    GameSound selected() const { return m_selected; }
    void select(GameSound sound) { m_selected = sound; }

    // The file of a sound as chosen, and as its panel shows it, in capitals.
    QString file(GameSound sound) const { return m_files[sound]; }
    QString shown(GameSound sound) const { return file(sound).toUpper(); }

    // A file chosen in a folder becomes the selected sound's: the folder and
    // the name, each trimmed of blanks, joined by one separator.
    void choose(const QString &directory, const QString &fileName);
    // What "&Test" plays: the selected sound's file, trimmed.
    QString testFile() const;

    // The names OK puts into effect: each file trimmed of blanks.
    SoundNames names() const;
    // The captions of the sounds whose file "Sound.CFG" cannot keep (longer
    // than 100 characters, or characters beyond one byte): those are used
    // for this run only.
    QStringList unstorable() const;
    // Records 1 to 4 of "Sound.CFG", one per sound, each file as chosen. A
    // file the record cannot keep is not written (SoundRecords::write says
    // what its record holds then); `notice`, when given, receives what the
    // player must be told about those: that the file is used for this run
    // only and what the next start plays instead. Empty when every file was
    // stored or the store failed.
    FileResult store(const GameFolder &folder, QString *notice = nullptr) const;

    // The caption of a sound's option.
    static QString caption(GameSound sound);

private:
    SoundNames m_files;
    GameSound m_selected = GameSound::Pop;
};
