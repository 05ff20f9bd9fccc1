#pragma once

#include <QString>

#include <array>
#include <cstddef>

// The four sounds of a round, in the order of their records in "Sound.CFG".
enum class GameSound
{
    Pop,    // a wrong letter pops a quibbet
    Click,  // a right letter
    Win,
    Lose,
};

inline constexpr std::size_t GameSoundCount = 4;
inline constexpr std::array<GameSound, GameSoundCount> AllGameSounds = {GameSound::Pop, GameSound::Click,
                                                                        GameSound::Win, GameSound::Lose};

// The name each sound has until the player chooses another, spelt as the
// game's built-in sound files.
QString defaultSoundName(GameSound sound);

// One wave file name per sound.
class SoundNames
{
public:
    SoundNames();  // the defaults

    QString &operator[](GameSound sound) { return m_names[static_cast<std::size_t>(sound)]; }
    const QString &operator[](GameSound sound) const { return m_names[static_cast<std::size_t>(sound)]; }

private:
    std::array<QString, GameSoundCount> m_names;
};
