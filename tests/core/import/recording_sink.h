#pragma once

#include "core/import/word_list_sink.h"

#include <QStringList>

// Writes down what a word-list reader hands over, one line each:
// "category|text|length@line" for a phrase ("-" for no category),
// "text@line: reason" for a line passed over.
class RecordingSink : public WordListSink
{
public:
    void title(const QString &text) override { titles.append(text); }
    void category(const QString &name) override { categories.append(name); }
    void phrase(const QString &category, const QString &text, qsizetype length, qint64 line) override
    {
        phrases.append(QStringLiteral("%1|%2|%3@%4")
                           .arg(category.isNull() ? QStringLiteral("-") : category, text)
                           .arg(length)
                           .arg(line));
    }
    void passOver(const QString &text, qint64 line, const QString &reason) override
    {
        passed.append(QStringLiteral("%1@%2: %3").arg(text).arg(line).arg(reason));
    }
    bool progress(qint64 done, qint64 total) override
    {
        lastDone = done;
        lastTotal = total;
        return ++calls < stopAfter;
    }

    QStringList titles;
    QStringList categories;
    QStringList phrases;
    QStringList passed;
    qint64 lastDone = -1;
    qint64 lastTotal = -1;
    int calls = 0;
    int stopAfter = 1 << 30;
};
