#pragma once

#include "registry/provider.h"

namespace melodeck {

class ProviderContainer;

// What the chat asks of the notifications area beyond what it has landed: the interface
// sound of a sent message, and opening a set list from the chat. Until the notifications
// fill it, the sound is not played (said once in the log) and a set list opens through the
// chat's own attachment channel, which the main screen takes as a set-list destination.
struct ChatNotificationsPort
{
    // Fire and forget; never fails.
    std::function<void(ProviderContainer &)> playMessageSent;
    std::function<void(ProviderContainer &, qint64 setlistId)> openSetlist;
};

ChatNotificationsPort defaultChatNotificationsPort();

extern const Provider<ChatNotificationsPort> chatNotificationsPortProvider;

} // namespace melodeck
