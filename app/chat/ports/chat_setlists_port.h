#pragma once

#include "registry/provider.h"

#include <functional>
#include <optional>

namespace melodeck {

class ProviderContainer;

// What the chat asks of the set lists' data: their record of revoked set-list chats and
// their cached list and details. The provider's value reaches the set lists' own holders;
// each field's default here does nothing, for a registry that replaces only some of them.
struct ChatSetlistsPort
{
    std::function<bool(ProviderContainer &, std::optional<qint64> setlistId,
                       std::optional<qint64> conversationId)>
        isChatRevoked = [](auto &, auto, auto) { return false; };
    std::function<void(ProviderContainer &, std::optional<qint64> setlistId,
                       std::optional<qint64> conversationId)>
        revokeChat = [](auto &, auto, auto) {};
    std::function<void(ProviderContainer &, std::optional<qint64> setlistId,
                       std::optional<qint64> conversationId)>
        clearChatRevocation = [](auto &, auto, auto) {};
    // Out of the cached list, which then reloads silently.
    std::function<void(ProviderContainer &, qint64 setlistId)> removeCachedSetlist = [](auto &,
                                                                                        auto) {};
    // The detail reloads and its row in the list with it.
    std::function<void(ProviderContainer &, qint64 setlistId)> refreshSetlist = [](auto &, auto) {};
    std::function<void(ProviderContainer &, qint64 setlistId)> markChatReadLocally = [](auto &,
                                                                                        auto) {};
};

extern const Provider<ChatSetlistsPort> chatSetlistsPortProvider;

} // namespace melodeck
