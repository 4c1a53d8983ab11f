/*
 * Remembers, as published state, which set lists and conversations have lost chat access, and
 * answers whether a given pair is affected. Both changing methods copy the current state, edit the
 * copy and publish it once, so a call naming two ids is seen as a single change.
 */
#include "features/setlists/application/setlist_chat_access_revocations.h"

using namespace Qt::StringLiterals;

namespace melodeck {

// A set list that is given but not revoked doesn't settle the answer; the conversation is still
// checked. With neither id given the result is false.
bool SetlistChatAccessRevocationState::isRevoked(std::optional<qint64> setlistId,
                                                 std::optional<qint64> conversationId) const
{
    if (setlistId && revokedSetlistIds.contains(*setlistId))
        return true;
    return conversationId && revokedConversationIds.contains(*conversationId);
}

void SetlistChatAccessRevocationNotifier::revoke(std::optional<qint64> setlistId,
                                                 std::optional<qint64> conversationId)
{
    SetlistChatAccessRevocationState next = state();
    if (setlistId)
        next.revokedSetlistIds.insert(*setlistId);
    if (conversationId)
        next.revokedConversationIds.insert(*conversationId);
    publish(std::move(next));
}

// Lifts only the ids named here: clearing a set list leaves a conversation revoked in the same
// earlier call still revoked.
void SetlistChatAccessRevocationNotifier::clear(std::optional<qint64> setlistId,
                                                std::optional<qint64> conversationId)
{
    SetlistChatAccessRevocationState next = state();
    if (setlistId)
        next.revokedSetlistIds.remove(*setlistId);
    if (conversationId)
        next.revokedConversationIds.remove(*conversationId);
    publish(std::move(next));
}

const NotifierProvider<SetlistChatAccessRevocationNotifier> setlistChatAccessRevocationProvider{
    u"setlistChatAccessRevocationProvider"_s};

} // namespace melodeck
