#include "core/game/game.h"

#include "core/catalog/catalog_name.h"
#include "core/game/category_setting.h"
#include "core/game/phrase_board.h"
#include "core/game/settings_files.h"
#include "core/files/fixed_text.h"
#include "core/files/game_folder.h"
#include "core/media/sound_choice.h"
#include "core/seams/prompts.h"
#include "core/seams/random_source.h"
#include "core/players/players_file.h"
#include "core/players/score_file.h"

#include <QCoreApplication>
#include <QFile>

namespace {

const QString ConfigName = SettingsFiles::ConfigFileName;

FileResult written(bool ok, const QString &file)
{
    return ok ? FileResult::success(file)
              : FileResult::failure(file, FullDisk::writeRefused());
}

QString changeKey(const QString &name)
{
    return upperEachCharacter(trimBlanks(name));
}

} // namespace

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
    m_state.settings = Settings();
    {
        QFile config;
        if (passOver(m_folder.openForWriting(ConfigName, FileKind::Settings, config), QuietFailure::StartupSettings)) {
            SettingsFiles::completeConfig(config);
            SettingsFiles::readConfig(config, m_state.settings, m_state.categoryNumber);
        }
    }
    QFile sound;
    m_startupPicture.clear();
    if (passOver(m_folder.openForWriting(SoundFile::Name, FileKind::Settings, sound), QuietFailure::StartupSettings))
        m_startupPicture = SettingsFiles::readSoundFile(sound, m_state.settings.sounds);
    // The stored strip is the one every round takes its pictures from, and
    // the one the next Save Setup keeps: a strip the player saved stays
    // until they choose another.
    m_roundPictures = m_startupPicture;
    m_state.settings.pictureFile = m_startupPicture;
    PhraseBoard::deadenLetters(m_state);
    setTicking(false);
    if (settings().timerOn)
        resetTurnBar();
    Q_EMIT settingsChanged();
}

FileResult Game::saveSetup()
{
    QFile config;
    FileResult result = m_folder.openForWriting(ConfigName, FileKind::Settings, config);
    if (!result)
        return result;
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

void Game::setSoundOn(bool on)
{
    m_state.settings.soundOn = on;
    Q_EMIT settingsChanged();
}

void Game::setTimerOn(bool on)
{
    m_state.settings.timerOn = on;
    resetTurnBar();
    Q_EMIT settingsChanged();
}

void Game::setKeepScore(bool on)
{
    m_state.settings.keepScore = on;
    Q_EMIT settingsChanged();
}

bool Game::setTwoPlayers(bool on)
{
    m_state.settings.twoPlayers = on;
    Q_EMIT settingsChanged();
    const QString &name = on ? m_state.playerTwoName : m_state.playerOneName;
    return settings().keepScore && trimBlanks(name).isEmpty();
}

TimerSettings Game::timerSettingsForDialog()
{
    m_state.settings.timer = settings().timer.clamped();
    return settings().timer;
}

FileResult Game::setTimerSettings(const TimerSettings &timer)
{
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
    return nameMissing(m_state.playerOneName) || (settings().twoPlayers && nameMissing(m_state.playerTwoName));
}

FileResult Game::setPlayerNames(const PlayerNames &names)
{
    m_state.playerOneName = names.one;
    m_state.playerTwoName = names.two;
    return rememberPlayers(m_folder, {names.one, names.two});
}

bool Game::offersNewRound(const PlayerNames &opened, const PlayerNames &names) const
{
    const bool changed = changeKey(names.one) != changeKey(opened.one) || changeKey(names.two) != changeKey(opened.two);
    const bool counted = m_state.playerOneWins.value_or(0) > 0 || m_state.playerTwoWins.value_or(0) > 0;
    return changed && counted;
}

void Game::startNewRound()
{
    m_state.playerOneWins = 0;
    m_state.playerTwoWins = 0;
}

// The players and score files are made empty when missing: a new game's
// files, not a fault.
FileResult Game::readPlayerRecords(QByteArray &records) const
{
    return ::readPlayerRecords(m_folder, records);
}

FileResult Game::readTopScores(std::vector<TopScore> &rows) const
{
    return ::readTopScores(m_folder, rows);
}

Game::PlayersForm Game::playersForm() const
{
    PlayersForm form;
    form.read = readPlayerRecords(form.remembered);
    form.shown = playerNames();
    form.keepScore = settings().keepScore;
    // A blank name shows the first remembered one, padding and all, so with
    // both names blank both fields show the same name.
    const QString first = firstRememberedName(form.remembered);
    for (QString *name : {&form.shown.one, &form.shown.two}) {
        if (trimBlanks(*name).isEmpty() && !form.remembered.isEmpty())
            *name = first;
    }
    return form;
}

Game::NamesConfirmed Game::confirmPlayerNames(const PlayerNames &names)
{
    NamesConfirmed confirmed;
    // A name the files cannot keep would be stored mangled, and could share
    // another player's wins: the player types it again.
    if (!canStoreName(names.one))
        confirmed.refused = 1;
    else if (!canStoreName(names.two))
        confirmed.refused = 2;
    if (confirmed.refused != 0)
        return confirmed;
    const PlayerNames held = playerNames();
    confirmed.saved = setPlayerNames(names);
    confirmed.offerNewRound = offersNewRound(held, names);
    return confirmed;
}

ScoreTable Game::scoreTable() const
{
    ScoreTable table;
    table.playerOneName = m_state.playerOneName;
    table.playerTwoName = m_state.playerTwoName;
    table.playerOneWins = m_state.playerOneWins;
    table.playerTwoWins = m_state.playerTwoWins;
    table.read = readTopScores(table.top);
    return table;
}

FileResult Game::recordWin(const QString &name, int standing)
{
    return ::recordWin(m_folder, name, standing);
}

// ---- Rounds ----

Game::StyleChoice Game::openStyleChoice()
{
    m_draw.listCatalogs();
    m_choice = {};
    if (m_state.catalogIndex >= 0 && m_state.catalogIndex < m_draw.catalogCount())
        m_choice.catalogRow = m_state.catalogIndex;
    if (m_state.categoryOption >= 1 && m_state.categoryOption <= CatalogFile::CategoryCount)
        m_choice.option = m_state.categoryOption;
    m_choiceOpened = true;
    return m_choice;
}

FileResult Game::readChosenCaptions()
{
    return m_draw.readCaptions(m_state.catalogPath, StyleDraw::Captions::Trimmed);
}

void Game::prepareChoice()
{
    // As the dialog does when it is made: the row shown is chosen, then the
    // captions are read. An unreadable catalog leaves them empty; the draw
    // says why.
    const StyleChoice choice = openStyleChoice();
    if (choice.catalogRow >= 0)
        (void)chooseCatalog(choice.catalogRow);
    (void)readChosenCaptions();
}

int Game::listCatalogsAgain()
{
    const QString chosen = m_draw.catalogPath(m_choice.catalogRow);
    const QString lastDrawn = m_draw.catalogPath(m_state.catalogIndex);
    m_draw.listCatalogs();
    m_choice.catalogRow = -1;
    for (int row = 0; row < m_draw.catalogCount(); ++row) {
        if (!chosen.isEmpty() && m_draw.catalogPath(row) == chosen)
            m_choice.catalogRow = row;
        if (!lastDrawn.isEmpty() && m_draw.catalogPath(row) == lastDrawn)
            m_state.catalogIndex = row;
    }
    return m_choice.catalogRow;
}

FileResult Game::chooseCatalog(int row)
{
    if (row < 0 || row >= m_draw.catalogCount())
        return FileResult::failure({}, tr("There is no such catalog."), FileFault::Missing);
    m_choice.catalogRow = row;
    m_state.catalogPath = m_draw.catalogPath(row);
    return m_draw.readCaptions(m_state.catalogPath, StyleDraw::Captions::AsStored);
}

Game::Draw Game::drawPhrase(int option, int catalogRow)
{
    const Draw draw = m_draw.pick(m_state, m_random, option, catalogRow);
    if (draw.outcome == DrawOutcome::Drawn)
        layOutPhrase();
    return draw;
}

Game::Draw Game::drawFromChoice()
{
    if (!m_choiceOpened)
        prepareChoice();
    return drawPhrase(m_choice.option, m_choice.catalogRow);
}

QString Game::drawMessage(const Draw &draw)
{
    switch (draw.outcome) {
    case DrawOutcome::Drawn:
        return {};
    case DrawOutcome::Empty:
        return twoLines(QCoreApplication::translate("Game", "There are no entries in this list"),
                        QCoreApplication::translate("Game", "Please try another category"));
    case DrawOutcome::Unreadable:
        return fileFailureMessage(draw.result, FileAction::Read);
    }
    return {};
}

Game::Entry Game::enterPhrase(const QString &typed, int option, const QString &typedOther)
{
    Entry entry;
    entry.check = TwoPlayerEntry::check(typed, option, typedOther);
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
    setTicking(false);
    resetTurnBar();
    PhraseBoard::layOutPhrase(m_state);
    Q_EMIT phraseLaidOut();
    return true;
}

void Game::clearBoard()
{
    PhraseBoard::clearBoard(m_state);
    Q_EMIT boardChanged();
}

// ---- Guessing and the tick ----

RoundStep Game::guess(int letter)
{
    RoundStep step = m_flow.guess(letter);
    if (step.event == RoundEvent::Refused)
        return step;
    if (step.event == RoundEvent::Won || step.event == RoundEvent::Lost)
        m_lostByMisses = step.event == RoundEvent::Lost;
    applyTimer(step);
    if (step.barRefilled)
        Q_EMIT turnBarChanged();
    Q_EMIT boardChanged();
    return step;
}

RoundStep Game::tick()
{
    RoundStep step = m_flow.tick();
    if (step.event == RoundEvent::LostOnTime)
        m_lostByMisses = false;
    applyTimer(step);
    Q_EMIT turnBarChanged();
    return step;
}

std::optional<int> Game::secondsLeft() const
{
    // The tick runs from the first guess on, timer on or off; the seconds
    // count only while the timer is on.
    if (settings().timerOn && m_ticking)
        return turnBar().value();
    return std::nullopt;
}

void Game::applyTimer(const RoundStep &step)
{
    if (step.timer == TimerChange::Runs)
        setTicking(true);
    else if (step.timer == TimerChange::Stops)
        setTicking(false);
}

void Game::setTicking(bool on)
{
    if (m_ticking == on)
        return;
    m_ticking = on;
    Q_EMIT tickingChanged(on);
}

void Game::resetTurnBar()
{
    m_flow.bar().resetTurnBar(settings().timer.seconds);
    Q_EMIT turnBarChanged();
}

// ---- After a round ----

Game::FollowUp Game::nextFromResult(const std::function<void(const QString &)> &tell)
{
    if (settings().twoPlayers)
        return FollowUp::AskForPhrase;
    // The dialog is not shown: the draw takes the catalog and category it
    // shows. An empty category lays out the previous phrase again, when
    // there is one.
    if (!m_choiceOpened)
        prepareChoice();
    const Draw draw = m_draw.pick(m_state, m_random, m_choice.option, m_choice.catalogRow);
    if (draw.outcome != DrawOutcome::Drawn && tell)
        tell(drawMessage(draw));
    return layOutPhrase() ? FollowUp::Drawn : nothingToPlay();
}

Game::FollowUp Game::afterEntry()
{
    // A cancelled entry leaves the finished round's phrase on the board.
    return m_state.currentPhrase.holdsNothing() ? nothingToPlay() : FollowUp::Drawn;
}

Game::FollowUp Game::nothingToPlay()
{
    // No phrase to play: the result dialog closes all the same and the board
    // is cleared, so the player can choose another catalog or category
    // instead of being held by a dialog that can draw nothing.
    setTicking(false);
    clearBoard();
    return FollowUp::NothingToPlay;
}

bool Game::resultSeen()
{
    if (!m_lostByMisses)
        return false;
    m_lostByMisses = false;
    // A won round passed the turn itself; a round lost on time keeps it.
    m_flow.endTurn();
    return true;
}

QString Game::turnCaption() const
{
    // Two players take turns; a lone player stays player one.
    return settings().twoPlayers ? currentPlayerName() : m_state.playerOneName;
}

// ---- Editor, sounds and pictures ----

Game::EditorPlace Game::editorPlace()
{
    if (m_state.categoryOption == 0)
        m_state.categoryOption = 1;
    return {m_state.catalogIndex, m_state.categoryOption};
}

void Game::chooseCatalogFile(const QString &fileName)
{
    m_state.catalogPath = CatalogName::joinPath(m_folder.path(), fileName);
}

Game::SoundsStored Game::storeSounds(const SoundChoice &choice) const
{
    SoundsStored stored;
    stored.stored = choice.store(m_folder, &stored.notice);
    return stored;
}
