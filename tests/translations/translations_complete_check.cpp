// translations_complete_test: the committed translations hold every text of
// the sources, each translated, and nothing else. lupdate runs over the
// sources the build gives it into a copy of each .ts; the copy must hold
// the same entries as the committed file (no new text, none gone, the same
// translator's notes and plural forms), and none of them unfinished.
//
//   translations_complete_check --lupdate PATH --list FILE [--option OPT]... TS...
//
// FILE lists the sources and "-I" folders, one a line, as lupdate reads
// them after "@". Answers 0 when all is well, 1 with what is out of step,
// 77 (skipped) when lupdate is not installed.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>
#include <QXmlStreamReader>

#include <algorithm>
#include <tuple>

namespace {

constexpr int Skipped = 77;

// What is compared of one message. The texts it is found by form the key instead, so a reworded
// source counts as one text gone and another one new.
struct Entry
{
    QString note;  // the translator's comment (//:)
    // A message that depends on a number: `translations` then holds one text for each plural form,
    // otherwise a single one.
    bool numerus = false;
    QString type;  // "", "unfinished", "vanished", "obsolete"
    QStringList translations;
};

// (context, source, disambiguation) as one key, and how it is shown.
using Key = std::tuple<QString, QString, QString>;

// Keeps each entry on one line of the report by spelling out line breaks. Context Box, a source of
// Yes and No on two lines and the disambiguation "ask" give: Box: "Yes\nNo" (ask).
QString describe(const Key &key)
{
    const auto &[context, source, comment] = key;
    QString text = source;
    text.replace(u'\n', QStringLiteral("\\n"));
    // One arg() call fills both places at once, so that a %1 or %2 inside the source text is left
    // as it stands.
    QString line = QStringLiteral("%1: \"%2\"").arg(context, text);
    if (!comment.isEmpty())
        line += QStringLiteral(" (%1)").arg(comment);
    return line;
}

// Walks the file as a stream: a context's name holds for the messages after it, and each message
// is used up whole by the inner loop. Entries read before an error stay in the map, so the map
// counts only when the answer is true.
bool read(const QString &path, QMap<Key, Entry> &entries, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("context")) {
            // Without this a context lacking a name would pass its messages off as the previous
            // one's.
            context.clear();
        } else if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            Entry entry;
            entry.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            QString source;
            QString comment;
            // Stops at the end tag of the message. Each branch must read its element to the end;
            // otherwise the next call would step into its children or take its end tag for the
            // message's.
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("source")) {
                    source = xml.readElementText();
                } else if (xml.name() == QLatin1String("comment")) {
                    comment = xml.readElementText();
                } else if (xml.name() == QLatin1String("extracomment")) {
                    entry.note = xml.readElementText();
                } else if (xml.name() == QLatin1String("translation")) {
                    entry.type = xml.attributes().value(QLatin1String("type")).toString();
                    // Plural forms are child elements, and readElementText() on their parent would
                    // raise an error, so they are read one by one.
                    if (entry.numerus) {
                        while (xml.readNextStartElement())
                            entry.translations << xml.readElementText();
                    } else {
                        // An empty translation is added too, as an empty string, which
                        // unfinished() then finds.
                        entry.translations << xml.readElementText();
                    }
                } else {
                    xml.skipCurrentElement();
                }
            }
            // The three texts identify a message; should they occur twice, the later entry
            // replaces the earlier.
            entries.insert({context, source, comment}, entry);
        }
    }
    // atEnd() is also true after a parse error, so the loop's end alone does not mean that the
    // file was read through.
    if (xml.hasError()) {
        error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
        return false;
    }
    return true;
}

// lupdate can leave a text that the sources dropped in the file and only mark it, so finding a key
// is not enough to call it current.
bool gone(const Entry &entry)
{
    return entry.type == QLatin1String("vanished") || entry.type == QLatin1String("obsolete");
}

bool unfinished(const Entry &entry)
{
    if (entry.type == QLatin1String("unfinished") || entry.translations.isEmpty())
        return true;
    // One empty plural form is enough: a singular that is filled in beside an empty plural still
    // counts as unfinished.
    return std::any_of(entry.translations.cbegin(), entry.translations.cend(),
                       [](const QString &t) { return t.isEmpty(); });
}

// What the committed file lacks or holds too much against the sources,
// under its headings; empty when it is complete.
QStringList compare(const QMap<Key, Entry> &committed, const QMap<Key, Entry> &updated)
{
    QStringList fresh, vanished, changed, open;
    for (auto it = updated.cbegin(); it != updated.cend(); ++it) {
        const auto was = committed.constFind(it.key());
        // Reported even when the committed file carries the same mark already, as it is to hold
        // nothing beyond the sources.
        if (gone(it.value())) {
            vanished << describe(it.key());
        } else if (was == committed.cend() || gone(*was)) {
            // A text that the committed file holds only as gone counts as new, because the sources
            // use it again.
            fresh << describe(it.key());
        } else {
            // Not an alternative to the next check: one entry can appear under both headings.
            if (was->note != it->note || was->numerus != it->numerus)
                changed << describe(it.key());
            // The committed entry is judged here, not lupdate's copy of it.
            if (unfinished(*was))
                open << describe(it.key());
        }
    }
    // The first pass sees only keys of the copy. This one finds the texts that lupdate took out
    // altogether; those merely marked are in the copy and already listed.
    for (auto it = committed.cbegin(); it != committed.cend(); ++it) {
        if (!gone(it.value()) && !updated.contains(it.key()))
            vanished << describe(it.key());
    }
    QStringList report;
    // Empty lists leave no heading, so a complete file gives an empty report, which main() takes
    // as the sign of success.
    const auto section = [&](const QString &heading, const QStringList &lines) {
        if (lines.isEmpty())
            return;
        report << QStringLiteral("  %1 (%2):").arg(heading).arg(lines.size());
        for (const QString &line : lines)
            report << QStringLiteral("    ") + line;
    };
    section(QStringLiteral("in the sources, not in the file"), fresh);
    section(QStringLiteral("in the file, no longer in the sources"), vanished);
    section(QStringLiteral("a translator's note or plural changed in the sources"), changed);
    section(QStringLiteral("not translated yet"), open);
    return report;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption lupdateOption(QStringLiteral("lupdate"), QStringLiteral("lupdate to run"),
                                           QStringLiteral("path"));
    const QCommandLineOption listOption(QStringLiteral("list"), QStringLiteral("sources and -I folders"),
                                        QStringLiteral("file"));
    const QCommandLineOption optionOption(QStringLiteral("option"), QStringLiteral("an option of lupdate"),
                                          QStringLiteral("option"));
    parser.addOptions({lupdateOption, listOption, optionOption});
    parser.addPositionalArgument(QStringLiteral("ts"), QStringLiteral("the committed translations"));
    parser.process(app);
    QTextStream out(stdout);

    const QString lupdate = parser.value(lupdateOption);
    if (lupdate.isEmpty() || !QFileInfo(lupdate).isExecutable()) {
        out << "lupdate is not installed (Debian: qt6-l10n-tools, qt6-tools-dev): the translations are not checked\n";
        return Skipped;
    }
    const QStringList files = parser.positionalArguments();
    if (files.isEmpty()) {
        out << "no translations to check (translations/quibbets_*.ts)\n";
        return 1;
    }
    // Options come as "--option=-locations --option=none" or split by blanks.
    QStringList options;
    for (const QString &option : parser.values(optionOption))
        options << option.split(u' ', Qt::SkipEmptyParts);

    // lupdate rewrites the file it is given, so it works on copies in a folder that goes away with
    // this object.
    QTemporaryDir work;
    bool complete = true;
    for (const QString &path : files) {
        const QString name = QFileInfo(path).fileName();
        const QString copy = work.filePath(name);
        // QFile::copy() does not overwrite, and two files of the same name from different folders
        // would share this copy.
        QFile::remove(copy);
        if (!QFile::copy(path, copy)) {
            out << name << ": cannot be copied to " << work.path() << "\n";
            return 1;
        }
        // The copy takes over the permissions of its source, which may be read-only, but lupdate
        // has to write to it.
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        QProcess run;
        // Brings the error output into readAll() below, so that the message of a failed run shows
        // the reason.
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(lupdate, QStringList(options) << QStringLiteral("@") + parser.value(listOption)
                                                << QStringLiteral("-ts") << copy);
        // Waits two minutes at most; the answer is also false when the program could not be
        // started.
        if (!run.waitForFinished(120000) || run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0) {
            out << name << ": lupdate failed:\n" << run.readAll() << "\n";
            return 1;
        }
        QMap<Key, Entry> committed, updated;
        QString error;
        // The second file is read only if the first succeeded, so `error` belongs to the one that
        // failed.
        if (!read(path, committed, error) || !read(copy, updated, error)) {
            out << name << ": cannot be read: " << error << "\n";
            return 1;
        }
        const QStringList report = compare(committed, updated);
        if (report.isEmpty()) {
            out << name << ": complete, " << committed.size() << " texts\n";
            continue;
        }
        // Goes on with the remaining files, so that one run names all that are out of step; a file
        // that could not be checked ends the program at once.
        complete = false;
        out << QDir(QStringLiteral(QUIBBETS_SOURCE_DIR)).relativeFilePath(path) << " is out of step with the sources:\n"
            << report.join(u'\n') << "\n";
    }
    if (!complete) {
        out << "To fix: cmake --build build --target update_translations (lupdate brings every file in step\n"
               "with the sources), then translate what is unfinished, for instance with Qt Linguist\n"
               "(linguist translations/quibbets_de.ts), and commit the .ts files.\n";
    }
    out.flush();
    return complete ? 0 : 1;
}
