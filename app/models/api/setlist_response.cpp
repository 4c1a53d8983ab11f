/*
 * Maps a set list's JSON to its fields and makes changed copies of it. Reading and changing are
 * static functions on Fields, not on whole objects, so that a derived record can run the same
 * steps and then add its own data. Identity and timestamps are strict, while chat state, counts
 * and the reminder fall back to a default or stay empty.
 */
#include "models/api/setlist_response.h"

#include "models/api/json_reader.h"

namespace melodeck {

namespace {

// Older replies give the reminder in hours.
std::optional<qint64> readReminderMinutesBefore(const JsonReader &reader)
{
    // Minutes win when both are present; otherwise 2 hours become 120 minutes.
    if (const std::optional<qint64> minutes = reader.lenientInt("reminder_minutes_before"))
        return minutes;
    if (const std::optional<qint64> hours = reader.lenientInt("reminder_hours_before"))
        return *hours * 60;
    return std::nullopt;
}

// Only the JSON boolean true counts: 1, "true" and a missing value all give false. The kind is
// tested first because get<bool> throws on other kinds.
bool isJsonTrue(const nlohmann::ordered_json *value)
{
    return value != nullptr && value->is_boolean() && value->get<bool>();
}

} // namespace

SetlistResponse SetlistResponse::fromJson(const nlohmann::ordered_json &json)
{
    return SetlistResponse(readFields(JsonReader(json, "SetlistResponse")));
}

SetlistResponse::Fields SetlistResponse::readFields(const JsonReader &reader)
{
    // An active session is reported if either spelling is true, even when the other says false.
    // songCount is left empty when unreadable, which lets the detail record put its number of
    // entries there.
    return Fields{
        .id = reader.requiredInt("id"),
        .title = reader.requiredText("title"),
        .performanceDate = reader.localDateTime("performance_date"),
        .reminderMinutesBefore = readReminderMinutesBefore(reader),
        .venueId = reader.optionalInt("venue_id"),
        .userId = reader.requiredInt("user_id"),
        .organizationId = reader.optionalInt("organization_id"),
        .setType = setlistTypeFromJson(reader.optionalText("set_type")),
        .createdAt = reader.requiredDateTime("created_at"),
        .updatedAt = reader.requiredDateTime("updated_at"),
        .participants = reader.recordList<ParticipantResponse>("participants"),
        .unreadChatCount = reader.lenientInt("unread_chat_count").value_or(0),
        .isChatParticipant = reader.lenientBool("is_chat_participant").value_or(false),
        .chatAvailable = reader.lenientBool("chat_available").value_or(false),
        .songCount = reader.lenientInt("song_count"),
        .hasActiveSession = isJsonTrue(reader.value("has_active_session")) ||
                            isJsonTrue(reader.value("hasActiveSession")),
    };
}

SetlistResponse SetlistResponse::copyWith(const Changes &changes) const
{
    return SetlistResponse(changedFields(m_fields, changes));
}

// Takes the fields by value, so the edits touch a copy and the source set list stays as it was.
SetlistResponse::Fields SetlistResponse::changedFields(Fields fields, const Changes &changes)
{
    // These tests ask whether a change was given, not what it holds: a given false, 0 or empty
    // list does replace the old value.
    if (changes.hasActiveSession)
        fields.hasActiveSession = *changes.hasActiveSession;
    if (changes.isChatParticipant)
        fields.isChatParticipant = *changes.isChatParticipant;
    if (changes.participants)
        fields.participants = *changes.participants;
    if (changes.unreadChatCount)
        fields.unreadChatCount = *changes.unreadChatCount;
    return fields;
}

} // namespace melodeck
