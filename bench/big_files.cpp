// Big and odd files against the readers, one operation per run, to be
// measured from outside with /usr/bin/time -v:
//
//   big_files make-catalog FILE MEGABYTES    phrases whose texts repeat
//   big_files make-scores FILE RECORDS       distinct names, wins 0 to 999
//   big_files read FILE                      the file read once into memory
//   big_files draw FILE [ROUNDS]             rounds of category 1, each a read and a draw
//   big_files draw-played FILE               one draw with every phrase of category 1 played
//   big_files scores FILE                    the Scores dialog over it as "HighScor.Dat"
//   big_files top FILE                       the top five of it, no dialog
//   big_files win FILE                       a win recorded into it as "HighScor.Dat"
//   big_files players FILE                   the Players dialog over it as "Players.Dat"

#include "core/catalog/catalog_file.h"
#include "core/catalog/phrase_picker.h"
#include "core/game/game.h"
#include "core/files/game_folder.h"
#include "core/files/fixed_text.h"
#include "core/files/game_folder.h"
#include "core/seams/random_source.h"
#include "ui/players/players_dialog.h"
#include "core/players/players_file.h"
#include "core/players/score_file.h"
#include "ui/players/scores_dialog.h"
#include "core/state/game_state.h"
#include "test_services.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>

#include <cstdio>

namespace {

int fail(const char *what)
{
    std::fprintf(stderr, "big_files: %s\n", what);
    return 1;
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray catalogRecord(qint16 code, const QString &text)
{
    QByteArray record(2, '\0');
    record[0] = static_cast<char>(code & 0xff);
    record[1] = static_cast<char>((code >> 8) & 0xff);
    return record + fixedBytes(text, CatalogFile::TextLength);
}

int makeCatalog(const QString &path, qint64 megabytes)
{
    QByteArray bytes = catalogRecord(1, QStringLiteral("Big One"));
    for (int k = 1; k <= 6; ++k)
        bytes += catalogRecord(static_cast<qint16>(1 + k), QStringLiteral("Category %1").arg(k));
    const qint64 records = megabytes * 1024 * 1024 / CatalogFile::RecordLength;
    bytes.reserve(records * CatalogFile::RecordLength);
    // A thousand texts over and over, with bytes 128 to 255 among them.
    for (qint64 r = 0; r < records; ++r) {
        const QString text = QStringLiteral("PHRASE %1 ").arg(r % 1000) + QChar(static_cast<char16_t>(0xC0 + r % 64));
        bytes += catalogRecord(static_cast<qint16>(8 + r % 6), text);
    }
    return writeAll(path, bytes) ? 0 : fail("cannot write the catalog");
}

int makeScores(const QString &path, qint64 count)
{
    QByteArray bytes;
    bytes.reserve(count * ScoreRecordLength);
    for (qint64 i = 0; i < count; ++i) {
        ScoreRecord record;
        record.name.store(QStringLiteral("Player %1 ").arg(i) + QChar(static_cast<char16_t>(0xE0 + i % 32)));
        record.gamesWon = static_cast<qint16>(i * 7919 % 1000);
        bytes += encodeScoreRecord(record);
    }
    return writeAll(path, bytes) ? 0 : fail("cannot write the score file");
}

// A scratch play folder holding a copy of the file under the game's name.
bool enterWith(const QString &source, const QString &name, QTemporaryDir &dir)
{
    const QString from = QFileInfo(source).absoluteFilePath();
    return dir.isValid() && QFile::copy(from, dir.filePath(name));
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return fail("usage: big_files make-catalog|make-scores|read|draw|draw-played|scores|top|win|players FILE [N]");
    const QString mode = args[1];
    const QString file = args[2];
    const qint64 n = args.size() > 3 ? args[3].toLongLong() : 0;
    QElapsedTimer timer;
    timer.start();
    GameState state;
    QTemporaryDir dir;
    state.folder = GameFolder(dir.path());
    int result = 0;

    if (mode == QLatin1String("make-catalog")) {
        result = makeCatalog(file, n);
    } else if (mode == QLatin1String("make-scores")) {
        result = makeScores(file, n);
    } else if (mode == QLatin1String("read")) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return fail("cannot open");
        const QByteArray all = f.readAll();
        std::printf("read %lld bytes\n", static_cast<long long>(all.size()));
    } else if (mode == QLatin1String("draw") || mode == QLatin1String("draw-played")) {
        ClockSeededRandom random;
        PhrasePicker picker;
        const QFileInfo catalog(file);
        const GameFolder folder(catalog.absolutePath());
        const FileResult read = picker.readCategory(folder, catalog.fileName(), 1);
        if (!read)
            return fail(qPrintable(read.problem));
        if (mode == QLatin1String("draw-played")) {
            // The history holds every text of the category (they repeat).
            for (int i = 0; i < picker.count() && state.usedPhraseCount < HistorySize; ++i) {
                state.usedPhrases[static_cast<size_t>(state.usedPhraseCount++)].store(picker.candidate(i));
            }
        }
        const qint64 rounds = std::max<qint64>(n, 1);
        for (qint64 r = 0; r < rounds; ++r) {
            if (r > 0 && !picker.readCategory(folder, catalog.fileName(), 1))
                return fail("cannot read the catalog");
            picker.draw(state, random);
        }
        std::printf("%d phrases, drew \"%s\"\n", picker.count(), qPrintable(state.currentPhrase.trimmed()));
    } else if (mode == QLatin1String("scores")) {
        if (!enterWith(file, ScoreFileName, dir))
            return fail("cannot copy the score file");
        timer.restart();
        TestServices services;
        GameFolder folder(dir.path());
        Game game(folder, services.sound, services.random);
        ScoresDialog dialog(game.scoreTable(), nullptr);
        const auto firstOf = [&dialog](const char *name) {
            for (QLabel *label : dialog.findChildren<QLabel *>(QLatin1String(name))) {
                if (label->property("index").toInt() == 0)
                    return label->text();
            }
            return QString();
        };
        std::printf("first row: %s %s\n", qPrintable(firstOf("TopTenLabel")), qPrintable(firstOf("NumberGames")));
    } else if (mode == QLatin1String("top")) {
        QFile f;
        std::vector<TopScore> rows;
        // Opened as the game opens a file, never by the reader itself.
        if (!GameFolder::openOutsideForReading(QFileInfo(file).absoluteFilePath(), FileKind::Scores, f)
            || !readTopScores(f, rows))
            return fail("cannot read the score file");
        std::printf("first row: %s %d\n", qPrintable(rows.empty() ? QString() : rows[0].name),
                    rows.empty() ? 0 : rows[0].gamesWon);
    } else if (mode == QLatin1String("win")) {
        if (!enterWith(file, ScoreFileName, dir))
            return fail("cannot copy the score file");
        timer.restart();
        std::printf("recorded: %d\n", recordWin(state.folder, QStringLiteral("Player 12345"), 3).ok());
    } else if (mode == QLatin1String("players")) {
        if (!enterWith(file, PlayersFileName, dir))
            return fail("cannot copy the players file");
        timer.restart();
        TestServices services;
        GameFolder folder(dir.path());
        Game game(folder, services.sound, services.random);
        PlayersDialog dialog(game, services.services, {}, nullptr);
        const auto *field = dialog.findChild<QComboBox *>(QStringLiteral("Combo1"));
        std::printf("players dialog built: %d names, first \"%s\"\n", field->count(), qPrintable(field->itemText(0)));
    } else {
        return fail("unknown mode");
    }
    std::printf("%s: %lld ms\n", qPrintable(mode), static_cast<long long>(timer.elapsed()));
    return result;
}
