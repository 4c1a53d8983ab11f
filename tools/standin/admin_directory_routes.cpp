/*
 * Answers the administrators' directory requests: paged lists of users, organisations and unused
 * accounts, and the purge of the latter. The list handlers read the query, collect SQL conditions
 * with their bound values, and return one page with the total over all pages. Values are bound by
 * position, so each list of values must follow the order of the question marks in the finished
 * statement. What counts as unused is defined by one shared condition, used by the list, the purge
 * and the exported count, so the three agree for the same age. That condition and the user columns
 * rely on the table aliases u, c and f set up in `kUserRows`.
 */
#include "api_error.h"
#include "body_reader.h"
#include "routes.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace melodeck::standin {

namespace admin_directory_routes {

// Each name serves three times: as an accepted `sort` value, as a key of the column table in
// users(), and as a column name of the page subquery. A new sort needs all three, or the statement
// gets an empty or unknown ORDER BY column.
const QStringList kUserSorts{u"last_active"_s, u"created_at"_s, u"email"_s,
                             u"songs"_s,       u"setlists"_s,   u"live_sessions_30d"_s};
// Apart from the case rule for `name`, these go into ORDER BY as they stand, so each must be a
// column of the subquery in organizations().
const QStringList kOrganizationSorts{u"created_at"_s,  u"name"_s,     u"members"_s,
                                     u"songs"_s,       u"setlists"_s, u"live_sessions_30d"_s,
                                     u"last_live_at"_s};
const QStringList kPushPlatforms{u"IOS"_s, u"ANDROID"_s, u"MACOS"_s, u"WEB"_s, u"UNKNOWN"_s};
const QStringList kAppPlatforms{u"IOS"_s,     u"ANDROID"_s, u"MACOS"_s,
                                u"WINDOWS"_s, u"LINUX"_s,   u"WEB"_s};
const QStringList kOrganizationTypes{u"CHURCH"_s, u"BAND"_s,   u"CHOIR"_s, u"SCHOOL"_s,
                                     u"EVENT"_s,  u"STUDIO"_s, u"OTHER"_s};
const QStringList kOrganizationStatuses{u"active"_s, u"archived"_s, u"deleted"_s};
// Limits the ID list of a purge, the batch taken by a purge of all, and the page size of the
// unused list.
constexpr qint64 kMaxPurgeIds = 1000;

// A LIKE pattern that finds `text` anywhere, its wildcards taken literally.
QString containing(const QString &text)
{
    QString escaped = text;
    // The backslash must be doubled first, or the ones added for % and _ would be doubled too.
    // "50%_a" becomes "%50\%\_a%", which works only in a LIKE with ESCAPE '\'.
    escaped.replace(u'\\', u"\\\\"_s).replace(u'%', u"\\%"_s).replace(u'_', u"\\_"_s);
    return u'%' + escaped + u'%';
}

// Collects conditions together with their bound values. Clauses are joined with AND, so one that
// contains OR has to bring its own parentheses.
struct Where
{
    // The condition that is always true keeps the SQL valid when no filter is added.
    QStringList clauses{u"1 = 1"_s};
    QVariantList values;

    // Clauses and values grow in step: `bound` needs one value per question mark in `clause`, in
    // the same order.
    void add(const QString &clause, const QVariantList &bound = {})
    {
        clauses.append(clause);
        values.append(bound);
    }
    QString sql() const { return clauses.join(u" AND "_s); }
};

// The text must be valid JSON; for users without a facts row the COALESCE defaults in
// `kUserColumns` provide it.
Json texts(const QVariant &value)
{
    return Json::parse(value.toString().toStdString());
}

// The user columns a directory row shows; the counts are kept columns, so sorting reads
// indexes and only the page's rows count their organisations and imports (`kPageCounts`, in
// the same statement).
const QString kUserRows = u"FROM users u JOIN admin_user_counts c ON c.user_id = u.id"
                          " LEFT JOIN admin_user_facts f ON f.user_id = u.id"_s;
// The facts row may be missing, as it is joined with LEFT JOIN. Such a user shows no platforms or
// clients, "otp" as login provider, and counts as active and not deleted, while the last activity
// and login stay null. The counts come from an inner join, so a user without a counts row is not
// listed at all.
const QString kUserColumns =
    u"u.id, u.email, u.first_name, u.last_name, u.profile_photo_url, u.language_code,"
    " u.created_at, u.admin, COALESCE(f.platforms, '[]') AS platforms,"
    " COALESCE(f.login_providers, '[\"otp\"]') AS login_providers,"
    " COALESCE(f.clients, '[]') AS clients, f.last_active, f.last_login_at,"
    " COALESCE(f.active, 1) AS active, COALESCE(f.deleted, 0) AS deleted, c.songs, c.setlists,"
    " c.songbooks, c.live_sessions_30d"_s;

// These subqueries refer to the page's rows as p, so they fit only in the outer SELECT. Their
// single question mark is the start of the month. Memberships with the role OWNER are left out of
// `orgs_member`.
const QString kPageCounts =
    u"(SELECT COUNT(*) FROM organizations o WHERE o.owner_id = p.id) AS orgs_owned,"
    " (SELECT COUNT(*) FROM members m WHERE m.user_id = p.id AND m.status = 'ACCEPTED' AND"
    " m.role <> 'OWNER') AS orgs_member,"
    " (SELECT COUNT(*) FROM song_imports i WHERE i.user_id = p.id AND i.created_at >= ?)"
    " AS ai_imports_this_month"_s;

// Needs a row with both `kUserColumns` and `kPageCounts`. A deleted account is reported as
// inactive even when its own active flag is set.
Json userRow(const QSqlRecord &row)
{
    return {{"id", row.value(u"id"_s).toLongLong()},
            {"email", textOrNull(row.value(u"email"_s))},
            {"first_name", textOrNull(row.value(u"first_name"_s))},
            {"last_name", textOrNull(row.value(u"last_name"_s))},
            {"profile_photo_url", textOrNull(row.value(u"profile_photo_url"_s))},
            {"language_code", textOrNull(row.value(u"language_code"_s))},
            {"created_at", row.value(u"created_at"_s).toString().toStdString()},
            {"last_active", textOrNull(row.value(u"last_active"_s))},
            {"last_login_at", textOrNull(row.value(u"last_login_at"_s))},
            {"active", row.value(u"active"_s).toBool() && !row.value(u"deleted"_s).toBool()},
            {"admin", row.value(u"admin"_s).toBool()},
            {"platforms", texts(row.value(u"platforms"_s))},
            {"login_providers", texts(row.value(u"login_providers"_s))},
            {"clients", texts(row.value(u"clients"_s))},
            {"songs", row.value(u"songs"_s).toLongLong()},
            {"setlists", row.value(u"setlists"_s).toLongLong()},
            {"songbooks", row.value(u"songbooks"_s).toLongLong()},
            {"live_sessions_30d", row.value(u"live_sessions_30d"_s).toLongLong()},
            {"orgs_owned", row.value(u"orgs_owned"_s).toLongLong()},
            {"orgs_member", row.value(u"orgs_member"_s).toLongLong()},
            {"ai_imports_this_month", row.value(u"ai_imports_this_month"_s).toLongLong()}};
}

struct PageArguments
{
    qint64 page = 1;
    qint64 pageSize = 50;
    QString order;
};

// Without `sorted` the order stays empty and the `order` parameter is not read. With it, the order
// comes from a choice of two words, which lets callers put it straight into the SQL text, where a
// direction cannot be bound.
PageArguments pageArguments(const QueryReader &query, qint64 maxPageSize, bool sorted)
{
    PageArguments arguments;
    arguments.page = query.integer("page", 1, 1, 1000000);
    arguments.pageSize = query.integer("page_size", 50, 1, maxPageSize);
    if (sorted)
        arguments.order = query.choice("order", {u"asc"_s, u"desc"_s}, u"desc"_s).toUpper();
    return arguments;
}

HttpReply users(ServiceState &state, RouteContext &context)
{
    requireNoBody(context);
    const QueryReader query(context.request().query,
                            {"page", "page_size", "sort", "order", "search", "platform",
                             "app_platform", "app_version", "active_within_days",
                             "include_deleted"});
    const PageArguments page = pageArguments(query, 100, true);
    const QString sort = query.choice("sort", kUserSorts, u"last_active"_s);
    Where where;
    // COALESCE keeps users without a facts row in the list; a bare comparison with NULL would drop
    // them.
    if (!query.flag("include_deleted"))
        where.add(u"COALESCE(f.deleted, 0) = 0"_s);
    // The same pattern is bound four times, once per LIKE. The joined name lets "Ana Ko" match a
    // first name Ana with a last name starting with Ko, which neither column would match alone.
    if (const auto search = query.text("search"); search && !search->trimmed().isEmpty()) {
        const QString pattern = containing(search->trimmed());
        where.add(u"(u.email LIKE ? ESCAPE '\\' OR u.first_name LIKE ? ESCAPE '\\' OR"
                  " u.last_name LIKE ? ESCAPE '\\' OR"
                  " (COALESCE(u.first_name, '') || ' ' || COALESCE(u.last_name, '')) LIKE ?"
                  " ESCAPE '\\')"_s,
                  {pattern, pattern, pattern, pattern});
    }
    // The quotes in the pattern make it match a whole entry of the stored JSON list. The choice
    // admits only known names without wildcards, so no escaping is needed here.
    if (query.text("platform")) {
        const QString platform = query.choice("platform", kPushPlatforms, {});
        where.add(u"f.platforms LIKE ?"_s, {u"%\"%1\"%"_s.arg(platform)});
    }
    // Matches the JSON as text, so it depends on `clients` being stored without a space after the
    // colon.
    if (query.text("app_platform")) {
        const QString platform = query.choice("app_platform", kAppPlatforms, {});
        where.add(u"f.clients LIKE ?"_s, {u"%\"platform\":\"%1\"%"_s.arg(platform)});
    }
    // Free text, so it is escaped, along with the underscore in the key. The closing quote makes
    // the match exact: 1.2 does not find 1.2.3.
    if (const auto version = query.text("app_version"); version && !version->isEmpty())
        where.add(u"f.clients LIKE ? ESCAPE '\\'"_s,
                  {containing(u"\"app_version\":\"%1\""_s.arg(*version))});
    // The timestamps are compared as text, which follows time because ISO dates run from year to
    // fraction. A user with no recorded activity never matches, as a comparison with NULL is not
    // true.
    if (query.text("active_within_days")) {
        const QString days =
            query.choice("active_within_days", {u"1"_s, u"7"_s, u"30"_s, u"90"_s}, {});
        where.add(u"f.last_active >= ?"_s,
                  {ServiceState::isoText(state.now().addDays(-days.toInt()))});
    }
    // Maps the public sort names to qualified columns for the inner query, where the joined tables
    // are still visible.
    static const QHash<QString, QString> columns{
        {u"last_active"_s, u"f.last_active"_s},
        {u"created_at"_s, u"u.created_at"_s},
        {u"email"_s, u"u.email"_s},
        {u"songs"_s, u"c.songs"_s},
        {u"setlists"_s, u"c.setlists"_s},
        {u"live_sessions_30d"_s, u"c.live_sessions_30d"_s}};
    // On 17 May 2024 in UTC this is "2024-05-01". A full timestamp from that first day is longer
    // and compares greater as text, so the whole day counts.
    const QString month = state.now().toUTC().toString(u"yyyy-MM-01"_s);
    // The month leads because `kPageCounts` stands in the outer SELECT, ahead of the filters; the
    // limit and offset come last in the text and so in the list.
    QVariantList values{month};
    values.append(where.values);
    values << page.pageSize << (page.page - 1) * page.pageSize;
    // One pass: the filters run once for the page and its total, and only the page's rows
    // count their organisations and imports.
    const QList<QSqlRecord> rows =
        state.db.all(u"SELECT p.*, %6 FROM (SELECT %1, COUNT(*) OVER () AS total_items %2 WHERE %3"
                     " ORDER BY %4 %5, u.id %5 LIMIT ? OFFSET ?) p ORDER BY p.%7 %5, p.id %5"_s.arg(
                         kUserColumns, kUserRows, where.sql(), columns.value(sort), page.order,
                         kPageCounts, sort),
                     values);
    // A page past the end has no row to carry the total: with 60 matches and 50 per page, page 3
    // is empty but must still report 60. The month is not bound here because the count leaves out
    // `kPageCounts`.
    const qint64 total =
        !rows.isEmpty()
            ? rows.first().value(u"total_items"_s).toLongLong()
            : state.db.count(u"SELECT COUNT(*) "_s + kUserRows + u" WHERE "_s + where.sql(),
                             where.values);
    Json items = Json::array();
    for (const QSqlRecord &row : rows)
        items.push_back(userRow(row));
    return HttpReply::page(items, page.page, page.pageSize, total);
}

HttpReply organizations(ServiceState &state, RouteContext &context)
{
    requireNoBody(context);
    const QueryReader query(context.request().query, {"page", "page_size", "sort", "order",
                                                      "search", "organization_type", "status"});
    const PageArguments page = pageArguments(query, 100, true);
    const QString sort = query.choice("sort", kOrganizationSorts, u"created_at"_s);
    const QString cutoff = ServiceState::isoText(state.now().addDays(-30));
    Where where;
    // The conditions apply outside the subquery, so they use its column names, such as
    // `owner_email`, instead of table aliases.
    if (const auto search = query.text("search"); search && !search->trimmed().isEmpty()) {
        const QString pattern = containing(search->trimmed());
        where.add(u"(name LIKE ? ESCAPE '\\' OR owner_email LIKE ? ESCAPE '\\' OR"
                  " (COALESCE(owner_first_name, '') || ' ' || COALESCE(owner_last_name, ''))"
                  " LIKE ? ESCAPE '\\')"_s,
                  {pattern, pattern, pattern});
    }
    if (query.text("organization_type"))
        where.add(u"organization_type = ?"_s,
                  {query.choice("organization_type", kOrganizationTypes, {})});
    // An organisation without a status row counts as active and is found under that status.
    // Without this filter, archived and deleted organisations are listed too.
    if (query.text("status"))
        where.add(u"status = ?"_s, {query.choice("status", kOrganizationStatuses, {})});
    // The first question mark is the 30-day cutoff inside the subquery, ahead of those in the
    // filters. Owners are joined with LEFT JOIN, so an organisation whose owner has no users row
    // still appears, with null owner texts.
    const QString rows =
        u"FROM (SELECT o.id, o.name, o.organization_type, o.image_url, o.created_at, o.owner_id,"
        " COALESCE(s.status, 'active') AS status, ou.email AS owner_email,"
        " ou.first_name AS owner_first_name, ou.last_name AS owner_last_name,"
        " (SELECT COUNT(*) FROM members m WHERE m.organization_id = o.id AND"
        " m.status = 'ACCEPTED') AS members,"
        " (SELECT COUNT(*) FROM songs x WHERE x.organization_id = o.id AND x.deleted_at IS NULL)"
        " AS songs,"
        " (SELECT COUNT(*) FROM setlists t WHERE t.organization_id = o.id) AS setlists,"
        " (SELECT COUNT(*) FROM live_sessions l JOIN setlists t ON t.id = l.setlist_id"
        " WHERE t.organization_id = o.id AND l.started_at >= ?) AS live_sessions_30d,"
        " (SELECT MAX(l.started_at) FROM live_sessions l JOIN setlists t ON t.id = l.setlist_id"
        " WHERE t.organization_id = o.id) AS last_live_at"
        " FROM organizations o LEFT JOIN admin_organization_status s ON s.organization_id = o.id"
        " LEFT JOIN users ou ON ou.id = o.owner_id) WHERE "_s +
        where.sql();
    QVariantList values{cutoff};
    values.append(where.values);
    // Must run before the limit and offset are appended, as the count has no question marks for
    // them.
    const qint64 total = state.db.count(u"SELECT COUNT(*) "_s + rows, values);
    values << page.pageSize << (page.page - 1) * page.pageSize;
    // Names sort without regard to ASCII case; otherwise "Zion" would come before "alpha".
    const QString column = sort == u"name"_s ? u"name COLLATE NOCASE"_s : sort;
    Json items = Json::array();
    for (const QSqlRecord &row : state.db.all(
             u"SELECT * %1 ORDER BY %2 %3, id %3 LIMIT ? OFFSET ?"_s.arg(rows, column, page.order),
             values)) {
        items.push_back(
            {{"id", row.value(u"id"_s).toLongLong()},
             {"name", row.value(u"name"_s).toString().toStdString()},
             {"organization_type", row.value(u"organization_type"_s).toString().toStdString()},
             {"status", row.value(u"status"_s).toString().toStdString()},
             {"image_url", textOrNull(row.value(u"image_url"_s))},
             {"created_at", row.value(u"created_at"_s).toString().toStdString()},
             {"last_live_at", textOrNull(row.value(u"last_live_at"_s))},
             {"members", row.value(u"members"_s).toLongLong()},
             {"songs", row.value(u"songs"_s).toLongLong()},
             {"setlists", row.value(u"setlists"_s).toLongLong()},
             {"live_sessions_30d", row.value(u"live_sessions_30d"_s).toLongLong()},
             {"owner",
              {{"id", row.value(u"owner_id"_s).toLongLong()},
               {"email", textOrNull(row.value(u"owner_email"_s))},
               {"first_name", textOrNull(row.value(u"owner_first_name"_s))},
               {"last_name", textOrNull(row.value(u"owner_last_name"_s))}}}});
    }
    return HttpReply::page(items, page.page, page.pageSize, total);
}

// An account that was never used: no activity, no content, no session, not deleted, not an
// administrator, and at least `minAgeHours` old.
QString unusedWhere()
{
    // Expects the age cutoff as its one bound value. The facts row must exist: an account without
    // one has unknown activity and does not count as unused.
    return u"u.admin = 0 AND f.user_id IS NOT NULL AND f.last_active IS NULL AND"
           " f.deleted = 0 AND c.songs = 0 AND c.setlists = 0 AND c.songbooks = 0 AND"
           " u.created_at <= ? AND NOT EXISTS (SELECT 1 FROM sessions s WHERE s.user_id = u.id)"_s;
}

QString ageCutoff(ServiceState &state, qint64 minAgeHours)
{
    // An age of 24 hours gives the time 86,400 seconds before now; an account created exactly then
    // is old enough.
    return ServiceState::isoText(state.now().addSecs(-3600 * minAgeHours));
}

HttpReply unusedAccounts(ServiceState &state, RouteContext &context)
{
    requireNoBody(context);
    const QueryReader query(context.request().query,
                            {"page", "page_size", "min_age_hours", "search"});
    // Pages here may hold as many accounts as one purge takes. The order is also the same, so with
    // equal age and no search, page 1 of 1000 shows the accounts a purge of all would choose.
    const PageArguments page = pageArguments(query, kMaxPurgeIds, false);
    const qint64 minAge = query.integer("min_age_hours", 24, 0, 24 * 3650);
    QString where = unusedWhere();
    QVariantList values{ageCutoff(state, minAge)};
    // The search clause follows the shared condition, so its pattern has to come after the cutoff.
    if (const auto search = query.text("search"); search && !search->isEmpty()) {
        where += u" AND u.email LIKE ? ESCAPE '\\'"_s;
        values.append(containing(*search));
    }
    const QString rows = kUserRows + u" WHERE "_s + where;
    const qint64 total = state.db.count(u"SELECT COUNT(*) "_s + rows, values);
    values << page.pageSize << (page.page - 1) * page.pageSize;
    Json items = Json::array();
    // The columns are read by position, so the select list and the indexes 0 to 4 below must
    // change together.
    for (const QSqlRecord &row : state.db.all(
             u"SELECT u.id, u.email, u.language_code, u.created_at, c.otp_requested_at "_s + rows +
                 u" ORDER BY u.created_at, u.id LIMIT ? OFFSET ?"_s,
             values))
        items.push_back({{"id", row.value(0).toLongLong()},
                         {"email", row.value(1).toString().toStdString()},
                         {"language_code", textOrNull(row.value(2))},
                         {"created_at", row.value(3).toString().toStdString()},
                         {"otp_requested_at", textOrNull(row.value(4))}});
    return HttpReply::page(items, page.page, page.pageSize, total);
}

// Does nothing for an unknown ID and does not check that the account is unused; purge() has to
// settle that first.
void deleteAccount(ServiceState &state, qint64 id)
{
    // Login codes are stored by email, so the address must be read before the users row is
    // deleted.
    const auto user = state.db.one(u"SELECT email FROM users WHERE id = ?"_s, {id});
    if (!user)
        return;
    state.db.run(u"DELETE FROM otp_codes WHERE email = ?"_s, {user->value(0)});
    state.db.run(u"DELETE FROM device_tokens WHERE user_id = ?"_s, {id});
    state.db.run(u"DELETE FROM members WHERE user_id = ?"_s, {id});
    state.db.run(u"DELETE FROM users WHERE id = ?"_s, {id});
}

HttpReply purge(ServiceState &state, RouteContext &context)
{
    const BodyReader body(context.body(), {"user_ids", "all", "min_age_hours", "dry_run"});
    const qint64 minAge = body.requiredInt("min_age_hours");
    if (minAge < 0)
        throw validationError(u"min_age_hours"_s, u"min_age_hours must not be negative"_s);
    // There is no default, so a request has to say outright whether it deletes.
    const std::optional<bool> dryRun = body.optionalBool("dry_run");
    if (!dryRun)
        throw validationError(u"dry_run"_s, u"dry_run is required"_s);
    const bool all = body.optionalBool("all").value_or(false);
    const bool hasIds = body.has("user_ids");
    QList<qint64> ids;
    if (hasIds) {
        for (const Json &id : body.requiredArray("user_ids")) {
            if (!id.is_number_integer())
                throw validationError(u"user_ids"_s, u"user_ids must be integers"_s);
            ids.append(id.get<qint64>());
        }
    }
    // Equal flags mean both or neither were given, and both cases are refused. `all` set to false
    // beside an ID list is accepted. The limit counts repeated IDs too, since they are dropped
    // only later.
    if (all == hasIds || (hasIds && (ids.isEmpty() || ids.size() > kMaxPurgeIds)))
        throw validationError(u"user_ids"_s, u"Supply either 1–1000 user IDs or all."_s);
    // Taken once, so the count, the selection and the check of each ID apply the same age.
    const QString cutoff = ageCutoff(state, minAge);
    Json deleted = Json::array();
    Json skipped = Json::array();
    Json remaining = nullptr;
    // Choosing and deleting share one transaction, so the accounts are judged and removed as one
    // unit of work.
    state.db.transaction([&] {
        QList<qint64> chosen;
        if (all) {
            const QString rows = kUserRows + u" WHERE "_s + unusedWhere();
            const qint64 total = state.db.count(u"SELECT COUNT(*) "_s + rows, {cutoff});
            for (const QSqlRecord &row :
                 state.db.all(u"SELECT u.id "_s + rows + u" ORDER BY u.created_at, u.id LIMIT ?"_s,
                              {cutoff, kMaxPurgeIds}))
                chosen.append(row.value(0).toLongLong());
            // Tells how many unused accounts lie beyond this batch: of 2,500, 1,000 are chosen and
            // 1,500 remain. A dry run reports the same figure. With an ID list it stays null.
            remaining = std::max<qint64>(total - chosen.size(), 0);
        } else {
            QSet<qint64> seen;
            for (const qint64 id : std::as_const(ids)) {
                // A repeated ID is handled once, so [5, 5, 9] gives one result for 5 and one for
                // 9.
                if (seen.contains(id))
                    continue;
                seen.insert(id);
                // The plain users lookup comes first to tell a missing account from one that
                // exists but is in use, too new or otherwise fails the condition.
                if (!state.db.one(u"SELECT 1 FROM users WHERE id = ?"_s, {id})) {
                    skipped.push_back({{"id", id}, {"reason", "not_found"}});
                } else if (!state.db.one(u"SELECT 1 "_s + kUserRows + u" WHERE "_s + unusedWhere() +
                                             u" AND u.id = ?"_s,
                                         {cutoff, id})) {
                    skipped.push_back({{"id", id}, {"reason", "not_unused"}});
                } else {
                    chosen.append(id);
                }
            }
        }
        for (const qint64 id : std::as_const(chosen)) {
            // A dry run makes the same choice and fills `deleted` with the accounts that a real
            // run would remove.
            if (!*dryRun)
                deleteAccount(state, id);
            deleted.push_back(id);
        }
    });
    return HttpReply::content({{"dry_run", *dryRun},
                               {"min_age_hours", minAge},
                               {"deleted", std::move(deleted)},
                               {"skipped", std::move(skipped)},
                               {"remaining", std::move(remaining)}});
}

} // namespace admin_directory_routes

// Equals the total of the unused list for the same age when that list has no search.
qint64 unusedAccountCount(ServiceState &state, qint64 minAgeHours)
{
    namespace routes = admin_directory_routes;
    return state.db.count(u"SELECT COUNT(*) "_s + routes::kUserRows + u" WHERE "_s +
                              routes::unusedWhere(),
                          {routes::ageCutoff(state, minAgeHours)});
}

// The handlers do not check permissions themselves and depend on Access::Admin given here. They
// hold `state` by reference, so it must outlive the routes.
void addAdminDirectoryRoutes(Router &router, ServiceState &state)
{
    namespace routes = admin_directory_routes;
    router.add(u"GET"_s, u"/admin/stats/users"_s, Access::Admin,
               [&state](RouteContext &context) { return routes::users(state, context); });
    router.add(u"GET"_s, u"/admin/stats/organizations"_s, Access::Admin,
               [&state](RouteContext &context) { return routes::organizations(state, context); });
    router.add(u"GET"_s, u"/admin/users/unused"_s, Access::Admin,
               [&state](RouteContext &context) { return routes::unusedAccounts(state, context); });
    router.add(u"POST"_s, u"/admin/users/unused/purge"_s, Access::Admin,
               [&state](RouteContext &context) { return routes::purge(state, context); });
}

} // namespace melodeck::standin
