#pragma once

#include <QObject>

#include <functional>

class QAbstractItemView;
class QEvent;

// Runs a handler when the player chooses a row of a list: a click (on the
// row already chosen too), Enter on the row with the focus (unless Enter is
// left to the dialog's default button), or a move of the selection with the
// arrow keys. The focus coming into the list chooses
// nothing, though the list then marks a row as current. A selection made by
// the program reaches the handler unless the list's signals are blocked
// (for a QListWidget) or its selection model's (for another view).
class ListChoice : public QObject
{
    Q_OBJECT

public:
    // What Enter in the list does: choose the row with the focus, or go on
    // to the dialog (whose default button then acts on the choice made).
    enum class Enter { Chooses, PassesOn };
    ListChoice(QAbstractItemView *list, std::function<void(int)> chosen, Enter enter = Enter::Chooses);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void selectionChanged();
    void clicked(int row);
    int selectedRow() const;

    QAbstractItemView *m_list;
    QObject *m_viewport;  // where the list's clicks arrive
    std::function<void(int)> m_chosen;
    Enter m_enter;
    bool m_pressChangedSelection = false;  // the click under way has already chosen its row
};
