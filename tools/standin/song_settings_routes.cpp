#include "access.h"
#include "api_error.h"
#include "routes.h"

#include "models/api/record_format_error.h"
#include "models/api/song_settings_response.h"
#include "models/api/user_app_settings_response.h"

using namespace Qt::StringLiterals;

namespace melodeck::standin {

namespace {

Json parsedObject(const QVariant &text)
{
    Json json = Json::parse(text.toString().toStdString(), nullptr, false);
    return json.is_object() ? json : Json::object();
}

// The song display keys of the user's account settings, which a song inherits until the
// user sets its own.
Json accountDisplaySettings(Database &db, qint64 userId)
{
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

HttpReply settingsReply(ServiceState &state, qint64 songId, qint64 userId)
{
    Json settings = accountDisplaySettings(state.db, userId);
    const auto stored = state.db.one(
        u"SELECT settings, updated_at FROM song_settings WHERE song_id = ? AND user_id = ?"_s,
        {songId, userId});
    if (stored) {
        const Json overrides = parsedObject(stored->value(0));
        for (const auto &[key, value] : overrides.items())
            settings[key] = value;
    }
    settings["source"] = stored ? "song" : "default";
    settings["updated_at"] = stored ? textOrNull(stored->value(1)) : Json(nullptr);
    settings["inherited"] = !stored;
    return HttpReply::content(settings);
}

} // namespace

void addSongSettingsRoutes(Router &router, ServiceState &state)
{
    router.add(u"GET"_s, u"/song/{id}/settings"_s, Access::Session,
               [&state](RouteContext &context) {
                   requireReadableSong(state.db, context.id(), context.userId());
                   return settingsReply(state, context.id(), context.userId());
               });

    router.add(u"PATCH"_s, u"/song/{id}/settings"_s, Access::Session,
               [&state](RouteContext &context) {
                   requireReadableSong(state.db, context.id(), context.userId());
                   const Json &patch = context.body();
                   if (!patch.is_object())
                       throw validationError(u"body"_s, u"The body must be a JSON object"_s);
                   const Json known = accountDisplaySettings(state.db, context.userId());
                   const auto stored = state.db.one(
                       u"SELECT settings FROM song_settings WHERE song_id = ? AND user_id = ?"_s,
                       {context.id(), context.userId()});
                   Json overrides = parsedObject(stored ? stored->value(0) : QVariant());
                   for (const auto &[key, value] : patch.items()) {
                       if (!known.contains(key)) {
                           const QString name = QString::fromStdString(key);
                           throw validationError(name, u"Unknown setting %1"_s.arg(name));
                       }
                       overrides[key] = value;
                   }
                   try {
                       SongSettingsResponse::fromJson(overrides);
                   } catch (const RecordFormatError &error) {
                       throw validationError(u"body"_s, QString::fromUtf8(error.what()));
                   }
                   state.db.run(u"INSERT INTO song_settings (song_id, user_id, settings,"
                                " updated_at) VALUES (?, ?, ?, ?) ON CONFLICT(song_id, user_id)"
                                " DO UPDATE SET settings = excluded.settings,"
                                " updated_at = excluded.updated_at"_s,
                                {context.id(), context.userId(),
                                 QString::fromStdString(overrides.dump()), state.nowText()});
                   return settingsReply(state, context.id(), context.userId());
               });

    router.add(u"DELETE"_s, u"/song/{id}/settings"_s, Access::Session,
               [&state](RouteContext &context) {
                   requireReadableSong(state.db, context.id(), context.userId());
                   state.db.run(u"DELETE FROM song_settings WHERE song_id = ? AND user_id = ?"_s,
                                {context.id(), context.userId()});
                   return settingsReply(state, context.id(), context.userId());
               });
}

} // namespace melodeck::standin
