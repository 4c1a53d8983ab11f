/*
 * Sends the recording requests of a song through a shared ApiClient and turns the JSON replies
 * into RecordingResponse values. Both public uploads only settle the path, file name and content
 * type, then hand over to the private upload, which builds the request, awaits it and parses the
 * reply. The providers at the end connect the parts: one builds the repository from the client's
 * provider, the other lists the recordings for a song id. Nothing is caught here, so a failure
 * reaches whoever awaits the task.
 */
#include "features/song_recordings/data/song_recording_repository.h"

#include "core/api_client.h"
#include "core/api_client_provider.h"
#include "core/transport_limits.h"
#include "features/song_recordings/data/recording_file_names.h"
#include "models/api/standard_response.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

QString recordingsPath(qint64 songId)
{
    return u"/song/%1/recordings"_s.arg(songId);
}

// The form is made again for a repeat after a token refresh, opening the file anew.
MultipartForm recordingForm(const QString &filePath, const QString &fileName,
                            const QString &contentType, qint64 durationSeconds,
                            const QString &label)
{
    MultipartForm form;
    form.addFileFromPath({u"file"_s, fileName, contentType, filePath});
    form.addField(u"duration_seconds"_s, QString::number(durationSeconds));
    const QString trimmed = label.trimmed();
    // A blank label is left out of the form altogether instead of being sent as an empty field.
    if (!trimmed.isEmpty())
        form.addField(u"label"_s, trimmed);
    return form;
}

// An empty array gives an empty list. An exception from any one element abandons the whole list,
// so callers never get part of it.
QList<RecordingResponse> recordingsOf(const nlohmann::ordered_json &content)
{
    if (!content.is_array())
        throw RecordFormatError("Recordings must be a list");
    QList<RecordingResponse> recordings;
    recordings.reserve(qsizetype(content.size()));
    for (const nlohmann::ordered_json &element : content)
        recordings.append(RecordingResponse::fromJson(element));
    return recordings;
}

} // namespace

SongRecordingRepository::SongRecordingRepository(std::shared_ptr<ApiClient> client)
    : m_client(std::move(client))
{
}

QCoro::Task<QList<RecordingResponse>> SongRecordingRepository::listRecordings(qint64 songId)
{
    auto sent = m_client->get(recordingsPath(songId));
    const ApiResponse reply = co_await sent;
    co_return StandardResponse<QList<RecordingResponse>>::fromJson(reply.data, &recordingsOf)
        .content();
}

QCoro::Task<RecordingResponse> SongRecordingRepository::uploadRecording(qint64 songId,
                                                                        RecordingUpload upload)
{
    // The name must be taken before the next statement, which moves upload and its filePath away.
    const QString fileName = QFileInfo(upload.filePath).fileName();
    // The parameter named upload hides the member function, hence the explicit this.
    auto sent = this->upload(recordingsPath(songId), std::move(upload), fileName,
                             contentTypeForFilename(fileName));
    co_return co_await sent;
}

QCoro::Task<RecordingResponse> SongRecordingRepository::uploadWavRecording(qint64 songId,
                                                                           RecordingUpload upload)
{
    // Only the name sent is changed; the bytes are still read from upload.filePath. "take.m4a" on
    // disk goes up as "take.wav".
    const QString fileName = wavFilename(QFileInfo(upload.filePath).fileName());
    auto sent = this->upload(recordingsPath(songId) + u"/wav"_s, std::move(upload), fileName,
                             u"audio/wav"_s);
    co_return co_await sent;
}

// The parameters are taken by value so that the coroutine frame owns them; references could dangle
// once the caller's arguments are gone and this is still suspended.
QCoro::Task<RecordingResponse> SongRecordingRepository::upload(QString path, RecordingUpload upload,
                                                               QString fileName,
                                                               QString contentType)
{
    ApiRequest request;
    request.method = u"POST"_s;
    request.path = std::move(path);
    request.body =
        recordingForm(upload.filePath, fileName, contentType, upload.durationSeconds, upload.label);
    request.sendTimeout = kSendTimeout;
    request.receiveTimeout = kReceiveTimeout;
    request.deadline = transferDeadline;
    request.onSendProgress = upload.onProgress;
    // Holds its own copies of what recordingForm needs, because request is moved away below and
    // the builder runs later. Its arguments must stay the same as those of the first form, or a
    // repeat would send something different.
    request.setRetryDataBuilder([filePath = upload.filePath, fileName, contentType,
                                 duration = upload.durationSeconds,
                                 label = upload.label]() -> QCoro::Task<ApiRequestBody> {
        co_return recordingForm(filePath, fileName, contentType, duration, label);
    });
    auto sent = m_client->send(std::move(request));
    const ApiResponse reply = co_await sent;
    co_return StandardResponse<RecordingResponse>::fromJson(reply.data,
                                                            &RecordingResponse::fromJson)
        .content();
}

QCoro::Task<> SongRecordingRepository::deleteRecording(qint64 songId, qint64 recordingId)
{
    auto sent = m_client->deleteRequest(recordingsPath(songId) + u"/%1"_s.arg(recordingId));
    // The reply is awaited for its failure only; its content is not read.
    co_await sent;
}

const Provider<std::shared_ptr<SongRecordingRepository>> songRecordingRepositoryProvider{
    u"songRecordingRepositoryProvider"_s, [](Ref &ref) {
        return std::make_shared<SongRecordingRepository>(ref.watch(apiClientProvider));
    }};

const Family<qint64, FutureProvider<QList<RecordingResponse>>> songRecordingsProvider =
    makeFutureFamily<qint64, QList<RecordingResponse>>(
        u"songRecordingsProvider"_s,
        [](Ref &ref, const qint64 &songId) -> QCoro::Task<QList<RecordingResponse>> {
            // The local shared_ptr lives in the coroutine frame and keeps the repository alive
            // until the list has arrived.
            const std::shared_ptr<SongRecordingRepository> repository =
                ref.read(songRecordingRepositoryProvider);
            auto listed = repository->listRecordings(songId);
            co_return co_await listed;
        },
        false);

} // namespace melodeck
