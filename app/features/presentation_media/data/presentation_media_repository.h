#pragma once

#include "async/clock.h"
#include "core/cancel_token.h"
#include "models/api/media_delete_response.h"
#include "models/api/media_response.h"
#include "models/api/setlist_media_item_response.h"
#include "registry/provider.h"

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace melodeck {

class ApiClient;

// A wait that ran out ("Media processing did not finish." after 120 s).
class PresentationMediaTimeoutError : public std::runtime_error
{
public:
    PresentationMediaTimeoutError(const char *message, Milliseconds duration)
        : std::runtime_error(message), m_duration(duration)
    {
    }
    Milliseconds duration() const { return m_duration; }

private:
    Milliseconds m_duration;
};

// One library upload: the bytes, or a path streamed as it is sent.
struct PresentationMediaUpload
{
    std::optional<QByteArray> bytes;
    std::optional<QString> path;
    std::optional<CancelToken> cancelToken;
    // Kept per pending file and sent again when its upload is retried.
    QString clientUploadId;
    QString fileName;
    QString name;
    std::function<void(qint64, qint64)> onProgress;
};

// The organisation's media library and a set list's saved slideshow on the service.
class PresentationMediaRepository
{
public:
    PresentationMediaRepository(std::shared_ptr<ApiClient> client, Clock &clock);

    QCoro::Task<QList<MediaResponse>> listLibrary(qint64 organizationId);
    QCoro::Task<MediaResponse> detail(qint64 organizationId, qint64 mediaId);
    // Throws std::invalid_argument, before any request, for a file without a supported
    // extension or without bytes and path.
    QCoro::Task<MediaResponse> upload(qint64 organizationId, PresentationMediaUpload upload);
    QCoro::Task<MediaResponse> rename(qint64 organizationId, qint64 mediaId, QString name);
    QCoro::Task<MediaDeleteResponse> deleteMedia(qint64 organizationId, qint64 mediaId);
    // Reads the item every second while it is "pending"; throws PresentationMediaTimeoutError
    // after 120 s.
    QCoro::Task<MediaResponse> waitForProcessing(qint64 organizationId, MediaResponse media);
    // Sorted by order index; items of unknown types are left out.
    QCoro::Task<QList<SetlistMediaItemResponse>> getSlideshow(qint64 setlistId);
    QCoro::Task<QList<SetlistMediaItemResponse>> saveSlideshow(qint64 setlistId,
                                                               QList<SetlistMediaItemInput> items);

private:
    std::shared_ptr<ApiClient> m_client;
    Clock &m_clock;
};

extern const Provider<std::shared_ptr<PresentationMediaRepository>>
    presentationMediaRepositoryProvider;

} // namespace melodeck
