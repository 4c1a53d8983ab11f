#pragma once

#include "chat/screens/threads/chat_thread_rows.h"
#include "chat/screens/workspace/chat_pane_model.h"
#include "chat/screens/workspace/chat_workspace_selection.h"
#include "components/screen_state.h"
#include "registry/subscription.h"

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <map>
#include <optional>
#include <vector>

namespace melodeck {

class ActiveChatInboxNotifier;
class ProviderContainer;

// The chats tab of large windows: the threads column, the selection the main screen asks for
// through its counters, the recent panes kept alive, the shared item handed to the first pane
// the user opens, the new-chat board and the count of inbox screens it holds while current.
class ChatsWorkspaceState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    // The main screen's inputs (the shell's chat screens port lists them).
    Q_PROPERTY(
        QVariant chatSetlistId READ chatSetlistId WRITE setChatSetlistId NOTIFY inputsChanged)
    Q_PROPERTY(QVariant chatConversationId READ chatConversationId WRITE setChatConversationId
                   NOTIFY inputsChanged)
    Q_PROPERTY(QVariant chatFocusMessageId READ chatFocusMessageId WRITE setChatFocusMessageId
                   NOTIFY inputsChanged)
    Q_PROPERTY(
        int chatTargetSignal READ chatTargetSignal WRITE setChatTargetSignal NOTIFY inputsChanged)
    Q_PROPERTY(
        QVariant chatAttachment READ chatAttachment WRITE setChatAttachment NOTIFY inputsChanged)
    Q_PROPERTY(int chatAttachmentSignal READ chatAttachmentSignal WRITE setChatAttachmentSignal
                   NOTIFY inputsChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY inputsChanged)
    // "loading", "error" or "data".
    Q_PROPERTY(QString phase READ phase NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed)
    Q_PROPERTY(QVariantList threadRows READ threadRows NOTIFY changed)
    Q_PROPERTY(bool loadingMore READ loadingMore NOTIFY changed)
    // The highlighted thread: the selected conversation as the data know it, else -1.
    Q_PROPERTY(qint64 selectedConversationId READ selectedConversationId NOTIFY changed)
    Q_PROPERTY(bool newChatOpen READ newChatOpen NOTIFY changed)
    // Each pane { key, entry, kind "conversation" | "setlist", shown, active, conversation,
    // setlist, attachment, focusMessageId }.
    Q_PROPERTY(ChatPaneModel *panes READ panes CONSTANT)
    // The shown pane's kind: "conversation", "setlist", else the placeholder shows.
    Q_PROPERTY(QString shownPaneKind READ shownPaneKind NOTIFY changed)
public:
    explicit ChatsWorkspaceState(QObject *parent = nullptr);
    ~ChatsWorkspaceState() override;

    QVariant chatSetlistId() const { return m_setlistInput; }
    QVariant chatConversationId() const { return m_conversationInput; }
    QVariant chatFocusMessageId() const { return m_focusInput; }
    int chatTargetSignal() const { return m_selectionSignal; }
    QVariant chatAttachment() const { return m_attachmentInput; }
    int chatAttachmentSignal() const { return m_attachmentSignal; }
    bool active() const { return m_active; }
    void setChatSetlistId(const QVariant &id);
    void setChatConversationId(const QVariant &id);
    void setChatFocusMessageId(const QVariant &id);
    void setChatTargetSignal(int signal);
    void setChatAttachment(const QVariant &attachment);
    void setChatAttachmentSignal(int signal);
    void setActive(bool active);

    QString phase() const;
    QString errorMessage() const;
    QVariantList threadRows() const { return m_threadRows; }
    bool loadingMore() const;
    qint64 selectedConversationId() const;
    bool newChatOpen() const { return m_selection.isNewChatOpen(); }
    ChatPaneModel *panes() { return &m_panes; }
    QString shownPaneKind() const { return m_shownPaneKind; }
    const ChatWorkspaceSelection &selection() const { return m_selection; }

    Q_INVOKABLE void tapThread(qint64 conversationId);
    // The board's choices: a conversation (a ConversationSummaryResponse) or a set list.
    Q_INVOKABLE void selectConversation(const QVariant &summary);
    Q_INVOKABLE void selectSetlist(qint64 setlistId);
    Q_INVOKABLE void openNewChat();
    Q_INVOKABLE void closeNewChat();
    // A pane reports that its conversation or set list is gone (-1 for none).
    Q_INVOKABLE void handleChatAccessRevoked(const QVariant &setlistId,
                                             const QVariant &conversationId);
    // A pane's panel took its shared item over.
    Q_INVOKABLE void attachmentApplied(const QString &entry);
    Q_INVOKABLE void handleThreadScroll(double offset, double maxExtent);
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void retry();
    Q_INVOKABLE int threadColumnWidth(double width) const { return chatThreadColumnWidth(width); }
    Q_INVOKABLE int threadColumnGap(double width) const { return chatThreadColumnGap(width); }

Q_SIGNALS:
    void inputsChanged();
    void changed();
    // The main screen forgets the item it handed over.
    void attachmentTaken();
    void openSetlistRequested(qint64 setlistId);

private:
    void attached() override;
    void languageSwitched() override { update(); }
    void scheduleInputs();
    void applyInputs();
    void scheduleChatInboxActiveUpdate(bool active);
    void update();
    void afterChoice(bool attachmentTaken);
    std::optional<ConversationSummaryResponse> selectedConversation() const;
    QVariantMap paneFor(const ChatDetailEntry &entry, bool shown,
                        std::optional<qint64> resolvedId) const;
    QString conversationSubtitle(const ConversationSummaryResponse &summary) const;
    void followSetDetails(const QList<ChatDetailEntry> &panes);

    QPointer<ActiveChatInboxNotifier> m_inbox;
    bool m_hasEnteredInbox = false;
    bool m_inputsScheduled = false;
    QVariant m_setlistInput;
    QVariant m_conversationInput;
    QVariant m_focusInput;
    int m_selectionSignal = 0;
    QVariant m_attachmentInput;
    int m_attachmentSignal = 0;
    bool m_active = false;
    bool m_appliedActive = false;
    ChatWorkspaceSelection m_selection;
    ChatThreadRows m_rowBuilder;
    QVariantList m_threadRows;
    ChatPaneModel m_panes;
    QString m_shownPaneKind;
    std::vector<Subscription> m_subscriptions;
    std::map<qint64, Subscription> m_setDetails;
};

// The shell's shared item { type: "song" | "songbook" | "setlist", targetId, organizationId }
// as the panel stages it; none for an empty one.
std::optional<ConversationMessageAttachment> attachmentFromShell(const QVariant &attachment);

} // namespace melodeck
