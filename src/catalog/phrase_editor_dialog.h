#pragma once

#include "catalog/catalog_file.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
struct GameState;
struct Services;

// "Add / Edit": the player browses the catalogs of the catalog directory,
// chooses one of their categories and adds, changes, deletes, prints or
// exports its phrases. Made afresh at each opening. Choosing a catalog and a
// category leaves CatalogPath and CategoryNumber for the next draw.
class PhraseEditorDialog : public QDialog
{
    Q_OBJECT

public:
    // storeCategoryNumber keeps the category number shown at opening in the
    // settings file.
    PhraseEditorDialog(GameState &state, Services &services, std::function<void(int)> storeCategoryNumber,
                       QWidget *mainWindow);

    // Fills the phrase list with category `position` (from 0) of the
    // catalog chosen, sorted.
    void selectCategory(int position);

private:
    void buildControls();
    void loadCatalogList();
    void chooseFile(int row, int categoryPosition);
    void catalogClicked(int row);
    void categoryClicked(int row);
    void phraseChosen(int row);
    void textChanged(const QString &text);
    void addPhrase();
    void updatePhrase();
    void deletePhrase();
    void printList();
    void openCatalogs();
    void afterChange();
    void setEditing(bool enabled);
    void updateCountCaption();
    void reportFailure(const QString &what, const QString &reason);

    GameState &m_state;
    Services &m_services;
    std::function<void(int)> m_storeCategoryNumber;

    QString m_directory;                               // the catalog directory, current at opening
    std::vector<CatalogFile::Listing> m_catalogFiles;  // entry i of the catalog list is file i
    bool m_catalogLoaded = false;                      // a catalog to write to has been chosen
    QString m_catalogTitle;                            // title of the chosen catalog, trimmed
    QStringList m_categoryNames;                       // as stored, 25 characters each
    int m_categoryPosition = -1;                       // the category shown, from 0; -1 for none
    QString m_heldText;                                // the phrase last chosen, trimmed
    CatalogFile::StoredTexts m_phrases;

    QListWidget *m_catalogList = nullptr;
    QListWidget *m_categoryList = nullptr;
    QGroupBox *m_phraseFrame = nullptr;
    QListWidget *m_phraseList = nullptr;
    QLineEdit *m_textEntry = nullptr;
    QPushButton *m_addButton = nullptr;
    QPushButton *m_updateButton = nullptr;
    QPushButton *m_deleteButton = nullptr;
    QPushButton *m_printButton = nullptr;
    QPushButton *m_catalogsButton = nullptr;
    QPushButton *m_exitButton = nullptr;
};
