// Every window, dialog and menu in German, French and Spanish: no text is
// left in English, no accelerator is used twice in one window or menu, and
// no label or button is too narrow for its text. The same walk under
// English gives each text's source to compare with.

#include "window_walk.h"

#include "core/command/game_language.h"
#include "core/seams/prompts.h"

#include "quibbets_test.h"

#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>

#include <algorithm>
#include <map>
#include <memory>

namespace {

// The texts a translator kept as they are in English, on purpose: the
// game's finished translations equal to their source, and the words of Qt's
// own dialogs that Qt's translation keeps ("Name" in German).
class KeptTexts
{
public:
    explicit KeptTexts(const QString &language = {})
    {
        if (language.isEmpty())
            return;
        QFile file(QStringLiteral(QUIBBETS_TRANSLATIONS_DIR "/quibbets_%1.ts").arg(language));
        if (file.open(QIODevice::ReadOnly)) {
            QXmlStreamReader xml(&file);
            QString source;
            while (!xml.atEnd()) {
                if (xml.readNext() != QXmlStreamReader::StartElement)
                    continue;
                if (xml.name() == QLatin1String("source")) {
                    source = xml.readElementText();
                } else if (xml.name() == QLatin1String("translation")) {
                    const bool finished = xml.attributes().value(QLatin1String("type")).isEmpty();
                    const QString translation = xml.readElementText(QXmlStreamReader::SkipChildElements);
                    if (finished && translation == source)
                        keep(source);
                }
            }
        }
        m_qtLoaded = m_qt.load(QStringLiteral("qtbase_%1").arg(language),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }

    bool contains(const QString &text) const
    {
        if (m_game.contains(text))
            return true;
        if (std::any_of(m_filled.cbegin(), m_filled.cend(),
                        [&](const QRegularExpression &kept) { return kept.match(text).hasMatch(); }))
            return true;
        if (!m_qtLoaded)
            return false;
        static const char *const QtContexts[] = {"QFileSystemModel", "QFileDialog", "QDialogButtonBox",
                                                 "QPlatformTheme", "QProgressDialog", "QMessageBox"};
        const QByteArray source = text.toUtf8();
        return std::any_of(std::begin(QtContexts), std::end(QtContexts), [&](const char *context) {
            return m_qt.translate(context, source.constData()) == text;
        });
    }

private:
    // A kept text with place holders ("Quibbet %1") stands for every text
    // filled into it ("Quibbet 3").
    void keep(const QString &source)
    {
        static const QRegularExpression placeHolder(QStringLiteral("%(?:n|[1-9][0-9]?)"));
        if (!source.contains(placeHolder)) {
            m_game.insert(source);
            return;
        }
        QString pattern;
        qsizetype from = 0;
        for (auto it = placeHolder.globalMatch(source); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            pattern += QRegularExpression::escape(source.mid(from, match.capturedStart() - from)) + QStringLiteral(".+");
            from = match.capturedEnd();
        }
        pattern += QRegularExpression::escape(source.mid(from));
        m_filled << QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                                       QRegularExpression::DotMatchesEverythingOption);
    }

    QSet<QString> m_game;
    QList<QRegularExpression> m_filled;
    QTranslator m_qt;
    bool m_qtLoaded = false;
};

// The accelerator's "&" taken away ("&&" stands for "&").
QString withoutAccelerator(const QString &text)
{
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'&' && i + 1 < text.size())
            ++i;
        plain += text.at(i);
    }
    return plain;
}

// What may read the same in every language: no words (numbers, signs), one
// letter (the letter buttons), the game's name, OK, and what the play folder
// holds (catalog titles, category names, phrases, file names, paths), also
// when a text is made of nothing else ("Zoo (FIRST.CAT)").
bool mayStayEnglish(const QString &text, const QSet<QString> &data, const KeptTexts &kept)
{
    if (kept.contains(text))
        return true;
    QString plain = withoutAccelerator(text).trimmed();
    if (plain.size() == 1)
        return true;
    static const QSet<QString> names{QStringLiteral("Quibbets"), QStringLiteral("QUIBBETS"), QStringLiteral("OK"),
                                     QStringLiteral("Ok")};
    if (names.contains(plain) || plain.startsWith(u'/'))
        return true;
    QStringList known(data.cbegin(), data.cend());
    std::sort(known.begin(), known.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
    for (const QString &item : std::as_const(known))
        plain.replace(item, QStringLiteral(" "));
    static const QRegularExpression fileName(QStringLiteral("[^\\s/()]+\\.[A-Za-z0-9]{1,5}\\b"));
    plain.replace(fileName, QStringLiteral(" "));
    return std::none_of(plain.cbegin(), plain.cend(), [](QChar c) { return c.isLetter(); });
}

// What a walk in `language` showed in English, text by text, against the
// walk in English; and the messages likewise.
QStringList leftInEnglish(const WindowWalk &english, const WindowWalk &translated, const KeptTexts &kept)
{
    QHash<QString, QString> source;
    for (const WindowWalk::Text &text : english.texts)
        source.insert(text.key(), text.text);
    QStringList found;
    // A control shown in several states of its window is listed once.
    QSet<QString> listed;
    for (const WindowWalk::Text &text : translated.texts) {
        const auto it = source.constFind(text.key());
        if (it == source.cend() || *it != text.text || mayStayEnglish(text.text, translated.data, kept))
            continue;
        const QString control = text.window.section(QStringLiteral(" ("), 0, 0).section(QStringLiteral(" #"), 0, 0) + u'|' + text.where + u'|' + text.what + u'|' + text.text;
        if (!listed.contains(control)) {
            listed.insert(control);
            found << text.describe();
        }
    }
    const qsizetype shown = std::min(english.messages.size(), translated.messages.size());
    for (qsizetype i = 0; i < shown; ++i) {
        const FakePrompts::Shown &was = english.messages.at(i);
        const FakePrompts::Shown &is = translated.messages.at(i);
        if (is.text == was.text && !mayStayEnglish(is.text, translated.data, kept))
            found << QStringLiteral("message %1: \"%2\"").arg(i + 1).arg(QString(is.text).replace(u'\r', u' '));
        if (!is.title.isEmpty() && is.title == was.title && !mayStayEnglish(is.title, translated.data, kept))
            found << QStringLiteral("message %1's title: \"%2\"").arg(i + 1).arg(is.title);
    }
    return found;
}

// The walk is the same road in every language: a text found in one walk
// and not in the other means a control came or went with the language.
void warnOfDifferentRoads(const WindowWalk &english, const WindowWalk &translated)
{
    QSet<QString> keys;
    for (const WindowWalk::Text &text : english.texts)
        keys.insert(text.key());
    int extra = 0;
    for (const WindowWalk::Text &text : translated.texts)
        extra += keys.contains(text.key()) ? 0 : 1;
    if (extra > 0 || english.messages.size() != translated.messages.size())
        qWarning("the walk differs: %d texts only in the translation, %lld messages against %lld in English", extra,
                 static_cast<long long>(translated.messages.size()), static_cast<long long>(english.messages.size()));
}

void failWith(const QString &what, const QStringList &found)
{
    if (found.isEmpty())
        return;
    for (const QString &line : found)
        qWarning().noquote() << line;
    QFAIL(qPrintable(QStringLiteral("%1: %2 (listed above)").arg(what).arg(found.size())));
}

// Answers every text as "[text]", except those of `left`, as a translation
// with a gap would; records what it was asked.
class BracketTranslator : public QTranslator
{
public:
    explicit BracketTranslator(QString left) : m_left(std::move(left)) {}

    QString translate(const char *context, const char *source, const char *disambiguation, int n) const override
    {
        Q_UNUSED(context);
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        const QString text = QString::fromUtf8(source);
        if (text == m_left || text.isEmpty())
            return {};
        translated.insert(text);
        return u'[' + text + u']';
    }
    bool isEmpty() const override { return false; }

    mutable QSet<QString> translated;

private:
    QString m_left;
};

} // namespace

class WindowLanguageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void noTextIsLeftInEnglish_data() { languages(); }
    void noTextIsLeftInEnglish();
    void acceleratorsAreUniqueInEachWindowAndMenu_data() { languages(true); }
    void acceleratorsAreUniqueInEachWindowAndMenu();
    void everyTextFitsItsControl_data() { languages(true); }
    void everyTextFitsItsControl();

    void anUntranslatedTextIsFound();
    void aClashAndACutTextAreFound();

private:
    static void languages(bool withEnglish = false);
    const WindowWalk &walked(const QString &language);

    std::map<QString, std::unique_ptr<WindowWalk>> m_walks;
};

void WindowLanguageTest::initTestCase()
{
#ifndef QUIBBETS_TRANSLATIONS_BUILT
    QSKIP("built without Qt6LinguistTools: English only");
#endif
}

void WindowLanguageTest::languages(bool withEnglish)
{
    QTest::addColumn<QString>("language");
    if (withEnglish)
        QTest::newRow("en") << GameLanguage::English;
    for (const char *language : {"de", "fr", "es"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// One walk per language, in the game's translation and Qt's own, kept for
// every check.
const WindowWalk &WindowLanguageTest::walked(const QString &language)
{
    std::unique_ptr<WindowWalk> &walk = m_walks[language];
    if (!walk) {
        GameLanguage installed;
        installed.install(language);
        if (language != GameLanguage::English && !installed.gameTranslated())
            qWarning("the game's translation %s did not load", qPrintable(GameLanguage::gameTranslation(language)));
        walk = std::make_unique<WindowWalk>();
        walk->run();
    }
    return *walk;
}

void WindowLanguageTest::noTextIsLeftInEnglish()
{
    QFETCH(QString, language);
    const WindowWalk &english = walked(GameLanguage::English);
    const WindowWalk &translated = walked(language);
    QVERIFY(english.texts.size() > 100);
    warnOfDifferentRoads(english, translated);
    failWith(QStringLiteral("texts left in English in %1").arg(language),
             leftInEnglish(english, translated, KeptTexts(language)));
}

// A clash the English captions carry, which the game keeps as they are: it
// is passed over while both texts are still the English ones (which the
// first check lists); a translation must not clash.
const QStringList EnglishClashes{
    QStringLiteral("TimerSet: Alt+O used by \"C&ompleting the phrase\" (QGroupBox[0]/QRadioButton Option1) and "
                   "\"&OK\" (QPushButton Command1)"),
};

void WindowLanguageTest::acceleratorsAreUniqueInEachWindowAndMenu()
{
    QFETCH(QString, language);
    QStringList clashes = walked(language).clashes;
    clashes.removeIf([](const QString &clash) { return EnglishClashes.contains(clash); });
    failWith(QStringLiteral("accelerators used twice in %1").arg(language), clashes);
}

// An English text its control of fixed size cuts today (by a few pixels):
// passed over while it is the English text, which the first check lists; a
// translation must fit.
const QStringList EnglishCuts{
    QStringLiteral("main window (hovering over ToolPicture Image1): (window) \" Change Sounds \" needs "),
};

void WindowLanguageTest::everyTextFitsItsControl()
{
    QFETCH(QString, language);
    QStringList cut = walked(language).cutTexts;
    cut.removeIf([](const QString &line) {
        return std::any_of(EnglishCuts.cbegin(), EnglishCuts.cend(),
                           [&](const QString &known) { return line.startsWith(known); });
    });
    failWith(QStringLiteral("texts cut in %1").arg(language), cut);
}

// The check of the check: a translation that answers every text but one
// leaves exactly that one, and no text it answered, in the list.
void WindowLanguageTest::anUntranslatedTextIsFound()
{
    const QString left = QStringLiteral("Phrase board");
    const WindowWalk &english = walked(GameLanguage::English);
    const auto shown = [&](const WindowWalk &walk) {
        return std::any_of(walk.texts.cbegin(), walk.texts.cend(),
                           [&](const WindowWalk::Text &text) { return text.text == left; });
    };
    QVERIFY2(shown(english), "the board's name is shown in English");

    BracketTranslator translator(left);
    QCoreApplication::installTranslator(&translator);
    WindowWalk bracketed;
    bracketed.run();
    QCoreApplication::removeTranslator(&translator);

    // The board's description is answered, its name is not: only the name is listed.
    const QString answered = QStringLiteral("Type a letter to guess it");
    QVERIFY(translator.translated.contains(answered));
    const QStringList found = leftInEnglish(english, bracketed, KeptTexts());
    const auto listed = [&](const QString &text) {
        return std::any_of(found.cbegin(), found.cend(), [&](const QString &line) {
            return line.startsWith(QStringLiteral("main window: ")) && line.endsWith(QStringLiteral(": \"%1\"").arg(text));
        });
    };
    QVERIFY2(listed(left), qPrintable(found.join(u'\n')));
    QVERIFY(!listed(answered));
}

// The check of the other checks, on a dialog made to fail them: two
// buttons on Alt+S, a menu with two entries on Alt+O, a button and a label
// too narrow for their texts; the wide ones pass.
void WindowLanguageTest::aClashAndACutTextAreFound()
{
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("Made"));
    auto *save = new QPushButton(QStringLiteral("&Save"), &dialog);
    save->setObjectName(QStringLiteral("Save"));
    save->setGeometry(0, 0, 200, 30);
    auto *sound = new QCheckBox(QStringLiteral("&Sound"), &dialog);
    sound->setObjectName(QStringLiteral("Sound"));
    sound->setGeometry(0, 40, 200, 30);
    auto *narrow = new QPushButton(QStringLiteral("A caption far too long"), &dialog);
    narrow->setObjectName(QStringLiteral("Narrow"));
    narrow->setGeometry(0, 80, 40, 30);
    auto *label = new QLabel(QStringLiteral("Another caption too long"), &dialog);
    label->setObjectName(QStringLiteral("Short"));
    label->setGeometry(0, 120, 30, 20);
    auto *wide = new QLabel(QStringLiteral("Fits"), &dialog);
    wide->setGeometry(0, 150, 200, 20);
    auto *menu = new QMenu(&dialog);
    menu->setObjectName(QStringLiteral("Menu"));
    menu->addAction(QStringLiteral("&Open"));
    menu->addAction(QStringLiteral("&Options"));
    menu->addAction(QStringLiteral("&Close"));
    dialog.resize(220, 180);

    WindowWalk walk;
    walk.look(QStringLiteral("made"), dialog);
    walk.lookAtMenus(QStringLiteral("made"), dialog);
    QCOMPARE(walk.clashes.size(), 2);
    QVERIFY2(walk.clashes.at(0).contains(QLatin1String("Alt+S")) || walk.clashes.at(1).contains(QLatin1String("Alt+S")),
             qPrintable(walk.clashes.join(u'\n')));
    QVERIFY(walk.clashes.join(u'\n').contains(QLatin1String("made, menu QMenu Menu: Alt+O used by \"&Open\"")));
    QCOMPARE(walk.cutTexts.size(), 2);
    QVERIFY(walk.cutTexts.at(0).startsWith(QLatin1String("made: QPushButton Narrow \"A caption far too long\" needs ")));
    QVERIFY(walk.cutTexts.at(1).startsWith(QLatin1String("made: QLabel Short \"Another caption too long\" needs ")));
}

QUIBBETS_TEST_MAIN(WindowLanguageTest)
#include "window_language_test.moc"
