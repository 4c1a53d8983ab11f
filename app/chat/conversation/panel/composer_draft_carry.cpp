/*
 * Keeps unsent drafts by conversation id while panels come and go. Panels are tracked through weak
 * pointers, carryOver copies their drafts into the store, and take hands each one out once.
 * carryOver must run while the old panels still exist, since a destroyed panel's draft can't be
 * read.
 */
#include "chat/conversation/panel/composer_draft_carry.h"

#include "chat/conversation/panel/conversation_chat_panel_state.h"
#include "features/auth/application/auth_notifier.h"

using namespace Qt::StringLiterals;

namespace melodeck {

void ComposerDraftCarry::track(ConversationChatPanelState *panel)
{
    m_panels.removeIf([](const auto &tracked) { return tracked.isNull(); });
    m_panels.append(panel);
}

std::optional<qint64> ComposerDraftCarry::carryOver()
{
    std::optional<qint64> active;
    // Two panels of one conversation (a pane being replaced, a set's chat pane): the one with
    // a draft wins, of two drafts the one on show.
    QHash<qint64, ComposerDraft> shown;
    for (const QPointer<ConversationChatPanelState> &panel : m_panels) {
        if (!panel)
            continue;
        const qint64 id = panel->target().conversationId;
        if (panel->isActive())
            active = id;
        const ComposerDraft draft = panel->draft();
        const auto found = shown.find(id);
        // A non-empty draft replaces an empty one, or another draft if its panel is active; with
        // neither of two drafts active, the first tracked stays.
        if (found == shown.end() || (!draft.isEmpty() && (found->isEmpty() || panel->isActive())))
            shown.insert(id, draft);
    }
    for (auto it = shown.cbegin(); it != shown.cend(); ++it) {
        // An emptied composer also drops the draft carried earlier, so old text doesn't return.
        // Conversations with no live panel keep theirs.
        if (it->isEmpty())
            m_carried.remove(it.key());
        else
            m_carried.insert(it.key(), *it);
    }
    return active;
}

std::optional<ComposerDraft> ComposerDraftCarry::take(qint64 conversationId)
{
    const auto found = m_carried.constFind(conversationId);
    if (found == m_carried.cend())
        return std::nullopt;
    // Copied before the erase, which invalidates the iterator.
    ComposerDraft draft = *found;
    m_carried.erase(found);
    return draft;
}

const Provider<std::shared_ptr<ComposerDraftCarry>> composerDraftCarryProvider{
    u"composerDraftCarryProvider"_s, [](Ref &ref) {
        // Another session starts with nothing carried.
        ref.watch(authProvider);
        return std::make_shared<ComposerDraftCarry>();
    }};

} // namespace melodeck
