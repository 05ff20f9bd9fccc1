#pragma once

#include "core/seams/help_launcher.h"
#include "core/seams/random_source.h"
#include "core/seams/sound_player.h"

#include <QList>
#include <QString>
#include <QStringList>

// Records the sounds asked for.
class FakeSoundPlayer : public SoundPlayer
{
public:
    void play(const QString &fileName) override { played.append(fileName); }
    QStringList played;
};

// Records help requests; showIndex answers `canStart`.
class FakeHelpLauncher : public HelpLauncher
{
public:
    bool showIndex() override { ++shows; return canStart; }
    void quit() override { ++quits; }
    bool canStart = true;
    int shows = 0;
    int quits = 0;
};

// Hands out scripted reals in turn, repeating the last one; counts seeds.
class ScriptedRandom : public RandomSource
{
public:
    explicit ScriptedRandom(QList<double> values = {0.0}) : values(std::move(values)) {}
    void seedFromClock() override { ++seeds; }
    double next() override
    {
        const double v = values.at(qMin(position, values.size() - 1));
        ++position;
        return v;
    }
    QList<double> values;
    qsizetype position = 0;
    int seeds = 0;
};
