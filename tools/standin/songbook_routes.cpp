/*
 * Serves the songbook endpoints: songbooks themselves, their covers, the songs in them, and copies
 * into a personal library or an organization. Handlers check the rights that apply before they
 * write, refuse by throwing an error, and work on the shared state.db. A copy takes two requests
 * with nothing kept between them: the preview and the commit each build a fresh CopyPlan with
 * planCopy. previewJson then lists the title conflicts, and commitCopy writes the copy with the
 * client's decision for each song.
 */
#include "access.h"
#include "api_error.h"
#include "body_reader.h"
#include "multipart.h"
#include "records.h"
#include "routes.h"
#include "song_query.h"
#include "song_writes.h"

using namespace Qt::StringLiterals;

namespace melodeck::standin {

namespace {

enum class CopyKind { personal, organization, crossOrganization };

// What planCopy has settled once the rights are checked. It is a snapshot for one request;
// commitCopy compares the client's decisions with its songs.
struct CopyPlan
{
    QSqlRecord songbook;
    // Empty means the user's personal library, otherwise the id of the receiving organization.
    std::optional<qint64> target;
    QString targetTitle;
    QList<QSqlRecord> songs;
};

// Reads the row again so that the reply shows what was stored. The row is dereferenced directly,
// so the songbook must exist: callers pass an id they have just inserted or looked up.
HttpReply songbookReply(ServiceState &state, qint64 id)
{
    return HttpReply::content(
        songbookJson(state.db, *state.db.one(u"SELECT * FROM songbooks WHERE id = ?"_s, {id})));
}

QString songbookName(const BodyReader &body)
{
    const QString name = body.requiredText("name").trimmed();
    // Counted after trimming, so a name of blanks is empty. size() counts UTF-16 units, which
    // makes an emoji outside the basic plane count as two of the 120.
    if (name.isEmpty() || name.size() > 120)
        throw validationError(u"name"_s, u"The name must have 1 to 120 characters"_s);
    return name;
}

// Maps the client's sort names to SQL expressions written here. They use the aliases s, m and o,
// and o exists only through the join in membershipSelect, so this clause has to follow that
// select.
QString membershipOrder(const QueryReader &query)
{
    return sortClause(query,
                      {{u"title"_s, u"s.title COLLATE NOCASE"_s},
                       {u"added_at"_s, u"m.added_at"_s},
                       {u"last_opened_at"_s, u"o.opened_at"_s}},
                      u"m.id"_s);
}

// The select holds one placeholder, the user id, which must be bound before any value of a WHERE
// clause added after it. The user test sits in the ON part of the LEFT JOIN: moved to WHERE, it
// would drop the songs this user has not opened.
QString membershipSelect()
{
    return u"SELECT s.*, u.first_name AS creator_first_name, u.last_name AS creator_last_name,"
           " u.profile_photo_url AS creator_photo, o.opened_at AS last_opened_at,"
           " (SELECT COUNT(*) FROM recordings r WHERE r.song_id = s.id) AS recordings_count,"
           " m.id AS membership_id, m.songbook_id, m.song_id, m.order_index, m.added_at"
           " FROM songbook_songs m JOIN songs s ON s.id = m.song_id"
           " JOIN users u ON u.id = s.user_id"
           " LEFT JOIN song_opens o ON o.song_id = s.id AND o.user_id = ?"_s;
}

Json membershipJson(const QSqlRecord &row)
{
    // In the joined row "id" is the song's id. The copy gets the membership's id in its place,
    // while songJson still reads the untouched row, so both objects carry their own id.
    QSqlRecord membership = row;
    membership.setValue(u"id"_s, row.value(u"membership_id"_s));
    return songbookSongJson(membership, songJson(row));
}

// Settles whether and what to copy without writing anything. The source is checked first, then
// whether the kind of copy fits the source and target, then the user's rights in the target, and
// the songs are loaded last.
CopyPlan planCopy(ServiceState &state, qint64 songbookId, qint64 userId, CopyKind kind,
                  std::optional<qint64> targetOrganization)
{
    CopyPlan plan;
    plan.songbook = requireReadableSongbook(state.db, songbookId, userId);
    const QVariant sourceOrganization = plan.songbook.value(u"organization_id"_s);
    // Taking songs out of an organization needs its permission. CopyKind::organization is exempt
    // because the next check keeps it inside the songbook's own organization; a personal songbook
    // has no organization to ask.
    if (!sourceOrganization.isNull() && kind != CopyKind::organization) {
        requirePermission(requireMember(state.db, sourceOrganization.toLongLong(), userId),
                          "can_copy_out_of_organization");
    }
    // A songbook of organization 3 may be copied this way to 3 but not to 5. A personal songbook
    // may go to any organization that passes the target checks below.
    if (kind == CopyKind::organization && !sourceOrganization.isNull() &&
        sourceOrganization.toLongLong() != targetOrganization) {
        throw ApiError(422, u"SONGBOOK_COPY_INVALID"_s,
                       u"Copy to another organization with the cross-organization copy"_s);
    }
    // The counterpart of the check above: a songbook of organization 3 passes with target 5, and
    // is refused with target 3. A personal songbook is refused here whatever the target.
    if (kind == CopyKind::crossOrganization &&
        (sourceOrganization.isNull() || sourceOrganization.toLongLong() == targetOrganization)) {
        throw ApiError(422, u"SONGBOOK_COPY_SAME_ORG"_s,
                       u"Choose an organization other than the songbook's own"_s);
    }
    // The copy creates a songbook and may create or overwrite songs, so both permissions are
    // needed. A personal copy has no target organization and skips this.
    if (targetOrganization) {
        const Membership member = requireMember(state.db, *targetOrganization, userId);
        requirePermission(member, "can_edit_songbooks");
        requirePermission(member, "can_edit_songs");
    }
    plan.target = targetOrganization;
    plan.targetTitle = plan.songbook.value(u"name"_s).toString() + u" (copy)"_s;
    // Deleted songs are left out, so the client owes no decision for them. order_index can repeat,
    // since songs added without one get 0, and m.id then keeps the order stable.
    plan.songs = state.db.all(u"SELECT s.* FROM songbook_songs m JOIN songs s ON s.id ="
                              " m.song_id WHERE m.songbook_id = ? AND s.deleted_at IS NULL"
                              " ORDER BY m.order_index, m.id"_s,
                              {songbookId});
    return plan;
}

// Selects the live songs of the place the copy goes to. The preview looks for title conflicts
// among them and the commit takes overwrite targets from them, so both must use this same filter.
// Its conditions expect the songs table under the alias s.
SqlFilter targetSongs(const CopyPlan &plan, qint64 userId)
{
    SqlFilter filter;
    filter.add(u"s.deleted_at IS NULL"_s);
    if (plan.target)
        filter.add(u"s.organization_id = ?"_s, {*plan.target});
    else
        filter.add(u"s.organization_id IS NULL AND s.user_id = ?"_s, {userId});
    return filter;
}

Json previewJson(ServiceState &state, const CopyPlan &plan, qint64 userId)
{
    Json songs = Json::array();
    for (const QSqlRecord &song : plan.songs) {
        const Json conflicts = titleConflicts(state.db, targetSongs(plan, userId),
                                              song.value(u"title"_s), song.value(u"id"_s));
        songs.push_back({{"source_song_id", song.value(u"id"_s).toLongLong()},
                         {"title", song.value(u"title"_s).toString().toStdString()},
                         {"conflicts", conflicts}});
    }
    Json preview{
        {"source_songbook_id", plan.songbook.value(u"id"_s).toLongLong()},
        {"source_songbook_title", plan.songbook.value(u"name"_s).toString().toStdString()}};
    // The key is left out for a personal copy instead of being sent as null.
    if (plan.target)
        preview["target_organization_id"] = *plan.target;
    preview["target_songbook_title"] = plan.targetTitle.toStdString();
    preview["songs"] = songs;
    return preview;
}

// Carries out a plan with one decision per song, either new_copy or overwrite. The decisions are
// matched to the plan before anything is written.
HttpReply commitCopy(ServiceState &state, const CopyPlan &plan, qint64 userId,
                     const Json &decisions)
{
    // Holds pointers into decisions, so the array must stay alive and unchanged until the
    // transaction is done.
    QHash<qint64, const Json *> bySource;
    for (const Json &decision : decisions) {
        const BodyReader item(decision, {"source_song_id", "resolution", "overwrite_song_id"});
        // A second decision for the same song replaces the first, so the size below counts
        // different source ids and not array entries.
        bySource.insert(item.requiredInt("source_song_id"), &decision);
    }
    // Equal sizes alone are not enough: with songs 4 and 7 in the plan and decisions for 4 and 9,
    // both counts are 2 but 7 has no decision. As the plan is fresh, a song added or removed since
    // the preview also ends here.
    if (bySource.size() != plan.songs.size() ||
        std::any_of(plan.songs.cbegin(), plan.songs.cend(), [&](const QSqlRecord &song) {
            return !bySource.contains(song.value(u"id"_s).toLongLong());
        }))
        throw ApiError(409, u"SONGBOOK_COPY_SONGS_MISMATCH"_s,
                       u"The songbook changed; preview the copy again"_s);
    // The new songbook and all song writes share one transaction, because a later decision can
    // still be refused after earlier songs have been written.
    return state.db.transaction([&] {
        // The cover comes from the source row, while the name, owner and organization come from
        // the plan and the user.
        const qint64 songbookId = state.db.insert(
            u"INSERT INTO songbooks (name, cover_color, cover_icon, cover_image_url, user_id,"
            " organization_id, created_at, updated_at) SELECT ?, cover_color, cover_icon,"
            " cover_image_url, ?, ?, ?, ? FROM songbooks WHERE id = ?"_s,
            {plan.targetTitle, userId, nullable(plan.target), state.nowText(), state.nowText(),
             plan.songbook.value(u"id"_s)});
        // Positions are numbered anew in the plan's order, so source positions 5, 5 and 9 become
        // 0, 1 and 2.
        int order = 0;
        for (const QSqlRecord &song : plan.songs) {
            const BodyReader item(*bySource.value(song.value(u"id"_s).toLongLong()),
                                  {"source_song_id", "resolution", "overwrite_song_id"});
            const QString resolution = item.requiredText("resolution");
            qint64 songId = 0;
            if (resolution == "new_copy"_L1) {
                songId = copySong(state, song, userId, plan.target);
            } else if (resolution == "overwrite"_L1) {
                const auto overwrite = item.optionalInt("overwrite_song_id");
                // Adding the id to the target's own filter means that an id from another
                // organization or library, or of a deleted song, counts 0 and is refused like a
                // missing one.
                SqlFilter filter = targetSongs(plan, userId);
                // The 0 only gives the filter a value to bind; without an overwrite id the test
                // below throws before the count is run.
                filter.add(u"s.id = ?"_s, {overwrite.value_or(0)});
                if (!overwrite || state.db.count(u"SELECT COUNT(*) FROM songs s"_s + filter.where(),
                                                 filter.values) == 0) {
                    throw ApiError(409, u"SONGBOOK_COPY_OVERWRITE_TARGET_DELETED"_s,
                                   u"The song to overwrite is gone"_s);
                }
                // Replaces just the columns named here. The others, such as tempo, note and audio,
                // keep the overwritten song's values, and so do its id and owner. The version goes
                // up because the content changed under an existing id.
                state.db.run(u"UPDATE songs SET (title, content, artist, original_key, tags,"
                             " chord_validation) = (SELECT title, content, artist, original_key,"
                             " tags, chord_validation FROM songs WHERE id = ?), version ="
                             " version + 1, updated_at = ? WHERE id = ?"_s,
                             {song.value(u"id"_s), state.nowText(), *overwrite});
                songId = *overwrite;
            } else {
                throw validationError(u"resolution"_s, u"Unknown resolution"_s);
            }
            // Two decisions may overwrite the same song, which would put it in the new songbook
            // twice. OR IGNORE skips a row that a uniqueness constraint refuses instead of failing
            // the copy; order still advances, so a gap can remain.
            state.db.run(u"INSERT OR IGNORE INTO songbook_songs (songbook_id, song_id,"
                         " order_index, added_at) VALUES (?, ?, ?, ?)"_s,
                         {songbookId, songId, order++, state.nowText()});
        }
        return songbookReply(state, songbookId);
    });
}

// Registers the preview and the commit of one kind of copy. The handlers keep state by reference,
// so it must outlive the router; kind and withTarget are captured by value because they end with
// this call.
void addCopyRoutes(Router &router, ServiceState &state, const QString &name, CopyKind kind)
{
    const bool withTarget = kind != CopyKind::personal;
    router.add(u"POST"_s, u"/songbook/{id}/"_s + name + u"/preview"_s, Access::Session,
               [&state, kind, withTarget](RouteContext &context) {
                   // Stays empty for a personal copy, which planCopy and targetSongs take to mean
                   // the user's own library.
                   std::optional<qint64> target;
                   if (withTarget) {
                       const BodyReader body(context.body(), {"target_organization_id"});
                       target = body.requiredInt("target_organization_id");
                   } else {
                       BodyReader(context.body(), {});
                   }
                   const CopyPlan plan =
                       planCopy(state, context.id(), context.userId(), kind, target);
                   return HttpReply::content(previewJson(state, plan, context.userId()));
               });
    router.add(u"POST"_s, u"/songbook/{id}/"_s + name, Access::Session,
               [&state, kind, withTarget](RouteContext &context) {
                   std::optional<qint64> target;
                   // An optional lets the two branches build the reader with different fields and
                   // still keeps it alive afterwards, when songs is read from it. The
                   // initializer_list is spelled out because emplace cannot deduce a type from
                   // plain braces.
                   std::optional<BodyReader> body;
                   if (withTarget) {
                       body.emplace(context.body(), std::initializer_list<const char *>{
                                                        "target_organization_id", "songs"});
                       target = body->requiredInt("target_organization_id");
                   } else {
                       body.emplace(context.body(), std::initializer_list<const char *>{"songs"});
                   }
                   const Json &songs = body->requiredArray("songs");
                   // Planned again and not taken from the preview, so rights and songs are judged
                   // as they stand at the commit.
                   const CopyPlan plan =
                       planCopy(state, context.id(), context.userId(), kind, target);
                   return commitCopy(state, plan, context.userId(), songs);
               });
}

} // namespace

void addSongbookRoutes(Router &router, ServiceState &state)
{
    router.add(u"GET"_s, u"/songbook"_s, Access::Session, [&state](RouteContext &context) {
        const QueryReader query(context.request().query, {"scope", "organization_id"});
        const QString scope = query.choice(
            "scope", {u"personal"_s, u"organization"_s, u"all_accessible"_s}, u"all_accessible"_s);
        const auto organizationId = query.integer("organization_id");
        SqlFilter filter;
        // An organization_id decides on its own, whatever the scope says: scope=personal with
        // organization_id=3 lists organization 3. Only without it does the scope count.
        if (organizationId) {
            requireMember(state.db, *organizationId, context.userId());
            filter.add(u"b.organization_id = ?"_s, {*organizationId});
        } else if (scope == "organization"_L1) {
            throw ApiError(422, u"SONG_SCOPE_ORG_REQUIRED"_s,
                           u"The organization scope needs organization_id"_s);
        } else if (scope == "personal"_L1) {
            filter.add(u"b.organization_id IS NULL AND b.user_id = ?"_s, {context.userId()});
        } else {
            // Covers the user's own personal songbooks and those of organizations where the
            // membership is accepted. The user id is bound twice, once for each half.
            filter.add(u"(b.organization_id IS NULL AND b.user_id = ?) OR b.organization_id IN"
                       " (SELECT organization_id FROM members WHERE user_id = ? AND status ="
                       " 'ACCEPTED')"_s,
                       {context.userId(), context.userId()});
        }
        Json list = Json::array();
        for (const QSqlRecord &row :
             state.db.all(u"SELECT b.* FROM songbooks b"_s + filter.where() +
                              u" ORDER BY b.name COLLATE NOCASE, b.id"_s,
                          filter.values))
            list.push_back(songbookJson(state.db, row));
        return HttpReply::content(list);
    });

    router.add(u"GET"_s, u"/songbook/{id}"_s, Access::Session, [&state](RouteContext &context) {
        // Called for its check alone; songbookReply reads the row for the answer.
        requireReadableSongbook(state.db, context.id(), context.userId());
        return songbookReply(state, context.id());
    });

    router.add(u"POST"_s, u"/songbook"_s, Access::Session, [&state](RouteContext &context) {
        const BodyReader body(context.body(),
                              {"name", "cover_color", "cover_icon", "organization_id"});
        const QString name = songbookName(body);
        const auto organizationId = body.optionalInt("organization_id");
        // A personal songbook needs no permission, as it belongs to the user who creates it.
        if (organizationId) {
            requirePermission(requireMember(state.db, *organizationId, context.userId()),
                              "can_edit_songbooks");
        }
        const qint64 id = state.db.insert(
            u"INSERT INTO songbooks (name, cover_color, cover_icon, user_id, organization_id,"
            " created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
            {name, nullable(body.optionalText("cover_color")),
             nullable(body.optionalText("cover_icon")), context.userId(), nullable(organizationId),
             state.nowText(), state.nowText()});
        return songbookReply(state, id);
    });

    router.add(u"PUT"_s, u"/songbook/{id}"_s, Access::Session, [&state](RouteContext &context) {
        requireWritableSongbook(state.db, context.id(), context.userId());
        const BodyReader body(context.body(), {"name", "cover_color", "cover_icon"});
        // All three fields are written each time, so a cover color or icon left out of the body
        // does not keep its old value. The cover image is not touched; it has routes of its own.
        state.db.run(u"UPDATE songbooks SET name = ?, cover_color = ?, cover_icon = ?,"
                     " updated_at = ? WHERE id = ?"_s,
                     {songbookName(body), nullable(body.optionalText("cover_color")),
                      nullable(body.optionalText("cover_icon")), state.nowText(), context.id()});
        return songbookReply(state, context.id());
    });

    router.add(u"DELETE"_s, u"/songbook/{id}"_s, Access::Session, [&state](RouteContext &context) {
        requireWritableSongbook(state.db, context.id(), context.userId());
        // The memberships go first, so that none is left pointing at a songbook that is gone, and
        // the transaction ties both deletes together. The songs themselves stay.
        state.db.transaction([&] {
            state.db.run(u"DELETE FROM songbook_songs WHERE songbook_id = ?"_s, {context.id()});
            state.db.run(u"DELETE FROM songbooks WHERE id = ?"_s, {context.id()});
        });
        return HttpReply::content(nullptr, "Songbook deleted");
    });

    router.add(u"POST"_s, u"/songbook/{id}/cover"_s, Access::Session,
               [&state](RouteContext &context) {
                   // Checked before the upload is parsed and stored, so a refused request does not
                   // get as far as storing an image.
                   requireWritableSongbook(state.db, context.id(), context.userId());
                   const QString url =
                       storeImage(state, requirePart(parseMultipart(context.request()), u"file"_s));
                   state.db.run(u"UPDATE songbooks SET cover_image_url = ?, updated_at = ?"
                                " WHERE id = ?"_s,
                                {url, state.nowText(), context.id()});
                   return songbookReply(state, context.id());
               });

    router.add(u"DELETE"_s, u"/songbook/{id}/cover"_s, Access::Session,
               [&state](RouteContext &context) {
                   requireWritableSongbook(state.db, context.id(), context.userId());
                   // Clears only the reference. The same image URL may also be in use by copies of
                   // this songbook, since commitCopy takes it over.
                   state.db.run(u"UPDATE songbooks SET cover_image_url = NULL, updated_at = ?"
                                " WHERE id = ?"_s,
                                {state.nowText(), context.id()});
                   return songbookReply(state, context.id());
               });

    router.add(
        u"GET"_s, u"/songbook/{id}/songs"_s, Access::Session, [&state](RouteContext &context) {
            requireReadableSongbook(state.db, context.id(), context.userId());
            const QueryReader query(context.request().query, {"search", "search_in", "sort_by",
                                                              "sort_order", "page", "page_size"});
            const qint64 page = query.integer("page", 1, 1, 1'000'000);
            const qint64 size = query.integer("page_size", 20, 1, 2000);
            SqlFilter filter;
            // The same filter serves the count and the page. The count joins only m and s, so
            // conditions added here may use those two aliases and not u or o.
            filter.add(u"m.songbook_id = ? AND s.deleted_at IS NULL"_s, {context.id()});
            addSongSearch(filter, query);
            const qint64 total = state.db.count(
                u"SELECT COUNT(*) FROM songbook_songs m JOIN songs s ON s.id = m.song_id"_s +
                    filter.where(),
                filter.values);
            Json items = Json::array();
            // The bindings follow the placeholders in the text: the user id inside the select,
            // then the filter's values, then limit and offset. Page 3 with a size of 20 skips 40
            // rows.
            for (const QSqlRecord &row :
                 state.db.all(membershipSelect() + filter.where() + membershipOrder(query) +
                                  u" LIMIT ? OFFSET ?"_s,
                              QVariantList{context.userId()} + filter.values +
                                  QVariantList{size, (page - 1) * size}))
                items.push_back(membershipJson(row));
            return HttpReply::page(items, page, size, total);
        });

    router.add(
        u"POST"_s, u"/songbook/{id}/songs"_s, Access::Session, [&state](RouteContext &context) {
            const QSqlRecord songbook =
                requireWritableSongbook(state.db, context.id(), context.userId());
            const BodyReader body(context.body(), {"song_id", "order_index"});
            const qint64 songId = body.requiredInt("song_id");
            const qint64 order = body.optionalInt("order_index", false).value_or(0);
            const QSqlRecord song = requireReadableSong(state.db, songId, context.userId());
            const QVariant bookOrganization = songbook.value(u"organization_id"_s);
            const QVariant songOrganization = song.value(u"organization_id"_s);
            // An organization's song in a personal songbook is refused here; a personal song in a
            // personal songbook passes this check and the next.
            if (bookOrganization.isNull() && !songOrganization.isNull()) {
                throw ApiError(422, u"SONGBOOK_SONG_NOT_PERSONAL"_s,
                               u"A personal songbook takes personal songs only"_s);
            }
            // A personal song has a null organization, which reads as 0, so adding it to a
            // songbook of organization 3 compares 0 with 3 and is refused.
            if (!bookOrganization.isNull() &&
                songOrganization.toLongLong() != bookOrganization.toLongLong()) {
                throw ApiError(422, u"SONGBOOK_SONG_WRONG_ORG"_s, u"The song belongs elsewhere"_s);
            }
            // A repeat is refused and does not move the song to the new order_index.
            if (state.db.one(u"SELECT id FROM songbook_songs WHERE songbook_id = ? AND"
                             " song_id = ?"_s,
                             {context.id(), songId})) {
                throw ApiError(409, u"SONGBOOK_SONG_ALREADY_PRESENT"_s,
                               u"The song is already in the songbook"_s);
            }
            const qint64 id = state.db.insert(
                u"INSERT INTO songbook_songs (songbook_id, song_id, order_index, added_at)"
                " VALUES (?, ?, ?, ?)"_s,
                {context.id(), songId, order, state.nowText()});
            // Read back through the joined select so that the reply has the same form as an entry
            // of the list. The user id is bound first, for the placeholder inside the select.
            const auto row =
                state.db.one(membershipSelect() + u" WHERE m.id = ?"_s, {context.userId(), id});
            return HttpReply::content(membershipJson(*row));
        });

    router.add(u"DELETE"_s, u"/songbook/{id}/songs/{id}"_s, Access::Session,
               [&state](RouteContext &context) {
                   // The path has two ids: the first is the songbook, the second the membership
                   // row, not the song.
                   requireWritableSongbook(state.db, context.id(0), context.userId());
                   // Membership first, then songbook, as both statements below expect. Testing the
                   // pair stops a membership of another songbook from being removed through this
                   // one.
                   const QVariantList ids{context.id(1), context.id(0)};
                   if (!state.db.one(u"SELECT id FROM songbook_songs WHERE id = ? AND"
                                     " songbook_id = ?"_s,
                                     ids)) {
                       throw ApiError(404, u"SONGBOOK_SONG_NOT_FOUND"_s,
                                      u"The song is not in the songbook"_s);
                   }
                   state.db.run(u"DELETE FROM songbook_songs WHERE id = ? AND songbook_id = ?"_s,
                                ids);
                   return HttpReply::content(nullptr, "Song removed");
               });

    addCopyRoutes(router, state, u"copy-to-personal"_s, CopyKind::personal);
    addCopyRoutes(router, state, u"copy-to-organization"_s, CopyKind::organization);
    addCopyRoutes(router, state, u"copy-cross-organization"_s, CopyKind::crossOrganization);
}

} // namespace melodeck::standin
