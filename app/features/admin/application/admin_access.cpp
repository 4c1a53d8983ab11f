/*
 * Decides which user may use the admin console and withdraws that right when the service answers
 * 403. A failed request passes through the report functions to revoke(), which stores the refused
 * id; the UI id notifier listens to that id and to the user record, and publishes an id only when
 * both allow it. Requests carry a life flag, so that an error arriving after their provider is
 * gone has no effect.
 */
#include "features/admin/application/admin_access.h"

#include "core/api_client_error.h"
#include "features/auth/application/auth_notifier.h"
#include "features/auth/application/user_me_notifier.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

using SessionPair = std::pair<bool, std::optional<QString>>;

// Without a loaded value the pair is (false, none), so a session that goes back to having no value
// also counts as a change.
SessionPair sessionPairOf(const AsyncValue<AuthState> &auth)
{
    if (!auth.hasValue() || !auth.value().isAuthenticated)
        return {false, auth.hasValue() ? auth.value().email : std::nullopt};
    return {true, auth.value().email};
}

bool isForbidden(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const ApiClientError &failure) {
        // The response is tested first because a failure such as a time-out has no status to
        // compare.
        return failure.response() && failure.status() == 403;
    } catch (...) {
        return false;
    }
}

} // namespace

QString adminSectionName(AdminSection section)
{
    switch (section) {
    case AdminSection::overview:
        return u"overview"_s;
    case AdminSection::users:
        return u"users"_s;
    case AdminSection::organizations:
        return u"organizations"_s;
    }
    return {};
}

AdminRevokedUserNotifier::AdminRevokedUserNotifier(Ref &ref)
    : Notifier<std::optional<qint64>>(ref, std::nullopt)
{
    // The last pair is kept beside the listener, so an auth update that leaves sign-in and e-mail
    // alone does not lift a refusal.
    auto pair = std::make_shared<SessionPair>(sessionPairOf(ref.read(authProvider)));
    ref.listen(authProvider, [this, pair](const auto &, const AsyncValue<AuthState> &next) {
        SessionPair now = sessionPairOf(next);
        if (now == *pair)
            return;
        *pair = std::move(now);
        setState(std::nullopt);
    });
    ref.listen(userMeProvider,
               [this](const std::optional<AsyncValue<std::optional<UserResponse>>> &previous,
                      const AsyncValue<std::optional<UserResponse>> &next) {
                   const auto refused = state();
                   if (!refused || !previous)
                       return;
                   const auto &before = previous->valueOrNull();
                   const auto &after = next.valueOrNull();
                   if (!before || !*before || !after || !*after)
                       return;
                   // Only a false-to-true step of the admin flag counts. With user 7 refused, a
                   // reload that still says admin keeps the refusal; admin, not admin, admin again
                   // lifts it.
                   if ((*after)->id() == *refused && (*before)->id() == (*after)->id() &&
                       !(*before)->admin() && (*after)->admin())
                       setState(std::nullopt);
               });
}

void AdminRevokedUserNotifier::revoke(qint64 adminId)
{
    setState(adminId);
    // The refusal is stored before this fetch starts, so a reply that still carries the admin flag
    // cannot reopen the console.
    auto refreshing = ref().notifier(userMeProvider).refresh();
    Q_UNUSED(refreshing);
}

AdminUiUserIdNotifier::AdminUiUserIdNotifier(Ref &ref)
    : Notifier<std::optional<qint64>>(ref, std::nullopt)
{
    ref.listen(userMeProvider, [this](const auto &, const auto &) { recompute(); });
    ref.listen(adminRevokedUserProvider, [this](const auto &, const auto &) { recompute(); });
    recompute();
}

void AdminUiUserIdNotifier::recompute()
{
    const auto me = ref().read(userMeProvider).valueOrNull();
    const auto refused = ref().read(adminRevokedUserProvider);
    // An empty refusal never equals an id, so with nobody refused only the record decides.
    if (!me || !*me || !(*me)->admin() || refused == (*me)->id()) {
        setState(std::nullopt);
        return;
    }
    setState((*me)->id());
}

const NotifierProvider<AdminRevokedUserNotifier> adminRevokedUserProvider{
    u"adminRevokedUserProvider"_s};
const NotifierProvider<AdminUiUserIdNotifier> adminUiUserIdProvider{u"adminUiUserIdProvider"_s};

AdminProviderLife adminProviderLife(Ref &ref)
{
    // The flag is shared, so a request can still read it after the provider that made it is
    // disposed.
    auto life = std::make_shared<bool>(true);
    ref.onDispose([life] { *life = false; });
    return life;
}

void reportAdminAccessError(ProviderContainer &container, const AdminProviderLife &life,
                            std::exception_ptr error, qint64 adminId)
{
    if (!life || !*life)
        return;
    reportAdminWidgetError(container, error, adminId);
}

void reportAdminWidgetError(ProviderContainer &container, std::exception_ptr error, qint64 adminId)
{
    if (isForbidden(error))
        container.notifier(adminRevokedUserProvider).revoke(adminId);
}

void handleAdminStatsError(ProviderContainer &container, const AdminProviderLife &life,
                           std::exception_ptr error, qint64 adminId)
{
    // The id is empty once a 403 has revoked it, so a second 403 from a parallel request stops
    // here and starts no further user fetch.
    if (!life || !*life || container.read(adminUiUserIdProvider) != adminId)
        return;
    reportAdminAccessError(container, life, error, adminId);
}

} // namespace melodeck
