#pragma once

#include "core/catalog/catalog_codec.h"
#include "core/import/word_list_sink.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

// Takes the phrases a word list hands over into a catalog's categories, by
// the rules of the phrase list editor: a phrase is kept trimmed of its outer
// blanks, at most 25 characters, one byte each and no control characters;
// one already in its category (trimmed, case counting, as the editor
// compares) is passed over; the rest become phrase records in list order,
// as the editor's Add makes them. Everything passed over is told with why.
class PhraseIntake : public WordListSink
{
    Q_DECLARE_TR_FUNCTIONS(PhraseIntake)

public:
    struct Skipped
    {
        qint64 line = 0;
        QString text;    // shortened for showing
        QString reason;
    };
    using SkipNotice = std::function<void(const Skipped &)>;
    using Progress = std::function<bool(qint64 done, qint64 total)>;

    // A new catalog takes its categories from the list, the first six names
    // in the order the list gives them; a list without categories goes to
    // `textCategory` (1 to 6), which the catalog will name `textName`.
    explicit PhraseIntake(int textCategory, const QString &textName = {});
    // An existing catalog keeps its categories: a list's category goes to
    // the one of the same name (trimmed), and a list without categories to
    // `textCategory`.
    PhraseIntake(int textCategory, const std::array<QString, CatalogCodec::CategoryCount> &names);

    // The phrases the catalog already holds (whole records, any code).
    void addExisting(const char *records, qint64 count);
    // No more than `bytes` of new records are taken; past them the intake is full.
    void setRoom(qint64 bytes) { m_room = bytes; }
    void onSkipped(SkipNotice notice) { m_notice = std::move(notice); }
    void onProgress(Progress progress) { m_progress = std::move(progress); }

    void title(const QString &title) override;
    void category(const QString &name) override;
    void phrase(const QString &category, const QString &text, qsizetype length, qint64 line) override;
    void categoryAt(int number, const QString &name) override;
    void phraseAt(int number, const QString &category, const QString &text, qsizetype length, qint64 line) override;
    void passOver(const QString &text, qint64 line, const QString &reason) override;
    bool progress(qint64 done, qint64 total) override;

    bool stopped() const { return m_stopped; }
    bool full() const { return m_full; }
    QString listTitle() const { return m_title; }
    // The categories the list named, in order; at most six.
    const QStringList &listCategories() const { return m_categories; }

    const QByteArray &records() const { return m_records; }
    int imported() const { return static_cast<int>(m_records.size() / CatalogCodec::RecordLength); }
    qint64 skipped() const { return m_skipped; }
    // Of those skipped: the phrases already in their category, and those
    // that hold characters beyond one byte (a list in another script).
    qint64 duplicates() const { return m_duplicates; }
    qint64 beyondOneByte() const { return m_beyondOneByte; }
    // The first characters beyond one byte the list holds, each once.
    const QStringList &charactersBeyond() const { return m_charactersBeyond; }
    // The first `MostDetails` of what was passed over; the rest are counted.
    const QList<Skipped> &details() const { return m_details; }

    static constexpr int MostDetails = 1000;
    static constexpr int ShownCharacters = 40;

    // Why a phrase cannot be kept whatever its category; empty when it can.
    static QString refusal(const QString &text, qsizetype length);
    // What a new catalog calls category `number` (1 to 6) the list does not name.
    static QString defaultCategoryName(int number);

private:
    int categoryFor(const QString &name, QString &reason);
    // Takes a phrase whose text passed the rules into `category`.
    void take(int category, const QString &categoryName, const QString &text, qint64 line);
    void skip(const QString &text, qint64 line, const QString &reason);
    static QByteArray key(int category, const QByteArray &bytes);

    const bool m_existing;
    const int m_textCategory;
    const QString m_textName;
    QStringList m_categories;
    bool m_placed = false;  // the list has said where its categories stand
    QString m_title;
    QSet<QByteArray> m_keys;
    QByteArray m_records;
    qint64 m_room = -1;
    bool m_full = false;
    bool m_stopped = false;
    qint64 m_skipped = 0;
    qint64 m_duplicates = 0;
    qint64 m_beyondOneByte = 0;
    QStringList m_charactersBeyond;
    QList<Skipped> m_details;
    SkipNotice m_notice;
    Progress m_progress;
};
