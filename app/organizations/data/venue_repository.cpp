#include "organizations/data/venue_repository.h"

#include "core/api_client_provider.h"
#include "organizations/data/reply_content.h"

using namespace Qt::StringLiterals;

namespace melodeck {

QCoro::Task<QList<VenueResponse>> VenueRepository::listVenues(qint64 organizationId)
{
    QList<QPair<QString, QString>> query{{u"organization_id"_s, QString::number(organizationId)}};
    co_return contentRecordList<VenueResponse>(
        co_await m_client->get(u"/venue"_s, std::move(query)));
}

QCoro::Task<void> VenueRepository::deleteVenue(qint64 venueId)
{
    co_await m_client->deleteRequest(u"/venue/%1"_s.arg(venueId));
}

const Provider<std::shared_ptr<VenueRepository>> venueRepositoryProvider{
    u"venueRepositoryProvider"_s,
    [](Ref &ref) { return std::make_shared<VenueRepository>(ref.watch(apiClientProvider)); }};

} // namespace melodeck
