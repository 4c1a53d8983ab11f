#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace melodeck {

enum class SongRecordingUploadStatus {
    uploading,
    // Every byte is sent; the service has not answered yet.
    processing,
    succeeded,
    failed,
};

// One recording the queue sends in the background. Its file belongs to the queue, which
// deletes it after success or discard.
struct SongRecordingUploadJob
{
    // The enqueue time in microseconds since the epoch, "-", the song id.
    QString id;
    qint64 songId = 0;
    QString songTitle;
    QString fileName;
    qint64 durationSeconds = 0;
    bool isWav = false;
    SongRecordingUploadStatus status = SongRecordingUploadStatus::uploading;
    QDateTime createdAt;
    QString filePath;
    // As typed; may be blank.
    QString label;
    // Share of the request body sent, 0..1.
    std::optional<double> progress;
    // The translated reason of the last failure.
    std::optional<QString> errorMessage;
    bool isSavingLocally = false;

    bool operator==(const SongRecordingUploadJob &) const = default;
};

} // namespace melodeck
