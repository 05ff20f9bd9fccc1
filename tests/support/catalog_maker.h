#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <array>

// The bytes of one catalog record: the code and the text padded or cut to 25.
QByteArray catalogRecordBytes(qint16 code, const QByteArray &text);
// The seven header records: the title and six category names (missing ones blank).
QByteArray catalogHeaderBytes(const QByteArray &title, const QList<QByteArray> &names);

// Writes a catalog file for a test at an absolute path: the title, the six category names and
// the phrases as (category, text) pairs in file order. Failures are test failures.
void makeCatalog(const QString &path, const QString &title, const std::array<QString, 6> &names,
                 const QList<QPair<int, QString>> &phrases);

// The same with six plain category names; category k holds phrases[k - 1].
void makeCatalog(const QString &path, const QString &title, const QList<QStringList> &phrases);
