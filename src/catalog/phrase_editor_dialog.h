#pragma once

#include "catalog/catalog_editor.h"

#include <QDialog>
#include <QString>

#include <functional>

class QGroupBox;
class QLineEdit;
class QListView;
class QListWidget;
class QPushButton;
class GameFolder;
class PhraseListModel;
struct FileResult;
struct GameState;
struct Services;
enum class FileAction;

// "Add / Edit": the player browses the catalogs of the catalog directory,
// chooses one of their categories and adds, changes, deletes, prints or
// exports its phrases. A view over CatalogEditor, made afresh at each
// opening. Choosing a catalog and a category leaves CatalogPath and
// CategoryNumber for the next draw.
class PhraseEditorDialog : public QDialog
{
    Q_OBJECT

public:
    // Works on the catalogs of `folder`. storeCategory keeps the category
    // number shown at opening in the settings file.
    PhraseEditorDialog(GameState &state, const GameFolder &folder, Services &services,
                       std::function<FileResult(int)> storeCategory, QWidget *mainWindow);

    // Fills the phrase list with category `position` (from 0) of the
    // catalog chosen, sorted.
    void selectCategory(int position);

private:
    void buildControls();
    void loadCatalogList();
    void chooseCatalog(int row, int categoryPosition);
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

    GameState &m_state;
    const GameFolder &m_folder;
    Services &m_services;
    std::function<FileResult(int)> m_storeCategory;
    CatalogEditor m_editor;
    QString m_heldText;  // the phrase last chosen, trimmed: what Update and Delete act on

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
