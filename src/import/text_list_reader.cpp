/*
 * Splits the decoded characters into lines and hands each phrase to the sink with its line number.
 * A line can span several chunks, so it is gathered in `line` until its LF comes; the last
 * finish() delivers a line that has none. When the sink's progress() returns false, reading ends
 * as a success and the caller has to ask the sink why.
 */
#include "import/text_list_reader.h"

#include "import/kept_text.h"
#include "import/list_decoder.h"
#include "import/word_list_sink.h"

#include <QIODevice>

namespace TextListReader {

FileResult read(QIODevice &device, WordListSink &sink)
{
    ListDecoder decoder(device);
    if (!decoder.prepare())
        return deviceResult(false, {}, device);
    KeptText line(WordListSink::KeptCharacters);
    qint64 number = 1;
    // A CR before the LF is white space, trimmed with the rest.
    const auto finish = [&] {
        if (!line.isEmpty()) {
            const QString text = line.text();
            if (!text.startsWith(u'#'))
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
            // Blank lines and notes count too, so the number matches the file.
            ++number;
            start = end + 1;
        }
        line.append(QStringView(chunk).mid(start));
        if (!sink.progress(decoder.done(), decoder.total()))
            return FileResult::success();
    }
    if (decoder.failed())
        return deviceResult(false, {}, device);
    finish();
    return FileResult::success();
}

} // namespace TextListReader
