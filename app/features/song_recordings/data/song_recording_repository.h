#pragma once

#include "models/api/recording_response.h"
#include "registry/family.h"
#include "registry/provider.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

namespace melodeck {

class ApiClient;

// One recording to send: its length, the file (streamed from disk), its label and who hears
// of the bytes sent (sent, total; a total below 1 is unknown).
struct RecordingUpload
{
    qint64 durationSeconds = 0;
    QString filePath;
    QString label;
    std::function<void(qint64, qint64)> onProgress;
};

// The recordings of a song on the service: list, the two uploads and delete. Every failure is
// the shared client's.
class SongRecordingRepository
{
public:
    static constexpr Milliseconds kSendTimeout{60'000};
    static constexpr Milliseconds kReceiveTimeout{120'000};

    explicit SongRecordingRepository(std::shared_ptr<ApiClient> client);

    QCoro::Task<QList<RecordingResponse>> listRecordings(qint64 songId);
    // Any audio file, named as it is with the type of its extension.
    QCoro::Task<RecordingResponse> uploadRecording(qint64 songId, RecordingUpload upload);
    // A WAV take, as "audio/wav" under a ".wav" name.
    QCoro::Task<RecordingResponse> uploadWavRecording(qint64 songId, RecordingUpload upload);
    QCoro::Task<> deleteRecording(qint64 songId, qint64 recordingId);

private:
    QCoro::Task<RecordingResponse> upload(QString path, RecordingUpload upload, QString fileName,
                                          QString contentType);

    std::shared_ptr<ApiClient> m_client;
};

extern const Provider<std::shared_ptr<SongRecordingRepository>> songRecordingRepositoryProvider;

// The saved recordings of a song, kept while the program runs and loaded again when invalidated
// (after an upload or a delete, and when access to the song's organisation is lost).
extern const Family<qint64, FutureProvider<QList<RecordingResponse>>> songRecordingsProvider;

} // namespace melodeck
