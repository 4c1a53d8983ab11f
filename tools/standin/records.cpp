/*
 * Turns database rows into the JSON objects of the service's replies. The functions hold no state
 * and mostly read only the row they are given, so the caller's query must supply the columns,
 * including the joined and renamed ones; songSelect() is the query that fits songJson. Only the
 * organisation and songbook functions take the database, each for a count. Access is not checked
 * here and has to be settled by the caller.
 */
#include "records.h"

#include "models/api/user_app_settings_response.h"

using namespace Qt::StringLiterals;

namespace melodeck::standin {

namespace {

// Nullable columns go through this function and the next. Reading them directly would blur the
// difference, since toString() makes an empty text of NULL and toLongLong() makes 0.
Json text(const QSqlRecord &row, const char *column)
{
    return textOrNull(row.value(QLatin1StringView(column)));
}

Json integer(const QSqlRecord &row, const char *column)
{
    return intOrNull(row.value(QLatin1StringView(column)));
}

// Reads a column that holds JSON as text without ever throwing on bad content: NULL and malformed
// text both give the fallback. Valid JSON is returned whatever its kind, so a caller that expects
// an object may still get a list or null.
Json parsedOr(const QVariant &value, Json fallback)
{
    if (value.isNull())
        return fallback;
    const std::string textValue = value.toString().toStdString();
    Json parsed = Json::parse(textValue, nullptr, false);
    return parsed.is_discarded() ? fallback : parsed;
}

// Each name serves as both the database column and the JSON key. A permission added here appears
// in members and invitations alike, and the queries behind both must select its column, as a
// missing one would read as false.
constexpr const char *permissions[] = {"can_edit_organization", "can_edit_songs",
                                       "can_edit_songbooks",    "can_edit_setlists",
                                       "can_invite_members",    "can_copy_out_of_organization"};

} // namespace

// Takes the id of the stored image, not of the record that uses it: id 17 gives the base address
// followed by /media/17.
QString imageUrl(const QString &baseUrl, qint64 imageId)
{
    return baseUrl + u"/media/%1"_s.arg(imageId);
}

Json userJson(const QSqlRecord &user)
{
    // The stored settings pass through the program's own response type, so the reply holds what
    // that type writes rather than the raw text of the column.
    const Json stored = parsedOr(user.value(u"app_settings"_s), Json::object());
    return {
        {"id", user.value(u"id"_s).toLongLong()},
        {"email", text(user, "email")},
        {"first_name", text(user, "first_name")},
        {"last_name", text(user, "last_name")},
        {"profile_photo_url", text(user, "profile_photo_url")},
        {"language_code", user.value(u"language_code"_s).toString().toStdString()},
        {"app_settings", UserAppSettingsResponse::fromJson(stored).toJson()},
        {"admin", user.value(u"admin"_s).toBool()},
    };
}

Json organizationJson(Database &db, const QSqlRecord &organization)
{
    const qint64 id = organization.value(u"id"_s).toLongLong();
    return {
        {"id", id},
        {"name", text(organization, "name")},
        {"owner_id", organization.value(u"owner_id"_s).toLongLong()},
        {"organization_type", text(organization, "organization_type")},
        {"image_url", text(organization, "image_url")},
        {"created_at", text(organization, "created_at")},
        {"updated_at", text(organization, "updated_at")},
        {"member_count", db.count(u"SELECT COUNT(*) FROM members WHERE organization_id = ? AND"
                                  " status = 'ACCEPTED'"_s,
                                  {id})},
    };
}

// Needs a member's row joined with the person's details: the email, names, photo and app_settings
// are read from the same record as the status and role.
Json memberJson(const QSqlRecord &member)
{
    // Only the theme index is taken from the person's settings; the rest stays out of the reply.
    // Since parsedOr may return something other than an object, both the kind and the key are
    // tested before the value is read, and otherwise the index is null.
    const Json settings = parsedOr(member.value(u"app_settings"_s), Json::object());
    Json json{
        {"id", member.value(u"id"_s).toLongLong()},
        {"organization_id", member.value(u"organization_id"_s).toLongLong()},
        {"user_id", member.value(u"user_id"_s).toLongLong()},
        {"status", text(member, "status")},
        {"role", text(member, "role")},
        {"joined_at", text(member, "joined_at")},
        {"email", text(member, "email")},
        {"first_name", text(member, "first_name")},
        {"last_name", text(member, "last_name")},
        {"profile_photo_url", text(member, "profile_photo_url")},
        {"app_theme_index", settings.is_object() && settings.contains("app_theme_index")
                                ? settings["app_theme_index"]
                                : Json(nullptr)},
    };
    for (const char *permission : permissions)
        json[permission] = member.value(QLatin1StringView(permission)).toBool();
    return json;
}

// Describes the same membership as memberJson, but for the person invited: it needs the
// organisation's name and image joined to the row and leaves out the role and the person's names.
Json invitationJson(const QSqlRecord &member)
{
    Json json{
        {"id", member.value(u"id"_s).toLongLong()},
        {"organization_id", member.value(u"organization_id"_s).toLongLong()},
        {"organization_name", text(member, "organization_name")},
        {"organization_image_url", text(member, "organization_image_url")},
        {"user_id", member.value(u"user_id"_s).toLongLong()},
        {"email", text(member, "email")},
        {"status", text(member, "status")},
        {"joined_at", text(member, "joined_at")},
    };
    for (const char *permission : permissions)
        json[permission] = member.value(QLatin1StringView(permission)).toBool();
    return json;
}

Json venueJson(const QSqlRecord &venue)
{
    Json json{
        {"id", venue.value(u"id"_s).toLongLong()},
        {"name", text(venue, "name")},
        {"organization_id", venue.value(u"organization_id"_s).toLongLong()},
        {"created_at", text(venue, "created_at")},
        {"updated_at", text(venue, "updated_at")},
    };
    // A venue without an address has no such key at all, unlike the other texts here, so a reader
    // must test for the key and not only for null.
    if (!venue.value(u"address"_s).isNull())
        json["address"] = text(venue, "address");
    return json;
}

// Two ids meet here: "id" is the entry in the organisation's list, while the address is built from
// image_id, the stored picture. An entry 4 that uses picture 17 is fetched under /media/17.
Json backgroundImageJson(const QSqlRecord &image, const QString &baseUrl)
{
    return {
        {"id", image.value(u"id"_s).toLongLong()},
        {"organization_id", image.value(u"organization_id"_s).toLongLong()},
        {"name", text(image, "name")},
        {"public_url", imageUrl(baseUrl, image.value(u"image_id"_s).toLongLong()).toStdString()},
        {"extension", text(image, "extension")},
        {"content_type", text(image, "content_type")},
        {"size_bytes", integer(image, "size_bytes")},
        {"uploaded_by_user_id", integer(image, "uploaded_by_user_id")},
        {"created_at", text(image, "created_at")},
        {"updated_at", text(image, "created_at")},
    };
}

// Callers append their own conditions, and the user's id must be bound first because its
// placeholder comes before theirs. It stands in the ON clause so that songs this user never opened
// stay in the result with a null last_opened_at. Recordings are counted in a subquery, as joining
// them would repeat the song once per recording. Deleted songs are not filtered out.
QString songSelect()
{
    return u"SELECT s.*, u.first_name AS creator_first_name, u.last_name AS creator_last_name,"
           " u.profile_photo_url AS creator_photo, o.opened_at AS last_opened_at,"
           " (SELECT COUNT(*) FROM recordings r WHERE r.song_id = s.id) AS recordings_count"
           " FROM songs s JOIN users u ON u.id = s.user_id"
           " LEFT JOIN song_opens o ON o.song_id = s.id AND o.user_id = ?"_s;
}

Json songJson(const QSqlRecord &song)
{
    // Trimming covers a missing half: "Ann" without a last name gives "Ann " and then "Ann". If
    // both are missing only the space is left, and full_name becomes null rather than an empty
    // text.
    const QString first = song.value(u"creator_first_name"_s).toString();
    const QString last = song.value(u"creator_last_name"_s).toString();
    const QString fullName = (first + u' ' + last).trimmed();
    // Null stands for no validation as well as for text that cannot be parsed. Tags fall back to
    // an empty list instead, so a reader can loop over them without a null check.
    const Json validation = parsedOr(song.value(u"chord_validation"_s), nullptr);
    return {
        {"id", song.value(u"id"_s).toLongLong()},
        {"title", text(song, "title")},
        {"alternative_title", text(song, "alternative_title")},
        {"content", text(song, "content")},
        {"artist", text(song, "artist")},
        {"tempo_bpm", integer(song, "tempo_bpm")},
        {"time_signature", text(song, "time_signature")},
        {"description", text(song, "description")},
        {"note", text(song, "note")},
        {"original_key", text(song, "original_key")},
        {"tone_range_low", text(song, "tone_range_low")},
        {"tone_range_high", text(song, "tone_range_high")},
        {"audio_url", text(song, "audio_url")},
        {"recordings_count", song.value(u"recordings_count"_s).toLongLong()},
        {"user_id", song.value(u"user_id"_s).toLongLong()},
        {"creator",
         {{"id", song.value(u"user_id"_s).toLongLong()},
          {"full_name", fullName.isEmpty() ? Json(nullptr) : Json(fullName.toStdString())},
          {"first_name", text(song, "creator_first_name")},
          {"last_name", text(song, "creator_last_name")},
          {"profile_photo_url", text(song, "creator_photo")}}},
        {"organization_id", integer(song, "organization_id")},
        {"original_song_id", integer(song, "original_song_id")},
        {"tags", parsedOr(song.value(u"tags"_s), Json::array())},
        {"is_favorite", song.value(u"is_favorite"_s).toBool()},
        {"last_opened_at", text(song, "last_opened_at")},
        {"created_at", text(song, "created_at")},
        {"updated_at", text(song, "updated_at")},
        {"version", song.value(u"version"_s).toLongLong()},
        {"chord_validation", validation},
        {"notation", nullptr},
    };
}

// Needs a songSelect() row too, since it builds the full song and copies a part of it, which keeps
// the shared fields equal in both replies. The content and the musical details are left out. The
// end of the restore period is not in the row, so the caller works it out and passes it in.
Json recentlyDeletedSongJson(const QSqlRecord &song, const QString &restoreExpiresAt)
{
    Json json = songJson(song);
    return {
        {"id", json["id"]},
        {"title", json["title"]},
        {"alternative_title", json["alternative_title"]},
        {"artist", json["artist"]},
        {"user_id", json["user_id"]},
        {"creator", json["creator"]},
        {"organization_id", json["organization_id"]},
        {"is_favorite", json["is_favorite"]},
        {"tags", json["tags"]},
        {"recordings_count", json["recordings_count"]},
        {"created_at", json["created_at"]},
        {"updated_at", json["updated_at"]},
        {"deleted_at", text(song, "deleted_at")},
        {"restore_expires_at", restoreExpiresAt.toStdString()},
    };
}

// The count joins the songs to skip deleted ones, whose membership rows may still exist: five
// memberships with one deleted song give 4. It runs one query per songbook.
Json songbookJson(Database &db, const QSqlRecord &songbook)
{
    const qint64 id = songbook.value(u"id"_s).toLongLong();
    return {
        {"id", id},
        {"name", text(songbook, "name")},
        {"cover_color", text(songbook, "cover_color")},
        {"cover_icon", text(songbook, "cover_icon")},
        {"cover_image_url", text(songbook, "cover_image_url")},
        {"user_id", songbook.value(u"user_id"_s).toLongLong()},
        {"organization_id", integer(songbook, "organization_id")},
        {"created_at", text(songbook, "created_at")},
        {"updated_at", text(songbook, "updated_at")},
        {"song_count", db.count(u"SELECT COUNT(*) FROM songbook_songs m JOIN songs s ON s.id ="
                                " m.song_id WHERE m.songbook_id = ? AND s.deleted_at IS NULL"_s,
                                {id})},
    };
}

// Here "id" is the membership's own and "song_id" the song's, so the two must not be swapped in
// later requests. The song arrives as finished JSON and is embedded unchanged, which leaves its
// form to the caller.
Json songbookSongJson(const QSqlRecord &membership, const Json &song)
{
    return {
        {"id", membership.value(u"id"_s).toLongLong()},
        {"songbook_id", membership.value(u"songbook_id"_s).toLongLong()},
        {"song_id", membership.value(u"song_id"_s).toLongLong()},
        {"order_index", membership.value(u"order_index"_s).toLongLong()},
        {"added_at", text(membership, "added_at")},
        {"song", song},
    };
}

} // namespace melodeck::standin
