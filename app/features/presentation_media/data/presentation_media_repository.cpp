/*
 * Turns media library and slideshow calls into HTTP requests and their replies into typed records.
 * The request methods build a path from the ids, await the client and unwrap the standard
 * envelope; a list that is not an array is refused. Uploads add a multipart form that can be
 * rebuilt for a repeat, with time limits of their own. After an upload, waitForProcessing can poll
 * the item's detail until the service has finished with it. Request failures are not caught here
 * and reach the caller through the awaited task.
 */
#include "features/presentation_media/data/presentation_media_repository.h"

#include "core/api_client.h"
#include "core/api_client_provider.h"
#include "core/transport_limits.h"
#include "features/presentation_media/data/presentation_media_files.h"
#include "models/api/standard_response.h"

#include <algorithm>
#include <chrono>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace melodeck {

namespace {

// These two limits are set for uploads alone, since a large video can take minutes to send; the
// other requests here set none of their own.
constexpr Milliseconds kUploadSendTimeout = 900s;
constexpr Milliseconds kUploadReceiveTimeout = 300s;
constexpr Milliseconds kProcessingLimit = 120s;
constexpr Milliseconds kProcessingPoll = 1s;

QString mediaPath(qint64 organizationId)
{
    return u"/organization/%1/media"_s.arg(organizationId);
}

QString slideshowPath(qint64 setlistId)
{
    return u"/setlist/%1/media"_s.arg(setlistId);
}

MediaResponse mediaOf(const nlohmann::ordered_json &reply)
{
    return StandardResponse<MediaResponse>::fromJson(reply, &MediaResponse::fromJson).content();
}

QList<MediaResponse> libraryOf(const nlohmann::ordered_json &content)
{
    if (!content.is_array())
        throw RecordFormatError("The media library must be a list");
    QList<MediaResponse> media;
    media.reserve(qsizetype(content.size()));
    for (const nlohmann::ordered_json &element : content)
        media.append(MediaResponse::fromJson(element));
    return media;
}

QList<SetlistMediaItemResponse> slideshowOf(const nlohmann::ordered_json &content)
{
    if (!content.is_array())
        throw RecordFormatError("A slideshow must be a list");
    QList<SetlistMediaItemResponse> items;
    for (const nlohmann::ordered_json &element : content) {
        // An empty result skips the item, so the list can be shorter than the reply and its order
        // indexes can have gaps.
        if (auto item = SetlistMediaItemResponse::tryFromJson(element))
            items.append(std::move(*item));
    }
    // The sort is stable so that items with equal indexes keep the service's order: A2, B1, C1
    // come out as B, C, A.
    std::stable_sort(items.begin(), items.end(), [](const auto &left, const auto &right) {
        return left.orderIndex() < right.orderIndex();
    });
    return items;
}

QList<SetlistMediaItemResponse> slideshowReply(const nlohmann::ordered_json &reply)
{
    return StandardResponse<QList<SetlistMediaItemResponse>>::fromJson(reply, &slideshowOf)
        .content();
}

// Made again for a repeat after a token refresh: a form goes out once, and a streamed file
// is opened anew.
MultipartForm uploadForm(const PresentationMediaUpload &upload, const QString &contentType)
{
    MultipartForm form;
    form.addField(u"name"_s, upload.name);
    form.addField(u"client_upload_id"_s, upload.clientUploadId);
    // Bytes win when both are set. Without bytes the path is dereferenced directly, so the caller
    // must have made sure that one of them is present, as upload does.
    if (upload.bytes)
        form.addFile({u"file"_s, upload.fileName, contentType, *upload.bytes});
    else
        form.addFileFromPath({u"file"_s, upload.fileName, contentType, *upload.path});
    return form;
}

} // namespace

// The clock is held by reference, so it must outlive the repository and its running waits.
PresentationMediaRepository::PresentationMediaRepository(std::shared_ptr<ApiClient> client,
                                                         Clock &clock)
    : m_client(std::move(client)), m_clock(clock)
{
}

QCoro::Task<QList<MediaResponse>> PresentationMediaRepository::listLibrary(qint64 organizationId)
{
    auto sent = m_client->get(mediaPath(organizationId));
    const ApiResponse reply = co_await sent;
    co_return StandardResponse<QList<MediaResponse>>::fromJson(reply.data, &libraryOf).content();
}

QCoro::Task<MediaResponse> PresentationMediaRepository::detail(qint64 organizationId,
                                                               qint64 mediaId)
{
    auto sent = m_client->get(mediaPath(organizationId) + u"/%1"_s.arg(mediaId));
    const ApiResponse reply = co_await sent;
    co_return mediaOf(reply.data);
}

QCoro::Task<MediaResponse> PresentationMediaRepository::upload(qint64 organizationId,
                                                               PresentationMediaUpload upload)
{
    // The type comes from the file name, not from the display name. "clip.MOV" gives
    // video/quicktime; "clip" and "clip." give none and are refused below.
    const std::optional<QString> contentType =
        upload.fileName.contains(u'.')
            ? presentationMediaContentType(presentationMediaExtension(upload.fileName))
            : std::nullopt;
    if (!contentType || (!upload.bytes && !upload.path))
        throw std::invalid_argument("A supported media file with an extension is required.");
    ApiRequest request;
    request.method = u"POST"_s;
    request.path = mediaPath(organizationId);
    request.body = uploadForm(upload, *contentType);
    request.sendTimeout = kUploadSendTimeout;
    request.receiveTimeout = kUploadReceiveTimeout;
    request.deadline = transferDeadline;
    request.cancelToken = upload.cancelToken;
    request.onSendProgress = upload.onProgress;
    // The builder owns copies of the upload and its type, because it may run after the first form
    // has been consumed. The rebuilt form carries the same client_upload_id, so both attempts name
    // the same upload.
    request.setRetryDataBuilder([upload, type = *contentType]() -> QCoro::Task<ApiRequestBody> {
        co_return uploadForm(upload, type);
    });
    auto sent = m_client->send(std::move(request));
    const ApiResponse reply = co_await sent;
    co_return mediaOf(reply.data);
}

QCoro::Task<MediaResponse> PresentationMediaRepository::rename(qint64 organizationId,
                                                               qint64 mediaId, QString name)
{
    // The double braces build a JSON object with one key; toStdString gives the UTF-8 that the
    // JSON library expects.
    auto sent = m_client->patch(mediaPath(organizationId) + u"/%1"_s.arg(mediaId),
                                nlohmann::ordered_json{{"name", name.toStdString()}});
    const ApiResponse reply = co_await sent;
    co_return mediaOf(reply.data);
}

QCoro::Task<MediaDeleteResponse> PresentationMediaRepository::deleteMedia(qint64 organizationId,
                                                                          qint64 mediaId)
{
    auto sent = m_client->deleteRequest(mediaPath(organizationId) + u"/%1"_s.arg(mediaId));
    const ApiResponse reply = co_await sent;
    co_return StandardResponse<MediaDeleteResponse>::fromJson(reply.data,
                                                              &MediaDeleteResponse::fromJson)
        .content();
}

// Returns as soon as the item is no longer processing, whatever the outcome, so the caller still
// has to look at its status. A failed read ends the wait with that failure.
QCoro::Task<MediaResponse> PresentationMediaRepository::waitForProcessing(qint64 organizationId,
                                                                          MediaResponse media)
{
    if (!media.isProcessing())
        co_return media;
    const QDateTime started = m_clock.now();
    while (true) {
        if (!media.isProcessing())
            co_return media;
        // The state is checked before the limit, so an item that finished during the last read is
        // returned even when time is up. The limit is compared only between reads: at 119.5 s
        // elapsed one more sleep and read still run, and the wait ends later than 120 s.
        if (Milliseconds(started.msecsTo(m_clock.now())) >= kProcessingLimit)
            throw PresentationMediaTimeoutError("Media processing did not finish.",
                                                kProcessingLimit);
        co_await m_clock.sleep(kProcessingPoll);
        auto reading = detail(organizationId, media.id());
        media = co_await reading;
    }
}

QCoro::Task<QList<SetlistMediaItemResponse>>
PresentationMediaRepository::getSlideshow(qint64 setlistId)
{
    auto sent = m_client->get(slideshowPath(setlistId));
    const ApiResponse reply = co_await sent;
    co_return slideshowReply(reply.data);
}

QCoro::Task<QList<SetlistMediaItemResponse>>
PresentationMediaRepository::saveSlideshow(qint64 setlistId, QList<SetlistMediaItemInput> items)
{
    // Starting from an explicit array makes an empty slideshow go out as [] rather than null.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const SetlistMediaItemInput &item : items)
        list.push_back(item.toJson());
    auto sent = m_client->put(slideshowPath(setlistId), nlohmann::ordered_json{{"items", list}});
    const ApiResponse reply = co_await sent;
    co_return slideshowReply(reply.data);
}

const Provider<std::shared_ptr<PresentationMediaRepository>> presentationMediaRepositoryProvider{
    u"presentationMediaRepositoryProvider"_s, [](Ref &ref) {
        return std::make_shared<PresentationMediaRepository>(ref.watch(apiClientProvider),
                                                             ref.clock());
    }};

} // namespace melodeck
