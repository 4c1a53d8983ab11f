#pragma once

#include <QtGlobal>

#include <optional>

namespace melodeck {

class ProviderContainer;

// What the chat changes in the set lists' caches and their record of revoked set-list chats.
bool isSetlistChatRevoked(ProviderContainer &container, std::optional<qint64> setlistId,
                          std::optional<qint64> conversationId);
void revokeSetlistChat(ProviderContainer &container, std::optional<qint64> setlistId,
                       std::optional<qint64> conversationId);
void clearSetlistChatRevocation(ProviderContainer &container, std::optional<qint64> setlistId,
                                std::optional<qint64> conversationId);
// The set list is gone: it leaves the cached list, which reloads silently.
void dropCachedSetlist(ProviderContainer &container, qint64 setlistId);
// Its chat changed for the user: its detail is dropped and the set list reloads.
void reloadSetlistChat(ProviderContainer &container, qint64 setlistId);
// Its unread chat count becomes 0 in the cached list, and its detail is dropped.
void markSetlistChatRead(ProviderContainer &container, qint64 setlistId);

} // namespace melodeck
