/*
 * Feeds reactions and their users into the animated lists behind the pills and faces. New values
 * are turned into keyed entries and handed to sync, which decides what enters, stays or leaves.
 * Pills have one more stage: a leaving pill first gives up its layout space and loses its row
 * later, with m_released holding the emoji that have passed the first stage.
 */
#include "chat/conversation/reactions/chat_reaction_entries.h"

#include "registry/provider_container.h"
#include "registry/qml_holder.h"

#include <QPointer>
#include <QQmlEngine>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

constexpr double kReleaseAt = 0.08;

} // namespace

ChatReactionEntries::ChatReactionEntries(QObject *parent) : AnimatedEntriesModel(parent)
{
    // The layout list is derived from the entries, so each change of them must also notify its
    // readers.
    connect(this, &AnimatedEntriesModel::entriesChanged, this,
            &ChatReactionEntries::layoutReactionsChanged);
}

void ChatReactionEntries::setReactions(const QVariant &reactions)
{
    m_reactions = reactions;
    QList<std::pair<QString, QVariantMap>> next;
    for (const QVariant &value : reactions.toList()) {
        const QVariantMap summary = value.toMap();
        const QString emoji = summary.value(u"emoji"_s).toString();
        // An entry with a blank emoji would make a pill with nothing to show, so it is skipped.
        if (!emoji.trimmed().isEmpty())
            next.append({emoji, summary});
    }
    sync(next, &m_released);
}

QVariantList ChatReactionEntries::layoutReactions() const
{
    QVariantList list;
    for (const auto &entry : entries()) {
        if (!entry.exiting || !m_released.contains(entry.key))
            list.append(entry.value);
    }
    return list;
}

void ChatReactionEntries::reportExitProgress(const QString &emoji, double value)
{
    // Ticks at 0.10 do nothing and one at 0.07 releases the space; further ticks end at the
    // m_released check.
    if (value <= kReleaseAt)
        releaseExitedLayout(emoji);
}

void ChatReactionEntries::releaseExitedLayout(const QString &emoji)
{
    if (m_released.contains(emoji) || isBack(emoji))
        return;
    // Inserted before the signals, because listeners read layoutReactions, which consults this
    // set.
    m_released.insert(emoji);
    emit layoutReactionsChanged();
    emit reactionExited(emoji);
}

void ChatReactionEntries::handlePillExited(const QString &emoji)
{
    if (isBack(emoji))
        return;
    // Covers an animation that ended without a reported value at or below the limit; otherwise
    // this call does nothing.
    releaseExitedLayout(emoji);
    removeExited(emoji);
}

void ChatReactionEntries::burstAfterFrame(const QString &emoji)
{
    // The callback may run after this object is gone, hence the guarded pointer.
    const auto due = [self = QPointer<ChatReactionEntries>(this), emoji] {
        if (self)
            Q_EMIT self->burstDue(emoji);
    };
    if (ProviderContainer *container = containerForEngine(qmlEngine(this)))
        container->scheduler().afterFrame(due);
    else
        QTimer::singleShot(0, this, due);
}

QHash<int, QByteArray> ChatReactionEntries::roleNames() const
{
    return {{EmojiRole, "emoji"},
            {SummaryRole, "summary"},
            {ExitingRole, "exiting"},
            {AnimateAdditionsRole, "animateAdditions"}};
}

void ChatReactionFaces::setUsers(const QVariant &users)
{
    m_users = users;
    QList<std::pair<QString, QVariantMap>> next;
    for (const QVariant &value : users.toList()) {
        const QVariantMap user = value.toMap();
        next.append({user.value(u"key"_s).toString(), user});
    }
    // No released set is passed: a leaving face keeps its width in the strip until its row is
    // removed.
    sync(next);
    Q_EMIT usersChanged();
}

QHash<int, QByteArray> ChatReactionFaces::roleNames() const
{
    return {{KeyRole, "key"},
            {SenderRole, "user"},
            {ExitingRole, "exiting"},
            {AnimateAdditionsRole, "animateAdditions"}};
}

} // namespace melodeck
