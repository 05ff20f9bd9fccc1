#pragma once

#include <QAbstractListModel>

class CatalogEditor;

// The editor's phrases as a list a view shows, one row per phrase as stored,
// made into text only for the rows on screen: a category of many thousand
// phrases is shown without a string or an item per phrase.
class PhraseListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit PhraseListModel(const CatalogEditor &editor, QObject *parent = nullptr);

    // Shows the editor's phrases as they are now.
    void refresh();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    const CatalogEditor &m_editor;
    int m_rows = 0;
};
