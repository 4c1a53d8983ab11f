/*
 * Turns each new organisation list into the smallest set of model signals that keeps existing
 * cards alive. setOrganizations() merges the lists and inserts rows, or resets when the order
 * changed; cards that left stay as rows marked removing until the view calls drop(). The gap role
 * is computed from neighbouring rows, so changes to rows or columns announce it again.
 */
#include "organizations/screens/home_organizations_model.h"

namespace melodeck {

void HomeOrganizationsModel::setOrganizations(const QVariantList &organizations)
{
    m_organizations = organizations;
    QList<HomeOrganizationEntry> merged = mergeHomeOrganizationEntries(m_entries, organizations);
    // Even an empty first list counts as shown, so organisations that arrive later grow in.
    if (!m_shown) {
        // The first list shows at once.
        for (HomeOrganizationEntry &entry : merged)
            entry.entering = false;
        m_shown = true;
    }
    // Entries only come and go around the ones that stay: insert the new ones where they
    // belong so that the views of the others keep their animations.
    QList<qint64> kept;
    // The merge keeps every existing entry, so with distinct ids the two sequences can differ only
    // in order.
    for (const HomeOrganizationEntry &entry : m_entries)
        kept.append(entry.id);
    QList<qint64> keptInMerged;
    for (const HomeOrganizationEntry &entry : merged) {
        if (kept.contains(entry.id))
            keptInMerged.append(entry.id);
    }
    // Going from 1, 2 to 2, 1 cannot be expressed by insertions alone, so the views are rebuilt.
    if (keptInMerged != kept) {
        beginResetModel();
        m_entries = merged;
        endResetModel();
    } else {
        // From 1, 3 to 1, 2, 3 the rows match at 0, then 2 is inserted at 1, which moves 3 to
        // index 2 where it matches.
        for (int i = 0; i < merged.size(); ++i) {
            if (i < m_entries.size() && m_entries[i].id == merged[i].id)
                continue;
            beginInsertRows({}, i, i);
            m_entries.insert(i, merged[i]);
            endInsertRows();
        }
        // The ids now line up, so this assignment brings in new maps and flags without moving
        // rows; the signal names no roles because several may have changed.
        m_entries = merged;
        if (!m_entries.isEmpty())
            Q_EMIT dataChanged(index(0), index(int(m_entries.size()) - 1));
    }
    Q_EMIT organizationsChanged();
}

void HomeOrganizationsModel::setColumns(int columns)
{
    if (columns == m_columns)
        return;
    m_columns = columns;
    // Of the roles, only the gap depends on the column count.
    if (!m_entries.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_entries.size()) - 1), {GapRole});
    Q_EMIT columnsChanged();
}

void HomeOrganizationsModel::drop(qint64 id)
{
    for (int i = 0; i < m_entries.size(); ++i) {
        // An entry revived by a merge is no longer marked removing, so the late end of its exit
        // animation leaves it in place.
        if (m_entries[i].id != id || !m_entries[i].removing)
            continue;
        beginRemoveRows({}, i, i);
        m_entries.removeAt(i);
        endRemoveRows();
        // Later cards have moved up and may now begin a different row, so their gaps are read
        // again.
        if (!m_entries.isEmpty())
            Q_EMIT dataChanged(index(0), index(int(m_entries.size()) - 1), {GapRole});
        return;
    }
}

int HomeOrganizationsModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a row of this flat list, and rows have no children.
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant HomeOrganizationsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_entries.size())
        return {};
    const HomeOrganizationEntry &entry = m_entries[index.row()];
    switch (role) {
    case OrganizationRole:
        return entry.organization;
    case IdRole:
        return entry.id;
    case RemovingRole:
        return entry.removing;
    case EnteringRole:
        return entry.entering;
    case GapRole:
        // Calculated on each read from the rows before this one, so nothing stored can go stale.
        return homeEntryHasGapAbove(m_entries, index.row(), m_columns);
    default:
        return {};
    }
}

QHash<int, QByteArray> HomeOrganizationsModel::roleNames() const
{
    // QML delegates bind to these names, so renaming one breaks them without a compile error here.
    return {{OrganizationRole, "organization"},
            {IdRole, "organizationId"},
            {RemovingRole, "removing"},
            {EnteringRole, "entering"},
            {GapRole, "gapAbove"}};
}

} // namespace melodeck
