#pragma once

#include "core/api_client.h"
#include "models/api/venue_response.h"
#include "registry/provider.h"

#include <QCoroTask>
#include <QList>

#include <memory>
#include <optional>

namespace melodeck {

// The service's /venue resource. A venue belongs to one organisation.
class VenueRepository
{
public:
    explicit VenueRepository(std::shared_ptr<ApiClient> client) : m_client(std::move(client)) {}

    QCoro::Task<QList<VenueResponse>> listVenues(qint64 organizationId);
    // An absent address is sent as null.
    QCoro::Task<VenueResponse> createVenue(std::optional<QString> address, QString name,
                                           qint64 organizationId);
    QCoro::Task<VenueResponse> updateVenue(qint64 venueId, std::optional<QString> address,
                                           QString name);
    QCoro::Task<void> deleteVenue(qint64 venueId);

private:
    std::shared_ptr<ApiClient> m_client;
};

extern const Provider<std::shared_ptr<VenueRepository>> venueRepositoryProvider;

} // namespace melodeck
