/*
 * Defines the port providers with their defaults and the reading of conversation kinds. Each
 * provider starts with a default-constructed value, whose functions do nothing or return an empty
 * result, so callers can use a port before an override fills it.
 */
#include "notifications/ports/home_attention_ports.h"
#include "notifications/ports/notification_chat_port.h"
#include "notifications/ports/notification_live_sessions_port.h"
#include "notifications/ports/notification_setlists_port.h"

using namespace Qt::StringLiterals;

namespace melodeck {

const Provider<NotificationSetlistsPort> notificationSetlistsPortProvider{
    u"notificationSetlistsPortProvider"_s, [](Ref &) { return NotificationSetlistsPort{}; }};

const Provider<NotificationLiveSessionsPort> notificationLiveSessionsPortProvider{
    u"notificationLiveSessionsPortProvider"_s,
    [](Ref &) { return NotificationLiveSessionsPort{}; }};

const Provider<NotificationChatPort> notificationChatPortProvider{
    u"notificationChatPortProvider"_s, [](Ref &) { return NotificationChatPort{}; }};

// The type is spelled out so that the default is an empty optional, meaning no update card.
const Provider<std::optional<HomeAttentionUpdate>> homeAttentionUpdateProvider{
    u"homeAttentionUpdateProvider"_s, [](Ref &) { return std::optional<HomeAttentionUpdate>(); }};

const Provider<HomeAttentionImportCards> homeAttentionImportCardsProvider{
    u"homeAttentionImportCardsProvider"_s, [](Ref &) { return HomeAttentionImportCards{}; }};

std::optional<QString> normalizedConversationType(const QString &text)
{
    // Trimming and upper-casing come first because the comparisons below are exact: " dm " gives
    // "DIRECT_MESSAGE".
    const QString kind = text.trimmed().toUpper();
    if (kind == "SETLIST"_L1)
        return u"SETLIST"_s;
    if (kind == "ORG"_L1 || kind == "ORGANIZATION"_L1)
        return u"ORGANIZATION"_s;
    if (kind == "DM"_L1 || kind == "DIRECT"_L1 || kind == "DIRECT_MESSAGE"_L1)
        return u"DIRECT_MESSAGE"_s;
    return std::nullopt;
}

} // namespace melodeck
