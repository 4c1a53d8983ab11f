/*
 * Stores recordings of songs and plays them back. Both upload routes end in store(), which checks
 * access to the song, reads the form, checks type and size and, on the WAV route, the audio header
 * before it inserts a row. Listing, uploading and deleting need a session and go through the song,
 * while playback finds the recording by a random token alone. The token is made the first time a
 * recording is turned into JSON, so that even a listing may write to the database.
 */
#include "access.h"
#include "api_error.h"
#include "multipart.h"
#include "records.h"
#include "routes.h"

#include "features/song_recordings/domain/wav_encoder.h"

#include <QHash>
#include <QRandomGenerator>
#include <QSet>

using namespace Qt::StringLiterals;

namespace melodeck::standin {

namespace {

// Which limit applies depends on the route and not on the type sent: an audio/wav part on the
// plain route is held to the 15 MiB below, not to these 50 MiB.
constexpr qsizetype maxWavBytes = 50 * 1024 * 1024;
constexpr qsizetype maxOtherBytes = 15 * 1024 * 1024;
// Counted in UTF-16 code units on the label as it was sent, before store() trims it.
constexpr qsizetype maxLabelLength = 120;
// What a microphone or an audio file may give: up to 7.1 sound, 8 to 192 kHz.
constexpr int maxChannels = 8;
constexpr int minSampleRate = 8000;
constexpr int maxSampleRate = 192000;

// The content types the service takes for a recording, by what the client sends.
const QSet<QByteArray> &acceptedTypes()
{
    static const QSet<QByteArray> types{"audio/mp4",  "audio/mpeg", "audio/ogg",
                                        "audio/opus", "audio/webm", "audio/wav"};
    return types;
}

// The recording's token, made on first use: the address is open to players without a session,
// so it must not be guessed from the recording's id.
QString addressToken(Database &db, qint64 recordingId)
{
    // A token that exists is reused, so the playback address of a recording stays the same from
    // one reply to the next.
    if (const auto row = db.one(u"SELECT token FROM recording_addresses WHERE recording_id = ?"_s,
                                {recordingId}))
        return row->value(0).toString();
    // The 24 bytes start out uninitialised and are filled from the system's random source on the
    // next line. Written as hex they become 48 characters that need no escaping in a path.
    QByteArray bytes(24, Qt::Uninitialized);
    QRandomGenerator::system()->generate(bytes.begin(), bytes.end());
    const QString token = QString::fromLatin1(bytes.toHex());
    db.run(u"INSERT INTO recording_addresses (recording_id, token) VALUES (?, ?)"_s,
           {recordingId, token});
    return token;
}

QString playbackUrl(ServiceState &state, qint64 recordingId)
{
    return state.baseUrl + u"/recordings/%1/file"_s.arg(addressToken(state.db, recordingId));
}

// Expects a full row of the recordings table. The audio itself is left out and only its address is
// given. The size was measured on arrival, while the duration is what the client stated.
Json recordingJson(ServiceState &state, const QSqlRecord &row)
{
    const QVariant label = row.value(u"label"_s);
    return {
        {"id", row.value(u"id"_s).toLongLong()},
        {"song_id", row.value(u"song_id"_s).toLongLong()},
        {"label", label.isNull() ? Json(nullptr) : Json(label.toString().toStdString())},
        {"filename", row.value(u"filename"_s).toString().toStdString()},
        {"content_type", row.value(u"content_type"_s).toString().toStdString()},
        {"size_bytes", row.value(u"size_bytes"_s).toLongLong()},
        {"duration_seconds", row.value(u"duration_seconds"_s).toLongLong()},
        {"playback_url", playbackUrl(state, row.value(u"id"_s).toLongLong()).toStdString()},
        {"created_at", row.value(u"created_at"_s).toString().toStdString()},
    };
}

// The checked form. When readUpload returns one, the file is not empty and the duration is at
// least 1; a label that was not sent stays nullopt.
struct Upload
{
    FormPart file;
    qint64 durationSeconds = 0;
    std::optional<QString> label;
};

// The form the client sends, checked strictly: exactly these fields, each well formed.
Upload readUpload(const HttpRequest &request)
{
    const QList<FormPart> parts = parseMultipart(request);
    for (const FormPart &part : parts)
        requireOnce(parts, part.name);
    Upload upload;
    bool hasFile = false;
    bool hasDuration = false;
    for (const FormPart &part : parts) {
        if (part.name == "file"_L1) {
            upload.file = part;
            hasFile = true;
        } else if (part.name == "duration_seconds"_L1) {
            bool ok = false;
            const qint64 seconds = QString::fromUtf8(part.data).toLongLong(&ok);
            // Comparing with the number written back allows just one spelling: "90" passes, while
            // "090" and "+90" parse as 90 but differ from the text "90" and are refused.
            if (!ok || seconds <= 0 || QString::fromUtf8(part.data) != QString::number(seconds))
                throw validationError(u"duration_seconds"_s,
                                      u"duration_seconds must be a positive integer"_s);
            upload.durationSeconds = seconds;
            hasDuration = true;
        } else if (part.name == "label"_L1) {
            const QString label = QString::fromUtf8(part.data);
            // The trimmed text is used only for this test; the label is kept as sent, and store()
            // trims it when saving.
            if (label.trimmed().isEmpty())
                throw validationError(u"label"_s, u"A label must not be blank"_s);
            if (label.size() > maxLabelLength)
                throw ApiError(422, u"RECORDING_LABEL_TOO_LONG"_s, u"The label is too long"_s);
            upload.label = label;
        } else {
            throw validationError(part.name, u"Unknown field"_s);
        }
    }
    // The flags keep a missing part apart from an empty one: no file part is a validation error on
    // the field, while a part without bytes gets RECORDING_EMPTY further down.
    if (!hasFile)
        throw validationError(u"file"_s, u"The file is missing"_s);
    if (!hasDuration)
        throw validationError(u"duration_seconds"_s, u"duration_seconds is missing"_s);
    if (upload.file.data.isEmpty())
        throw ApiError(422, u"RECORDING_EMPTY"_s, u"The file is empty"_s);
    return upload;
}

HttpReply store(ServiceState &state, RouteContext &context, bool wav)
{
    requireReadableSong(state.db, context.id(), context.userId());
    const Upload upload = readUpload(context.request());
    // The type is trimmed and put in lower case before it is compared, so "Audio/WAV" counts as
    // audio/wav. This form is also the one stored and later sent with the playback.
    const QByteArray type = upload.file.contentType.trimmed().toLower();
    if (!acceptedTypes().contains(type))
        throw ApiError(422, u"RECORDING_INVALID_TYPE"_s, u"This kind of file is not taken"_s);
    const qsizetype limit = wav ? maxWavBytes : maxOtherBytes;
    if (upload.file.data.size() > limit)
        throw ApiError(413, u"FILE_TOO_LARGE"_s, u"The recording is too large"_s);
    if (wav) {
        if (type != "audio/wav")
            throw ApiError(422, u"RECORDING_FORMAT_MISMATCH"_s,
                           u"A WAV upload must be audio/wav"_s);
        // The program's own reader decides what a WAV take is.
        const auto metadata = WavEncoder::readMetadata(upload.file.data);
        // The test for missing metadata must stay first, as the other conditions read through it.
        // A 16-bit stereo take at 44100 Hz passes; a 24-bit one, or one with no audio data, does
        // not.
        if (!metadata || metadata->format.bitsPerSample != 16 || metadata->dataLength == 0 ||
            metadata->format.channels < 1 || metadata->format.channels > maxChannels ||
            metadata->format.sampleRate < minSampleRate ||
            metadata->format.sampleRate > maxSampleRate)
            throw ApiError(422, u"RECORDING_INVALID_AUDIO"_s, u"The file is no 16-bit WAV take"_s);
    }
    const QString now = state.nowText();
    // A missing label is bound as a null QString variant, which is stored as NULL and comes back
    // as null in the reply.
    const qint64 id = state.db.insert(
        u"INSERT INTO recordings (song_id, user_id, label, filename, content_type, size_bytes,"
        " duration_seconds, bytes, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
        {context.id(), context.userId(),
         upload.label ? QVariant(upload.label->trimmed())
                      : QVariant(QMetaType::fromType<QString>()),
         upload.file.fileName, QString::fromLatin1(type), qint64(upload.file.data.size()),
         upload.durationSeconds, upload.file.data, now});
    // The row is read back so that the reply is built by the same function, from the same columns,
    // as an entry of the listing.
    const auto row = state.db.one(u"SELECT * FROM recordings WHERE id = ?"_s, {id});
    return HttpReply::content(recordingJson(state, *row), "Recording saved", 201);
}

} // namespace

void addRecordingRoutes(Router &router, ServiceState &state)
{
    router.add(
        u"GET"_s, u"/song/{id}/recordings"_s, Access::Session, [&state](RouteContext &context) {
            requireReadableSong(state.db, context.id(), context.userId());
            Json list = Json::array();
            // The id breaks ties between recordings with the same created_at, which keeps the
            // order, newest first, the same on each call.
            for (const QSqlRecord &row : state.db.all(u"SELECT * FROM recordings WHERE song_id = ?"
                                                      " ORDER BY created_at DESC, id DESC"_s,
                                                      {context.id()}))
                list.push_back(recordingJson(state, row));
            return HttpReply::content(list);
        });
    router.add(u"POST"_s, u"/song/{id}/recordings"_s, Access::Session,
               [&state](RouteContext &context) { return store(state, context, false); });
    router.add(u"POST"_s, u"/song/{id}/recordings/wav"_s, Access::Session,
               [&state](RouteContext &context) { return store(state, context, true); });
    router.add(u"DELETE"_s, u"/song/{id}/recordings/{id}"_s, Access::Session,
               [&state](RouteContext &context) {
                   requireWritableSong(state.db, context.id(), context.userId());
                   // The first id in the path is the song and the second the recording. Matching
                   // both keeps the right to write one song from reaching a recording of another;
                   // after this check the recording's id alone is enough for the deletes.
                   const qint64 removed =
                       state.db.count(u"SELECT COUNT(*) FROM recordings WHERE id = ? AND"
                                      " song_id = ?"_s,
                                      {context.id(1), context.id()});
                   if (removed == 0)
                       throw ApiError(404, u"RECORDING_NOT_FOUND"_s, u"No such recording"_s);
                   state.db.run(u"DELETE FROM recordings WHERE id = ?"_s, {context.id(1)});
                   state.db.run(u"DELETE FROM recording_addresses WHERE recording_id = ?"_s,
                                {context.id(1)});
                   return HttpReply::content(nullptr, "Recording deleted");
               });
    // The playback address the uploads answer: fetched by players without session headers.
    const auto recordingFile = [&state](RouteContext &context) {
        // The join finds a row only while both the token and the recording exist, so a deleted
        // recording answers 404 at its old address.
        const auto row =
            state.db.one(u"SELECT content_type, bytes FROM recordings JOIN recording_addresses ON"
                         " recording_addresses.recording_id = recordings.id WHERE token = ?"_s,
                         {context.text()});
        if (!row)
            throw ApiError(404, u"RECORDING_NOT_FOUND"_s, u"No such recording"_s);
        return HttpReply{200, row->value(0).toByteArray(), row->value(1).toByteArray(), {}};
    };
    // The handler reads just the first text of the path, the token, so it can serve the second
    // route too, where the user's file name has no effect on what is found.
    router.add(u"GET"_s, u"/recordings/{text}/file"_s, Access::Open, recordingFile);
    // The same file under a name of the user's ("…/named/take.wav"), for a song's reference
    // link that names an audio file.
    router.add(u"GET"_s, u"/recordings/{text}/named/{text}"_s, Access::Open, recordingFile);
}

} // namespace melodeck::standin
