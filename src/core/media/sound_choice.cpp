#include "core/media/sound_choice.h"

#include "core/media/sound_records.h"
#include "core/files/fixed_text.h"
#include "core/seams/prompts.h"
#include "core/state/records.h"

#include <QDir>

#include <array>

SoundChoice::SoundChoice(const SoundNames &inEffect) : m_files(inEffect) {}

void SoundChoice::choose(const QString &directory, const QString &fileName)
{
    m_files[m_selected] = QDir(trimBlanks(directory)).filePath(trimBlanks(fileName));
}

QString SoundChoice::testFile() const
{
    return trimBlanks(m_files[m_selected]);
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

FileResult SoundChoice::store(const GameFolder &folder, QString *notice) const
{
    QStringList files;
    for (GameSound sound : AllGameSounds)
        files.append(m_files[sound]);
    QStringList kept;
    FileResult result = SoundRecords::write(folder, files, &kept);
    if (notice)
        notice->clear();
    if (!result) {
        result.problem += u' ' + tr("The sounds chosen are used until the game ends.");
        return result;
    }
    QStringList nextStart;
    for (GameSound sound : AllGameSounds) {
        const size_t i = static_cast<size_t>(sound);
        if (SoundRecords::fits(m_files[sound]) || qsizetype(i) >= kept.size())
            continue;
        const QString held = kept[qsizetype(i)];
        if (held == defaultSoundName(sound)) {
            //: One of the sounds played at the next start; %1 is the sound's caption ("Win Game"),
            //: %2 its file name.
            nextStart.append(tr("%1 plays its default sound, \"%2\"").arg(caption(sound), held));
        } else {
            //: One of the sounds played at the next start; %1 is the sound's caption ("Win Game"),
            //: %2 its file name.
            nextStart.append(tr("%1 plays \"%2\", the file stored before").arg(caption(sound), held));
        }
    }
    if (notice && !nextStart.isEmpty()) {
        //: %1 names the sounds, as "Win Game, Lose Game".
        *notice = twoLines(tr("The file chosen for %1 cannot be stored in \"Sound.CFG\": its name is "
                              "longer than 100 characters or holds characters the file cannot keep.")
                               .arg(unstorable().join(QStringLiteral(", "))),
                           //: %1 tells what each sound plays then, joined by "; ".
                           tr("It is used until the game ends. At the next start, %1.")
                               .arg(nextStart.join(QStringLiteral("; "))));
    }
    return result;
}

QString SoundChoice::caption(GameSound sound)
{
    // The captions of Sound Setup's options, in the order of the sounds.
    static constexpr std::array<const char *, GameSoundCount> captions = {
        QT_TRANSLATE_NOOP("SoundChoice", "Quibbet Pop"), QT_TRANSLATE_NOOP("SoundChoice", "Letter Click"),
        QT_TRANSLATE_NOOP("SoundChoice", "Win Game"), QT_TRANSLATE_NOOP("SoundChoice", "Lose Game")};
    return tr(captions[static_cast<size_t>(sound)]);
}
