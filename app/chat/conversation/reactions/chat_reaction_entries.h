#pragma once

#include "chat/conversation/reactions/animated_entries_model.h"

#include <QSet>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The pills of one bubble's reaction row, by emoji: a pill keeps the place where it first
// appeared, new emoji join at the end, a removed one stays (exiting) until its exit animation
// ends and gives up its layout space once its animation is at 0.08 or below, and an emoji that
// comes back while leaving turns its pill around in place. On the first build removals are
// immediate; later both additions and removals animate.
class ChatReactionEntries : public AnimatedEntriesModel
{
    Q_OBJECT
    QML_ELEMENT
    // The summaries as the list model gives them: { emoji, count, users, width }.
    Q_PROPERTY(QVariant reactions READ reactions WRITE setReactions NOTIFY layoutReactionsChanged)
    // The summaries the bubble lays itself out with: the current ones and the leaving pills
    // that have not released their space yet, in row order.
    Q_PROPERTY(QVariantList layoutReactions READ layoutReactions NOTIFY layoutReactionsChanged)
public:
    enum Roles { EmojiRole = KeyRole, SummaryRole = ValueRole };

    explicit ChatReactionEntries(QObject *parent = nullptr);

    QVariant reactions() const { return m_reactions; }
    void setReactions(const QVariant &reactions);
    QVariantList layoutReactions() const;

    // A leaving pill's linear animation value on a tick.
    Q_INVOKABLE void reportExitProgress(const QString &emoji, double value);
    // A leaving pill's exit animation ended.
    Q_INVOKABLE void handlePillExited(const QString &emoji);
    // A pill's burst, once the frame that shows the pill has been drawn (`burstDue`).
    Q_INVOKABLE void burstAfterFrame(const QString &emoji);

    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void layoutReactionsChanged();
    // The bubble may lay itself out without this pill.
    void reactionExited(const QString &emoji);
    void burstDue(const QString &emoji);

private:
    void releaseExitedLayout(const QString &emoji);

    QVariant m_reactions;
    QSet<QString> m_released;
};

// The faces of one pill, by user ("user-" and the sender's id; a user listed twice counts
// once): a face keeps its place, a new one joins at the end, a leaving one stays until its
// exit ends. Entry i stands 4 + 16 x i px from the start, leaving faces included.
class ChatReactionFaces : public AnimatedEntriesModel
{
    Q_OBJECT
    QML_ELEMENT
    // The pill's users as the list model gives them: { id, key, name, initial, photo, theme }.
    Q_PROPERTY(QVariant users READ users WRITE setUsers NOTIFY usersChanged)
    // 0 without faces, else 32 + 16 per further face.
    Q_PROPERTY(double stripWidth READ stripWidth NOTIFY entriesChanged)
public:
    enum Roles { SenderRole = ValueRole };

    explicit ChatReactionFaces(QObject *parent = nullptr) : AnimatedEntriesModel(parent) {}

    QVariant users() const { return m_users; }
    void setUsers(const QVariant &users);
    double stripWidth() const { return reactionFaceStripWidth(rowCount()); }

    // A leaving face's exit animation ended.
    Q_INVOKABLE void handleFaceExited(const QString &key) { removeExited(key); }

    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void usersChanged();

private:
    QVariant m_users;
};

} // namespace melodeck
