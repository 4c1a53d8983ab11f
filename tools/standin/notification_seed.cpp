/*
 * Fills the database with notifications and announcements to work with. seedNotificationFixtures
 * reads a JSON file and writes its entries once, turning names into ids and relative times into
 * absolute ones on the way. generateNotifications adds numbered filler for the first user and
 * remembers in the database's meta values how far it got. The fixtures refer to users, songs,
 * songbooks and organisations by name, so those rows must exist before seeding.
 */
#include "notification_seed.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace melodeck::standin {

namespace {

// Throws when the file cannot be opened, and the parser throws when its content is not JSON.
Json readJson(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error((u"Cannot read "_s + path).toStdString());
    const QByteArray bytes = file.readAll();
    return Json::parse(bytes.constBegin(), bytes.constEnd());
}

// A missing key and a value that is not a string both give a null string, so a misspelt key in the
// fixtures raises no error here.
QString textOf(const Json &object, const char *key)
{
    const auto found = object.find(key);
    return found != object.end() && found->is_string()
               ? QString::fromStdString(found->get<std::string>())
               : QString();
}

// The statement must have one placeholder, for the name, and select the id first. An unknown name
// throws instead of storing a reference to nothing.
qint64 idOf(ServiceState &state, const QString &sql, const QString &name)
{
    const auto row = state.db.one(sql, {name});
    if (!row)
        throw std::runtime_error((u"The fixtures name no "_s + name).toStdString());
    return row->value(0).toLongLong();
}

// "$org:Name", "$song:Title", "$songbook:Name", "$user:email" become ids, "$songs:A,B" a
// comma-separated text of ids and "+3d" a time that many days ahead.
Json resolved(ServiceState &state, const Json &value)
{
    // Numbers, booleans, arrays and objects pass through as they are; a "$song:" text inside an
    // array is not looked up.
    if (!value.is_string())
        return value;
    const QString text = QString::fromStdString(value.get<std::string>());
    const auto after = [&](const char *prefix) { return text.mid(qsizetype(strlen(prefix))); };
    if (text.startsWith("$org:"_L1))
        return idOf(state, u"SELECT id FROM organizations WHERE name = ?"_s, after("$org:"));
    // The colon belongs to the prefix and keeps "$song:", "$songs:" and "$songbook:" apart, so the
    // order of these tests does not matter.
    if (text.startsWith("$song:"_L1))
        return idOf(state, u"SELECT id FROM songs WHERE title = ?"_s, after("$song:"));
    if (text.startsWith("$songbook:"_L1))
        return idOf(state, u"SELECT id FROM songbooks WHERE name = ?"_s, after("$songbook:"));
    if (text.startsWith("$user:"_L1))
        return idOf(state, u"SELECT id FROM users WHERE email = ?"_s, after("$user:"));
    // Titles are split at commas and not trimmed, so a title cannot contain one and no space may
    // follow it. If A has id 4 and B id 9, "$songs:A,B" becomes "4, 9".
    if (text.startsWith("$songs:"_L1)) {
        QStringList ids;
        for (const QString &title : after("$songs:").split(u','))
            ids.append(
                QString::number(idOf(state, u"SELECT id FROM songs WHERE title = ?"_s, title)));
        return ids.join(u", "_s).toStdString();
    }
    // "+3d" loses its first and last character and leaves 3. Any text that starts with "+" and
    // ends with "d" is taken this way, and one without a number between them counts as 0 days.
    if (text.startsWith(u'+') && text.endsWith(u'd'))
        return ServiceState::isoText(state.now().addDays(text.mid(1).chopped(1).toInt()))
            .toStdString();
    return value;
}

// Turns empty text into a typed null, so that the column holds NULL and not an empty string.
QVariant optional(const QString &text)
{
    return text.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(text);
}

// A negative number lies in the past: -2 gives the time 7200 seconds ago. A missing key gives
// NULL.
QVariant hoursFromNow(ServiceState &state, const Json &object, const char *key)
{
    if (!object.contains(key))
        return QVariant(QMetaType::fromType<QString>());
    return ServiceState::isoText(state.now().addSecs(3600LL * object.at(key).get<qint64>()));
}

} // namespace

void seedNotificationFixtures(ServiceState &state, const QString &fixturesPath,
                              const QString &folder)
{
    // Only announcements are counted, so the fixtures need at least one for a second call to leave
    // the inboxes alone.
    if (state.db.count(u"SELECT COUNT(*) FROM announcements"_s) > 0)
        return;
    const Json fixtures = readJson(fixturesPath);
    // Notifications and announcements share one transaction, because the check above takes the
    // announcements as the sign that both were written.
    state.db.transaction([&] {
        for (const QSqlRecord &user : state.db.all(u"SELECT id FROM users ORDER BY id"_s)) {
            for (const Json &notification : fixtures.at("notifications")) {
                const Json given = notification.value("data", Json::object());
                Json data = Json::object();
                for (const auto &[key, value] : given.items())
                    data[key] = resolved(state, value);
                // A minutes_ago of 90 gives a time 5400 seconds back; without the key it is now. A
                // notification marked as read gets this same time as its read_at.
                const QString created = ServiceState::isoText(
                    state.now().addSecs(-60LL * notification.value("minutes_ago", 0)));
                state.db.insert(
                    u"INSERT INTO notifications (user_id, notification_type, title, message, data,"
                    " read_at, created_at) VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
                    {user.value(0), textOf(notification, "type"), textOf(notification, "title"),
                     textOf(notification, "message"), QString::fromStdString(data.dump()),
                     notification.value("read", false) ? QVariant(created)
                                                       : QVariant(QMetaType::fromType<QString>()),
                     created});
            }
        }
        for (const Json &announcement : fixtures.at("announcements")) {
            QVariant image(QMetaType::fromType<QString>());
            // The file name is taken relative to the folder. Without one, image_url stays NULL.
            if (const QString file = textOf(announcement, "image"); !file.isEmpty()) {
                QFile picture(QDir(folder).filePath(file));
                if (!picture.open(QIODevice::ReadOnly))
                    throw std::runtime_error(
                        (u"Cannot read "_s + picture.fileName()).toStdString());
                // Stored without the address, which is known once the server listens.
                image = u"/media/%1"_s.arg(state.db.insert(
                    u"INSERT INTO images (content_type, bytes) VALUES ('image/png', ?)"_s,
                    {picture.readAll()}));
            }
            state.db.insert(
                u"INSERT INTO announcements (kind, title, body, image_url, cta_label,"
                " action, starts_at, ends_at, pinned) VALUES (?, ?, ?, ?, ?, ?, ?, ?,"
                " ?)"_s,
                {textOf(announcement, "kind"), textOf(announcement, "title"),
                 textOf(announcement, "body"), image, optional(textOf(announcement, "cta_label")),
                 QString::fromStdString(announcement.value("action", Json::object()).dump()),
                 hoursFromNow(state, announcement, "starts_hours"),
                 hoursFromNow(state, announcement, "ends_hours"),
                 announcement.value("pinned", false)});
        }
    });
}

// Numbers run on from the last call: with 20 made and a count of 50 it adds 21 to 50. A count at
// or below the number already made changes nothing, and no rows are removed.
void generateNotifications(ServiceState &state, int count)
{
    // The number is remembered instead of counting rows, so a generated notification the user
    // deleted does not come back.
    const qint64 have = state.db.meta(u"generated_notifications"_s).value_or(u"0"_s).toLongLong();
    const auto owner = state.db.one(u"SELECT id FROM users ORDER BY id LIMIT 1"_s);
    if (have >= count || !owner)
        return;
    static const char *const types[] = {"SONG_CREATED", "SETLIST_UPDATED", "ORG_RENAMED",
                                        "SONG_RECORDING_ADDED", "SETLIST_SONG_ADDED"};
    state.db.transaction([&] {
        // Number 1 lies three days and ten minutes back and has type 1 % 5, SETLIST_UPDATED;
        // number 7 is the first unread one. The times count from the moment of the call.
        for (qint64 n = have + 1; n <= count; ++n) {
            // Older than the fixtures, one every ten minutes back; every seventh is unread.
            const QString created =
                ServiceState::isoText(state.now().addSecs(-3 * 24 * 3600 - n * 600));
            state.db.insert(
                u"INSERT INTO notifications (user_id, notification_type, title,"
                " message, data, read_at, created_at) VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
                {owner->value(0), QString::fromLatin1(types[n % 5]),
                 u"Generated notification %1"_s.arg(n), u"Made by the stand-in's generator."_s,
                 u"{}"_s, n % 7 == 0 ? QVariant(QMetaType::fromType<QString>()) : QVariant(created),
                 created});
        }
        // Saved in the same transaction as the rows, so that the number and the rows it stands for
        // change together.
        state.db.setMeta(u"generated_notifications"_s, QString::number(count));
    });
}

} // namespace melodeck::standin
