#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The length of a phrase, and of every text kept beside one: a catalog's
// title, a category, a player's name. The board has one panel per character.
inline constexpr int PhraseLength = 25;

// A text of exactly n one-byte characters, as the game's record files hold them.
// Until its first store every character is the zero character, which sorts below
// the blank; storing pads with blanks on the right or cuts to n characters.
class FixedText
{
public:
    explicit FixedText(int length);

    int length() const { return m_bytes.size(); }
    void store(const QString &text);
    void storeBytes(const QByteArray &bytes);
    void clear();  // back to the never-stored state

    QString text() const { return QString::fromLatin1(m_bytes); }
    QString trimmed() const;
    // The text as a player should see it: a never-stored text shows as empty.
    QString shown() const;
    const QByteArray &bytes() const { return m_bytes; }

    // True when the text compares below or equal to n blanks: never stored,
    // all blanks, or starting with a control character.
    bool holdsNothing() const;

    friend bool operator==(const FixedText &a, const FixedText &b) { return a.m_bytes == b.m_bytes; }

private:
    QByteArray m_bytes;
};

// Pads with blanks or cuts a text to n Latin-1 bytes.
QByteArray fixedBytes(const QString &text, int length);
// Trims blanks (only the blank character) from both ends.
QString trimBlanks(const QString &text);
// Trims blanks from the end only: what a padded text draws, its leading blanks kept.
QString trimTrailingBlanks(const QString &text);
// Trims what a stored or never-stored fixed text may carry around its words:
// blanks, zero characters and other white space.
QString trimStored(const QString &text);

// Upper-cases each character on its own, so that every character keeps its
// one position (a whole-string upper-casing turns the sharp s into "SS").
QString upperEachCharacter(QString text);

// True when every character can be kept as one byte of a record file.
// Latin-1 letters such as "é" are kept as they are.
bool fitsLatin1(QStringView text);

// The characters of `text` a one-byte file cannot keep, each once, in the
// order they first appear; whole characters, so a pair of surrogates is one.
QStringList charactersBeyondOneByte(QStringView text);

// The two-line refusal of a typed text that holds such characters, naming
// them: The <what> "<text>" holds characters <keeper> cannot keep. /
// Please type it without <characters>. Every field that stores text refuses
// the same way.
QString refusedTextMessage(const QString &what, const QString &text, const QString &keeper);

// The case-blind form of one Latin-1 byte: the one rule by which the game
// orders and compares texts without regard to case.
char16_t foldedLatin1(unsigned char byte);

// Orders two stored texts of `length` bytes each exactly as QString::compare
// without regard to case orders the same texts read as Latin-1, without
// making strings of them: negative, zero or positive.
int compareCaseBlind(const char *a, const char *b, qsizetype length);
