#pragma once

#include "catalog/catalog_file.h"
#include "catalog/style_draw.h"

#include <QDialog>
#include <QString>

#include <array>
#include <functional>

class QGroupBox;
class QListWidget;
class QPushButton;
class QRadioButton;
class Prompts;
class RandomSource;
struct GameState;

// "Select Style": the player chooses a catalog and one of its six categories,
// and "&Ok" draws a phrase from it. Created once per run and afterwards only
// hidden, so the choice stays as it was between openings; the result dialogs
// draw from it through pickPhrase() without showing it.
class StylerDialog : public QDialog
{
    Q_OBJECT

public:
    // A view over the game's draw, whose catalogs it lists once, when it is made.
    StylerDialog(GameState &state, StyleDraw &draw, Prompts &prompts, RandomSource &random,
                 std::function<void()> layOutPhrase, QWidget *mainWindow);

    // Draws a phrase of the checked category from the catalog at CatalogPath
    // and hides the dialog; on an empty category it only says so.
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
    int checkedOption() const;

    GameState &m_state;
    Prompts &m_prompts;
    RandomSource &m_random;
    std::function<void()> m_layOutPhrase;
    QWidget *m_mainWindow;

    QGroupBox *m_catalogFrame = nullptr;
    QGroupBox *m_categoryFrame = nullptr;
    QListWidget *m_catalogList = nullptr;
    std::array<QRadioButton *, CatalogFile::CategoryCount> m_categoryOptions{};
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;

    // The catalogs, read once per run, and the captions of the catalog chosen.
    StyleDraw &m_draw;
};
