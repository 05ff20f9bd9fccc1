#pragma once

#include <QString>
#include <QStringView>

// A text read a piece at a time whose memory stays bounded: it keeps the
// first `limit` characters past the leading white space and knows the length
// of the whole text with its outer white space trimmed.
class KeptText
{
public:
    explicit KeptText(int limit) : m_limit(limit) {}

    void append(QStringView part);
    void append(QChar c) { append(QStringView(&c, 1)); }
    void clear();

    // The kept characters, trimmed; the whole trimmed length.
    QString text() const;
    qsizetype length() const { return m_length; }
    bool isEmpty() const { return m_length == 0; }

private:
    int m_limit;
    QString m_kept;
    qsizetype m_seen = 0;    // characters since the first one that is not white space
    qsizetype m_length = 0;  // up to and with the last one that is not white space
};
