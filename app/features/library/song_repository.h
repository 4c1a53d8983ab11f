#pragma once

#include "core/api_client.h"
#include "features/library/song_list_filter.h"
#include "features/library/song_write_fields.h"
#include "models/api/bulk_song_copy_preview_response.h"
#include "models/api/page_request.h"
#include "models/api/paginated_response.h"
#include "models/api/recently_deleted_song_response.h"
#include "models/api/song_copy_resolution_input.h"
#include "models/api/song_copy_target.h"
#include "models/api/song_id_item.h"
#include "models/api/song_notation.h"
#include "models/api/song_response.h"
#include "models/api/song_settings_response.h"
#include "registry/provider.h"

#include <QCoroTask>

#include <memory>

namespace melodeck {

// The service's song resources: one request per operation, the reply parsed into records;
// failures of the client and of parsing reach the caller unchanged.
class SongRepository
{
public:
    // Sent with every request that writes song text.
    static constexpr auto chordSchemaHeader = "X-Chord-Schema-Version";
    static constexpr auto chordSchemaVersion = "1";

    explicit SongRepository(std::shared_ptr<ApiClient> client) : m_client(std::move(client)) {}

    QCoro::Task<SongResponse> getSong(qint64 songId);
    QCoro::Task<PaginatedResponse<SongResponse>> listSongsPage(PageRequest page,
                                                               SongListFilter filter);
    // Every matching id; the meta carries the total.
    QCoro::Task<PaginatedResponse<SongIdItem>> listSongIds(SongListFilter filter);
    QCoro::Task<SongResponse> createSong(SongCreateFields fields);
    QCoro::Task<SongResponse> updateSong(qint64 songId, SongUpdateFields fields);
    QCoro::Task<void> deleteSong(qint64 songId);
    QCoro::Task<SongResponse> reviveSong(qint64 songId);
    QCoro::Task<void> markSongOpened(qint64 songId);
    QCoro::Task<QStringList> suggestSongTags(QString query,
                                             std::optional<qint64> organizationId = {});
    QCoro::Task<PaginatedResponse<RecentlyDeletedSongResponse>>
    listRecentlyDeletedSongs(PageRequest page, ApiSongScope scope,
                             std::optional<qint64> organizationId = {});

    QCoro::Task<SongSettingsResponse> getSongSettings(qint64 songId);
    QCoro::Task<SongSettingsResponse> patchSongSettings(qint64 songId,
                                                        nlohmann::ordered_json changes);
    QCoro::Task<SongSettingsResponse> deleteSongSettings(qint64 songId);
    // The second id is the song's, not the set-list entry's.
    QCoro::Task<SongSettingsResponse> getSetlistSongSettings(qint64 setlistId, qint64 songId);
    QCoro::Task<SongSettingsResponse> patchSetlistSongSettings(nlohmann::ordered_json changes,
                                                               qint64 setlistId, qint64 songId);
    QCoro::Task<SongSettingsResponse> deleteSetlistSongSettings(qint64 setlistId, qint64 songId);

    // Fails with "Missing notation source transcription" when a segment has no source text.
    QCoro::Task<QList<SongNotationSegment>> getSongNotationSegments(qint64 songId);
    QCoro::Task<SongResponse> reinterpretSongNotationSegment(qint64 songId, qint64 segmentIndex,
                                                             qint64 baseSongVersion,
                                                             QString profileId);

    QCoro::Task<BulkSongCopyPreviewResponse> previewBulkCopySongs(QList<qint64> sourceSongIds,
                                                                  SongCopyTarget target);
    // Waits up to 120 s: a large copy takes the service a while.
    QCoro::Task<QList<SongResponse>>
    commitBulkCopySongs(QList<BulkSongCopyResolutionInput> resolutions, SongCopyTarget target);

private:
    std::shared_ptr<ApiClient> m_client;
};

extern const Provider<std::shared_ptr<SongRepository>> songRepositoryProvider;

} // namespace melodeck
