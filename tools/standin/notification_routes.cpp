/*
 * Serves the signed-in user's inbox and notification switches over HTTP. Each handler first turns
 * away input the route does not take, then works on rows tied to the session's user id, and
 * answers with JSON built by the helpers above the routes. Read state is held in read_at alone:
 * NULL means unread, and the lists, counts and updates all go by that. The switches saved here are
 * the ones sendNotification reads before it writes.
 */
#include "api_error.h"
#include "body_reader.h"
#include "routes.h"

using namespace Qt::StringLiterals;

namespace melodeck::standin {

namespace {

// Serves both as the list of groups a PUT may name and as the order in which the preferences are
// returned.
const QStringList preferenceGroups{u"ASYNC_RESULTS"_s, u"ORG_COLLABORATION"_s,
                                   u"SETLIST_AND_LIVE"_s, u"MESSAGES"_s, u"MARKETING"_s};

// The data column holds JSON as text and is parsed back into a value here, so a row whose data is
// not valid JSON makes the whole reply fail. An empty object has to be stored as {}, not as empty
// text.
Json notificationJson(const QSqlRecord &row)
{
    // Kept in a named variable because the parser reads through pointers into these bytes.
    const QByteArray data = row.value(u"data"_s).toString().toUtf8();
    return Json{{"id", row.value(u"id"_s).toLongLong()},
                {"notification_type", row.value(u"notification_type"_s).toString().toStdString()},
                {"title", row.value(u"title"_s).toString().toStdString()},
                {"message", row.value(u"message"_s).toString().toStdString()},
                {"data", Json::parse(data.constBegin(), data.constEnd())},
                {"is_read", !row.value(u"read_at"_s).isNull()},
                {"read_at", textOrNull(row.value(u"read_at"_s))},
                {"created_at", row.value(u"created_at"_s).toString().toStdString()}};
}

// Another user's notification is as unknown as a missing one.
QSqlRecord ownNotification(ServiceState &state, qint64 id, qint64 userId)
{
    const auto row =
        state.db.one(u"SELECT * FROM notifications WHERE id = ? AND user_id = ?"_s, {id, userId});
    if (!row)
        throw ApiError(404, u"NOT_FOUND"_s, u"No such notification"_s);
    return *row;
}

// Ignores any filter of the list, so the list's unread_count and the unread-count route agree.
qint64 unreadCount(ServiceState &state, qint64 userId)
{
    return state.db.count(
        u"SELECT COUNT(*) FROM notifications WHERE user_id = ? AND read_at IS NULL"_s, {userId});
}

// Gives one entry for each known group, stored or not. A group without a row shows both switches
// on, the same default the sending side uses; change the two together.
Json preferencesJson(ServiceState &state, qint64 userId)
{
    Json list = Json::array();
    for (const QString &group : preferenceGroups) {
        const auto row = state.db.one(u"SELECT push_enabled, inbox_enabled FROM"
                                      " notification_preferences WHERE user_id = ? AND"
                                      " preference_group = ?"_s,
                                      {userId, group});
        list.push_back({{"group", group.toStdString()},
                        {"push_enabled", row ? row->value(0).toBool() : true},
                        {"inbox_enabled", row ? row->value(1).toBool() : true}});
    }
    return list;
}

} // namespace

// A body of nothing but whitespace passes. It stands outside the unnamed namespace, so other
// source files can link to it.
void requireNoBody(RouteContext &context)
{
    if (!context.request().body.trimmed().isEmpty())
        throw ApiError(400, u"BAD_REQUEST"_s, u"This request takes no body"_s);
}

// The handlers keep a reference to the state, so it must outlive the router.
void addNotificationRoutes(Router &router, ServiceState &state)
{
    router.add(u"GET"_s, u"/notification"_s, Access::Session, [&state](RouteContext &context) {
        requireNoBody(context);
        const QueryReader query(context.request().query, {"is_read", "page", "page_size"});
        const qint64 page = query.integer("page", 1, 1, 1'000'000);
        const qint64 pageSize = query.integer("page_size", 30, 1, 100);
        QString filter = u"user_id = ?"_s;
        // Without is_read the list holds read and unread alike. Only fixed text is joined to the
        // SQL; the values from the request are bound.
        if (query.text("is_read"))
            filter +=
                query.flag("is_read") ? u" AND read_at IS NOT NULL"_s : u" AND read_at IS NULL"_s;
        // Counted with the same filter as the page below, so total_items covers all pages of the
        // filtered list.
        const qint64 total = state.db.count(u"SELECT COUNT(*) FROM notifications WHERE "_s + filter,
                                            {context.userId()});
        Json items = Json::array();
        // The id settles the order of rows with the same created_at, which would otherwise be free
        // to move between pages. Page 3 with a size of 30 skips (3 - 1) * 30 = 60 rows.
        for (const QSqlRecord &row :
             state.db.all(u"SELECT * FROM notifications WHERE "_s + filter +
                              u" ORDER BY created_at DESC, id DESC LIMIT ? OFFSET ?"_s,
                          {context.userId(), pageSize, (page - 1) * pageSize}))
            items.push_back(notificationJson(row));
        return HttpReply::json(200, Json{{"meta",
                                          {{"page", page},
                                           {"page_size", pageSize},
                                           {"total_items", total},
                                           {"unread_count", unreadCount(state, context.userId())}}},
                                         {"content", std::move(items)}});
    });

    router.add(u"GET"_s, u"/notification/unread-count"_s, Access::Session,
               [&state](RouteContext &context) {
                   requireNoBody(context);
                   // No parameter is read here; the reader is built with an empty list of names
                   // and dropped at once.
                   QueryReader(context.request().query, {});
                   return HttpReply::content(Json{{"count", unreadCount(state, context.userId())}});
               });

    router.add(u"GET"_s, u"/notification/{id}"_s, Access::Session, [&state](RouteContext &context) {
        requireNoBody(context);
        QueryReader(context.request().query, {});
        return HttpReply::content(
            notificationJson(ownNotification(state, context.id(), context.userId())));
    });

    router.add(u"POST"_s, u"/notification/{id}/mark-read"_s, Access::Session,
               [&state](RouteContext &context) {
                   requireNoBody(context);
                   QueryReader(context.request().query, {});
                   // Called for its 404 alone. The UPDATE below goes by id only, so the owner has
                   // to be checked first.
                   ownNotification(state, context.id(), context.userId());
                   // COALESCE keeps the first reading time: marking a notification read at 10:00
                   // again at 11:00 leaves 10:00.
                   state.db.run(u"UPDATE notifications SET read_at = COALESCE(read_at, ?) WHERE"
                                " id = ?"_s,
                                {state.nowText(), context.id()});
                   // Read again, so the reply carries the read_at that is now stored.
                   return HttpReply::content(
                       notificationJson(ownNotification(state, context.id(), context.userId())));
               });

    router.add(u"POST"_s, u"/notification/mark-all-read"_s, Access::Session,
               [&state](RouteContext &context) {
                   requireNoBody(context);
                   QueryReader(context.request().query, {});
                   // Counted before the update, since afterwards no unread rows are left to count.
                   const qint64 updated = unreadCount(state, context.userId());
                   state.db.run(u"UPDATE notifications SET read_at = ? WHERE user_id = ? AND"
                                " read_at IS NULL"_s,
                                {state.nowText(), context.userId()});
                   return HttpReply::content(Json{{"updated", updated}});
               });

    router.add(u"DELETE"_s, u"/notification/{id}"_s, Access::Session,
               [&state](RouteContext &context) {
                   requireNoBody(context);
                   QueryReader(context.request().query, {});
                   // The DELETE goes by id alone, so this check is what keeps one user from
                   // deleting another's notification.
                   ownNotification(state, context.id(), context.userId());
                   state.db.run(u"DELETE FROM notifications WHERE id = ?"_s, {context.id()});
                   return HttpReply::content(nullptr, "Notification deleted");
               });

    router.add(u"GET"_s, u"/notification/preferences"_s, Access::Session,
               [&state](RouteContext &context) {
                   requireNoBody(context);
                   QueryReader(context.request().query, {});
                   return HttpReply::content(preferencesJson(state, context.userId()));
               });

    router.add(
        u"PUT"_s, u"/notification/preferences"_s, Access::Session, [&state](RouteContext &context) {
            QueryReader(context.request().query, {});
            const BodyReader body(context.body(), {"group", "push_enabled", "inbox_enabled"});
            const QString group = body.requiredText("group");
            if (!preferenceGroups.contains(group))
                throw validationError(u"group"_s, u"Unknown notification group"_s);
            // Both switches must be sent, because the statement below writes the whole row: there
            // is no way to change one and leave the other as it was.
            const auto push = body.optionalBool("push_enabled");
            const auto inbox = body.optionalBool("inbox_enabled");
            if (!push)
                throw validationError(u"push_enabled"_s, u"push_enabled is required"_s);
            if (!inbox)
                throw validationError(u"inbox_enabled"_s, u"inbox_enabled is required"_s);
            // Inserts the first time and overwrites after that, so a user has one row for a group.
            // This needs a unique key over user_id and preference_group, which the conflict clause
            // names.
            state.db.run(u"INSERT INTO notification_preferences (user_id,"
                         " preference_group, push_enabled, inbox_enabled) VALUES (?, ?, ?,"
                         " ?) ON CONFLICT (user_id, preference_group) DO UPDATE SET"
                         " push_enabled = excluded.push_enabled, inbox_enabled ="
                         " excluded.inbox_enabled"_s,
                         {context.userId(), group, *push, *inbox});
            return HttpReply::content(Json{{"group", group.toStdString()},
                                           {"push_enabled", *push},
                                           {"inbox_enabled", *inbox}});
        });
}

} // namespace melodeck::standin
