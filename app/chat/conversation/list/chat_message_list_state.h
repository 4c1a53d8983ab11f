#pragma once

#include "async/clock.h"
#include "chat/conversation/panel/conversation_chat_panel_state.h"

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace melodeck {

// The message list's own state: the message whose context menu is open, its 200 ms close
// after which a reply, edit or retry runs, and the jump to a message with its highlight.
// Timers run on the registry's clock.
class ChatMessageListState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ConversationChatPanelState *panel READ panel WRITE setPanel NOTIFY panelChanged)
    Q_PROPERTY(QString focusedKey READ focusedKey NOTIFY menuChanged)
    Q_PROPERTY(bool menuOpen READ menuOpen NOTIFY menuChanged)
    Q_PROPERTY(bool menuClosing READ menuClosing NOTIFY menuChanged)
    Q_PROPERTY(QRectF focusedRect READ focusedRect NOTIFY menuChanged)
    Q_PROPERTY(bool focusedMine READ focusedMine NOTIFY menuChanged)
    Q_PROPERTY(bool focusedFailed READ focusedFailed NOTIFY menuChanged)
    // The focused row's model values, for the overlay's copy of the bubble.
    Q_PROPERTY(QVariantMap focusedRow READ focusedRow NOTIFY menuChanged)
    // The overlay's actions and whether it shows the reaction picker.
    Q_PROPERTY(QStringList actions READ actions NOTIFY menuChanged)
    Q_PROPERTY(bool showsPicker READ showsPicker NOTIFY menuChanged)
public:
    static constexpr Milliseconds kCloseDuration{200};

    explicit ChatMessageListState(QObject *parent = nullptr);
    ~ChatMessageListState() override;

    ConversationChatPanelState *panel() const { return m_panel; }
    void setPanel(ConversationChatPanelState *panel);
    QString focusedKey() const { return m_focusedKey; }
    bool menuOpen() const { return !m_focusedKey.isEmpty(); }
    bool menuClosing() const { return m_closing; }
    QRectF focusedRect() const { return m_rect; }
    bool focusedMine() const { return m_mine; }
    bool focusedFailed() const;
    QVariantMap focusedRow() const;
    QStringList actions() const;
    bool showsPicker() const;

    // A long press on a row's bubble at `rect` (list coordinates); false when it opens nothing.
    Q_INVOKABLE bool openContextMenu(const QString &key, const QRectF &rect);
    Q_INVOKABLE void closeContextMenu();
    // An action of the overlay: "reply", "edit", "retry", "discard", "copy", "delete".
    Q_INVOKABLE void runAction(const QString &action);
    Q_INVOKABLE void react(const QString &emoji);
    // A tap on a reaction pill of a row.
    Q_INVOKABLE void reactTo(const QString &key, const QString &emoji);
    // The list started to scroll.
    Q_INVOKABLE void scrollStarted();

Q_SIGNALS:
    void panelChanged();
    void menuChanged();

private:
    Clock *clock() const;
    void close(std::function<void()> onClosed);
    void finishClose();
    void followRows();

    QPointer<ConversationChatPanelState> m_panel;
    QString m_focusedKey;
    QRectF m_rect;
    bool m_mine = false;
    bool m_closing = false;
    Clock::TimerId m_closeTimer = 0;
    std::function<void()> m_onClosed;
    QMetaObject::Connection m_rowsConnection;
};

} // namespace melodeck
