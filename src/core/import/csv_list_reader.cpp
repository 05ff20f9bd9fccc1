#include "core/import/csv_list_reader.h"

#include "core/import/kept_text.h"
#include "core/import/list_decoder.h"
#include "core/import/word_list_sink.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QStringList>

namespace CsvListReader {

namespace {

// The header row's names are kept up to this many columns; a column past it
// cannot be the category or the phrase.
constexpr int MostColumns = 1024;

class Parser
{
public:
    explicit Parser(WordListSink &sink) : m_sink(sink) {}

    void feed(QStringView chunk)
    {
        for (const QChar c : chunk) {
            if (m_failed)
                return;
            take(c);
        }
    }
    void finish()
    {
        if (m_state == State::Quoted) {
            m_sink.passOver(m_field.text(), m_recordLine,
                            QCoreApplication::translate("CsvListReader", "its quotes are not closed"));
            if (!m_headerDone)
                m_failed = true;
            return;
        }
        if (m_written)
            endRecord();
        if (!m_headerDone)
            m_failed = true;
    }
    bool failed() const { return m_failed; }

private:
    enum class State { FieldStart, Unquoted, Quoted, QuoteInQuoted };

    void take(QChar c)
    {
        m_written = m_written || c == u',' || c == u'"' || !c.isSpace();
        switch (m_state) {
        case State::FieldStart:
            if (c == u'"') {
                m_state = State::Quoted;
                return;
            }
            m_state = State::Unquoted;
            [[fallthrough]];
        case State::Unquoted:
            plain(c);
            return;
        case State::Quoted:
            if (c == u'"')
                m_state = State::QuoteInQuoted;
            else if (c == u'\n')
                unclosedQuote();
            else
                keep(c);
            return;
        case State::QuoteInQuoted:
            if (c == u'"') {
                keep(c);
                m_state = State::Quoted;
                return;
            }
            // Past the closing quote: what stands before the next comma is
            // kept as it is rather than lost.
            m_state = State::Unquoted;
            plain(c);
            return;
        }
    }

    // A phrase never holds a line break: a quote still open at the end of its
    // line is a mistake, told with the line it opened on, and the next line
    // is a row of its own, so that no row after it is lost.
    void unclosedQuote()
    {
        m_sink.passOver(m_field.text().trimmed(), m_line,
                        QCoreApplication::translate("CsvListReader", "its quote is not closed on its line"));
        if (!m_headerDone)
            readHeader();
        m_names.clear();
        m_category.clear();
        m_phrase.clear();
        m_number.clear();
        m_phraseLength = 0;
        m_columns = 0;
        m_field.clear();
        m_written = false;
        m_state = State::FieldStart;
        ++m_line;
        m_recordLine = m_line;
    }

    void plain(QChar c)
    {
        if (c == u',') {
            endField();
        } else if (c == u'\n') {
            endRecord();
            ++m_line;
            m_recordLine = m_line;
        } else {
            keep(c);
        }
    }

    void keep(QChar c)
    {
        if (c == u'\n')
            ++m_line;
        if (wanted())
            m_field.append(c);
    }

    bool wanted() const
    {
        return !m_headerDone ? m_columns < MostColumns
                             : (m_columns == m_categoryColumn || m_columns == m_phraseColumn
                                || m_columns == m_numberColumn);
    }

    void endField()
    {
        if (!m_headerDone) {
            if (m_columns < MostColumns)
                m_names.append(m_field.text());
        } else if (m_columns == m_categoryColumn) {
            m_category = m_field.text();
        } else if (m_columns == m_phraseColumn) {
            m_phrase = m_field.text();
            m_phraseLength = m_field.length();
        } else if (m_columns == m_numberColumn) {
            m_number = m_field.text();
        }
        m_field.clear();
        ++m_columns;
        m_state = State::FieldStart;
    }

    void endRecord()
    {
        const bool blank = !m_written;
        m_written = false;
        endField();
        if (!m_headerDone) {
            if (!blank)
                readHeader();
        } else if (!blank) {
            // A row always names a category, if only an empty one: a null
            // name would mean a list without categories.
            if (m_category.isNull())
                m_category = QString(qsizetype(0), QChar());
            handRow();
        }
        m_names.clear();
        m_category.clear();
        m_phrase.clear();
        m_number.clear();
        m_phraseLength = 0;
        m_columns = 0;
    }

    // A row of a list with a "number" column (as --export --format csv
    // writes one): number 0 holds the catalog's title in its phrase; a
    // number 1 to 6 with no phrase names that category; with a phrase, the
    // phrase goes to that category. Other rows go by the category's name.
    void handRow()
    {
        bool isNumber = false;
        const int number = m_numberColumn >= 0 ? m_number.trimmed().toInt(&isNumber) : -1;
        if (!isNumber || number < 0 || number > 6) {
            m_sink.phrase(m_category, m_phrase, m_phraseLength, m_recordLine);
        } else if (number == 0) {
            m_sink.title(m_phrase.trimmed());
        } else if (m_phraseLength == 0) {
            m_sink.categoryAt(number, m_category);
        } else {
            m_sink.phraseAt(number, m_category, m_phrase, m_phraseLength, m_recordLine);
        }
    }

    void readHeader()
    {
        for (int i = 0; i < m_names.size(); ++i) {
            const QString name = m_names.at(i).toLower();
            if (name == QLatin1String("category") && m_categoryColumn < 0)
                m_categoryColumn = i;
            else if (name == QLatin1String("phrase") && m_phraseColumn < 0)
                m_phraseColumn = i;
            else if (name == QLatin1String("number") && m_numberColumn < 0)
                m_numberColumn = i;
        }
        m_headerDone = true;
        m_failed = m_categoryColumn < 0 || m_phraseColumn < 0;
    }

    WordListSink &m_sink;
    State m_state = State::FieldStart;
    KeptText m_field{WordListSink::KeptCharacters};
    int m_columns = 0;
    QStringList m_names;
    bool m_written = false;  // the row holds more than white space
    bool m_headerDone = false;
    bool m_failed = false;
    int m_categoryColumn = -1;
    int m_phraseColumn = -1;
    int m_numberColumn = -1;
    QString m_number;
    QString m_category;
    QString m_phrase;
    qsizetype m_phraseLength = 0;
    qint64 m_line = 1;
    qint64 m_recordLine = 1;
};

} // namespace

QString missingColumnsProblem()
{
    //: "category" and "phrase" are the names the list's first row must give, as they are.
    return QCoreApplication::translate("CsvListReader",
                                       "Its first row must name the columns, separated by commas, among them "
                                       "\"category\" and \"phrase\".");
}

FileResult read(QIODevice &device, WordListSink &sink)
{
    ListDecoder decoder(device);
    if (!decoder.prepare())
        return deviceResult(false, {}, device);
    if (decoder.utf16WithoutMark())
        return FileResult::failure({}, ListDecoder::utf16WithoutMarkProblem(), FileFault::Contents);
    Parser parser(sink);
    QString chunk;
    while (decoder.next(chunk)) {
        parser.feed(chunk);
        if (parser.failed())
            return FileResult::failure({}, missingColumnsProblem(), FileFault::Contents);
        if (!sink.progress(decoder.done(), decoder.total()))
            return FileResult::success();
    }
    if (decoder.failed())
        return deviceResult(false, {}, device);
    parser.finish();
    if (parser.failed())
        return FileResult::failure({}, missingColumnsProblem(), FileFault::Contents);
    return FileResult::success();
}

} // namespace CsvListReader
