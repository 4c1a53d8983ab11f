/*
 * Serves the admin side of announcements: listing, creating, changing, deleting, translating,
 * testing, pushing and previewing them. An announcement spans two tables: announcements holds the
 * plain English text and the schedule, announcement_admin the slug, the language maps, the
 * audience and the push and test state. Handlers with an id go through announcementOf, which gives
 * seeded rows their admin half, advances pending jobs and throws 404 for an unknown id. Input is
 * checked before the first write of the request's values, and errors leave as exceptions.
 */
#include "admin_announcement_store.h"
#include "api_error.h"
#include "body_reader.h"
#include "routes.h"

#include <QUrl>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace melodeck::standin {

namespace admin_announcement_routes {

// Every key a new announcement must carry (null where it has no value).
const char *const kCreateKeys[] = {"slug",      "kind",   "enabled",  "starts_at", "ends_at",
                                   "priority",  "pinned", "title",    "body",      "cta_label",
                                   "image_url", "action", "audience", "push_at"};
// The message in checkKind spells these values out again, so a new kind has to be added in both
// places.
const QStringList kKinds{u"NEWS"_s, u"FEATURE"_s, u"MAINTENANCE"_s};
// The targets checkAction accepts for an action of type screen; the comparison is exact, case
// included.
const QStringList kScreens{u"library"_s, u"organizations"_s, u"settings.notifications"_s};

// A null that still carries the string type, for binding SQL NULL to a text column.
QVariant nullText()
{
    return QVariant(QMetaType::fromType<QString>());
}

// JSON null becomes SQL NULL and not the text "null"; other values are stored as their JSON text,
// so {"en": "Hi"} is kept as {"en":"Hi"}. parsedColumn is the way back.
QVariant jsonColumn(const Json &value)
{
    return value.is_null() ? nullText() : QVariant(QString::fromStdString(value.dump()));
}

// SQL NULL comes back as JSON null. Other text must be valid JSON, as the parser throws on
// anything else.
Json parsedColumn(const QVariant &value)
{
    if (value.isNull())
        return nullptr;
    const QByteArray text = value.toString().toUtf8();
    return Json::parse(text.constBegin(), text.constEnd());
}

bool isHttpUrl(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == u"http"_s || scheme == u"https"_s) && !url.host().isEmpty();
}

// A time of the request: ISO-8601 in UTC with its "Z".
std::optional<QDateTime> utcTime(const Json &value, const char *key, bool nullable)
{
    // Null gives an empty optional only when the caller allows it. With nullable false the
    // function either returns a time or throws, so callers may dereference the result.
    if (value.is_null()) {
        if (!nullable)
            throw validationError(QString::fromLatin1(key),
                                  u"%1 is required"_s.arg(QLatin1StringView(key)));
        return std::nullopt;
    }
    // A value that is not a string turns into empty text and falls into the format error below.
    const QString text =
        value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
    const QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs);
    // Both tests are needed: "2030-05-01T10:00:00+02:00" parses but has no Z, while "tomorrowZ"
    // ends in Z but does not parse.
    if (!text.endsWith(u'Z') || !time.isValid())
        throw validationError(
            QString::fromLatin1(key),
            u"%1 must be an ISO-8601 time in UTC ending in Z"_s.arg(QLatin1StringView(key)));
    return time.toUTC();
}

// The client writes the English copy only; the service translates the rest.
std::optional<QString> englishOnly(const Json &value, const char *key, bool nullable)
{
    if (value.is_null() && nullable)
        return std::nullopt;
    // The size test makes en the sole key, so {"en": "Hi", "de": "Hallo"} is refused. A null that
    // is not allowed also ends here, as it is no object.
    if (!value.is_object() || value.size() != 1 || !value.contains("en") ||
        !value.at("en").is_string())
        throw ApiError(422, u"ANNOUNCEMENT_ENGLISH_ONLY"_s,
                       u"%1 must hold only the English text"_s.arg(QLatin1StringView(key)),
                       {{"field", key}});
    // Trimming serves the blank test only; the text is returned with its outer spaces.
    const QString text = QString::fromStdString(value.at("en").get<std::string>());
    if (text.trimmed().isEmpty())
        throw validationError(QString::fromLatin1(key),
                              u"%1 must not be blank"_s.arg(QLatin1StringView(key)));
    return text;
}

// The string test comes first because get<std::string> throws on other JSON types.
void checkKind(const Json &value)
{
    if (!value.is_string() || !kKinds.contains(QString::fromStdString(value.get<std::string>())))
        throw validationError(u"kind"_s, u"kind must be one of NEWS, FEATURE, MAINTENANCE"_s);
}

void checkAction(const Json &action)
{
    if (!action.is_object())
        throw validationError(u"action"_s, u"action must be an object"_s);
    const QString type = QString::fromStdString(action.value("type", std::string()));
    // The one field allowed beside type: url for "url", screen for "screen", and none for "none".
    // An unknown type also leaves it empty, which the next test tells apart from "none".
    const std::string extra = type == u"url"_s ? "url" : type == u"screen"_s ? "screen" : "";
    if (type != u"none"_s && extra.empty())
        throw validationError(u"action.type"_s, u"action.type must be none, url or screen"_s);
    // The action is stored as it was sent, so stray fields are refused here. For example {"type":
    // "url", "screen": "library"} fails on action.screen.
    for (const auto &[key, _] : action.items()) {
        if (key != "type" && key != extra)
            throw validationError(u"action."_s + QString::fromStdString(key),
                                  u"Unknown action field"_s);
    }
    if (extra.empty())
        return;
    // A missing target or one that is not a string becomes empty text, which fails both the
    // address test and the list of screens.
    const Json &target = action.value(extra, Json());
    const QString text =
        target.is_string() ? QString::fromStdString(target.get<std::string>()) : QString();
    if (type == u"url"_s ? !isHttpUrl(text) : !kScreens.contains(text))
        throw validationError(u"action."_s + QString::fromStdString(extra),
                              u"The action's target is not valid"_s);
}

// The left joins keep a user who has no facts row, and COALESCE then counts that user as active
// and not deleted. A row in deactivated_users overrides this. An unknown id gives no row and so
// false.
bool activeUser(ServiceState &state, qint64 id)
{
    const auto row = state.db.one(
        u"SELECT COALESCE(f.active, 1) AS active, COALESCE(f.deleted, 0) AS deleted,"
        " d.user_id AS deactivated FROM users u LEFT JOIN admin_user_facts f ON f.user_id = u.id"
        " LEFT JOIN deactivated_users d ON d.user_id = u.id WHERE u.id = ?"_s,
        {id});
    return row && row->value(u"active"_s).toBool() && !row->value(u"deleted"_s).toBool() &&
           row->value(u"deactivated"_s).isNull();
}

// A null audience is accepted as it is. Otherwise created_after and user_ids are the two known
// keys, and both may be absent or null.
void checkAudience(ServiceState &state, const Json &audience)
{
    if (audience.is_null())
        return;
    if (!audience.is_object())
        throw validationError(u"audience"_s, u"audience must be an object"_s);
    for (const auto &[key, value] : audience.items()) {
        if (key == "created_after") {
            // Called for its check alone; the result is dropped because the audience is stored as
            // the JSON that was sent.
            utcTime(value, "audience.created_after", true);
        } else if (key != "user_ids") {
            throw validationError(u"audience."_s + QString::fromStdString(key),
                                  u"Unknown audience field"_s);
        }
    }
    // Missing and null user_ids are treated alike and end the check. An empty list is a different
    // case and gets its own error below.
    const Json ids = audience.value("user_ids", Json());
    if (ids.is_null())
        return;
    if (!ids.is_array() ||
        !std::all_of(ids.begin(), ids.end(), [](const Json &id) { return id.is_number_integer(); }))
        throw validationError(u"audience.user_ids"_s, u"user_ids must be a list of integers"_s);
    if (ids.empty())
        throw ApiError(422, u"ANNOUNCEMENT_AUDIENCE_EMPTY"_s, u"The audience has no users"_s);
    // The loop collects the refused ids instead of stopping at the first, so one reply names them
    // together. With ids 3, 8 and 9 where 8 and 9 are inactive, the error carries [8, 9].
    Json unknown = Json::array();
    for (const Json &id : ids) {
        if (!activeUser(state, id.get<qint64>()))
            unknown.push_back(id);
    }
    if (!unknown.empty())
        throw ApiError(422, u"ANNOUNCEMENT_AUDIENCE_UNKNOWN_USERS"_s,
                       u"Some audience users are unknown or inactive"_s,
                       {{"user_ids", std::move(unknown)}});
}

// The id is that of the announcement being changed, so that keeping its own slug is no conflict. A
// new announcement has no id yet and create passes 0.
void checkSlug(ServiceState &state, const Json &value, qint64 id)
{
    // The slug is compared without outer spaces, and create and update store it trimmed in the
    // same way. A value that is not a string counts as blank.
    const QString slug =
        value.is_string() ? QString::fromStdString(value.get<std::string>()).trimmed() : QString();
    if (slug.isEmpty())
        throw validationError(u"slug"_s, u"slug must not be blank"_s);
    if (state.db.one(u"SELECT 1 FROM announcement_admin WHERE slug = ? AND announcement_id <> ?"_s,
                     {slug, id}))
        throw ApiError(422, u"ANNOUNCEMENT_SLUG_TAKEN"_s, u"Another announcement has this slug"_s);
}

// Null means no image. Addresses sent by a client must be complete; the paths starting with a
// slash that adminJson expands would fail here.
void checkImage(const Json &value)
{
    if (value.is_null())
        return;
    if (!value.is_string() || !isHttpUrl(QString::fromStdString(value.get<std::string>())))
        throw validationError(u"image_url"_s, u"image_url must be an http(s) address"_s);
}

// Seeded announcements get their admin row on first sight: published to everybody.
void adoptSeeded(ServiceState &state)
{
    // The join finds announcements without an admin row, so a repeated call changes nothing for
    // those already adopted. The admin queries join both tables and would not see an announcement
    // before this has run.
    for (const QSqlRecord &row :
         state.db.all(u"SELECT a.* FROM announcements a LEFT JOIN announcement_admin x ON"
                      " x.announcement_id = a.id WHERE x.announcement_id IS NULL"_s)) {
        const qint64 id = row.value(u"id"_s).toLongLong();
        // Wraps the plain column in the form the admin table uses: "Hello" becomes {"en":"Hello"},
        // and NULL stays null.
        auto english = [&](const char *column) {
            const QVariant text = row.value(QLatin1StringView(column));
            return text.isNull() ? Json() : Json{{"en", text.toString().toStdString()}};
        };
        // The slug is made from the id, so announcement 7 becomes announcement-7. The start time
        // stands in for both the creation and the change time, as the seeded row is given no
        // other.
        state.db.run(u"INSERT INTO announcement_admin (announcement_id, slug, enabled, priority,"
                     " title, body, cta_label, created_at, updated_at) VALUES (?, ?, 1, 0, ?, ?, ?,"
                     " ?, ?)"_s,
                     {id, u"announcement-%1"_s.arg(id), jsonColumn(english("title")),
                      jsonColumn(english("body")), jsonColumn(english("cta_label")),
                      row.value(u"starts_at"_s), row.value(u"starts_at"_s)});
    }
}

// Null tells the client that the audience names no users, which differs from an empty list, where
// none of the named users was found.
Json audienceUsers(ServiceState &state, const Json &audience)
{
    if (!audience.is_object() || !audience.value("user_ids", Json()).is_array())
        return nullptr;
    Json users = Json::array();
    for (const Json &id : audience.at("user_ids")) {
        const auto row =
            state.db.one(u"SELECT id, email, first_name, last_name FROM users WHERE id = ?"_s,
                         {id.get<qint64>()});
        // A user who has gone since the audience was saved is left out. One who became inactive
        // stays in the list with active false.
        if (!row)
            continue;
        users.push_back({{"id", row->value(0).toLongLong()},
                         {"email", textOrNull(row->value(1))},
                         {"first_name", textOrNull(row->value(2))},
                         {"last_name", textOrNull(row->value(3))},
                         {"active", activeUser(state, id.get<qint64>())}});
    }
    return users;
}

// Both tables have title, body and cta_label, so the maps get names of their own; without the
// aliases they would clash with the plain texts of a.*. The inner join finds nothing until the
// admin row exists.
std::optional<QSqlRecord> rowOf(ServiceState &state, qint64 id)
{
    return state.db.one(u"SELECT a.*, x.slug, x.enabled, x.priority, x.title AS title_map,"
                        " x.body AS body_map, x.cta_label AS cta_map, x.audience, x.push_at,"
                        " x.push_sent_at, x.test_started_at, x.test_push, x.translation_status,"
                        " x.created_by, x.created_at, x.updated_at FROM announcements a JOIN"
                        " announcement_admin x ON x.announcement_id = a.id WHERE a.id = ?"_s,
                        {id});
}

Json adminJson(ServiceState &state, const QSqlRecord &row)
{
    // A stored path such as /images/a.png is put behind the service's base address so that the
    // client gets a complete one. Other addresses pass unchanged.
    QVariant image = row.value(u"image_url"_s);
    if (!image.isNull() && image.toString().startsWith(u'/'))
        image = state.baseUrl + image.toString();
    // Parsed once and used twice, for the raw audience and for the list of its users.
    const Json audience = parsedColumn(row.value(u"audience"_s));
    return {{"id", row.value(u"id"_s).toLongLong()},
            {"slug", row.value(u"slug"_s).toString().toStdString()},
            {"kind", row.value(u"kind"_s).toString().toStdString()},
            {"enabled", row.value(u"enabled"_s).toBool()},
            {"starts_at", row.value(u"starts_at"_s).toString().toStdString()},
            {"ends_at", textOrNull(row.value(u"ends_at"_s))},
            {"priority", row.value(u"priority"_s).toLongLong()},
            {"pinned", row.value(u"pinned"_s).toBool()},
            {"title", parsedColumn(row.value(u"title_map"_s))},
            {"body", parsedColumn(row.value(u"body_map"_s))},
            {"cta_label", parsedColumn(row.value(u"cta_map"_s))},
            {"image_url", textOrNull(image)},
            {"action", parsedColumn(row.value(u"action"_s))},
            {"audience", audience},
            {"audience_users", audienceUsers(state, audience)},
            {"push_at", textOrNull(row.value(u"push_at"_s))},
            {"push_sent_at", textOrNull(row.value(u"push_sent_at"_s))},
            {"test_started_at", textOrNull(row.value(u"test_started_at"_s))},
            {"translation_status", textOrNull(row.value(u"translation_status"_s))},
            {"test_push", parsedColumn(row.value(u"test_push"_s))},
            {"created_by", intOrNull(row.value(u"created_by"_s))},
            {"created_at", row.value(u"created_at"_s).toString().toStdString()},
            {"updated_at", row.value(u"updated_at"_s).toString().toStdString()}};
}

// The order matters: adoption gives a seeded row the admin half that rowOf joins, and the jobs
// advance before the row is read so that the reply shows their result. Some handlers drop the
// returned JSON and call this for its 404 alone.
Json announcementOf(ServiceState &state, qint64 id)
{
    adoptSeeded(state);
    advanceAnnouncementJobs(state);
    const auto row = rowOf(state, id);
    if (!row)
        throw ApiError(404, u"ANNOUNCEMENT_NOT_FOUND"_s, u"No such announcement"_s);
    return adminJson(state, *row);
}

// Brings request times into the service's own text form before they are stored; no time becomes
// SQL NULL.
QVariant timeColumn(const std::optional<QDateTime> &time)
{
    return time ? QVariant(ServiceState::isoText(*time)) : nullText();
}

// An announcement without an end passes. Equal times are refused, because the end is exclusive in
// preview and the period would be empty.
void checkPeriod(const std::optional<QDateTime> &starts, const std::optional<QDateTime> &ends)
{
    if (starts && ends && *ends <= *starts)
        throw validationError(u"ends_at"_s, u"ends_at must be after starts_at"_s);
}

HttpReply create(ServiceState &state, RouteContext &context)
{
    const BodyReader body(context.body(), {"slug", "kind", "enabled", "starts_at", "ends_at",
                                           "priority", "pinned", "title", "body", "cta_label",
                                           "image_url", "action", "audience", "push_at"});
    const Json &json = body.json();
    // A key must be present even when its value is null, and the calls of json.at below depend on
    // that. Whether null is accepted is decided by the check of the single field.
    for (const char *key : kCreateKeys) {
        if (!json.contains(key))
            throw validationError(QString::fromLatin1(key),
                                  u"%1 is required"_s.arg(QLatin1StringView(key)));
    }
    checkSlug(state, json.at("slug"), 0);
    checkKind(json.at("kind"));
    const std::optional<bool> enabled = body.optionalBool("enabled");
    const std::optional<bool> pinned = body.optionalBool("pinned");
    // Null flags are refused too. When both are missing the error names enabled.
    if (!enabled || !pinned)
        throw validationError(enabled ? u"pinned"_s : u"enabled"_s, u"A flag is required"_s);
    const qint64 priority = body.requiredInt("priority");
    const auto starts = utcTime(json.at("starts_at"), "starts_at", false);
    const auto ends = utcTime(json.at("ends_at"), "ends_at", true);
    const auto pushAt = utcTime(json.at("push_at"), "push_at", true);
    // Runs after both times are parsed, so a malformed time is reported before a wrong order.
    checkPeriod(starts, ends);
    // Dereferencing is sound because englishOnly throws instead of returning an empty optional
    // when null is not allowed.
    const QString title = *englishOnly(json.at("title"), "title", false);
    const QString text = *englishOnly(json.at("body"), "body", false);
    const std::optional<QString> cta = englishOnly(json.at("cta_label"), "cta_label", true);
    checkImage(json.at("image_url"));
    checkAction(json.at("action"));
    checkAudience(state, json.at("audience"));
    const QString now = state.nowText();
    // Both rows belong in one transaction. An announcement left without its admin row would look
    // like a seeded one to adoptSeeded and be published with priority 0.
    const qint64 id = state.db.transaction([&] {
        const qint64 created = state.db.insert(
            u"INSERT INTO announcements (kind, title, body, image_url, cta_label, action,"
            " starts_at, ends_at, pinned) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
            {QString::fromStdString(json.at("kind").get<std::string>()), title, text,
             nullable(body.optionalText("image_url")), nullable(cta),
             QString::fromStdString(json.at("action").dump()), timeColumn(starts), timeColumn(ends),
             *pinned});
        // The text is stored a second time here as a language map, while announcements holds the
        // plain English. The status 'pending' and the request time mark the translation as due.
        state.db.run(
            u"INSERT INTO announcement_admin (announcement_id, slug, enabled, priority, title,"
            " body, cta_label, audience, push_at, translation_status, translation_requested_at,"
            " created_by, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 'pending', ?,"
            " ?, ?, ?)"_s,
            {created, QString::fromStdString(json.at("slug").get<std::string>()).trimmed(),
             *enabled, priority, jsonColumn(json.at("title")), jsonColumn(json.at("body")),
             jsonColumn(json.at("cta_label")), jsonColumn(json.at("audience")), timeColumn(pushAt),
             now, context.userId(), now, now});
        return created;
    });
    // Read back through announcementOf, so the reply has the same form as the GET route.
    return HttpReply::content(announcementOf(state, id), "Created", 201);
}

HttpReply update(ServiceState &state, RouteContext &context)
{
    const qint64 id = context.id();
    // Gives the 404 before the body is looked at, and supplies the stored times for the period
    // check.
    const Json current = announcementOf(state, id);
    const BodyReader body(context.body(), {"slug", "kind", "enabled", "starts_at", "ends_at",
                                           "priority", "pinned", "title", "body", "cta_label",
                                           "image_url", "action", "audience", "push_at"});
    const Json &json = body.json();
    if (json.empty())
        throw validationError(u"body"_s, u"Nothing to change"_s);
    // The columns are gathered apart for the two tables: users goes to announcements, admin to
    // announcement_admin.
    QStringList users;
    QStringList admin;
    QVariantList userValues;
    QVariantList adminValues;
    // Appends a column and its value together, which keeps the placeholders and the bound values
    // in the same order. The column name becomes part of the SQL text, so it must come from the
    // known keys handled below.
    auto set = [](QStringList &columns, QVariantList &values, const QString &column,
                  QVariant value) {
        columns.append(column + u" = ?"_s);
        values.append(std::move(value));
    };
    // Takes the time from the request, or else the stored one, so the period is checked as it will
    // be after the change. With a stored start of 10:00, a request that sends only ends_at 09:00
    // is refused. The stored text goes through utcTime as well and must end in Z.
    auto time = [&](const char *key, bool nullable) {
        return json.contains(key) ? utcTime(json.at(key), key, nullable)
                                  : utcTime(current.at(key), key, true);
    };
    const auto starts = time("starts_at", false);
    const auto ends = time("ends_at", true);
    checkPeriod(starts, ends);
    bool retranslate = false;
    for (const auto &[key, value] : json.items()) {
        const QString column = QString::fromStdString(key);
        if (key == "slug") {
            checkSlug(state, value, id);
            set(admin, adminValues, column,
                QString::fromStdString(value.get<std::string>()).trimmed());
        } else if (key == "kind") {
            checkKind(value);
            set(users, userValues, column, QString::fromStdString(value.get<std::string>()));
        } else if (key == "enabled" || key == "pinned") {
            // A flag that is present but null is refused, since here a key that is sent must carry
            // a value.
            const std::optional<bool> flag = body.optionalBool(key.c_str());
            if (!flag)
                throw validationError(column, u"A flag is required"_s);
            set(key == "enabled" ? admin : users, key == "enabled" ? adminValues : userValues,
                column, *flag);
        } else if (key == "priority") {
            set(admin, adminValues, column, body.requiredInt("priority"));
        } else if (key == "starts_at") {
            set(users, userValues, column, timeColumn(starts));
        } else if (key == "ends_at") {
            set(users, userValues, column, timeColumn(ends));
        } else if (key == "push_at") {
            set(admin, adminValues, column, timeColumn(utcTime(value, "push_at", true)));
        } else if (key == "title" || key == "body" || key == "cta_label") {
            // Only cta_label may be null. The plain text and the map are written together so the
            // two tables agree, and the new map replaces the old one with its translations.
            const std::optional<QString> english =
                englishOnly(value, key.c_str(), key == "cta_label");
            set(users, userValues, column, nullable(english));
            set(admin, adminValues, column, jsonColumn(value));
            // Set once however many texts change, so the translation columns appear a single time
            // in the UPDATE.
            retranslate = true;
        } else if (key == "image_url") {
            // The check throws on a bad address before the column is added. A null passes and
            // clears the image.
            checkImage(value);
            set(users, userValues, column, nullable(body.optionalText("image_url")));
        } else if (key == "action") {
            checkAction(value);
            set(users, userValues, column, QString::fromStdString(value.dump()));
        } else if (key == "audience") {
            // Replaces the stored audience as a whole; keys missing from the request are not kept
            // from the old one.
            checkAudience(state, value);
            set(admin, adminValues, column, jsonColumn(value));
        }
    }
    if (retranslate) {
        // The value is a literal without a placeholder, so it must not add anything to
        // adminValues. Going through set would bind it instead.
        admin.append(u"translation_status = 'pending'"_s);
        set(admin, adminValues, u"translation_requested_at"_s, state.nowText());
    }
    set(admin, adminValues, u"updated_at"_s, state.nowText());
    // updated_at is set on each change, so the admin list has at least one column. The other list
    // can be empty, and an UPDATE with an empty SET is not valid SQL, hence the test. The id is
    // bound last, matching the placeholder in WHERE.
    state.db.transaction([&] {
        if (!users.isEmpty())
            state.db.run(u"UPDATE announcements SET %1 WHERE id = ?"_s.arg(users.join(u", "_s)),
                         userValues + QVariantList{id});
        state.db.run(u"UPDATE announcement_admin SET %1 WHERE announcement_id = ?"_s.arg(
                         admin.join(u", "_s)),
                     adminValues + QVariantList{id});
    });
    return HttpReply::content(announcementOf(state, id));
}

HttpReply startTest(ServiceState &state, RouteContext &context)
{
    const qint64 id = context.id();
    // The unknown id is reported before body errors, and the enabled state is needed for the 409
    // below.
    const Json current = announcementOf(state, id);
    const BodyReader body(context.body(), {"push"});
    const std::optional<bool> push = body.optionalBool("push");
    if (!push)
        throw validationError(u"push"_s, u"push is required"_s);
    // Only an announcement that is not enabled can be tested.
    if (current.at("enabled").get<bool>())
        throw ApiError(409, u"ANNOUNCEMENT_PUBLISHED"_s,
                       u"A published announcement is not tested"_s);
    const QString now = state.nowText();
    // Stays null for a test without a push; jsonColumn then writes SQL NULL and so clears the push
    // state of an earlier test.
    Json testPush = nullptr;
    if (*push) {
        // The number of admins is fixed when the test starts; later changes to the users do not
        // alter recipients.
        const qint64 admins = state.db.count(u"SELECT COUNT(*) FROM users WHERE admin = 1"_s);
        testPush = {{"status", "queued"},
                    {"requested_at", now.toStdString()},
                    {"started_at", nullptr},
                    {"sent_at", nullptr},
                    {"recipients", admins},
                    {"notified", 0},
                    {"failed", 0}};
    }
    // Starting again overwrites the running test with a new start time and push state.
    state.db.run(u"UPDATE announcement_admin SET test_started_at = ?, test_push = ?, updated_at = ?"
                 " WHERE announcement_id = ?"_s,
                 {now, jsonColumn(testPush), now, id});
    return HttpReply::content(
        Json{{"announcement", announcementOf(state, id)}, {"push_queued", *push}});
}

HttpReply stopTest(ServiceState &state, RouteContext &context)
{
    requireNoBody(context);
    const qint64 id = context.id();
    // Called for its 404; without it the UPDATE would match no row and pass silently. No test
    // needs to be running, so stopping twice succeeds.
    announcementOf(state, id);
    state.db.run(u"UPDATE announcement_admin SET test_started_at = NULL, test_push = NULL,"
                 " updated_at = ? WHERE announcement_id = ?"_s,
                 {state.nowText(), id});
    return HttpReply::content(announcementOf(state, id));
}

HttpReply sendPush(ServiceState &state, RouteContext &context)
{
    const qint64 id = context.id();
    const Json current = announcementOf(state, id);
    const BodyReader body(context.body(), {"force"});
    const std::optional<bool> force = body.optionalBool("force");
    if (!force)
        throw validationError(u"force"_s, u"force is required"_s);
    // A push already sent is not an error: the reply says queued false with the stored push_at,
    // and nothing is written. With force true it is sent again and gets a new time.
    if (!current.at("push_sent_at").is_null() && !*force)
        return HttpReply::content(Json{{"queued", false}, {"push_at", current.at("push_at")}});
    const QString now = state.nowText();
    // The sending is recorded in push_sent_at, which is what the test above looks at on the next
    // call. The push_at column is left alone, while the reply's push_at is the present moment.
    state.db.run(u"UPDATE announcement_admin SET push_sent_at = ?, updated_at = ? WHERE"
                 " announcement_id = ?"_s,
                 {now, now, id});
    return HttpReply::content(Json{{"queued", true}, {"push_at", now.toStdString()}});
}

HttpReply translate(ServiceState &state, RouteContext &context)
{
    const qint64 id = context.id();
    announcementOf(state, id);
    // Compares the text itself and not parsed JSON: space around {} is accepted, but an empty body
    // or one with keys is not.
    if (context.request().body.trimmed() != "{}")
        throw ApiError(400, u"BAD_REQUEST"_s, u"This request takes an empty JSON object"_s);
    // Asks for the translation anew whatever its present state, without touching updated_at, as
    // the content has not changed.
    state.db.run(u"UPDATE announcement_admin SET translation_status = 'pending',"
                 " translation_requested_at = ? WHERE announcement_id = ?"_s,
                 {state.nowText(), id});
    return HttpReply::content(announcementOf(state, id));
}

HttpReply preview(ServiceState &state, RouteContext &context)
{
    requireNoBody(context);
    const qint64 id = context.id();
    // Proves that the announcement exists and has its admin row, so the query further down finds a
    // row that can be dereferenced.
    announcementOf(state, id);
    const QueryReader query(context.request().query, {"user_id", "at"});
    // A missing user_id becomes 0 and so gets the same error as zero or a negative number.
    const qint64 userId = query.integer("user_id").value_or(0);
    if (userId <= 0)
        throw validationError(u"user_id"_s, u"user_id must be a positive integer"_s);
    if (!state.db.one(u"SELECT 1 FROM users WHERE id = ?"_s, {userId}))
        throw ApiError(404, u"USER_NOT_FOUND"_s, u"No such user"_s);
    const std::optional<QString> at = query.text("at");
    // Without "at" the service's own clock decides. A given time is never empty after utcTime with
    // nullable false, so it can be dereferenced.
    const QDateTime moment = at ? *utcTime(Json(at->toStdString()), "at", false) : state.now();
    // The user is matched in the join and not in WHERE; there it would drop the announcement for a
    // user who has no marks yet. Such a user gets 0 for both marks.
    const auto row =
        state.db.one(u"SELECT a.*, COALESCE(m.seen, 0) AS seen, COALESCE(m.home_dismissed, 0) AS"
                     " home_dismissed FROM announcements a LEFT JOIN announcement_marks m ON"
                     " m.announcement_id = a.id AND m.user_id = ? WHERE a.id = ?"_s,
                     {userId, id});
    const QDateTime starts =
        QDateTime::fromString(row->value(u"starts_at"_s).toString(), Qt::ISODate);
    const QVariant ends = row->value(u"ends_at"_s);
    // The schedule is looked at only when nothing else refuses, so another reason takes precedence
    // over it. The start is inclusive and the end exclusive: for 10:00 to 12:00 the item is
    // visible at 10:00 and no longer at 12:00.
    std::optional<QString> reason = announcementRefusal(state, id, userId);
    if (!reason &&
        (moment < starts ||
         (!ends.isNull() && QDateTime::fromString(ends.toString(), Qt::ISODate) <= moment)))
        reason = u"schedule"_s;
    if (reason)
        return HttpReply::content(Json{{"visible", false}, {"reason", reason->toStdString()}});
    return HttpReply::content(
        Json{{"visible", true}, {"item", feedAnnouncementJson(state, *row, userId)}});
}

} // namespace admin_announcement_routes

// The handlers keep a reference to the state, which must therefore outlive the router. Each route
// is registered with Access::Admin.
void addAdminAnnouncementRoutes(Router &router, ServiceState &state)
{
    namespace routes = admin_announcement_routes;
    router.add(u"GET"_s, u"/admin/announcements"_s, Access::Admin, [&state](RouteContext &context) {
        requireNoBody(context);
        QueryReader(context.request().query, {});
        // The list is read from announcement_admin, so seeded rows must be adopted first or they
        // would be absent. Both steps run once here instead of once per item through
        // announcementOf.
        routes::adoptSeeded(state);
        advanceAnnouncementJobs(state);
        Json items = Json::array();
        // Highest id first. Dereferencing rowOf needs the announcements row as well, which is why
        // the two are created and deleted together.
        for (const QSqlRecord &row : state.db.all(
                 u"SELECT announcement_id FROM announcement_admin ORDER BY announcement_id DESC"_s))
            items.push_back(
                routes::adminJson(state, *routes::rowOf(state, row.value(0).toLongLong())));
        return HttpReply::content(items);
    });
    router.add(u"GET"_s, u"/admin/announcements/{id}"_s, Access::Admin,
               [&state](RouteContext &context) {
                   requireNoBody(context);
                   return HttpReply::content(routes::announcementOf(state, context.id()));
               });
    router.add(u"POST"_s, u"/admin/announcements"_s, Access::Admin,
               [&state](RouteContext &context) { return routes::create(state, context); });
    router.add(u"PATCH"_s, u"/admin/announcements/{id}"_s, Access::Admin,
               [&state](RouteContext &context) { return routes::update(state, context); });
    router.add(
        u"DELETE"_s, u"/admin/announcements/{id}"_s, Access::Admin,
        [&state](RouteContext &context) {
            requireNoBody(context);
            // Called for its 404, so deleting an unknown announcement does not report success.
            routes::announcementOf(state, context.id());
            // The rows that refer to the announcement go first, then the announcement itself. The
            // transaction keeps them together: an announcement that outlived its admin row would
            // be adopted again by adoptSeeded and come back enabled.
            state.db.transaction([&] {
                for (const QString &table : {u"announcement_marks"_s, u"announcement_admin"_s})
                    state.db.run(u"DELETE FROM %1 WHERE announcement_id = ?"_s.arg(table),
                                 {context.id()});
                state.db.run(u"DELETE FROM announcements WHERE id = ?"_s, {context.id()});
            });
            return HttpReply::content(Json{{"deleted", true}});
        });
    router.add(u"POST"_s, u"/admin/announcements/{id}/translate"_s, Access::Admin,
               [&state](RouteContext &context) { return routes::translate(state, context); });
    router.add(u"GET"_s, u"/admin/announcements/{id}/preview"_s, Access::Admin,
               [&state](RouteContext &context) { return routes::preview(state, context); });
    router.add(u"POST"_s, u"/admin/announcements/{id}/test"_s, Access::Admin,
               [&state](RouteContext &context) { return routes::startTest(state, context); });
    router.add(u"DELETE"_s, u"/admin/announcements/{id}/test"_s, Access::Admin,
               [&state](RouteContext &context) { return routes::stopTest(state, context); });
    router.add(u"POST"_s, u"/admin/announcements/{id}/send-push"_s, Access::Admin,
               [&state](RouteContext &context) { return routes::sendPush(state, context); });
}

} // namespace melodeck::standin
