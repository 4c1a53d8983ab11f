#pragma once

#include "core/api_client.h"
#include "features/setlists/data/setlist_write_fields.h"
#include "models/api/participant_response.h"
#include "models/api/setlist_detail_response.h"
#include "models/api/setlist_response.h"
#include "models/api/setlist_song_response.h"
#include "registry/provider.h"

#include <QCoroTask>
#include <QHash>
#include <QList>

#include <memory>
#include <optional>

namespace melodeck {

class SharedRun;

// The service's set-list resources: the set lists, their songs and their participants.
// Concurrent readers of one set list's detail share one request; nothing else is cached.
class SetlistRepository
{
public:
    explicit SetlistRepository(std::shared_ptr<ApiClient> client);

    // "all_accessible", or "organization" with an organisation id.
    QCoro::Task<QList<SetlistResponse>> listSetlists(QString scope,
                                                     std::optional<qint64> organizationId = {});
    // Shares the request already running for the set list, if any.
    QCoro::Task<SetlistDetailResponse> getSetlist(qint64 setlistId);
    QCoro::Task<SetlistResponse> createSetlist(std::optional<qint64> organizationId,
                                               SetlistWriteFields fields);
    // Fails with VenueNotSavedError when the reply holds another venue than the one sent.
    QCoro::Task<SetlistResponse> updateSetlist(qint64 setlistId, SetlistWriteFields fields);
    QCoro::Task<void> deleteSetlist(qint64 setlistId);

    QCoro::Task<SetlistSongResponse> addSongToSetlist(qint64 setlistId, qint64 songId,
                                                      qint64 orderIndex);
    // Nothing is sent for no songs.
    QCoro::Task<QList<SetlistSongResponse>> addSongsToSetlist(qint64 setlistId,
                                                              QList<qint64> songIds);
    // Songs already in the set go one by one after its last entry, then the others in one
    // batch; the result keeps that order.
    QCoro::Task<QList<SetlistSongResponse>>
    addSongsToSetlistPreservingDuplicates(qint64 setlistId, QList<qint64> songIds,
                                          QList<SetlistSongResponse> existingSongs);
    QCoro::Task<void> removeSongFromSetlist(qint64 setlistId, qint64 setlistSongId);
    // Nothing is sent for no entries.
    QCoro::Task<void> removeSongsFromSetlist(qint64 setlistId, QList<qint64> setlistSongIds);
    QCoro::Task<void> reorderSetlistSongs(qint64 setlistId, QList<qint64> setlistSongIds);
    QCoro::Task<SetlistSongResponse> updateSetlistSong(qint64 setlistId, qint64 setlistSongId,
                                                       int transposeSteps);

    QCoro::Task<ParticipantResponse> addParticipant(qint64 setlistId, qint64 userId);
    // The signed-in user joins.
    QCoro::Task<ParticipantResponse> joinSetlist(qint64 setlistId);
    QCoro::Task<void> removeParticipant(qint64 setlistId, qint64 userId);

    // A detail request started before now is no longer handed to later readers.
    void invalidateSetlist(qint64 setlistId);
    void clearPendingRequests();
    int pendingRequestCount() const;

private:
    struct Pending
    {
        std::shared_ptr<SharedRun> run;
        std::shared_ptr<std::optional<SetlistDetailResponse>> detail;
    };
    using PendingMap = QHash<qint64, Pending>;

    static QCoro::Task<SetlistDetailResponse> fetchSetlist(std::shared_ptr<ApiClient> client,
                                                           qint64 setlistId);
    QCoro::Task<ParticipantResponse> postParticipant(qint64 setlistId, nlohmann::ordered_json body);

    std::shared_ptr<ApiClient> m_client;
    std::shared_ptr<PendingMap> m_pending;
};

// One repository per client. Another user, or signing out, empties its pending requests, so
// no reader is handed a request made for someone else.
extern const Provider<std::shared_ptr<SetlistRepository>> setlistRepositoryProvider;

} // namespace melodeck
