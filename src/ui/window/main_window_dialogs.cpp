// The dialogs the main window opens: the round's own, built once and kept,
// and those made afresh each time a menu entry or tool picture asks.

#include "ui/window/main_window.h"

#include "ui/window/about_dialog.h"
#include "ui/catalog/new_word_dialog.h"
#include "ui/catalog/phrase_editor_dialog.h"
#include "ui/catalog/styler_dialog.h"
#include "ui/window/board_view.h"
#include "core/game/game.h"
#include "ui/round/sorry_dialog.h"
#include "ui/round/timer_dialog.h"
#include "ui/round/timer_dialog_names.h"
#include "ui/round/yippee_dialog.h"
#include "ui/media/picture_setup_dialog.h"
#include "ui/media/sound_setup_dialog.h"
#include "ui/players/players_dialog.h"
#include "core/players/score_table.h"
#include "ui/players/scores_dialog.h"
#include "core/seams/help_launcher.h"
#include "core/seams/prompts.h"

StylerDialog &MainWindow::styler()
{
    if (!m_styler)
        m_styler = std::make_unique<StylerDialog>(m_game, m_services.prompts, this);
    return *m_styler;
}

NewWordDialog &MainWindow::newWord()
{
    if (!m_newWord)
        m_newWord = std::make_unique<NewWordDialog>(m_game, m_services.prompts, this, this);
    return *m_newWord;
}

YippeeDialog &MainWindow::yippee()
{
    if (!m_yippee)
        m_yippee = std::make_unique<YippeeDialog>([this] { nextFromResult(); }, this);
    return *m_yippee;
}

SorryDialog &MainWindow::sorry()
{
    if (!m_sorry)
        m_sorry = std::make_unique<SorryDialog>(m_game, m_services.prompts, [this] { nextFromResult(); }, this);
    return *m_sorry;
}

void MainWindow::showPlayers()
{
    PlayersDialog dialog(m_game, m_services, [this] { showSettings(); }, this, this);
    m_services.runModal(dialog);
}

void MainWindow::showScores()
{
    const ScoreTable table = m_game.scoreTable();
    tellFailure(table.read, FileAction::ShowScores);
    ScoresDialog dialog(table, this, this);
    m_services.runModal(dialog);
}

void MainWindow::showTimerSetup()
{
    TimerDialog dialog(m_game.timerSettingsForDialog(), this);
    m_services.runModal(dialog);
    // The settings apply for this game even when they cannot be stored.
    if (dialog.result() == QDialog::Accepted)
        tellFailure(m_game.setTimerSettings(dialog.settings()), FileAction::Write);
}

void MainWindow::showSoundSetup()
{
    SoundSetupDialog dialog(m_game, m_game.folder().path(), m_services, this);
    m_services.runModal(dialog);
    if (const std::optional<SoundNames> sounds = dialog.soundsToUse())
        m_game.setSounds(*sounds);
}

void MainWindow::showPictureSetup()
{
    QuibbetPictures pictures;
    for (int k = 0; k < QuibbetCount; ++k)
        pictures.shown[static_cast<std::size_t>(k)] = m_board->shownPicture(k);
    pictures.builtIn = m_builtInPictures;
    PictureSetupDialog dialog(std::move(pictures), m_game.missCount(), m_game.folder(), m_services, this);
    m_services.runModal(dialog);
    const std::optional<PictureSetupDialog::Chosen> chosen = dialog.chosen();
    if (!chosen)
        return;
    // Popped quibbets stay empty; the others take the previews, and a strip
    // put into them is the one later rounds use.
    for (const auto &[k, picture] : chosen->quibbets)
        m_board->setQuibbetPicture(k, picture);
    if (chosen->strip) {
        m_roundPictures = *chosen->strip;
        m_game.setRoundPictures(chosen->stripFile);
    }
    m_game.setPictureFile(chosen->pictureFile);
}

void MainWindow::showWordLists()
{
    // The catalog and category chosen in the editor are the game's for the
    // next draw; the editor tells what went wrong itself and goes on.
    PhraseEditorDialog editor(m_game, m_services, this);
    m_services.runModal(editor);
}

void MainWindow::showAbout()
{
    AboutDialog dialog(this);
    m_services.runModal(dialog);
}

void MainWindow::showHelpIndex()
{
    if (!m_services.help.showIndex())
        m_services.prompts.message(this, twoLines(tr("The help could not be opened."),
                                                  tr("No program to show it was found.")));
}
