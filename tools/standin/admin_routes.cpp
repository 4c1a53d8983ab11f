/*
 * Answers the read-only admin statistics requests: an overview of all figures, one metric as a
 * daily series, and the detail of one user. addAdminRoutes registers the three handlers, which
 * check the request and pass the shared ServiceState to a builder that queries the database and
 * returns JSON. User figures start from one joined query, kFacts, whose rows the helpers tally in
 * memory, while most other figures are separate SQL counts. Times are compared as text throughout,
 * so stored times must keep a form that sorts like ServiceState::isoText. The metric name has to
 * be checked before the series builder runs, because it selects the table and column put into the
 * SQL.
 */
#include "admin_seed.h"
#include "api_error.h"
#include "body_reader.h"
#include "routes.h"

#include <QDate>
#include <QMap>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace melodeck::standin {

namespace admin_stats_routes {

// Counts of rows whose time column falls within the last `days` days.
qint64 since(ServiceState &state, const QString &table, const QString &column, int days,
             const QString &where = {})
{
    // The cutoff is bound as text and compared as text, which follows time order only while the
    // column holds the same format. The limit is inclusive, and nothing bounds the time from
    // above.
    const QString cutoff = ServiceState::isoText(state.now().addDays(-days));
    // The condition is joined with AND and goes into the SQL as it stands, so it must be a
    // constant of the code and never request text.
    const QString extra = where.isEmpty() ? QString() : u" AND "_s + where;
    // Table and column names cannot be bound as parameters, so they are put into the statement
    // itself; only the cutoff is bound. Passing all three to one arg call keeps a percent sign in
    // one of them from being expanded again.
    return state.db.count(u"SELECT COUNT(*) FROM %1 WHERE %2 >= ?%3"_s.arg(table, column, extra),
                          {cutoff});
}

// Expects the key in column 0 and its count in column 1. The list keeps the order of the rows, so
// the query's ORDER BY decides what the client sees first.
Json breakdownOf(const QList<QSqlRecord> &rows)
{
    // Made an array explicitly, so that no rows give an empty list and not null.
    Json list = Json::array();
    for (const QSqlRecord &row : rows)
        list.push_back(
            {{"key", row.value(0).toString().toStdString()}, {"count", row.value(1).toLongLong()}});
    return list;
}

// Facts of every user, with the defaults of a user who signed in while the stand-in ran.
const QString kFacts =
    u"SELECT u.id, u.language_code, u.created_at, COALESCE(f.platforms, '[]') AS platforms,"
    " COALESCE(f.login_providers, '[\"otp\"]') AS login_providers,"
    " COALESCE(f.clients, '[]') AS clients, f.last_active, f.last_login_at,"
    " COALESCE(f.active, 1) AS active, COALESCE(f.deleted, 0) AS deleted"
    " FROM users u LEFT JOIN admin_user_facts f ON f.user_id = u.id"_s;

// Reads a column that holds JSON text. Parsing throws on malformed or empty text, so the column
// has to be one that kFacts fills with a default for users without a facts row.
Json parsed(const QSqlRecord &row, const char *column)
{
    return Json::parse(row.value(QLatin1StringView(column)).toString().toStdString());
}

// The in-memory counterpart of since, with the same inclusive cutoff. A null time, as for a user
// who was never active, is outside every window.
bool within(ServiceState &state, const QVariant &time, int days)
{
    return !time.isNull() && time.toString() >= ServiceState::isoText(state.now().addDays(-days));
}

// Returns the users group and fills loginProviders on the way, since both come from the same rows.
// The rows must come from kFacts, because the columns are looked up by name.
Json usersGroup(ServiceState &state, const QList<QSqlRecord> &facts, Json &loginProviders)
{
    Json users = Json::object();
    qint64 neverActive = 0, deleted = 0, neverLoggedIn = 0;
    qint64 google = 0, apple = 0, otpOnly = 0;
    QMap<QString, qint64> languages;
    QList<QString> languageOrder;
    // The windows overlap: a user created three days ago counts in new_7d and new_30d but not in
    // new_1d.
    for (const int days : {1, 7, 30}) {
        qint64 created = 0, active = 0, loggedIn = 0;
        for (const QSqlRecord &row : facts) {
            // Each test yields a bool that adds 0 or 1. Deleted users are counted here like the
            // others.
            created += within(state, row.value(u"created_at"_s), days);
            active += within(state, row.value(u"last_active"_s), days);
            loggedIn += within(state, row.value(u"last_login_at"_s), days);
        }
        // Builds the end of the field name: 7 gives "7d", hence "new_7d", "active_7d" and
        // "logged_in_7d". Changing the list of windows therefore changes the fields of the reply.
        const std::string suffix = std::to_string(days) + "d";
        users["new_" + suffix] = created;
        users["active_" + suffix] = active;
        users["logged_in_" + suffix] = loggedIn;
    }
    for (const QSqlRecord &row : facts) {
        const bool never = row.value(u"last_active"_s).isNull();
        neverActive += never;
        deleted += row.value(u"deleted"_s).toBool();
        neverLoggedIn += row.value(u"last_login_at"_s).isNull();
        // Providers are counted per user and may overlap: a list with both google and apple adds
        // one to each, so the three provider figures can add up to more than the total.
        const Json providers = parsed(row, "login_providers");
        const bool hasGoogle =
            std::find(providers.begin(), providers.end(), "google") != providers.end();
        const bool hasApple =
            std::find(providers.begin(), providers.end(), "apple") != providers.end();
        google += hasGoogle;
        apple += hasApple;
        // Means neither of the other two, so an empty provider list lands here as well as one that
        // holds just "otp".
        otpOnly += !hasGoogle && !hasApple;
        // Codes are grouped exactly as stored: "pt_BR" and "pt-br" stay two entries, and a null
        // code becomes the empty key.
        const QString language = row.value(u"language_code"_s).toString();
        // QMap sorts by key, so a separate list remembers the order of first appearance. The test
        // has to come before the increment below, which inserts the key.
        if (!languages.contains(language))
            languageOrder.append(language);
        languages[language] += 1;
    }
    users["total"] = qint64(facts.size());
    users["never_active"] = neverActive;
    users["deleted"] = deleted;
    // What the unused accounts page lists and a purge of all would take.
    users["unused_purgeable"] = unusedAccountCount(state, 24);
    users["never_logged_in"] = neverLoggedIn;
    Json byLanguage = Json::array();
    for (const QString &language : languageOrder)
        byLanguage.push_back(
            {{"key", language.toStdString()}, {"count", languages.value(language)}});
    users["by_language"] = std::move(byLanguage);
    loginProviders = {{"google", google}, {"apple", apple}, {"otp_only", otpOnly}};
    return users;
}

// Users per device platform and installations per application platform, with their versions.
void platformsOf(ServiceState &state, const QList<QSqlRecord> &facts, Json &platforms,
                 Json &clients)
{
    // Used for both groupings; latest and versions are filled just for installations and stay
    // empty for devices.
    struct Tally
    {
        qint64 users = 0;
        qint64 active = 0;
        QString latest;
        QMap<QString, qint64> versions;
    };
    QMap<QString, Tally> devices;
    QMap<QString, Tally> installs;
    QStringList deviceOrder, installOrder;
    for (const QSqlRecord &row : facts) {
        // Activity belongs to the user, not to the device: someone active within 30 days counts as
        // active on each platform listed for them.
        const bool active = within(state, row.value(u"last_active"_s), 30);
        // Entries are counted, not distinct users, so a platform must appear once per user for the
        // users figure to be right. A user with IOS and WEB adds one to both, and one without
        // platforms adds nothing.
        for (const auto &platform : parsed(row, "platforms")) {
            const QString code = QString::fromStdString(platform.get<std::string>());
            if (!devices.contains(code))
                deviceOrder.append(code);
            devices[code].users += 1;
            devices[code].active += active;
        }
        for (const auto &client : parsed(row, "clients")) {
            // at throws when a client entry lacks the field, so each stored entry needs both a
            // platform and an app_version.
            const QString code = QString::fromStdString(client.at("platform").get<std::string>());
            const QString version =
                QString::fromStdString(client.at("app_version").get<std::string>());
            if (!installs.contains(code))
                installOrder.append(code);
            // Creates a zeroed tally on first use, which is why the order list is updated before
            // it. The reference stays valid through the block, as nothing else is inserted
            // meanwhile.
            Tally &tally = installs[code];
            tally.users += 1;
            tally.active += active;
            tally.versions[version] += 1;
            if (version > tally.latest)
                tally.latest = version;
        }
    }
    platforms = Json::array();
    for (const QString &code : deviceOrder)
        platforms.push_back({{"platform", code.toStdString()},
                             {"users", devices[code].users},
                             {"users_active_30d", devices[code].active}});
    clients = Json::array();
    for (const QString &code : installOrder) {
        const Tally &tally = installs[code];
        Json versions = Json::array();
        // Walks the sorted map backwards, so the versions come in descending key order: 1.6.0
        // before 1.5.1 before 1.4.2. The end iterator points past the last entry, so it is stepped
        // back before it is read; an empty map skips the loop.
        for (auto it = tally.versions.constEnd(); it != tally.versions.constBegin();) {
            --it;
            versions.push_back({{"version", it.key().toStdString()}, {"users", it.value()}});
        }
        clients.push_back({{"platform", code.toStdString()},
                           {"users", tally.users},
                           {"users_active_30d", tally.active},
                           {"latest_version", tally.latest.toStdString()},
                           {"versions", std::move(versions)}});
    }
}

Json overview(ServiceState &state)
{
    // Read once and shared by both tallies below, so the user, provider and platform figures
    // describe the same set of users.
    const QList<QSqlRecord> facts = state.db.all(kFacts);
    Json loginProviders;
    Json users = usersGroup(state, facts, loginProviders);
    Json platforms, clients;
    platformsOf(state, facts, platforms, clients);
    // The types are ordered by the lowest organization id of each, which keeps their order steady
    // as counts change.
    Json organizations{
        {"total", state.db.count(u"SELECT COUNT(*) FROM organizations"_s)},
        {"accepted_members",
         state.db.count(u"SELECT COUNT(*) FROM members WHERE status = 'ACCEPTED'"_s)},
        {"new_30d", since(state, u"organizations"_s, u"created_at"_s, 30)},
        {"by_type", breakdownOf(state.db.all(u"SELECT organization_type, COUNT(*) FROM"
                                             " organizations GROUP BY organization_type"
                                             " ORDER BY MIN(id)"_s))},
        {"by_status", Json::array({{{"key", "active"},
                                    {"count", state.db.count(u"SELECT COUNT(*) FROM"
                                                             " organizations"_s)}}})}};
    // SUM over no rows is null in SQL, so both sums fall back to 0. Storage adds the recorded
    // sizes of recordings to the actual byte length of the stored images.
    Json content{
        {"songs", state.db.count(u"SELECT COUNT(*) FROM songs WHERE deleted_at IS NULL"_s)},
        {"songs_new_30d", since(state, u"songs"_s, u"created_at"_s, 30)},
        {"songs_personal", state.db.count(u"SELECT COUNT(*) FROM songs WHERE deleted_at IS NULL"
                                          " AND organization_id IS NULL"_s)},
        {"setlists", state.db.count(u"SELECT COUNT(*) FROM setlists"_s)},
        {"setlists_new_30d", since(state, u"setlists"_s, u"created_at"_s, 30)},
        {"songbooks", state.db.count(u"SELECT COUNT(*) FROM songbooks"_s)},
        {"storage_bytes",
         state.db.count(u"SELECT COALESCE(SUM(size_bytes), 0) FROM recordings"_s) +
             state.db.count(u"SELECT COALESCE(SUM(LENGTH(bytes)), 0) FROM images"_s)},
        {"recordings", state.db.count(u"SELECT COUNT(*) FROM recordings"_s)}};
    // For the queries that since cannot express, such as distinct users and groupings; it is the
    // same limit that since computes for 30 days.
    const QString cutoff30 = ServiceState::isoText(state.now().addDays(-30));
    Json live{
        {"active_now", state.db.count(u"SELECT COUNT(*) FROM live_sessions WHERE ended_at IS"
                                      " NULL"_s)},
        {"sessions_7d", since(state, u"live_sessions"_s, u"started_at"_s, 7)},
        {"sessions_30d", since(state, u"live_sessions"_s, u"started_at"_s, 30)},
        {"participants_30d",
         state.db.count(u"SELECT COUNT(DISTINCT user_id) FROM live_presence WHERE joined_at >= ?"_s,
                        {cutoff30})}};
    // The month starts at a bare date ending in 01. A full time on that day has this date as its
    // prefix and is longer, so it sorts after it and the first day is included. Status and kind
    // are lowercased before grouping, so spellings that differ only in case share one entry.
    Json imports{
        {"imports_30d", since(state, u"song_imports"_s, u"created_at"_s, 30)},
        {"ai_used_this_month",
         state.db.count(u"SELECT COUNT(*) FROM song_imports WHERE created_at >= ?"_s,
                        {state.now().toUTC().toString(u"yyyy-MM-01"_s)})},
        {"by_status_30d",
         breakdownOf(state.db.all(u"SELECT LOWER(status), COUNT(*) FROM song_imports WHERE"
                                  " created_at >= ? GROUP BY LOWER(status) ORDER BY MIN(id)"_s,
                                  {cutoff30}))},
        {"by_kind_30d", breakdownOf(state.db.all(
                            u"SELECT LOWER(kind), COUNT(*) FROM song_imports WHERE created_at >= ?"
                            " GROUP BY LOWER(kind) ORDER BY MIN(id)"_s,
                            {cutoff30}))}};
    // Messages are counted per row but senders once each: one user with ten messages adds ten to
    // messages_30d and one to senders_30d.
    Json chat{{"messages_7d", since(state, u"chat_messages"_s, u"created_at"_s, 7)},
              {"messages_30d", since(state, u"chat_messages"_s, u"created_at"_s, 30)},
              {"senders_30d", state.db.count(u"SELECT COUNT(DISTINCT sender_id) FROM chat_messages"
                                             " WHERE created_at >= ?"_s,
                                             {cutoff30})}};
    return {{"generated_at", state.nowText().toStdString()},
            {"users", std::move(users)},
            {"login_providers", std::move(loginProviders)},
            {"organizations", std::move(organizations)},
            {"content", std::move(content)},
            {"live", std::move(live)},
            {"imports", std::move(imports)},
            {"chat", std::move(chat)},
            {"platforms", std::move(platforms)},
            {"clients", std::move(clients)}};
}

// Where each metric's rows live.
std::pair<QString, QString> metricSource(const QString &metric)
{
    // The keys must match the names in adminMetrics(), which the route checks against. A new
    // metric needs an entry in both places.
    static const QMap<QString, std::pair<QString, QString>> sources{
        {u"signups"_s, {u"users"_s, u"created_at"_s}},
        {u"songs"_s, {u"songs"_s, u"created_at"_s}},
        {u"setlists"_s, {u"setlists"_s, u"created_at"_s}},
        {u"live_sessions"_s, {u"live_sessions"_s, u"started_at"_s}},
        {u"imports"_s, {u"song_imports"_s, u"created_at"_s}},
        {u"messages"_s, {u"chat_messages"_s, u"created_at"_s}},
        {u"organizations"_s, {u"organizations"_s, u"created_at"_s}}};
    // An unknown name yields two empty strings and no error, and the SQL built from them would
    // have no table. Callers must check the name first.
    return sources.value(metric);
}

// Returns exactly `days` points, oldest first and ending today in UTC, with zero for days without
// rows. Needs days to be at least 1.
Json timeSeries(ServiceState &state, const QString &metric, int days)
{
    const QDate today = state.now().toUTC().date();
    // Today is one of the points, so 7 days reach back 6 and not 7.
    const QString first = today.addDays(-(days - 1)).toString(Qt::ISODate);
    // Counted from the rows themselves, so a series agrees with the overview's figures.
    QMap<QString, qint64> counts;
    const auto [table, column] = metricSource(metric);
    // The first ten characters of a stored time are its date, so rows group by day without date
    // functions, and the text comparison includes the first day.
    for (const QSqlRecord &row : state.db.all(
             u"SELECT SUBSTR(%2, 1, 10) AS day, COUNT(*) FROM %1 WHERE SUBSTR(%2, 1, 10) >= ?"
             " GROUP BY day"_s.arg(table, column),
             {first}))
        counts[row.value(0).toString()] += row.value(1).toLongLong();
    Json points = Json::array();
    qint64 total = 0;
    // Goes through the calendar and not the query result, since days without rows are absent from
    // the result. With days = 7, i = 0 is six days ago and i = 6 is today.
    for (int i = 0; i < days; ++i) {
        const QString day = today.addDays(-(days - 1 - i)).toString(Qt::ISODate);
        // value gives 0 for a missing day and does not insert it. The total adds up just the
        // points shown, so rows dated after today do not enter it.
        const qint64 count = counts.value(day);
        total += count;
        points.push_back({{"date", day.toStdString()}, {"count", count}});
    }
    return {{"metric", metric.toStdString()},
            {"days", days},
            {"total", total},
            {"points", std::move(points)}};
}

// Keeps "not known" apart from "empty": a null column becomes JSON null, while an empty text stays
// an empty string.
Json optionalText(const QVariant &value)
{
    return value.isNull() ? Json(nullptr) : Json(value.toString().toStdString());
}

// A generated user's devices follow from its platforms: up to six, some never seen again, none
// seen after the user was last active.
Json generatedDevices(ServiceState &state, const QSqlRecord &facts, qint64 userId)
{
    static const QHash<QString, QString> labels{{u"IOS"_s, u"iPhone 15"_s},
                                                {u"ANDROID"_s, u"Pixel 8"_s},
                                                {u"MACOS"_s, u"MacBook Air"_s},
                                                {u"WEB"_s, u"Firefox"_s},
                                                {u"WINDOWS"_s, u"Surface"_s}};
    Json devices = Json::array();
    const Json platforms = parsed(facts, "platforms");
    // A user without platforms has no devices; returning here also keeps the modulo below from
    // dividing by zero.
    if (platforms.empty())
        return devices;
    const QDateTime created =
        QDateTime::fromString(facts.value(u"created_at"_s).toString(), Qt::ISODate);
    const QVariant active = facts.value(u"last_active"_s);
    // The upper limit for every time below: the last activity, or the present when there is none.
    const QDateTime until =
        active.isNull() ? state.now() : QDateTime::fromString(active.toString(), Qt::ISODate);
    // Derived from the id and not drawn at random, so repeated requests show the same devices.
    // User 8 gets 1 + 8 % 6 = 3.
    const int count = 1 + int(userId % 6);
    for (int i = 0; i < count; ++i) {
        // Goes round the platforms when there are more devices than platforms: with two platforms,
        // three devices take the first, the second and the first again.
        const QString platform =
            QString::fromStdString(platforms.at(size_t(i) % platforms.size()).get<std::string>());
        // For user 8 the device at i = 2 gives 10 % 5 = 0 and was never seen again; the same index
        // also leaves its label null.
        const bool seen = (userId + i) % 5 != 0;
        // Both times are capped at the same limit, and the seen offset of i * 5 + 2 days exceeds
        // the creation offset of i * 3, so a device is never seen before it was created.
        devices.push_back(
            {{"platform", platform.toStdString()},
             {"device_label",
              i % 3 == 2 ? Json(nullptr) : Json(labels.value(platform).toStdString())},
             {"created_at",
              ServiceState::isoText(std::min(until, created.addDays(i * 3))).toStdString()},
             {"last_seen_at",
              seen ? Json(ServiceState::isoText(std::min(until, created.addDays(i * 5 + 2)))
                              .toStdString())
                   : Json(nullptr)}});
    }
    return devices;
}

Json userDetail(ServiceState &state, qint64 userId)
{
    // Works because kFacts ends after its join, with no WHERE or ORDER BY of its own. The left
    // join still finds a user without a facts row.
    const auto row = state.db.one(kFacts + u" WHERE u.id = ?"_s, {userId});
    if (!row)
        throw ApiError(404, u"ADMIN_USER_NOT_FOUND"_s, u"No such user"_s);
    // The query above has just found this id in users, so the result is dereferenced without
    // another check.
    const auto user = *state.db.one(u"SELECT * FROM users WHERE id = ?"_s, {userId});
    const auto counts =
        state.db.one(u"SELECT * FROM admin_user_counts WHERE user_id = ?"_s, {userId});
    // Reads a stored count by column name. A user without a counts row gets 0 for all of them.
    const auto kept = [&](const char *column) {
        return counts ? counts->value(QLatin1StringView(column)).toLongLong() : 0;
    };
    // MAX without matching rows still returns one row, holding null, which optionalText turns into
    // JSON null. The table must have a user_id column.
    const auto latest = [&](const QString &table, const QString &column) {
        const auto found = state.db.one(
            u"SELECT MAX(%2) FROM %1 WHERE user_id = ?"_s.arg(table, column), {userId});
        return found ? optionalText(found->value(0)) : Json(nullptr);
    };
    // A generated user's content is only counted: its newest item of a kind it has falls in
    // the days before its last activity, after its creation.
    const auto latestCounted = [&](const QString &table, const QString &column, qint64 counted,
                                   int salt) {
        const Json found = latest(table, column);
        // A real row wins over an invented time, and a user with a count of 0 keeps null, so a
        // date never appears beside a zero count.
        if (!found.is_null() || counted == 0)
            return found;
        const QDateTime created =
            QDateTime::fromString(user.value(u"created_at"_s).toString(), Qt::ISODate);
        const QVariant active = row->value(u"last_active"_s);
        const QDateTime until =
            active.isNull() ? state.now() : QDateTime::fromString(active.toString(), Qt::ISODate);
        // Goes back 0 to 119 hours, fixed by the id; the salt sets the kinds of content apart.
        // User 10 with salt 1 gives 71 hours before the last activity.
        const QDateTime day = until.addSecs(-3600 * ((userId * 7 + salt) % 120));
        // The later of the two is taken, so a user who signed up within those hours gets the
        // sign-up time and no item older than the account.
        return Json(ServiceState::isoText(std::max(created, day)).toStdString());
    };
    const QString cutoff30 = ServiceState::isoText(state.now().addDays(-30));
    const QString month = state.now().toUTC().toString(u"yyyy-MM-01"_s);
    // Lists just accepted memberships, and members counts the accepted ones of the whole
    // organization. One without a status row counts as active.
    Json organizations = Json::array();
    for (const QSqlRecord &member :
         state.db.all(u"SELECT o.id, o.name, o.organization_type, m.role,"
                      " COALESCE(s.status, 'active'), (SELECT COUNT(*) FROM members a"
                      " WHERE a.organization_id = o.id AND a.status = 'ACCEPTED')"
                      " FROM members m JOIN organizations o ON o.id = m.organization_id"
                      " LEFT JOIN admin_organization_status s ON s.organization_id = o.id"
                      " WHERE m.user_id = ? AND m.status = 'ACCEPTED' ORDER BY o.id"_s,
                      {userId}))
        organizations.push_back({{"id", member.value(0).toLongLong()},
                                 {"name", member.value(1).toString().toStdString()},
                                 {"organization_type", member.value(2).toString().toStdString()},
                                 {"role", member.value(3).toString().toStdString()},
                                 {"status", member.value(4).toString().toStdString()},
                                 {"members", member.value(5).toLongLong()}});
    Json devices = Json::array();
    for (const QSqlRecord &device :
         state.db.all(u"SELECT platform, device_label, created_at, last_seen_at FROM"
                      " device_tokens WHERE user_id = ?"_s,
                      {userId}))
        devices.push_back({{"platform", device.value(0).toString().toStdString()},
                           {"device_label", optionalText(device.value(1))},
                           {"created_at", device.value(2).toString().toStdString()},
                           {"last_seen_at", device.value(3).toString().toStdString()}});
    // Devices are generated only when no token is stored, so real and invented devices never mix
    // in one reply.
    if (devices.empty())
        devices = generatedDevices(state, *row, userId);
    Json identities = Json::array();
    for (const auto &provider : parsed(*row, "login_providers")) {
        // A one-time code sign-in is no linked identity: ["google", "otp"] gives one entry and
        // ["otp"] an empty list.
        if (provider == "otp")
            continue;
        identities.push_back(
            {{"provider", provider},
             {"email", provider == "apple" ? Json(nullptr)
                                           : Json(user.value(u"email"_s).toString().toStdString())},
             {"created_at", user.value(u"created_at"_s).toString().toStdString()},
             {"last_login_at", optionalText(row->value(u"last_login_at"_s))}});
    }
    // The song, setlist, songbook and 30-day live session figures come from the stored counts,
    // because a generated user has counts without the rows behind them; the remaining figures are
    // counted from rows. A deleted user is reported as not active whatever the active flag says.
    return {{"id", userId},
            {"email", user.value(u"email"_s).toString().toStdString()},
            {"first_name", optionalText(user.value(u"first_name"_s))},
            {"last_name", optionalText(user.value(u"last_name"_s))},
            {"profile_photo_url", optionalText(user.value(u"profile_photo_url"_s))},
            {"language_code", optionalText(user.value(u"language_code"_s))},
            {"created_at", user.value(u"created_at"_s).toString().toStdString()},
            {"last_active", optionalText(row->value(u"last_active"_s))},
            {"last_login_at", optionalText(row->value(u"last_login_at"_s))},
            {"active", row->value(u"active"_s).toBool() && !row->value(u"deleted"_s).toBool()},
            {"admin", user.value(u"admin"_s).toBool()},
            {"platforms", parsed(*row, "platforms")},
            {"login_providers", parsed(*row, "login_providers")},
            {"clients", parsed(*row, "clients")},
            {"songs", kept("songs")},
            {"setlists", kept("setlists")},
            {"songbooks", kept("songbooks")},
            {"recordings_uploaded",
             state.db.count(u"SELECT COUNT(*) FROM recordings WHERE user_id = ?"_s, {userId})},
            {"storage_bytes",
             state.db.count(u"SELECT COALESCE(SUM(size_bytes), 0) FROM recordings WHERE"
                            " user_id = ?"_s,
                            {userId})},
            {"live_sessions_30d", kept("live_sessions_30d")},
            {"live_sessions_led_30d",
             state.db.count(u"SELECT COUNT(*) FROM live_sessions WHERE leader_user_id = ? AND"
                            " started_at >= ?"_s,
                            {userId, cutoff30})},
            {"messages_30d", state.db.count(u"SELECT COUNT(*) FROM chat_messages WHERE"
                                            " sender_id = ? AND created_at >= ?"_s,
                                            {userId, cutoff30})},
            {"imports_total",
             state.db.count(u"SELECT COUNT(*) FROM song_imports WHERE user_id = ?"_s, {userId})},
            {"imports_30d", state.db.count(u"SELECT COUNT(*) FROM song_imports WHERE user_id = ?"
                                           " AND created_at >= ?"_s,
                                           {userId, cutoff30})},
            {"ai_imports_this_month",
             state.db.count(u"SELECT COUNT(*) FROM song_imports WHERE user_id = ? AND"
                            " created_at >= ?"_s,
                            {userId, month})},
            {"orgs_owned",
             state.db.count(u"SELECT COUNT(*) FROM organizations WHERE owner_id = ?"_s, {userId})},
            {"orgs_member", state.db.count(u"SELECT COUNT(*) FROM members WHERE user_id = ? AND"
                                           " status = 'ACCEPTED' AND role <> 'OWNER'"_s,
                                           {userId})},
            {"last_song_created_at", latestCounted(u"songs"_s, u"created_at"_s, kept("songs"), 1)},
            {"last_setlist_created_at",
             latestCounted(u"setlists"_s, u"created_at"_s, kept("setlists"), 2)},
            {"last_live_joined_at",
             latestCounted(u"live_presence"_s, u"joined_at"_s, kept("live_sessions_30d"), 3)},
            {"organizations", std::move(organizations)},
            {"devices", std::move(devices)},
            {"identities", std::move(identities)}};
}

} // namespace admin_stats_routes

// False for an unknown id as well as for a user without the flag, so callers need no separate
// check that the user exists.
bool isAdminUser(Database &db, qint64 userId)
{
    const auto row = db.one(u"SELECT admin FROM users WHERE id = ?"_s, {userId});
    return row && row->value(0).toBool();
}

// The handlers keep a reference to state, so it must outlive the router they are added to.
void addAdminRoutes(Router &router, ServiceState &state)
{
    router.add(u"GET"_s, u"/admin/stats/overview"_s, Access::Admin,
               [&state](RouteContext &context) {
                   requireNoBody(context);
                   const QueryReader query(context.request().query, {});
                   return HttpReply::content(admin_stats_routes::overview(state));
               });

    router.add(
        u"GET"_s, u"/admin/stats/timeseries"_s, Access::Admin, [&state](RouteContext &context) {
            requireNoBody(context);
            const QueryReader query(context.request().query, {"metric", "days"});
            const QString metric = query.requiredText("metric");
            // Has to come before timeSeries, which looks up the table and column by this name and
            // puts them into its SQL.
            if (!adminMetrics().contains(metric))
                throw validationError(u"metric"_s, u"Unknown metric %1"_s.arg(metric));
            // A missing value is refused here, before the read below with its fallback of 30 could
            // stand in for it.
            if (!query.integer("days"))
                throw validationError(u"days"_s, u"days is required"_s);
            // The range of 1 to 365 gives the series at least one point, limits its loop to a year
            // of days and lets the value fit the int passed on.
            const qint64 days = query.integer("days", 30, 1, 365);
            return HttpReply::content(admin_stats_routes::timeSeries(state, metric, int(days)));
        });

    router.add(u"GET"_s, u"/admin/stats/users/{id}"_s, Access::Admin,
               [&state](RouteContext &context) {
                   requireNoBody(context);
                   const QueryReader query(context.request().query, {});
                   return HttpReply::content(admin_stats_routes::userDetail(state, context.id()));
               });
}

} // namespace melodeck::standin
