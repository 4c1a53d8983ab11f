/*
 * Compares each new list of pane maps with the rows already held, so that views bound to surviving
 * keys are updated in place and not rebuilt. setPanes() removes, updates and appends, in that
 * order, and the other methods only read the result. Row order is therefore the order of arrival,
 * not the order of the list given.
 */
#include "chat/screens/workspace/chat_pane_model.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace melodeck {

// Rows [a, b, c] given [c, d, a] become [a, c, d]. Keys must be distinct within `panes`, because
// `held` is not extended while appending.
void ChatPaneModel::setPanes(const QList<QVariantMap> &panes)
{
    QHash<QString, QVariantMap> wanted;
    for (const QVariantMap &pane : panes)
        wanted.insert(pane.value(u"key"_s).toString(), pane);
    // Walked from the end, so a removal doesn't shift the rows still to be visited.
    for (int row = int(m_rows.size()) - 1; row >= 0; --row) {
        if (wanted.contains(m_rows.at(row).value(u"key"_s).toString()))
            continue;
        beginRemoveRows({}, row, row);
        m_rows.removeAt(row);
        endRemoveRows();
    }
    QSet<QString> held;
    for (int row = 0; row < m_rows.size(); ++row) {
        const QString key = m_rows.at(row).value(u"key"_s).toString();
        held.insert(key);
        const QVariantMap next = wanted.value(key);
        if (next != m_rows.at(row)) {
            m_rows[row] = next;
            Q_EMIT dataChanged(index(row), index(row));
        }
    }
    for (const QVariantMap &pane : panes) {
        if (held.contains(pane.value(u"key"_s).toString()))
            continue;
        const int row = int(m_rows.size());
        beginInsertRows({}, row, row);
        m_rows.append(pane);
        endInsertRows();
    }
}

QStringList ChatPaneModel::keys() const
{
    QStringList keys;
    for (const QVariantMap &row : m_rows)
        keys.append(row.value(u"key"_s).toString());
    return keys;
}

int ChatPaneModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ChatPaneModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const QVariantMap &row = m_rows.at(index.row());
    switch (role) {
    case KeyRole:
        return row.value(u"key"_s);
    case PaneRole:
        return row;
    default:
        return {};
    }
}

QHash<int, QByteArray> ChatPaneModel::roleNames() const
{
    return {{KeyRole, "paneKey"}, {PaneRole, "pane"}};
}

} // namespace melodeck
