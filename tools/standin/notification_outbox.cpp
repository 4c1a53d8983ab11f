/*
 * Writes inbox notifications and their push messages, above all for set list events. A caller can
 * take the recipients from setlistParticipantIds and the texts from setlistNotification, then pass
 * both to sendNotification, which reads each user's switches and device tokens from the database.
 * A push ends here as a row in notification_pushes.
 */
#include "notification_outbox.h"

using namespace Qt::StringLiterals;

namespace melodeck::standin {

namespace {

// A group the user never switched keeps both switches on, as the preferences read them.
bool switchOn(ServiceState &state, qint64 userId, const char *column)
{
    // The column name goes in as text because SQL placeholders bind values only, so pass literals
    // here.
    const auto row = state.db.one(
        u"SELECT %1 FROM notification_preferences WHERE user_id = ?"
        " AND preference_group = 'SETLIST_AND_LIVE'"_s.arg(QString::fromLatin1(column)),
        {userId});
    return !row || row->value(0).toBool();
}

// A string comes out bare, since dump() would keep its quotes: the number 7 gives 7, the string
// "abc" gives abc.
std::string textOf(const Json &value)
{
    return value.is_string() ? value.get<std::string>() : value.dump();
}

} // namespace

void sendNotification(ServiceState &state, const QList<qint64> &userIds,
                      const OutgoingNotification &notification)
{
    for (const qint64 userId : userIds) {
        // This skips the push as well, because a push carries the id of the inbox row: with the
        // inbox switch off, the push switch is not even read.
        if (!switchOn(state, userId, "inbox_enabled"))
            continue;
        const qint64 id = state.db.insert(
            u"INSERT INTO notifications (user_id, notification_type, title, message, data,"
            " created_at) VALUES (?, ?, ?, ?, ?, ?)"_s,
            {userId, notification.type, notification.title, notification.message,
             QString::fromStdString(notification.data.dump()), state.nowText()});
        if (!switchOn(state, userId, "push_enabled"))
            continue;
        Json data{{"notification_id", std::to_string(id)},
                  {"notification_type", notification.type.toStdString()}};
        // Copied last, so an entry of the notification's own data named notification_id or
        // notification_type would replace the one set above.
        for (const auto &[key, value] : notification.data.items())
            data[key] = textOf(value);
        const Json message{{"notification",
                            {{"title", notification.title.toStdString()},
                             {"body", notification.message.toStdString()}}},
                           {"data", data}};
        // A user without device tokens gets the inbox row alone.
        for (const QSqlRecord &device : state.db.all(
                 u"SELECT fcm_token FROM device_tokens WHERE user_id = ? ORDER BY id"_s, {userId}))
            state.db.insert(u"INSERT INTO notification_pushes (user_id, fcm_token,"
                            " notification_id, message, sent_at) VALUES (?, ?, ?, ?, ?)"_s,
                            {userId, device.value(0), id, QString::fromStdString(message.dump()),
                             state.nowText()});
    }
}

OutgoingNotification setlistNotification(ServiceState &state, qint64 setlistId, qint64 actorUserId,
                                         const QString &type, const QString &title,
                                         const QString &message)
{
    const auto setlist =
        state.db.one(u"SELECT title, organization_id FROM setlists WHERE id = ?"_s, {setlistId});
    const auto actor =
        state.db.one(u"SELECT first_name, last_name FROM users WHERE id = ?"_s, {actorUserId});
    // Trimming drops the joining space when one of the names is empty. With both empty the result
    // is empty too, and "Someone" takes its place below.
    const QString name =
        actor ? (actor->value(0).toString() + u' ' + actor->value(1).toString()).trimmed()
              : QString();
    Json data{{"setlist_id", setlistId}, {"actor_user_id", actorUserId}};
    if (setlist && !setlist->value(1).isNull())
        data["organization_id"] = setlist->value(1).toLongLong();
    // "%1" is the set list's title and "%2", where the message names one, the actor.
    const QString setlistTitle = setlist ? setlist->value(0).toString() : QString();
    const QString actorName = name.isEmpty() ? u"Someone"_s : name;
    // The two-argument arg() fills both places in one pass, so a title that itself contains "%2"
    // stays as written. Chained calls would put the actor's name into it.
    return {type, title,
            message.contains(u"%2"_s) ? message.arg(setlistTitle, actorName)
                                      : message.arg(setlistTitle),
            std::move(data)};
}

QList<qint64> setlistParticipantIds(ServiceState &state, qint64 setlistId, qint64 exceptUserId)
{
    QList<qint64> ids;
    for (const QSqlRecord &row :
         state.db.all(u"SELECT user_id FROM setlist_participants WHERE setlist_id = ? AND"
                      " user_id != ? ORDER BY user_id"_s,
                      {setlistId, exceptUserId}))
        ids.append(row.value(0).toLongLong());
    return ids;
}

} // namespace melodeck::standin
