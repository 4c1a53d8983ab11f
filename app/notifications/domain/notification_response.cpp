/*
 * Builds immutable inbox entries from the service's JSON, with defaults for what cannot be read.
 * Known top-level ids are first merged into the nested data object, then fromJson fills the fields
 * and the constructor derives the category once from the type. entityId reads the merged data, so
 * it sees ids from either place. The fields sit behind a shared pointer to const, so markRead
 * builds a new set instead of touching one that other copies hold.
 */
#include "notifications/domain/notification_response.h"

#include "notifications/domain/notification_values.h"

#include <array>
#include <string_view>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace melodeck {

namespace {

using namespace notification_values;

// Top-level keys copied into `data` when it lacks them.
constexpr std::array<std::string_view, 37> kDataKeys{"organization_id",
                                                     "organizationId",
                                                     "setlist_id",
                                                     "setlistId",
                                                     "session_id",
                                                     "sessionId",
                                                     "song_id",
                                                     "songId",
                                                     "song_ids",
                                                     "songIds",
                                                     "song_count",
                                                     "songCount",
                                                     "song_import_id",
                                                     "songImportId",
                                                     "source_song_id",
                                                     "sourceSongId",
                                                     "songbook_id",
                                                     "songbookId",
                                                     "new_songbook_id",
                                                     "newSongbookId",
                                                     "source_songbook_id",
                                                     "sourceSongbookId",
                                                     "recording_id",
                                                     "recordingId",
                                                     "actor_user_id",
                                                     "actorUserId",
                                                     "affected_user_id",
                                                     "affectedUserId",
                                                     "participant_user_id",
                                                     "participantUserId",
                                                     "participant_name",
                                                     "participantName",
                                                     "action",
                                                     "is_self",
                                                     "isSelf",
                                                     "entity_id",
                                                     "entityId"};

// The result points into the object and is valid only while that object lives unchanged. A key
// holding null gives a pointer to a JSON null; an absent key, or a value that is not an object,
// gives nullptr.
const Json *member(const Json &object, std::string_view key)
{
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

// The order of the keys is their precedence, and a value that stringValue gives nothing for does
// not end the search, so a later key can still answer.
std::optional<QString> firstText(const Json &object, std::initializer_list<std::string_view> keys)
{
    for (const std::string_view key : keys) {
        if (std::optional<QString> text = stringValue(member(object, key)))
            return text;
    }
    return std::nullopt;
}

Json dataOf(const Json &json)
{
    const Json *given = member(json, "data");
    Json data = given != nullptr && given->is_object() ? *given : Json::object();
    for (const std::string_view key : kDataKeys) {
        // The nested value wins: with a song_id of 7 in data and 9 at the top level, the result
        // holds 7. A nested null also counts as present and stays.
        if (data.contains(key))
            continue;
        if (const Json *value = member(json, key))
            data[std::string(key)] = *value;
    }
    return data;
}

std::optional<qint64> firstId(const Json &object, std::initializer_list<std::string_view> keys)
{
    for (const std::string_view key : keys) {
        if (const std::optional<qint64> id = intValue(member(object, key)))
            return id;
    }
    return std::nullopt;
}

} // namespace

// The type is read through m_fields because the parameter has been moved from by then. This relies
// on m_fields being declared before m_category, since members are initialised in declaration
// order.
NotificationResponse::NotificationResponse(Fields fields)
    : m_fields(std::make_shared<const Fields>(std::move(fields))),
      m_category(categoryForNotificationType(m_fields->type))
{
}

NotificationResponse NotificationResponse::fromJson(const Json &json, const QDateTime &now)
{
    if (!json.is_object())
        return NotificationResponse(Fields{.createdAt = now.toUTC()});
    Json data = dataOf(json);
    const Json *readAt = member(json, "read_at");
    std::optional<qint64> importId = firstId(json, {"song_import_id", "songImportId"});
    // Has to run before data is moved into the fields below. The nested id counts only when
    // neither top-level spelling gives one.
    if (!importId)
        importId = firstId(data, {"song_import_id", "songImportId"});
    // Either sign of reading is enough: is_read being true, or a read_at that is not null. An
    // entry with is_read false and a read_at text is therefore read, while is_read 1 alone leaves
    // it unread.
    return NotificationResponse(Fields{
        .id = intValue(member(json, "id")).value_or(0),
        .type = firstText(json, {"notification_type", "type"}).value_or(u"GENERAL"_s),
        .title = stringValue(member(json, "title")).value_or(QString()),
        .message = firstText(json, {"message", "body", "description"}).value_or(QString()),
        .data = std::move(data),
        .isRead = (member(json, "is_read") != nullptr && *member(json, "is_read") == Json(true)) ||
                  (readAt != nullptr && !readAt->is_null()),
        .songImportId = importId,
        .createdAt = dateTimeValue(member(json, "created_at")).value_or(now.toUTC()),
    });
}

std::optional<qint64> NotificationResponse::entityId() const
{
    // The first id in this order wins, so song_id 7 together with organization_id 3 gives 7.
    if (const std::optional<qint64> id =
            firstId(data(), {"setlist_id", "song_id", "songbook_id", "organization_id"}))
        return id;
    return songImportId();
}

std::optional<QDateTime> NotificationResponse::dueAt() const
{
    // due_at is not among the keys copied from the top level, so it counts only inside the data
    // object.
    return dateTimeValue(member(data(), "due_at"));
}

bool NotificationResponse::requiresReview() const
{
    return type().contains("WITH_ERRORS"_L1);
}

NotificationResponse NotificationResponse::markRead() const
{
    if (isRead())
        return *this;
    // Copies the whole set, JSON data included, so holders of the old entry go on seeing it
    // unread.
    Fields fields = *m_fields;
    fields.isRead = true;
    return NotificationResponse(std::move(fields));
}

bool NotificationResponse::operator==(const NotificationResponse &other) const
{
    if (m_fields == other.m_fields)
        return true;
    const Fields &a = *m_fields;
    const Fields &b = *other.m_fields;
    // The category is left out because it follows from the type.
    return a.id == b.id && a.type == b.type && a.title == b.title && a.message == b.message &&
           a.data == b.data && a.isRead == b.isRead && a.songImportId == b.songImportId &&
           a.createdAt == b.createdAt;
}

} // namespace melodeck
