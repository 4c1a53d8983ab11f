/*
 * Registers the HTTP routes for an organisation's media library, a set list's slideshow and the
 * files behind both. Each library or slideshow handler first checks the caller's right to the
 * organisation or set list, then validates the input, touches the database and answers with JSON
 * built from the stored rows. A change that affects slideshows ends with a call to setlistUpdated
 * for each set list concerned. The file and template routes run without a session and answer with
 * raw bytes. The handlers share one ServiceState, which holds the database, the clock and the
 * folder of stored files.
 */
#include "access.h"
#include "api_error.h"
#include "body_reader.h"
#include "multipart.h"
#include "presentation_media_store.h"
#include "presentation_setting_kinds.h"
#include "routes.h"
#include "setlist_store.h"

#include "features/lyrics_presentation/presentation_settings_codec.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

using namespace Qt::StringLiterals;

namespace melodeck::standin {

namespace {

// Compared with QString::size(), which counts UTF-16 units, so a character outside the basic
// plane, such as an emoji, uses up two of the 100.
constexpr qsizetype maxMediaNameLength = 100;

// The service's table of library files, by extension.
std::optional<QString> libraryContentType(const QString &extension)
{
    // Built on the first call and kept for later ones. An extension has to be listed here to be
    // uploaded, and its type decides whether the file counts as an image or a video.
    static const QHash<QString, QString> types{
        {u"jpg"_s, u"image/jpeg"_s},      {u"jpeg"_s, u"image/jpeg"_s},
        {u"png"_s, u"image/png"_s},       {u"webp"_s, u"image/webp"_s},
        {u"mp4"_s, u"video/mp4"_s},       {u"m4v"_s, u"video/x-m4v"_s},
        {u"mov"_s, u"video/quicktime"_s}, {u"webm"_s, u"video/webm"_s}};
    // An extension missing from the table gives an empty optional, which the upload turns into a
    // 422 answer. The lookup lowercases, so "JPG" and "jpg" both give image/jpeg.
    const auto found = types.constFind(extension.toLower());
    return found == types.cend() ? std::nullopt : std::optional(*found);
}

// Uploading, renaming and deleting take the right to edit set lists or the organisation.
Membership requireLibraryEditor(Database &db, qint64 organizationId, qint64 userId)
{
    // Membership is settled first. After that either of the two rights is enough, and the 403 is
    // raised when the member holds neither.
    const Membership member = requireMember(db, organizationId, userId);
    if (!member.can("can_edit_setlists") && !member.can("can_edit_organization"))
        throw ApiError(403, u"ORG_INSUFFICIENT_PERMISSIONS"_s, u"The library is read-only"_s);
    return member;
}

// Shared by upload and rename, so both keep the same rule. Trimming comes before both checks: a
// name of blanks counts as empty, and 100 characters with spaces around them still pass, while 101
// are refused. The caller must store the returned text, not the one it passed in.
QString readMediaName(const QString &text)
{
    const QString name = text.trimmed();
    if (name.isEmpty())
        throw validationError(u"name"_s, u"A media item needs a name"_s);
    if (name.size() > maxMediaNameLength)
        throw validationError(u"name"_s, u"The name is longer than 100 characters"_s);
    return name;
}

// Exactly "name", "client_upload_id" and "file", in this order, as the program sends them.
HttpReply uploadMedia(ServiceState &state, RouteContext &context)
{
    // The right is checked before the form is parsed, so a member who may not edit gets the 403
    // whatever the form holds.
    requireLibraryEditor(state.db, context.id(), context.userId());
    const QList<FormPart> parts = parseMultipart(context.request());
    const QStringList expected{u"name"_s, u"client_upload_id"_s, u"file"_s};
    QStringList names;
    for (const FormPart &part : parts)
        names.append(part.name);
    // List equality compares length, order and spelling, so a missing, extra, repeated or swapped
    // field fails here. The parts.at(0) to parts.at(2) calls below rely on this: past this test
    // there are exactly three parts.
    if (names != expected)
        throw validationError(names.value(qMin(names.size(), 2)),
                              u"The form must hold name, client_upload_id and file, in order"_s);
    const QString name = readMediaName(QString::fromUtf8(parts.at(0).data));
    const QString clientUploadId = QString::fromUtf8(parts.at(1).data).trimmed();
    if (clientUploadId.isEmpty())
        throw validationError(u"client_upload_id"_s, u"An upload needs its client upload id"_s);
    const FormPart &file = parts.at(2);
    // Just the text after the last dot counts: "Stage.Final.PNG" gives "png". The lowercase form
    // is also what gets stored, and the file's public address is later compared with it.
    const QString extension = QFileInfo(file.fileName).suffix().toLower();
    const std::optional<QString> type = libraryContentType(extension);
    if (!type || file.fileName.lastIndexOf(u'.') < 0)
        throw ApiError(422, u"MEDIA_INVALID_TYPE"_s, u"This kind of file is not taken"_s);
    // The declared type must equal the table's type as a whole, apart from case and outer blanks.
    // A file called a.png sent as image/jpeg is refused, and so is a type followed by parameters.
    if (QString::fromLatin1(file.contentType.trimmed()).toLower() != *type)
        throw ApiError(422, u"MEDIA_CONTENT_TYPE_MISMATCH"_s,
                       u"The content type does not fit the file's extension"_s);
    // storeMedia applies the same prefix test to the same type, so the size limit chosen here
    // agrees with the kind written to the row.
    const bool video = type->startsWith("video/"_L1);
    if (file.data.isEmpty())
        throw ApiError(422, u"MEDIA_EMPTY"_s, u"The file is empty"_s);
    if (file.data.size() > (video ? maxLibraryVideoBytes : maxLibraryImageBytes))
        throw ApiError(413, u"FILE_TOO_LARGE"_s, u"The file is too large"_s);
    // A repeated upload of the same pending file gives the item it made the first time.
    if (const auto earlier = state.db.one(
            u"SELECT * FROM media WHERE organization_id = ? AND client_upload_id = ?"_s,
            {context.id(), clientUploadId}))
        return HttpReply::content(mediaJson(state, *earlier), "Media uploaded");
    // Reached when no item of this organisation has the client upload id. The id is stored with
    // the row, which is what lets the lookup above find it when the upload is repeated. The row is
    // then read back, so the reply shows the stored values, with status 201 for a new item.
    const qint64 id = storeMedia(state, context.id(), context.userId(), name, extension, *type,
                                 file.data, clientUploadId);
    return HttpReply::content(
        mediaJson(state, *state.db.one(u"SELECT * FROM media WHERE id = ?"_s, {id})),
        "Media uploaded", 201);
}

// The set lists of the organisation whose slideshows show the item.
QList<qint64> setlistsShowing(Database &db, qint64 mediaId)
{
    // DISTINCT matters because a slideshow may show one item several times: the set list still
    // appears once here, and so gets one update after a rename or delete. Call this before the
    // setlist_media rows are deleted, or it finds nothing.
    QList<qint64> ids;
    for (const QSqlRecord &row :
         db.all(u"SELECT DISTINCT setlist_id FROM setlist_media WHERE media_id = ? ORDER BY 1"_s,
                {mediaId}))
        ids.append(row.value(0).toLongLong());
    return ids;
}

// Builds the slideshow for both the read route and the reply to a save, so the two have the same
// form. Rows come in order_index order. The media object is built afresh from the library row, so
// a new name shows up without the slideshow being saved again.
Json slideshowJson(ServiceState &state, qint64 setlistId)
{
    Json list = Json::array();
    for (const QSqlRecord &row :
         state.db.all(u"SELECT * FROM setlist_media WHERE setlist_id = ? ORDER BY order_index"_s,
                      {setlistId})) {
        // The column holds JSON text, written by dump() on saving or by the seeding code.
        // Json::parse throws on malformed text, so whatever else writes this column must store
        // valid JSON.
        const QByteArray settings = row.value(u"settings"_s).toByteArray();
        const QVariant mediaId = row.value(u"media_id"_s);
        // Stays JSON null for a countdown, which has no media id, and also when the id no longer
        // leads to a library row.
        Json media;
        if (!mediaId.isNull()) {
            if (const auto item = state.db.one(u"SELECT * FROM media WHERE id = ?"_s, {mediaId}))
                media = mediaJson(state, *item);
        }
        list.push_back({{"id", row.value(u"id"_s).toLongLong()},
                        {"setlist_id", setlistId},
                        {"type", row.value(u"type"_s).toString().toStdString()},
                        {"media_id", mediaId.isNull() ? Json() : Json(mediaId.toLongLong())},
                        {"order_index", row.value(u"order_index"_s).toLongLong()},
                        {"settings", Json::parse(settings.constBegin(), settings.constEnd())},
                        {"resolved", Json::object()},
                        {"media", media},
                        {"created_at", row.value(u"created_at"_s).toString().toStdString()}});
    }
    return list;
}

// One checked entry on its way from the request body to the table. mediaId is set for "media" and
// empty for "countdown"; saveSlideshow relies on that to decide which entries need the
// organisation check and which store NULL. The entry's place in the list is its order.
struct SlideshowItem
{
    QString type;
    std::optional<qint64> mediaId;
    Json settings;
};

// Returns the error without throwing it, so callers write "throw invalidItem(...)" and the
// compiler sees that the path ends there.
ApiError invalidItem(const QString &detail)
{
    return ApiError(422, u"SETLIST_MEDIA_INVALID_ITEM"_s, detail);
}

// The settings the program writes for an item of the kind: a countdown's style and timing, a
// media item's fit and background dim.
Json slideshowSettingsModel(LyricsPresentationCustomSlideType type)
{
    // Takes the settings of a default slide of the given type. The result serves as a pattern for
    // which keys exist and what kind of value each has; its values are not used as defaults for
    // the stored item.
    return presentationSlideSettings(LyricsPresentationCustomSlide({.type = type}));
}

// Only the settings the program writes, each of the kind it writes: nothing else is stored
// and served back to every member who opens the slideshow.
void requireSlideshowSettings(const QString &type, const Json &settings)
{
    // Both patterns are built once, on first use. The media pattern merges the keys of document
    // and video slides, because a "media" entry does not say which of the two its library item is.
    // An image may therefore carry a setting that belongs to videos.
    static const Json countdown =
        slideshowSettingsModel(LyricsPresentationCustomSlideType::countdown);
    static const Json media = [] {
        Json model = slideshowSettingsModel(LyricsPresentationCustomSlideType::document);
        model.update(slideshowSettingsModel(LyricsPresentationCustomSlideType::video));
        return model;
    }();
    const Json &model = type == "countdown"_L1 ? countdown : media;
    // Goes through the keys that were sent, so a setting left out is accepted and stays absent,
    // and an empty object passes. The key must be found in the pattern before model[key] is read,
    // since the pattern is const and cannot gain a missing key.
    for (const auto &[key, value] : settings.items()) {
        if (!model.contains(key))
            throw invalidItem(u"Unknown setting %1"_s.arg(QString::fromStdString(key)));
        if (!presentationSettingFits(key, model[key], value))
            throw invalidItem(
                u"The setting %1 has the wrong kind"_s.arg(QString::fromStdString(key)));
        // As the program's editor sets it; a larger count is served to every member.
        if (key == "countdown_duration_seconds" &&
            (value.get<double>() < 0 || value.get<double>() > 86400))
            throw invalidItem(u"The setting countdown_duration_seconds must lie in 0..86400"_s);
    }
}

// {"items": [...]}, each {"type": "countdown", "settings"} or {"type": "media", "media_id",
// "settings"} with exactly those keys.
QList<SlideshowItem> readSlideshow(RouteContext &context)
{
    const BodyReader body(context.body(), {"items"});
    QList<SlideshowItem> items;
    for (const Json &element : body.requiredArray("items")) {
        // The tests rely on short-circuit order: element["type"] is read after contains has
        // confirmed it, and the get calls below rely on the kinds checked here.
        if (!element.is_object() || !element.contains("type") || !element["type"].is_string() ||
            !element.contains("settings") || !element["settings"].is_object())
            throw invalidItem(u"An item needs a type and settings"_s);
        const QString type = QString::fromStdString(element["type"].get<std::string>());
        if (type == "countdown"_L1) {
            // The size completes the check for exact keys: type and settings are known to be
            // present, so two keys means nothing else. A media entry works the same way with
            // media_id as the third.
            if (element.size() != 2)
                throw invalidItem(u"A countdown holds only type and settings"_s);
            items.append({type, std::nullopt, element["settings"]});
        } else if (type == "media"_L1) {
            // A media_id of 7 is taken, while 7.0, "7" and null are refused, since the JSON
            // library does not count them as integers.
            if (element.size() != 3 || !element.contains("media_id") ||
                !element["media_id"].is_number_integer())
                throw invalidItem(u"A media item holds type, media_id and settings"_s);
            items.append({type, element["media_id"].get<qint64>(), element["settings"]});
        } else {
            throw invalidItem(u"Unknown item type"_s);
        }
        // Runs after the entry was appended, which does no harm: a throw leaves the function and
        // the whole list goes with it. Nothing has been written to the database at this point.
        requireSlideshowSettings(type, element["settings"]);
    }
    return items;
}

// Replaces the whole slideshow with the one sent. All checks, on rights, form and ownership of the
// media, come before the first write, so a refused request leaves the old slideshow as it was.
HttpReply saveSlideshow(ServiceState &state, RouteContext &context)
{
    const QSqlRecord setlist = requireWritableSetlist(state.db, context.id(), context.userId());
    const std::optional<qint64> organizationId = organizationOf(setlist);
    const QList<SlideshowItem> items = readSlideshow(context);
    // Collects the ids and throws after the loop, so one answer names all the entries that have to
    // go.
    Json foreign = Json::array();
    for (const SlideshowItem &item : items) {
        if (!item.mediaId)
            continue;
        const auto media =
            state.db.one(u"SELECT organization_id FROM media WHERE id = ?"_s, {*item.mediaId});
        // An unknown item and one from another organisation are reported alike. A set list without
        // an organisation makes this true for any media id, so such a set list can hold countdowns
        // only.
        if (!media || !organizationId || media->value(0).toLongLong() != *organizationId)
            foreign.push_back(*item.mediaId);
    }
    if (!foreign.empty())
        throw ApiError(422, u"SETLIST_MEDIA_WRONG_ORG"_s,
                       u"Media of another organisation cannot be shown"_s,
                       {{"media_ids", foreign}});
    // Delete and inserts belong to one transaction, so the slideshow is replaced as a unit. The
    // rows are new on each save: ids and created_at from before do not carry over.
    state.db.transaction([&] {
        state.db.run(u"DELETE FROM setlist_media WHERE setlist_id = ?"_s, {context.id()});
        qint64 order = 0;
        // Numbers the rows by their place in the request: countdown, media 7, countdown become
        // order_index 0, 1 and 2. A countdown binds a typed null, which slideshowJson recognises
        // with isNull().
        for (const SlideshowItem &item : items) {
            state.db.insert(
                u"INSERT INTO setlist_media (setlist_id, type, media_id, settings, order_index,"
                " created_at) VALUES (?, ?, ?, ?, ?, ?)"_s,
                {context.id(), item.type,
                 item.mediaId ? QVariant(*item.mediaId) : QVariant(QMetaType::fromType<qint64>()),
                 QString::fromStdString(item.settings.dump()), order++, state.nowText()});
        }
    });
    // Comes after the transaction, so whoever is told of the change and reads the slideshow finds
    // the new rows.
    state.setlistUpdated(context.id(), context.userId(), {u"media"_s});
    return HttpReply::content(slideshowJson(state, context.id()), "Slideshow saved");
}

// Reads the whole file into memory for the reply. The path may be a file on disk or a ":/"
// resource, as QFile opens both; one that cannot be opened becomes a 404.
HttpReply serveFile(const QString &path, const QByteArray &contentType)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ApiError(404, u"MEDIA_NOT_FOUND"_s, u"No such file"_s);
    return HttpReply{200, contentType, file.readAll(), {}};
}

} // namespace

// The handlers keep a reference to state, so it must outlive the router. Within them context.id()
// is the first {id} of the path and context.id(1) the second: in /organization/3/media/12 these
// are 3 and 12.
void addPresentationMediaRoutes(Router &router, ServiceState &state)
{
    router.add(u"GET"_s, u"/organization/{id}/media"_s, Access::Session,
               [&state](RouteContext &context) {
                   requireMember(state.db, context.id(), context.userId());
                   Json list = Json::array();
                   for (const QSqlRecord &row :
                        state.db.all(u"SELECT * FROM media WHERE organization_id = ? ORDER BY id"_s,
                                     {context.id()}))
                       list.push_back(mediaJson(state, row));
                   return HttpReply::content(list);
               });
    router.add(u"POST"_s, u"/organization/{id}/media"_s, Access::Session,
               [&state](RouteContext &context) { return uploadMedia(state, context); });
    router.add(u"GET"_s, u"/organization/{id}/media/{id}"_s, Access::Session,
               [&state](RouteContext &context) {
                   requireMember(state.db, context.id(), context.userId());
                   return HttpReply::content(
                       mediaJson(state, requireMediaOf(state.db, context.id(), context.id(1))));
               });
    router.add(u"PATCH"_s, u"/organization/{id}/media/{id}"_s, Access::Session,
               [&state](RouteContext &context) {
                   requireLibraryEditor(state.db, context.id(), context.userId());
                   // Called for its check alone. The UPDATE below selects by media id without the
                   // organisation, so this line is what ties the item to the organisation in the
                   // path.
                   requireMediaOf(state.db, context.id(), context.id(1));
                   const BodyReader body(context.body(), {"name"});
                   const QString name = readMediaName(body.requiredText("name"));
                   state.db.run(u"UPDATE media SET name = ?, updated_at = ? WHERE id = ?"_s,
                                {name, state.nowText(), context.id(1)});
                   // A slideshow's JSON contains the item's name, so a rename changes what these
                   // set lists show although their own rows stay the same.
                   for (const qint64 setlistId : setlistsShowing(state.db, context.id(1)))
                       state.setlistUpdated(setlistId, context.userId(), {u"media"_s});
                   return HttpReply::content(
                       mediaJson(state, requireMediaOf(state.db, context.id(), context.id(1))),
                       "Media renamed");
               });
    router.add(
        u"DELETE"_s, u"/organization/{id}/media/{id}"_s, Access::Session,
        [&state](RouteContext &context) {
            requireNoBody(context);
            requireLibraryEditor(state.db, context.id(), context.userId());
            // The record is kept because file_name is needed after the row is gone.
            const QSqlRecord media = requireMediaOf(state.db, context.id(), context.id(1));
            Json removed = Json::array();
            // Must be read before the deletes: it comes from the setlist_media rows that are about
            // to go, and both the reply and the updates at the end need it.
            const QList<qint64> setlists = setlistsShowing(state.db, context.id(1));
            for (const qint64 setlistId : setlists) {
                const auto row =
                    state.db.one(u"SELECT title FROM setlists WHERE id = ?"_s, {setlistId});
                removed.push_back({{"id", setlistId},
                                   {"title", row ? row->value(0).toString().toStdString() : ""}});
            }
            // The slideshow rows go before the library row, so no slideshow is left pointing at an
            // item that has been deleted. The order_index values of the remaining rows keep a gap,
            // which does not matter for sorting.
            state.db.run(u"DELETE FROM setlist_media WHERE media_id = ?"_s, {context.id(1)});
            state.db.run(u"DELETE FROM media WHERE id = ?"_s, {context.id(1)});
            QFile::remove(mediaFilePath(state, media.value(u"file_name"_s).toString()));
            for (const qint64 setlistId : setlists)
                state.setlistUpdated(setlistId, context.userId(), {u"media"_s});
            return HttpReply::content({{"id", context.id(1)}, {"removed_from_setlists", removed}},
                                      "Media deleted");
        });

    router.add(u"GET"_s, u"/setlist/{id}/media"_s, Access::Session,
               [&state](RouteContext &context) {
                   // Reading asks for a readable set list, whereas the PUT route goes through
                   // requireWritableSetlist.
                   requireReadableSetlist(state.db, context.id(), context.userId());
                   return HttpReply::content(slideshowJson(state, context.id()));
               });
    router.add(u"PUT"_s, u"/setlist/{id}/media"_s, Access::Session,
               [&state](RouteContext &context) { return saveSlideshow(state, context); });

    // The file host: public addresses, fetched without the session's headers.
    router.add(
        u"GET"_s, u"/media-files/{id}/{text}"_s, Access::Open, [&state](RouteContext &context) {
            const auto media = state.db.one(u"SELECT * FROM media WHERE id = ?"_s, {context.id()});
            if (!media)
                throw ApiError(404, u"MEDIA_NOT_FOUND"_s, u"No such file"_s);
            // All videos share one built-in picture. The 404 for images and for videos still in
            // processing matches mediaJson, which gives a null thumbnail_url in the same cases.
            if (context.text() == "thumbnail.jpg"_L1) {
                if (media->value(u"kind"_s).toString() != "video"_L1 ||
                    mediaProcessingStatus(state, *media) != "done"_L1)
                    throw ApiError(404, u"MEDIA_NOT_FOUND"_s, u"No thumbnail yet"_s);
                return serveFile(u":/standin/fixtures/presentation_clip_thumbnail.jpg"_s,
                                 "image/jpeg");
            }
            // The last part of the path must be the one mediaPublicUrl builds. For a row with
            // extension "mp4", "file.mp4" is served, while "file.mov" or the stored file name
            // gives a 404.
            if (context.text() != u"file."_s + media->value(u"extension"_s).toString())
                throw ApiError(404, u"MEDIA_NOT_FOUND"_s, u"No such file"_s);
            return serveFile(mediaFilePath(state, media->value(u"file_name"_s).toString()),
                             media->value(u"content_type"_s).toString().toLatin1());
        });
    router.add(u"GET"_s, u"/presentation-templates/{text}"_s, Access::Open,
               [](RouteContext &context) {
                   const QString name = context.text();
                   // The prefix limits this route to the template pictures, because other fixtures
                   // lie in the same resource folder, and refusing a slash keeps the name from
                   // leading into another one.
                   if (!name.startsWith("presentation_template_"_L1) || name.contains(u'/'))
                       throw ApiError(404, u"NOT_FOUND"_s, u"No such template"_s);
                   return serveFile(u":/standin/fixtures/"_s + name, "image/jpeg");
               });
}

} // namespace melodeck::standin
