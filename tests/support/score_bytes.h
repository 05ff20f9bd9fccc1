#pragma once

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <array>

// Score records spelt out byte by byte, independently of the game's own encoder.
struct ScoreBytes
{
    QByteArray name;  // raw, padded here to 25 with blanks
    qint16 spare1 = 0;
    qint16 gamesWon = 0;
    std::array<qint16, 6> tally{};  // tally[k - 1] is TallyK
    qint16 spare2 = 0;
    qint16 spare3 = 0;

    QByteArray bytes() const
    {
        QByteArray b = name.left(25);
        b.append(QByteArray(25 - b.size(), ' '));
        const auto put = [&b](qint16 v) {
            char two[2];
            qToLittleEndian<qint16>(v, two);
            b.append(two, 2);
        };
        put(spare1);
        put(gamesWon);
        for (int k = 6; k >= 1; --k)  // Tally6 is stored first
            put(tally[static_cast<size_t>(k - 1)]);
        put(spare2);
        put(spare3);
        return b;
    }
};

inline ScoreBytes scoreOf(const QByteArray &name, qint16 gamesWon)
{
    ScoreBytes s;
    s.name = name;
    s.gamesWon = gamesWon;
    return s;
}
