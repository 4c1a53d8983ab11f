#pragma once

#include "async/shared_run.h"
#include "core/cancel_token.h"
#include "features/presentation_media/application/presentation_setlist_key.h"
#include "features/presentation_media/data/presentation_media_files.h"
#include "features/presentation_media/platform/presentation_document_import.h"
#include "models/api/media_response.h"
#include "registry/family.h"
#include "registry/notifier.h"

#include <QCoroTask>
#include <QHash>
#include <QVariantMap>

#include <exception>
#include <optional>

namespace melodeck {

class LyricsPresentationNotifier;

enum class PresentationMediaUploadPhase { pending, uploading, processing, failed };

// "pending", "uploading", "processing" or "failed".
QString presentationMediaUploadPhaseName(PresentationMediaUploadPhase phase);

struct PresentationMediaUploadItemState
{
    PresentationMediaUploadPhase phase = PresentationMediaUploadPhase::pending;
    // 0..1; none while no total size is known.
    std::optional<double> progress;
    // The failure of a failed upload.
    std::exception_ptr error;

    bool operator==(const PresentationMediaUploadItemState &) const = default;
};

struct PresentationMediaUploadState
{
    // Custom slide id -> its upload, one per slide whose file is not library media yet.
    QHash<qint64, PresentationMediaUploadItemState> items;
    bool isSaving = false;
    // The last layout save's failure when no slide's own failure explains it.
    std::exception_ptr error;

    bool operator==(const PresentationMediaUploadState &) const = default;
    const PresentationMediaUploadItemState *itemFor(qint64 slideId) const;
    bool hasPendingFiles() const { return !items.isEmpty(); }
    bool hasFailedFiles() const;
};

// Adds local images, videos and PDF documents to a set list's custom slides, shown at once
// from the local content, and uploads them into the organisation's library when the layout is
// saved: one upload after another (a slide to retry first), each slide attached to its library
// item, then the slideshow saved. A failed upload keeps its file and client upload id for the
// next save.
class PresentationMediaUploadController : public Notifier<PresentationMediaUploadState>
{
    Q_OBJECT
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY stateChanged)
    Q_PROPERTY(bool hasPendingFiles READ hasPendingFiles NOTIFY stateChanged)
    Q_PROPERTY(bool hasFailedFiles READ hasFailedFiles NOTIFY stateChanged)
public:
    PresentationMediaUploadController(Ref &ref, PresentationSetlistKey key);
    ~PresentationMediaUploadController() override;

    bool isSaving() const { return state().isSaving; }
    bool hasPendingFiles() const { return state().hasPendingFiles(); }
    bool hasFailedFiles() const { return state().hasFailedFiles(); }

    // Ignored while a layout save runs. Throws PresentationMediaUploadException, the
    // preparation and import failures, or StateError "Could not add every local document
    // page.".
    QCoro::Task<void> addFile(PresentationMediaUploadFile file, bool document);
    // Uploads every waiting file, then saves the slideshow; a second caller shares the
    // running save. Throws the first failure.
    QCoro::Task<void> saveLayout(std::optional<qint64> retrySlideId = std::nullopt);

    // For a tile: `phase`, `hasProgress`, `progress` and `failed`; empty for a slide whose
    // file is library media.
    Q_INVOKABLE QVariantMap itemFor(qint64 slideId) const;
    // The same as addFile for a picked file, a failure shown as the media error toast.
    Q_INVOKABLE void add(const QString &path, const QString &name, bool document);

private:
    QCoro::Task<bool> canEditSetlists();
    QCoro::Task<void> runSaveLayout(std::optional<qint64> retrySlideId);
    QCoro::Task<void> addImage(PresentationMediaUploadFile file);
    void addVideo(const PresentationMediaUploadFile &file, const QString &contentType);
    QCoro::Task<void> addDocument(PresentationMediaUploadFile file);
    QCoro::Task<void> uploadSlide(qint64 slideId);
    QCoro::Task<void> followProcessing(MediaResponse media, qint64 slideId);

    LyricsPresentationNotifier &presentation();
    void checkSlideLimit(int adding, int replacing = 0);
    void registerPages(const PresentationMediaUploadFile &file,
                       const QList<PresentationImportedDocumentPage> &pages,
                       const QList<qint64> &slideIds);
    void discardMissingSlides();
    void forgetSlide(qint64 slideId);
    void setItem(qint64 slideId, PresentationMediaUploadItemState item);
    void progressed(qint64 slideId, qint64 sent, qint64 total);
    void publishState();

    PresentationSetlistKey m_key;
    QHash<qint64, PresentationMediaUploadFile> m_files;
    QHash<qint64, PresentationMediaUploadItemState> m_items;
    QHash<qint64, QString> m_clientUploadIds;
    // A library item an earlier attempt produced, attached on the next try.
    QHash<qint64, MediaResponse> m_uploaded;
    std::shared_ptr<SharedRun> m_save;
    std::optional<CancelToken> m_running;
    bool m_isSaving = false;
    std::exception_ptr m_error;
};

// One per set list with its organisation.
extern const NotifierFamily<PresentationSetlistKey, PresentationMediaUploadController>
    presentationMediaUploadProvider;

} // namespace melodeck
