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

} // namespace melodeck
