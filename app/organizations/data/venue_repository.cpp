/*
 * Turns each venue operation into one HTTP call on the shared ApiClient and reads the reply's
 * `content` into VenueResponse records. Each method is a coroutine that builds its query or JSON
 * body, awaits the client and only then parses, so an exception from the request or from the
 * parsing reaches the caller at its own co_await. Nothing is cached between calls.
 */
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

namespace {

// Both branches are spelled as ordered_json so that the conditional has one type; the
// default-constructed one is JSON null. An address that is present but empty goes out as "", not
// as null.
nlohmann::ordered_json addressJson(const std::optional<QString> &address)
{
    return address ? nlohmann::ordered_json(address->toStdString()) : nlohmann::ordered_json();
}

} // namespace

QCoro::Task<VenueResponse> VenueRepository::createVenue(std::optional<QString> address,
                                                        QString name, qint64 organizationId)
{
    // A braced list of pairs that each start with a string becomes a JSON object, and ordered_json
    // keeps the keys in the order written here.
    nlohmann::ordered_json body{{"name", name.toStdString()},
                                {"organization_id", organizationId},
                                {"address", addressJson(address)}};
    co_return contentRecord<VenueResponse>(co_await m_client->post(u"/venue"_s, std::move(body)));
}

QCoro::Task<VenueResponse>
VenueRepository::updateVenue(qint64 venueId, std::optional<QString> address, QString name)
{
    // The address key is always in the body, so an update without an address sends an explicit
    // null instead of leaving the key out.
    nlohmann::ordered_json body{{"name", name.toStdString()}, {"address", addressJson(address)}};
    co_return contentRecord<VenueResponse>(
        co_await m_client->put(u"/venue/%1"_s.arg(venueId), std::move(body)));
}

QCoro::Task<void> VenueRepository::deleteVenue(qint64 venueId)
{
    // The reply is dropped unread; a failure shows only if the client throws.
    co_await m_client->deleteRequest(u"/venue/%1"_s.arg(venueId));
}

const Provider<std::shared_ptr<VenueRepository>> venueRepositoryProvider{
    u"venueRepositoryProvider"_s,
    [](Ref &ref) { return std::make_shared<VenueRepository>(ref.watch(apiClientProvider)); }};

} // namespace melodeck
