#pragma once

#include <QString>

// Where a word-list reader hands what it reads, in file order. The reader
// knows the file's format; the receiver knows the catalog and its rules.
class WordListSink
{
public:
    virtual ~WordListSink() = default;

    // The list's own title (a KVTML file's), when it has one.
    virtual void title(const QString &title) = 0;
    // A category named by the list, in the order the list names them; naming
    // one again changes nothing.
    virtual void category(const QString &name) = 0;
    // One phrase as the list holds it, outer blanks trimmed: its first
    // `KeptCharacters` characters (a longer one can never be kept anyway) and
    // its whole `length`. `category` is null for a list without categories.
    // `line` is the file's line (from 1).
    virtual void phrase(const QString &category, const QString &text, qsizetype length, qint64 line) = 0;
    // A list that says where each category stands (a CSV export of a
    // catalog): category `number` (1 to 6) is called `name`, empty or not.
    virtual void categoryAt(int number, const QString &name)
    {
        Q_UNUSED(number);
        category(name);
    }
    // A phrase for category `number` (1 to 6) of such a list, named `category`.
    virtual void phraseAt(int number, const QString &category, const QString &text, qsizetype length, qint64 line)
    {
        Q_UNUSED(number);
        phrase(category, text, length, line);
    }
    // Something the reader itself passes over, and why.
    virtual void passOver(const QString &text, qint64 line, const QString &reason) = 0;
    // How far the reader has come, in bytes of the file; false stops it.
    virtual bool progress(qint64 done, qint64 total) = 0;

    // Past this a phrase is only kept to be shown in the list of skipped ones.
    static constexpr int KeptCharacters = 256;
};
