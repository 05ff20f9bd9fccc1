/*
 * Checks when a player is told that Qt's Wayland plugin is missing, and in which folders plugins
 * are looked for. Arguments, environment and plugin folders are all handed in as values, so each
 * case runs the same on every desktop and needs no window system. The table covers the order of
 * decision: the -platform argument, then QT_QPA_PLATFORM, then the display variables.
 */
#include "core/command/platform_plugin_check.h"

#include "quibbets_test.h"

#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>

// Before Qt opens the window system: a Wayland desktop without Qt's Wayland
// support gets the game's words on what to install, not Qt's abort.
class PlatformPluginCheckTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void missingWayland_data()
    {
        // The first three columns are the input; told says whether a message is expected, with an
        // empty message meaning that start-up may go on.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("environment");  // NAME=value
        QTest::addColumn<bool>("pluginThere");
        QTest::addColumn<bool>("told");
        const QStringList game{QStringLiteral("quibbets")};
        const QStringList waylandOnly{QStringLiteral("WAYLAND_DISPLAY=wayland-0")};
        const QStringList both{QStringLiteral("WAYLAND_DISPLAY=wayland-0"), QStringLiteral("DISPLAY=:0")};
        QTest::newRow("Wayland alone, no plugin") << game << waylandOnly << false << true;
        QTest::newRow("Wayland alone, plugin there") << game << waylandOnly << true << false;
        QTest::newRow("Wayland with XWayland: Qt falls back on X11") << game << both << false << false;
        QTest::newRow("X11 alone") << game << QStringList{QStringLiteral("DISPLAY=:0")} << false << false;
        // DISPLAY is set here as well, yet the message is due: a platform named outright leaves Qt
        // no X11 to fall back on, unlike the row with both displays and no choice.
        QTest::newRow("QT_QPA_PLATFORM=wayland, no plugin")
            << game << (both + QStringList{QStringLiteral("QT_QPA_PLATFORM=wayland")}) << false << true;
        QTest::newRow("QT_QPA_PLATFORM=wayland-egl, no plugin")
            << game << QStringList{QStringLiteral("QT_QPA_PLATFORM=wayland-egl")} << false << true;
        // The value is a list in order of preference. With xcb after wayland Qt has something else
        // to try, so nothing is said.
        QTest::newRow("QT_QPA_PLATFORM=wayland;xcb, no plugin")
            << game << (both + QStringList{QStringLiteral("QT_QPA_PLATFORM=wayland;xcb")}) << false << false;
        QTest::newRow("QT_QPA_PLATFORM=wayland, plugin there")
            << game << QStringList{QStringLiteral("QT_QPA_PLATFORM=wayland")} << true << false;
        QTest::newRow("QT_QPA_PLATFORM=xcb on a Wayland desktop")
            << game << (waylandOnly + QStringList{QStringLiteral("QT_QPA_PLATFORM=xcb")}) << false << false;
        // The argument outranks the variable. What follows the colon are options for the plugin,
        // so "wayland:nodecorations" still has to be recognised as wayland.
        QTest::newRow("-platform wayland over QT_QPA_PLATFORM=xcb")
            << (game + QStringList{QStringLiteral("-platform"), QStringLiteral("wayland:nodecorations")})
            << QStringList{QStringLiteral("QT_QPA_PLATFORM=xcb")} << false << true;
        QTest::newRow("-platform offscreen on a Wayland desktop")
            << (game + QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen")}) << waylandOnly << false
            << false;
    }

    void missingWayland()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, environment);
        QFETCH(bool, pluginThere);
        QFETCH(bool, told);
        QTemporaryDir plugins;
        QVERIFY(plugins.isValid());
        // The X11 plugin is there in every row, so finding just some plugin in the folder must not
        // count as finding the Wayland one. The files are left empty: the check can go only by
        // what is in the folder, not by loading it.
        QFile other(plugins.filePath(QStringLiteral("libqxcb.so")));
        QVERIFY(other.open(QIODevice::WriteOnly));
        if (pluginThere) {
            QFile wayland(plugins.filePath(QStringLiteral("libqwayland-generic.so")));
            QVERIFY(wayland.open(QIODevice::WriteOnly));
        }
        QProcessEnvironment env;
        // Only the first '=' separates: section 0 to 0 is the name, and everything from section 1
        // on is the value, further '=' signs included.
        for (const QString &pair : environment)
            env.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));

        const QString message = PlatformPluginCheck::missingWaylandMessage(arguments, env, {plugins.path()});
        QCOMPARE(!message.isEmpty(), told);
        if (told) {
            // The message must offer both ways out, the package to install and the setting that
            // uses X11 instead.
            QVERIFY(message.contains(QLatin1String("qt6-wayland")));
            QVERIFY(message.contains(QLatin1String("QT_QPA_PLATFORM=xcb")));
        }
    }

    // Qt's own folder is among those looked in, after the ones the player set.
    void pluginFoldersKeepQtsOrder()
    {
        QProcessEnvironment env;
        env.insert(QStringLiteral("QT_QPA_PLATFORM_PLUGIN_PATH"), QStringLiteral("/first"));
        env.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral("/a:/b"));
        const QStringList folders = PlatformPluginCheck::pluginFolders(env);
        // The first variable names a platforms folder itself and is taken as it stands. The second
        // lists plugin roots separated by a colon, so "/a:/b" becomes two entries, each with
        // /platforms added.
        QCOMPARE(folders.mid(0, 3), (QStringList{QStringLiteral("/first"), QStringLiteral("/a/platforms"),
                                                 QStringLiteral("/b/platforms")}));
        // Three folders from the variables and one of Qt's own. Its place differs between
        // installations, so only its ending is compared.
        QCOMPARE(folders.size(), 4);
        QVERIFY(folders.last().endsWith(QLatin1String("/platforms")));
    }
};

QUIBBETS_TEST_APPLESS_MAIN(PlatformPluginCheckTest)
#include "platform_plugin_check_test.moc"
