/*
 * Serves a user's announcement feed and the three marks a user can leave on an announcement. The
 * feed and the marks go through the same SELECT and the same refusal check, so an announcement
 * that is not listed cannot be marked either. Marks are columns of one announcement_marks row per
 * announcement and user: dismissed takes the announcement out of the feed, while seen and
 * home_dismissed leave it there and only take it out of the unseen count.
 */
#include "admin_announcement_store.h"
#include "api_error.h"
#include "body_reader.h"
#include "routes.h"

using namespace Qt::StringLiterals;

namespace melodeck::standin {

namespace {

// The first bound value must be the user's id. That test sits in the ON clause, so an announcement
// without a mark row is kept and its marks read as 0. The text ends inside WHERE, so callers
// append " AND ..." or an ORDER BY.
QString visibleSelect()
{
    return u"SELECT a.*, COALESCE(m.seen, 0) AS seen, COALESCE(m.home_dismissed, 0) AS"
           " home_dismissed FROM announcements a LEFT JOIN announcement_marks m ON"
           " m.announcement_id = a.id AND m.user_id = ? WHERE COALESCE(m.dismissed, 0) = 0"_s;
}

// The start is inclusive and the end exclusive: with ends_at 12:00:00, the announcement is no
// longer active at exactly 12:00:00. A null end never expires.
bool activeAt(const QSqlRecord &row, const QDateTime &now)
{
    const QDateTime starts =
        QDateTime::fromString(row.value(u"starts_at"_s).toString(), Qt::ISODate);
    const QVariant ends = row.value(u"ends_at"_s);
    return starts <= now &&
           (ends.isNull() || QDateTime::fromString(ends.toString(), Qt::ISODate) > now);
}

// Marks one announcement the user still sees; a dismissed or unknown one is a 404.
HttpReply mark(ServiceState &state, RouteContext &context, const QString &column)
{
    requireNoBody(context);
    QueryReader(context.request().query, {});
    // Dismissing twice gives a 404 the second time, since the SELECT leaves dismissed rows out;
    // marking as seen twice succeeds.
    if (!state.db.one(visibleSelect() + u" AND a.id = ?"_s, {context.userId(), context.id()}) ||
        announcementRefusal(state, context.id(), context.userId()))
        throw ApiError(404, u"ANNOUNCEMENT_NOT_FOUND"_s, u"No such announcement"_s);
    // Makes sure there is a row for the UPDATE below to change; a row already there keeps its
    // other marks.
    state.db.run(u"INSERT INTO announcement_marks (announcement_id, user_id) VALUES (?, ?)"
                 " ON CONFLICT (announcement_id, user_id) DO NOTHING"_s,
                 {context.id(), context.userId()});
    // The column is one of three fixed names, never the request's text.
    state.db.run(u"UPDATE announcement_marks SET %1 = 1 WHERE announcement_id = ? AND"
                 " user_id = ?"_s.arg(column),
                 {context.id(), context.userId()});
    return HttpReply::content(Json{{column.toStdString(), true}});
}

} // namespace

void addAnnouncementRoutes(Router &router, ServiceState &state)
{
    // Every announcement the user has not dismissed, scheduled and expired ones too: the
    // client judges validity by the service's time given in the reply.
    router.add(u"GET"_s, u"/announcements"_s, Access::Session, [&state](RouteContext &context) {
        requireNoBody(context);
        QueryReader(context.request().query, {});
        advanceAnnouncementJobs(state);
        const QDateTime now = state.now();
        Json items = Json::array();
        qint64 unseen = 0;
        for (const QSqlRecord &row :
             state.db.all(visibleSelect() + u" ORDER BY a.pinned DESC, a.starts_at DESC, a.id"_s,
                          {context.userId()})) {
            // Drafts, tests for administrators and announcements for other users stay out.
            if (announcementRefusal(state, row.value(u"id"_s).toLongLong(), context.userId()))
                continue;
            // A scheduled announcement is listed but not counted until its start has come.
            if (activeAt(row, now) && !row.value(u"seen"_s).toBool() &&
                !row.value(u"home_dismissed"_s).toBool())
                ++unseen;
            items.push_back(feedAnnouncementJson(state, row, context.userId()));
        }
        return HttpReply::json(200, Json{{"content", std::move(items)},
                                         {"meta",
                                          {{"unseen_count", unseen},
                                           {"server_time", state.nowText().toStdString()}}}});
    });

    router.add(u"POST"_s, u"/announcements/{id}/seen"_s, Access::Session,
               [&state](RouteContext &context) { return mark(state, context, u"seen"_s); });
    router.add(u"POST"_s, u"/announcements/{id}/dismiss"_s, Access::Session,
               [&state](RouteContext &context) { return mark(state, context, u"dismissed"_s); });
    router.add(
        u"POST"_s, u"/announcements/{id}/dismiss-home"_s, Access::Session,
        [&state](RouteContext &context) { return mark(state, context, u"home_dismissed"_s); });
}

} // namespace melodeck::standin
