/*
 * Registers the routes that store and delete a user's device tokens. Both handlers touch only rows
 * matching the caller's user id and the token together. The PUT handler validates the body before
 * it writes, then answers with the row read back through deviceTokenJson.
 */
#include "api_error.h"
#include "body_reader.h"
#include "routes.h"

using namespace Qt::StringLiterals;

namespace melodeck::standin {

namespace {

// Matched exactly, case included: "ANDROID" passes, "android" is refused.
const QStringList platforms{u"ANDROID"_s, u"IOS"_s, u"WEB"_s, u"UNKNOWN"_s};

// Leaves out user_id and fcm_token, so a reply identifies the row by its id and never repeats the
// token.
Json deviceTokenJson(const QSqlRecord &row)
{
    return Json{{"id", row.value(u"id"_s).toLongLong()},
                {"platform", row.value(u"platform"_s).toString().toStdString()},
                {"device_label", textOrNull(row.value(u"device_label"_s))},
                {"last_seen_at", row.value(u"last_seen_at"_s).toString().toStdString()},
                {"created_at", row.value(u"created_at"_s).toString().toStdString()}};
}

} // namespace

// The handlers keep a reference to `state`, so it must outlive the router.
void addDeviceTokenRoutes(Router &router, ServiceState &state)
{
    router.add(
        u"PUT"_s, u"/user/me/device-tokens"_s, Access::Session, [&state](RouteContext &context) {
            QueryReader(context.request().query, {});
            const BodyReader body(context.body(), {"fcm_token", "platform", "device_label"});
            const QString token = body.requiredText("fcm_token").trimmed();
            // Measured after trimming, so a token of spaces alone counts as empty; 4096 UTF-16
            // units pass, 4097 do not.
            if (token.isEmpty() || token.size() > 4096)
                throw validationError(u"fcm_token"_s, u"Not a device token"_s);
            const QString platform = body.requiredText("platform");
            if (!platforms.contains(platform))
                throw validationError(u"platform"_s, u"Unknown platform"_s);
            const std::optional<QString> label = body.optionalText("device_label", false);
            if (label && label->trimmed().isEmpty())
                throw validationError(u"device_label"_s, u"A label is not blank"_s);
            // Sending a known token again updates its row instead of adding one: id and created_at
            // stay, while platform, label and last_seen_at take the new values.
            state.db.run(u"INSERT INTO device_tokens (user_id, fcm_token, platform,"
                         " device_label, last_seen_at, created_at) VALUES (?, ?, ?, ?, ?,"
                         " ?) ON CONFLICT (user_id, fcm_token) DO UPDATE SET platform ="
                         " excluded.platform, device_label = excluded.device_label,"
                         " last_seen_at = excluded.last_seen_at"_s,
                         {context.userId(), token, platform, nullable(label), state.nowText(),
                          state.nowText()});
            // Read back because an updated row keeps its earlier id and created_at. The
            // dereference relies on the statement above having left a row for this pair.
            return HttpReply::content(
                deviceTokenJson(*state.db.one(u"SELECT * FROM device_tokens WHERE user_id = ? AND"
                                              " fcm_token = ?"_s,
                                              {context.userId(), token})));
        });

    router.add(u"DELETE"_s, u"/user/me/device-tokens/{text}"_s, Access::Session,
               [&state](RouteContext &context) {
                   requireNoBody(context);
                   QueryReader(context.request().query, {});
                   const QString token = context.text();
                   // Deleting no rows is not an SQL error, so the count is what yields the 404.
                   // Another user's token gets the same answer as an unknown one.
                   if (state.db.count(u"SELECT COUNT(*) FROM device_tokens WHERE user_id = ? AND"
                                      " fcm_token = ?"_s,
                                      {context.userId(), token}) == 0)
                       throw ApiError(404, u"NOT_FOUND"_s, u"No such device token"_s);
                   state.db.run(u"DELETE FROM device_tokens WHERE user_id = ? AND fcm_token = ?"_s,
                                {context.userId(), token});
                   return HttpReply::content(nullptr, "Device token deleted");
               });
}

} // namespace melodeck::standin
