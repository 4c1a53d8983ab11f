/*
 * Turns a raw push message into a payload and answers what can be done with it. `fromMessage`
 * copies the data map first, and the id lookups then read it through `dataJson`. The type decides
 * whether a conversation can stand in for a missing notification id.
 */
#include "notifications/domain/firebase_notification_payload.h"

#include "notifications/domain/notification_values.h"

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace melodeck {

namespace {

// Blank text counts as none, but text that passes is returned untrimmed; `firstEntry` does its own
// trimming.
std::optional<QString> nonBlank(const std::optional<QString> &text)
{
    if (!text || text->trimmed().isEmpty())
        return std::nullopt;
    return text;
}

std::optional<QString> firstEntry(const QHash<QString, QString> &data,
                                  std::initializer_list<const char *> keys)
{
    // The order of the keys is their priority, and a blank entry does not stop the search: with
    // "notification_type" of " " and "type" of "song", the result is "song".
    for (const char *key : keys) {
        if (auto value = nonBlank(data.value(QString::fromLatin1(key))); value)
            return value->trimmed();
    }
    return std::nullopt;
}

} // namespace

FirebaseNotificationPayload FirebaseNotificationPayload::fromMessage(const PushMessage &message)
{
    FirebaseNotificationPayload payload;
    payload.data = message.data;
    // `dataJson` reads `payload.data`, so the assignment above must come first.
    const Json data = payload.dataJson();
    payload.notificationId =
        notification_data::firstInt(data, {"notification_id", "notificationId"});
    payload.type = firstEntry(message.data, {"notification_type", "type"});
    payload.title = nonBlank(message.title) ? message.title : firstEntry(message.data, {"title"});
    payload.body = nonBlank(message.body) ? message.body : firstEntry(message.data, {"body"});
    return payload;
}

std::optional<QString> FirebaseNotificationPayload::notificationTypeKey() const
{
    if (!type || type->trimmed().isEmpty())
        return std::nullopt;
    return type->trimmed().toUpper();
}

bool FirebaseNotificationPayload::isChatMessage() const
{
    const std::optional<QString> key = notificationTypeKey();
    // Comparing an optional with a text is false when it is empty, so a payload without a type is
    // no chat message.
    return key == u"SETLIST_CHAT_MESSAGE"_s || key == u"ORG_CHAT_MESSAGE"_s ||
           key == u"DIRECT_MESSAGE"_s;
}

std::optional<qint64> FirebaseNotificationPayload::conversationId() const
{
    return notification_data::firstInt(dataJson(), {"conversation_id", "conversationId"});
}

bool FirebaseNotificationPayload::hasRequiredData() const
{
    return type && (notificationId || (isChatMessage() && conversationId()));
}

Json FirebaseNotificationPayload::dataJson() const
{
    Json json = Json::object();
    // Values stay texts, so an id arrives as "42" and not as the number 42.
    for (auto it = data.cbegin(); it != data.cend(); ++it)
        json[it.key().toStdString()] = it.value().toStdString();
    return json;
}

} // namespace melodeck
