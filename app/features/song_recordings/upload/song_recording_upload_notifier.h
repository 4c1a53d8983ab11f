#pragma once

#include "async/clock_timer.h"
#include "features/song_recordings/upload/song_recording_upload_job.h"
#include "registry/notifier.h"
#include "registry/provider.h"

#include <QCoroTask>
#include <QList>
#include <QtQml/qqmlregistration.h>

#include <map>
#include <memory>

namespace melodeck {

// The program's background upload queue: a save hands it a file and returns at once; each job
// reports its progress, refreshes the song's data on success and leaves 3 s later, or stays
// failed for a retry, a local copy or a discard. Jobs live only in memory.
class SongRecordingUploadNotifier : public Notifier<QList<SongRecordingUploadJob>>
{
    Q_OBJECT
    QML_ANONYMOUS
public:
    static constexpr Milliseconds kDismissDelay{3000};

    explicit SongRecordingUploadNotifier(Ref &ref);
    ~SongRecordingUploadNotifier() override;

    // The new job; its upload has started.
    SongRecordingUploadJob enqueueFile(qint64 durationSeconds, QString filePath, bool isWav,
                                       QString label, qint64 songId, QString songTitle);
    // Only a failed job starts again.
    Q_INVOKABLE void retry(const QString &jobId);
    // Removes the job at once; its request, if running, runs on without changing the list.
    QCoro::Task<> discard(QString jobId);
    QCoro::Task<> saveLocally(QString jobId);
    Q_INVOKABLE void discardJob(const QString &jobId);
    Q_INVOKABLE void saveJobLocally(const QString &jobId);

    // A job that has not succeeded keeps the queue busy (an update must wait).
    bool isBusy() const;
    // The upload's progress callback: bytes sent of the total (below 1: unknown).
    void reportProgress(const QString &jobId, qint64 sent, qint64 total);

private:
    QCoro::Task<> upload(QString jobId);
    std::optional<SongRecordingUploadJob> find(const QString &jobId) const;
    void replace(const SongRecordingUploadJob &job);
    void cancelDismiss(const QString &jobId);

    std::map<QString, std::unique_ptr<ClockTimer>> m_dismissTimers;
};

// Kept while the registry lives; the update check asks the container whether it exists.
extern const NotifierProvider<SongRecordingUploadNotifier> songRecordingUploadProvider;

} // namespace melodeck
