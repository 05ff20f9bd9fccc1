#pragma once

#include "core/game/phrase_editor.h"

#include <QDialog>
#include <QString>

class QGroupBox;
class QLineEdit;
class QListView;
class QListWidget;
class QPushButton;
class Game;
class PhraseListModel;
struct FileResult;
struct Services;
enum class FileAction;

// "Add / Edit": the player browses the catalogs of the catalog directory,
// chooses one of their categories and adds, changes, deletes, prints or
// exports its phrases. A view over the game's PhraseEditor, made afresh at
// each opening; the catalog and category chosen are the game's for the next
// draw.
class PhraseEditorDialog : public QDialog
{
    Q_OBJECT

public:
    // Works on the catalogs of the game's play folder.
    PhraseEditorDialog(Game &game, Services &services, QWidget *mainWindow);

    // Fills the phrase list with category `position` (from 0) of the
    // catalog chosen, sorted.
    void selectCategory(int position);
    // The editor the window shows.
    const PhraseEditor &editor() const { return m_editor; }

private:
    void buildControls();
    void showListing(const PhraseEditor::Listing &listing);
    void showCatalog(const FileResult &opened);
    void catalogClicked(int row);
    void categoryClicked(int row);
    void phraseChosen(int row);
    void textChanged(const QString &text);
    void addPhrase();
    void updatePhrase();
    void deletePhrase();
    void printList();
    void openCatalogs();
    void showPhrases();
    void afterChange(const FileResult &result);
    void setEditing(bool enabled);
    void updateCountCaption();
    bool refuseText();
    void report(const FileResult &result, FileAction action);

    Game &m_game;
    Services &m_services;
    PhraseEditor m_editor;

    QListWidget *m_catalogList = nullptr;
    QListWidget *m_categoryList = nullptr;
    QGroupBox *m_phraseFrame = nullptr;
    QListView *m_phraseList = nullptr;
    PhraseListModel *m_phraseModel = nullptr;
    QLineEdit *m_textEntry = nullptr;
    QPushButton *m_addButton = nullptr;
    QPushButton *m_updateButton = nullptr;
    QPushButton *m_deleteButton = nullptr;
    QPushButton *m_printButton = nullptr;
    QPushButton *m_catalogsButton = nullptr;
    QPushButton *m_exitButton = nullptr;
};
