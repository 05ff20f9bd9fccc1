/*
 * Turns the entries of a word list into fixed-length phrase records gathered in one byte array. A
 * phrase is first tested by refusal(), then given a category by its name or number, and then
 * take() drops it as a duplicate or appends its record. What is turned down goes through skip(),
 * which counts and reports it. A catalog's own records must go to addExisting() before the list is
 * read, or copies of them are taken again. Once the room is used up, further phrases are ignored
 * uncounted and progress() answers false.
 */
#include "core/import/phrase_intake.h"

#include "core/catalog/phrase_rule.h"
#include "core/files/fixed_text.h"

namespace {

using CatalogCodec::CategoryCount;
using CatalogCodec::RecordLength;
using CatalogCodec::TextLength;

// The range 0x80 to 0x9F is one byte in Latin-1 as well, so the one-byte test alone would let
// these through.
bool holdsControl(const QString &text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7f && u <= 0x9f))
            return true;
    }
    return false;
}

// A category name as a catalog keeps it: trimmed, at most 25 characters.
QString storedName(const QString &name)
{
    return name.trimmed().left(TextLength);
}

QString shown(const QString &text)
{
    if (text.size() <= PhraseIntake::ShownCharacters)
        return text;
    return text.left(PhraseIntake::ShownCharacters - 1) + QChar(0x2026);
}

} // namespace

PhraseIntake::PhraseIntake(int textCategory, const QString &textName)
    : m_existing(false)
    , m_textCategory(textCategory)
    , m_textName(textName)
{
}

PhraseIntake::PhraseIntake(int textCategory, const std::array<QString, CategoryCount> &names)
    : m_existing(true)
    , m_textCategory(textCategory)
{
    // Empty and repeated names are kept too, since a name's place in the list is its category
    // number less one.
    for (const QString &name : names)
        m_categories.append(storedName(name));
}

// The category leads the key, so the same text in two categories gives two keys and is no
// duplicate.
QByteArray PhraseIntake::key(int category, const QByteArray &bytes)
{
    QByteArray made;
    made.reserve(bytes.size() + 1);
    made.append(char(category));
    made.append(bytes);
    return made;
}

void PhraseIntake::addExisting(const char *records, qint64 count)
{
    for (qint64 i = 0; i < count; ++i) {
        const char *record = records + i * RecordLength;
        const int category = CatalogCodec::codeOf(record) - CatalogCodec::HeaderRecords;
        if (!CatalogCodec::validCategory(category))
            continue;
        QByteArray text(CatalogCodec::textOf(record), TextLength);
        // The padding blanks come off here, so that the key matches the one take() makes from an
        // unpadded phrase.
        m_keys.insert(key(category, trimBlanks(QString::fromLatin1(text)).toLatin1()));
    }
}

void PhraseIntake::title(const QString &title)
{
    m_title = title;
}

void PhraseIntake::category(const QString &name)
{
    const QString stored = storedName(name);
    if (m_existing || stored.isEmpty() || !fitsLatin1(stored) || m_categories.contains(stored)
        || m_categories.size() >= CategoryCount)
        return;
    m_categories.append(stored);
}

int PhraseIntake::categoryFor(const QString &name, QString &reason)
{
    // A null name means the list has no categories; an empty one that is not null is refused below
    // as a missing category.
    if (name.isNull())
        return m_textCategory;
    const QString stored = storedName(name);
    if (stored.isEmpty()) {
        reason = tr("no category given");
        return 0;
    }
    if (!fitsLatin1(stored)) {
        reason = tr("its category \"%1\" holds characters a catalog cannot keep").arg(stored);
        return 0;
    }
    // A phrase may name a category not announced before: a new catalog with a free place takes it
    // here. Index 2 in the list gives category 3, and 0 is left to mean none.
    category(stored);
    const int found = static_cast<int>(m_categories.indexOf(stored));
    if (found >= 0)
        return found + 1;
    reason = m_existing ? tr("the catalog has no category \"%1\"").arg(stored)
                        : tr("its category \"%1\" is past the first six").arg(stored);
    return 0;
}

QString PhraseIntake::defaultCategoryName(int number)
{
    //: The name a new catalog gives a category the list does not name; a catalog keeps only letters of one byte.
    return tr("Category %1").arg(number);
}

QString PhraseIntake::refusal(const QString &text, qsizetype length)
{
    if (length == 0)
        return tr("empty");
    if (length > PhraseLength)
        return tr("longer than %1 characters (%2)").arg(PhraseLength).arg(length);
    if (!fitsLatin1(text))
        return tr("holds characters a catalog cannot keep: %1")
            .arg(charactersBeyondOneByte(text).join(QLatin1Char(' ')));
    if (holdsControl(text))
        return tr("holds a line break, a tab or another control character");
    return {};
}

void PhraseIntake::phrase(const QString &categoryName, const QString &text, qsizetype length, qint64 line)
{
    if (m_full)
        return;
    QString reason = refusal(text, length);
    if (!reason.isEmpty()) {
        if (length > 0 && length <= PhraseLength && !fitsLatin1(text)) {
            ++m_beyondOneByte;
            for (const QString &character : charactersBeyondOneByte(text))
                if (m_charactersBeyond.size() < 5 && !m_charactersBeyond.contains(character))
                    m_charactersBeyond.append(character);
        }
        skip(text, line, reason);
        return;
    }
    const int category = categoryFor(categoryName, reason);
    if (category == 0) {
        skip(text, line, reason);
        return;
    }
    take(category, categoryName, text, line);
}

void PhraseIntake::categoryAt(int number, const QString &name)
{
    if (!CatalogCodec::validCategory(number))
        return;
    const QString stored = storedName(name);
    if (m_existing || !fitsLatin1(stored))
        return;
    // A new catalog takes the names where the list puts them, an empty one
    // or one named twice included; the places not named keep "Category N".
    if (!m_placed) {
        m_placed = true;
        QStringList names;
        for (int k = 1; k <= CategoryCount; ++k)
            names.append(defaultCategoryName(k));
        // The whole list is replaced, names from category() included. If number 3 comes first,
        // places 1, 2 and 4 to 6 hold default names, and with six entries category() adds no more.
        m_categories = names;
    }
    m_categories[number - 1] = stored;
}

// The number settles what a name cannot: if categories 2 and 5 are both named Food, a phrase
// numbered 5 stays in 5, where the search by name would give 2.
void PhraseIntake::phraseAt(int number, const QString &categoryName, const QString &text, qsizetype length,
                            qint64 line)
{
    // Placed by number where the catalog's category there has that name (a
    // new catalog's placed ones always have); by name otherwise.
    const bool placed = CatalogCodec::validCategory(number) && (m_existing || m_placed)
                        && m_categories.value(number - 1) == storedName(categoryName);
    if (!placed) {
        phrase(categoryName, text, length, line);
        return;
    }
    if (m_full)
        return;
    const QString reason = refusal(text, length);
    if (!reason.isEmpty()) {
        phrase(categoryName, text, length, line);  // refused there, and counted alike
        return;
    }
    take(number, categoryName, text, line);
}

void PhraseIntake::take(int category, const QString &categoryName, const QString &text, qint64 line)
{
    const QByteArray bytes = text.toLatin1();
    const QByteArray phraseKey = key(category, bytes);
    if (m_keys.contains(phraseKey)) {
        ++m_duplicates;
        // In a new catalog filled from a list without categories m_categories is empty, so the
        // name comes from m_textName, or the number is shown.
        const QString name = categoryName.isNull() && !m_textName.isEmpty() ? m_textName
                                                                            : m_categories.value(category - 1);
        skip(text, line,
             name.isEmpty() ? tr("already in category %1").arg(category) : tr("already in category \"%1\"").arg(name));
        return;
    }
    // Tested after the duplicates, so a repeated phrase does not make the intake full. A negative
    // room sets no limit; a room of 0 is full at the first new phrase.
    if (m_room >= 0 && m_records.size() + RecordLength > m_room) {
        m_full = true;
        return;
    }
    m_keys.insert(phraseKey);
    // The record as CatalogCodec::encodePhrase makes it, made in place.
    char code[2];
    qToLittleEndian<qint16>(CatalogCodec::phraseCode(category), code);
    m_records.append(code, 2);
    m_records.append(bytes);
    // Blanks fill the text to its fixed length: 5 bytes get 20 blanks when TextLength is 25.
    m_records.append(TextLength - bytes.size(), ' ');
}

void PhraseIntake::passOver(const QString &text, qint64 line, const QString &reason)
{
    skip(text, line, reason);
}

void PhraseIntake::skip(const QString &text, qint64 line, const QString &reason)
{
    ++m_skipped;
    const Skipped skipped{line, shown(text), reason};
    if (m_details.size() < MostDetails)
        m_details.append(skipped);
    if (m_notice)
        m_notice(skipped);
}

bool PhraseIntake::progress(qint64 done, qint64 total)
{
    // A full intake stops without asking the callback, and once stopped the answer stays false.
    if (m_full || (m_progress && !m_progress(done, total)))
        m_stopped = true;
    return !m_stopped;
}
