/*
 * Flattens an upload job into the plain values QML can bind to, and turns a job's status into a
 * name and back.
 */
#include "features/song_recordings/presentation/upload_job_view.h"

using namespace Qt::StringLiterals;

namespace melodeck {

QString uploadStatusName(SongRecordingUploadStatus status)
{
    switch (status) {
    case SongRecordingUploadStatus::uploading:
        return u"uploading"_s;
    case SongRecordingUploadStatus::processing:
        return u"processing"_s;
    case SongRecordingUploadStatus::succeeded:
        return u"succeeded"_s;
    case SongRecordingUploadStatus::failed:
        break;
    }
    // failed breaks out to here, and so would a value outside the enum.
    return u"failed"_s;
}

SongRecordingUploadStatus uploadStatusFromName(const QString &name)
{
    if (name == u"uploading"_s)
        return SongRecordingUploadStatus::uploading;
    if (name == u"processing"_s)
        return SongRecordingUploadStatus::processing;
    if (name == u"succeeded"_s)
        return SongRecordingUploadStatus::succeeded;
    // An empty or unknown name also reads as failed, so every input has a result.
    return SongRecordingUploadStatus::failed;
}

QVariantMap uploadJobView(const SongRecordingUploadJob &job)
{
    const QString label = job.label.trimmed();
    // A progress of 0 is present and stays 0; only a missing one becomes -1.
    return {{u"id"_s, job.id},
            {u"status"_s, uploadStatusName(job.status)},
            {u"subtitle"_s, label.isEmpty() ? job.songTitle : label},
            {u"progress"_s, job.progress ? *job.progress : -1.0},
            {u"errorMessage"_s, job.errorMessage.value_or(QString())},
            {u"isSavingLocally"_s, job.isSavingLocally}};
}

} // namespace melodeck
