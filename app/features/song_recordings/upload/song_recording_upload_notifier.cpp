#include "features/song_recordings/upload/song_recording_upload_notifier.h"

#include "components/app_toast_notifier.h"
#include "core/api_error_message.h"
#include "features/auth/application/app_text_lookup.h"
#include "features/library/song_providers.h"
#include "features/song_recordings/data/song_recording_repository.h"
#include "features/song_recordings/recording_log.h"
#include "features/song_recordings/upload/recording_upload_files.h"
#include "features/song_recordings/upload/upload_overlay_hook.h"
#include "localization/translator.h"
#include "platform_providers.h"
#include "registry/provider_container.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

QString recordingUploadErrorMessage(std::exception_ptr failure)
{
    return buildApiErrorMessage(failure, Tr::t(u"song_recording.save_failed"_s), appTextLookup());
}

} // namespace

SongRecordingUploadNotifier::SongRecordingUploadNotifier(Ref &ref)
    : Notifier<QList<SongRecordingUploadJob>>(ref, {})
{
}

SongRecordingUploadNotifier::~SongRecordingUploadNotifier() = default;

std::optional<SongRecordingUploadJob> SongRecordingUploadNotifier::find(const QString &jobId) const
{
    for (const SongRecordingUploadJob &job : state()) {
        if (job.id == jobId)
            return job;
    }
    return std::nullopt;
}

void SongRecordingUploadNotifier::replace(const SongRecordingUploadJob &job)
{
    QList<SongRecordingUploadJob> jobs = state();
    for (SongRecordingUploadJob &entry : jobs) {
        if (entry.id == job.id)
            entry = job;
    }
    setState(std::move(jobs));
}

void SongRecordingUploadNotifier::cancelDismiss(const QString &jobId)
{
    m_dismissTimers.erase(jobId);
}

bool SongRecordingUploadNotifier::isBusy() const
{
    return std::any_of(state().begin(), state().end(), [](const SongRecordingUploadJob &job) {
        return job.status != SongRecordingUploadStatus::succeeded;
    });
}

SongRecordingUploadJob SongRecordingUploadNotifier::enqueueFile(qint64 durationSeconds,
                                                                QString filePath, bool isWav,
                                                                QString label, qint64 songId,
                                                                QString songTitle)
{
    Clock &clock = ref().clock();
    SongRecordingUploadJob job;
    // Two saves within one microsecond get ids a microsecond apart.
    qint64 micros = clock.nowMicroseconds();
    while (find(u"%1-%2"_s.arg(micros).arg(songId)))
        ++micros;
    job.id = u"%1-%2"_s.arg(micros).arg(songId);
    job.songId = songId;
    job.songTitle = std::move(songTitle);
    job.fileName = QFileInfo(filePath).fileName();
    job.durationSeconds = durationSeconds;
    job.isWav = isWav;
    job.status = SongRecordingUploadStatus::uploading;
    job.createdAt = clock.now();
    job.filePath = std::move(filePath);
    job.label = std::move(label);
    QList<SongRecordingUploadJob> jobs = state();
    jobs.append(job);
    setState(std::move(jobs));
    ref().read(uploadOverlayHookProvider)();
    upload(job.id);
    return job;
}

QCoro::Task<> SongRecordingUploadNotifier::upload(QString jobId)
{
    const std::optional<SongRecordingUploadJob> job = find(jobId);
    if (!job)
        co_return;
    const auto alive = aliveGuard();
    ProviderContainer &container = ref().container();
    const std::shared_ptr<SongRecordingRepository> repository =
        ref().read(songRecordingRepositoryProvider);
    RecordingUpload request{job->durationSeconds, job->filePath, job->label,
                            [this, alive, jobId](qint64 sent, qint64 total) {
                                if (alive)
                                    reportProgress(jobId, sent, total);
                            }};
    std::exception_ptr failure;
    try {
        auto sent = job->isWav ? repository->uploadWavRecording(job->songId, std::move(request))
                               : repository->uploadRecording(job->songId, std::move(request));
        const RecordingResponse saved = co_await sent;
        qCInfo(lcRecording).noquote()
            << u"Recording upload completed: song=%1 recording=%2"_s.arg(job->songId)
                   .arg(saved.id());
        if (!alive)
            co_return;
        container.invalidate(songRecordingsProvider(job->songId));
        container.invalidate(songApiProvider(job->songId));
        container.invalidate(recentlyOpenedSongsApiProvider);
        std::optional<SongRecordingUploadJob> current = find(jobId);
        if (!current)
            co_return;
        current->status = SongRecordingUploadStatus::succeeded;
        current->progress = 1.0;
        current->errorMessage.reset();
        replace(*current);
        // The service has the recording: a file that cannot be deleted must not turn the job
        // into a failure whose retry would upload a second copy.
        try {
            deleteRecordingUploadFile(current->filePath);
        } catch (const std::exception &error) {
            qCWarning(lcRecording)
                << "The uploaded recording's file could not be deleted:" << error.what();
        }
        auto timer = std::make_unique<ClockTimer>(container.clock());
        timer->start(kDismissDelay, [this, jobId] {
            m_dismissTimers.erase(jobId);
            QList<SongRecordingUploadJob> jobs = state();
            jobs.removeIf([&](const SongRecordingUploadJob &entry) { return entry.id == jobId; });
            setState(std::move(jobs));
        });
        m_dismissTimers[jobId] = std::move(timer);
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    qCWarning(lcRecording).noquote() << "Recording upload failed." << [&] {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception &error) {
            return QString::fromUtf8(error.what());
        } catch (...) {
        }
        return QString();
    }();
    if (!alive)
        co_return;
    std::optional<SongRecordingUploadJob> current = find(jobId);
    if (!current)
        co_return;
    current->status = SongRecordingUploadStatus::failed;
    current->errorMessage = recordingUploadErrorMessage(failure);
    replace(*current);
}

void SongRecordingUploadNotifier::reportProgress(const QString &jobId, qint64 sent, qint64 total)
{
    std::optional<SongRecordingUploadJob> job = find(jobId);
    if (!job || job->status == SongRecordingUploadStatus::failed ||
        job->status == SongRecordingUploadStatus::succeeded)
        return;
    if (total < 1 || sent < total) {
        job->status = SongRecordingUploadStatus::uploading;
        if (total > 0)
            job->progress = double(sent) / double(total);
    } else {
        job->status = SongRecordingUploadStatus::processing;
        job->progress = 1.0;
    }
    replace(*job);
}

void SongRecordingUploadNotifier::retry(const QString &jobId)
{
    std::optional<SongRecordingUploadJob> job = find(jobId);
    if (!job || job->status != SongRecordingUploadStatus::failed)
        return;
    cancelDismiss(jobId);
    job->status = SongRecordingUploadStatus::uploading;
    job->progress = 0.0;
    job->errorMessage.reset();
    job->isSavingLocally = false;
    replace(*job);
    upload(jobId);
}

QCoro::Task<> SongRecordingUploadNotifier::discard(QString jobId)
{
    cancelDismiss(jobId);
    const std::optional<SongRecordingUploadJob> job = find(jobId);
    QList<SongRecordingUploadJob> jobs = state();
    jobs.removeIf([&](const SongRecordingUploadJob &entry) { return entry.id == jobId; });
    setState(std::move(jobs));
    if (job)
        deleteRecordingUploadFile(job->filePath);
    co_return;
}

void SongRecordingUploadNotifier::discardJob(const QString &jobId)
{
    [](SongRecordingUploadNotifier *self, QString id) -> QCoro::Task<> {
        try {
            auto discarded = self->discard(std::move(id));
            co_await discarded;
        } catch (const std::exception &error) {
            qCWarning(lcRecording)
                << "The discarded recording's file could not be deleted:" << error.what();
        }
    }(this, jobId);
}

QCoro::Task<> SongRecordingUploadNotifier::saveLocally(QString jobId)
{
    std::optional<SongRecordingUploadJob> job = find(jobId);
    if (!job || job->isSavingLocally)
        co_return;
    const auto alive = aliveGuard();
    job->isSavingLocally = true;
    replace(*job);
    AppToastNotifier &toasts = ref().notifier(appToastProvider);
    const QPointer<AppToastNotifier> toast(&toasts);
    try {
        auto saved =
            saveRecordingLocally(ref().read(saveFileDialogProvider), job->filePath, job->fileName);
        const bool copied = co_await saved;
        if (!alive)
            co_return;
        std::optional<SongRecordingUploadJob> current = find(jobId);
        if (!current)
            co_return;
        current->isSavingLocally = false;
        replace(*current);
        if (copied && toast)
            toast->showSuccessToast(Tr::t(u"song_recording.upload_saved_locally"_s));
        co_return;
    } catch (const std::exception &error) {
        qCWarning(lcRecording) << "Could not save failed recording locally." << error.what();
    }
    if (!alive)
        co_return;
    if (std::optional<SongRecordingUploadJob> current = find(jobId)) {
        current->isSavingLocally = false;
        replace(*current);
    }
    if (toast)
        toast->showErrorToast(Tr::t(u"song_recording.upload_save_local_failed"_s));
}

void SongRecordingUploadNotifier::saveJobLocally(const QString &jobId)
{
    saveLocally(jobId);
}

const NotifierProvider<SongRecordingUploadNotifier> songRecordingUploadProvider{
    u"songRecordingUploadProvider"_s};

} // namespace melodeck
