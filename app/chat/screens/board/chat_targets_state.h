#pragma once

#include "async/coalesced_call.h"
#include "chat/models/api/conversation_message_attachment.h"
#include "chat/models/api/conversation_summary_response.h"
#include "chat/screens/board/chat_targets.h"
#include "chat/screens/workspace/chats_workspace_state.h"
#include "components/screen_state.h"
#include "registry/subscription.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <vector>

namespace melodeck {

class ProviderContainer;

// Everything the user can open a conversation with, searched, ordered and in three sections
// (set lists, organisations, members), and the opening of one: the board of the chats
// workspace (five items a section, a set list without a known conversation handed to its
// chat pane) and the phone's new-conversation screen (four, with staggered entrances, the
// set's conversation resolved). One choice is made at a time.
class ChatTargetsState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY changed)
    // The workspace's board; otherwise the phone's screen.
    Q_PROPERTY(bool board MEMBER m_board NOTIFY changed)
    // The board's workspace: its choices go there, also one that resolves after the board
    // closed.
    Q_PROPERTY(ChatsWorkspaceState *workspace MEMBER m_workspace NOTIFY changed)
    Q_PROPERTY(
        QVariant initialAttachment READ initialAttachment WRITE setInitialAttachment NOTIFY changed)
    // "loading", "error" or "data".
    Q_PROPERTY(QString phase READ phase NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed)
    // "", "results" (nothing matches the search) or "targets" (nothing at all).
    Q_PROPERTY(QString emptyKind READ emptyKind NOTIFY changed)
    // Each { key, title, description, count, expanded, showsButton, buttonLabel, items }.
    Q_PROPERTY(QVariantList sections READ sections NOTIFY changed)
    Q_PROPERTY(bool opening READ opening NOTIFY changed)
public:
    explicit ChatTargetsState(QObject *parent = nullptr);

    QString query() const { return m_query; }
    void setQuery(const QString &query);
    QVariant initialAttachment() const;
    void setInitialAttachment(const QVariant &attachment);
    QString phase() const;
    QString errorMessage() const;
    QString emptyKind() const;
    QVariantList sections() const;
    bool opening() const { return m_opening; }

    Q_INVOKABLE void toggle(const QString &section);
    Q_INVOKABLE void openSet(qint64 setlistId);
    Q_INVOKABLE void openOrganization(qint64 organizationId);
    Q_INVOKABLE void openMember(qint64 userId);
    Q_INVOKABLE void retry();

Q_SIGNALS:
    void changed();
    // Without a workspace: the found or created conversation, and the conversation screen's
    // inputs for it.
    void conversationChosen(const QVariant &summary, const QVariantMap &screenProperties);
    // Without a workspace: the board's set list without a known conversation, for its chat
    // pane.
    void setlistChosen(qint64 setlistId);

private:
    void attached() override;
    void languageSwitched() override { Q_EMIT changed(); }
    using Resolve = std::function<QCoro::Task<ConversationSummaryResponse>(ProviderContainer &)>;
    QCoro::Task<> open(Resolve resolve, QString fallbackTitle, std::optional<qint64> setlistId);
    ChatTargets targets() const;
    void choose(const ConversationSummaryResponse &summary, const QString &fallbackTitle,
                std::optional<qint64> setlistId);

    QString m_query;
    bool m_board = false;
    QPointer<ChatsWorkspaceState> m_workspace;
    bool m_opening = false;
    QSet<QString> m_expanded;
    std::optional<ConversationMessageAttachment> m_attachment;
    // The getters read the registry lazily: a read that rebuilds a provider must not tell the
    // view of a change while it evaluates a binding.
    CoalescedCall m_changedLater{this, [this] { Q_EMIT changed(); }};
};

} // namespace melodeck
