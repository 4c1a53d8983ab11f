/*
 * Keeps the rows of an animated list in step with a new set of keyed entries. sync works out the
 * new state on a copy and then replays the difference as model signals, so that views keep the
 * delegates of surviving rows. A leaving entry is only marked as exiting; its row goes when
 * removeExited is called after the animation.
 */
#include "chat/conversation/reactions/animated_entries_model.h"

namespace melodeck {

bool AnimatedEntriesModel::sync(const QList<std::pair<QString, QVariantMap>> &next,
                                QSet<QString> *released)
{
    const bool animateAdditions = m_built || m_animateAdditions;
    const bool animateRemovals = m_built;
    // The copy leaves m_entries as the views know it until the matching signals are sent.
    QList<AnimatedEntry<QVariantMap>> entries = m_entries;
    const bool changed =
        syncAnimatedEntries(entries, next, animateAdditions, animateRemovals, released);
    // The first build resets the model and reports a change even when the list is empty.
    if (!m_built) {
        m_built = true;
        beginResetModel();
        m_entries = entries;
        endResetModel();
        Q_EMIT entriesChanged();
        return true;
    }
    if (!changed)
        return false;
    // Later builds remove nothing: entries keep their rows and new ones join at the end.
    const qsizetype kept = m_entries.size();
    // Compares row by row, which works because kept entries do not move; unchanged rows send no
    // signal.
    for (qsizetype i = 0; i < kept; ++i) {
        AnimatedEntry<QVariantMap> &entry = m_entries[i];
        if (entry.exiting == entries[i].exiting && entry.value == entries[i].value)
            continue;
        entry = entries[i];
        Q_EMIT dataChanged(index(int(i)), index(int(i)));
    }
    // With 3 rows kept and 5 entries now, rows 3 to 4 are inserted.
    if (entries.size() > kept) {
        beginInsertRows({}, int(kept), int(entries.size() - 1));
        m_entries.append(entries.mid(kept));
        endInsertRows();
    }
    Q_EMIT entriesChanged();
    return true;
}

bool AnimatedEntriesModel::isBack(const QString &key) const
{
    for (const auto &entry : m_entries) {
        if (entry.key == key)
            return !entry.exiting;
    }
    return false;
}

// Only an exiting entry is removed, so a late animation end cannot drop an entry that has come
// back.
bool AnimatedEntriesModel::removeExited(const QString &key)
{
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].key == key && m_entries[i].exiting) {
            beginRemoveRows({}, int(i), int(i));
            m_entries.removeAt(i);
            endRemoveRows();
            Q_EMIT entriesChanged();
            return true;
        }
    }
    return false;
}

int AnimatedEntriesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant AnimatedEntriesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_entries.size())
        return {};
    const auto &entry = m_entries[index.row()];
    switch (role) {
    case KeyRole:
        return entry.key;
    case ValueRole:
        return entry.value;
    case ExitingRole:
        return entry.exiting;
    case AnimateAdditionsRole:
        return entry.animateAdditions;
    default:
        return {};
    }
}

} // namespace melodeck
