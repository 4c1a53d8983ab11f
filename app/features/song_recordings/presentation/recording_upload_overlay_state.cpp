/*
 * Mirrors the last job of the upload queue into a map for QML and forwards the user's actions to
 * the queue's notifier. The actions leave m_job alone; their effect comes back through the
 * listener.
 */
#include "features/song_recordings/presentation/recording_upload_overlay_state.h"

#include "features/song_recordings/presentation/upload_job_view.h"
#include "features/song_recordings/upload/song_recording_upload_notifier.h"

namespace melodeck {

void RecordingUploadOverlayState::attached()
{
    listen(songRecordingUploadProvider, [this](const auto &, const auto &) { update(); });
    // Shows a job that was queued before this object began to listen.
    update();
}

void RecordingUploadOverlayState::update()
{
    if (!registry())
        return;
    const QList<SongRecordingUploadJob> jobs = registry()->read(songRecordingUploadProvider);
    QVariantMap next = jobs.isEmpty() ? QVariantMap() : uploadJobView(jobs.last());
    // Comparing the finished view keeps changes to other jobs in the queue from notifying QML.
    if (next == m_job)
        return;
    m_job = std::move(next);
    Q_EMIT changed();
}

void RecordingUploadOverlayState::retry(const QString &jobId)
{
    if (registry())
        registry()->notifier(songRecordingUploadProvider).retry(jobId);
}

void RecordingUploadOverlayState::saveLocally(const QString &jobId)
{
    if (registry())
        registry()->notifier(songRecordingUploadProvider).saveJobLocally(jobId);
}

void RecordingUploadOverlayState::discard(const QString &jobId)
{
    if (registry())
        registry()->notifier(songRecordingUploadProvider).discardJob(jobId);
}

} // namespace melodeck
