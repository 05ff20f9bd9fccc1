#pragma once

#include "core/catalog/style_draw.h"
#include "core/catalog/two_player_entry.h"
#include "core/game/phrase_editor.h"
#include "core/game/round_flow.h"
#include "core/players/score_table.h"
#include "core/state/settings.h"
#include "core/files/file_result.h"
#include "core/state/game_state.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class GameFolder;
class RandomSource;
class SoundChoice;
class SoundPlayer;
struct TopScore;

// The game without its windows: the settings, the round on the board, the
// players and their wins, and what a player can ask of them. The main window
// and the dialogs show it and pass the player's intents to it; everything
// here runs without widgets, so a whole game can be played in a test.
//
// Every file goes through the play folder. A write that fails comes back as
// a FileResult for the window to tell the player (fileFailureMessage); the
// game goes on either way.
//
// Views learn what changed in two ways. What they mirror (the board, the
// turn-time bar, the switches, a phrase laid out) is signalled, because a
// change may come from any dialog and more than one view shows it; what
// happened in one step (a guess, a tick, a draw, what follows a result) is
// returned to the view that asked, which alone has to answer it.
class Game : public QObject
{
    Q_OBJECT

public:
    Game(GameFolder &folder, SoundPlayer &sound, RandomSource &random);

    // Read-only: views show the game and change it through the intents below.
    const GameFolder &folder() const { return m_folder; }
    const GameState &state() const { return m_state; }
    const Settings &settings() const { return m_state.settings; }

    // ---- Start-up and Save Setup ----

    // Completes "Quibbet.CFG" to its six records, reads both settings files
    // and applies the defaults; every letter is dead until a phrase is laid
    // out. A file that cannot be read leaves the defaults, without a word.
    void load();
    // The picture strip "Sound.CFG" names, for the window to show at
    // start-up; empty when it names none. It is the strip of every round
    // and the picture file Save Setup keeps until the player chooses another.
    QString startupPicture() const { return m_startupPicture; }
    // Records 1, 4 and 5 of "Quibbet.CFG" and the picture strip of
    // "Sound.CFG", all from the settings as they stand.
    FileResult saveSetup();

    // ---- Switches and choices ----

    void setSoundOn(bool on);
    // Switching the timer either way gives a full bar; the tick goes on or
    // stays stopped as it was.
    void setTimerOn(bool on);
    void setKeepScore(bool on);
    // True when the players' names should be asked for now: scores are kept
    // and the player of the mode just chosen has no name.
    bool setTwoPlayers(bool on);
    void setSounds(const SoundNames &sounds) { m_state.settings.sounds = sounds; }
    void setPictureFile(const QString &file) { m_state.settings.pictureFile = file; }

    // The timer's settings for the timer dialog. From the moment the dialog
    // shows them the stored seconds are kept within its range, even when the
    // dialog is cancelled.
    TimerSettings timerSettingsForDialog();
    // The timer dialog's OK: applies the settings and stores them in record 3;
    // they apply for this game even when they cannot be stored.
    FileResult setTimerSettings(const TimerSettings &timer);

    // The phrase list editor's category choice, kept in record 6.
    FileResult storeCategory(int categoryNumber);

    // ---- Players ----

    struct PlayerNames
    {
        QString one;
        QString two;
    };
    PlayerNames playerNames() const { return {m_state.playerOneName, m_state.playerTwoName}; }
    // True while scores are kept and a name this mode plays with is missing:
    // no phrase is given until the names are there.
    bool namesMissing() const;
    // The names as confirmed in the Players dialog; every new one is
    // remembered in "Players.Dat". The names hold even when the file fails.
    FileResult setPlayerNames(const PlayerNames &names);
    // Whether confirming `names` over the names the dialog opened with
    // should offer a new round: a name changed (case and blanks aside)
    // while wins are counted.
    bool offersNewRound(const PlayerNames &opened, const PlayerNames &names) const;
    // A new match: both players start again from no wins.
    void startNewRound();
    // The bytes of the remembered players' records, for the name lists.
    FileResult readPlayerRecords(QByteArray &records) const;
    // The five best players of "HighScor.Dat".
    FileResult readTopScores(std::vector<TopScore> &rows) const;

    // What the Players dialog opens with: the remembered names for its lists
    // (and how the players file was read), the names its fields show (a
    // blank name shows the first remembered one) and Keep Score.
    struct PlayersForm
    {
        QByteArray remembered;  // whole players records, as readPlayerRecords gives them
        FileResult read;
        PlayerNames shown;
        bool keepScore = false;
    };
    PlayersForm playersForm() const;
    // The Players dialog's OK with the names its fields hold. A name the files
    // cannot keep refuses them all (`refused`: 1 or 2, the field to type
    // again) and changes nothing; otherwise they become the players' names
    // (setPlayerNames: `saved` is the players file's result) and `offerNewRound`
    // says whether to ask for a new round (offersNewRound, over the names
    // held before).
    struct NamesConfirmed
    {
        int refused = 0;
        FileResult saved;
        bool offerNewRound = false;
    };
    NamesConfirmed confirmPlayerNames(const PlayerNames &names);
    // The Scores dialog's table: this match and the five best of "HighScor.Dat";
    // `read` says how the score file was read (no rows when it could not be).
    ScoreTable scoreTable() const;

    // ---- Rounds ----

    // Select Style's catalogs and choice. The catalogs of the folder are
    // read when the dialog is made (and again after an import); the choice
    // is the catalog row and category option the dialog shows, which the
    // result dialogs draw from without showing it.
    using DrawOutcome = StyleDraw::Outcome;
    using Draw = StyleDraw::Pick;
    struct StyleChoice
    {
        int catalogRow = -1;  // -1: none
        int option = 1;       // 1 to 6
    };
    // Lists the catalogs and answers the choice to show: the row of the last
    // draw and its category, the first category when none was drawn yet.
    StyleChoice openStyleChoice();
    // Once the dialog shows its choice: the captions become those of
    // CatalogPath, trimmed of blanks. On a failure they stay as they were
    // (the draw says why).
    FileResult readChosenCaptions();
    void listCatalogs() { m_draw.listCatalogs(); }
    int catalogCount() const { return m_draw.catalogCount(); }
    QString catalogShown(int row) const { return m_draw.catalogShown(row); }
    // The caption of category option k, from 1 to 6, of the catalog chosen.
    QString categoryCaption(int option) const { return m_draw.caption(option); }
    // Lists the catalogs again, after a catalog was made outside the game's
    // own dialogs (a word list imported into a new one). Answers where the
    // catalog shown as chosen now sorts (-1 when gone); the catalog of the
    // last draw keeps its row too.
    int listCatalogsAgain();
    // The category option the dialog shows, as the player checks it.
    void chooseCategory(int option) { m_choice.option = option; }
    // The catalog row the dialog shows, as the player moves to it.
    void showCatalogRow(int row) { m_choice.catalogRow = row; }
    // Chooses catalog `row` of the list: it becomes CatalogPath and its
    // title and category names are the captions of the draw.
    FileResult chooseCatalog(int row);
    // Draws a phrase of category `option` (1 to 6) from CatalogPath,
    // avoiding phrases already played in this run, and lays it out. An empty
    // or unreadable category leaves the board as it was.
    Draw drawPhrase(int option, int catalogRow);
    // The same from the choice Select Style shows (its "&Ok").
    Draw drawFromChoice();
    // What the player is told of a draw that gave no phrase; empty for a drawn one.
    static QString drawMessage(const Draw &draw);
    // The two-player entry's OK: an accepted phrase is laid out; `kept` is
    // the result of keeping its copy in "List.Dat".
    struct Entry
    {
        TwoPlayerEntry::Check check;
        FileResult kept;
    };
    Entry enterPhrase(const QString &typed, int option, const QString &typedOther);
    // Lays CurrentPhrase out as a new round, with a full turn-time bar and
    // the tick stopped. A phrase never set is not laid out.
    bool layOutPhrase();
    // The Next Phrase dialog has closed: the phrase it left is laid out
    // afresh, so a Cancel starts the same phrase again with every letter
    // live. False when there is no phrase to lay out.
    bool afterPhraseDialog() { return layOutPhrase(); }
    // Takes the phrase off the board.
    void clearBoard();

    // The picture strip each new phrase redraws the quibbets from: the
    // stored strip from the start, until the player puts another in; empty
    // for the built-in one.
    QString roundPictures() const { return m_roundPictures; }
    // Choose Pictures' OK put a strip into the previews: later rounds take
    // it (empty for the built-in strip).
    void setRoundPictures(const QString &file) { m_roundPictures = file; }

    RoundStep guess(int letter);
    RoundStep tick();
    // Whether the one-second tick runs: from the first letter of a round
    // until it is won or lost or the next phrase is laid out.
    bool ticking() const { return m_ticking; }
    // The seconds left, while they count: the timer is on and the tick runs.
    std::optional<int> secondsLeft() const;

    // What follows a round's result: the result dialog's button asks for the
    // next phrase in the same mode, and the dialog then closes, whatever
    // comes of it.
    enum class FollowUp {
        AskForPhrase,   // two players: the entry, emptied, comes up; then afterEntry()
        Drawn,          // a phrase is on the board (after an empty category, the last one again)
        NothingToPlay,  // no phrase at all: the board is cleared; Select Style should come up
    };
    // One player: draws from the choice Select Style shows, without showing
    // it; a draw that gives no phrase is told through `tell` before the
    // phrase on the board is laid out again.
    FollowUp nextFromResult(const std::function<void(const QString &)> &tell);
    // The entry opened by a result has closed (by OK or Cancel).
    FollowUp afterEntry();
    // The result dialog has gone. After a round lost by misses the other
    // player has the next round when two play; true when the turn is to be
    // shown again (after such a loss).
    bool resultSeen();

    const QString &currentPlayerName() const { return m_state.currentPlayerName(); }
    // The name the status line shows after a round.
    QString turnCaption() const;

    // The turn-time bar.
    const TurnTimer &turnBar() const { return m_flow.bar(); }

    // ---- Editor, sounds and pictures ----

    // The phrase list editor of one opening, over the catalogs of the play
    // folder: what is chosen in it is the catalog and category of the next draw.
    PhraseEditor openPhraseEditor() { return PhraseEditor(*this, m_folder); }
    // Where the editor opens: catalog CatalogIndex of its list and category
    // CategoryOption (from 1), which becomes 1 when none was chosen yet.
    struct EditorPlace
    {
        int catalogRow = 0;
        int categoryOption = 1;
    };
    EditorPlace editorPlace();
    // The catalog chosen by its file name in the play folder, for the next
    // draw; an empty name chooses none (the folder alone).
    void chooseCatalogFile(const QString &fileName);
    // The category chosen in the editor, 1 to 6, for the next draw.
    void chooseCategoryNumber(int categoryNumber) { m_state.categoryNumber = categoryNumber; }
    int categoryNumber() const { return m_state.categoryNumber; }

    // Sound Setup's OK: records 1 to 4 of "Sound.CFG", one per sound, each
    // file as chosen (SoundChoice::store). `notice` says which files the
    // records cannot keep, used for this run only; empty when all were kept.
    struct SoundsStored
    {
        FileResult stored;
        QString notice;
    };
    SoundsStored storeSounds(const SoundChoice &choice) const;
    // How many quibbets have popped this round: Choose Pictures leaves them empty.
    int missCount() const { return m_state.missCount; }

Q_SIGNALS:
    // A new round is on the board.
    void phraseLaidOut();
    // The board changed otherwise (cleared, a guess).
    void boardChanged();
    // A switch or the mode changed.
    void settingsChanged();
    // The turn-time bar's maximum or value changed.
    void turnBarChanged();
    // The one-second tick starts or stops.
    void tickingChanged(bool ticking);

private:
    friend class GameProbe;  // tests set up a round directly

    FileResult recordWin(const QString &name, int standing);
    void setTicking(bool on);
    FollowUp nothingToPlay();
    // The choice Select Style would show, for a draw before it was ever made.
    void prepareChoice();
    void applyTimer(const RoundStep &step);
    void resetTurnBar();

    GameFolder &m_folder;
    RandomSource &m_random;
    GameState m_state;
    RoundFlow m_flow;
    StyleDraw m_draw;
    StyleChoice m_choice;
    bool m_choiceOpened = false;  // Select Style has shown its choice
    bool m_ticking = false;
    bool m_lostByMisses = false;  // the round whose result is up
    QString m_startupPicture;
    QString m_roundPictures;
};
