#include "features/song_recordings/presentation/recording_upload_overlay_state.h"

#include "features/song_recordings/presentation/upload_job_view.h"
#include "features/song_recordings/upload/song_recording_upload_notifier.h"
#include "registry/qml_holder.h"

#include <QQmlEngine>

namespace melodeck {

void RecordingUploadOverlayState::componentComplete()
{
    m_container = containerForEngine(qmlEngine(this));
    if (!m_container)
        return;
    m_subscription = m_container->listen(songRecordingUploadProvider,
                                         [this](const auto &, const auto &) { update(); });
    update();
}

void RecordingUploadOverlayState::update()
{
    if (!m_container)
        return;
    const QList<SongRecordingUploadJob> jobs = m_container->read(songRecordingUploadProvider);
    QVariantMap next = jobs.isEmpty() ? QVariantMap() : uploadJobView(jobs.last());
    if (next == m_job)
        return;
    m_job = std::move(next);
    Q_EMIT changed();
}

void RecordingUploadOverlayState::retry(const QString &jobId)
{
    if (m_container)
        m_container->notifier(songRecordingUploadProvider).retry(jobId);
}

void RecordingUploadOverlayState::saveLocally(const QString &jobId)
{
    if (m_container)
        m_container->notifier(songRecordingUploadProvider).saveJobLocally(jobId);
}

void RecordingUploadOverlayState::discard(const QString &jobId)
{
    if (m_container)
        m_container->notifier(songRecordingUploadProvider).discardJob(jobId);
}

} // namespace melodeck
