/*
 * Previews and then carries out the deletion of unused accounts. preview() works out a selection
 * and runs it as a dry run; confirm() takes the resulting plan and deletes the ids it lists, then
 * invalidates the admin lists and statistics. Both go through request(), which requires a current
 * admin before and after the step and handles cancellation and errors. A plan is valid only for
 * the admin who made it.
 */
#include "features/admin/application/admin_unused_actions.h"

#include "core/state_error.h"
#include "features/admin/application/admin_directory_notifier.h"
#include "features/admin/application/admin_stats_providers.h"
#include "features/admin/application/admin_unused_accounts_notifier.h"
#include "features/admin/data/admin_stats_repository.h"

#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace melodeck {

AdminUnusedActions::AdminUnusedActions(Ref ref, std::optional<qint64> adminId,
                                       std::shared_ptr<AdminStatsRepository> repository)
    : m_ref(ref), m_container(&ref.container()), m_adminId(adminId),
      m_repository(std::move(repository)), m_life(adminProviderLife(ref))
{
}

void AdminUnusedActions::dispose()
{
    // Set before cancelling, so a request that ends because of it already sees current() as false.
    m_disposed = true;
    for (const CancelToken &cancel : std::as_const(m_cancelHandles))
        cancel.cancel();
}

bool AdminUnusedActions::current() const
{
    return !m_disposed && m_life && *m_life && m_container && m_adminId &&
           m_container->read(adminUiUserIdProvider) == m_adminId;
}

// The step is taken by value: it is a coroutine lambda that reads its captures from this object,
// so it must live until the await below has finished.
QCoro::Task<> AdminUnusedActions::request(Step step)
{
    if (!current())
        throw AdminAccessDenied();
    // Ends with the step, or with the object when it was disposed meanwhile.
    auto keepAlive = std::make_shared<KeepAliveLink>(m_ref.keepAlive());
    const CancelToken cancel;
    m_cancelHandles.append(cancel);
    // Run on both ways out. Handles are matched by signal, so only this request's token leaves the
    // list while others stay cancellable.
    const auto release = [this, cancel, keepAlive] {
        m_cancelHandles.removeIf(
            [&](const CancelToken &held) { return held.signal() == cancel.signal(); });
        keepAlive->reset();
    };
    const qint64 adminId = *m_adminId;
    ProviderContainer *container = m_container.data();
    try {
        auto running = step(cancel);
        co_await running;
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        // Reported before release(), while the provider is still kept alive and its life flag can
        // still be true.
        if (current())
            handleAdminStatsError(*container, m_life, error, adminId);
        release();
        std::rethrow_exception(error);
    }
    // Read before release(): dropping the keep-alive link may let the provider be disposed, and a
    // request that succeeded would then look stale.
    const bool stillCurrent = current();
    release();
    if (!stillCurrent)
        throw AdminAccessDenied();
}

QCoro::Task<std::optional<AdminUnusedPurgePlan>>
AdminUnusedActions::preview(AdminUnusedQuery query, std::optional<QList<qint64>> ids)
{
    // Keeps the object alive while the coroutine is suspended; the step below captures only a
    // plain this.
    const auto self = shared_from_this();
    const bool fromSelection = ids.has_value();
    auto remaining = std::make_shared<qint64>(0);
    auto collected = std::make_shared<QList<qint64>>(ids.value_or(QList<qint64>()));
    auto result = std::make_shared<std::optional<AdminUnusedPurgeResult>>();
    const std::shared_ptr<AdminStatsRepository> repository = m_repository;
    // A search without chosen ids is first turned into a list of ids, since the purge selection
    // built below carries no search text.
    const bool collect = !fromSelection && !query.search.isEmpty();
    Step step = [this, repository, query, collect, collected, remaining,
                 result](CancelToken cancel) -> QCoro::Task<> {
        if (collect) {
            QSet<qint64> seen;
            qint64 page = 1;
            while (collected->size() < kCollectPageSize) {
                auto listing = repository->unusedAccounts(query, page, kCollectPageSize, cancel);
                const PaginatedResponse<AdminUnusedAccount> reply = co_await listing;
                // Checked after each page, so a change of admin stops the walk before another page
                // or the dry run is requested.
                if (!current())
                    throw AdminAccessDenied();
                for (const AdminUnusedAccount &account : reply.content()) {
                    // Caps the selection even when a later page would overrun it. With 130 matches
                    // and a cap of 100, the plan holds 100 ids and 30 remain.
                    if (collected->size() >= kCollectPageSize)
                        break;
                    // Accounts can shift between pages while they are read, so an id may turn up
                    // twice.
                    if (!seen.contains(account.id)) {
                        seen.insert(account.id);
                        collected->append(account.id);
                    }
                }
                *remaining = std::max<qint64>(reply.meta().totalItems() - collected->size(), 0);
                const PaginationMeta &meta = reply.meta();
                // Uses the page and size the service reports, not those asked for: page 2 of size
                // 50 with 100 matches gives 100 >= 100 and ends the walk.
                if (reply.content().isEmpty() || meta.page() * meta.pageSize() >= meta.totalItems())
                    break;
                page = meta.page() + 1;
            }
            // A search that matched nothing must end here, because an empty list below selects all
            // unused accounts. The result stays empty and preview() returns no plan.
            if (collected->isEmpty())
                co_return;
        }
        AdminPurgeSelection selection;
        if (collected->isEmpty())
            selection.all = true;
        else
            selection.userIds = *collected;
        auto purging = repository->purgeUnusedAccounts(selection, query.minAgeHours, true, cancel);
        *result = co_await purging;
        // With no id list to count against, the remainder comes from the reply; a missing or
        // negative value counts as 0.
        if (selection.all)
            *remaining = std::max<qint64>((*result)->remaining.value_or(0), 0);
    };
    auto running = request(std::move(step));
    co_await running;
    if (!*result)
        co_return std::nullopt;
    co_return AdminUnusedPurgePlan{*m_adminId, query, **result, fromSelection, *remaining};
}

QCoro::Task<AdminUnusedPurgeResult> AdminUnusedActions::confirm(AdminUnusedPurgePlan plan)
{
    // Refused before any request is sent: the plan must be this admin's, come from a dry run and
    // name at least one account.
    if (!m_adminId || plan.adminId != *m_adminId || !plan.result.dryRun ||
        plan.result.deleted.isEmpty())
        throw StateError("A nonempty preview by the same admin is required.");
    const auto self = shared_from_this();
    auto result = std::make_shared<std::optional<AdminUnusedPurgeResult>>();
    const std::shared_ptr<AdminStatsRepository> repository = m_repository;
    Step step = [repository, plan, result](CancelToken cancel) -> QCoro::Task<> {
        AdminPurgeSelection selection;
        // Sends the previewed ids, not the query. If the preview listed 12 and 15, an account that
        // has become unused since then is left alone.
        selection.userIds = plan.result.deleted;
        auto purging =
            repository->purgeUnusedAccounts(selection, plan.query.minAgeHours, false, cancel);
        *result = co_await purging;
    };
    // The failure is held back so that the lists are refreshed first: a request that failed on
    // this side, for example by timing out, may still have deleted accounts.
    std::exception_ptr failure;
    try {
        auto running = request(std::move(step));
        co_await running;
    } catch (...) {
        failure = std::current_exception();
    }
    // Skipped when the admin has changed or a 403 has just closed the console.
    if (current())
        invalidateAll();
    if (failure)
        std::rethrow_exception(failure);
    // Set whenever no failure was caught, since the step stores it as its last act.
    co_return **result;
}

void AdminUnusedActions::invalidateAll()
{
    // Families are invalidated whole, because a deleted account can appear under many queries and
    // counts. The container is not tested here; the caller has just done so through current().
    m_container->invalidateFamily(&adminUnusedAccountsProvider);
    m_container->invalidate(adminOverviewProvider);
    m_container->invalidateFamily(&adminDirectoryProvider);
    m_container->invalidateFamily(&adminUserDetailProvider);
    m_container->invalidateFamily(&adminTimeSeriesProvider);
}

const Provider<std::shared_ptr<AdminUnusedActions>> adminUnusedActionsProvider{
    u"adminUnusedActionsProvider"_s,
    [](Ref &ref) {
        const std::optional<qint64> adminId = ref.watch(adminUiUserIdProvider);
        auto actions = std::make_shared<AdminUnusedActions>(
            ref, adminId, ref.watch(adminStatsRepositoryProvider));
        // The hook holds a weak pointer so that it does not own the object. If a running preview
        // or confirm still does, dispose() cancels its request.
        ref.onDispose([weak = std::weak_ptr<AdminUnusedActions>(actions)] {
            if (const auto held = weak.lock())
                held->dispose();
        });
        return actions;
    },
    true};

} // namespace melodeck
