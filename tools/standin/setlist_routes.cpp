/*
 * Registers the HTTP routes for set lists, their songs and their participants. A handler typically
 * checks the caller's access, reads the body through a reader that is given the accepted fields,
 * writes to the database and answers with JSON built from the stored rows. Refusals are thrown, so
 * the checks stand before the writes they guard. Changes to songs and participants also stamp the
 * set list's updated_at, and adding, removing or reordering songs tells a running session. Batch
 * changes do that only after their transaction has returned, so a refused batch sends no events.
 */
#include "access.h"
#include "api_error.h"
#include "body_reader.h"
#include "chat_store.h"
#include "notification_outbox.h"
#include "routes.h"
#include "setlist_store.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace melodeck::standin {

namespace {

// The fields an update must name. The update route gives the same five to its BodyReader, so a new
// field has to be added in both places.
constexpr const char *setlistKeys[] = {"title", "performance_date", "reminder_minutes_before",
                                       "venue_id", "set_type"};

QString setlistTitle(const BodyReader &body)
{
    // Trimming comes before the length check, so a title of spaces alone is refused and
    // surrounding spaces do not count towards the 200. The trimmed text is what gets stored.
    const QString title = body.requiredText("title").trimmed();
    if (title.isEmpty() || title.size() > 200)
        throw validationError(u"title"_s, u"The title must have 1 to 200 characters"_s);
    return title;
}

QVariant setlistDate(const BodyReader &body)
{
    const std::optional<QString> date = body.optionalText("performance_date");
    // Without a date the result is a null QVariant of string type, which is bound as SQL NULL and
    // not as an empty text.
    return date ? QVariant(readSetlistDate(*date)) : QVariant(QMetaType::fromType<QString>());
}

std::optional<qint64> reminderMinutes(const BodyReader &body)
{
    const std::optional<qint64> minutes = body.optionalInt("reminder_minutes_before");
    // The upper bound is 60 * 24 * 30 = 43200 minutes: 43200 passes, 43201 and 0 are refused. No
    // value at all passes too and means no reminder.
    if (minutes && (*minutes <= 0 || *minutes > 60 * 24 * 30)) {
        throw validationError(u"reminder_minutes_before"_s,
                              u"The reminder must lie between 1 minute and 30 days"_s);
    }
    return minutes;
}

HttpReply setlistReply(ServiceState &state, qint64 setlistId, qint64 viewerId, bool withSongs,
                       const char *message = "OK")
{
    // The row is read again rather than assembled from the request, so the reply shows what the
    // database now holds.
    return HttpReply::content(
        setlistJson(state.db, setlistRow(state.db, setlistId), viewerId, withSongs), message);
}

void touch(ServiceState &state, qint64 setlistId)
{
    state.db.run(u"UPDATE setlists SET updated_at = ? WHERE id = ?"_s,
                 {state.nowText(), setlistId});
}

// A running session of the set list learns of a change of its songs, as the service's does.
void tellSession(ServiceState &state, qint64 setlistId, const char *eventType, qint64 actorUserId,
                 qint64 setlistSongId = 0)
{
    // The callback may be unset, and calling an empty std::function would throw after the change
    // has already been written.
    if (state.setlistSongsChanged)
        state.setlistSongsChanged(setlistId, eventType, actorUserId, setlistSongId);
}

Json listFor(ServiceState &state, const QString &scope, std::optional<qint64> organizationId,
             qint64 userId)
{
    // Holds only the fixed texts chosen below. What comes from the request goes into values, in
    // the order of the question marks, so the text can be joined into the query.
    QString where;
    QVariantList values;
    // Personal set lists are those without an organisation. The user_id test alone would not do,
    // because set lists of an organisation carry their creator's user_id as well.
    if (scope == "personal"_L1) {
        where = u"organization_id IS NULL AND user_id = ?"_s;
        values = {userId};
    } else if (scope == "organization"_L1) {
        if (!organizationId)
            throw validationError(u"organization_id"_s, u"organization_id is required"_s);
        // The query for this scope filters by organisation alone, so membership has to be settled
        // before it runs.
        requireMember(state.db, *organizationId, userId);
        where = u"organization_id = ?"_s;
        values = {*organizationId};
    } else {
        where = u"(organization_id IS NULL AND user_id = ?) OR organization_id IN (SELECT"
                " organization_id FROM members WHERE user_id = ? AND status = 'ACCEPTED')"_s;
        // The user is bound twice, once as owner of personal set lists and once as accepted member
        // of organisations. The condition has an OR at its top level, so anything added to it with
        // AND would need brackets around the whole.
        values = {userId, userId};
    }
    Json list = Json::array();
    // Ordering by id keeps the list in a stable order between calls. Songs are left out of each
    // item here; the route for a single set list includes them.
    for (const QSqlRecord &row :
         state.db.all(u"SELECT * FROM setlists WHERE "_s + where + u" ORDER BY id"_s, values))
        list.push_back(setlistJson(state.db, row, userId, false));
    return list;
}

QSqlRecord entryOf(ServiceState &state, qint64 setlistId, qint64 entryId)
{
    // Matching on both ids makes an entry of another set list a 404. Handlers rely on this check
    // when they afterwards update or delete by the entry's id alone.
    const auto entry = state.db.one(
        u"SELECT * FROM setlist_songs WHERE id = ? AND setlist_id = ?"_s, {entryId, setlistId});
    if (!entry) {
        throw ApiError(404, u"SETLIST_SONG_NOT_FOUND"_s, u"No such song in the set list"_s,
                       {{"setlist_song_id", entryId}});
    }
    return *entry;
}

qint64 nextOrderIndex(ServiceState &state, qint64 setlistId)
{
    const auto row = state.db.one(
        u"SELECT MAX(order_index) FROM setlist_songs WHERE setlist_id = ?"_s, {setlistId});
    // MAX over no rows still yields one row, holding NULL, and the first index is then 0. With
    // indexes 0, 1 and 5 the next one is 6: gaps are not filled.
    return row && !row->value(0).isNull() ? row->value(0).toLongLong() + 1 : 0;
}

qint64 transposeSteps(const BodyReader &body, bool required)
{
    // When the value is not required, leaving it out means 0, no transposition. When it is
    // required, requiredInt deals with its absence and the fallback below is not reached.
    const std::optional<qint64> steps = required
                                            ? std::optional(body.requiredInt("transpose_steps"))
                                            : body.optionalInt("transpose_steps", false);
    requireTransposeSteps(steps, "transpose_steps");
    return steps.value_or(0);
}

// However many songs a request names, it is refused before any of them is looked at: one
// request of 20,000 songs held the stand-in for seconds.
const Json &requireBatch(const BodyReader &body, const char *field)
{
    const Json &items = body.requiredArray(field);
    // Exactly maxSetlistSongs items still pass, and so does an empty array; callers that need at
    // least one item check that themselves. The result is a reference and not a copy, so callers
    // keep the body alive while they use it.
    if (qsizetype(items.size()) > maxSetlistSongs)
        throw validationError(QString::fromLatin1(field),
                              u"A request names at most %1 songs"_s.arg(maxSetlistSongs));
    return items;
}

qint64 insertEntry(ServiceState &state, const QSqlRecord &setlist, qint64 songId, qint64 orderIndex,
                   qint64 steps, qint64 userId)
{
    // Whether this song may go into this set list is decided for each entry, right before its
    // insert. The set list's row is handed in so that a batch reads it once.
    requireSongForSetlist(state.db, setlist, songId, userId);
    return state.db.insert(u"INSERT INTO setlist_songs (setlist_id, song_id, order_index,"
                           " transpose_steps, added_at) VALUES (?, ?, ?, ?, ?)"_s,
                           {setlist.value(u"id"_s), songId, orderIndex, steps, state.nowText()});
}

// The row is used without a test for its absence, so callers must pass an entry that exists: one
// just inserted, or one that entryOf has found.
Json entryJson(ServiceState &state, qint64 entryId, qint64 viewerId)
{
    return setlistSongJson(state.db,
                           *state.db.one(u"SELECT * FROM setlist_songs WHERE id = ?"_s, {entryId}),
                           viewerId);
}

QList<qint64> idList(const Json &array, const char *field)
{
    QList<qint64> ids;
    for (const Json &id : array) {
        // A fraction or a number written as text is refused rather than converted. Order and
        // repeated ids are kept as sent.
        if (!id.is_number_integer())
            throw validationError(QString::fromLatin1(field),
                                  u"%1 must hold integers"_s.arg(QLatin1StringView(field)));
        ids.append(id.get<qint64>());
    }
    return ids;
}

// The handlers capture the state by reference and run long after this function has returned, so
// the state must outlive the router.
void addSetlistWriteRoutes(Router &router, ServiceState &state)
{
    router.add(u"POST"_s, u"/setlist"_s, Access::Session, [&state](RouteContext &context) {
        const BodyReader body(context.body(),
                              {"title", "performance_date", "reminder_minutes_before", "venue_id",
                               "organization_id", "set_type"});
        // Read before the other fields, because the right to create depends on the owner. No
        // organisation means a personal set list.
        const std::optional<qint64> organization = body.optionalInt("organization_id", false);
        requireSetlistCreation(state.db, organization, context.userId());
        const QString title = setlistTitle(body);
        const QString setType = readSetType(body.requiredText("set_type"));
        const std::optional<qint64> venue = body.optionalInt("venue_id");
        // The venue is checked against the future owner of the set list, which here is the
        // organisation from the body.
        requireVenueOfOwner(state.db, venue, organization);
        // The date and the reminder are read while the value list is being built, before insert is
        // entered, so a bad one still leaves nothing written. The creator goes into user_id even
        // when an organisation owns the set list.
        const qint64 id = state.db.insert(
            u"INSERT INTO setlists (title, performance_date, reminder_minutes_before, venue_id,"
            " user_id, organization_id, set_type, created_at, updated_at) VALUES (?, ?, ?, ?, ?,"
            " ?, ?, ?, ?)"_s,
            {title, setlistDate(body), nullable(reminderMinutes(body)), nullable(venue),
             context.userId(), nullable(organization), setType, state.nowText(), state.nowText()});
        return setlistReply(state, id, context.userId(), false, "Set list created");
    });

    router.add(u"PUT"_s, u"/setlist/{id}"_s, Access::Session, [&state](RouteContext &context) {
        const QSqlRecord setlist = requireWritableSetlist(state.db, context.id(), context.userId());
        // organization_id is not among the accepted fields, so an update cannot move a set list to
        // another owner.
        const BodyReader body(context.body(), {"title", "performance_date",
                                               "reminder_minutes_before", "venue_id", "set_type"});
        // Every field is sent, null where it is cleared.
        for (const char *key : setlistKeys) {
            // Asks for the key itself, not for a value. Otherwise a forgotten performance_date
            // would be taken for a cleared one and wipe the stored date.
            if (!body.has(key))
                throw validationError(QString::fromLatin1(key),
                                      u"%1 is required"_s.arg(QLatin1StringView(key)));
        }
        const QString title = setlistTitle(body);
        const QString setType = readSetType(body.requiredText("set_type"));
        const std::optional<qint64> venue = body.optionalInt("venue_id");
        // The owner comes from the stored row, since the body cannot name it.
        requireVenueOfOwner(state.db, venue, organizationOf(setlist));
        state.db.run(u"UPDATE setlists SET title = ?, performance_date = ?,"
                     " reminder_minutes_before = ?, venue_id = ?, set_type = ?, updated_at = ?"
                     " WHERE id = ?"_s,
                     {title, setlistDate(body), nullable(reminderMinutes(body)), nullable(venue),
                      setType, state.nowText(), context.id()});
        return setlistReply(state, context.id(), context.userId(), false, "Set list updated");
    });

    router.add(u"DELETE"_s, u"/setlist/{id}"_s, Access::Session, [&state](RouteContext &context) {
        requireNoBody(context);
        requireWritableSetlist(state.db, context.id(), context.userId());
        // Nothing of the set list stays behind, for its id is never given again, and what hung
        // on it would be no one's.
        state.db.transaction([&] {
            // Runs first, while the set list and the rows hanging on it can still be read.
            if (state.setlistDeleting)
                state.setlistDeleting(context.id(), context.userId());
            removeSetlistConversation(state.db, context.id());
            // A table name cannot be bound as a value, so it is put into the text. The names come
            // from this fixed list and not from the request. A new table with a setlist_id column
            // belongs here too.
            for (const char *table : {"setlist_songs", "setlist_participants",
                                      "setlist_song_settings", "setlist_media"}) {
                state.db.run(u"DELETE FROM %1 WHERE setlist_id = ?"_s.arg(QLatin1StringView(table)),
                             {context.id()});
            }
            // These rows are keyed by a scope and an id instead of a setlist_id, hence a statement
            // of their own. Without the scope test, settings of something else with the same
            // number would go as well.
            state.db.run(u"DELETE FROM presentation_settings WHERE scope = 'setlist' AND"
                         " scope_id = ?"_s,
                         {context.id()});
            // The set list's own row goes last, after the rows that refer to it.
            state.db.run(u"DELETE FROM setlists WHERE id = ?"_s, {context.id()});
        });
        return HttpReply::content(nullptr, "Set list deleted");
    });
}

void addSetlistSongRoutes(Router &router, ServiceState &state)
{
    router.add(
        u"POST"_s, u"/setlist/{id}/songs"_s, Access::Session, [&state](RouteContext &context) {
            const QSqlRecord setlist =
                requireWritableSetlist(state.db, context.id(), context.userId());
            const BodyReader body(context.body(), {"song_id", "order_index", "transpose_steps"});
            // Asks for room for one more entry before anything is inserted.
            requireRoom(state.db, context.id(), 1);
            // The order_index is stored as sent and the other entries are not shifted to make way
            // for it.
            const qint64 entry = insertEntry(state, setlist, body.requiredInt("song_id"),
                                             body.requiredInt("order_index"),
                                             transposeSteps(body, false), context.userId());
            touch(state, context.id());
            // Sent after the insert, so a listener that looks the entry up finds it.
            tellSession(state, context.id(), "song_added", context.userId(), entry);
            return HttpReply::content(entryJson(state, entry, context.userId()), "Song added");
        });

    router.add(u"POST"_s, u"/setlist/{id}/songs/batch"_s, Access::Session,
               [&state](RouteContext &context) {
                   const QSqlRecord setlist =
                       requireWritableSetlist(state.db, context.id(), context.userId());
                   const BodyReader body(context.body(), {"songs"});
                   const Json &songs = requireBatch(body, "songs");
                   // An empty batch would otherwise change updated_at and report success without
                   // adding a song.
                   if (songs.empty())
                       throw validationError(u"songs"_s, u"songs must not be empty"_s);
                   // Room is asked for the whole batch at once, so one that does not fit is
                   // refused before its first insert.
                   requireRoom(state.db, context.id(), qsizetype(songs.size()));
                   // Collected inside the transaction and announced after it. If the third song is
                   // refused, the exception skips the announcements and no session hears of the
                   // first two.
                   QList<qint64> entries;
                   HttpReply reply = state.db.transaction([&] {
                       // Read once and then counted up in request order: if the highest index is
                       // 4, a batch of three gets 5, 6 and 7. Items cannot bring an order_index of
                       // their own.
                       qint64 order = nextOrderIndex(state, context.id());
                       Json added = Json::array();
                       for (const Json &song : songs) {
                           const BodyReader item(song, {"song_id", "transpose_steps"});
                           const qint64 entry =
                               insertEntry(state, setlist, item.requiredInt("song_id"), order++,
                                           transposeSteps(item, false), context.userId());
                           entries.append(entry);
                           added.push_back(entryJson(state, entry, context.userId()));
                       }
                       touch(state, context.id());
                       return HttpReply::content(added, "Songs added");
                   });
                   for (const qint64 entry : entries)
                       tellSession(state, context.id(), "song_added", context.userId(), entry);
                   return reply;
               });

    router.add(u"DELETE"_s, u"/setlist/{id}/songs/batch"_s, Access::Session,
               [&state](RouteContext &context) {
                   requireWritableSetlist(state.db, context.id(), context.userId());
                   const BodyReader body(context.body(), {"setlist_song_ids"});
                   const QList<qint64> ids =
                       idList(requireBatch(body, "setlist_song_ids"), "setlist_song_ids");
                   // As with adding, an empty list is refused so that a request without effect
                   // does not count as a change.
                   if (ids.isEmpty())
                       throw validationError(u"setlist_song_ids"_s,
                                             u"setlist_song_ids must not be empty"_s);
                   state.db.transaction([&] {
                       for (const qint64 id : ids) {
                           // Checked one at a time between the deletes, so a repeated id is
                           // refused too: for 7, 7 the second lookup no longer finds the entry and
                           // throws.
                           entryOf(state, context.id(), id);
                           state.db.run(u"DELETE FROM setlist_songs WHERE id = ?"_s, {id});
                       }
                       touch(state, context.id());
                   });
                   // Reached only when each id was found and deleted, so no entry is announced
                   // twice.
                   for (const qint64 id : ids)
                       tellSession(state, context.id(), "song_removed", context.userId(), id);
                   return HttpReply::content(nullptr, "Songs removed");
               });

    router.add(u"PUT"_s, u"/setlist/{id}/songs/reorder"_s, Access::Session,
               [&state](RouteContext &context) {
                   requireWritableSetlist(state.db, context.id(), context.userId());
                   const BodyReader body(context.body(), {"songs"});
                   // Maps each entry to its new index. It is filled and compared with the stored
                   // entries before the first write.
                   QHash<qint64, qint64> order;
                   for (const Json &song : requireBatch(body, "songs")) {
                       const BodyReader item(song, {"setlist_song_id", "order_index"});
                       const qint64 id = item.requiredInt("setlist_song_id");
                       // The hash would silently keep the last of two equal ids and the comparison
                       // below could not notice. For a set list of 4 and 5, the request 4, 5, 5
                       // would shrink to 4, 5 and pass.
                       if (order.contains(id))
                           throw ApiError(422, u"SETLIST_REORDER_MISMATCH"_s,
                                          u"Each song of the set list must be named once"_s);
                       order.insert(id, item.requiredInt("order_index"));
                   }
                   QSet<qint64> held;
                   for (const QSqlRecord &row : state.db.all(
                            u"SELECT id FROM setlist_songs WHERE setlist_id = ?"_s, {context.id()}))
                       held.insert(row.value(0).toLongLong());
                   // The sets must be equal both ways. For a set list of 4, 5 and 6, naming 4 and
                   // 5 is refused for the missing one, and 4, 5, 6 and 9 for the foreign one. An
                   // empty request passes only for an empty set list. The updates below can
                   // therefore go by entry id alone.
                   if (held != QSet<qint64>(order.keyBegin(), order.keyEnd()))
                       throw ApiError(422, u"SETLIST_REORDER_MISMATCH"_s,
                                      u"Each song of the set list must be named once"_s);
                   state.db.transaction([&] {
                       for (auto it = order.cbegin(); it != order.cend(); ++it)
                           state.db.run(u"UPDATE setlist_songs SET order_index = ? WHERE id = ?"_s,
                                        {it.value(), it.key()});
                       touch(state, context.id());
                   });
                   // No entry is named, so the default 0 is sent: the change concerns the order as
                   // a whole.
                   tellSession(state, context.id(), "song_reordered", context.userId());
                   return HttpReply::content(nullptr, "Songs reordered");
               });

    router.add(u"PUT"_s, u"/setlist/{id}/songs/{id}"_s, Access::Session,
               [&state](RouteContext &context) {
                   requireWritableSetlist(state.db, context.id(0), context.userId());
                   // id(0) is the set list and id(1) the entry, in the order of the path. The
                   // right to write covers only the set list, so the entry must be shown to belong
                   // to it.
                   entryOf(state, context.id(0), context.id(1));
                   const BodyReader body(context.body(), {"transpose_steps"});
                   // The steps are the only thing this route changes, so they must be sent; a
                   // missing value is not read as 0 here.
                   state.db.run(u"UPDATE setlist_songs SET transpose_steps = ? WHERE id = ?"_s,
                                {transposeSteps(body, true), context.id(1)});
                   touch(state, context.id(0));
                   return HttpReply::content(entryJson(state, context.id(1), context.userId()),
                                             "Song updated");
               });

    router.add(u"DELETE"_s, u"/setlist/{id}/songs/{id}"_s, Access::Session,
               [&state](RouteContext &context) {
                   requireWritableSetlist(state.db, context.id(0), context.userId());
                   entryOf(state, context.id(0), context.id(1));
                   requireNoBody(context);
                   // The other entries keep their indexes. Removing index 1 from 0, 1, 2 leaves 0,
                   // 2, and the next batch starts at 3, so a new entry cannot take the index of a
                   // remaining one.
                   state.db.run(u"DELETE FROM setlist_songs WHERE id = ?"_s, {context.id(1)});
                   touch(state, context.id(0));
                   tellSession(state, context.id(0), "song_removed", context.userId(),
                               context.id(1));
                   return HttpReply::content(nullptr, "Song removed");
               });
}

void addParticipantRoutes(Router &router, ServiceState &state)
{
    router.add(u"POST"_s, u"/setlist/{id}/participants"_s, Access::Session,
               [&state](RouteContext &context) {
                   const BodyReader body(context.body(), {"user_id"});
                   const std::optional<qint64> named = body.optionalInt("user_id", false);
                   // Without a user_id the caller is meant. Sending one's own id counts as joining
                   // alone too, so it needs only the right to read.
                   const qint64 userId = named.value_or(context.userId());
                   // Others are added by those who may edit the set list; anyone joins alone.
                   const QSqlRecord setlist =
                       userId == context.userId()
                           ? requireReadableSetlist(state.db, context.id(), context.userId())
                           : requireWritableSetlist(state.db, context.id(), context.userId());
                   // Applies to both ways in: access to the set list is the caller's, whereas this
                   // looks at the person to be added.
                   requireParticipantCandidate(state.db, setlist, userId);
                   // Must be asked before the insert, after which the row exists either way. It
                   // keeps a repeated request from notifying the person again.
                   const bool added = !state.db.one(u"SELECT 1 FROM setlist_participants WHERE"
                                                    " setlist_id = ? AND user_id = ?"_s,
                                                    {context.id(), userId});
                   // Runs for someone who already takes part as well. IGNORE passes over a
                   // conflicting row instead of failing, so the request can be repeated.
                   state.db.run(u"INSERT OR IGNORE INTO setlist_participants (setlist_id, user_id,"
                                " created_at) VALUES (?, ?, ?)"_s,
                                {context.id(), userId, state.nowText()});
                   // Who joins alone is told nothing; who is added by another is.
                   if (added && userId != context.userId())
                       sendNotification(state, {userId},
                                        setlistNotification(state, context.id(), context.userId(),
                                                            u"SETLIST_PARTICIPANT_ADDED"_s,
                                                            u"Added to a set list"_s,
                                                            u"%2 added you to %1."_s));
                   // Read after the insert, so it finds the row whether it is new or was there
                   // before. The reply below relies on that and uses the row without a test.
                   const auto row = state.db.one(
                       u"SELECT p.id, p.setlist_id, p.user_id, u.first_name, u.last_name,"
                       " u.profile_photo_url, u.app_settings FROM setlist_participants p JOIN"
                       " users u ON u.id = p.user_id WHERE p.setlist_id = ? AND p.user_id = ?"_s,
                       {context.id(), userId});
                   touch(state, context.id());
                   return HttpReply::content(participantJson(*row), "Participant added");
               });

    router.add(u"DELETE"_s, u"/setlist/{id}/participants/{id}"_s, Access::Session,
               [&state](RouteContext &context) {
                   const qint64 userId = context.id(1);
                   // Leaving needs only the right to read the set list, while removing someone
                   // else needs the right to change it.
                   if (userId == context.userId())
                       requireReadableSetlist(state.db, context.id(0), context.userId());
                   else
                       requireWritableSetlist(state.db, context.id(0), context.userId());
                   requireNoBody(context);
                   // Both statements below take the set list first and the user second, so they
                   // can share these values.
                   const QVariantList key{context.id(0), userId};
                   if (!state.db.one(u"SELECT 1 FROM setlist_participants WHERE setlist_id = ? AND"
                                     " user_id = ?"_s,
                                     key))
                       throw ApiError(404, u"SETLIST_PARTICIPANT_NOT_FOUND"_s,
                                      u"No such participant"_s, {{"user_id", userId}});
                   // Must be taken before the delete, because conversations the user can read only
                   // as a participant would be missing afterwards. reportChatAccessLoss is given
                   // this earlier list once the row is gone.
                   const QList<qint64> readable = readableConversations(state, userId);
                   state.db.run(u"DELETE FROM setlist_participants WHERE setlist_id = ? AND"
                                " user_id = ?"_s,
                                key);
                   reportChatAccessLoss(state, userId, readable);
                   touch(state, context.id(0));
                   return HttpReply::content(nullptr, "Participant removed");
               });
}

} // namespace

void addSetlistRoutes(Router &router, ServiceState &state)
{
    router.add(u"GET"_s, u"/setlist"_s, Access::Session, [&state](RouteContext &context) {
        requireNoBody(context);
        const QueryReader query(context.request().query, {"scope", "organization_id"});
        const QString scope = query.choice(
            "scope", {u"all_accessible"_s, u"personal"_s, u"organization"_s}, u"all_accessible"_s);
        // The organisation is passed on for every scope, but listFor looks at it only for
        // "organization" and ignores it otherwise.
        return HttpReply::content(
            listFor(state, scope, query.integer("organization_id"), context.userId()));
    });

    router.add(u"GET"_s, u"/setlist/{id}"_s, Access::Session, [&state](RouteContext &context) {
        requireNoBody(context);
        // Made only for its constructor, which is told that this route accepts no query
        // parameters; nothing is read from it.
        QueryReader(context.request().query, {});
        requireReadableSetlist(state.db, context.id(), context.userId());
        // The one reply that includes the songs; creating and updating answer without them.
        return setlistReply(state, context.id(), context.userId(), true);
    });

    addSetlistWriteRoutes(router, state);
    addSetlistSongRoutes(router, state);
    addParticipantRoutes(router, state);
}

} // namespace melodeck::standin
