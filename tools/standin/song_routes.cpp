/*
 * Serves the song endpoints: listing, reading, creating, editing, soft deletion and revival,
 * opening marks, tag suggestions and bulk copying. A handler typically reads its query or body
 * against a fixed key list, checks membership or permission, runs SQL with bound values and
 * answers with the song read back through songById. Deletion only stamps deleted_at, so list
 * queries have to filter on it and revival has only to clear it. The copy preview and the copy
 * itself share targetOrganization, copySource and targetFilter, so both hold sources and targets
 * to the same rules.
 */
#include "access.h"
#include "api_error.h"
#include "body_reader.h"
#include "records.h"
#include "routes.h"
#include "song_query.h"
#include "song_writes.h"

using namespace Qt::StringLiterals;

namespace melodeck::standin {

namespace {

// Shared by revival and the recently deleted list, so the deadline the list shows is the one
// revival enforces. A song deleted on 1 June at 10:00 can be revived until 1 July at 10:00.
constexpr int restoreDays = 30;

// The optional text columns a write may set or clear, by their wire keys.
constexpr const char *optionalTextKeys[] = {
    "alternative_title", "artist",         "time_signature",  "description", "note",
    "original_key",      "tone_range_low", "tone_range_high", "audio_url"};

// Looks a song up by id alone, with no condition on access or deletion. Callers therefore run the
// matching require check first, or have just written the row themselves.
Json songById(Database &db, qint64 songId, qint64 viewer)
{
    // The viewer is bound before the song id because songSelect() brings a placeholder of its own
    // ahead of the WHERE.
    const auto row = db.one(songSelect() + u" WHERE s.id = ?"_s, {viewer, songId});
    if (!row)
        throw ApiError(404, u"SONG_NOT_FOUND"_s, u"Song not found"_s);
    return songJson(*row);
}

// Maps the wire sort names to SQL expressions, so text from the request never becomes part of the
// statement. Sorting by last_opened_at needs a table aliased `o` in the FROM part, which each
// query using this order has to supply.
QString songOrder(const QueryReader &query)
{
    return sortClause(query,
                      {{u"title"_s, u"s.title COLLATE NOCASE"_s},
                       {u"created_at"_s, u"s.created_at"_s},
                       {u"last_opened_at"_s, u"o.opened_at"_s}},
                      u"s.id"_s);
}

// The blank test trims but the length test does not: 200 letters and a trailing space make 201 and
// are refused. The length counts UTF-16 units, so a character outside the basic plane, such as
// most emoji, counts as two.
void checkTitle(const QString &title)
{
    if (title.trimmed().isEmpty() || title.size() > 200)
        throw validationError(u"title"_s, u"The title must have 1 to 200 characters"_s);
}

// No tempo passes. 0 is refused here, so a caller that lets 0 mean "clear" must turn it into no
// value first, as the PUT handler does; on creation 0 is an error.
void checkTempo(const std::optional<qint64> &tempo)
{
    if (tempo && (*tempo < 1 || *tempo > 400))
        throw validationError(u"tempo_bpm"_s, u"tempo_bpm must be between 1 and 400"_s);
}

// Turns the `target` object of a copy request into an organisation id, or no value for the user's
// own songs. An organisation is returned only after the user proved to be a member who may edit
// songs there, so callers can write to it without asking again.
std::optional<qint64> targetOrganization(ServiceState &state, const Json &target, qint64 userId)
{
    const BodyReader reader(target, {"type", "organization_id"});
    const QString type = reader.requiredText("type");
    // Returns before organization_id is read, so an id sent along with a personal target has no
    // effect.
    if (type == "personal"_L1)
        return std::nullopt;
    if (type != "organization"_L1)
        throw validationError(u"target.type"_s, u"Unknown target type"_s);
    const qint64 organizationId = reader.requiredInt("organization_id");
    requirePermission(requireMember(state.db, organizationId, userId), "can_edit_songs");
    return organizationId;
}

// A source the user may copy into the target.
QSqlRecord copySource(ServiceState &state, qint64 songId, qint64 userId,
                      const std::optional<qint64> &target)
{
    // Being able to read the song comes first; the rules below then depend on where it lives. From
    // organisation 5, a copy to 5 is refused, while a copy to 7 or to the user's own songs needs
    // the right to copy out of 5. A personal song may go to an organisation but not back among
    // personal songs.
    const QSqlRecord song = requireReadableSong(state.db, songId, userId);
    const QVariant organization = song.value(u"organization_id"_s);
    if (organization.isNull() && !target)
        throw ApiError(422, u"SONG_COPY_SAME_PERSONAL"_s, u"The song is already yours"_s);
    if (!organization.isNull() && target && organization.toLongLong() == *target)
        throw ApiError(422, u"SONG_COPY_SAME_ORG"_s, u"The song is already there"_s);
    // This permission is asked of the source's organisation. The one for the target was already
    // checked in targetOrganization.
    if (!organization.isNull()) {
        requirePermission(requireMember(state.db, organization.toLongLong(), userId),
                          "can_copy_out_of_organization");
    }
    return song;
}

// Starts from an explicit array so that no tags are stored as `[]` and not as `null`. The tag
// suggestions later expand this stored text with json_each.
Json tagsJson(const QStringList &tags)
{
    Json list = Json::array();
    for (const QString &tag : tags)
        list.push_back(tag.toStdString());
    return list;
}

// The live songs of the copy target: those of the organisation, or the user's personal ones. The
// preview searches it for equal titles and the copy uses it to confirm the song to overwrite, so
// what the preview offers is what the copy accepts.
SqlFilter targetFilter(const std::optional<qint64> &target, qint64 userId)
{
    SqlFilter filter;
    filter.add(u"s.deleted_at IS NULL"_s);
    // A song in an organisation also carries a user_id, that of its creator. Without the NULL test
    // the personal branch would take in songs the user created for organisations.
    if (target)
        filter.add(u"s.organization_id = ?"_s, {*target});
    else
        filter.add(u"s.organization_id IS NULL AND s.user_id = ?"_s, {userId});
    return filter;
}

} // namespace

// The handlers capture `state` by reference and run long after this function returns, so the state
// must outlive the router's use of them.
void addSongRoutes(Router &router, ServiceState &state)
{
    router.add(u"GET"_s, u"/song"_s, Access::Session, [&state](RouteContext &context) {
        const QueryReader query(context.request().query,
                                {"scope", "organization_id", "songbook_id", "songbook_unfiled",
                                 "tags", "search", "search_in", "sort_by", "sort_order", "page",
                                 "page_size"});
        const qint64 page = query.integer("page", 1, 1, 1'000'000);
        const qint64 size = query.integer("page_size", 20, 1, 2000);
        // One filter serves both the count and the page, so the total always describes the same
        // set of songs as the items. The count binds only the filter's values, since it does not
        // use songSelect() and its extra placeholder.
        const SqlFilter filter = songListFilter(state, query, context.userId());
        const qint64 total =
            state.db.count(u"SELECT COUNT(*) FROM songs s"_s + filter.where(), filter.values);
        // The values follow the order of the placeholders in the text: the viewer in songSelect(),
        // the filter's own, then limit and offset. Page 3 with size 20 skips (3 - 1) * 20 = 40
        // rows.
        Json items = Json::array();
        for (const QSqlRecord &row :
             state.db.all(songSelect() + filter.where() + songOrder(query) + u" LIMIT ? OFFSET ?"_s,
                          QVariantList{context.userId()} + filter.values +
                              QVariantList{size, (page - 1) * size}))
            items.push_back(songJson(row));
        return HttpReply::page(items, page, size, total);
    });

    // Takes the same filters and order as the list but returns every match at once, with just the
    // ids, so page and page_size are not among its keys.
    router.add(u"GET"_s, u"/song/ids"_s, Access::Session, [&state](RouteContext &context) {
        const QueryReader query(context.request().query,
                                {"scope", "organization_id", "songbook_id", "songbook_unfiled",
                                 "tags", "search", "search_in", "sort_by", "sort_order"});
        const SqlFilter filter = songListFilter(state, query, context.userId());
        Json items = Json::array();
        // The join is there for songOrder, which may sort by `o.opened_at`. The user test belongs
        // in the ON part: in the WHERE it would drop each song this user has never opened. Its
        // value is bound first because the join precedes the filter.
        for (const QSqlRecord &row :
             state.db.all(u"SELECT s.id, s.organization_id FROM songs s LEFT JOIN song_opens o"
                          " ON o.song_id = s.id AND o.user_id = ?"_s +
                              filter.where() + songOrder(query),
                          QVariantList{context.userId()} + filter.values))
            items.push_back(
                {{"id", row.value(0).toLongLong()}, {"organization_id", intOrNull(row.value(1))}});
        const qint64 total = static_cast<qint64>(items.size());
        // Reports everything as page 1. With no matches the page size is given as 1, so that it is
        // never zero.
        return HttpReply::page(items, 1, std::max<qint64>(total, 1), total);
    });

    router.add(u"GET"_s, u"/song/{id}"_s, Access::Session, [&state](RouteContext &context) {
        QueryReader(context.request().query, {});
        requireReadableSong(state.db, context.id(), context.userId());
        return HttpReply::content(songById(state.db, context.id(), context.userId()));
    });

    // Creates a personal song, or one in an organisation when organization_id is given. All checks
    // come before the single INSERT, so a refused request leaves nothing behind.
    router.add(u"POST"_s, u"/song"_s, Access::Session, [&state](RouteContext &context) {
        requireChordSchema(context.request());
        const BodyReader body(context.body(),
                              {"title", "content", "alternative_title", "artist", "tempo_bpm",
                               "time_signature", "description", "note", "original_key",
                               "tone_range_low", "tone_range_high", "audio_url", "is_favorite",
                               "organization_id", "tags"});
        const QString title = body.requiredText("title");
        checkTitle(title);
        const QString content = body.requiredText("content");
        const auto tempo = body.optionalInt("tempo_bpm");
        checkTempo(tempo);
        const auto organizationId = body.optionalInt("organization_id");
        // A member without the right to edit songs cannot add any either. Without an organisation
        // there is nothing to check, as the song belongs to the caller.
        if (organizationId) {
            requirePermission(requireMember(state.db, *organizationId, context.userId()),
                              "can_edit_songs");
        }
        // The values are purely positional. These two, the nine of optionalTextKeys in their
        // order, and the eight appended below must line up with the 19 columns of the INSERT;
        // reordering that key list alone would put texts in the wrong columns.
        QVariantList values{title, content};
        for (const char *key : optionalTextKeys)
            values.append(nullable(body.optionalText(key)));
        // A new song has no earlier content to compare with, hence the empty third argument; an
        // edit passes the stored text there.
        const Json validation =
            validateSongText(state, content, std::nullopt, body.optionalText("original_key"));
        const Json tags =
            tagsJson(cleanTags(body.optionalTextList("tags").value_or(QStringList())));
        values << nullable(tempo) << context.userId() << nullable(organizationId)
               << QString::fromStdString(tags.dump())
               << body.optionalBool("is_favorite").value_or(false)
               << QString::fromStdString(validation.dump()) << state.nowText() << state.nowText();
        const qint64 id = state.db.insert(
            u"INSERT INTO songs (title, content, alternative_title, artist, time_signature,"
            " description, note, original_key, tone_range_low, tone_range_high, audio_url,"
            " tempo_bpm, user_id, organization_id, tags, is_favorite, chord_validation,"
            " created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?,"
            " ?, ?)"_s,
            values);
        // Reading the row back, instead of echoing the body, puts the cleaned tags and any column
        // defaults in the reply.
        return HttpReply::content(songById(state.db, id, context.userId()), "Song created", 201);
    });

    // A partial update: a key missing from the body leaves its column alone, while the text keys
    // and the tempo can be cleared. The SET list is built from the keys that are present.
    router.add(u"PUT"_s, u"/song/{id}"_s, Access::Session, [&state](RouteContext &context) {
        requireChordSchema(context.request());
        const QSqlRecord song = requireWritableSong(state.db, context.id(), context.userId());
        const BodyReader body(
            context.body(), {"base_song_version", "title", "content", "alternative_title", "artist",
                             "tempo_bpm", "time_signature", "description", "note", "original_key",
                             "tags", "tone_range_low", "tone_range_high", "audio_url"});
        const qint64 current = song.value(u"version"_s).toLongLong();
        // The version check is optional. With version 7 stored, a base of 6 gets a 409 that names
        // both numbers, a base of 7 goes on, and a body without a base skips the check and
        // overwrites whatever is there.
        if (const auto base = body.optionalInt("base_song_version", false);
            base && *base != current) {
            throw ApiError(409, u"SONG_VERSION_CONFLICT"_s,
                           u"Someone else saved the song meanwhile"_s,
                           {{"current_version", current}, {"base_song_version", *base}});
        }
        // The two lists grow in step: each assignment with a `?` needs its value appended at the
        // same point, or all later values shift by one column.
        QStringList assignments;
        QVariantList values;
        const auto title = body.optionalText("title", false);
        if (title) {
            checkTitle(*title);
            assignments << u"title = ?"_s;
            values << *title;
        }
        const auto content = body.optionalText("content", false);
        if (content) {
            assignments << u"content = ?"_s;
            values << *content;
        }
        for (const char *key : optionalTextKeys) {
            // Asking has() first separates a missing key, which keeps the column, from a key that
            // yields no text, which sets it to NULL.
            if (body.has(key)) {
                // Column names come from the fixed list above, never from the request. An
                // empty text clears the value.
                std::optional<QString> text = body.optionalText(key);
                // Trimming only decides whether the text counts as empty. Any other text is stored
                // with its surrounding spaces.
                if (text && text->trimmed().isEmpty())
                    text.reset();
                assignments << QString::fromLatin1(key) + u" = ?"_s;
                values << nullable(text);
            }
        }
        if (body.has("tempo_bpm")) {
            std::optional<qint64> tempo = body.optionalInt("tempo_bpm");
            // 0 clears the tempo.
            if (tempo == 0)
                tempo.reset();
            // Runs after 0 has become "no value", so 0 passes as a clear while -5 and 401 are
            // still refused.
            checkTempo(tempo);
            assignments << u"tempo_bpm = ?"_s;
            values << nullable(tempo);
        }
        // An empty list is still a list and replaces the stored tags; only the absence of a list
        // leaves them as they are.
        if (const auto tags = body.optionalTextList("tags")) {
            assignments << u"tags = ?"_s;
            values << QString::fromStdString(tagsJson(cleanTags(*tags)).dump());
        }
        // The validation is renewed on every edit, even when the body has no content. In that case
        // the stored text serves as both the new and the previous content.
        const QString storedContent = song.value(u"content"_s).toString();
        const std::optional<QString> key =
            body.has("original_key") ? body.optionalText("original_key") : std::optional<QString>();
        const Json validation =
            validateSongText(state, content.value_or(storedContent), storedContent, key);
        // These assignments are always present, so the SET list is never empty and even a body
        // without any field raises the version, say from 7 to 8. The version takes no value: the
        // two below are for the validation and the time, and the id after them is for the WHERE.
        assignments << u"chord_validation = ?"_s << u"version = version + 1"_s
                    << u"updated_at = ?"_s;
        values << QString::fromStdString(validation.dump()) << state.nowText() << context.id();
        state.db.run(u"UPDATE songs SET "_s + assignments.join(u", "_s) + u" WHERE id = ?"_s,
                     values);
        // The callback may be unset. It runs after the UPDATE, so a listener that reads the song
        // finds the new text.
        if (state.songSaved)
            state.songSaved(context.id(), context.userId());
        return HttpReply::content(songById(state.db, context.id(), context.userId()));
    });

    // Marks the row instead of removing it. The stored time drives the recently deleted list and
    // the revival deadline, and the song's fields stay as they were for a later revival.
    router.add(u"DELETE"_s, u"/song/{id}"_s, Access::Session, [&state](RouteContext &context) {
        requireWritableSong(state.db, context.id(), context.userId());
        state.db.run(u"UPDATE songs SET deleted_at = ? WHERE id = ?"_s,
                     {state.nowText(), context.id()});
        return HttpReply::content(nullptr, "Song deleted");
    });

    router.add(u"POST"_s, u"/song/{id}/revive"_s, Access::Session, [&state](RouteContext &context) {
        // Read before deleted_at is cleared, because the deadline below needs the old time. A live
        // song and an unknown id both end in the same 404.
        const auto row = state.db.one(
            u"SELECT * FROM songs WHERE id = ? AND deleted_at IS NOT NULL"_s, {context.id()});
        if (!row)
            throw ApiError(404, u"SONG_NOT_FOUND"_s, u"No deleted song"_s);
        // The same rules as for a live song: restore it first, check, and undo.
        return state.db.transaction([&] {
            state.db.run(u"UPDATE songs SET deleted_at = NULL WHERE id = ?"_s, {context.id()});
            requireWritableSong(state.db, context.id(), context.userId());
            // Taken from the row read earlier: the table itself holds NULL in this column by now.
            const QDateTime deleted =
                QDateTime::fromString(row->value(u"deleted_at"_s).toString(), Qt::ISODateWithMs);
            // The exception leaves the transaction, which takes back the cleared deleted_at, so an
            // expired song stays deleted. The comparison is strict: at exactly 30 days the song
            // can still be restored.
            if (deleted.addDays(restoreDays) < state.now()) {
                throw ApiError(410, u"SONG_RESTORE_EXPIRED"_s,
                               u"The song can no longer be restored"_s);
            }
            return HttpReply::content(songById(state.db, context.id(), context.userId()));
        });
    });

    // Being allowed to read the song is enough, since the mark belongs to the user and leaves the
    // song's own row alone.
    router.add(u"POST"_s, u"/song/{id}/opened"_s, Access::Session, [&state](RouteContext &context) {
        BodyReader(context.body(), {});
        requireReadableSong(state.db, context.id(), context.userId());
        // Keeps one row per song and user, so opening a song again moves its time forward instead
        // of adding a row. This rests on a unique key over (song_id, user_id), and it is what lets
        // the list queries join this table without repeating songs.
        state.db.run(u"INSERT INTO song_opens (song_id, user_id, opened_at) VALUES"
                     " (?, ?, ?) ON CONFLICT(song_id, user_id) DO UPDATE SET"
                     " opened_at = excluded.opened_at"_s,
                     {context.id(), context.userId(), state.nowText()});
        return HttpReply::content(nullptr, "Song opened");
    });

    // Suggests tags already used in one place: the given organisation, for any of its members, or
    // else the user's personal songs. Deleted songs do not count.
    router.add(u"GET"_s, u"/song/tags/suggest"_s, Access::Session, [&state](RouteContext &context) {
        const QueryReader query(context.request().query, {"query", "organization_id", "limit"});
        const qint64 limit = query.integer("limit", 20, 1, 100);
        SqlFilter filter;
        filter.add(u"s.deleted_at IS NULL"_s);
        if (const auto organizationId = query.integer("organization_id")) {
            requireMember(state.db, *organizationId, context.userId());
            filter.add(u"s.organization_id = ?"_s, {*organizationId});
        } else {
            filter.add(u"s.organization_id IS NULL AND s.user_id = ?"_s, {context.userId()});
        }
        const QString text = query.text("query").value_or(QString()).trimmed();
        if (!text.isEmpty()) {
            // instr looks for the text as it stands, so `%` and `_` have no special meaning as
            // they would with LIKE. A blank query adds no condition and yields the most used tags.
            filter.add(u"instr(lower(t.value), lower(?)) > 0"_s, {text});
        }
        Json list = Json::array();
        // json_each makes one row for each tag of each song, and the grouping counts them. Songs
        // tagged ["rock","slow"] and ["rock"] give rock 2 and slow 1, so rock comes first; equal
        // counts are ordered by the tag.
        for (const QSqlRecord &row : state.db.all(
                 u"SELECT t.value, COUNT(*) AS uses FROM songs s, json_each(s.tags) t"_s +
                     filter.where() + u" GROUP BY t.value ORDER BY uses DESC, t.value LIMIT ?"_s,
                 filter.values + QVariantList{limit}))
            list.push_back(row.value(0).toString().toStdString());
        return HttpReply::content(list);
    });

    router.add(
        u"GET"_s, u"/song/recently-deleted"_s, Access::Session, [&state](RouteContext &context) {
            const QueryReader query(context.request().query,
                                    {"scope", "organization_id", "page", "page_size"});
            const qint64 page = query.integer("page", 1, 1, 1'000'000);
            const qint64 size = query.integer("page_size", 20, 1, 2000);
            SqlFilter filter;
            // Leaves out songs whose restore time has run out. Times are compared as text, which
            // works only while isoText writes the same sortable form that deleted_at is stored in.
            filter.add(u"s.deleted_at IS NOT NULL AND s.deleted_at > ?"_s,
                       {ServiceState::isoText(state.now().addDays(-restoreDays))});
            const QString scope =
                query.choice("scope", {u"personal"_s, u"organization"_s, u"all_accessible"_s},
                             u"all_accessible"_s);
            const auto organizationId = query.integer("organization_id");
            if (organizationId)
                requireMember(state.db, *organizationId, context.userId());
            if (scope == "organization"_L1 && !organizationId) {
                throw ApiError(422, u"SONG_SCOPE_ORG_REQUIRED"_s,
                               u"The organization scope needs organization_id"_s);
            }
            // A given organization_id decides before the scope does, so the later branches run
            // only without one. Membership was checked above.
            if (organizationId) {
                filter.add(u"s.organization_id = ?"_s, {*organizationId});
            } else if (scope == "personal"_L1) {
                filter.add(u"s.organization_id IS NULL AND s.user_id = ?"_s, {context.userId()});
            } else {
                // Only numbers from the membership query are put into the text, for example `IN
                // (3,8)`. A user without organisations gets `IN (NULL)`, which matches no row and
                // leaves just the personal songs.
                QStringList ids;
                for (const qint64 id : memberOrganizationIds(state.db, context.userId()))
                    ids.append(QString::number(id));
                // The OR relies on the parentheses SqlFilter::add puts around each condition.
                // Without them its second half would escape the deleted_at condition and bring in
                // live songs.
                filter.add(
                    u"(s.organization_id IS NULL AND s.user_id = ?) OR"
                    " s.organization_id IN (%1)"_s.arg(ids.isEmpty() ? u"NULL"_s : ids.join(u',')),
                    {context.userId()});
            }
            const qint64 total =
                state.db.count(u"SELECT COUNT(*) FROM songs s"_s + filter.where(), filter.values);
            Json items = Json::array();
            // The order is fixed, latest deletion first. The id settles equal times, so a song
            // does not move between pages.
            for (const QSqlRecord &row :
                 state.db.all(songSelect() + filter.where() +
                                  u" ORDER BY s.deleted_at DESC, s.id DESC LIMIT ? OFFSET ?"_s,
                              QVariantList{context.userId()} + filter.values +
                                  QVariantList{size, (page - 1) * size})) {
                // The reply carries the moment the restore period ends, worked out from the stored
                // deletion time.
                const QDateTime deleted =
                    QDateTime::fromString(row.value(u"deleted_at"_s).toString(), Qt::ISODateWithMs);
                items.push_back(recentlyDeletedSongJson(
                    row, ServiceState::isoText(deleted.addDays(restoreDays))));
            }
            return HttpReply::page(items, page, size, total);
        });

    // Imports are not served here, so no song has notation segments.
    router.add(u"GET"_s, u"/song/{id}/notation-segments"_s, Access::Session,
               [&state](RouteContext &context) {
                   // The access check still comes first, so a song the user may not read gives an
                   // error and not an empty list.
                   requireReadableSong(state.db, context.id(), context.userId());
                   return HttpReply::content(Json::array());
               });

    router.add(u"POST"_s, u"/song/{id}/notation-segments/{id}/reinterpret"_s, Access::Session,
               [&state](RouteContext &context) {
                   requireChordSchema(context.request());
                   const BodyReader body(context.body(), {"profile_id", "base_song_version"});
                   // Both values are read only to insist that they are present and of the right
                   // type; the results are dropped.
                   body.requiredText("profile_id");
                   body.requiredInt("base_song_version");
                   requireWritableSong(state.db, context.id(0), context.userId());
                   throw ApiError(404, u"SONG_NOTATION_SEGMENT_NOT_FOUND"_s,
                                  u"The song has no such notation segment"_s);
                   // Never reached, but it gives the lambda its HttpReply return type. With the
                   // throw alone the type would be deduced as void.
                   return HttpReply();
               });

    // Writes nothing: for each source it lists the songs in the target with a like title, from
    // which the client picks a resolution per song. One source that may not be copied fails the
    // whole preview.
    router.add(
        u"POST"_s, u"/song/copy/bulk/preview"_s, Access::Session, [&state](RouteContext &context) {
            const BodyReader body(context.body(), {"source_song_ids", "target"});
            const Json &ids = body.requiredArray("source_song_ids");
            if (ids.empty())
                throw ApiError(422, u"SONG_BULK_EMPTY"_s, u"No songs to copy"_s);
            const Json &targetJson = body.requiredObject("target");
            const auto target = targetOrganization(state, targetJson, context.userId());
            QSet<qint64> seen;
            Json songs = Json::array();
            for (const Json &id : ids) {
                // The type test must precede get(), which would otherwise convert a fraction such
                // as 1.5 to 1 or throw an error of its own on a text.
                if (!id.is_number_integer())
                    throw validationError(u"source_song_ids"_s, u"Ids must be integers"_s);
                if (seen.contains(id.get<qint64>()))
                    throw ApiError(422, u"SONG_BULK_DUPLICATE_IDS"_s, u"Repeated id"_s);
                seen.insert(id.get<qint64>());
                const QSqlRecord source =
                    copySource(state, id.get<qint64>(), context.userId(), target);
                const Json conflicts =
                    titleConflicts(state.db, targetFilter(target, context.userId()),
                                   source.value(u"title"_s), source.value(u"id"_s));
                songs.push_back({{"source_song_id", id},
                                 {"title", source.value(u"title"_s).toString().toStdString()},
                                 {"conflicts", conflicts}});
            }
            return HttpReply::content({{"target", targetJson}, {"songs", songs}});
        });

    router.add(u"POST"_s, u"/song/copy/bulk"_s, Access::Session, [&state](RouteContext &context) {
        const BodyReader body(context.body(), {"target", "songs"});
        const auto target =
            targetOrganization(state, body.requiredObject("target"), context.userId());
        const Json &decisions = body.requiredArray("songs");
        if (decisions.empty())
            throw ApiError(422, u"SONG_BULK_EMPTY"_s, u"No songs to copy"_s);
        // One transaction covers all decisions: if the third song is refused, the copies of the
        // first two are undone as well.
        return state.db.transaction([&] {
            Json copies = Json::array();
            for (const Json &decision : decisions) {
                const BodyReader item(decision,
                                      {"source_song_id", "resolution", "overwrite_song_id"});
                // Sources are checked again here, because a song or a permission may have changed
                // since the preview.
                const QSqlRecord source =
                    copySource(state, item.requiredInt("source_song_id"), context.userId(), target);
                const QString resolution = item.requiredText("resolution");
                qint64 copyId = 0;
                if (resolution == "new_copy"_L1) {
                    copyId = copySong(state, source, context.userId(), target);
                } else if (resolution == "overwrite"_L1) {
                    const auto overwrite = item.optionalInt("overwrite_song_id");
                    if (!overwrite) {
                        throw ApiError(422, u"SONG_COPY_OVERWRITE_ID_REQUIRED"_s,
                                       u"Choose the song to overwrite"_s);
                    }
                    // The song to overwrite must be live and lie in the chosen target. With
                    // organisation 7 as the target, an id belonging to organisation 9 counts 0 and
                    // is refused just like a deleted one.
                    SqlFilter filter = targetFilter(target, context.userId());
                    filter.add(u"s.id = ?"_s, {*overwrite});
                    if (state.db.count(u"SELECT COUNT(*) FROM songs s"_s + filter.where(),
                                       filter.values) == 0) {
                        throw ApiError(409, u"SONG_COPY_OVERWRITE_TARGET_DELETED"_s,
                                       u"The song to overwrite is gone"_s);
                    }
                    // Copies 14 columns inside the database; both column lists must keep the same
                    // order. The overwritten song keeps its id, owner, organisation, favourite
                    // mark and creation time. Raising its version makes a later edit based on the
                    // old text run into the version conflict of PUT.
                    state.db.run(
                        u"UPDATE songs SET (title, alternative_title, content, artist,"
                        " tempo_bpm, time_signature, description, note, original_key,"
                        " tone_range_low, tone_range_high, audio_url, tags,"
                        " chord_validation) = (SELECT title, alternative_title, content,"
                        " artist, tempo_bpm, time_signature, description, note,"
                        " original_key, tone_range_low, tone_range_high, audio_url, tags,"
                        " chord_validation FROM songs WHERE id = ?), version = version + 1,"
                        " updated_at = ? WHERE id = ?"_s,
                        {source.value(u"id"_s), state.nowText(), *overwrite});
                    copyId = *overwrite;
                } else {
                    throw validationError(u"resolution"_s, u"Unknown resolution"_s);
                }
                copies.push_back(songById(state.db, copyId, context.userId()));
            }
            return HttpReply::content(copies, "Songs copied");
        });
    });
}

} // namespace melodeck::standin
