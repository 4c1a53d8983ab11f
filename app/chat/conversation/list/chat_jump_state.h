#pragma once

#include "async/clock.h"
#include "chat/conversation/list/chat_jump.h"
#include "chat/conversation/panel/conversation_chat_panel_state.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace melodeck {

// The jump to a message of the list: a tapped quote or the panel's focus message. The target
// is loaded with the messages around it when it is not held, the list seeks towards its
// estimated offset in animated steps until its row is built, centres it when it is not fully
// visible and then highlights it for 2400 ms. Tries run after frames, animations and timers on
// the registry's clock.
class ChatJumpState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ConversationChatPanelState *panel MEMBER m_panel WRITE setPanel NOTIFY changed)
    // The message list's ListView (growing from the bottom) and the area rows are measured in.
    Q_PROPERTY(QQuickItem *view MEMBER m_view NOTIFY changed)
    Q_PROPERTY(QQuickItem *listArea MEMBER m_area NOTIFY changed)
    // A message id, or nothing; each new value jumps once.
    Q_PROPERTY(QVariant focusMessageId READ focusMessageId WRITE setFocusMessageId NOTIFY changed)
    Q_PROPERTY(bool pending READ pending NOTIFY changed)
    Q_PROPERTY(bool seeking READ seeking NOTIFY changed)
public:
    explicit ChatJumpState(QObject *parent = nullptr);
    ~ChatJumpState() override;

    void setPanel(ConversationChatPanelState *panel);
    QVariant focusMessageId() const;
    void setFocusMessageId(const QVariant &id);
    bool pending() const { return m_target.has_value(); }
    bool seeking() const { return m_seeking; }
    int attempts() const { return m_attempts; }
    int seeks() const { return m_seeks; }

    // The quote of a reply was tapped, in a bubble or in the context overlay.
    Q_INVOKABLE void handleReplyPreviewTap(qint64 messageId);

Q_SIGNALS:
    void changed();

private:
    Clock *clock() const;
    void afterFrame(std::function<void()> task);
    void jumpTo(qint64 messageId);
    void startPendingReplyScroll(qint64 messageId);
    void schedulePendingReplyScroll();
    void tryScrollToPendingReply();
    bool seekTowardPendingReply(int row);
    void retryPendingReplyScroll();
    void cancelPendingReplyScroll();
    void finishPendingReplyScroll(qint64 messageId, QQuickItem *row);
    void startJumpHighlight(qint64 messageId);
    void followTimeline();

    QQuickItem *rowItem(int row) const;
    std::optional<JumpScrollState> scrollState() const;
    QList<BuiltMessagePosition> builtMessagePositions() const;
    // Moves the list to `contentY` over `duration` on the clock, eased out, then runs `done`
    // (also when a newer animation replaces it).
    void animateTo(double contentY, int duration, std::function<void()> done);
    void scheduleAnimationFrame();
    void animationFrame();
    // The list's position that is `offset` from its newest end.
    double contentYAt(double offset) const;

    QPointer<ConversationChatPanelState> m_panel;
    QPointer<QQuickItem> m_view;
    QPointer<QQuickItem> m_area;
    std::optional<qint64> m_focusId;
    std::optional<qint64> m_focusRequest;

    std::optional<qint64> m_target;
    int m_attempts = 0;
    int m_seeks = 0;
    bool m_seeking = false;
    bool m_didSeek = false;
    bool m_tryScheduled = false;
    int m_seekGeneration = 0;
    int m_highlightGeneration = 0;
    Clock::TimerId m_highlightTimer = 0;

    Clock::TimerId m_frameTimer = 0;
    double m_animationFrom = 0;
    double m_animationTo = 0;
    qint64 m_animationStart = 0;
    int m_animationDuration = 0;
    std::function<void()> m_animationDone;

    QMetaObject::Connection m_timelineConnection;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace melodeck
