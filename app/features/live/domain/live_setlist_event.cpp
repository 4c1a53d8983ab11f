/*
 * Turns JSON frames of the set-list socket into event values and maps event types to and from
 * text. Both fromJson functions read their fields through the lenient readers of live_values.h, so
 * a missing or malformed field becomes a default or an absent value. An event keeps its payload as
 * JSON; the typed payload readers take values from it later, trying keys in order through
 * firstPayload, as LiveSetlistSongUpdatedPayload::fromEvent does. A lifecycle frame is parsed
 * without a check, so isValid has to be asked before its ids are relied on.
 */
#include "features/live/domain/live_setlist_event.h"

#include "features/live/domain/live_values.h"
#include "models/api/iso_date_time.h"
#include "models/api/utf8_text.h"

#include <array>
#include <utility>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace melodeck {

namespace {

struct TypeNames
{
    LiveSetlistEventType type;
    QLatin1StringView wire;
    QLatin1StringView member;
};

// Rows stand in the order of LiveSetlistEventType, because namesOf uses the enum's number as the
// index. A type added or moved in the enum needs the same change here; a misplaced row would give
// wrong names without any error.
constexpr std::array<TypeNames, 25> typeNames{{
    {LiveSetlistEventType::sessionStarted, "session_started"_L1, "sessionStarted"_L1},
    {LiveSetlistEventType::inviteBroadcastSent, "invite_broadcast_sent"_L1,
     "inviteBroadcastSent"_L1},
    {LiveSetlistEventType::sessionEnded, "session_ended"_L1, "sessionEnded"_L1},
    {LiveSetlistEventType::sessionAutoClosed, "session_auto_closed"_L1, "sessionAutoClosed"_L1},
    {LiveSetlistEventType::currentSongChanged, "current_song_changed"_L1, "currentSongChanged"_L1},
    {LiveSetlistEventType::transposeChanged, "transpose_changed"_L1, "transposeChanged"_L1},
    {LiveSetlistEventType::songAdded, "song_added"_L1, "songAdded"_L1},
    {LiveSetlistEventType::songRemoved, "song_removed"_L1, "songRemoved"_L1},
    {LiveSetlistEventType::songReordered, "song_reordered"_L1, "songReordered"_L1},
    {LiveSetlistEventType::songUpdated, "song_updated"_L1, "songUpdated"_L1},
    {LiveSetlistEventType::setlistUpdated, "setlist_updated"_L1, "setlistUpdated"_L1},
    {LiveSetlistEventType::pauseStarted, "pause_started"_L1, "pauseStarted"_L1},
    {LiveSetlistEventType::pauseEnded, "pause_ended"_L1, "pauseEnded"_L1},
    {LiveSetlistEventType::participantJoined, "participant_joined"_L1, "participantJoined"_L1},
    {LiveSetlistEventType::participantLeft, "participant_left"_L1, "participantLeft"_L1},
    {LiveSetlistEventType::leaderChanged, "leader_changed"_L1, "leaderChanged"_L1},
    {LiveSetlistEventType::leadershipRequested, "leadership_requested"_L1,
     "leadershipRequested"_L1},
    {LiveSetlistEventType::leadershipRequestAccepted, "leadership_request_accepted"_L1,
     "leadershipRequestAccepted"_L1},
    {LiveSetlistEventType::leadershipRequestRejected, "leadership_request_rejected"_L1,
     "leadershipRequestRejected"_L1},
    {LiveSetlistEventType::leadershipRequestAutoAccepted, "leadership_request_auto_accepted"_L1,
     "leadershipRequestAutoAccepted"_L1},
    {LiveSetlistEventType::leadershipRequestCancelled, "leadership_request_cancelled"_L1,
     "leadershipRequestCancelled"_L1},
    {LiveSetlistEventType::songRequestCreated, "song_request_created"_L1, "songRequestCreated"_L1},
    {LiveSetlistEventType::songRequestAccepted, "song_request_accepted"_L1,
     "songRequestAccepted"_L1},
    {LiveSetlistEventType::songRequestRejected, "song_request_rejected"_L1,
     "songRequestRejected"_L1},
    {LiveSetlistEventType::unknown, "unknown"_L1, "unknown"_L1},
}};

// sessionEnded has the number 2 and so gets the third row. at() throws std::out_of_range for a
// number beyond the table instead of reading past it.
const TypeNames &namesOf(LiveSetlistEventType type)
{
    return typeNames.at(static_cast<std::size_t>(type));
}

} // namespace

LiveSetlistEventType liveSetlistEventTypeFromString(const std::optional<QString> &text)
{
    if (!text)
        return LiveSetlistEventType::unknown;
    // The comparison itself does not trim; the fromJson functions pass text that liveText has
    // trimmed. " song_added " in a frame is therefore found, while "Song_Added" becomes unknown.
    for (const TypeNames &names : typeNames) {
        if (*text == names.wire)
            return names.type;
    }
    return LiveSetlistEventType::unknown;
}

QString wireName(LiveSetlistEventType type)
{
    return namesOf(type).wire;
}

QString memberName(LiveSetlistEventType type)
{
    return namesOf(type).member;
}

LiveSetlistEvent LiveSetlistEvent::fromJson(const Json &json)
{
    // Taken first because loader_seconds sits inside the payload, not beside it. Without a payload
    // object this is an empty object, and the read below finds nothing.
    const Json payload = liveMap(json, "payload");
    return LiveSetlistEvent({
        .eventId = liveText(json, "event_id").value_or(QString()),
        .type = liveSetlistEventTypeFromString(liveText(json, "event_type")),
        .setlistId = liveInt(json, "setlist_id").value_or(0),
        .sessionId = liveInt(json, "session_id").value_or(0),
        .actorUserId = liveInt(json, "actor_user_id"),
        .occurredAt = liveDateTime(json, "occurred_at"),
        .stateVersion = liveInt(json, "state_version"),
        .loaderSeconds = liveInt(payload, "loader_seconds"),
        .payload = payload,
    });
}

// Asks for presence only: a key holding null counts as there, although the typed readers skip it.
bool hasPayloadKey(const Json &payload, std::string_view key)
{
    return liveField(payload, key) != nullptr;
}

namespace {

// The first key whose value `read` turns into something; a key without a usable value is
// skipped.
template <typename Read>
auto firstPayload(const Json &payload, PayloadKeys keys, Read read) -> decltype(read(payload))
{
    for (const std::string_view key : keys) {
        if (const Json *value = liveField(payload, key)) {
            // Tests whether the optional holds a value, not what the value is, so false or 0 ends
            // the search. With keys a and b, {"a": null, "b": 0} gives the 0 of b.
            if (auto result = read(*value))
                return result;
        }
    }
    return std::nullopt;
}

// Narrower than liveBool on text: "yes" or "1" gives nothing, and firstPayload goes on to the next
// key. liveText trims, so " True " still reads as true.
std::optional<bool> boolValue(const Json &value)
{
    if (value.is_boolean())
        return value.get<bool>();
    if (value.is_number())
        return value.get<double>() != 0.0;
    if (value.is_string()) {
        const auto text = liveText(value);
        if (text && text->compare("true"_L1, Qt::CaseInsensitive) == 0)
            return true;
        if (text && text->compare("false"_L1, Qt::CaseInsensitive) == 0)
            return false;
    }
    return std::nullopt;
}

// liveText only rules out blank text here and its trimmed result is dropped, whereas liveDateTime
// parses the trimmed text.
std::optional<QDateTime> dateTimeValue(const Json &value)
{
    // Blanks around the time make it no time: the text is parsed as it came.
    if (!value.is_string() || !liveText(value))
        return std::nullopt;
    const auto parsed = parseIsoDateTime(utf8Text(value.get_ref<const std::string &>()));
    return parsed ? std::optional(parsed->toLocalTime()) : std::nullopt;
}

} // namespace

std::optional<qint64> intPayload(const Json &payload, PayloadKeys keys)
{
    // The lambda selects the one-argument liveInt; the overloaded name alone could not be deduced
    // as a template argument.
    return firstPayload(payload, keys, [](const Json &value) { return liveInt(value); });
}

std::optional<QString> stringPayload(const Json &payload, PayloadKeys keys)
{
    return firstPayload(payload, keys, [](const Json &value) { return liveText(value); });
}

std::optional<bool> boolPayload(const Json &payload, PayloadKeys keys)
{
    return firstPayload(payload, keys, boolValue);
}

std::optional<QDateTime> dateTimePayload(const Json &payload, PayloadKeys keys)
{
    return firstPayload(payload, keys, dateTimeValue);
}

// An absent state_version becomes 0 here, while LiveSetlistEvent keeps it absent. JSON that is no
// object gives all defaults, which isValid then refuses.
LiveSetlistLifecycleEvent LiveSetlistLifecycleEvent::fromJson(const Json &json)
{
    return LiveSetlistLifecycleEvent({
        .eventId = liveText(json, "event_id").value_or(QString()),
        .type = liveSetlistEventTypeFromString(liveText(json, "event_type")),
        .setlistId = liveInt(json, "setlist_id").value_or(0),
        .sessionId = liveInt(json, "session_id").value_or(0),
        .actorUserId = liveInt(json, "actor_user_id"),
        .occurredAt = liveDateTime(json, "occurred_at"),
        .stateVersion = liveInt(json, "state_version").value_or(0),
    });
}

bool LiveSetlistLifecycleEvent::isValid() const
{
    const auto type = m_fields.type;
    // State version, time and actor take no part, so a frame lacking them can still be valid.
    return !m_fields.eventId.isEmpty() && m_fields.setlistId > 0 && m_fields.sessionId > 0 &&
           (type == LiveSetlistEventType::sessionStarted || endsSession());
}

bool LiveSetlistLifecycleEvent::endsSession() const
{
    return m_fields.type == LiveSetlistEventType::sessionEnded ||
           m_fields.type == LiveSetlistEventType::sessionAutoClosed;
}

LiveSetlistSongUpdatedPayload
LiveSetlistSongUpdatedPayload::fromEvent(const LiveSetlistEvent &event)
{
    const Json &payload = event.payload();
    LiveSetlistSongUpdatedPayload read;
    read.songId = intPayload(payload, {"song_id"}).value_or(0);
    read.version = intPayload(payload, {"version"}).value_or(0);
    // Both sources pass this one filter, which keeps the order of first appearance. A
    // setlist_song_id of 7 with setlist_song_ids [7, "9", 0, 12.8] gives 7, 9, 12.
    const auto add = [&read](std::optional<qint64> id) {
        if (id && *id > 0 && !read.setlistSongIds.contains(*id))
            read.setlistSongIds.append(*id);
    };
    // The single id must be a JSON integer, so a text or a fraction is passed over; entries of the
    // list below may be anything liveInt can read.
    if (const Json *single = liveField(payload, "setlist_song_id");
        single && single->is_number_integer())
        add(liveInt(*single));
    if (const Json *list = liveField(payload, "setlist_song_ids"); list && list->is_array()) {
        for (const Json &entry : *list)
            add(liveInt(entry));
    }
    return read;
}

} // namespace melodeck
