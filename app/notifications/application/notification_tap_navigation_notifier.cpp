/*
 * Keeps one pending navigation command in the state and tells commands apart by a counter, so a
 * late consume() cannot take a newer one.
 */
#include "notifications/application/notification_tap_navigation_notifier.h"

using namespace Qt::StringLiterals;

namespace melodeck {

void NotificationTapNavigationNotifier::dispatch(const NotificationTapDestination &destination)
{
    // Counted up before use, so the first command is 1.
    setState(NotificationTapCommand{++m_counter, destination});
}

bool NotificationTapNavigationNotifier::consume(int id)
{
    if (!state() || state()->id != id)
        return false;
    setState(std::nullopt);
    return true;
}

const NotifierProvider<NotificationTapNavigationNotifier> notificationTapNavigationProvider{
    u"notificationTapNavigationProvider"_s};

} // namespace melodeck
