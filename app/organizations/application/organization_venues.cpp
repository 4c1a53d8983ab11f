#include "organizations/application/organization_venues.h"

#include "features/auth/application/auth_notifier.h"
#include "organizations/data/organization_repository.h"
#include "organizations/data/venue_repository.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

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
            auto repository = ref.read(venueRepositoryProvider);
            co_return co_await repository->listVenues(organizationId);
        },
        false);

const Family<qint64, FutureProvider<QList<BackgroundImageResponse>>>
    organizationBackgroundImagesProvider = makeFutureFamily<qint64, QList<BackgroundImageResponse>>(
        u"organizationBackgroundImagesProvider"_s,
        [](Ref &ref, const qint64 &organizationId) -> QCoro::Task<QList<BackgroundImageResponse>> {
            if (!signedIn(ref.watch(authProvider)))
                co_return {};
            auto repository = ref.read(organizationRepositoryProvider);
            co_return co_await repository->listBackgroundImages(organizationId);
        },
        false);

} // namespace melodeck
