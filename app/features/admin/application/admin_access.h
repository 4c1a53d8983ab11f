#pragma once

#include "registry/notifier.h"
#include "registry/provider.h"

#include <QString>

#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>

namespace melodeck {

// Admin data requests fail with this when the admin is missing or changed while they ran.
class AdminAccessDenied : public std::runtime_error
{
public:
    AdminAccessDenied() : std::runtime_error("Admin access denied") {}
};

// The dashboard's sections, in tab order.
enum class AdminSection { overview, users, organizations };
QString adminSectionName(AdminSection section);

// The user whose admin access the service refused: none until a 403, cleared by a change of
// the session's (signed in, e-mail) pair or by that user's record turning admin again.
class AdminRevokedUserNotifier : public Notifier<std::optional<qint64>>
{
    Q_OBJECT
public:
    explicit AdminRevokedUserNotifier(Ref &ref);

    // The console closes at once; the current user is fetched again, not waited for.
    void revoke(qint64 adminId);
};

// Who may use the console now: the current user's id while the loaded record carries the admin
// flag and the service has not refused it. A refresh that keeps the record keeps the id, and
// nothing watching it is rebuilt.
class AdminUiUserIdNotifier : public Notifier<std::optional<qint64>>
{
    Q_OBJECT
public:
    explicit AdminUiUserIdNotifier(Ref &ref);

private:
    void recompute();
};

extern const NotifierProvider<AdminRevokedUserNotifier> adminRevokedUserProvider;
extern const NotifierProvider<AdminUiUserIdNotifier> adminUiUserIdProvider;

// Whether the provider that started a request is still the registry's (false once it was
// rebuilt or disposed); made inside the provider's build.
using AdminProviderLife = std::shared_ptr<const bool>;
AdminProviderLife adminProviderLife(Ref &ref);

// Any 403 reply of the shared client revokes `adminId`; other statuses, time-outs, connection
// errors and cancellations change nothing. Does nothing once the provider is gone.
void reportAdminAccessError(ProviderContainer &container, const AdminProviderLife &life,
                            std::exception_ptr error, qint64 adminId);
// The same from a screen, which has no provider to outlive.
void reportAdminWidgetError(ProviderContainer &container, std::exception_ptr error, qint64 adminId);
// For the statistics holders: also nothing when the admin is no longer `adminId` (a late
// reply).
void handleAdminStatsError(ProviderContainer &container, const AdminProviderLife &life,
                           std::exception_ptr error, qint64 adminId);

} // namespace melodeck
