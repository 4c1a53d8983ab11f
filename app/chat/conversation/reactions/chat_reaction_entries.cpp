#include "chat/conversation/reactions/chat_reaction_entries.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

constexpr double kReleaseAt = 0.08;

} // namespace

ChatReactionEntries::ChatReactionEntries(QObject *parent) : QAbstractListModel(parent) {}

void ChatReactionEntries::setReactions(const QVariant &reactions)
{
    m_reactions = reactions;
    QList<std::pair<QString, QVariantMap>> next;
    for (const QVariant &value : reactions.toList()) {
        const QVariantMap summary = value.toMap();
        const QString emoji = summary.value(u"emoji"_s).toString();
        if (!emoji.trimmed().isEmpty())
            next.append({emoji, summary});
    }
    // Pills already there at the first build grow in only when the bubble asks; later ones
    // always do, and only later removals animate.
    const bool animateAdditions = m_built || m_animateAdditions;
    const bool animateRemovals = m_built;
    QList<AnimatedEntry<QVariantMap>> entries = m_entries;
    if (!syncAnimatedEntries(entries, next, animateAdditions, animateRemovals, &m_released) &&
        m_built)
        return;
    if (!m_built) {
        m_built = true;
        beginResetModel();
        m_entries = entries;
        endResetModel();
        emit layoutReactionsChanged();
        return;
    }
    // Later builds remove nothing: entries keep their places and new ones join at the end.
    const qsizetype kept = m_entries.size();
    for (qsizetype i = 0; i < kept; ++i) {
        AnimatedEntry<QVariantMap> &entry = m_entries[i];
        if (entry.exiting == entries[i].exiting && entry.value == entries[i].value)
            continue;
        entry = entries[i];
        emit dataChanged(index(int(i)), index(int(i)));
    }
    if (entries.size() > kept) {
        beginInsertRows({}, int(kept), int(entries.size() - 1));
        m_entries.append(entries.mid(kept));
        endInsertRows();
    }
    emit layoutReactionsChanged();
}

QVariantList ChatReactionEntries::layoutReactions() const
{
    QVariantList list;
    for (const auto &entry : m_entries) {
        if (!entry.exiting || !m_released.contains(entry.key))
            list.append(entry.value);
    }
    return list;
}

bool ChatReactionEntries::isBack(const QString &emoji) const
{
    for (const auto &entry : m_entries) {
        if (entry.key == emoji)
            return !entry.exiting;
    }
    return false;
}

void ChatReactionEntries::reportExitProgress(const QString &emoji, double value)
{
    if (value <= kReleaseAt)
        releaseExitedLayout(emoji);
}

void ChatReactionEntries::releaseExitedLayout(const QString &emoji)
{
    if (m_released.contains(emoji) || isBack(emoji))
        return;
    m_released.insert(emoji);
    emit layoutReactionsChanged();
    emit reactionExited(emoji);
}

void ChatReactionEntries::handlePillExited(const QString &emoji)
{
    if (isBack(emoji))
        return;
    releaseExitedLayout(emoji);
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].key == emoji && m_entries[i].exiting) {
            beginRemoveRows({}, int(i), int(i));
            m_entries.removeAt(i);
            endRemoveRows();
            emit layoutReactionsChanged();
            return;
        }
    }
}

int ChatReactionEntries::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant ChatReactionEntries::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_entries.size())
        return {};
    const auto &entry = m_entries[index.row()];
    switch (role) {
    case EmojiRole:
        return entry.key;
    case SummaryRole:
        return entry.value;
    case ExitingRole:
        return entry.exiting;
    case AnimateAdditionsRole:
        return entry.animateAdditions;
    default:
        return {};
    }
}

QHash<int, QByteArray> ChatReactionEntries::roleNames() const
{
    return {{EmojiRole, "emoji"},
            {SummaryRole, "summary"},
            {ExitingRole, "exiting"},
            {AnimateAdditionsRole, "animateAdditions"}};
}

} // namespace melodeck
