// make_catalog: turns a readable phrase list into a catalog file.
//
//   make_catalog input.txt output.CAT
//
// The input is UTF-8 text (a byte-order mark is allowed), one item a line:
//   # a comment               ignored, as are blank lines
//   title: Name of catalog    the catalog title, once, before the categories
//   category: Name            starts the next of exactly six categories
//   Any other line            one phrase of the category above it
// Blanks around titles, names and phrases are dropped. Titles, names and
// phrases hold at most 25 characters, each a printable Latin-1 character
// (accented letters such as "é" or "ñ" are stored as their one byte, as the
// game stores them); every phrase needs at least one letter a button reveals,
// so that a round with it can be won; every category needs a phrase.
// The catalog is written to a temporary file beside the output that takes its
// place only when complete, so a failed run leaves any old catalog as it was.

#include "core/catalog/catalog_file.h"
#include "core/game/phrase_board.h"
#include "core/files/game_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

#include <array>
#include <cstdio>
#include <vector>

namespace {

struct Category
{
    QString name;
    int line = 0;
    QStringList phrases;
};

struct Source
{
    QString title;
    std::vector<Category> categories;
};

int fail(const QString &message)
{
    std::fprintf(stderr, "make_catalog: %s\n", qPrintable(message));
    return 1;
}

// The characters a catalog keeps and the board can show: printable ASCII
// and the printable half of Latin-1, without the no-break space and the soft
// hyphen, which would show as nothing.
bool printableLatin1(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x20 && u <= 0x7e) || (u >= 0xa1 && u <= 0xff && u != 0xad);
}

// The characters of a line that a catalog cannot keep, each once, for the message.
QString unkept(const QString &text)
{
    QString found;
    for (const char32_t c : text.toUcs4()) {
        const QString shown = QString::fromUcs4(&c, 1);
        if ((c > 0xffff || !printableLatin1(QChar(char16_t(c)))) && !found.contains(shown))
            found += found.isEmpty() ? shown : QLatin1Char(' ') + shown;
    }
    return found;
}

bool hasLetter(const QString &text)
{
    for (QChar c : text) {
        if (PhraseBoard::letterFor(c) > 0)
            return true;
    }
    return false;
}

// Parses the input; on a fault returns false with `error` set to "file:line: what".
bool parse(const QString &inputName, const QByteArray &bytes, Source &source, QString &error)
{
    const QList<QByteArray> lines = bytes.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QString where = QStringLiteral("%1:%2: ").arg(inputName).arg(i + 1);
        QByteArray raw = lines[i];
        if (raw.endsWith('\r'))
            raw.chop(1);
        if (i == 0 && raw.startsWith("\xef\xbb\xbf"))
            raw.remove(0, 3);
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString decoded = utf8(raw);
        if (utf8.hasError()) {
            error = where + QStringLiteral("the line is not UTF-8 text");
            return false;
        }
        // A letter typed as a plain letter and a combining accent becomes
        // the one accented character a catalog stores.
        const QString line = decoded.normalized(QString::NormalizationForm_C).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QString refused = unkept(line);
        if (!refused.isEmpty()) {
            error = where + QStringLiteral("a catalog keeps only printable Latin-1 characters, not %1").arg(refused);
            return false;
        }
        const auto directive = [&line](const char *key) {
            return line.startsWith(QLatin1String(key), Qt::CaseInsensitive);
        };
        if (directive("title:")) {
            if (!source.title.isEmpty() || !source.categories.empty()) {
                error = where + QStringLiteral("the title must come once, before the categories");
                return false;
            }
            source.title = line.mid(6).trimmed();
            if (source.title.isEmpty() || source.title.size() > CatalogFile::TextLength) {
                error = where + QStringLiteral("the title must hold 1 to 25 characters");
                return false;
            }
        } else if (directive("category:")) {
            Category category{line.mid(9).trimmed(), i + 1, {}};
            if (category.name.isEmpty() || category.name.size() > CatalogFile::TextLength) {
                error = where + QStringLiteral("a category name must hold 1 to 25 characters");
                return false;
            }
            source.categories.push_back(category);
        } else {
            if (source.categories.empty()) {
                error = where + QStringLiteral("phrase before the first \"category:\" line");
                return false;
            }
            if (line.size() > CatalogFile::TextLength) {
                error = where + QStringLiteral("phrase \"%1\" is %2 characters long; at most 25 fit the board")
                                    .arg(line).arg(line.size());
                return false;
            }
            if (!hasLetter(line)) {
                error = where + QStringLiteral("phrase \"%1\" has no letter a button reveals and could never be won").arg(line);
                return false;
            }
            source.categories.back().phrases.append(line);
        }
    }
    if (source.title.isEmpty()) {
        error = inputName + QStringLiteral(": no \"title:\" line");
        return false;
    }
    if (source.categories.size() != CatalogFile::CategoryCount) {
        error = inputName + QStringLiteral(": %1 categories; a catalog has exactly 6").arg(source.categories.size());
        return false;
    }
    for (const Category &category : source.categories) {
        if (category.phrases.isEmpty()) {
            error = QStringLiteral("%1:%2: category \"%3\" has no phrases")
                        .arg(inputName).arg(category.line).arg(category.name);
            return false;
        }
    }
    return true;
}

// The whole catalog, made by the game's own codec, written through the
// folder's one-step replacement.
FileResult write(const QString &path, const Source &source)
{
    std::array<QString, CatalogFile::CategoryCount> names;
    for (int k = 0; k < CatalogFile::CategoryCount; ++k)
        names[k] = source.categories[k].name;
    QByteArray bytes = CatalogCodec::encodeHeader(source.title, names);
    for (int k = 0; k < CatalogFile::CategoryCount; ++k) {
        for (const QString &phrase : source.categories[k].phrases)
            bytes += CatalogCodec::encodePhrase(k + 1, phrase);
    }
    const QFileInfo output(path);
    return GameFolder(output.absolutePath()).replace(output.fileName(), FileKind::Catalog, bytes);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_catalog input.txt output.CAT\n");
        return 2;
    }
    const QString inputName = QString::fromLocal8Bit(argv[1]);
    const QString outputName = QString::fromLocal8Bit(argv[2]);

    QFile input(inputName);
    if (!input.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1: %2").arg(inputName, input.errorString()));
    Source source;
    QString error;
    if (!parse(inputName, input.readAll(), source, error))
        return fail(error);

    QDir().mkpath(QFileInfo(outputName).absolutePath());
    const FileResult written = write(outputName, source);
    if (!written)
        return fail(QStringLiteral("cannot write %1: %2").arg(outputName, written.problem));
    return 0;
}
