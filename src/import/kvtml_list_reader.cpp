/*
 * Reads a KVTML 2 vocabulary file into memory and then hands its phrases to a WordListSink.
 * Nothing but progress reaches the sink until the whole root element has been read without error,
 * because lessons refer to entries by id and a damaged file must not deliver half a list. The
 * element readers each consume their element up to its end tag, which keeps the nested loops in
 * step. A sink that answers false to progress stops the reading; that counts as success, with no
 * phrases handed over.
 */
#include "import/kvtml_list_reader.h"

#include "import/word_list_sink.h"

#include <QHash>
#include <QIODevice>
#include <QStringList>
#include <QXmlStreamReader>

#include <vector>

namespace KvtmlListReader {

namespace {

// text is cut to the sink's limit, while length is that of the whole trimmed text, so the sink can
// tell that something was cut off. line is where the text element was met, or the entry itself
// when it has none. inLesson is set only in hand.
struct Entry
{
    QString id;
    QString text;
    qsizetype length = 0;
    qint64 line = 0;
    bool inLesson = false;
};

// Holds ids rather than entries, since they are looked up only when everything has been read.
struct Lesson
{
    QString name;
    QStringList entryIds;
};

constexpr int MostDepth = 32;

QString cut(const QString &text)
{
    return text.left(WordListSink::KeptCharacters);
}

class Reader
{
public:
    Reader(QIODevice &device, WordListSink &sink) : m_xml(&device), m_device(device), m_sink(sink) {}

    // A stop asked for by the sink is checked before hand, so the phrases collected so far are
    // dropped.
    FileResult read()
    {
        if (!readDocument())
            return m_result;
        if (m_stopped)
            return FileResult::success();
        hand();
        return FileResult::success();
    }

private:
    // Returns false so that a check can record its problem and leave in one statement.
    bool fail(const QString &problem)
    {
        m_result = FileResult::failure({}, problem, FileFault::Contents);
        return false;
    }

    // Finds the root element, checks it and reads it; what follows the root is not looked at. A
    // true result also covers a stopped reading, so the caller has to check m_stopped.
    bool readDocument()
    {
        while (!m_xml.atEnd()) {
            const QXmlStreamReader::TokenType token = m_xml.readNext();
            if (token == QXmlStreamReader::DTD) {
                // A DTD alone is accepted; only one that declares entities is refused, before any
                // of the content is read.
                if (!m_xml.entityDeclarations().isEmpty())
                    return fail(QStringLiteral("It declares entities of its own, which the game does not read."));
            } else if (token == QXmlStreamReader::StartElement) {
                if (m_xml.name() != QLatin1String("kvtml"))
                    return fail(QStringLiteral("It is not a KVTML file."));
                const QStringView version = m_xml.attributes().value(QLatin1String("version"));
                // The test is on the prefix, so "2.0" and "2.1" both pass, while "1.0", "2" and a
                // missing version are refused.
                if (!version.startsWith(QLatin1String("2.")))
                    return fail(QStringLiteral("It is not in KVTML 2.0, the version the game reads."));
                readRoot();
                break;
            }
        }
        if (m_stopped)
            return true;
        if (m_xml.hasError()) {
            // An empty file, or one that ends before any entry or lesson was stored, gets this
            // plainer message. Once something has been collected, the same error is reported as
            // damage with its line.
            if (m_xml.error() == QXmlStreamReader::PrematureEndOfDocumentError && m_device.atEnd()
                && m_entries.empty() && m_lessons.empty())
                return fail(QStringLiteral("It holds no KVTML."));
            return fail(QStringLiteral("Its XML is damaged at line %1: %2.")
                            .arg(m_xml.lineNumber())
                            .arg(m_xml.errorString()));
        }
        return true;
    }

    // Counts the children of the root, of entries and of lessons together, and asks the sink only
    // at steps 1024, 2048 and so on. Once m_stopped is set every later call returns false, which
    // ends the inner loop and then readRoot's.
    bool stepOn()
    {
        if (++m_steps % 1024 == 0 && !m_sink.progress(m_device.pos(), m_device.size()))
            m_stopped = true;
        return !m_stopped;
    }

    void readRoot()
    {
        while (m_xml.readNextStartElement() && stepOn()) {
            const QStringView name = m_xml.name();
            if (name == QLatin1String("information"))
                readInformation();
            else if (name == QLatin1String("entries"))
                readEntries();
            else if (name == QLatin1String("lessons"))
                readLessons();
            else
                m_xml.skipCurrentElement();
        }
    }

    void readInformation()
    {
        while (m_xml.readNextStartElement()) {
            // A later title replaces an earlier one, and runs of blanks inside it become single
            // spaces.
            if (m_xml.name() == QLatin1String("title"))
                m_title = m_xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
            else
                m_xml.skipCurrentElement();
        }
    }

    void readEntries()
    {
        while (m_xml.readNextStartElement() && stepOn()) {
            if (m_xml.name() != QLatin1String("entry")) {
                m_xml.skipCurrentElement();
                continue;
            }
            Entry entry;
            // The attributes must be taken now: readEntry moves the reader on, and they belong to
            // the current element only.
            entry.id = m_xml.attributes().value(QLatin1String("id")).toString();
            entry.line = m_xml.lineNumber();
            readEntry(entry);
            // The first entry with an id wins and later ones are dropped, though they are still
            // read to their end. The index is the size before push_back: with three entries
            // stored, the new one gets 3.
            if (!m_byId.contains(entry.id)) {
                m_byId.insert(entry.id, m_entries.size());
                m_entries.push_back(std::move(entry));
            }
        }
    }

    void readEntry(Entry &entry)
    {
        while (m_xml.readNextStartElement()) {
            // Only the translation with id 0 supplies the phrase; the other languages are skipped.
            if (m_xml.name() == QLatin1String("translation")
                && m_xml.attributes().value(QLatin1String("id")) == QLatin1String("0")) {
                readTranslation(entry);
            } else {
                m_xml.skipCurrentElement();
            }
        }
    }

    void readTranslation(Entry &entry)
    {
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == QLatin1String("text")) {
                entry.line = m_xml.lineNumber();
                const QString text = m_xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
                entry.text = cut(text);
                // Measured on the uncut text. When an entry holds several text elements, the last
                // one sets text, length and line.
                entry.length = text.size();
            } else {
                m_xml.skipCurrentElement();
            }
        }
    }

    void readLessons()
    {
        while (m_xml.readNextStartElement() && stepOn()) {
            if (m_xml.name() != QLatin1String("container")) {
                m_xml.skipCurrentElement();
                continue;
            }
            Lesson lesson;
            // Each container directly under lessons becomes one category; those nested in it add
            // their entries to the same lesson.
            readContainer(lesson, 0);
            m_lessons.push_back(std::move(lesson));
        }
    }

    // A lesson's own name, and its entries with those of the lessons inside it.
    // Lessons nested past `MostDepth` add nothing (the depth is bounded, and
    // with it the reader's own stack).
    void readContainer(Lesson &lesson, int depth)
    {
        while (m_xml.readNextStartElement()) {
            const QStringView name = m_xml.name();
            // Only the outermost container names the lesson, so the name of a nested one falls
            // through to the skip below.
            if (name == QLatin1String("name") && depth == 0 && lesson.name.isNull()) {
                lesson.name = m_xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
            } else if (name == QLatin1String("entry")) {
                lesson.entryIds.append(m_xml.attributes().value(QLatin1String("id")).toString());
                // Needed even though only the id is used: without it the next readNextStartElement
                // would meet this entry's end tag, return false and end the container early.
                m_xml.skipCurrentElement();
            } else if (name == QLatin1String("container") && depth < MostDepth) {
                readContainer(lesson, depth + 1);
            } else {
                m_xml.skipCurrentElement();
            }
        }
    }

    // Everything read, the phrases go to the sink lesson by lesson.
    void hand()
    {
        if (!m_title.isEmpty())
            m_sink.title(m_title);
        if (m_lessons.empty()) {
            // Without lessons there is no category to announce, so phrases go out in file order
            // under an empty name.
            for (const Entry &entry : m_entries)
                m_sink.phrase(QString(), entry.text, entry.length, entry.line);
            return;
        }
        for (const Lesson &lesson : m_lessons) {
            const QString name = lesson.name.isEmpty() ? QStringLiteral("Lesson") : lesson.name;
            m_sink.category(name);
            for (const QString &id : lesson.entryIds) {
                const auto found = m_byId.constFind(id);
                // A lesson may name an id that no entry has; it is left out without a report.
                if (found == m_byId.constEnd())
                    continue;
                Entry &entry = m_entries[static_cast<size_t>(*found)];
                // An entry listed in two lessons is handed over twice, once under each name, and
                // is marked so that the last loop does not report it.
                entry.inLesson = true;
                m_sink.phrase(name, entry.text, entry.length, entry.line);
            }
        }
        for (const Entry &entry : m_entries) {
            // Entries without text are left out of this report, as there is no phrase to show for
            // them.
            if (!entry.inLesson && entry.length > 0)
                m_sink.passOver(entry.text, entry.line, QStringLiteral("in no lesson"));
        }
    }

    QXmlStreamReader m_xml;
    QIODevice &m_device;
    WordListSink &m_sink;
    FileResult m_result;
    QString m_title;
    std::vector<Entry> m_entries;
    // Maps an id to an index in m_entries; pointers would not survive the vector growing.
    QHash<QString, qsizetype> m_byId;
    std::vector<Lesson> m_lessons;
    qint64 m_steps = 0;
    bool m_stopped = false;
};

} // namespace

FileResult read(QIODevice &device, WordListSink &sink)
{
    return Reader(device, sink).read();
}

} // namespace KvtmlListReader
