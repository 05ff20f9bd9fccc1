/*
 * Offers fixed-length player records as a list of names sorted without regard to case. The records
 * stay in place in m_records; only m_order, their record numbers, is sorted, and a row reads its
 * name through it on demand.
 */
#include "ui/players/player_names_model.h"

#include "core/files/fixed_text.h"
#include "core/players/players_file.h"
#include "core/players/score_file.h"

#include <algorithm>
#include <limits>
#include <numeric>

PlayerNamesModel::PlayerNamesModel(QByteArray records, QObject *parent)
    : QAbstractListModel(parent), m_records(std::move(records))
{
    // A model row is an int: names beyond that many are not offered.
    const qsizetype count = std::min<qsizetype>(m_records.size() / PlayerRecordLength,
                                                std::numeric_limits<qint32>::max());
    // The division dropped any incomplete record at the end, so each number points at a full one.
    m_order.resize(static_cast<size_t>(count));
    std::iota(m_order.begin(), m_order.end(), 0);
    const char *data = m_records.constData();
    // Stable, so equal names keep their record order: "bob", "Ann", "BOB" give 1, 0, 2.
    std::stable_sort(m_order.begin(), m_order.end(), [data](qint32 a, qint32 b) {
        return compareCaseBlind(data + qsizetype(a) * PlayerRecordLength, data + qsizetype(b) * PlayerRecordLength,
                                ScoreField::NameLength) < 0;
    });
}

int PlayerNamesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_order.size());
}

QVariant PlayerNamesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return name(index.row());
}

QString PlayerNamesModel::name(int row) const
{
    // Widened before multiplying, so the offset cannot overflow an int. The row is not checked
    // here; data() does that first.
    const qsizetype at = qsizetype(m_order[static_cast<size_t>(row)]) * PlayerRecordLength;
    return QString::fromLatin1(m_records.constData() + at, ScoreField::NameLength);
}
