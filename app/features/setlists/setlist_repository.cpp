/*
 * Wraps the API client in coroutine calls that read a set list's detail and store the
 * transposition of one of its songs. The provider at the end builds the repository around the
 * client it watches. Nothing is caught here, so an exception from a request or from parsing
 * reaches the awaiting caller.
 */
#include "features/setlists/setlist_repository.h"

#include "core/api_client_provider.h"
#include "models/api/standard_response.h"

using namespace Qt::StringLiterals;

namespace melodeck {

QCoro::Task<SetlistDetailResponse> SetlistRepository::getSetlist(qint64 setlistId)
{
    const ApiResponse response = co_await m_client->get(u"/setlist/%1"_s.arg(setlistId));
    co_return StandardResponse<SetlistDetailResponse>::fromJson(response.data,
                                                                &SetlistDetailResponse::fromJson)
        .content();
}

QCoro::Task<void> SetlistRepository::updateSetlistSong(qint64 setlistId, qint64 setlistSongId,
                                                       int transposeSteps)
{
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    // The body carries this one field; the path names the entry.
    body["transpose_steps"] = transposeSteps;
    co_await m_client->put(u"/setlist/%1/songs/%2"_s.arg(setlistId).arg(setlistSongId),
                           std::move(body));
}

const Provider<std::shared_ptr<SetlistRepository>> setlistRepositoryProvider{
    u"setlistRepositoryProvider"_s,
    [](Ref &ref) { return std::make_shared<SetlistRepository>(ref.watch(apiClientProvider)); }};

} // namespace melodeck
