#pragma once

#include "chat/conversation/reactions/chat_reactions.h"

#include <QAbstractListModel>
#include <QSet>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The pills of one bubble's reaction row, by emoji: a pill keeps the place where it first
// appeared, new emoji join at the end, a removed one stays (exiting) until its exit animation
// ends and gives up its layout space once its animation is at 0.08 or below, and an emoji that
// comes back while leaving turns its pill around in place. On the first build removals are
// immediate; later both additions and removals animate.
class ChatReactionEntries : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    // The summaries as the list model gives them: { emoji, count, users, width }.
    Q_PROPERTY(QVariant reactions READ reactions WRITE setReactions NOTIFY layoutReactionsChanged)
    // Whether pills already there at the first build grow in (the bubble decides).
    Q_PROPERTY(bool animateAdditions MEMBER m_animateAdditions NOTIFY animateAdditionsChanged)
    // The summaries the bubble lays itself out with: the current ones and the leaving pills
    // that have not released their space yet, in row order.
    Q_PROPERTY(QVariantList layoutReactions READ layoutReactions NOTIFY layoutReactionsChanged)
public:
    enum Roles { EmojiRole = Qt::UserRole + 1, SummaryRole, ExitingRole, AnimateAdditionsRole };

    explicit ChatReactionEntries(QObject *parent = nullptr);

    QVariant reactions() const { return m_reactions; }
    void setReactions(const QVariant &reactions);
    QVariantList layoutReactions() const;

    // A leaving pill's linear animation value on a tick.
    Q_INVOKABLE void reportExitProgress(const QString &emoji, double value);
    // A leaving pill's exit animation ended.
    Q_INVOKABLE void handlePillExited(const QString &emoji);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void animateAdditionsChanged();
    void layoutReactionsChanged();
    // The bubble may lay itself out without this pill.
    void reactionExited(const QString &emoji);

private:
    void releaseExitedLayout(const QString &emoji);
    bool isBack(const QString &emoji) const;

    QVariant m_reactions;
    bool m_animateAdditions = false;
    bool m_built = false;
    QList<AnimatedEntry<QVariantMap>> m_entries;
    QSet<QString> m_released;
};

} // namespace melodeck
