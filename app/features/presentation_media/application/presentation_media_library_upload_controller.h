#pragma once

#include "core/cancel_token.h"
#include "features/presentation_media/data/presentation_media_files.h"
#include "models/api/media_response.h"
#include "registry/family.h"
#include "registry/notifier.h"

#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QSet>
#include <QVariantList>

#include <optional>

namespace melodeck {

enum class PresentationLibraryUploadPhase { preparing, uploading, processing, failed };

// "preparing", "uploading", "processing" or "failed".
QString presentationLibraryUploadPhaseName(PresentationLibraryUploadPhase phase);

// One pending card of the media library: a file on its way into the library.
struct PresentationLibraryUploadItem
{
    // Local ids are negative, issued downwards from -1, so they never meet library ids.
    qint64 itemId = 0;
    std::optional<QString> name;
    // Lower case: "pdf" for a document not rendered yet, "png" for a rendered page.
    QString extension;
    // "image" or "video" (document pages are images).
    QString kind;
    PresentationLibraryUploadPhase phase = PresentationLibraryUploadPhase::preparing;
    std::optional<QByteArray> previewBytes;
    std::optional<QString> videoPath;
    // 0..1; none while no total size is known.
    std::optional<double> progress;

    bool operator==(const PresentationLibraryUploadItem &) const = default;
};

struct PresentationLibraryUploadState
{
    // In the order they were first added.
    QList<PresentationLibraryUploadItem> items;
    // Library media id -> the local video shown until the service has made a thumbnail.
    QHash<qint64, QString> videoPreviewPaths;
    // Library media id -> the local item it came from, so its card keeps its place.
    QHash<qint64, qint64> itemIdsByMediaId;
    // Local item ids in display order (uploaded ones stay, for the library item's place).
    QList<qint64> itemOrder;
    // An add or a retry runs.
    bool isBusy = false;

    bool operator==(const PresentationLibraryUploadState &) const = default;
    const PresentationLibraryUploadItem *item(qint64 itemId) const;
};

// Uploads picked files straight into one organisation's media library: images (recompressed
// above 15 MiB), videos (streamed from their path) and PDF documents (one PNG per page). One
// add or retry at a time; a failed card keeps its file for `retry`. A just-uploaded video keeps
// its local file as the preview until the service has made a thumbnail.
class PresentationMediaLibraryUploadController : public Notifier<PresentationLibraryUploadState>
{
    Q_OBJECT
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY stateChanged)
    Q_PROPERTY(QVariantList items READ itemsForView NOTIFY stateChanged)
    Q_PROPERTY(QVariantList itemOrder READ itemOrderForView NOTIFY stateChanged)
public:
    PresentationMediaLibraryUploadController(Ref &ref, qint64 organizationId);
    ~PresentationMediaLibraryUploadController() override;

    bool isBusy() const { return state().isBusy; }

    // Ignored while busy. Throws PresentationMediaUploadException (the keys the Part lists),
    // the preparation and import failures and the request's error; the card stays `failed`.
    QCoro::Task<void> addFile(PresentationMediaUploadFile file, bool document);
    // Ignored while busy or when the item holds no file.
    QCoro::Task<void> retry(qint64 itemId);
    // The panel deleted this library item: a late processing result is ignored and its video
    // preview released.
    Q_INVOKABLE void forgetMedia(qint64 mediaId);

    // For the panel: the same, a failure shown as the media error toast.
    Q_INVOKABLE void add(const QString &path, const QString &name, bool document);
    Q_INVOKABLE void retryItem(qint64 itemId);
    // The card's image as a data address ("" without one).
    Q_INVOKABLE QString previewSource(qint64 itemId) const;
    // The local video to preview for a library item ("" without one).
    Q_INVOKABLE QString videoPreviewPath(qint64 mediaId) const;
    // The local card a library item replaced (0 for none).
    Q_INVOKABLE qint64 itemIdForMedia(qint64 mediaId) const;

private:
    QVariantList itemsForView() const;
    QVariantList itemOrderForView() const;

    QCoro::Task<void> authorize();
    QCoro::Task<void> addImage(PresentationMediaUploadFile file, QString extension,
                               std::optional<qint64> itemId);
    QCoro::Task<void> prepareAndUpload(qint64 itemId);
    QCoro::Task<void> addVideo(PresentationMediaUploadFile file, QString extension);
    QCoro::Task<void> addDocument(PresentationMediaUploadFile file, std::optional<qint64> itemId);
    QCoro::Task<void> uploadItem(qint64 itemId);
    QCoro::Task<void> followProcessing(MediaResponse media);

    qint64 addPending(PresentationLibraryUploadItem item, std::optional<qint64> follows = {});
    void updateItem(qint64 itemId,
                    const std::function<void(PresentationLibraryUploadItem &)> &change);
    void setBusy(bool busy);
    void markFailed(qint64 itemId);
    void releaseVideoPreview(qint64 mediaId);
    void progressed(qint64 itemId, qint64 sent, qint64 total);
    void publishState();

    qint64 m_organizationId;
    QList<PresentationLibraryUploadItem> m_items;
    QHash<qint64, PresentationMediaUploadFile> m_files;
    QHash<qint64, QString> m_clientUploadIds;
    QHash<qint64, QString> m_videoPreviewPaths;
    QHash<qint64, qint64> m_itemIdsByMediaId;
    QList<qint64> m_itemOrder;
    QSet<qint64> m_forgotten;
    qint64 m_nextId = -1;
    bool m_busy = false;
    std::optional<CancelToken> m_running;
};

// One per organisation; kept while an add, a retry or a video's processing runs.
extern const NotifierFamily<qint64, PresentationMediaLibraryUploadController>
    presentationMediaLibraryUploadProvider;

} // namespace melodeck
