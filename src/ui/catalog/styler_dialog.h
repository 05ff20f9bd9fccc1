#pragma once

#include "core/catalog/catalog_file.h"

#include <QDialog>
#include <QString>

#include <array>

class QGroupBox;
class QListWidget;
class QPushButton;
class QRadioButton;
class Game;
class Prompts;

// "Select Style": the player chooses a catalog and one of its six categories,
// and "&Ok" draws a phrase from it. Created once per run and afterwards only
// hidden, so the choice stays as it was between openings; the game keeps
// the choice it shows, and the result dialogs draw from it without showing it.
class StylerDialog : public QDialog
{
    Q_OBJECT

public:
    // A view over the game's draw, whose catalogs it lists once, when it is made.
    StylerDialog(Game &game, Prompts &prompts, QWidget *mainWindow);

    // "&Ok": draws a phrase of the checked category from the catalog at
    // CatalogPath and hides the dialog; on an empty category it only says
    // so, and the phrase on the board is laid out again.
    // True when a phrase was drawn; false (after saying so) when the category holds none.
    bool pickPhrase();

    // Lists the catalogs again, after a catalog was made outside the game's
    // own dialogs (a word list imported into a new one). The catalog chosen
    // stays chosen wherever it now sorts, and so does the one of the last draw.
    void listCatalogsAgain();

private:
    void buildControls();
    void catalogSelected(int row);
    void showCaptions();

    Game &m_game;
    Prompts &m_prompts;
    QWidget *m_mainWindow;

    QGroupBox *m_catalogFrame = nullptr;
    QGroupBox *m_categoryFrame = nullptr;
    QListWidget *m_catalogList = nullptr;
    std::array<QRadioButton *, CatalogFile::CategoryCount> m_categoryOptions{};
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
};
