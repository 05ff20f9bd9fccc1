/*
 * Ties the game's state to its files and its rules. Loading fills the state from the settings and
 * sound files; later changes go into the state and, through separate calls, back to the files. A
 * phrase reaches the state by a draw or by a player's entry, and both paths end in layOutPhrase,
 * which refills the turn bar and sets up the board. Wins come back from the round's flow through a
 * callback that ends in the score file.
 */
#include "game/game.h"

#include "game/category_setting.h"
#include "game/phrase_board.h"
#include "game/settings_files.h"
#include "platform/fixed_text.h"
#include "platform/game_folder.h"
#include "platform/random_source.h"
#include "players/players_file.h"
#include "players/score_file.h"

#include <QFile>

namespace {

const QString ConfigName = SettingsFiles::ConfigFileName;

// Turns the plain true or false of the SettingsFiles writers into a result that names the file, so
// callers can return it like a failed open.
FileResult written(bool ok, const QString &file)
{
    return ok ? FileResult::success(file)
              : FileResult::failure(file, FullDisk::writeRefused());
}

// Unlike nameKey this keeps the whole name, so two names that differ only from character 26 on
// count as a change here but as one player in the score file.
QString changeKey(const QString &name)
{
    return upperEachCharacter(trimBlanks(name));
}

} // namespace

// The callback given to m_flow captures this, so the Game must stay at one address for as long as
// the flow may report a win.
Game::Game(GameFolder &folder, SoundPlayer &sound, RandomSource &random)
    : m_folder(folder), m_random(random),
      m_flow(m_state, sound, [this](const QString &name, int standing) { return recordWin(name, standing); }),
      m_draw(folder)
{
    m_state.folder = folder;
}

// ---- Start-up and Save Setup ----

void Game::load()
{
    // Defaults go in first, so a settings file that cannot be opened leaves them in force.
    m_state.settings = Settings();
    {
        // The inner block closes the settings file before the sound file is opened.
        QFile config;
        if (passOver(m_folder.openForWriting(ConfigName, FileKind::Settings, config), QuietFailure::StartupSettings)) {
            // Must come before the read, which works on the completed file.
            SettingsFiles::completeConfig(config);
            SettingsFiles::readConfig(config, m_state.settings, m_state.categoryNumber);
        }
    }
    QFile sound;
    // Cleared first, so that no earlier picture name survives when the sound file cannot be
    // opened.
    m_startupPicture.clear();
    if (passOver(m_folder.openForWriting(SoundFile::Name, FileKind::Settings, sound), QuietFailure::StartupSettings))
        m_startupPicture = SettingsFiles::readSoundFile(sound, m_state.settings.sounds);
    PhraseBoard::deadenLetters(m_state);
}

FileResult Game::saveSetup()
{
    QFile config;
    FileResult result = m_folder.openForWriting(ConfigName, FileKind::Settings, config);
    if (!result)
        return result;
    // The two files are saved one after the other, not as a unit: if the sound file fails below,
    // the settings written here stay.
    result = written(SettingsFiles::writeSetup(config, settings()), ConfigName);
    if (!result)
        return result;
    QFile sound;
    result = m_folder.openForWriting(SoundFile::Name, FileKind::Settings, sound);
    if (!result)
        return result;
    return written(SettingsFiles::writePictureRecord(sound, settings().pictureFile), SoundFile::Name);
}

// ---- Switches and choices ----

bool Game::setTwoPlayers(bool on)
{
    m_state.settings.twoPlayers = on;
    // Only the player the switch brings into play is looked at: player two when it goes on, player
    // one when it goes off. True means that scores are kept and this name is blank.
    const QString &name = on ? m_state.playerTwoName : m_state.playerOneName;
    return settings().keepScore && trimBlanks(name).isEmpty();
}

TimerSettings Game::timerSettingsForDialog()
{
    // The bounded value replaces the one in play too, so 900 seconds from the file becomes 600
    // here, though the file is not rewritten.
    m_state.settings.timer = settings().timer.clamped();
    return settings().timer;
}

FileResult Game::setTimerSettings(const TimerSettings &timer)
{
    // Takes effect before the file is opened, so the new timer stays in play even when storing it
    // fails.
    m_state.settings.timer = timer.clamped();
    QFile config;
    const FileResult result = m_folder.openForWriting(ConfigName, FileKind::Settings, config);
    if (!result)
        return result;
    return written(SettingsFiles::writeTimerRecord(config, settings().timer), ConfigName);
}

FileResult Game::storeCategory(int categoryNumber)
{
    QFile config;
    const FileResult result = m_folder.openForWriting(ConfigName, FileKind::Settings, config);
    if (!result)
        return result;
    return written(SettingsFiles::writeCategoryRecord(config, categoryNumber), ConfigName);
}

// ---- Players ----

bool Game::namesMissing() const
{
    if (!settings().keepScore)
        return false;
    // Player two's name matters only while two players are on.
    return nameMissing(m_state.playerOneName) || (settings().twoPlayers && nameMissing(m_state.playerTwoName));
}

FileResult Game::setPlayerNames(const PlayerNames &names)
{
    // The names are in play before the players file is touched; a failure there does not undo
    // them.
    m_state.playerOneName = names.one;
    m_state.playerTwoName = names.two;
    return rememberPlayers(m_folder, {names.one, names.two});
}

bool Game::offersNewRound(const PlayerNames &opened, const PlayerNames &names) const
{
    const bool changed = changeKey(names.one) != changeKey(opened.one) || changeKey(names.two) != changeKey(opened.two);
    // Wins still unset count as 0, so a new round is offered only once somebody has won.
    const bool counted = m_state.playerOneWins.value_or(0) > 0 || m_state.playerTwoWins.value_or(0) > 0;
    return changed && counted;
}

void Game::startNewRound()
{
    // Zero rather than unset, so both players have a count from here on.
    m_state.playerOneWins = 0;
    m_state.playerTwoWins = 0;
}

// The players and score files are made empty when missing: a new game's
// files, not a fault.
FileResult Game::readPlayerRecords(QByteArray &records) const
{
    // The leading :: is needed: the member of the same name would otherwise hide the free
    // function.
    return ::readPlayerRecords(m_folder, records);
}

FileResult Game::readTopScores(std::vector<TopScore> &rows) const
{
    return ::readTopScores(m_folder, rows);
}

FileResult Game::recordWin(const QString &name, int standing)
{
    return ::recordWin(m_folder, name, standing);
}

// ---- Rounds ----

FileResult Game::chooseCatalog(int row)
{
    if (row < 0 || row >= m_draw.catalogCount())
        return FileResult::failure({}, QStringLiteral("There is no such catalog."), FileFault::Missing);
    // The choice is made before the captions are read, so it stands even when that read fails.
    m_state.catalogPath = m_draw.catalogPath(row);
    return m_draw.readCaptions(m_state.catalogPath, StyleDraw::Captions::AsStored);
}

StyleDraw::Pick Game::drawPhrase(int option, int catalogRow)
{
    const StyleDraw::Pick pick = m_draw.pick(m_state, m_random, option, catalogRow);
    if (pick.outcome == StyleDraw::Outcome::Drawn)
        layOutPhrase();
    return pick;
}

Game::Entry Game::enterPhrase(const QString &typed, int option, const QString &typedOther)
{
    Entry entry;
    entry.check = TwoPlayerEntry::check(typed, option, typedOther);
    // A refused entry returns before accept is given the state, so the round on the board goes on
    // unchanged.
    if (entry.check.verdict != TwoPlayerEntry::Verdict::Accepted)
        return entry;
    entry.kept = TwoPlayerEntry::accept(m_state, typed, option, typedOther);
    layOutPhrase();
    return entry;
}

bool Game::layOutPhrase()
{
    // A phrase that was never set would make a round that cannot be won.
    if (m_state.currentPhrase.holdsNothing())
        return false;
    resetTurnBar();
    PhraseBoard::layOutPhrase(m_state);
    return true;
}

void Game::clearBoard()
{
    PhraseBoard::clearBoard(m_state);
}

QString Game::turnCaption() const
{
    // Two players take turns; a lone player stays player one.
    return settings().twoPlayers ? currentPlayerName() : m_state.playerOneName;
}
