/*
 * Gives the chat its default port: a sent message leaves one log line instead of a sound, and
 * opening a set list becomes a command in the attachment navigation channel.
 */
#include "chat/ports/chat_notifications_port.h"

#include "chat/providers/chat_navigation_providers.h"
#include "registry/provider_container.h"

#include <QLoggingCategory>

using namespace Qt::StringLiterals;

namespace melodeck {

Q_LOGGING_CATEGORY(lcChatPorts, "melodeck.chat.ports", QtInfoMsg)

ChatNotificationsPort defaultChatNotificationsPort()
{
    ChatNotificationsPort port;
    port.playMessageSent = [](ProviderContainer &) {
        // One flag for the whole process, not one for each container, so the line is logged once
        // however many ports are made.
        static bool said = false;
        if (!std::exchange(said, true))
            qCInfo(lcChatPorts) << "interface sounds come with the notifications area";
    };
    port.openSetlist = [](ProviderContainer &container, qint64 setlistId) {
        container.notifier(chatAttachmentNavigationProvider).openSetlist(setlistId);
    };
    return port;
}

const Provider<ChatNotificationsPort> chatNotificationsPortProvider{
    u"chatNotificationsPortProvider"_s, [](Ref &) { return defaultChatNotificationsPort(); }};

} // namespace melodeck
