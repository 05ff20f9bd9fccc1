/*
 * Serves a CatalogEditor's phrases as list rows, with the row count taken at the last refresh and
 * each text fetched on demand.
 */
#include "core/catalog/phrase_list_model.h"

#include "core/catalog/catalog_editor.h"

PhraseListModel::PhraseListModel(const CatalogEditor &editor, QObject *parent)
    : QAbstractListModel(parent), m_editor(editor)
{
}

void PhraseListModel::refresh()
{
    beginResetModel();
    m_rows = m_editor.phraseCount();
    endResetModel();
}

int PhraseListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

QVariant PhraseListModel::data(const QModelIndex &index, int role) const
{
    // The editor may hold fewer phrases than at the last refresh, so both counts bound the row.
    if (!index.isValid() || index.row() >= m_rows || index.row() >= m_editor.phraseCount())
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return m_editor.phrase(index.row());
    return {};
}
