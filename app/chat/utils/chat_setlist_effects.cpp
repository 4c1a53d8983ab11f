#include "chat/utils/chat_setlist_effects.h"

#include "chat/ports/chat_setlists_port.h"
#include "features/setlists/application/setlist_detail_provider.h"
#include "registry/provider_container.h"

using namespace Qt::StringLiterals;

namespace melodeck {

const Provider<ChatSetlistsPort> chatSetlistsPortProvider{u"chatSetlistsPortProvider"_s,
                                                          [](Ref &) { return ChatSetlistsPort(); }};

bool isSetlistChatRevoked(ProviderContainer &container, std::optional<qint64> setlistId,
                          std::optional<qint64> conversationId)
{
    if (!setlistId && !conversationId)
        return false;
    return container.read(chatSetlistsPortProvider)
        .isChatRevoked(container, setlistId, conversationId);
}

void revokeSetlistChat(ProviderContainer &container, std::optional<qint64> setlistId,
                       std::optional<qint64> conversationId)
{
    container.read(chatSetlistsPortProvider).revokeChat(container, setlistId, conversationId);
}

void clearSetlistChatRevocation(ProviderContainer &container, std::optional<qint64> setlistId,
                                std::optional<qint64> conversationId)
{
    container.read(chatSetlistsPortProvider)
        .clearChatRevocation(container, setlistId, conversationId);
}

void dropCachedSetlist(ProviderContainer &container, qint64 setlistId)
{
    container.read(chatSetlistsPortProvider).removeCachedSetlist(container, setlistId);
}

void reloadSetlistChat(ProviderContainer &container, qint64 setlistId)
{
    container.invalidate(setlistDetailApiProvider(setlistId));
    container.read(chatSetlistsPortProvider).refreshSetlist(container, setlistId);
}

void markSetlistChatRead(ProviderContainer &container, qint64 setlistId)
{
    container.read(chatSetlistsPortProvider).markChatReadLocally(container, setlistId);
    container.invalidate(setlistDetailApiProvider(setlistId));
}

} // namespace melodeck
