#pragma once

#include "catalog/catalog_file.h"
#include "catalog/phrase_picker.h"

#include <QDialog>
#include <QString>

#include <array>
#include <functional>
#include <vector>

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
    StylerDialog(GameState &state, Prompts &prompts, RandomSource &random,
                 std::function<void()> layOutPhrase, QWidget *mainWindow);

    // Draws a phrase of the checked category from the catalog at CatalogPath
    // and hides the dialog; on an empty category it only says so.
    void pickPhrase();

    // The title of the current catalog as this dialog holds it.
    QString catalogLabel() const { return m_label1; }

private:
    void buildControls();
    void catalogSelected(int row);
    int checkedOption() const;

    GameState &m_state;
    Prompts &m_prompts;
    RandomSource &m_random;
    std::function<void()> m_layOutPhrase;
    QWidget *m_mainWindow;

    QGroupBox *m_frame1 = nullptr;
    QGroupBox *m_frame2 = nullptr;
    QListWidget *m_list2 = nullptr;
    std::array<QRadioButton *, CatalogFile::CategoryCount> m_options{};
    QPushButton *m_command1 = nullptr;
    QPushButton *m_command2 = nullptr;

    // The catalog files of the directory current at creation; entry i of
    // the list belongs to file i. Read once per run.
    QString m_directory;
    std::vector<CatalogFile::Listing> m_file1;
    QString m_label1;
    PhrasePicker m_list1;
};
