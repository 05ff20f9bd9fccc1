#pragma once

#include <QAbstractListModel>
#include <QByteArray>

#include <vector>

// The remembered names for the Players dialog's two name fields, shared by
// both: sorted without regard to case (equal names in file order), each read
// from the records' bytes only when a field asks for it. A players file of
// millions of records costs its own bytes and four more per name.
class PlayerNamesModel : public QAbstractListModel
{
    Q_OBJECT

public:
    // `records` holds whole 45-byte players records, as readPlayerRecords gives them.
    explicit PlayerNamesModel(QByteArray records, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // The 25 characters of the name in this row, padding included.
    QString name(int row) const;

private:
    QByteArray m_records;
    std::vector<qint32> m_order;  // record numbers from 0, in sorted order
};
