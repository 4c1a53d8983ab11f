/*
 * Keeps a list model of tag groups in which the group for the latest tags is current and replaced
 * groups linger until a timer removes them. setTags drives it: it retires the groups that no
 * longer match, then revives or appends the one for the new list. A lingering group's timer sits
 * in m_pendingRemovals under the group's key.
 */
#include "features/songs/picked_tag_groups.h"

#include "components/control_clock.h"

#include <QPointer>

namespace melodeck {

PickedTagGroups::PickedTagGroups(QObject *parent) : QAbstractListModel(parent) {}

PickedTagGroups::PickedTagGroups(Clock &clock, QObject *parent)
    : QAbstractListModel(parent), m_clock(&clock)
{
}

// The timers go with their groups: nothing fires for a model that is gone.
PickedTagGroups::~PickedTagGroups() = default;

int PickedTagGroups::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_groups.size());
}

QVariant PickedTagGroups::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Group &group = m_groups.at(index.row());
    switch (role) {
    case GroupKeyRole:
    case Qt::DisplayRole:
        return group.key;
    case GroupTagsRole:
        return group.tags;
    case CurrentRole:
        return group.current;
    case FadeInRole:
        return group.fadeIn;
    default:
        return {};
    }
}

QHash<int, QByteArray> PickedTagGroups::roleNames() const
{
    return {{GroupKeyRole, "groupKey"},
            {GroupTagsRole, "groupTags"},
            {CurrentRole, "current"},
            {FadeInRole, "fadeIn"}};
}

Clock &PickedTagGroups::clock() const
{
    // A clock given at construction wins; otherwise the control's clock is looked up on every call
    // and not stored.
    return m_clock ? *m_clock : controlClock(this);
}

void PickedTagGroups::setFadeMs(int fadeMs)
{
    if (fadeMs == m_fadeMs)
        return;
    m_fadeMs = fadeMs;
    Q_EMIT fadeMsChanged();
}

void PickedTagGroups::setTags(const QStringList &tags)
{
    // The m_built check lets the first call through even when it sets an empty list, which equals
    // the initial m_tags.
    if (m_built && tags == m_tags)
        return;
    m_tags = tags;
    const QString key = tags.join(u'|');
    const bool first = !m_built;
    m_built = true;

    // Runs from the end because retire removes the row at once when there is no fade, which would
    // shift the rows still to be visited.
    for (qsizetype row = m_groups.size() - 1; row >= 0; --row) {
        if (m_groups.at(row).current && m_groups.at(row).key != key)
            retire(row);
    }
    // An empty list adds no group, so the old one fades out with nothing taking its place.
    if (!tags.isEmpty()) {
        const qsizetype row = rowOf(key);
        if (row >= 0) {
            // Dropped before the group becomes current again, or the old timer would still take it
            // away. Going from [a] to [b] and back to [a] within the fade reuses row 0.
            m_pendingRemovals.remove(key);
            setCurrent(row, true);
        } else {
            const int position = static_cast<int>(m_groups.size());
            beginInsertRows(QModelIndex(), position, position);
            m_groups.append({key, tags, true, !first && m_fadeMs > 0});
            endInsertRows();
        }
    }
    Q_EMIT tagsChanged();
}

void PickedTagGroups::retire(qsizetype row)
{
    const QString key = m_groups.at(row).key;
    if (m_fadeMs <= 0) {
        removeKey(key);
        return;
    }
    setCurrent(row, false);
    auto timer = std::make_shared<ClockTimer>(clock());
    // The callback holds the key and not the row, since other groups may come or go during the
    // fade and shift the rows.
    QPointer<PickedTagGroups> self(this);
    timer->start(std::chrono::milliseconds(m_fadeMs), [self, key] {
        if (self)
            self->removeKey(key);
    });
    m_pendingRemovals.insert(key, timer);
}

void PickedTagGroups::removeKey(const QString &key)
{
    m_pendingRemovals.remove(key);
    const qsizetype row = rowOf(key);
    if (row < 0)
        return;
    beginRemoveRows(QModelIndex(), static_cast<int>(row), static_cast<int>(row));
    m_groups.removeAt(row);
    endRemoveRows();
}

void PickedTagGroups::setCurrent(qsizetype row, bool current)
{
    Group &group = m_groups[row];
    // An unchanged flag returns early, so views hear of real changes only.
    if (group.current == current)
        return;
    group.current = current;
    // Back from fading out: it fades in again from where it is.
    if (current)
        group.fadeIn = true;
    const QModelIndex at = index(static_cast<int>(row));
    Q_EMIT dataChanged(at, at, {CurrentRole, FadeInRole});
}

qsizetype PickedTagGroups::rowOf(const QString &key) const
{
    for (qsizetype row = 0; row < m_groups.size(); ++row) {
        if (m_groups.at(row).key == key)
            return row;
    }
    return -1;
}

} // namespace melodeck
