/*
 * Registers an empty but callable function as the default, so callers need no check before
 * invoking it.
 */
#include "features/auth/application/notification_tap_navigation.h"

using namespace Qt::StringLiterals;

namespace melodeck {

const Provider<NotificationTapNavigationClear> notificationTapNavigationClearProvider{
    u"notificationTapNavigationClearProvider"_s,
    [](Ref &) -> NotificationTapNavigationClear { return [] {}; }};

} // namespace melodeck
