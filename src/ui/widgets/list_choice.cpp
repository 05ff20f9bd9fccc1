#include "ui/widgets/list_choice.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QListWidget>

ListChoice::ListChoice(QAbstractItemView *list, std::function<void(int)> chosen, Enter enter)
    : QObject(list), m_list(list), m_viewport(list->viewport()), m_chosen(std::move(chosen)), m_enter(enter)
{
    if (auto *widget = qobject_cast<QListWidget *>(list))
        connect(widget, &QListWidget::itemSelectionChanged, this, &ListChoice::selectionChanged);
    else
        connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this, &ListChoice::selectionChanged);
    connect(list, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) { clicked(index.row()); });
    list->installEventFilter(this);
    m_viewport->installEventFilter(this);
}

int ListChoice::selectedRow() const
{
    const QModelIndexList rows = m_list->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void ListChoice::selectionChanged()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    m_pressChangedSelection = true;
    m_chosen(row);
}

void ListChoice::clicked(int row)
{
    // A click that selected its row chose it already, at the press.
    if (m_pressChangedSelection || row < 0)
        return;
    m_chosen(row);
}

bool ListChoice::eventFilter(QObject *watched, QEvent *event)
{
    // The event's type is looked at first: while the list is being destroyed
    // it still sends events here, and it is no longer a list to ask anything.
    if (event->type() == QEvent::MouseButtonPress && watched == m_viewport) {
        m_pressChangedSelection = false;
        return false;
    }
    if (event->type() != QEvent::KeyPress || watched != m_list || m_enter == Enter::PassesOn)
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    const QModelIndex current = m_list->currentIndex();
    if (!current.isValid())
        return false;
    // Enter chooses the row with the focus, and goes no further (it would
    // press the dialog's default button).
    if (m_list->selectionModel()->isRowSelected(current.row(), current.parent()))
        m_chosen(current.row());
    else
        m_list->selectionModel()->select(current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    return true;
}
