#pragma once

#include "core/catalog/new_catalog_setup.h"
#include "core/files/game_folder.h"

#include <QDialog>
#include <QString>

#include <array>

class QLineEdit;
class QListWidget;
class QPushButton;
class Game;
class Prompts;

// "Set up new file": the player names a catalog and its six categories and
// the dialog writes its header, creating the file or rewriting the header of
// an existing catalog while keeping its phrases. Made afresh at each opening.
class NewCatalogDialog : public QDialog
{
    Q_OBJECT

public:
    // A file chosen in the list becomes the game's catalog for the next draw.
    NewCatalogDialog(Game &game, Prompts &prompts, QWidget *mainWindow, QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void listFiles();
    void titleChanged(const QString &title);
    void fileChosen(int row);
    void confirm();
    NewCatalogSetup::Fields typedFields() const;

    Game &m_game;
    Prompts &m_prompts;
    const GameFolder &m_folder;  // the catalog directory

    // Title, the six category names, then the file name (Text1 to Text8).
    std::array<QLineEdit *, 8> m_fields{};
    QListWidget *m_fileList = nullptr;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
};
