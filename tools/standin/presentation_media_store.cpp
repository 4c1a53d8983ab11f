/*
 * Keeps the media library: it writes uploaded bytes to the data folder, records them in the media
 * table and turns rows into the JSON and addresses that clients see. storeMedia is the way in for
 * uploads and seeded items alike, and mediaJson is the way out. Whether a video is still in
 * processing is worked out from a stored time and the service's clock on each read, so no
 * background job is involved. The rest provides the background templates, the frame announcing a
 * changed set list, and the sample content.
 */
#include "presentation_media_store.h"

#include "api_error.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace melodeck::standin {

namespace {

// The id is what backgroundTemplateUrl looks up, the name is for display, and the file becomes the
// last part of the public address.
struct BackgroundTemplate
{
    const char *id;
    const char *name;
    const char *file;
};

// A file listed here must start with "presentation_template_", since the template route refuses
// other names, and it must exist among the fixtures to be served.
constexpr BackgroundTemplate kTemplates[] = {
    {"dawn", "Dawn", "presentation_template_dawn.jpg"},
    {"night", "Night", "presentation_template_night.jpg"},
};

// Keeps a missing value apart from an empty one: SQL NULL becomes JSON null, while an empty text
// stays "".
Json nullableText(const QVariant &value)
{
    return value.isNull() ? Json() : Json(value.toString().toStdString());
}

// Reads a picture or clip built into the program. A missing one is a mistake in the build and not
// in a request, hence a runtime_error and no ApiError.
QByteArray fixtureBytes(const char *name)
{
    QFile file(u":/standin/fixtures/"_s + QLatin1StringView(name));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(std::string("A presentation fixture is missing: ") + name);
    return file.readAll();
}

} // namespace

// Writing, serving and deleting all find the file through this function, so a change to the folder
// layout here must agree with the folder storeMedia creates.
QString mediaFilePath(const ServiceState &state, const QString &fileName)
{
    return QDir(state.dataFolder).filePath(u"media/"_s + fileName);
}

// Must match the /media-files/{id}/{text} route and its comparison with "file." plus the
// extension. Item 12 with "png" gives /media-files/12/file.png after the base address, which
// should not end in a slash itself.
QString mediaPublicUrl(const ServiceState &state, qint64 mediaId, const QString &extension)
{
    return state.baseUrl + u"/media-files/%1/file.%2"_s.arg(mediaId).arg(extension);
}

QString mediaThumbnailUrl(const ServiceState &state, qint64 mediaId)
{
    return state.baseUrl + u"/media-files/%1/thumbnail.jpg"_s.arg(mediaId);
}

// Compares the clock with processed_at, so the status changes by itself as time passes. With a
// processing time of 5 seconds, a video stored at 12:00:00 is pending until 12:00:05 and done from
// that moment on. An image has its storing time there and is done at once.
QString mediaProcessingStatus(const ServiceState &state, const QSqlRecord &media)
{
    const QDateTime processed =
        QDateTime::fromString(media.value(u"processed_at"_s).toString(), Qt::ISODateWithMs);
    return state.now() < processed ? u"pending"_s : u"done"_s;
}

// Needs a full media row, as from SELECT *, since it reads nearly all columns by name. Each call
// also queries the set lists that show the item, so a list of 20 items costs 20 further queries.
Json mediaJson(ServiceState &state, const QSqlRecord &media)
{
    const qint64 id = media.value(u"id"_s).toLongLong();
    const QString kind = media.value(u"kind"_s).toString();
    const QString status = mediaProcessingStatus(state, media);
    Json usedIn = Json::array();
    // DISTINCT counts set lists, not appearances: an item shown twice in one slideshow and once in
    // another gives a count of 2.
    for (const QSqlRecord &row :
         state.db.all(u"SELECT DISTINCT s.id, s.title FROM setlist_media m JOIN setlists s ON"
                      " s.id = m.setlist_id WHERE m.media_id = ? ORDER BY s.id"_s,
                      {id}))
        usedIn.push_back(
            {{"id", row.value(0).toLongLong()}, {"title", row.value(1).toString().toStdString()}});
    const bool video = kind == "video"_L1;
    return {
        {"id", id},
        {"organization_id", media.value(u"organization_id"_s).toLongLong()},
        {"kind", kind.toStdString()},
        {"name", media.value(u"name"_s).toString().toStdString()},
        {"extension", media.value(u"extension"_s).toString().toStdString()},
        {"content_type", media.value(u"content_type"_s).toString().toStdString()},
        {"size_bytes", media.value(u"size_bytes"_s).toLongLong()},
        {"duration_seconds", media.value(u"duration_seconds"_s).isNull()
                                 ? Json()
                                 : Json(media.value(u"duration_seconds"_s).toDouble())},
        {"public_url",
         mediaPublicUrl(state, id, media.value(u"extension"_s).toString()).toStdString()},
        // A video's thumbnail exists once it is processed.
        {"thumbnail_url",
         video && status == "done"_L1 ? Json(mediaThumbnailUrl(state, id).toStdString()) : Json()},
        {"processing_status", status.toStdString()},
        {"uploaded_by_user_id", media.value(u"uploaded_by_user_id"_s).isNull()
                                    ? Json()
                                    : Json(media.value(u"uploaded_by_user_id"_s).toLongLong())},
        {"client_upload_id", nullableText(media.value(u"client_upload_id"_s))},
        {"used_in_setlist_count", qint64(usedIn.size())},
        {"used_in_setlists", usedIn},
        {"created_at", media.value(u"created_at"_s).toString().toStdString()},
        {"updated_at", media.value(u"updated_at"_s).toString().toStdString()},
    };
}

// An item of another organisation gets the same 404 as one that does not exist, so the answer does
// not reveal which ids are in use elsewhere.
QSqlRecord requireMediaOf(Database &db, qint64 organizationId, qint64 mediaId)
{
    const auto row = db.one(u"SELECT * FROM media WHERE id = ? AND organization_id = ?"_s,
                            {mediaId, organizationId});
    if (!row)
        throw ApiError(404, u"MEDIA_NOT_FOUND"_s, u"No such media item"_s);
    return *row;
}

// Writes the file first and the row second, so a failed write throws before any row could point at
// it. The arguments are stored as given: name, extension and type must have been checked by the
// caller. Returns the id of the new row.
qint64 storeMedia(ServiceState &state, qint64 organizationId, std::optional<qint64> uploaderId,
                  const QString &name, const QString &extension, const QString &contentType,
                  const QByteArray &bytes, const std::optional<QString> &clientUploadId)
{
    // A fresh UUID lets two uploads with the same name lie side by side. This name stays internal,
    // as public addresses use the row's id.
    const QString fileName = QUuid::createUuid().toString(QUuid::WithoutBraces) + u'.' + extension;
    QDir().mkpath(QDir(state.dataFolder).filePath(u"media"_s));
    // QSaveFile writes to a temporary file and puts it in place on commit(), so a half-written
    // file never appears under the final name.
    QSaveFile file(mediaFilePath(state, fileName));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error("The media file cannot be written");
    const bool video = contentType.startsWith("video/"_L1);
    const QString now = state.nowText();
    const QString processed =
        video ? ServiceState::isoText(state.now().addMSecs(state.options.mediaProcessing.count()))
              : now;
    // Columns without a value get a typed null. Seeded items have a null client_upload_id, which
    // the repeat lookup on upload cannot match, because in SQL NULL equals nothing. The duration
    // is a fixed 2.0 for any video; the bytes are not examined.
    return state.db.insert(
        u"INSERT INTO media (organization_id, kind, name, extension, content_type, size_bytes,"
        " file_name, duration_seconds, uploaded_by_user_id, client_upload_id, processed_at,"
        " created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
        {organizationId, video ? u"video"_s : u"image"_s, name, extension, contentType,
         qint64(bytes.size()), fileName,
         video ? QVariant(2.0) : QVariant(QMetaType::fromType<double>()),
         uploaderId ? QVariant(*uploaderId) : QVariant(QMetaType::fromType<qint64>()),
         clientUploadId ? QVariant(*clientUploadId) : QVariant(QMetaType::fromType<QString>()),
         processed, now, now});
}

Json backgroundTemplatesJson(const ServiceState &state)
{
    Json list = Json::array();
    // The ids come from the same table that backgroundTemplateUrl searches, so its optional always
    // holds a value here and can be dereferenced.
    for (const BackgroundTemplate &entry : kTemplates)
        list.push_back(
            {{"id", entry.id},
             {"name", entry.name},
             {"public_url",
              backgroundTemplateUrl(state, QString::fromLatin1(entry.id))->toStdString()},
             {"created_at", "2024-01-01T00:00:00.000Z"}});
    return list;
}

// The comparison is case-sensitive: "dawn" gives an address, "Dawn" gives an empty optional, which
// the caller has to handle.
std::optional<QString> backgroundTemplateUrl(const ServiceState &state, const QString &id)
{
    for (const BackgroundTemplate &entry : kTemplates) {
        if (id == QLatin1StringView(entry.id))
            return state.baseUrl + u"/presentation-templates/"_s + QLatin1StringView(entry.file);
    }
    return std::nullopt;
}

// Each call makes a new event_id and takes the current time, so two calls for the same change give
// two different events.
Json setlistUpdatedFrame(const ServiceState &state, qint64 setlistId, qint64 actorUserId,
                         const QStringList &changedFields)
{
    Json fields = Json::array();
    for (const QString &field : changedFields)
        fields.push_back(field.toStdString());
    return {{"event_id", QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString()},
            {"event_type", "setlist_updated"},
            {"setlist_id", setlistId},
            {"session_id", nullptr},
            {"actor_user_id", actorUserId},
            {"occurred_at", state.nowText().toStdString()},
            {"state_version", 0},
            {"payload", {{"changed_fields", fields}}}};
}

// Adds sample items and a two-entry slideshow once per database. The meta mark ensures that, so
// items a user has since deleted do not come back on the next start.
void seedPresentationMedia(ServiceState &state)
{
    if (state.db.meta(u"presentation_media_seeded"_s))
        return;
    const auto choir =
        state.db.one(u"SELECT id, owner_id FROM organizations WHERE name = 'St. Columba Choir'"_s);
    const auto evensong =
        state.db.one(u"SELECT id FROM setlists WHERE title = 'Sunday Evensong'"_s);
    // Returns without setting the mark, so a later call can still seed once both the organisation
    // and the set list exist.
    if (!choir || !evensong)
        return;
    const qint64 organizationId = choir->value(0).toLongLong();
    const qint64 owner = choir->value(1).toLongLong();
    const qint64 stage = storeMedia(state, organizationId, owner, u"Welcome slide"_s, u"jpg"_s,
                                    u"image/jpeg"_s, fixtureBytes("presentation_stage.jpg"), {});
    storeMedia(state, organizationId, owner, u"Amazing Grace title"_s, u"png"_s, u"image/png"_s,
               fixtureBytes("presentation_lyrics.png"), {});
    // Seeded processed: its processing time is the time it was made.
    const qint64 clip = storeMedia(state, organizationId, owner, u"Test pattern"_s, u"mp4"_s,
                                   u"video/mp4"_s, fixtureBytes("presentation_clip.mp4"), {});
    // storeMedia has set processed_at ahead by the configured processing time; without this line
    // the clip would start out pending and have no thumbnail.
    state.db.run(u"UPDATE media SET processed_at = created_at WHERE id = ?"_s, {clip});
    const QString now = state.nowText();
    const qint64 setlistId = evensong->value(0).toLongLong();
    // These rows bypass the checks of the save route, so they must keep its rules by hand: valid
    // JSON text, known settings, and order_index counting up from 0.
    state.db.insert(u"INSERT INTO setlist_media (setlist_id, type, media_id, settings,"
                    " order_index, created_at) VALUES (?, 'countdown', NULL, ?, 0, ?)"_s,
                    {setlistId, u"{\"countdown_duration_seconds\":300}"_s, now});
    state.db.insert(u"INSERT INTO setlist_media (setlist_id, type, media_id, settings,"
                    " order_index, created_at) VALUES (?, 'media', ?, ?, 1, ?)"_s,
                    {setlistId, stage, u"{\"image_fit\":\"fit_height\"}"_s, now});
    state.db.setMeta(u"presentation_media_seeded"_s, u"1"_s);
}

} // namespace melodeck::standin
