#pragma once

#include "features/song_recordings/upload/song_recording_upload_job.h"

#include <QString>
#include <QVariantMap>

namespace melodeck {

QString uploadStatusName(SongRecordingUploadStatus status);
SongRecordingUploadStatus uploadStatusFromName(const QString &name);

// A job as the upload card reads it: id, status (its name), title (the label trimmed, else
// the song's title), progress (-1 when unknown), errorMessage (empty without one) and
// isSavingLocally.
QVariantMap uploadJobView(const SongRecordingUploadJob &job);

} // namespace melodeck
