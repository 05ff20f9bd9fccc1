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
        result.problem += QStringLiteral(" The sounds chosen are used until the game ends.");
        return result;
    }
    QStringList nextStart;
    for (GameSound sound : AllGameSounds) {
        const size_t i = static_cast<size_t>(sound);
        if (SoundRecords::fits(m_files[sound]) || qsizetype(i) >= kept.size())
            continue;
        const QString held = kept[qsizetype(i)];
        nextStart.append(held == defaultSoundName(sound)
                             ? QStringLiteral("%1 plays its default sound, \"%2\"").arg(caption(sound), held)
                             : QStringLiteral("%1 plays \"%2\", the file stored before").arg(caption(sound), held));
    }
    if (notice && !nextStart.isEmpty()) {
        *notice = twoLines(QStringLiteral("The file chosen for %1 cannot be stored in \"Sound.CFG\": its name is "
                                          "longer than 100 characters or holds characters the file cannot keep.")
                               .arg(unstorable().join(QStringLiteral(", "))),
                           QStringLiteral("It is used until the game ends. At the next start, %1.")
                               .arg(nextStart.join(QStringLiteral("; "))));
    }
    return result;
}

QString SoundChoice::caption(GameSound sound)
{
    static const std::array<QString, GameSoundCount> captions = {
        QStringLiteral("Quibbet Pop"), QStringLiteral("Letter Click"), QStringLiteral("Win Game"),
        QStringLiteral("Lose Game")};
    return captions[static_cast<size_t>(sound)];
}
