/*
 * Builds the overview, growth series and user detail providers on one guarded request. Each
 * provider supplies just the repository call; adminRequest() ties it to the current admin, cancels
 * it on disposal and sends failures to the access check.
 */
#include "features/admin/application/admin_stats_providers.h"

#include "core/cancel_token.h"
#include "features/admin/application/admin_access.h"
#include "features/admin/data/admin_stats_repository.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// Runs one admin read for the provider being built: the admin is captured before the request
// and checked again after it; a failure goes to the access check before it is passed on.
template <typename T, typename Run> QCoro::Task<T> adminRequest(Ref &ref, Run run)
{
    // Both watches come before the check for an admin, so a provider that failed for want of one
    // is rebuilt when an id appears.
    const std::optional<qint64> adminId = ref.watch(adminUiUserIdProvider);
    const std::shared_ptr<AdminStatsRepository> repository =
        ref.watch(adminStatsRepositoryProvider);
    if (!adminId)
        throw AdminAccessDenied();
    ProviderContainer &container = ref.container();
    const AdminProviderLife life = adminProviderLife(ref);
    const CancelToken cancel;
    // Disposal covers a rebuild too, so a change of admin or repository cancels the request it
    // replaces.
    ref.onDispose([cancel] { cancel.cancel(); });
    try {
        auto running = run(*repository, cancel);
        T value = co_await running;
        // This throw lands in the handler below, where the same two conditions stop the report: a
        // stale reply fails the read but revokes nobody.
        if (!*life || container.read(adminUiUserIdProvider) != adminId)
            throw AdminAccessDenied();
        co_return value;
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        handleAdminStatsError(container, life, error, *adminId);
        std::rethrow_exception(error);
    }
}

} // namespace

const FutureProvider<AdminStatsOverview> adminOverviewProvider =
    makeFutureProvider<AdminStatsOverview>(
        u"adminOverviewProvider"_s,
        [](Ref &ref) {
            // adminRequest() takes the callable by value, because this local is gone once the
            // builder returns while the request is still running.
            const auto run = [](AdminStatsRepository &repository, CancelToken cancel) {
                return repository.overview(cancel);
            };
            return adminRequest<AdminStatsOverview>(ref, run);
        },
        true, neverRetryPolicy);

const Family<AdminSeriesKey, FutureProvider<AdminTimeSeries>> adminTimeSeriesProvider =
    makeFutureFamily<AdminSeriesKey, AdminTimeSeries>(
        u"adminTimeSeriesProvider"_s,
        [](Ref &ref, const AdminSeriesKey &key) {
            // The key is captured by copy, since the reference need not outlive this call. Days
            // and metric both identify a series, so 30 and 90 days of one metric are separate
            // requests.
            const auto run = [key](AdminStatsRepository &repository, CancelToken cancel) {
                return repository.timeSeries(key.metric, key.days, cancel);
            };
            return adminRequest<AdminTimeSeries>(ref, run);
        },
        true, neverRetryPolicy);

const Family<qint64, FutureProvider<AdminUserDetail>> adminUserDetailProvider =
    makeFutureFamily<qint64, AdminUserDetail>(
        u"adminUserDetailProvider"_s,
        [](Ref &ref, const qint64 &userId) {
            // As with the series key, the id is copied into the callable for the time the request
            // runs.
            const auto run = [userId](AdminStatsRepository &repository, CancelToken cancel) {
                return repository.user(userId, cancel);
            };
            return adminRequest<AdminUserDetail>(ref, run);
        },
        true, neverRetryPolicy);

} // namespace melodeck
