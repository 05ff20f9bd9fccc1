/*
 * Splits a decoded text list into lines and hands the sink those that are not blank, as phrases or
 * as passed-over notes. A line cut by a chunk's end is carried over to the next chunk, and line
 * numbers start at 1 and count blank lines too. The sink can end the reading early through
 * progress(), which still counts as success.
 */
#include "core/import/text_list_reader.h"

#include "core/import/kept_text.h"
#include "core/import/list_decoder.h"
#include "core/import/word_list_sink.h"

#include <QCoreApplication>
#include <QIODevice>

namespace TextListReader {

bool isEscaped(QStringView line)
{
    // A backslash before any other character is left as text, and a line of one backslash is
    // itself a phrase.
    return line.size() > 1 && line[0] == EscapeMark && (line[1] == u'#' || line[1] == EscapeMark);
}

QString escaped(const QString &phrase)
{
    return phrase.startsWith(u'#') || phrase.startsWith(EscapeMark) ? EscapeMark + phrase : phrase;
}

FileResult read(QIODevice &device, WordListSink &sink)
{
    ListDecoder decoder(device);
    if (!decoder.prepare())
        return deviceResult(false, {}, device);
    if (decoder.utf16WithoutMark())
        return FileResult::failure({}, ListDecoder::utf16WithoutMarkProblem(), FileFault::Contents);
    KeptText line(WordListSink::KeptCharacters);
    qint64 number = 1;
    // A CR before the LF is white space, trimmed with the rest.
    const auto finish = [&] {
        if (!line.isEmpty()) {
            const QString text = line.text();
            if (isEscaped(text))
                sink.phrase(QString(), text.mid(1), line.length() - 1, number);
            else if (text.startsWith(u'#'))
                sink.passOver(text, number, QCoreApplication::translate("TextListReader", "a note, not a phrase"));
            else
                sink.phrase(QString(), text, line.length(), number);
        }
        line.clear();
    };
    QString chunk;
    while (decoder.next(chunk)) {
        qsizetype start = 0;
        for (qsizetype end = chunk.indexOf(u'\n'); end >= 0; end = chunk.indexOf(u'\n', start)) {
            line.append(QStringView(chunk).mid(start, end - start));
            finish();
            ++number;
            start = end + 1;
        }
        line.append(QStringView(chunk).mid(start));
        if (!sink.progress(decoder.done(), decoder.total()))
            return FileResult::success();
    }
    // Tested before the last finish(), so that a line cut short by a read failure is not taken as
    // a phrase.
    if (decoder.failed())
        return deviceResult(false, {}, device);
    finish();
    return FileResult::success();
}

} // namespace TextListReader
