#pragma once

#include "chat/models/api/chat_timeline_response.h"
#include "registry/provider.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

namespace melodeck {

class ConversationChatPanelState;

// What a conversation's composer holds and has not sent: the text, the message it edits or
// answers and the attachment picked for it.
struct ComposerDraft
{
    QString text;
    std::optional<ChatTimelineMessageResponse> editing;
    std::optional<ChatTimelineMessageResponse> replyingTo;
    std::optional<ConversationMessageAttachment> attachment;

    bool isEmpty() const { return text.isEmpty() && !editing && !replyingTo && !attachment; }
};

// A switch of the window's layout builds every conversation panel anew. Just before it,
// `carryOver` keeps the draft of each conversation a panel shows, and the next panel of that
// conversation takes it, so nothing typed is lost. A panel that goes on showing the
// conversation and changes its draft voids the kept one.
class ComposerDraftCarry
{
public:
    void track(ConversationChatPanelState *panel);
    // The conversation of the panel the user sees, if any.
    std::optional<qint64> carryOver();
    std::optional<ComposerDraft> take(qint64 conversationId);
    void forget(qint64 conversationId) { m_carried.remove(conversationId); }

private:
    QList<QPointer<ConversationChatPanelState>> m_panels;
    QHash<qint64, ComposerDraft> m_carried;
};

// One per session.
extern const Provider<std::shared_ptr<ComposerDraftCarry>> composerDraftCarryProvider;

} // namespace melodeck
