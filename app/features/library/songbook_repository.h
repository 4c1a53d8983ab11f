#pragma once

#include "core/api_client.h"
#include "models/api/page_request.h"
#include "models/api/paginated_response.h"
#include "models/api/song_copy_resolution_input.h"
#include "models/api/song_list_query.h"
#include "models/api/songbook_copy_preview.h"
#include "models/api/songbook_response.h"
#include "models/api/songbook_song_response.h"
#include "registry/provider.h"

#include <QByteArray>
#include <QCoroTask>

#include <memory>

namespace melodeck {

// How a page of a songbook's songs is searched and sorted.
struct SongbookSongsPageOptions
{
    std::optional<QString> search = {};
    QList<ApiSongSearchField> searchIn = {ApiSongSearchField::title};
    ApiSongbookSongSortField sortBy = ApiSongbookSongSortField::title;
    ApiSortOrder sortOrder = ApiSortOrder::asc;
};

// The service's songbook resources: one request per operation (the whole song list of a
// songbook pages), failures passed on unchanged.
class SongbookRepository
{
public:
    // Large enough that an ordinary songbook comes in one request.
    static constexpr qint64 allSongsPageSize = 2000;

    explicit SongbookRepository(std::shared_ptr<ApiClient> client) : m_client(std::move(client)) {}

    // scope: "personal", "organization" or "all_accessible".
    QCoro::Task<QList<SongbookResponse>> listSongbooks(QString scope,
                                                       std::optional<qint64> organizationId = {});
    QCoro::Task<SongbookResponse> getSongbook(qint64 songbookId);
    // Without an organisation the songbook is personal.
    QCoro::Task<SongbookResponse> createSongbook(QString coverColor, QString coverIcon,
                                                 QString name,
                                                 std::optional<qint64> organizationId = {});
    QCoro::Task<SongbookResponse> updateSongbook(qint64 songbookId, QString coverColor,
                                                 QString coverIcon, QString name);
    QCoro::Task<void> deleteSongbook(qint64 songbookId);
    QCoro::Task<SongbookResponse> uploadCoverImage(qint64 songbookId, QByteArray bytes,
                                                   QString fileName);
    QCoro::Task<SongbookResponse> deleteCover(qint64 songbookId);

    QCoro::Task<PaginatedResponse<SongbookSongResponse>>
    listSongbookSongsPage(qint64 songbookId, PageRequest page,
                          SongbookSongsPageOptions options = {});
    // Every membership of the songbook in page order; fails whole when a page fails.
    QCoro::Task<QList<SongbookSongResponse>> listAllSongbookSongs(qint64 songbookId);
    QCoro::Task<SongbookSongResponse> addSongToSongbook(qint64 songbookId, qint64 songId);
    // Takes the membership id, not the song id.
    QCoro::Task<void> removeSongFromSongbook(qint64 songbookId, qint64 membershipId);

    QCoro::Task<SongbookCopyPreviewData> previewCopyToPersonal(qint64 songbookId);
    QCoro::Task<SongbookCopyPreviewData> previewCopyToOrganization(qint64 songbookId,
                                                                   qint64 targetOrganizationId);
    QCoro::Task<SongbookCopyPreviewData> previewCopyCrossOrganization(qint64 songbookId,
                                                                      qint64 targetOrganizationId);
    QCoro::Task<SongbookResponse>
    copyToPersonal(qint64 songbookId, QList<SongbookCopySongResolutionInput> resolutions);
    QCoro::Task<SongbookResponse>
    copyToOrganization(qint64 songbookId, QList<SongbookCopySongResolutionInput> resolutions,
                       qint64 targetOrganizationId);
    QCoro::Task<SongbookResponse>
    copyCrossOrganization(qint64 songbookId, QList<SongbookCopySongResolutionInput> resolutions,
                          qint64 targetOrganizationId);

private:
    QCoro::Task<SongbookCopyPreviewData> previewCopyToOrganizationTarget(QString path,
                                                                         qint64 organizationId);
    QCoro::Task<SongbookResponse> copyTo(QString path,
                                         QList<SongbookCopySongResolutionInput> resolutions,
                                         std::optional<qint64> targetOrganizationId);

    std::shared_ptr<ApiClient> m_client;
};

extern const Provider<std::shared_ptr<SongbookRepository>> songbookRepositoryProvider;

} // namespace melodeck
