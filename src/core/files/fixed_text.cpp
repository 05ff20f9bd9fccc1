/*
 * Turns text of free length into fixed-size one-byte fields and back, and orders and trims such
 * fields. A field's size is set at construction and every store keeps it, so the byte array's own
 * size serves as the field length. Text that may not fit one byte a character is meant to be asked
 * about with `fitsLatin1` first, since the conversion itself reports nothing; `refusedTextMessage`
 * then builds the words for a refusal. Comparisons go through one folding table built on first
 * use.
 */
#include "core/files/fixed_text.h"

#include <QCoreApplication>

#include <array>

FixedText::FixedText(int length) : m_bytes(length, '\0') {}

void FixedText::store(const QString &text)
{
    m_bytes = fixedBytes(text, m_bytes.size());
}

void FixedText::storeBytes(const QByteArray &bytes)
{
    // Read before the assignment, which may leave fewer bytes: with a length of 5, "ABC" becomes
    // "ABC" and two blanks, while "ABCDEFG" is cut to "ABCDE".
    const int n = m_bytes.size();
    m_bytes = bytes.left(n);
    if (m_bytes.size() < n)
        m_bytes.append(QByteArray(n - m_bytes.size(), ' '));
}

void FixedText::clear()
{
    // Filling keeps the size, and with it the field's length.
    m_bytes.fill('\0');
}

QString FixedText::trimmed() const
{
    return trimBlanks(text());
}

bool FixedText::holdsNothing() const
{
    for (char c : m_bytes) {
        const auto u = static_cast<unsigned char>(c);
        // The first byte that is not a blank decides: blank, blank, 'A' gives false, and blank
        // followed by a zero byte gives true.
        if (u != ' ')
            return u < ' ';
    }
    return true;
}

QByteArray fixedBytes(const QString &text, int length)
{
    QByteArray bytes = text.left(length).toLatin1();
    if (bytes.size() < length)
        bytes.append(QByteArray(length - bytes.size(), ' '));
    return bytes;
}

QString trimBlanks(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text.at(start) == u' ')
        ++start;
    // In a text of blanks alone `start` has already reached `end`, so this loop does not run and
    // the result is empty.
    while (end > start && text.at(end - 1) == u' ')
        --end;
    return text.mid(start, end - start);
}

QString trimTrailingBlanks(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == u' ')
        --end;
    return text.left(end);
}

QString trimStored(const QString &text)
{
    auto isBlank = [](QChar ch) { return ch.isNull() || ch.isSpace(); };
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isBlank(text.at(start)))
        ++start;
    while (end > start && isBlank(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

QString FixedText::shown() const
{
    QString text = QString::fromLatin1(m_bytes);
    // Zero characters go wherever they stand, but padding blanks stay.
    text.remove(QChar(u'\0'));
    return text;
}

QString upperEachCharacter(QString text)
{
    // The result can leave Latin-1: "ÿ" becomes U+0178, so an earlier yes from `fitsLatin1` does
    // not cover it.
    for (QChar &c : text)
        c = c.toUpper();
    return text;
}

bool fitsLatin1(QStringView text)
{
    for (const QChar c : text) {
        // Both halves of a surrogate pair lie above 0xff, so pairs need no decoding here.
        if (c.unicode() > 0xff)
            return false;
    }
    return true;
}

QStringList charactersBeyondOneByte(QStringView text)
{
    QList<char32_t> found;
    for (const char32_t c : text.toUcs4()) {
        if (c > 0xff && !found.contains(c))
            found.append(c);
    }
    QStringList shown;
    for (const char32_t c : found)
        shown.append(QString::fromUcs4(&c, 1));
    return shown;
}

namespace {

// The first line of each refusal the game gives, whole, by what was typed
// and what keeps it.
struct Refusal
{
    // `what` and `keeper` are matched exactly and never translated; changing a caller's wording
    // drops it to the English fallback.
    const char *what;
    const char *keeper;
    const char *sentence;
};

const Refusal Refusals[] = {
    {"phrase", "the game", QT_TRANSLATE_NOOP("FixedText", "The phrase \"%1\" holds characters the game cannot keep.")},
    {"category", "the game",
     QT_TRANSLATE_NOOP("FixedText", "The category \"%1\" holds characters the game cannot keep.")},
    {"phrase", "a catalog",
     QT_TRANSLATE_NOOP("FixedText", "The phrase \"%1\" holds characters a catalog cannot keep.")},
    {"title", "a catalog", QT_TRANSLATE_NOOP("FixedText", "The title \"%1\" holds characters a catalog cannot keep.")},
    {"catalog name", "a catalog",
     QT_TRANSLATE_NOOP("FixedText", "The catalog name \"%1\" holds characters a catalog cannot keep.")},
    {"category name", "a catalog",
     QT_TRANSLATE_NOOP("FixedText", "The category name \"%1\" holds characters a catalog cannot keep.")},
    {"name", "the players and score files",
     QT_TRANSLATE_NOOP("FixedText", "The name \"%1\" holds characters the players and score files cannot keep.")},
};

} // namespace

QString refusedTextMessage(const QString &what, const QString &text, const QString &keeper)
{
    // Said in the player's language when it is one of the game's own
    // refusals; any other is put together in English.
    QString first;
    for (const Refusal &refusal : Refusals) {
        if (what == QLatin1String(refusal.what) && keeper == QLatin1String(refusal.keeper)) {
            first = QCoreApplication::translate("FixedText", refusal.sentence).arg(text);
            break;
        }
    }
    // All three texts are filled in by one call, so a "%2" typed by the player is not taken for a
    // place marker.
    if (first.isNull())
        first = QStringLiteral("The %1 \"%2\" holds characters %3 cannot keep.").arg(what, text, keeper);
    return first + QChar(13)
        + QCoreApplication::translate("FixedText", "Please type it without %1.")
              .arg(charactersBeyondOneByte(text).join(u' '));
}

namespace {

// The case folding of every Latin-1 character, as the string compare uses it.
const std::array<char16_t, 256> &foldTable()
{
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> folded{};
        // Some folded values exceed a byte, hence the wider entries: 0xB5, the micro sign, folds
        // to U+03BC and so sorts after every plain letter.
        for (int i = 0; i < 256; ++i)
            folded[static_cast<size_t>(i)] = QChar(static_cast<char16_t>(i)).toCaseFolded().unicode();
        return folded;
    }();
    return table;
}

} // namespace

char16_t foldedLatin1(unsigned char byte)
{
    return foldTable()[byte];
}

int compareCaseBlind(const char *a, const char *b, qsizetype length)
{
    const std::array<char16_t, 256> &folded = foldTable();
    for (qsizetype i = 0; i < length; ++i) {
        // A plain char may be signed; without the cast, 0xE9 could index at -23.
        const char16_t x = folded[static_cast<unsigned char>(a[i])];
        const char16_t y = folded[static_cast<unsigned char>(b[i])];
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}
