/*
 * Builds catalog files for tests in two independent ways. The makeCatalog overloads go through the
 * game's codec and write to disk, the list form first flattening its phrases into pairs for the
 * other. The two byte helpers lay records out by hand and only return them, so a test can check
 * the codec against them or damage them first.
 */
#include "catalog_maker.h"

#include "core/catalog/catalog_codec.h"

#include <QDir>
#include <QFile>

#include <QTest>

// A failed check returns from this function only, so a caller that goes on must ask
// QTest::currentTestFailed().
void makeCatalog(const QString &path, const QString &title, const std::array<QString, 6> &names,
                 const QList<QPair<int, QString>> &phrases)
{
    QVERIFY2(QDir::isAbsolutePath(path), qPrintable(path));
    // The game's own codec, with the header texts as given (untrimmed), so a
    // test can show what a reader makes of blanks around them.
    QByteArray bytes = CatalogCodec::encodeRecord(1, title);
    // Code 1 is the title, so names[0] is written with code 2 and names[5] with code 7.
    for (int k = 0; k < 6; ++k)
        bytes += CatalogCodec::encodeRecord(static_cast<qint16>(k + 2), names[static_cast<size_t>(k)]);
    for (const auto &[category, text] : phrases)
        bytes += CatalogCodec::encodePhrase(category, text);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

void makeCatalog(const QString &path, const QString &title, const QList<QStringList> &phrases)
{
    QList<QPair<int, QString>> pairs;
    // Categories count from 1 while the list counts from 0; an empty inner list leaves its
    // category without phrases.
    for (int c = 1; c <= phrases.size(); ++c)
        for (const QString &phrase : phrases.at(c - 1))
            pairs.append({c, phrase});
    makeCatalog(path, title,
                {QStringLiteral("People"), QStringLiteral("Places"), QStringLiteral("Things"),
                 QStringLiteral("Sayings"), QStringLiteral("Titles"), QStringLiteral("Mixed")},
                pairs);
}

// Low byte first: code 258 becomes 02 01. The record is 27 bytes whatever the text's length.
QByteArray catalogRecordBytes(qint16 code, const QByteArray &text)
{
    QByteArray bytes(2, '\0');
    bytes[0] = static_cast<char>(code & 0xff);
    bytes[1] = static_cast<char>((code >> 8) & 0xff);
    return bytes + text.leftJustified(25, ' ', true);
}

QByteArray catalogHeaderBytes(const QByteArray &title, const QList<QByteArray> &names)
{
    QByteArray bytes = catalogRecordBytes(1, title);
    // value(k) gives an empty text past the end of a short list, which the padding turns into 25
    // blanks.
    for (int k = 0; k < 6; ++k)
        bytes += catalogRecordBytes(static_cast<qint16>(k + 2), names.value(k));
    return bytes;
}
