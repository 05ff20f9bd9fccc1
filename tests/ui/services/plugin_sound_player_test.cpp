/*
 * Checks that the sound module is loaded by the first play() and not by the constructor, and that
 * a path with no module leaves the player unloaded.
 */
#include "ui/services/plugin_sound_player.h"

#include "quibbets_test.h"

#include <QRegularExpression>
#include <QTest>

class PluginSoundPlayerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loadsTheModuleAtTheFirstSound()
    {
        PluginSoundPlayer player(QStringLiteral(QUIBBETS_SOUND_MODULE));
        QVERIFY(!player.loaded());
        player.play(QStringLiteral("Pop.wav"));
        QVERIFY(player.loaded());
        player.play(QStringLiteral("Camclick.wav"));
        QVERIFY(player.loaded());
    }

    void withoutTheModuleTheGameIsSilent()
    {
        PluginSoundPlayer player(QStringLiteral("/nonexistent/quibbets_sound"));
        // Has to come before play(); the test fails if no warning matching the pattern is given.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Sound is off")));
        player.play(QStringLiteral("Pop.wav"));
        player.play(QStringLiteral("Pop.wav"));  // tried once only
        QVERIFY(!player.loaded());
    }
};

QUIBBETS_TEST_MAIN(PluginSoundPlayerTest)
#include "plugin_sound_player_test.moc"
