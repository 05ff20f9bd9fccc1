/*
 * Holds a working copy of the sound file names, one per game sound, apart from the names in
 * effect. choose() changes the entry of the selected sound; names() and store() give the result to
 * the caller.
 */
#include "media/sound_choice.h"

#include "media/sound_records.h"
#include "platform/fixed_text.h"
#include "state/records.h"

#include <QDir>

#include <array>

SoundChoice::SoundChoice(const SoundNames &inEffect) : m_files(inEffect) {}

void SoundChoice::choose(const QString &directory, const QString &fileName)
{
    // "/snd" and "pop.wav" give "/snd/pop.wav"; a file name that is already absolute is taken
    // without the directory.
    m_files[m_selected] = QDir(trimBlanks(directory)).filePath(trimBlanks(fileName));
}

QString SoundChoice::testFile() const
{
    return trimBlanks(m_files[m_selected]);
}

void SoundChoice::restoreDefaults()
{
    m_files = SoundNames();
    m_selected = GameSound::Pop;
}

SoundNames SoundChoice::names() const
{
    SoundNames names;
    for (GameSound sound : AllGameSounds)
        names[sound] = trimBlanks(m_files[sound]);
    return names;
}

QStringList SoundChoice::unstorable() const
{
    QStringList captions;
    for (GameSound sound : AllGameSounds) {
        if (!SoundRecords::fits(m_files[sound]))
            captions.append(caption(sound));
    }
    return captions;
}

FileResult SoundChoice::store(const GameFolder &folder) const
{
    QStringList files;
    // The order here decides the record: the first sound goes into record 1.
    for (GameSound sound : AllGameSounds)
        files.append(m_files[sound]);
    FileResult result = SoundRecords::write(folder, files);
    // The chosen names stay in m_files after a failed write, and the sentence is added to the
    // reason already given.
    if (!result)
        result.problem += QStringLiteral(" The sounds chosen are used until the game ends.");
    return result;
}

QString SoundChoice::caption(GameSound sound)
{
    // The order must follow the GameSound values, which serve as the index.
    static const std::array<QString, GameSoundCount> captions = {
        QStringLiteral("Quibbet Pop"), QStringLiteral("Letter Click"), QStringLiteral("Win Game"),
        QStringLiteral("Lose Game")};
    return captions[static_cast<size_t>(sound)];
}
