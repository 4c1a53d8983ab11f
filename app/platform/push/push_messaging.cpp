/*
 * Answers every request without asking the system: permission is denied, and there is no token,
 * whatever argument the caller passes.
 */
#include "push/push_messaging.h"

namespace melodeck {

QCoro::Task<PushAuthorization> UnsupportedPushMessaging::requestPermission()
{
    co_return PushAuthorization::denied;
}

QCoro::Task<PushAuthorization> UnsupportedPushMessaging::permissionStatus()
{
    co_return PushAuthorization::denied;
}

QCoro::Task<std::optional<QString>> UnsupportedPushMessaging::token(QString)
{
    co_return std::nullopt;
}

} // namespace melodeck
