/*
 * Serves a user's display settings for a song, either for the song itself or for its place in a
 * set list. A SettingsScope names the table and key of the stored row, so the same three helpers
 * serve both kinds of route. The helpers do not check access; each route does so before calling
 * them. Reading, patching and deleting all end in settingsReply, which lays the stored overrides
 * over the account's display settings.
 */
#include "access.h"
#include "api_error.h"
#include "routes.h"
#include "setlist_store.h"

#include "models/api/record_format_error.h"
#include "models/api/song_settings_response.h"
#include "models/api/user_app_settings_response.h"

using namespace Qt::StringLiterals;

namespace melodeck::standin {

namespace {

// Parsing runs with exceptions off, so a NULL column, broken text or valid JSON that is no object,
// such as `[1]`, all come out as an empty object.
Json parsedObject(const QVariant &text)
{
    Json json = Json::parse(text.toString().toStdString(), nullptr, false);
    return json.is_object() ? json : Json::object();
}

// The song display keys of the user's account settings, which a song inherits until the
// user sets its own.
Json accountDisplaySettings(Database &db, qint64 userId)
{
    // Going through the record means the keys come from toJson() and not from the stored text.
    // They matter twice: as the inherited values, and as the list of names a patch may set. A
    // missing user is read as empty settings.
    const auto user = db.one(u"SELECT app_settings FROM users WHERE id = ?"_s, {userId});
    const Json account =
        UserAppSettingsResponse::fromJson(parsedObject(user ? user->value(0) : QVariant()))
            .toJson();
    Json display = Json::object();
    for (const auto &[key, value] : account.items()) {
        if (key.starts_with("song_preview_"))
            display[key] = value;
    }
    return display;
}

// Where a user's settings of one song are kept: on the song itself, or on the song as one
// set list holds it.
struct SettingsScope
{
    // Table and column names cannot be bound, so they are spliced into the SQL. They come from the
    // two factories below, never from a request.
    QString table;
    // Runs parallel to `keys`: the value at each position belongs to the column at the same
    // position.
    QStringList columns;
    QVariantList keys;

    static SettingsScope ofSong(qint64 songId, qint64 userId)
    {
        return {u"song_settings"_s, {u"song_id"_s, u"user_id"_s}, {songId, userId}};
    }
    static SettingsScope ofSetlistSong(qint64 setlistId, qint64 songId, qint64 userId)
    {
        return {u"setlist_song_settings"_s,
                {u"setlist_id"_s, u"song_id"_s, u"user_id"_s},
                {setlistId, songId, userId}};
    }
    // Three columns give `setlist_id = ? AND song_id = ? AND user_id = ?`. join() puts the text
    // only between the names, so the last one needs its own ` = ?`.
    QString where() const { return columns.join(u" = ? AND "_s) + u" = ?"_s; }
    std::optional<QSqlRecord> stored(Database &db) const
    {
        return db.one(u"SELECT settings, updated_at FROM %1 WHERE %2"_s.arg(table, where()), keys);
    }
};

// An override wins over the account value: 14 in the account and 18 stored answer 18. Set list
// settings build on the account too, not on the user's settings for the song itself.
HttpReply settingsReply(ServiceState &state, const SettingsScope &scope, qint64 userId)
{
    Json settings = accountDisplaySettings(state.db, userId);
    const auto stored = scope.stored(state.db);
    if (stored) {
        const Json overrides = parsedObject(stored->value(0));
        for (const auto &[key, value] : overrides.items())
            settings[key] = value;
    }
    // Set after the merge, so a stored key of the same name cannot replace them. "song" here means
    // that a row is stored, also for a set list.
    settings["source"] = stored ? "song" : "default";
    settings["updated_at"] = stored ? textOrNull(stored->value(1)) : Json(nullptr);
    settings["inherited"] = !stored;
    return HttpReply::content(settings);
}

HttpReply patchSettings(ServiceState &state, const SettingsScope &scope, const Json &patch,
                        qint64 userId)
{
    if (!patch.is_object())
        throw validationError(u"body"_s, u"The body must be a JSON object"_s);
    const Json known = accountDisplaySettings(state.db, userId);
    const auto stored = scope.stored(state.db);
    // Starts from what is stored, so keys the patch does not name keep their overrides.
    Json overrides = parsedObject(stored ? stored->value(0) : QVariant());
    for (const auto &[key, value] : patch.items()) {
        // Throws before anything is written, so one unknown name rejects the whole patch.
        if (!known.contains(key)) {
            const QString name = QString::fromStdString(key);
            throw validationError(name, u"Unknown setting %1"_s.arg(name));
        }
        overrides[key] = value;
    }
    try {
        // The result is dropped; the call is made for the exception it throws when a value does
        // not fit the record. It checks the merged settings, not just the patch.
        SongSettingsResponse::fromJson(overrides);
    } catch (const RecordFormatError &error) {
        throw validationError(u"body"_s, QString::fromUtf8(error.what()));
    }
    // For a song this becomes `(song_id, user_id, settings, updated_at) VALUES (?, ?, ?, ?)`, with
    // one repeated `?, ` per key column. Replacing the old row depends on a unique key over those
    // columns. Even an empty patch stores a row, after which the settings no longer count as
    // inherited.
    state.db.run(
        u"INSERT OR REPLACE INTO %1 (%2, settings, updated_at) VALUES (%3?, ?)"_s.arg(
            scope.table, scope.columns.join(u", "_s), u"?, "_s.repeated(scope.columns.size())),
        scope.keys + QVariantList{QString::fromStdString(overrides.dump()), state.nowText()});
    return settingsReply(state, scope, userId);
}

// Removing the row brings back the account's values, which the reply shows at once. With no row
// stored the answer is the same.
HttpReply deleteSettings(ServiceState &state, const SettingsScope &scope, qint64 userId)
{
    state.db.run(u"DELETE FROM %1 WHERE %2"_s.arg(scope.table, scope.where()), scope.keys);
    return settingsReply(state, scope, userId);
}

// The set list the user may see, holding the song.
void requireSetlistSong(ServiceState &state, qint64 setlistId, qint64 songId, qint64 userId)
{
    // The set list is checked first, so a user who may not see it does not learn which songs it
    // holds.
    requireReadableSetlist(state.db, setlistId, userId);
    if (!state.db.one(u"SELECT 1 FROM setlist_songs WHERE setlist_id = ? AND song_id = ?"_s,
                      {setlistId, songId})) {
        throw ApiError(404, u"SETLIST_SONG_NOT_FOUND"_s, u"No such song in the set list"_s,
                       {{"song_id", songId}});
    }
}

} // namespace

void addSongSettingsRoutes(Router &router, ServiceState &state)
{
    router.add(
        u"GET"_s, u"/song/{id}/settings"_s, Access::Session, [&state](RouteContext &context) {
            requireReadableSong(state.db, context.id(), context.userId());
            return settingsReply(state, SettingsScope::ofSong(context.id(), context.userId()),
                                 context.userId());
        });
    router.add(
        u"PATCH"_s, u"/song/{id}/settings"_s, Access::Session, [&state](RouteContext &context) {
            requireReadableSong(state.db, context.id(), context.userId());
            return patchSettings(state, SettingsScope::ofSong(context.id(), context.userId()),
                                 context.body(), context.userId());
        });
    router.add(
        u"DELETE"_s, u"/song/{id}/settings"_s, Access::Session, [&state](RouteContext &context) {
            requireReadableSong(state.db, context.id(), context.userId());
            return deleteSettings(state, SettingsScope::ofSong(context.id(), context.userId()),
                                  context.userId());
        });

    // The path gives the set list as id 0 and the song as id 1. The handlers capture this lambda
    // by value, because the local is gone by the time they run.
    const auto setlistScope = [](RouteContext &context) {
        return SettingsScope::ofSetlistSong(context.id(0), context.id(1), context.userId());
    };
    router.add(u"GET"_s, u"/setlist/{id}/songs/{id}/settings"_s, Access::Session,
               [&state, setlistScope](RouteContext &context) {
                   requireSetlistSong(state, context.id(0), context.id(1), context.userId());
                   return settingsReply(state, setlistScope(context), context.userId());
               });
    router.add(u"PATCH"_s, u"/setlist/{id}/songs/{id}/settings"_s, Access::Session,
               [&state, setlistScope](RouteContext &context) {
                   requireSetlistSong(state, context.id(0), context.id(1), context.userId());
                   return patchSettings(state, setlistScope(context), context.body(),
                                        context.userId());
               });
    router.add(u"DELETE"_s, u"/setlist/{id}/songs/{id}/settings"_s, Access::Session,
               [&state, setlistScope](RouteContext &context) {
                   requireSetlistSong(state, context.id(0), context.id(1), context.userId());
                   return deleteSettings(state, setlistScope(context), context.userId());
               });
}

} // namespace melodeck::standin
