/*
 * Holds picked images, videos and PDF pages as local slides of one set list until a save uploads
 * them to the organisation's library and then stores the layout. Adding a file creates the slide
 * in the lyrics presentation first and then records its file under the slide id. saveLayout
 * uploads the recorded files one after another, attaches each result to its slide and forgets the
 * file. The maps keyed by slide id are the working data, and publishState copies the visible part
 * into the state. Coroutines take an alive guard before waiting and check it before touching
 * members again.
 */
#include "features/presentation_media/application/presentation_media_upload_controller.h"

#include "core/state_error.h"
#include "features/lyrics_presentation/lyrics_presentation_notifier.h"
#include "features/presentation_media/application/presentation_media_controller.h"
#include "features/presentation_media/application/presentation_media_errors.h"
#include "features/presentation_media/application/presentation_media_providers.h"
#include "features/presentation_media/data/presentation_media_repository.h"
#include "features/presentation_media/platform/presentation_image_preparation.h"
#include "features/presentation_media/presentation_media_log.h"
#include "registry/provider_container.h"

#include <QPointer>
#include <QSet>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

constexpr int kMaxCustomSlideCount = 200;

// Throws with a message key instead of a readable text. As it never returns, callers may use the
// checked value right after it, such as the content type in addFile.
[[noreturn]] void refuseSlideMedia(const char *key)
{
    throw PresentationMediaUploadException(QString::fromLatin1(key));
}

} // namespace

QString presentationMediaUploadPhaseName(PresentationMediaUploadPhase phase)
{
    switch (phase) {
    case PresentationMediaUploadPhase::pending:
        return u"pending"_s;
    case PresentationMediaUploadPhase::uploading:
        return u"uploading"_s;
    case PresentationMediaUploadPhase::processing:
        return u"processing"_s;
    case PresentationMediaUploadPhase::failed:
        // Leaves the switch for the return below, which also gives a value outside the enumeration
        // a name.
        break;
    }
    return u"failed"_s;
}

// The pointer leads into this state's own container, so it must not be kept once the state is
// replaced or changed.
const PresentationMediaUploadItemState *PresentationMediaUploadState::itemFor(qint64 slideId) const
{
    const auto found = items.constFind(slideId);
    return found == items.cend() ? nullptr : &found.value();
}

bool PresentationMediaUploadState::hasFailedFiles() const
{
    return std::any_of(items.cbegin(), items.cend(), [](const auto &item) {
        return item.phase == PresentationMediaUploadPhase::failed;
    });
}

PresentationMediaUploadController::PresentationMediaUploadController(Ref &ref,
                                                                     PresentationSetlistKey key)
    : Notifier<PresentationMediaUploadState>(ref, {}), m_key(key)
{
    // Slides the operator deleted take their waiting uploads with them.
    ref.listen(lyricsPresentationNotifierProvider(key.setlistId),
               [this](const auto &, const auto &) { discardMissingSlides(); });
}

PresentationMediaUploadController::~PresentationMediaUploadController()
{
    // Stops the upload that is under way. Its coroutine may still resume afterwards, and the alive
    // guard then makes it return without using this object.
    if (m_running)
        m_running->cancel();
}

LyricsPresentationNotifier &PresentationMediaUploadController::presentation()
{
    return ref().container().notifier(lyricsPresentationNotifierProvider(m_key.setlistId));
}

// Changes to m_items, m_isSaving and m_error stay invisible to listeners until this runs, so a
// method may change several of them and publish once.
void PresentationMediaUploadController::publishState()
{
    setState({m_items, m_isSaving, m_error});
}

void PresentationMediaUploadController::setItem(qint64 slideId,
                                                PresentationMediaUploadItemState item)
{
    m_items.insert(slideId, std::move(item));
    publishState();
}

// The count is taken from the draft slides, and `replacing` is the number of them about to
// disappear. With 198 slides including a placeholder, a document of 3 pages gives 198 + 3 - 1 =
// 200 and passes; 4 pages give 201 and are refused.
void PresentationMediaUploadController::checkSlideLimit(int adding, int replacing)
{
    const int count = presentationSlideCount(presentation().state().draftCustomSlides());
    if (count + adding - replacing > kMaxCustomSlideCount)
        refuseSlideMedia("presentation.media_too_many");
}

QCoro::Task<bool> PresentationMediaUploadController::canEditSetlists()
{
    // A personal set list has no library to upload into.
    if (!m_key.organizationId)
        co_return false;
    // A policy that cannot be read arrives here as no access, so a failed lookup ends in the same
    // read-only refusal as missing rights.
    auto reading = presentationOrganizationAccess(ref().container(), *m_key.organizationId);
    const OrganizationAccessPolicy policy = co_await reading;
    co_return policy.canEditSetlists();
}

QCoro::Task<void> PresentationMediaUploadController::addFile(PresentationMediaUploadFile file,
                                                             bool document)
{
    if (m_isSaving)
        co_return;
    // The controller can be destroyed while the rights are being read, so the guard is taken
    // before the wait and checked before any member is used.
    auto alive = aliveGuard();
    auto checking = canEditSetlists();
    const bool allowed = co_await checking;
    if (!alive)
        co_return;
    if (!allowed)
        refuseSlideMedia("presentation.media_read_only");
    // A document is taken as PDF on the caller's word, whatever its name says. Other files are
    // judged by their extension, and one without a known content type is refused.
    const std::optional<QString> type =
        document ? std::optional(u"application/pdf"_s)
                 : presentationMediaContentType(presentationMediaExtension(file.filename));
    if (!type)
        refuseSlideMedia("presentation.media_invalid_type");
    if (document) {
        auto adding = addDocument(std::move(file));
        co_await adding;
    } else if (isVideoContentType(*type)) {
        addVideo(file, *type);
    } else {
        auto adding = addImage(std::move(file));
        co_await adding;
    }
}

QCoro::Task<void> PresentationMediaUploadController::addImage(PresentationMediaUploadFile file)
{
    auto alive = aliveGuard();
    // Checked before the image is prepared, so a full presentation refuses the file without doing
    // that work.
    checkSlideLimit(1);
    auto preparing = preparePresentationMediaImage(file);
    const PresentationMediaUploadFile prepared = co_await preparing;
    if (!alive)
        co_return;
    const PresentationDocumentImporter importer =
        ref().read(presentationMediaDocumentImporterProvider);
    // The prepared image takes the same importer as documents, which yields the base64 text and
    // MIME type the slide needs. The title comes from the file as picked, the extension from the
    // prepared one, since preparation may change it.
    auto importing =
        importer(prepared.bytes.value_or(QByteArray()),
                 presentationMediaExtension(prepared.filename), file.name.value_or(file.filename));
    const QList<PresentationImportedDocumentPage> pages = co_await importing;
    if (!alive)
        co_return;
    if (pages.isEmpty())
        refuseSlideMedia("presentation.document_import_empty");
    // An image stands for one slide, so further pages would be ignored.
    const PresentationImportedDocumentPage &page = pages.first();
    const qint64 slideId =
        presentation().addDocumentImageCustomSlide(page.fileName, page.imageBase64, page.mimeType);
    // The slide exists by now. Recording the file earlier would let discardMissingSlides drop it
    // as belonging to no slide.
    registerPages(prepared, {page}, {slideId});
}

void PresentationMediaUploadController::addVideo(const PresentationMediaUploadFile &file,
                                                 const QString &contentType)
{
    checkSlideLimit(1);
    // Videos are never read into memory.
    if (!file.path || file.path->isEmpty())
        refuseSlideMedia("presentation.media_request_failed");
    const qint64 slideId = presentation().addVideoCustomSlide(file.name.value_or(file.filename),
                                                              contentType, *file.path);
    m_files.insert(slideId, file);
    m_items.insert(slideId, {});
    m_error = nullptr;
    publishState();
}

QCoro::Task<void> PresentationMediaUploadController::addDocument(PresentationMediaUploadFile file)
{
    auto alive = aliveGuard();
    checkSlideLimit(1);
    const std::optional<QByteArray> bytes = readPresentationMediaFileBytes(file.bytes, file.path);
    if (!bytes || bytes->isEmpty())
        refuseSlideMedia("presentation.media_empty");
    // The time keeps two imports of the same file apart, so their pages do not fall into one
    // group.
    const QString groupId = file.filename + u':' + QString::number(ref().clock().nowMicroseconds());
    // Shows a slide at once while the pages are rendered. From here on each failure has to take it
    // away again, which the catch block does.
    const qint64 placeholder =
        presentation().addDocumentRenderingCustomSlide(groupId, file.filename, file.filename);
    try {
        const PresentationDocumentImporter importer =
            ref().read(presentationMediaDocumentImporterProvider);
        auto importing = importer(*bytes, u"pdf"_s, file.filename);
        const QList<PresentationImportedDocumentPage> pages = co_await importing;
        if (!alive)
            co_return;
        if (pages.isEmpty())
            refuseSlideMedia("presentation.document_import_empty");
        // The placeholder is among the slides already and gives way to the pages.
        checkSlideLimit(int(pages.size()), 1);
        // One oversized page refuses the whole document. All checks come before the placeholder is
        // replaced, so a refused document leaves none of its pages behind.
        for (const PresentationImportedDocumentPage &page : pages) {
            if (page.bytes.size() > kPresentationImageLimit)
                refuseSlideMedia("presentation.media_pdf_page_too_large");
        }
        // Page names are built from at most 80 characters of the file name: "Sunday Songs.pdf"
        // gives "Sunday Songs - Page 1", "Sunday Songs - Page 2" and so on.
        const QString base = withoutLastExtension(file.filename).trimmed().left(80);
        QList<PresentationImportedDocumentPage> named = pages;
        QList<PresentationDocumentPage> slides;
        for (qsizetype index = 0; index < named.size(); ++index) {
            named[index].fileName = base + u" - Page "_s + QString::number(index + 1);
            slides.append({.documentFit = LyricsPresentationDocumentFit::fitHeight,
                           .documentGroupId = groupId,
                           .documentSourceFileName = file.filename,
                           .fileName = named[index].fileName,
                           .imageBase64 = named[index].imageBase64,
                           .mimeType = named[index].mimeType});
        }
        const QList<qint64> slideIds =
            presentation().replaceDocumentRenderingCustomSlide(slides, placeholder);
        // registerPages gives each page the file name found here. The bytes are rendered images by
        // now, so the name of the PDF would not fit them.
        PresentationMediaUploadFile registering = file;
        registering.filename = u"page.png"_s;
        registerPages(registering, named, slideIds);
    } catch (...) {
        // The placeholder goes before the error travels on to the caller. With the controller gone
        // there is nothing left to reach the presentation through.
        if (alive)
            presentation().removeCustomSlideById(placeholder);
        throw;
    }
}

// Pairs pages and slide ids by position, so both lists must be in the same order. The entries hold
// bytes and no path, and a later save uploads them from memory.
void PresentationMediaUploadController::registerPages(
    const PresentationMediaUploadFile &file, const QList<PresentationImportedDocumentPage> &pages,
    const QList<qint64> &slideIds)
{
    // Tested before the first insert, so a mismatch records nothing instead of tying pages to the
    // wrong slides.
    if (pages.size() != slideIds.size())
        throw StateError("Could not add every local document page.");
    for (qsizetype index = 0; index < pages.size(); ++index) {
        m_files.insert(slideIds[index], {.name = pages[index].fileName,
                                         .filename = file.filename,
                                         .bytes = pages[index].bytes,
                                         .path = std::nullopt});
        m_items.insert(slideIds[index], {});
    }
    m_error = nullptr;
    publishState();
}

// Callers share one run: a call during a save waits for that save and gets its outcome, and its
// own retrySlideId has no effect. The keep-alive link holds the controller until the run has
// finished, even if nobody listens any more.
QCoro::Task<void> PresentationMediaUploadController::saveLayout(std::optional<qint64> retrySlideId)
{
    if (!m_save || m_save->finished()) {
        auto keepAlive = std::make_shared<KeepAliveLink>(ref().keepAlive());
        m_save = std::make_shared<SharedRun>();
        m_save->start([this, retrySlideId] { return runSaveLayout(retrySlideId); },
                      [keepAlive]() mutable { keepAlive.reset(); });
    }
    // A local share keeps this run in existence while it is awaited, even if a later call puts a
    // new one into m_save.
    const std::shared_ptr<SharedRun> running = m_save;
    auto waiting = running->wait();
    co_await waiting;
}

QCoro::Task<void>
PresentationMediaUploadController::runSaveLayout(std::optional<qint64> retrySlideId)
{
    auto alive = aliveGuard();
    m_isSaving = true;
    m_error = nullptr;
    publishState();
    try {
        auto checking = canEditSetlists();
        const bool allowed = co_await checking;
        if (!alive)
            co_return;
        if (!allowed)
            refuseSlideMedia("presentation.media_read_only");
        // Clears files whose slides are gone before the upload order is drawn up.
        discardMissingSlides();
        QList<qint64> order;
        for (const LyricsPresentationCustomSlide &slide :
             presentation().state().draftCustomSlides()) {
            if (m_files.contains(slide.id()))
                order.append(slide.id());
        }
        // The retried slide goes first and the others keep their order: 4, 7, 9 with a retry of 9
        // becomes 9, 4, 7. An id without a waiting file is not in the list and changes nothing.
        if (retrySlideId && order.removeOne(*retrySlideId))
            order.prepend(*retrySlideId);
        // Strictly one at a time, as m_running holds a single token. The first failure leaves the
        // loop, so later slides stay waiting and the layout is not saved.
        for (const qint64 slideId : std::as_const(order)) {
            auto uploading = uploadSlide(slideId);
            co_await uploading;
            if (!alive)
                co_return;
        }
        // Comes after the uploads, so that the slides already carry their library media when the
        // layout is saved.
        auto saving = ref().container().notifier(presentationMediaControllerProvider(m_key)).save();
        co_await saving;
        if (!alive)
            co_return;
        m_isSaving = false;
        publishState();
    } catch (...) {
        if (alive) {
            // The general error is set just when no slide carries one of its own, so a failed
            // upload is reported on its slide and not a second time for the whole save.
            if (!std::any_of(m_items.cbegin(), m_items.cend(),
                             [](const auto &item) { return bool(item.error); }))
                m_error = std::current_exception();
            m_isSaving = false;
            publishState();
        }
        throw;
    }
}

QCoro::Task<void> PresentationMediaUploadController::uploadSlide(qint64 slideId)
{
    // A slide deleted while an earlier one was uploading is still in the order, but its file has
    // been forgotten, so it is skipped here.
    if (!m_files.contains(slideId) || !m_key.organizationId)
        co_return;
    auto alive = aliveGuard();
    // Present when the file was sent but a later step, such as attaching it, failed. The retry
    // then starts at full progress and goes straight to attaching, without sending the file again.
    const std::optional<MediaResponse> earlier =
        m_uploaded.contains(slideId) ? std::optional(m_uploaded.value(slideId)) : std::nullopt;
    if (earlier)
        setItem(slideId, {earlier->isProcessing() ? PresentationMediaUploadPhase::processing
                                                  : PresentationMediaUploadPhase::uploading,
                          1.0, nullptr});
    else
        setItem(slideId, {PresentationMediaUploadPhase::uploading, 0.0, nullptr});
    const CancelToken token;
    // Kept as a member so that the destructor can cancel this upload.
    m_running = token;
    try {
        MediaResponse media = earlier.value_or(MediaResponse{});
        if (!earlier) {
            // Created once per slide and kept after a failure, so each retry sends the same id. It
            // goes away with the slide's other entries in forgetSlide.
            if (!m_clientUploadIds.contains(slideId))
                m_clientUploadIds.insert(slideId,
                                         QUuid::createUuid().toString(QUuid::WithoutBraces));
            const PresentationMediaUploadFile file = m_files.value(slideId);
            QPointer<PresentationMediaUploadController> self(this);
            PresentationMediaUpload upload{
                .bytes = file.bytes,
                .path = file.bytes ? std::nullopt : file.path,
                .cancelToken = token,
                .clientUploadId = m_clientUploadIds.value(slideId),
                .fileName = file.filename,
                .name = file.name.value_or(withoutLastExtension(file.filename)),
                .onProgress = [self, slideId](qint64 sent, qint64 total) {
                    if (self && self->mounted())
                        self->progressed(slideId, sent, total);
                }};
            const auto repository = ref().read(presentationMediaRepositoryProvider);
            auto sending = repository->upload(*m_key.organizationId, std::move(upload));
            media = co_await sending;
            if (!alive)
                co_return;
            // Recorded before the steps below, which can still fail, so that a retry finds the
            // finished upload.
            m_uploaded.insert(slideId, media);
        }
        m_running.reset();
        putIntoOrganizationMedia(ref().container(), *m_key.organizationId, media);
        presentation().attachUploadedMedia(media, slideId);
        // Only now is the file given up; had attaching failed, it would still be there for the
        // retry.
        forgetSlide(slideId);
        publishState();
        if (media.isProcessing())
            followProcessing(media, slideId);
    } catch (...) {
        if (alive) {
            m_running.reset();
            // A slide deleted during the upload has no file left and must not come back as a
            // failed entry. For the others the last progress is kept beside the error.
            if (m_files.contains(slideId)) {
                const std::optional<double> progress = m_items.value(slideId).progress;
                setItem(slideId,
                        {PresentationMediaUploadPhase::failed, progress, std::current_exception()});
            }
        }
        throw;
    }
}

void PresentationMediaUploadController::progressed(qint64 slideId, qint64 sent, qint64 total)
{
    // A late report for a forgotten slide would otherwise insert its entry again. Once everything
    // is sent the phase turns to processing, although the answer is still outstanding.
    if (!m_files.contains(slideId))
        return;
    setItem(slideId, {uploadSent(sent, total) ? PresentationMediaUploadPhase::processing
                                              : PresentationMediaUploadPhase::uploading,
                      uploadProgress(sent, total), nullptr});
}

// Waits for the processed video and then refreshes both the library list and the slides that use
// it. It runs detached from the save, so it holds its own keep-alive link.
QCoro::Task<void> PresentationMediaUploadController::followProcessing(MediaResponse media,
                                                                      qint64 slideId)
{
    auto alive = aliveGuard();
    KeepAliveLink kept = ref().keepAlive();
    try {
        const auto repository = ref().read(presentationMediaRepositoryProvider);
        auto waiting = repository->waitForProcessing(*m_key.organizationId, media);
        const MediaResponse processed = co_await waiting;
        if (!alive)
            co_return;
        putIntoOrganizationMedia(ref().container(), *m_key.organizationId, processed);
        presentation().updateLibraryMedia(processed);
    } catch (...) {
        // Nobody awaits this task, so the failure is logged and goes no further. The slide keeps
        // the media attached after the upload.
        qCWarning(presentationMediaLog).noquote()
            << u"Could not refresh processed video metadata: media=%1 slide=%2"_s.arg(media.id())
                   .arg(slideId);
    }
}

// Drops the slide's entries from all four maps together, so that a reused id cannot pick up an old
// upload. It does not publish; callers do that.
void PresentationMediaUploadController::forgetSlide(qint64 slideId)
{
    m_files.remove(slideId);
    m_items.remove(slideId);
    m_clientUploadIds.remove(slideId);
    m_uploaded.remove(slideId);
}

// Runs on each change of the presentation and at the start of a save. An upload already under way
// is not cancelled here.
void PresentationMediaUploadController::discardMissingSlides()
{
    if (!mounted() || m_files.isEmpty())
        return;
    QSet<qint64> current;
    for (const LyricsPresentationCustomSlide &slide : presentation().state().draftCustomSlides())
        current.insert(slide.id());
    bool forgotten = false;
    // keys() returns a separate list, so removing entries inside the loop does not disturb the
    // iteration.
    for (const qint64 slideId : m_files.keys()) {
        if (!current.contains(slideId)) {
            forgetSlide(slideId);
            forgotten = true;
        }
    }
    // Most presentation changes concern no waiting file, and publishing on those would notify
    // listeners for nothing.
    if (forgotten)
        publishState();
}

// Reads the published state, not the working maps. An empty map means the slide has no waiting
// upload, and hasProgress tells an unknown progress from a real 0.0.
QVariantMap PresentationMediaUploadController::itemFor(qint64 slideId) const
{
    const PresentationMediaUploadItemState *item = state().itemFor(slideId);
    if (!item)
        return {};
    return {{u"phase"_s, presentationMediaUploadPhaseName(item->phase)},
            {u"hasProgress"_s, item->progress.has_value()},
            {u"progress"_s, item->progress.value_or(0.0)},
            {u"failed"_s, item->phase == PresentationMediaUploadPhase::failed}};
}

void PresentationMediaUploadController::add(const QString &path, const QString &name, bool document)
{
    auto adding = addFile(pickedUploadFile(path, name), document);
    // The task is handed over instead of awaited, as this call returns nothing to its caller;
    // errors thrown by addFile are left to the helper.
    showingPresentationMediaError(&ref().container(), std::move(adding));
}

const NotifierFamily<PresentationSetlistKey, PresentationMediaUploadController>
    presentationMediaUploadProvider =
        makeNotifierFamily<PresentationSetlistKey, PresentationMediaUploadController>(
            u"presentationMediaUploadProvider"_s);

} // namespace melodeck
