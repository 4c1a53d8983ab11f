/*
 * Holds the one message whose context menu is open and runs the action chosen there. m_focusedKey
 * carries the state: openContextMenu sets it, it stays set while the close delay runs, and
 * finishClose empties it and then calls the stored callback. Reply, edit and retry are passed as
 * that callback, so they start after the menu is gone, while copy, delete and reactions run as
 * soon as the close has begun. The row is looked up by key in the panel's model each time, because
 * indexes shift with the timeline.
 */
#include "chat/conversation/list/chat_message_list_state.h"

#include "chat/conversation/list/chat_message_rows_model.h"
#include "chat/conversation/overlay/context_overlay_layout.h"
#include "chat/conversation/panel/conversation_chat_panel_state.h"
#include "haptics/haptics.h"
#include "platform_providers.h"

using namespace Qt::StringLiterals;

namespace melodeck {

ChatMessageListState::ChatMessageListState(QObject *parent) : QObject(parent) {}

ChatMessageListState::~ChatMessageListState()
{
    if (m_closeTimer && clock())
        clock()->cancel(m_closeTimer);
}

Clock *ChatMessageListState::clock() const
{
    return m_panel && m_panel->rows() ? &m_panel->containerClock() : nullptr;
}

void ChatMessageListState::setPanel(ConversationChatPanelState *panel)
{
    if (m_panel == panel)
        return;
    m_panel = panel;
    // Without this a former panel's row changes would still reach followRows.
    QObject::disconnect(m_rowsConnection);
    if (m_panel)
        m_rowsConnection = connect(m_panel, &ConversationChatPanelState::rowsChanged, this,
                                   &ChatMessageListState::followRows);
    emit panelChanged();
}

bool ChatMessageListState::focusedFailed() const
{
    if (!m_panel || !m_panel->rows() || m_focusedKey.isEmpty())
        return false;
    const int row = m_panel->rows()->indexOfKey(m_focusedKey);
    return row >= 0 && m_panel->rows()->rows()[size_t(row)].item.deliveryState() ==
                           ChatMessageDeliveryState::failed;
}

QVariantMap ChatMessageListState::focusedRow() const
{
    QVariantMap values;
    if (!m_panel || !m_panel->rows() || m_focusedKey.isEmpty())
        return values;
    ChatMessageRowsModel *rows = m_panel->rows();
    const int row = rows->indexOfKey(m_focusedKey);
    if (row < 0)
        return values;
    // The keys are the model's role names, so the overlay reads this map with the same names as a
    // delegate of the list.
    const QHash<int, QByteArray> names = rows->roleNames();
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        values.insert(QString::fromUtf8(it.value()), rows->data(rows->index(row), it.key()));
    return values;
}

QStringList ChatMessageListState::actions() const
{
    QStringList names;
    if (!m_panel || m_focusedKey.isEmpty())
        return names;
    for (const ChatBubbleAction action :
         chatBubbleActions(!m_panel->isChatReadOnly(), focusedFailed(), m_mine))
        names.append(chatBubbleActionName(action));
    return names;
}

bool ChatMessageListState::showsPicker() const
{
    return m_panel && showsReactionPicker(!m_panel->isChatReadOnly(), focusedFailed());
}

bool ChatMessageListState::openContextMenu(const QString &key, const QRectF &rect)
{
    if (!m_panel || !m_panel->rows())
        return false;
    ChatMessageRowsModel *rows = m_panel->rows();
    const int row = rows->indexOfKey(key);
    if (row < 0 || !rows->data(rows->index(row), ChatMessageRowsModel::CanOpenMenuRole).toBool() ||
        rows->data(rows->index(row), ChatMessageRowsModel::ExitingRole).toBool() ||
        rect.width() <= 0 || rect.height() <= 0)
        return false;
    if (m_closeTimer) {
        // The panel and its rows were checked above, so clock() is not null here.
        clock()->cancel(m_closeTimer);
        m_closeTimer = 0;
    }
    // Opening a menu during a close drops that close's callback: a reply chosen 100 ms earlier
    // never starts once another bubble is pressed.
    m_onClosed = {};
    m_closing = false;
    m_focusedKey = key;
    m_rect = rect;
    m_mine = rows->data(rows->index(row), ChatMessageRowsModel::MineRole).toBool();
    m_panel->containerHaptics()->lightImpact();
    emit menuChanged();
    return true;
}

void ChatMessageListState::closeContextMenu()
{
    close({});
}

void ChatMessageListState::close(std::function<void()> onClosed)
{
    if (m_focusedKey.isEmpty()) {
        if (onClosed)
            onClosed();
        return;
    }
    // A second close is ignored together with its callback, so the first one keeps its timer and
    // its action.
    if (m_closing)
        return;
    m_closing = true;
    m_onClosed = std::move(onClosed);
    emit menuChanged();
    // The destructor cancels the timer only while the panel still gives a clock, so the task
    // checks that the object is alive.
    QPointer<ChatMessageListState> self(this);
    m_closeTimer = clock()->schedule(kCloseDuration, [self] {
        if (self)
            self->finishClose();
    });
}

void ChatMessageListState::finishClose()
{
    m_closeTimer = 0;
    m_focusedKey.clear();
    m_closing = false;
    emit menuChanged();
    // The callback runs last and is taken out of m_onClosed first, so it finds a closed menu and
    // may open or close one itself.
    if (auto done = std::exchange(m_onClosed, {}))
        done();
}

void ChatMessageListState::runAction(const QString &action)
{
    if (!m_panel || m_focusedKey.isEmpty() || m_closing)
        return;
    // A copy, because finishClose clears m_focusedKey before a delayed action runs.
    const QString key = m_focusedKey;
    const bool writable = !m_panel->isChatReadOnly();
    QPointer<ConversationChatPanelState> panel = m_panel;
    if (action == u"copy"_s) {
        close({});
        panel->copyMessage(key);
    } else if (!writable) {
        // Copying is the one action allowed in a read-only chat; the ones below change something.
        return;
    } else if (action == u"reply"_s) {
        close([panel, key] {
            if (panel)
                panel->startReplying(key);
        });
    } else if (action == u"edit"_s) {
        close([panel, key] {
            if (panel)
                panel->startEditing(key);
        });
    } else if (action == u"retry"_s) {
        // The delivery state may have changed since the menu opened, so it is asked again.
        if (!focusedFailed())
            return;
        close([panel, key] {
            if (panel)
                panel->retryMessage(key);
        });
    } else if (action == u"delete"_s || action == u"discard"_s) {
        close({});
        panel->deleteMessage(key);
    }
}

void ChatMessageListState::react(const QString &emoji)
{
    if (!m_panel || m_focusedKey.isEmpty() || m_closing || m_panel->isChatReadOnly())
        return;
    const QString key = m_focusedKey;
    close({});
    m_panel->reactToMessage(key, emoji);
}

void ChatMessageListState::reactTo(const QString &key, const QString &emoji)
{
    if (!m_panel || m_panel->isChatReadOnly())
        return;
    close({});
    m_panel->reactToMessage(key, emoji);
}

void ChatMessageListState::scrollStarted()
{
    closeContextMenu();
}

void ChatMessageListState::followRows()
{
    if (m_focusedKey.isEmpty() || !m_panel || !m_panel->rows())
        return;
    // isActive looks at the timeline and not at the rows, so the menu closes even while the
    // message is still shown as an exiting row.
    if (!m_panel->rows()->isActive(m_focusedKey)) {
        QPointer<ChatMessageListState> self(this);
        m_panel->afterFramePublic([self] {
            if (self)
                self->closeContextMenu();
        });
    }
}

} // namespace melodeck
