/*
 * Reads a KVTML 2 vocabulary document into memory, then hands its entries to the sink as phrases
 * grouped by lesson. Reading and handing over are separate passes because lessons name entries by
 * id and the two sections may come in either order. Until the XML has been read without error the
 * sink gets only progress calls, so a damaged file adds no phrases. Each reading method starts
 * just inside an open element and must consume it through its end tag, since the callers' loops
 * rely on that position. Tokens all come through one method that bounds the nesting, and a stop
 * asked for by the sink ends the loops without counting as a failure.
 */
#include "core/import/kvtml_list_reader.h"

#include "core/import/word_list_sink.h"

#include <QCoreApplication>
#include <QHash>
#include <QIODevice>
#include <QStringList>
#include <QXmlStreamReader>

#include <vector>

namespace KvtmlListReader {

namespace {

// One vocabulary entry held until the lessons are known. `text` is cut to the sink's limit while
// `length` is that of the whole trimmed text, so the sink learns the real size of a phrase too
// long to keep. `inLesson` is set only while handing over.
struct Entry
{
    QString id;
    QString text;
    qsizetype length = 0;
    qint64 line = 0;
    bool inLesson = false;
    QString refusal;  // why the text cannot be taken as it stands; empty when it can
};

// An outermost lesson with the ids of its entries, those of nested lessons merged in. Ids are kept
// as read and looked up only once the whole document is in.
struct Lesson
{
    QString name;
    QStringList entryIds;
};

// The outermost container has depth 0, so containers down to depth 32 are read, 33 levels in all,
// and one inside the last of them is skipped.
constexpr int MostDepth = 32;
// No KVTML file nests its elements anywhere near this deep; past it the file
// is refused, which bounds the XML reader's own memory of open elements.
constexpr int MostNesting = 256;

QString cut(const QString &text)
{
    return text.left(WordListSink::KeptCharacters);
}

class Reader
{
public:
    Reader(QIODevice &device, WordListSink &sink) : m_xml(&device), m_device(device), m_sink(sink) {}

    FileResult read()
    {
        // On false `m_result` already holds the failure. A stop returns true instead, and then
        // nothing gathered so far is handed over.
        if (!readDocument())
            return m_result;
        if (m_stopped)
            return FileResult::success();
        hand();
        return FileResult::success();
    }

private:
    // Returns false so that readDocument() can record the problem and leave in one statement.
    bool fail(const QString &problem)
    {
        m_result = FileResult::failure({}, problem, FileFault::Contents);
        return false;
    }

    bool readDocument()
    {
        while (!m_xml.atEnd()) {
            const QXmlStreamReader::TokenType token = next();
            if (token == QXmlStreamReader::DTD) {
                // The DTD comes before the root element, so a list with its own entities is
                // refused before any of its text is read.
                if (!m_xml.entityDeclarations().isEmpty())
                    return fail(QCoreApplication::translate("KvtmlListReader",
                                                            "It declares entities of its own, which the game does "
                                                            "not read."));
            } else if (token == QXmlStreamReader::StartElement) {
                if (m_xml.name() != QLatin1String("kvtml"))
                    return fail(QCoreApplication::translate("KvtmlListReader", "It is not a KVTML file."));
                const QStringView version = m_xml.attributes().value(QLatin1String("version"));
                // Any minor version passes, "2.0" as well as "2.1"; a missing attribute gives an
                // empty value and is refused.
                if (!version.startsWith(QLatin1String("2.")))
                    return fail(QCoreApplication::translate("KvtmlListReader",
                                                            "It is not in KVTML 2.0, the version the game reads."));
                readRoot();
                break;
            }
        }
        // Must come before the error check: a stopped read leaves the document half read, and that
        // is not damage.
        if (m_stopped)
            return true;
        if (m_xml.hasError()) {
            // An empty file ends too early with nothing gathered and gets the plainer message; one
            // cut off after its first entry is reported as damaged, with the line.
            if (m_xml.error() == QXmlStreamReader::PrematureEndOfDocumentError && m_device.atEnd()
                && m_entries.empty() && m_lessons.empty())
                return fail(QCoreApplication::translate("KvtmlListReader", "It holds no KVTML."));
            return fail(QCoreApplication::translate("KvtmlListReader", "Its XML is damaged at line %1: %2.")
                            .arg(m_xml.lineNumber())
                            .arg(m_xml.errorString()));
        }
        return true;
    }

    // The next token, the depth of open elements kept; past MostNesting the
    // reading ends with an error.
    QXmlStreamReader::TokenType next()
    {
        const QXmlStreamReader::TokenType token = m_xml.readNext();
        // The depth is raised only for a start tag, so the 257th open element raises the error.
        // Invalid then ends every loop that reads tokens, and readDocument() finds the error
        // through hasError().
        if (token == QXmlStreamReader::StartElement && ++m_depth > MostNesting) {
            m_xml.raiseError(
                QCoreApplication::translate("KvtmlListReader", "elements nested deeper than %1").arg(MostNesting));
            return QXmlStreamReader::Invalid;
        }
        if (token == QXmlStreamReader::EndElement)
            --m_depth;
        return token;
    }

    // As QXmlStreamReader::readNextStartElement, through next().
    bool nextStartElement()
    {
        // False normally means the parent's end tag has just been consumed. A caller that left a
        // child partly read would take the child's end tag for the parent's and stop too early.
        for (;;) {
            switch (next()) {
            case QXmlStreamReader::StartElement:
                return true;
            case QXmlStreamReader::EndElement:
            case QXmlStreamReader::Invalid:
            case QXmlStreamReader::EndDocument:
                return false;
            default:
                break;
            }
        }
    }

    // Skips the rest of the element just started, through next().
    void skip()
    {
        // The element already started counts as the first open one: for `<a><b/></a>`, entered
        // after `<a>`, `open` goes 1, 2, 1, 0.
        for (int open = 1; open > 0;) {
            switch (next()) {
            case QXmlStreamReader::StartElement:
                ++open;
                break;
            case QXmlStreamReader::EndElement:
                --open;
                break;
            case QXmlStreamReader::Invalid:
            case QXmlStreamReader::EndDocument:
                return;
            default:
                break;
            }
        }
    }

    // The text of the element just started, that of the elements inside it
    // included, read without recursion. An entity the list never declares
    // (the XML reader hands it over unread) is named in `unread`.
    QString elementText(QString *unread = nullptr)
    {
        QString text;
        for (int open = 1; open > 0;) {
            switch (next()) {
            case QXmlStreamReader::StartElement:
                ++open;
                break;
            case QXmlStreamReader::EndElement:
                --open;
                break;
            case QXmlStreamReader::Characters:
                // The size is tested before appending, so the last piece may run past the bound.
                // `m_textLength` goes on counting what is no longer stored.
                if (text.size() <= 4 * WordListSink::KeptCharacters)
                    text += m_xml.text();
                m_textLength += m_xml.text().size();
                break;
            case QXmlStreamReader::EntityReference:
                // Only the first undeclared entity is named, and it adds nothing to the text,
                // which is therefore incomplete.
                if (unread && unread->isEmpty())
                    *unread = m_xml.name().toString();
                break;
            case QXmlStreamReader::Invalid:
            case QXmlStreamReader::EndDocument:
                return text;
            default:
                break;
            }
        }
        return text;
    }

    bool stepOn()
    {
        // Progress is asked on every 1024th step, counted across all sections together.
        // `m_stopped` is never reset, so after a stop the enclosing loops end at their own next
        // check too.
        if (++m_steps % 1024 == 0 && !m_sink.progress(m_device.pos(), m_device.size()))
            m_stopped = true;
        return !m_stopped;
    }

    void readRoot()
    {
        while (nextStartElement() && stepOn()) {
            const QStringView name = m_xml.name();
            if (name == QLatin1String("information"))
                readInformation();
            else if (name == QLatin1String("entries"))
                readEntries();
            else if (name == QLatin1String("lessons"))
                readLessons();
            else
                skip();
        }
    }

    void readInformation()
    {
        while (nextStartElement()) {
            if (m_xml.name() == QLatin1String("title"))
                m_title = elementText().simplified();
            else
                skip();
        }
    }

    void readEntries()
    {
        while (nextStartElement() && stepOn()) {
            if (m_xml.name() != QLatin1String("entry")) {
                skip();
                continue;
            }
            // The line of the entry itself stands in until readTranslation() finds a text and puts
            // that text's line in its place.
            Entry entry;
            entry.id = m_xml.attributes().value(QLatin1String("id")).toString();
            entry.line = m_xml.lineNumber();
            readEntry(entry);
            // The first entry with an id wins and later duplicates are dropped. The map holds
            // positions, not pointers, because the vector moves its elements as it grows; the
            // position is taken before the push, when the size equals the new entry's index.
            if (!m_byId.contains(entry.id)) {
                m_byId.insert(entry.id, m_entries.size());
                m_entries.push_back(std::move(entry));
            }
        }
    }

    void readEntry(Entry &entry)
    {
        while (nextStartElement()) {
            // Only the translation with id 0 supplies the phrase. An entry without one is still
            // stored, with an empty text and length 0.
            if (m_xml.name() == QLatin1String("translation")
                && m_xml.attributes().value(QLatin1String("id")) == QLatin1String("0")) {
                readTranslation(entry);
            } else {
                skip();
            }
        }
    }

    void readTranslation(Entry &entry)
    {
        while (nextStartElement()) {
            if (m_xml.name() == QLatin1String("text")) {
                entry.line = m_xml.lineNumber();
                QString unread;
                // elementText() only adds to this count, and titles and lesson names add to it as
                // well, so it must start from zero for each text.
                m_textLength = 0;
                const QString text = elementText(&unread);
                const QString trimmed = text.trimmed();
                // For "  Sea Salt " the count is 11 and the trimmed text 8, so the length is 11 -
                // (11 - 8) = 8. If several text elements follow one another, the last one stands.
                entry.text = cut(trimmed);
                // The whole length, less the outer blanks of the part kept.
                entry.length = m_textLength - (text.size() - trimmed.size());
                entry.refusal = unread.isEmpty()
                                    ? QString()
                                    : QCoreApplication::translate("KvtmlListReader",
                                                                  "it holds \"&%1;\", which the list does not declare")
                                          .arg(unread);
            } else {
                skip();
            }
        }
    }

    void readLessons()
    {
        while (nextStartElement() && stepOn()) {
            if (m_xml.name() != QLatin1String("container")) {
                skip();
                continue;
            }
            // A container without entries is stored too, so its category still reaches the sink.
            Lesson lesson;
            readContainer(lesson, 0);
            m_lessons.push_back(std::move(lesson));
        }
    }

    // A lesson's own name, and its entries with those of the lessons inside it.
    // Lessons nested past `MostDepth` add nothing (the depth is bounded, and
    // with it the reader's own stack).
    void readContainer(Lesson &lesson, int depth)
    {
        while (nextStartElement()) {
            const QStringView name = m_xml.name();
            // Only the outermost container names the lesson; the name of a nested one falls
            // through to skip(), though its entries are gathered.
            if (name == QLatin1String("name") && depth == 0 && lesson.name.isNull()) {
                lesson.name = elementText().simplified();
            } else if (name == QLatin1String("entry")) {
                lesson.entryIds.append(m_xml.attributes().value(QLatin1String("id")).toString());
                skip();
            } else if (name == QLatin1String("container") && depth < MostDepth) {
                readContainer(lesson, depth + 1);
            } else {
                skip();
            }
        }
    }

    // Everything read, the phrases go to the sink lesson by lesson.
    void hand()
    {
        if (!m_title.isEmpty())
            m_sink.title(m_title);
        // Without lessons the phrases go out under a null category name, which stands for a list
        // without categories.
        if (m_lessons.empty()) {
            for (const Entry &entry : m_entries) {
                if (entry.refusal.isEmpty())
                    m_sink.phrase(QString(), entry.text, entry.length, entry.line);
                else
                    m_sink.passOver(entry.text, entry.line, entry.refusal);
            }
            return;
        }
        for (const Lesson &lesson : m_lessons) {
            //: The category a lesson without a name goes to; a catalog keeps only letters of one byte.
            const QString name = lesson.name.isEmpty() ? QCoreApplication::translate("KvtmlListReader", "Lesson")
                                                       : lesson.name;
            m_sink.category(name);
            // An entry listed in two lessons is handed over in both. An id that matches no entry
            // is passed by without a message.
            for (const QString &id : lesson.entryIds) {
                const auto found = m_byId.constFind(id);
                if (found == m_byId.constEnd())
                    continue;
                Entry &entry = m_entries[static_cast<size_t>(*found)];
                entry.inLesson = true;
                if (entry.refusal.isEmpty())
                    m_sink.phrase(name, entry.text, entry.length, entry.line);
                else
                    m_sink.passOver(entry.text, entry.line, entry.refusal);
            }
        }
        // Runs after all lessons have marked their entries. Entries named only in containers
        // nested too deep are reported here as well; those without text are left out silently.
        for (const Entry &entry : m_entries) {
            if (!entry.inLesson && entry.length > 0)
                m_sink.passOver(entry.text, entry.line,
                                QCoreApplication::translate("KvtmlListReader", "in no lesson"));
        }
    }

    QXmlStreamReader m_xml;
    // The same device `m_xml` reads from, kept for its position, size and end. Device and sink are
    // held by reference and must outlive the reader.
    QIODevice &m_device;
    WordListSink &m_sink;
    FileResult m_result;
    QString m_title;
    std::vector<Entry> m_entries;
    QHash<QString, qsizetype> m_byId;
    std::vector<Lesson> m_lessons;
    qint64 m_steps = 0;
    int m_depth = 0;
    qsizetype m_textLength = 0;
    bool m_stopped = false;
};

} // namespace

FileResult read(QIODevice &device, WordListSink &sink)
{
    return Reader(device, sink).read();
}

} // namespace KvtmlListReader
