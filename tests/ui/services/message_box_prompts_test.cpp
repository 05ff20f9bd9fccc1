/*
 * Opens real message boxes through MessageBoxPrompts and measures them while they are up. The
 * prompt calls block until their box closes, so each row first queues a timer that fires inside
 * the box's own event loop, copies what is shown and closes the box. The checks then work on those
 * copies.
 */
#include "ui/services/message_box_prompts.h"

#include "quibbets_test.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

// The real message boxes: wide enough for a title bar to show their title.
class MessageBoxPromptsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void titleShowsWhole_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("question");
        QTest::addColumn<QString>("shownTitle");
        // An empty title is replaced by ApplicationTitle, so that is the text the width has to
        // fit.
        QTest::newRow("default title, short text") << QString() << "x" << false << ApplicationTitle;
        QTest::newRow("the lost phrase") << "Phrase" << "Ann" << false << "Phrase";
        QTest::newRow("new catalog question") << "FIle Not Found" << "File Does Not Exist, Create?" << true
                                              << "FIle Not Found";
        QTest::newRow("long title, two lines") << "A title a good deal longer than its message"
                                               << QStringLiteral("One\rTwo") << true
                                               << "A title a good deal longer than its message";
    }

    void titleShowsWhole()
    {
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(bool, question);
        QFETCH(QString, shownTitle);
        MessageBoxPrompts prompts;
        QString seenTitle;
        QString seenText;
        int width = 0;
        QFont font;
        // Must be queued before the prompt call below, which does not return until done() ends the
        // box.
        QTimer::singleShot(0, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            seenTitle = box->windowTitle();
            seenText = box->text();
            width = box->width();
            font = box->font();
            box->done(0);
        });
        if (question)
            prompts.askYesNo(nullptr, text, title, Prompts::Icon::None);
        else
            prompts.message(nullptr, text, title);
        QCOMPARE(seenTitle, shownTitle);
        // Carriage returns come out as line feeds: "One\rTwo" is shown as "One\nTwo".
        QCOMPARE(seenText, QString(text).replace(QChar(13), QChar(10)));
        // Measured in bold, the wider case, since a title bar may draw its title so.
        QFont bold = font;
        bold.setBold(true);
        // The title itself, and room beside it for a title bar's icon and buttons.
        QVERIFY2(width >= QFontMetrics(bold).horizontalAdvance(shownTitle) + 100,
                 qPrintable(QStringLiteral("%1 px for %2").arg(width).arg(shownTitle)));
        QVERIFY(width >= MessageBoxPrompts::widthForTitle(shownTitle, font));
    }
};

QUIBBETS_TEST_MAIN(MessageBoxPromptsTest)
#include "message_box_prompts_test.moc"
