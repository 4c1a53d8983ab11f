#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QPair>

namespace melodeck {

// A list model over rows that carry a `key` and compare with ==. New rows arrive as row
// removals, insertions and changes (or a reset when the caller asks for one), so a view
// keeps its scroll position and delegates while pages and patches come in. Rows are built
// by the caller once per change; data() only reads them.
template <typename Row> class KeyedRowsModel : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
    }

protected:
    const QList<Row> &rows() const { return m_rows; }
    // For a subclass that changes fields in place and reports them itself.
    Row &mutableRow(qsizetype position) { return m_rows[position]; }

    void applyRows(QList<Row> next, bool reset)
    {
        if (reset) {
            beginResetModel();
            m_rows = std::move(next);
            endResetModel();
            return;
        }
        QHash<qint64, qsizetype> nextPositions;
        nextPositions.reserve(next.size());
        for (qsizetype i = 0; i < next.size(); ++i)
            nextPositions.insert(next.at(i).key, i);
        removeRowsNotKept(nextPositions);
        insertAndChange(next);
    }

    // The common case of a long list, without comparing every row: the rows at `changed`
    // (ascending) are replaced and `appended` go to the end.
    void changeAndAppend(const QList<QPair<qsizetype, Row>> &changed, QList<Row> appended)
    {
        qsizetype first = -1;
        qsizetype last = -1;
        for (const auto &[position, row] : changed) {
            m_rows[position] = row;
            if (first >= 0 && position != last + 1) {
                Q_EMIT dataChanged(index(static_cast<int>(first)), index(static_cast<int>(last)));
                first = -1;
            }
            if (first < 0)
                first = position;
            last = position;
        }
        if (first >= 0)
            Q_EMIT dataChanged(index(static_cast<int>(first)), index(static_cast<int>(last)));
        if (appended.isEmpty())
            return;
        const int start = static_cast<int>(m_rows.size());
        beginInsertRows(QModelIndex(), start, start + static_cast<int>(appended.size()) - 1);
        m_rows.append(std::move(appended));
        endInsertRows();
    }

private:
    // Drops the rows that are gone, and those whose order changed (they come back as
    // insertions), from the end so that earlier indexes stay valid.
    void removeRowsNotKept(const QHash<qint64, qsizetype> &nextPositions)
    {
        QList<bool> keep(m_rows.size(), false);
        qsizetype lastPosition = -1;
        for (qsizetype i = 0; i < m_rows.size(); ++i) {
            const auto found = nextPositions.constFind(m_rows.at(i).key);
            if (found != nextPositions.cend() && *found > lastPosition) {
                keep[i] = true;
                lastPosition = *found;
            }
        }
        qsizetype end = m_rows.size();
        while (end > 0) {
            if (keep.at(end - 1)) {
                --end;
                continue;
            }
            qsizetype first = end - 1;
            while (first > 0 && !keep.at(first - 1))
                --first;
            beginRemoveRows(QModelIndex(), static_cast<int>(first), static_cast<int>(end - 1));
            m_rows.remove(first, end - first);
            endRemoveRows();
            end = first;
        }
    }

    // The rows held are now in `next`'s order: insert what is new, replace what changed.
    void insertAndChange(const QList<Row> &next)
    {
        qsizetype changedFirst = -1;
        qsizetype changedLast = -1;
        const auto flushChanged = [&] {
            if (changedFirst < 0)
                return;
            Q_EMIT dataChanged(index(static_cast<int>(changedFirst)),
                               index(static_cast<int>(changedLast)));
            changedFirst = changedLast = -1;
        };
        qsizetype i = 0;
        while (i < next.size()) {
            if (i < m_rows.size() && m_rows.at(i).key == next.at(i).key) {
                if (!(m_rows.at(i) == next.at(i))) {
                    m_rows[i] = next.at(i);
                    if (changedFirst < 0 || changedLast != i - 1) {
                        flushChanged();
                        changedFirst = i;
                    }
                    changedLast = i;
                }
                ++i;
                continue;
            }
            flushChanged();
            qsizetype end = i + 1;
            const bool atEnd = i >= m_rows.size();
            while (end < next.size() && (atEnd || next.at(end).key != m_rows.at(i).key))
                ++end;
            beginInsertRows(QModelIndex(), static_cast<int>(i), static_cast<int>(end - 1));
            m_rows.insert(i, end - i, Row());
            for (qsizetype k = i; k < end; ++k)
                m_rows[k] = next.at(k);
            endInsertRows();
            i = end;
        }
        flushChanged();
    }

    QList<Row> m_rows;
};

} // namespace melodeck
