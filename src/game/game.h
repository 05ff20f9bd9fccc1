#pragma once

#include "catalog/style_draw.h"
#include "catalog/two_player_entry.h"
#include "game/phrase_editor.h"
#include "game/round_flow.h"
#include "players/score_table.h"
#include "state/settings.h"
#include "platform/file_result.h"
#include "state/game_state.h"

#include <QByteArray>
#include <QString>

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
class Game
{
public:
    Game(GameFolder &folder, SoundPlayer &sound, RandomSource &random);

    GameFolder &folder() { return m_folder; }
    RandomSource &random() { return m_random; }
    GameState &state() { return m_state; }
    const GameState &state() const { return m_state; }
    const Settings &settings() const { return m_state.settings; }

    // ---- Start-up and Save Setup ----

    // Completes "Quibbet.CFG" to its six records, reads both settings files
    // and applies the defaults; every letter is dead until a phrase is laid
    // out. A file that cannot be read leaves the defaults, without a word.
    void load();
    // The picture strip "Sound.CFG" names, for the window to show at
    // start-up; empty when it names none.
    QString startupPicture() const { return m_startupPicture; }
    // Records 1, 4 and 5 of "Quibbet.CFG" and the picture strip of "Sound.CFG".
    FileResult saveSetup();

    // ---- Switches and choices ----

    void setSoundOn(bool on) { m_state.settings.soundOn = on; }
    void setTimerOn(bool on) { m_state.settings.timerOn = on; }
    void setKeepScore(bool on) { m_state.settings.keepScore = on; }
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

    // Select Style's catalogs and captions.
    StyleDraw &styleDraw() { return m_draw; }
    // Chooses catalog `row` of the list: it becomes CatalogPath and its
    // title and category names are the captions of the draw.
    FileResult chooseCatalog(int row);
    // Draws a phrase of category `option` (1 to 6) from CatalogPath,
    // avoiding phrases already played in this run, and lays it out. An empty
    // or unreadable category leaves the board as it was.
    StyleDraw::Pick drawPhrase(int option, int catalogRow);
    // The two-player entry's OK: an accepted phrase is laid out; `kept` is
    // the result of keeping its copy in "List.Dat".
    struct Entry
    {
        TwoPlayerEntry::Check check;
        FileResult kept;
    };
    Entry enterPhrase(const QString &typed, int option, const QString &typedOther);
    // Lays CurrentPhrase out as a new round, with a full turn-time bar.
    // A phrase never set is not laid out.
    bool layOutPhrase();
    // Takes the phrase off the board.
    void clearBoard();

    RoundStep guess(int letter) { return m_flow.guess(letter); }
    RoundStep tick() { return m_flow.tick(); }
    // After a lost round's result: the other player's turn when two play.
    void endTurn() { m_flow.endTurn(); }
    const QString &currentPlayerName() const { return m_state.currentPlayerName(); }
    // The name the status line shows after a round.
    QString turnCaption() const;

    // The turn-time bar.
    const TurnTimer &turnBar() const { return m_flow.bar(); }
    void resetTurnBar() { m_flow.bar().resetTurnBar(settings().timer.seconds); }
    void refillTurnBar() { m_flow.bar().refillTurnBar(settings().timer.seconds); }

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

private:
    FileResult recordWin(const QString &name, int standing);

    GameFolder &m_folder;
    RandomSource &m_random;
    GameState m_state;
    RoundFlow m_flow;
    StyleDraw m_draw;
    QString m_startupPicture;
};
