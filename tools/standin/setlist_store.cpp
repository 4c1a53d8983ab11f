/*
 * Holds the access rules, input checks and JSON forms of set lists. The require functions return
 * quietly, some with the row they loaded, or throw an ApiError whose status and code tell the
 * client what was refused, so they belong before any write. Nearly all rules turn on
 * organizationOf(): without an organisation the set list is personal and its user_id decides, with
 * one the membership decides. The JSON builders check no access themselves and expect a row that
 * has already passed.
 */
#include "setlist_store.h"

#include "access.h"
#include "api_error.h"
#include "records.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace melodeck::standin {

namespace {

const QStringList setTypes{u"performance"_s, u"rehearsal"_s, u"studio_session"_s,
                           u"recording"_s,   u"workshop"_s,  u"practice"_s};

// Ends before WHERE so that the caller can add its own condition. The inner join leaves out a
// participant whose user row is gone.
QString participantSelect()
{
    return u"SELECT p.id, p.setlist_id, p.user_id, u.first_name, u.last_name,"
           " u.profile_photo_url, u.app_settings FROM setlist_participants p"
           " JOIN users u ON u.id = p.user_id"_s;
}

} // namespace

// Works on any row with an organization_id column, songs as well as set lists. SQL NULL becomes an
// empty optional, not organisation 0.
std::optional<qint64> organizationOf(const QSqlRecord &row)
{
    const QVariant value = row.value(u"organization_id"_s);
    return value.isNull() ? std::nullopt : std::optional<qint64>(value.toLongLong());
}

// Looks the row up without asking who wants it; requireReadableSetlist() adds that check.
QSqlRecord setlistRow(Database &db, qint64 setlistId)
{
    const auto row = db.one(u"SELECT * FROM setlists WHERE id = ?"_s, {setlistId});
    if (!row)
        throw ApiError(404, u"SETLIST_NOT_FOUND"_s, u"Set list not found"_s);
    return *row;
}

// Someone else's personal set list gives the same 404 as a missing one, so its existence stays
// hidden, while an organisation's gives 403. In an organisation the row's user_id counts for
// nothing: its creator too needs an accepted membership.
QSqlRecord requireReadableSetlist(Database &db, qint64 setlistId, qint64 userId)
{
    const QSqlRecord row = setlistRow(db, setlistId);
    const std::optional<qint64> organization = organizationOf(row);
    if (!organization) {
        if (row.value(u"user_id"_s).toLongLong() != userId)
            throw ApiError(404, u"SETLIST_NOT_FOUND"_s, u"Set list not found"_s);
        return row;
    }
    if (!db.one(u"SELECT 1 FROM members WHERE organization_id = ? AND user_id = ? AND status ="
                " 'ACCEPTED'"_s,
                {*organization, userId})) {
        throw ApiError(403, u"SETLIST_FORBIDDEN"_s, u"You are not a member of this organization"_s,
                       {{"organization_id", *organization}});
    }
    return row;
}

QSqlRecord requireWritableSetlist(Database &db, qint64 setlistId, qint64 userId)
{
    // Reading is checked first, so a user who may not even see the set list gets that error and
    // not one about permissions. For a personal set list this check is enough, as it lets only the
    // owner through.
    const QSqlRecord row = requireReadableSetlist(db, setlistId, userId);
    if (const std::optional<qint64> organization = organizationOf(row))
        requirePermission(requireMember(db, *organization, userId), "can_edit_setlists");
    return row;
}

void requireSetlistCreation(Database &db, std::optional<qint64> organizationId, qint64 userId)
{
    if (organizationId)
        requirePermission(requireMember(db, *organizationId, userId), "can_edit_setlists");
}

// No venue passes for either kind of set list. With a venue, a personal set list is always
// refused, and so is a venue of organisation 2 for a set list of organisation 3. An unknown venue
// gets the same answer as a foreign one.
void requireVenueOfOwner(Database &db, std::optional<qint64> venueId,
                         std::optional<qint64> organizationId)
{
    if (!venueId)
        return;
    const auto venue = db.one(u"SELECT organization_id FROM venues WHERE id = ?"_s, {*venueId});
    if (!venue || !organizationId || venue->value(0).toLongLong() != *organizationId) {
        throw ApiError(422, u"VENUE_NOT_IN_ORGANIZATION"_s,
                       u"The venue does not belong to the set list's organization"_s,
                       {{"venue_id", *venueId}});
    }
}

// The user id here is the person to be added, not the one asking; the asker's right to edit has to
// be checked separately.
void requireParticipantCandidate(Database &db, const QSqlRecord &setlist, qint64 userId)
{
    const std::optional<qint64> organization = organizationOf(setlist);
    if (!organization) {
        throw ApiError(422, u"SETLIST_PERSONAL"_s, u"A personal set list has no participants"_s);
    }
    if (!db.one(u"SELECT 1 FROM members WHERE organization_id = ? AND user_id = ? AND status ="
                " 'ACCEPTED'"_s,
                {*organization, userId})) {
        throw ApiError(422, u"SETLIST_PARTICIPANT_NOT_MEMBER"_s,
                       u"Only accepted members can take part"_s, {{"user_id", userId}});
    }
}

// Call before inserting, with the number of songs about to be added: 498 held and 2 more make 500
// and pass, 3 more make 501 and are refused. The count takes entries whose song is marked deleted
// too, so it can exceed the song_count in setlistJson().
void requireRoom(Database &db, qint64 setlistId, qsizetype adding)
{
    const qint64 held =
        db.count(u"SELECT COUNT(*) FROM setlist_songs WHERE setlist_id = ?"_s, {setlistId});
    if (held + adding > maxSetlistSongs)
        throw validationError(u"songs"_s,
                              u"A set list holds at most %1 songs"_s.arg(maxSetlistSongs));
}

QSqlRecord requireSongForSetlist(Database &db, const QSqlRecord &setlist, qint64 songId,
                                 qint64 userId)
{
    // Being able to read a song is not enough: a member of two organisations may read songs of
    // both, but a set list takes only those of its own.
    const QSqlRecord song = requireReadableSong(db, songId, userId);
    const std::optional<qint64> setOrganization = organizationOf(setlist);
    const std::optional<qint64> songOrganization = organizationOf(song);
    // Both sides are optionals, so a personal song never equals a set organisation. For a personal
    // set list the song must have no organisation and the same user_id.
    const bool fits = setOrganization ? songOrganization == setOrganization
                                      : !songOrganization &&
                                            song.value(u"user_id"_s) == setlist.value(u"user_id"_s);
    if (!fits) {
        throw ApiError(422, u"SETLIST_SONG_FOREIGN"_s,
                       u"The song belongs to another library than the set list"_s,
                       {{"song_id", songId}});
    }
    return song;
}

QString readSetlistDate(const QString &text)
{
    // Checks the shape alone; a day such as the 30th of February passes here and is refused by the
    // parse below. A fraction needs three or six digits.
    static const QRegularExpression pattern(
        u"^\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}:\\d{2}(\\.\\d{3}(\\d{3})?)?Z$"_s);
    const auto refuse = [] {
        return validationError(u"performance_date"_s,
                               u"performance_date must be a UTC time ending in Z"_s);
    };
    if (!pattern.match(text).hasMatch())
        throw refuse();
    // Microseconds are kept to milliseconds, as the service stores them.
    QString instant = text.chopped(1);
    // Cuts, does not round: in a time ending 19:30:00.123456 the dot is at index 19, so 23
    // characters stay and the end reads 00.123.
    if (const qsizetype dot = instant.indexOf(u'.'); dot >= 0)
        instant.truncate(dot + 4);
    // The Z taken off above goes back on so that Qt reads the text as UTC and not as local time.
    const QDateTime parsed = QDateTime::fromString(instant + u'Z', Qt::ISODateWithMs);
    if (!parsed.isValid())
        throw refuse();
    return ServiceState::isoText(parsed);
}

// No value passes, as do -24 and 24 themselves; 25 is refused. The field name appears in the
// error, so pass the request's own name for it.
void requireTransposeSteps(std::optional<qint64> steps, const char *field)
{
    if (steps && (*steps < -24 || *steps > 24)) {
        const QString name = QString::fromLatin1(field);
        throw validationError(name, name + u" must lie in -24..24"_s);
    }
}

// The match is exact, case included: "Rehearsal" is refused.
QString readSetType(const QString &text)
{
    if (!setTypes.contains(text))
        throw validationError(u"set_type"_s, u"Unknown set type %1"_s.arg(text));
    return text;
}

Json participantJson(const QSqlRecord &participant)
{
    // Parsing with exceptions off turns empty or broken settings into a discarded value, so one
    // user's bad settings give a null theme and do not fail the whole set list.
    Json settings =
        Json::parse(participant.value(u"app_settings"_s).toString().toStdString(), nullptr, false);
    const bool hasTheme = settings.is_object() && settings.contains("app_theme_index");
    return {
        {"id", participant.value(u"id"_s).toLongLong()},
        {"user_id", participant.value(u"user_id"_s).toLongLong()},
        {"first_name", textOrNull(participant.value(u"first_name"_s))},
        {"last_name", textOrNull(participant.value(u"last_name"_s))},
        {"profile_photo_url", textOrNull(participant.value(u"profile_photo_url"_s))},
        {"app_theme_index", hasTheme ? settings["app_theme_index"] : Json(nullptr)},
    };
}

Json setlistSongJson(Database &db, const QSqlRecord &entry, qint64 viewerId)
{
    // The viewer is bound first because songSelect() has a placeholder of its own ahead of the
    // WHERE; swapping the two values would look up the wrong song.
    const auto song =
        db.one(songSelect() + u" WHERE s.id = ?"_s, {viewerId, entry.value(u"song_id"_s)});
    Json json{
        {"id", entry.value(u"id"_s).toLongLong()},
        {"setlist_id", entry.value(u"setlist_id"_s).toLongLong()},
        {"song_id", entry.value(u"song_id"_s).toLongLong()},
        {"order_index", entry.value(u"order_index"_s).toLongLong()},
        {"transpose_steps", entry.value(u"transpose_steps"_s).toLongLong()},
    };
    // If the song row is gone, the entry keeps its own fields and lacks the song ones. Otherwise
    // title, content and key appear both flat and inside "song", taken from one body so that they
    // agree.
    if (song) {
        const Json songBody = songJson(*song);
        json["song_title"] = songBody["title"];
        json["song_alternative_title"] = songBody["alternative_title"];
        json["song_content"] = songBody["content"];
        json["song_original_key"] = songBody["original_key"];
        json["song"] = songBody;
    }
    return json;
}

Json setlistJson(Database &db, const QSqlRecord &setlist, qint64 viewerId, bool withSongs)
{
    const qint64 id = setlist.value(u"id"_s).toLongLong();
    Json participants = Json::array();
    bool viewerTakesPart = false;
    for (const QSqlRecord &row :
         db.all(participantSelect() + u" WHERE p.setlist_id = ? ORDER BY p.id"_s, {id})) {
        // Once true it stays true, so the viewer may stand anywhere in the list.
        viewerTakesPart = viewerTakesPart || row.value(u"user_id"_s).toLongLong() == viewerId;
        participants.push_back(participantJson(row));
    }
    // Chat exists for organisation sets alone, and being its participant also needs a place in the
    // participants list.
    const bool organizationSet = organizationOf(setlist).has_value();
    Json json{
        {"id", id},
        {"title", setlist.value(u"title"_s).toString().toStdString()},
        {"performance_date", textOrNull(setlist.value(u"performance_date"_s))},
        {"reminder_minutes_before", intOrNull(setlist.value(u"reminder_minutes_before"_s))},
        {"venue_id", intOrNull(setlist.value(u"venue_id"_s))},
        {"user_id", setlist.value(u"user_id"_s).toLongLong()},
        {"organization_id", intOrNull(setlist.value(u"organization_id"_s))},
        {"set_type", setlist.value(u"set_type"_s).toString().toStdString()},
        {"created_at", setlist.value(u"created_at"_s).toString().toStdString()},
        {"updated_at", setlist.value(u"updated_at"_s).toString().toStdString()},
        {"participants", participants},
        {"unread_chat_count", 0},
        {"is_chat_participant", organizationSet && viewerTakesPart},
        {"chat_available", organizationSet},
        {"song_count",
         db.count(u"SELECT COUNT(*) FROM setlist_songs e JOIN songs s ON s.id = e.song_id"
                  " WHERE e.setlist_id = ? AND s.deleted_at IS NULL"_s,
                  {id})},
        {"has_active_session",
         db.count(u"SELECT COUNT(*) FROM live_sessions WHERE setlist_id = ? AND ended_at IS NULL"_s,
                  {id}) > 0},
    };
    // Uses the same filter on deleted songs as song_count above, so the number matches the list.
    // The id settles equal order_index values. Every entry costs a further song query, so leave
    // the songs out where only the summary is needed.
    if (withSongs) {
        Json songs = Json::array();
        for (const QSqlRecord &entry :
             db.all(u"SELECT e.* FROM setlist_songs e JOIN songs s ON s.id = e.song_id WHERE"
                    " e.setlist_id = ? AND s.deleted_at IS NULL ORDER BY e.order_index, e.id"_s,
                    {id}))
            songs.push_back(setlistSongJson(db, entry, viewerId));
        json["songs"] = songs;
    }
    return json;
}

} // namespace melodeck::standin
