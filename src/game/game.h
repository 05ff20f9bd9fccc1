#pragma once

#include "catalog/style_draw.h"
#include "catalog/two_player_entry.h"
#include "game/round_flow.h"
#include "state/settings.h"
#include "platform/file_result.h"
#include "state/game_state.h"

#include <QByteArray>
#include <QString>

#include <vector>

class GameFolder;
class RandomSource;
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

private:
    FileResult recordWin(const QString &name, int standing);

    GameFolder &m_folder;
    RandomSource &m_random;
    GameState m_state;
    RoundFlow m_flow;
    StyleDraw m_draw;
    QString m_startupPicture;
};
