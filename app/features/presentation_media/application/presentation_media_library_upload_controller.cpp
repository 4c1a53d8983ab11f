/*
 * Takes images, videos and PDF documents into an organization's media library. Each file becomes a
 * pending item, is prepared or split into pages where needed, and leaves the pending list once the
 * repository returns its media. addFile and retry are the ways in: both check the rights first and
 * share a busy flag, so one runs at a time. The member lists are the working copy, and views see a
 * change only after publishState has copied them into the state. A failed item keeps its file so
 * that it can be retried.
 */
#include "features/presentation_media/application/presentation_media_library_upload_controller.h"

#include "features/presentation_media/application/presentation_media_errors.h"
#include "features/presentation_media/application/presentation_media_providers.h"
#include "features/presentation_media/data/presentation_media_repository.h"
#include "features/presentation_media/platform/presentation_image_preparation.h"
#include "features/presentation_media/presentation_media_log.h"
#include "registry/provider_container.h"

#include <QPointer>
#include <QUuid>
#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// An absent URL and an empty one both count as no thumbnail, which keeps the local video preview
// in use.
bool hasThumbnail(const MediaResponse &media)
{
    return media.thumbnailUrl() && !media.thumbnailUrl()->isEmpty();
}

} // namespace

QString presentationLibraryUploadPhaseName(PresentationLibraryUploadPhase phase)
{
    switch (phase) {
    case PresentationLibraryUploadPhase::preparing:
        return u"preparing"_s;
    case PresentationLibraryUploadPhase::uploading:
        return u"uploading"_s;
    case PresentationLibraryUploadPhase::processing:
        return u"processing"_s;
    case PresentationLibraryUploadPhase::failed:
        // Leaves the switch for the shared return below, which also covers a value outside the
        // enum.
        break;
    }
    return u"failed"_s;
}

// The pointer leads into this state's own list, so it must not be kept across an await or a new
// state. Gives nullptr for an unknown id.
const PresentationLibraryUploadItem *PresentationLibraryUploadState::item(qint64 itemId) const
{
    for (const PresentationLibraryUploadItem &entry : items) {
        if (entry.itemId == itemId)
            return &entry;
    }
    return nullptr;
}

PresentationMediaLibraryUploadController::PresentationMediaLibraryUploadController(
    Ref &ref, qint64 organizationId)
    : Notifier<PresentationLibraryUploadState>(ref, {}), m_organizationId(organizationId)
{
}

PresentationMediaLibraryUploadController::~PresentationMediaLibraryUploadController()
{
    // Cancels the upload under way, if there is one. m_running is set only while uploadItem waits
    // for the repository.
    if (m_running)
        m_running->cancel();
}

void PresentationMediaLibraryUploadController::publishState()
{
    // Copies the working members into a new state. A method that changes one of them has to end up
    // here, or state() keeps returning the old values.
    setState({m_items, m_videoPreviewPaths, m_itemIdsByMediaId, m_itemOrder, m_busy});
}

// Adds an item or replaces the one with the same id, and returns the id. An item with id 0 gets a
// fresh one, counted downwards. A new id goes right after the one in follows, or to the front if
// follows is empty or not in the order.
qint64 PresentationMediaLibraryUploadController::addPending(PresentationLibraryUploadItem item,
                                                            std::optional<qint64> follows)
{
    if (item.itemId == 0)
        item.itemId = m_nextId--;
    const qint64 id = item.itemId;
    // A known id keeps its place, so a retried document or the first page that replaces its
    // placeholder does not jump to the front.
    if (!m_itemOrder.contains(id)) {
        const qsizetype after = follows ? m_itemOrder.indexOf(*follows) : -1;
        if (after >= 0)
            m_itemOrder.insert(after + 1, id);
        else
            m_itemOrder.prepend(id);
    }
    const auto found = std::find_if(m_items.begin(), m_items.end(),
                                    [id](const auto &entry) { return entry.itemId == id; });
    if (found != m_items.end())
        *found = std::move(item);
    else
        m_items.append(std::move(item));
    publishState();
    return id;
}

// Applies the change to the working item and publishes once. An id no longer in the list is
// ignored without publishing, so a late call for a finished upload does no harm. The change must
// not add or remove items, as the loop is still walking the list.
void PresentationMediaLibraryUploadController::updateItem(
    qint64 itemId, const std::function<void(PresentationLibraryUploadItem &)> &change)
{
    for (PresentationLibraryUploadItem &entry : m_items) {
        if (entry.itemId == itemId) {
            change(entry);
            publishState();
            return;
        }
    }
}

void PresentationMediaLibraryUploadController::setBusy(bool busy)
{
    m_busy = busy;
    publishState();
}

void PresentationMediaLibraryUploadController::markFailed(qint64 itemId)
{
    updateItem(itemId, [](auto &entry) { entry.phase = PresentationLibraryUploadPhase::failed; });
}

// Adds one picked file and finishes when its upload has ended, or fails with the first error. A
// call made while another is running returns at once without adding the file. The parameters are
// taken by value because the coroutine outlives the caller's expression.
QCoro::Task<void>
PresentationMediaLibraryUploadController::addFile(PresentationMediaUploadFile file, bool document)
{
    if (m_busy)
        co_return;
    auto alive = aliveGuard();
    KeepAliveLink kept = ref().keepAlive();
    // Set before the first await, so a second call arriving while the rights are being checked
    // already sees the flag.
    setBusy(true);
    std::exception_ptr failure;
    try {
        // Rights and file type are checked before an item exists, so a refusal here leaves nothing
        // in the list to retry.
        auto checking = authorize();
        co_await checking;
        if (alive) {
            const QString extension = presentationMediaExtension(file.filename);
            // With document set, the type is fixed as PDF and the extension decides: a file with
            // extension "docx" then fails as an invalid type. Otherwise the extension has to map
            // to a known content type.
            const std::optional<QString> type = document ? std::optional(u"application/pdf"_s)
                                                         : presentationMediaContentType(extension);
            if (!type || (document && extension != "pdf"_L1))
                throw PresentationMediaUploadException(u"presentation.media_invalid_type"_s);
            if (document) {
                auto adding = addDocument(file, std::nullopt);
                co_await adding;
            } else if (isVideoContentType(*type)) {
                auto adding = addVideo(file, extension);
                co_await adding;
            } else {
                auto adding = addImage(file, extension, std::nullopt);
                co_await adding;
            }
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // The error was held back so that success and failure both clear the flag here. After the
    // awaits the controller may be gone, so its members are touched only while the guard holds.
    if (alive)
        setBusy(false);
    if (failure)
        std::rethrow_exception(failure);
}

QCoro::Task<void> PresentationMediaLibraryUploadController::retry(qint64 itemId)
{
    // uploadItem removes the file on success, so only an item that has not been uploaded can be
    // retried.
    if (m_busy || !m_files.contains(itemId))
        co_return;
    auto alive = aliveGuard();
    KeepAliveLink kept = ref().keepAlive();
    setBusy(true);
    std::exception_ptr failure;
    try {
        auto checking = authorize();
        co_await checking;
        // Looked up after the await, since the state may have been replaced meanwhile. How far the
        // item got decides where the retry resumes.
        const PresentationLibraryUploadItem *item = alive ? state().item(itemId) : nullptr;
        // The extension is still "pdf" only if the document never became pages. Rendered pages
        // carry "png" and take the plain upload branch below.
        if (item && item->extension == "pdf"_L1) {
            auto rendering = addDocument(m_files.value(itemId), itemId);
            // No preview bytes means the preparation did not finish, so it has to run again. A
            // prepared image skips it and is not processed twice.
            co_await rendering;
        } else if (item && item->kind == "image"_L1 && !item->previewBytes) {
            auto preparing = prepareAndUpload(itemId);
            co_await preparing;
        } else if (item) {
            auto uploading = uploadItem(itemId);
            co_await uploading;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (alive)
        setBusy(false);
    if (failure)
        std::rethrow_exception(failure);
}

// Either right is enough: only someone who can edit neither set lists nor the organization is
// refused. If the controller is gone it returns without an error, so callers must check their own
// guard before going on.
QCoro::Task<void> PresentationMediaLibraryUploadController::authorize()
{
    auto alive = aliveGuard();
    auto reading = presentationOrganizationAccess(ref().container(), m_organizationId);
    const OrganizationAccessPolicy policy = co_await reading;
    if (alive && !policy.canEditSetlists() && !policy.canEditOrganization())
        throw PresentationMediaUploadException(u"presentation.media_read_only"_s);
}

QCoro::Task<void>
PresentationMediaLibraryUploadController::addImage(PresentationMediaUploadFile file,
                                                   QString extension, std::optional<qint64> itemId)
{
    // Without an id, 0 is passed and addPending assigns a new one.
    const qint64 id = addPending({.itemId = itemId.value_or(0),
                                  .name = file.name,
                                  .extension = extension,
                                  .kind = u"image"_s,
                                  .phase = PresentationLibraryUploadPhase::preparing});
    m_files.insert(id, std::move(file));
    auto preparing = prepareAndUpload(id);
    co_await preparing;
}

// Prepares the image stored for the item, then uploads the result. Both addImage and retry come
// through here, which is why the file is read from m_files and the phase is set again.
QCoro::Task<void> PresentationMediaLibraryUploadController::prepareAndUpload(qint64 itemId)
{
    auto alive = aliveGuard();
    try {
        updateItem(itemId,
                   [](auto &entry) { entry.phase = PresentationLibraryUploadPhase::preparing; });
        auto preparing = preparePresentationMediaImage(m_files.value(itemId));
        const PresentationMediaUploadFile prepared = co_await preparing;
        if (!alive)
            co_return;
        // The prepared file replaces the picked one before the upload starts. If the upload then
        // fails, retry finds preview bytes and sends this file directly.
        m_files.insert(itemId, prepared);
        updateItem(itemId, [&](auto &entry) {
            entry.extension = presentationMediaExtension(prepared.filename);
            entry.previewBytes = prepared.bytes;
        });
        auto uploading = uploadItem(itemId);
        co_await uploading;
    } catch (...) {
        // Needed for failures in the preparation. An upload failure was already marked by
        // uploadItem, and marking it again changes nothing.
        if (alive)
            markFailed(itemId);
        throw;
    }
}

QCoro::Task<void>
PresentationMediaLibraryUploadController::addVideo(PresentationMediaUploadFile file,
                                                   QString extension)
{
    // Videos are never read into memory.
    if (!file.path || file.path->isEmpty())
        throw PresentationMediaUploadException(u"presentation.media_request_failed"_s);
    // The path was checked before this point, so a video without one never shows up as a pending
    // item.
    auto alive = aliveGuard();
    const qint64 id = addPending({.name = file.name,
                                  .extension = extension,
                                  .kind = u"video"_s,
                                  .phase = PresentationLibraryUploadPhase::uploading,
                                  .videoPath = file.path});
    m_files.insert(id, std::move(file));
    try {
        auto uploading = uploadItem(id);
        co_await uploading;
    } catch (...) {
        if (alive)
            markFailed(id);
        throw;
    }
}

// Renders a document into pages and uploads each as its own image. A placeholder item stands for
// the document until the pages are known, then the first page takes over its id. On a retry the
// given id is reused, so the placeholder stays where it was.
QCoro::Task<void>
PresentationMediaLibraryUploadController::addDocument(PresentationMediaUploadFile file,
                                                      std::optional<qint64> itemId)
{
    auto alive = aliveGuard();
    const qint64 id = addPending({.itemId = itemId.value_or(0),
                                  .name = file.name,
                                  .extension = u"pdf"_s,
                                  .kind = u"image"_s,
                                  .phase = PresentationLibraryUploadPhase::preparing});
    // Stored before reading and rendering, so a failure in either still leaves the document
    // available to retry.
    m_files.insert(id, file);
    try {
        const std::optional<QByteArray> bytes =
            readPresentationMediaFileBytes(file.bytes, file.path);
        if (!bytes || bytes->isEmpty())
            throw PresentationMediaUploadException(u"presentation.media_empty"_s);
        const PresentationDocumentImporter importer =
            ref().read(presentationMediaDocumentImporterProvider);
        auto importing = importer(*bytes, u"pdf"_s, file.filename);
        const QList<PresentationImportedDocumentPage> pages = co_await importing;
        if (!alive)
            co_return;
        if (pages.isEmpty())
            throw PresentationMediaUploadException(u"presentation.document_import_empty"_s);
        // All sizes are checked before any page becomes an item. One page over the limit therefore
        // rejects the whole document, with nothing partly uploaded.
        for (const PresentationImportedDocumentPage &page : pages) {
            if (page.bytes.size() > kPresentationImageLimit)
                throw PresentationMediaUploadException(u"presentation.media_pdf_page_too_large"_s);
        }
        const QString base = withoutLastExtension(file.filename).trimmed().left(80);
        // Example with three pages and a placeholder of id -4: page 1 keeps -4, pages 2 and 3 get
        // -5 and -6, and each is inserted after the one before. The order then reads -4, -5, -6
        // ahead of older items. A base of "Songs" names them "Songs - Page 1" and so on.
        QList<qint64> pageIds;
        for (qsizetype index = 0; index < pages.size(); ++index) {
            const QString name = base + u" - Page "_s + QString::number(index + 1);
            const std::optional<qint64> follows =
                index == 0 ? std::nullopt : std::optional(pageIds.last());
            const qint64 pageId = addPending({.itemId = index == 0 ? id : 0,
                                              .name = name,
                                              .extension = u"png"_s,
                                              .kind = u"image"_s,
                                              .phase = PresentationLibraryUploadPhase::uploading,
                                              .previewBytes = pages[index].bytes},
                                             follows);
            // For the first page this overwrites the stored document, in step with its item
            // turning into a "png". From here on a retry uploads the page and does not render the
            // document again.
            m_files.insert(pageId, {.name = name,
                                    .filename = u"page.png"_s,
                                    .bytes = pages[index].bytes,
                                    .path = std::nullopt});
            pageIds.append(pageId);
        }
        // A failing page does not stop the others; the first failure is raised at the end.
        std::exception_ptr first;
        for (const qint64 pageId : std::as_const(pageIds)) {
            try {
                auto uploading = uploadItem(pageId);
                co_await uploading;
            } catch (...) {
                if (!first)
                    first = std::current_exception();
            }
            // With the controller gone, the remaining pages are not sent and the collected failure
            // is not raised.
            if (!alive)
                co_return;
        }
        if (first)
            std::rethrow_exception(first);
    } catch (...) {
        // The first page may have been uploaded and its item removed while a later page failed, in
        // which case there is nothing to mark under this id.
        if (alive && state().item(id))
            markFailed(id);
        throw;
    }
}

// Sends the stored file of one item and moves the result into the library. Images, videos and
// document pages all end here. It does nothing if the item or its file is missing; a failure marks
// the item and is passed on.
QCoro::Task<void> PresentationMediaLibraryUploadController::uploadItem(qint64 itemId)
{
    if (!m_files.contains(itemId) || !state().item(itemId))
        co_return;
    auto alive = aliveGuard();
    updateItem(itemId, [](auto &entry) {
        entry.phase = PresentationLibraryUploadPhase::uploading;
        entry.progress = 0.0;
    });
    const CancelToken token;
    m_running = token;
    // The id is created once per item and removed only on success, so every retry sends the same
    // id as the first attempt.
    if (!m_clientUploadIds.contains(itemId))
        m_clientUploadIds.insert(itemId, QUuid::createUuid().toString(QUuid::WithoutBraces));
    const PresentationMediaUploadFile file = m_files.value(itemId);
    QPointer<PresentationMediaLibraryUploadController> self(this);
    PresentationMediaUpload upload{.bytes = file.bytes,
                                   .path = file.bytes ? std::nullopt : file.path,
                                   .cancelToken = token,
                                   .clientUploadId = m_clientUploadIds.value(itemId),
                                   .fileName = file.filename,
                                   .name = file.name.value_or(withoutLastExtension(file.filename)),
                                   .onProgress = [self, itemId](qint64 sent, qint64 total) {
                                       if (self && self->mounted())
                                           self->progressed(itemId, sent, total);
                                   }};
    try {
        const auto repository = ref().read(presentationMediaRepositoryProvider);
        auto sending = repository->upload(m_organizationId, std::move(upload));
        const MediaResponse media = co_await sending;
        if (!alive)
            co_return;
        m_running.reset();
        // A copy, because the kind and the video path are still needed after the new state without
        // this item is published.
        const PresentationLibraryUploadItem item =
            state().item(itemId) ? *state().item(itemId) : PresentationLibraryUploadItem{};
        // The id stays in m_itemOrder although the item goes. This mapping ties the new media to
        // it, so the media's place in the order can still be found.
        m_itemIdsByMediaId.insert(media.id(), itemId);
        m_items.removeIf([itemId](const auto &entry) { return entry.itemId == itemId; });
        m_files.remove(itemId);
        m_clientUploadIds.remove(itemId);
        // Keeps the local file as the video's preview until the service has a thumbnail for it.
        if (item.videoPath)
            m_videoPreviewPaths.insert(media.id(), *item.videoPath);
        // The media enters the library before the state without the pending item is published, so
        // the upload is not missing from both in between.
        putIntoOrganizationMedia(ref().container(), m_organizationId, media);
        publishState();
        if (item.kind == "video"_L1) {
            if (media.isProcessing())
                followProcessing(media);
            else if (hasThumbnail(media))
                releaseVideoPreview(media.id());
        }
    } catch (...) {
        if (alive) {
            m_running.reset();
            markFailed(itemId);
        }
        throw;
    }
}

// Switches the phase to processing once uploadSent reports the file as sent, since the service may
// still need time before it answers. A report for an item already removed is ignored by
// updateItem.
void PresentationMediaLibraryUploadController::progressed(qint64 itemId, qint64 sent, qint64 total)
{
    updateItem(itemId, [&](auto &entry) {
        entry.phase = uploadSent(sent, total) ? PresentationLibraryUploadPhase::processing
                                              : PresentationLibraryUploadPhase::uploading;
        entry.progress = uploadProgress(sent, total);
    });
}

// Waits in the background until the service has processed a video, then refreshes it in the
// library. The media is taken by value because uploadItem, which owns the original, returns while
// this is still waiting.
QCoro::Task<void> PresentationMediaLibraryUploadController::followProcessing(MediaResponse media)
{
    auto alive = aliveGuard();
    KeepAliveLink kept = ref().keepAlive();
    try {
        const auto repository = ref().read(presentationMediaRepositoryProvider);
        auto waiting = repository->waitForProcessing(m_organizationId, media);
        const MediaResponse processed = co_await waiting;
        // Media forgotten during the wait must not be put back into the library by this late
        // result.
        if (!alive || m_forgotten.contains(media.id()))
            co_return;
        putIntoOrganizationMedia(ref().container(), m_organizationId, processed);
        if (hasThumbnail(processed))
            releaseVideoPreview(media.id());
    } catch (...) {
        // Nobody awaits this task, so the failure ends in the log. The library keeps the earlier
        // entry and the local preview stays.
        qCWarning(presentationMediaLog).noquote()
            << u"Could not refresh processed library video: media=%1"_s.arg(media.id());
    }
}

void PresentationMediaLibraryUploadController::releaseVideoPreview(qint64 mediaId)
{
    // Publishes only if a path was really removed, which spares views a needless update.
    if (!m_videoPreviewPaths.contains(mediaId))
        return;
    m_videoPreviewPaths.remove(mediaId);
    publishState();
}

// Records the id as well as dropping the preview, so that a followProcessing still waiting for
// this media discards its result.
void PresentationMediaLibraryUploadController::forgetMedia(qint64 mediaId)
{
    m_forgotten.insert(mediaId);
    releaseVideoPreview(mediaId);
    publishState();
}

// Starts the upload for a view and returns without waiting for it. The wrapper takes over the task
// and shows a failure as a toast, so no exception reaches the caller.
void PresentationMediaLibraryUploadController::add(const QString &path, const QString &name,
                                                   bool document)
{
    auto adding = addFile(pickedUploadFile(path, name), document);
    showingPresentationMediaError(&ref().container(), std::move(adding));
}

void PresentationMediaLibraryUploadController::retryItem(qint64 itemId)
{
    auto retrying = retry(itemId);
    showingPresentationMediaError(&ref().container(), std::move(retrying));
}

// Flattens the optional fields for the view. hasProgress separates "no progress yet" from a real
// 0.0, and the preview is only flagged here because previewSource delivers its bytes on request.
QVariantList PresentationMediaLibraryUploadController::itemsForView() const
{
    QVariantList items;
    for (const PresentationLibraryUploadItem &item : state().items)
        items.append(QVariantMap{{u"itemId"_s, item.itemId},
                                 {u"name"_s, item.name.value_or(QString())},
                                 {u"extension"_s, item.extension},
                                 {u"kind"_s, item.kind},
                                 {u"phase"_s, presentationLibraryUploadPhaseName(item.phase)},
                                 {u"hasProgress"_s, item.progress.has_value()},
                                 {u"progress"_s, item.progress.value_or(0.0)},
                                 {u"hasPreview"_s, item.previewBytes.has_value()},
                                 {u"videoPath"_s, item.videoPath.value_or(QString())}});
    return items;
}

QVariantList PresentationMediaLibraryUploadController::itemOrderForView() const
{
    QVariantList order;
    for (const qint64 id : state().itemOrder)
        order.append(id);
    return order;
}

// Gives the preview as a data URL, or an empty string if the item or its bytes are missing. An
// extension of "webp" yields "data:image/webp;base64," plus the data; anything other than "png" or
// "webp" is labelled JPEG. Base64 turns every 3 bytes into 4 characters, so the string is a third
// larger than the image.
QString PresentationMediaLibraryUploadController::previewSource(qint64 itemId) const
{
    const PresentationLibraryUploadItem *item = state().item(itemId);
    if (!item || !item->previewBytes)
        return {};
    const QString type = item->extension == "png"_L1    ? u"image/png"_s
                         : item->extension == "webp"_L1 ? u"image/webp"_s
                                                        : u"image/jpeg"_s;
    return u"data:%1;base64,"_s.arg(type) + QString::fromLatin1(item->previewBytes->toBase64());
}

// Empty when the media has no local preview or it has been released.
QString PresentationMediaLibraryUploadController::videoPreviewPath(qint64 mediaId) const
{
    return state().videoPreviewPaths.value(mediaId);
}

// Gives 0 for media that was not uploaded through this controller.
qint64 PresentationMediaLibraryUploadController::itemIdForMedia(qint64 mediaId) const
{
    return state().itemIdsByMediaId.value(mediaId);
}

// The key is the organization id handed to the constructor, so each organization has its own
// pending items and busy flag.
const NotifierFamily<qint64, PresentationMediaLibraryUploadController>
    presentationMediaLibraryUploadProvider =
        makeNotifierFamily<qint64, PresentationMediaLibraryUploadController>(
            u"presentationMediaLibraryUploadProvider"_s);

} // namespace melodeck
