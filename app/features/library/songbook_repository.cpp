/*
 * Turns songbook operations into requests to the service and its replies into records. A method
 * builds the path and, where needed, a query or JSON body, awaits the client and unwraps the
 * reply; deleting a songbook or a membership returns nothing. The previews for organisations share
 * one helper and the copies another, since they differ only in path and target. The loop that
 * collects all songs goes on using this object between requests, so a caller keeps its shared_ptr
 * to the repository until the task ends.
 */
#include "features/library/songbook_repository.h"

#include "core/api_client_provider.h"
#include "core/file_upload_request.h"
#include "features/library/song_list_filter.h"
#include "models/api/record_format_error.h"
#include "models/api/standard_response.h"

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace melodeck {

namespace {

SongbookResponse songbookOf(const ApiResponse &response)
{
    return StandardResponse<SongbookResponse>::fromJson(response.data, &SongbookResponse::fromJson)
        .content();
}

QList<SongbookResponse> songbooksOf(const Json &content)
{
    // Checked by hand because iterating a JSON null yields nothing and iterating an object yields
    // its values: a null content would otherwise pass for an empty list.
    if (!content.is_array())
        throw RecordFormatError("Songbooks must be a list");
    QList<SongbookResponse> songbooks;
    songbooks.reserve(static_cast<qsizetype>(content.size()));
    for (const Json &element : content)
        songbooks.append(SongbookResponse::fromJson(element));
    return songbooks;
}

// Takes the name first, while createSongbook and updateSongbook take it last. All three are
// QString, so a swapped pair still compiles.
Json songbookBody(const QString &name, const QString &coverColor, const QString &coverIcon)
{
    return Json{{"name", name.toStdString()},
                {"cover_color", coverColor.toStdString()},
                {"cover_icon", coverIcon.toStdString()}};
}

Json resolutionList(const QList<SongbookCopySongResolutionInput> &resolutions)
{
    // Starts as an array so that an empty list of resolutions is sent as [] and not as null.
    Json songs = Json::array();
    for (const SongbookCopySongResolutionInput &resolution : resolutions)
        songs.push_back(resolution.toJson());
    return songs;
}

} // namespace

// Parameters are taken by value here and in the other coroutines, as references could dangle once
// the caller's temporaries are gone.
QCoro::Task<QList<SongbookResponse>>
SongbookRepository::listSongbooks(QString scope, std::optional<qint64> organizationId)
{
    QList<QPair<QString, QString>> query{{u"scope"_s, scope}};
    if (organizationId)
        query.append({u"organization_id"_s, QString::number(*organizationId)});
    const ApiResponse response = co_await m_client->get(u"/songbook"_s, std::move(query));
    co_return StandardResponse<QList<SongbookResponse>>::fromJson(response.data, &songbooksOf)
        .content();
}

QCoro::Task<SongbookResponse> SongbookRepository::getSongbook(qint64 songbookId)
{
    co_return songbookOf(co_await m_client->get(u"/songbook/%1"_s.arg(songbookId)));
}

QCoro::Task<SongbookResponse>
SongbookRepository::createSongbook(QString coverColor, QString coverIcon, QString name,
                                   std::optional<qint64> organizationId)
{
    Json body = songbookBody(name, coverColor, coverIcon);
    // Left out altogether for a personal songbook rather than sent as null.
    if (organizationId)
        body["organization_id"] = *organizationId;
    co_return songbookOf(co_await m_client->post(u"/songbook"_s, std::move(body)));
}

QCoro::Task<SongbookResponse> SongbookRepository::updateSongbook(qint64 songbookId,
                                                                 QString coverColor,
                                                                 QString coverIcon, QString name)
{
    // Sends all three fields each time, so a caller changing only the name passes the present
    // colour and icon as well.
    co_return songbookOf(co_await m_client->put(u"/songbook/%1"_s.arg(songbookId),
                                                songbookBody(name, coverColor, coverIcon)));
}

QCoro::Task<void> SongbookRepository::deleteSongbook(qint64 songbookId)
{
    // The reply is not read; success means that nothing was thrown.
    co_await m_client->deleteRequest(u"/songbook/%1"_s.arg(songbookId));
}

QCoro::Task<SongbookResponse>
SongbookRepository::uploadCoverImage(qint64 songbookId, QByteArray bytes, QString fileName)
{
    co_return songbookOf(co_await m_client->send(fileUploadRequest(
        u"/songbook/%1/cover"_s.arg(songbookId), std::move(bytes), std::move(fileName))));
}

QCoro::Task<SongbookResponse> SongbookRepository::deleteCover(qint64 songbookId)
{
    // Unlike deleting the songbook, this delete is answered with a songbook, which is returned.
    co_return songbookOf(co_await m_client->deleteRequest(u"/songbook/%1/cover"_s.arg(songbookId)));
}

QCoro::Task<PaginatedResponse<SongbookSongResponse>>
SongbookRepository::listSongbookSongsPage(qint64 songbookId, PageRequest page,
                                          SongbookSongsPageOptions options)
{
    QList<QPair<QString, QString>> query;
    appendSearchParameters(query, options.search, options.searchIn);
    // Sorting and paging go out with every request, defaults included, so the order does not hang
    // on a default of the service.
    query.append({u"sort_by"_s, wireForm(options.sortBy)});
    query.append({u"sort_order"_s, wireForm(options.sortOrder)});
    query.append({u"page"_s, QString::number(page.page())});
    query.append({u"page_size"_s, QString::number(page.pageSize())});
    const ApiResponse response =
        co_await m_client->get(u"/songbook/%1/songs"_s.arg(songbookId), std::move(query));
    co_return PaginatedResponse<SongbookSongResponse>::fromJson(response.data,
                                                                &SongbookSongResponse::fromJson);
}

QCoro::Task<QList<SongbookSongResponse>> SongbookRepository::listAllSongbookSongs(qint64 songbookId)
{
    QList<SongbookSongResponse> rows;
    qint64 page = 1;
    // Zero lies below the first page number, so a reply for page 1 is accepted.
    qint64 lastReportedPage = 0;
    while (true) {
        const SongbookSongsPageOptions byTitle;
        const auto reply = co_await listSongbookSongsPage(
            songbookId, makePageRequest(page, allSongsPageSize), byTitle);
        const PaginationMeta &meta = reply.meta();
        // A service that ignores the page number, or reports no page size, would otherwise
        // be asked for ever: an empty page or one that repeats the last page number ends it.
        if (reply.content().isEmpty() || meta.page() <= lastReportedPage)
            break;
        // Reached only by a page with a higher number than the last. A service that answers page 1
        // to every request is asked twice, and the second reply's rows are dropped before this
        // line.
        rows.append(reply.content());
        lastReportedPage = meta.page();
        // Uses the page size the service reports, not the one asked for. With 4500 songs and pages
        // of 2000, page 2 covers 4000 and the loop goes on; page 3 covers 6000 and ends it. If the
        // service caps pages at 500, 1200 songs take three requests.
        if (meta.page() * meta.pageSize() >= meta.totalItems())
            break;
        ++page;
    }
    co_return rows;
}

QCoro::Task<SongbookSongResponse> SongbookRepository::addSongToSongbook(qint64 songbookId,
                                                                        qint64 songId)
{
    // Every song is added with order_index 0; a caller cannot choose another through this method.
    Json body{{"song_id", songId}, {"order_index", 0}};
    const ApiResponse response =
        co_await m_client->post(u"/songbook/%1/songs"_s.arg(songbookId), std::move(body));
    co_return StandardResponse<SongbookSongResponse>::fromJson(response.data,
                                                               &SongbookSongResponse::fromJson)
        .content();
}

QCoro::Task<void> SongbookRepository::removeSongFromSongbook(qint64 songbookId, qint64 membershipId)
{
    // The first arg fills %1 and the second %2. Both ids are qint64, so a swap would compile and
    // address the wrong resource.
    co_await m_client->deleteRequest(u"/songbook/%1/songs/%2"_s.arg(songbookId).arg(membershipId));
}

QCoro::Task<SongbookCopyPreviewData> SongbookRepository::previewCopyToPersonal(qint64 songbookId)
{
    // Sent as a POST without a body: the songbook id in the path is the only input.
    const ApiResponse response =
        co_await m_client->post(u"/songbook/%1/copy-to-personal/preview"_s.arg(songbookId));
    co_return SongbookCopyPreviewData::fromPersonalResponse(
        StandardResponse<SongbookCopyToPersonalPreviewResponse>::fromJson(
            response.data, &SongbookCopyToPersonalPreviewResponse::fromJson)
            .content());
}

QCoro::Task<SongbookCopyPreviewData>
SongbookRepository::previewCopyToOrganization(qint64 songbookId, qint64 targetOrganizationId)
{
    // Not a coroutine itself: it hands back the helper's task. The path is a temporary, which
    // works because the helper takes it by value into its own frame.
    return previewCopyToOrganizationTarget(
        u"/songbook/%1/copy-to-organization/preview"_s.arg(songbookId), targetOrganizationId);
}

QCoro::Task<SongbookCopyPreviewData>
SongbookRepository::previewCopyCrossOrganization(qint64 songbookId, qint64 targetOrganizationId)
{
    return previewCopyToOrganizationTarget(
        u"/songbook/%1/copy-cross-organization/preview"_s.arg(songbookId), targetOrganizationId);
}

// Both organisation previews are read from the same reply type, so only the path differs between
// them.
QCoro::Task<SongbookCopyPreviewData>
SongbookRepository::previewCopyToOrganizationTarget(QString path, qint64 organizationId)
{
    Json body{{"target_organization_id", organizationId}};
    const ApiResponse response = co_await m_client->post(path, std::move(body));
    co_return SongbookCopyPreviewData::fromOrganizationResponse(
        StandardResponse<SongbookCopyOrganizationTargetPreviewResponse>::fromJson(
            response.data, &SongbookCopyOrganizationTargetPreviewResponse::fromJson)
            .content());
}

QCoro::Task<SongbookResponse>
SongbookRepository::copyToPersonal(qint64 songbookId,
                                   QList<SongbookCopySongResolutionInput> resolutions)
{
    return copyTo(u"/songbook/%1/copy-to-personal"_s.arg(songbookId), std::move(resolutions),
                  std::nullopt);
}

QCoro::Task<SongbookResponse>
SongbookRepository::copyToOrganization(qint64 songbookId,
                                       QList<SongbookCopySongResolutionInput> resolutions,
                                       qint64 targetOrganizationId)
{
    return copyTo(u"/songbook/%1/copy-to-organization"_s.arg(songbookId), std::move(resolutions),
                  targetOrganizationId);
}

QCoro::Task<SongbookResponse>
SongbookRepository::copyCrossOrganization(qint64 songbookId,
                                          QList<SongbookCopySongResolutionInput> resolutions,
                                          qint64 targetOrganizationId)
{
    // The body is built as for copyToOrganization; only the path tells the two copies apart.
    return copyTo(u"/songbook/%1/copy-cross-organization"_s.arg(songbookId), std::move(resolutions),
                  targetOrganizationId);
}

QCoro::Task<SongbookResponse>
SongbookRepository::copyTo(QString path, QList<SongbookCopySongResolutionInput> resolutions,
                           std::optional<qint64> targetOrganizationId)
{
    Json body = Json::object();
    if (targetOrganizationId)
        body["target_organization_id"] = *targetOrganizationId;
    // This key is present even without resolutions: with target 7 and an empty list the body is
    // {"target_organization_id":7,"songs":[]}.
    body["songs"] = resolutionList(resolutions);
    co_return songbookOf(co_await m_client->post(path, std::move(body)));
}

// Watching the client gives a new repository when the client changes; a caller that holds the old
// shared_ptr finishes its work with the old one.
const Provider<std::shared_ptr<SongbookRepository>> songbookRepositoryProvider{
    u"songbookRepositoryProvider"_s,
    [](Ref &ref) { return std::make_shared<SongbookRepository>(ref.watch(apiClientProvider)); }};

} // namespace melodeck
