#pragma once

#include "core/files/file_result.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QPushButton;
class Prompts;
struct Services;
class Game;

// The Players dialog: names the two players (remembering every confirmed name
// in the players file), switches score keeping, starts a new match and opens
// the Scores dialog. Made afresh for each showing: it shows what the game's
// playersForm() gives and hands the names to the game on OK; Keep Score and
// "&New Round" take effect at once, and stay after "&Cancel".
class PlayersDialog : public QDialog
{
    Q_OBJECT

public:
    // keepScoreChanged runs each time "Keep Score" is clicked, after KeepScore
    // has been set, so the main window can mirror it at once.
    PlayersDialog(Game &game, Services &services, std::function<void()> keepScoreChanged,
                  QWidget *mainWindow, QWidget *parent = nullptr);


    void confirm();   // "&OK"
    void newRound();  // "&New Round"
    void showScores();  // "High &Scores"

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void keepScoreClicked();
    QPushButton *makeButton(const QString &caption, const char *objectName);
    // Says once per showing that the players file let us down.
    void reportPlayersFile(QWidget *parent, const FileResult &result, FileAction action);
    // Says which characters of the field's name cannot be kept and puts the
    // player back in the field.
    void refuseName(QComboBox *field);

    Game &m_game;
    Services &m_services;
    std::function<void()> m_keepScoreChanged;
    QWidget *m_mainWindow;
    bool m_playersFileReported = false;
    QComboBox *m_playerOneField = nullptr;
    QComboBox *m_playerTwoField = nullptr;
    QCheckBox *m_keepScoreBox = nullptr;
};
