#pragma once

#include "core/api_client.h"
#include "models/api/setlist_detail_response.h"
#include "registry/provider.h"

#include <QCoroTask>

#include <memory>

namespace melodeck {

// The service's set-list resources the other areas use.
class SetlistRepository
{
public:
    explicit SetlistRepository(std::shared_ptr<ApiClient> client) : m_client(std::move(client)) {}

    QCoro::Task<SetlistDetailResponse> getSetlist(qint64 setlistId);
    // Stores an entry's transposition.
    QCoro::Task<void> updateSetlistSong(qint64 setlistId, qint64 setlistSongId, int transposeSteps);

private:
    std::shared_ptr<ApiClient> m_client;
};

extern const Provider<std::shared_ptr<SetlistRepository>> setlistRepositoryProvider;

} // namespace melodeck
