#pragma once

#include <QDialog>
#include <QString>

class GameFolder;
class Prompts;
class QComboBox;
class QLabel;
class QLineEdit;

// Where a word list goes: an existing catalog of the play folder or a new
// one with its title, and for a list without categories the category.
// OK refuses a new catalog without a title or with a title a catalog
// cannot keep, and the dialog stays open.
class ImportTargetDialog : public QDialog
{
    Q_OBJECT

public:
    ImportTargetDialog(const GameFolder &folder, const QString &listName, const QString &suggestedTitle,
                       bool plainList, Prompts &prompts, QWidget *parent = nullptr);

    // The catalog's file name; empty for a new catalog.
    QString catalog() const;
    bool newCatalog() const { return catalog().isEmpty(); }
    QString title() const;
    int category() const;  // 1 to 6

    void accept() override;

private:
    void catalogChosen();

    const GameFolder &m_folder;
    Prompts &m_prompts;
    QComboBox *m_catalogs = nullptr;
    QLineEdit *m_title = nullptr;
    QComboBox *m_categories = nullptr;
};
