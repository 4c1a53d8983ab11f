/*
 * Plays the background jobs and audience rules of administered announcements against the database,
 * without a timer of its own. Each call that advances the jobs compares stored request times with
 * the service's clock and writes back the states that have fallen due. The refusal check and the
 * feed builder read the same `announcement_admin` row, one to decide whether a user gets an
 * announcement, the other to pick its texts. Neither moves the jobs on, so a feed shows translated
 * text only after the jobs were advanced.
 */
#include "admin_announcement_store.h"

#include "routes.h"

using namespace Qt::StringLiterals;

namespace melodeck::standin {

namespace {

// SQL NULL becomes JSON null, which callers recognise as a missing map. Other content must be
// valid JSON, since a parse error is thrown to the caller.
Json parsedColumn(const QVariant &value)
{
    if (value.isNull())
        return nullptr;
    const QByteArray text = value.toString().toUtf8();
    return Json::parse(text.constBegin(), text.constEnd());
}

// Unreadable or empty text gives an invalid time, which Qt orders before every valid one.
QDateTime timeOf(const QVariant &value)
{
    return QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
}

// The text of `language` in a language map, else the English one.
Json textFor(const Json &map, const std::string &language, const Json &fallback)
{
    if (!map.is_object())
        return fallback;
    // With {"en": "Hi", "de": "Hallo"}, "de" gives "Hallo" and "hr" gives "Hi"; the fallback is
    // left for a map with neither key.
    if (map.contains(language))
        return map.at(language);
    if (map.contains("en"))
        return map.at("en");
    return fallback;
}

} // namespace

void advanceAnnouncementJobs(ServiceState &state)
{
    const QDateTime now = state.now();
    for (const QSqlRecord &row : state.db.all(
             u"SELECT announcement_id, title, body, cta_label, translation_requested_at FROM"
             " announcement_admin WHERE translation_status = 'pending'"_s)) {
        // A request made at 12:00:00 waits until 12:00:04 and is due at exactly that moment.
        if (timeOf(row.value(u"translation_requested_at"_s)).addSecs(4) > now)
            continue;
        Json title = parsedColumn(row.value(u"title"_s));
        if (title.value("en", std::string()).find("#fail") != std::string::npos) {
            // Only the status changes, so the texts stay as written and the row no longer matches
            // the pending query.
            state.db.run(u"UPDATE announcement_admin SET translation_status = 'failed'"
                         " WHERE announcement_id = ?"_s,
                         {row.value(0)});
            continue;
        }
        // The stand-in's translation marks each language's copy with its tag.
        auto translated = [](Json map) {
            // A map without English text comes back unchanged. Otherwise "Hello" yields "[de]
            // Hello" and "[hr] Hello", replacing earlier texts under those keys.
            if (!map.is_object() || !map.contains("en"))
                return map;
            const std::string english = map.at("en").get<std::string>();
            for (const char *language : {"de", "hr"})
                map[language] = "[" + std::string(language) + "] " + english;
            return map;
        };
        // A missing label is written back as SQL NULL; dumping it would store the word null as
        // text.
        const Json cta = parsedColumn(row.value(u"cta_label"_s));
        state.db.run(
            u"UPDATE announcement_admin SET translation_status = 'done', title = ?, body = ?,"
            " cta_label = ? WHERE announcement_id = ?"_s,
            {QString::fromStdString(translated(title).dump()),
             QString::fromStdString(translated(parsedColumn(row.value(u"body"_s))).dump()),
             cta.is_null() ? QVariant(QMetaType::fromType<QString>())
                           : QVariant(QString::fromStdString(translated(cta).dump())),
             row.value(0)});
    }
    for (const QSqlRecord &row : state.db.all(
             u"SELECT announcement_id, test_push FROM announcement_admin WHERE test_push IS NOT"
             " NULL"_s)) {
        Json push = parsedColumn(row.value(u"test_push"_s));
        const std::string status = push.at("status").get<std::string>();
        if (status == "sent")
            continue;
        const QDateTime requested =
            timeOf(QString::fromStdString(push.at("requested_at").get<std::string>()));
        // The later stage is tested first because a push past 2 s is also past 1 s. Times derive
        // from the request, not from the call: a push requested at 12:00:00 and looked at at
        // 12:00:05 gets a sent_at of 12:00:02.
        if (requested.addSecs(2) <= now) {
            push["status"] = "sent";
            push["sent_at"] = ServiceState::isoText(requested.addSecs(2)).toStdString();
            push["notified"] = push.at("recipients");
            push["failed"] = 0;
        } else if (requested.addSecs(1) <= now && status == "queued") {
            // Only a queued push gets here, so one already sending keeps its started_at and is not
            // written again.
            push["status"] = "sending";
            push["started_at"] = ServiceState::isoText(requested.addSecs(1)).toStdString();
        } else {
            continue;
        }
        state.db.run(u"UPDATE announcement_admin SET test_push = ? WHERE announcement_id = ?"_s,
                     {QString::fromStdString(push.dump()), row.value(0)});
    }
}

std::optional<QString> announcementRefusal(ServiceState &state, qint64 announcementId,
                                           qint64 userId)
{
    const auto admin =
        state.db.one(u"SELECT enabled, test_started_at, audience FROM announcement_admin WHERE"
                     " announcement_id = ?"_s,
                     {announcementId});
    if (!admin)
        return std::nullopt;
    // A disabled announcement with a started test reaches administrators, and the audience rules
    // below are not applied to them.
    if (!admin->value(u"enabled"_s).toBool()) {
        if (admin->value(u"test_started_at"_s).isNull() || !isAdminUser(state.db, userId))
            return u"unpublished"_s;
        return std::nullopt;
    }
    const Json audience = parsedColumn(admin->value(u"audience"_s));
    if (!audience.is_object())
        return std::nullopt;
    // Both audience rules must pass, so being on the list still leaves the date to check. An empty
    // list refuses everybody.
    if (const auto ids = audience.find("user_ids"); ids != audience.end() && ids->is_array()) {
        if (std::find(ids->begin(), ids->end(), Json(userId)) == ids->end())
            return u"audience"_s;
    }
    if (const auto after = audience.find("created_after");
        after != audience.end() && after->is_string()) {
        // A user created exactly at `created_after` passes; an earlier one, or an ID without a
        // users row, is refused.
        const auto user = state.db.one(u"SELECT created_at FROM users WHERE id = ?"_s, {userId});
        if (!user ||
            timeOf(user->value(0)) < timeOf(QString::fromStdString(after->get<std::string>())))
            return u"audience"_s;
    }
    return std::nullopt;
}

Json feedAnnouncementJson(ServiceState &state, const QSqlRecord &row, qint64 userId)
{
    // Seeded images are stored by path; the address is the server's.
    QVariant image = row.value(u"image_url"_s);
    if (!image.isNull() && image.toString().startsWith(u'/'))
        image = state.baseUrl + image.toString();
    const QByteArray action = row.value(u"action"_s).toString().toUtf8();
    Json item{{"id", row.value(u"id"_s).toLongLong()},
              {"kind", row.value(u"kind"_s).toString().toStdString()},
              {"title", row.value(u"title"_s).toString().toStdString()},
              {"body", row.value(u"body"_s).toString().toStdString()},
              {"image_url", textOrNull(image)},
              {"cta_label", textOrNull(row.value(u"cta_label"_s))},
              {"action", Json::parse(action.constBegin(), action.constEnd())},
              {"starts_at", row.value(u"starts_at"_s).toString().toStdString()},
              {"ends_at", textOrNull(row.value(u"ends_at"_s))},
              {"pinned", row.value(u"pinned"_s).toBool()},
              {"seen", row.value(u"seen"_s).toBool()},
              {"home_dismissed", row.value(u"home_dismissed"_s).toBool()}};
    const auto admin = state.db.one(
        u"SELECT title, body, cta_label FROM announcement_admin WHERE announcement_id = ?"_s,
        {row.value(u"id"_s)});
    const auto user = state.db.one(u"SELECT language_code FROM users WHERE id = ?"_s, {userId});
    // The item already holds the row's own texts, which serve as fallback, so an admin column that
    // is NULL or holds no map leaves them in place.
    if (admin && user) {
        const std::string language = user->value(0).toString().toStdString();
        item["title"] = textFor(parsedColumn(admin->value(0)), language, item["title"]);
        item["body"] = textFor(parsedColumn(admin->value(1)), language, item["body"]);
        item["cta_label"] = textFor(parsedColumn(admin->value(2)), language, item["cta_label"]);
    }
    return item;
}

} // namespace melodeck::standin
