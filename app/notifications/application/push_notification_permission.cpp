#include "notifications/application/push_notification_permission.h"

using namespace Qt::StringLiterals;

namespace melodeck {

const FutureProvider<PushNotificationPermissionStatus> pushNotificationPermissionStatusProvider =
    makeFutureProvider<PushNotificationPermissionStatus>(
        u"pushNotificationPermissionStatusProvider"_s,
        [](Ref &) -> QCoro::Task<PushNotificationPermissionStatus> {
            co_return PushNotificationPermissionStatus{};
        });

bool openSystemNotificationSettings()
{
    return false;
}

} // namespace melodeck
