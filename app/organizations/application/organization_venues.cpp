/*
 * Loads venues and background images per organisation, and merges the venues of all accessible
 * organisations into one list. VenuesNotifier asks the repository directly instead of going
 * through the per-organisation family, so invalidating one organisation's venues does not by
 * itself reload the merged list. VenueNotifier searches that merged list and sends no request of
 * its own.
 */
#include "organizations/application/organization_venues.h"

#include "features/auth/application/auth_notifier.h"
#include "organizations/application/organization_access_policy_providers.h"
#include "organizations/application/settled_watch.h"
#include "organizations/data/organization_repository.h"
#include "organizations/data/venue_repository.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// A session that has no value, for instance while it is still loading, counts as signed out.
// Callers watch the session, so they run again when it changes.
bool signedIn(const AsyncValue<AuthState> &session)
{
    return session.hasValue() && session.value().isAuthenticated;
}

} // namespace

const Family<qint64, FutureProvider<QList<VenueResponse>>> venuesByOrgApiProvider =
    makeFutureFamily<qint64, QList<VenueResponse>>(
        u"venuesByOrgApiProvider"_s,
        [](Ref &ref, const qint64 &organizationId) -> QCoro::Task<QList<VenueResponse>> {
            if (!signedIn(ref.watch(authProvider)))
                co_return {};
            // The session is watched and the repository fetched before the wait, so `ref` is not
            // needed after it; the local pointer keeps the repository alive meanwhile.
            auto repository = ref.read(venueRepositoryProvider);
            co_return co_await repository->listVenues(organizationId);
        },
        false);

// Lists of 3 "Zoo", 5 "arc" and then 3 "Bar" give 3 "Bar", 5 "arc" after merging, and 5, 3 after
// sorting.
QList<VenueResponse> mergeVenueLists(const QList<QList<VenueResponse>> &lists)
{
    QList<VenueResponse> merged;
    QHash<qint64, qsizetype> positions;
    for (const QList<VenueResponse> &venues : lists) {
        for (const VenueResponse &venue : venues) {
            const auto found = positions.constFind(venue.id());
            if (found != positions.cend()) {
                merged[*found] = venue;
                continue;
            }
            // The size before the append is the index the venue is about to get, so this line must
            // come first.
            positions.insert(venue.id(), merged.size());
            merged.append(venue);
        }
    }
    // The sort is stable, so venues with equal names keep the order in which they were met. The
    // stored positions no longer hold afterwards.
    std::stable_sort(merged.begin(), merged.end(),
                     [](const VenueResponse &a, const VenueResponse &b) {
                         return a.name().toLower() < b.name().toLower();
                     });
    return merged;
}

QCoro::Task<QList<VenueResponse>> VenuesNotifier::build()
{
    auto alive = aliveGuard();
    const AuthState session = co_await settledWatch(alive, ref(), authProvider);
    if (!session.isAuthenticated)
        co_return {};
    const QList<OrganizationResponse> organizations =
        co_await settledWatch(alive, ref(), accessibleOrganizationsProvider);
    std::shared_ptr<VenueRepository> repository = ref().read(venueRepositoryProvider);
    // Every organisation's request at once; the first failure met fails the list.
    std::vector<QCoro::Task<QList<VenueResponse>>> requests;
    requests.reserve(organizations.size());
    for (const OrganizationResponse &organization : organizations)
        requests.push_back(repository->listVenues(organization.id()));
    QList<QList<VenueResponse>> replies;
    // Replies are collected in the order of the organisations, not of arrival, so which copy of a
    // repeated venue wins does not depend on timing.
    for (QCoro::Task<QList<VenueResponse>> &request : requests)
        replies.append(co_await request);
    co_return mergeVenueLists(replies);
}

QCoro::Task<std::optional<VenueResponse>> VenueNotifier::build()
{
    auto alive = aliveGuard();
    const AuthState session = co_await settledWatch(alive, ref(), authProvider);
    if (!session.isAuthenticated)
        co_return std::nullopt;
    // This waits for the whole merged list, so an organisation that fails to load makes the single
    // venue fail too, even one that belongs elsewhere.
    const QList<VenueResponse> venues = co_await settledWatch(alive, ref(), venuesApiProvider);
    for (const VenueResponse &venue : venues) {
        if (venue.id() == m_venueId)
            co_return venue;
    }
    co_return std::nullopt;
}

const NotifierProvider<VenuesNotifier> venuesApiProvider{u"venuesApiProvider"_s};
const NotifierFamily<qint64, VenueNotifier> venueApiProvider =
    makeNotifierFamily<qint64, VenueNotifier>(u"venueApiProvider"_s, false);

const Family<qint64, FutureProvider<QList<BackgroundImageResponse>>>
    organizationBackgroundImagesProvider = makeFutureFamily<qint64, QList<BackgroundImageResponse>>(
        u"organizationBackgroundImagesProvider"_s,
        [](Ref &ref, const qint64 &organizationId) -> QCoro::Task<QList<BackgroundImageResponse>> {
            // The check precedes the request, so nothing is asked of the service while signed out.
            if (!signedIn(ref.watch(authProvider)))
                co_return {};
            auto repository = ref.read(organizationRepositoryProvider);
            co_return co_await repository->listBackgroundImages(organizationId);
        },
        false);

} // namespace melodeck
