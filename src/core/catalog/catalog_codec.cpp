/*
 * Builds catalog records and headers in memory and reads them back, with encodeRecord() as the
 * common base of both encoders and textAt() supplying the stored texts, padding included.
 */
#include "core/catalog/catalog_codec.h"

#include "core/files/fixed_text.h"


namespace CatalogCodec {

bool canStore(const QString &text)
{
    return fitsLatin1(text);
}

QByteArray encodeRecord(qint16 code, const QString &text)
{
    // The replacement must be exactly 25 bytes: QByteArray::replace would otherwise change the
    // record's length and shift every record behind it.
    QByteArray record(RecordLength, ' ');
    qToLittleEndian<qint16>(code, record.data());
    record.replace(TextOffset, TextLength, fixedBytes(text, TextLength));
    return record;
}

QByteArray encodeHeader(const QString &title, const std::array<QString, CategoryCount> &names)
{
    QByteArray bytes;
    bytes.reserve(HeaderRecords * RecordLength);
    bytes.append(encodeRecord(1, trimBlanks(title)));
    for (int k = 0; k < CategoryCount; ++k)
        bytes.append(encodeRecord(static_cast<qint16>(k + 2), trimBlanks(names[static_cast<size_t>(k)])));
    return bytes;
}

QByteArray encodePhrase(int category, const QString &text)
{
    return encodeRecord(phraseCode(category), text);
}

QString textAt(const char *record)
{
    return QString::fromLatin1(textOf(record), TextLength);
}

Header decodeHeader(const QByteArray &bytes)
{
    Header header;
    // Integer division drops a partial record: 60 bytes give two whole ones, the title and
    // names[0], and the last 6 bytes are ignored.
    const qsizetype records = bytes.size() / RecordLength;
    for (int k = 0; k < HeaderRecords && k < records; ++k) {
        const QString text = textAt(bytes.constData() + k * RecordLength);
        if (k == 0)
            header.title = text;
        else
            header.names[static_cast<size_t>(k - 1)] = text;
    }
    return header;
}

} // namespace CatalogCodec
