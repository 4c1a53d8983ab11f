/*
 * Supplies the clear service through a provider whose factory builds the base class itself, with
 * its empty methods.
 */
#include "notifications/application/os_notification_clear_service.h"

using namespace Qt::StringLiterals;

namespace melodeck {

const Provider<std::shared_ptr<OsNotificationClearService>> osNotificationClearServiceProvider{
    u"osNotificationClearServiceProvider"_s,
    [](Ref &) { return std::make_shared<OsNotificationClearService>(); }};

} // namespace melodeck
