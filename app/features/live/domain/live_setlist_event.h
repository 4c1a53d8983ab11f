#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <optional>
#include <string_view>

namespace melodeck {

// The kinds of set-list events, in the service's order; unknown for any other wire name.
enum class LiveSetlistEventType {
    sessionStarted,
    inviteBroadcastSent,
    sessionEnded,
    sessionAutoClosed,
    currentSongChanged,
    transposeChanged,
    songAdded,
    songRemoved,
    songReordered,
    songUpdated,
    setlistUpdated,
    pauseStarted,
    pauseEnded,
    participantJoined,
    participantLeft,
    leaderChanged,
    leadershipRequested,
    leadershipRequestAccepted,
    leadershipRequestRejected,
    leadershipRequestAutoAccepted,
    leadershipRequestCancelled,
    songRequestCreated,
    songRequestAccepted,
    songRequestRejected,
    unknown,
};

// The value whose wire name ("session_started", ...) is the trimmed text exactly, letter
// case included; unknown otherwise.
LiveSetlistEventType liveSetlistEventTypeFromString(const std::optional<QString> &text);
QString wireName(LiveSetlistEventType type);
// "sessionStarted", for log lines.
QString memberName(LiveSetlistEventType type);

// One event frame of the set-list socket, read leniently: a missing or malformed value
// becomes its default and never fails the frame. Delivered only with an event id and a set
// list above 0.
class LiveSetlistEvent
{
public:
    struct Fields
    {
        QString eventId;
        LiveSetlistEventType type = LiveSetlistEventType::unknown;
        qint64 setlistId = 0;
        qint64 sessionId = 0;
        // The user whose action caused the event.
        std::optional<qint64> actorUserId = {};
        std::optional<QDateTime> occurredAt = {};
        std::optional<qint64> stateVersion = {};
        // The follower countdown proposed with a song change ("payload"."loader_seconds").
        std::optional<qint64> loaderSeconds = {};
        // A copy of "payload" when it is an object, else an empty object.
        nlohmann::ordered_json payload = nlohmann::ordered_json::object();

        bool operator==(const Fields &) const = default;
    };

    LiveSetlistEvent() = default;
    explicit LiveSetlistEvent(Fields fields) : m_fields(std::move(fields)) {}
    static LiveSetlistEvent fromJson(const nlohmann::ordered_json &json);

    const QString &eventId() const { return m_fields.eventId; }
    LiveSetlistEventType type() const { return m_fields.type; }
    qint64 setlistId() const { return m_fields.setlistId; }
    qint64 sessionId() const { return m_fields.sessionId; }
    const std::optional<qint64> &actorUserId() const { return m_fields.actorUserId; }
    const std::optional<QDateTime> &occurredAt() const { return m_fields.occurredAt; }
    const std::optional<qint64> &stateVersion() const { return m_fields.stateVersion; }
    const std::optional<qint64> &loaderSeconds() const { return m_fields.loaderSeconds; }
    const nlohmann::ordered_json &payload() const { return m_fields.payload; }

    bool operator==(const LiveSetlistEvent &) const = default;

private:
    Fields m_fields;
};

// A payload key read as the events read their values.
bool hasPayloadKey(const nlohmann::ordered_json &payload, std::string_view key);
// The payload readers take keys in order and give the first key's usable value.
using PayloadKeys = std::initializer_list<std::string_view>;
// An integer, another number with its fraction dropped, or a text holding an integer.
std::optional<qint64> intPayload(const nlohmann::ordered_json &payload, PayloadKeys keys);
// The value's text form, trimmed and not empty.
std::optional<QString> stringPayload(const nlohmann::ordered_json &payload, PayloadKeys keys);
// A boolean, a number (non-zero is true) or "true"/"false" in any letter case.
std::optional<bool> boolPayload(const nlohmann::ordered_json &payload, PayloadKeys keys);
// A text that is not blank and parses, as it came, as an ISO-8601 time; in local time.
std::optional<QDateTime> dateTimePayload(const nlohmann::ordered_json &payload, PayloadKeys keys);

// A lifecycle frame: a session of a set list started or ended.
class LiveSetlistLifecycleEvent
{
public:
    struct Fields
    {
        QString eventId;
        LiveSetlistEventType type = LiveSetlistEventType::unknown;
        qint64 setlistId = 0;
        qint64 sessionId = 0;
        // The user who started or ended the session.
        std::optional<qint64> actorUserId = {};
        std::optional<QDateTime> occurredAt = {};
        qint64 stateVersion = 0;

        bool operator==(const Fields &) const = default;
    };

    LiveSetlistLifecycleEvent() = default;
    explicit LiveSetlistLifecycleEvent(Fields fields) : m_fields(std::move(fields)) {}
    static LiveSetlistLifecycleEvent fromJson(const nlohmann::ordered_json &json);

    const QString &eventId() const { return m_fields.eventId; }
    LiveSetlistEventType type() const { return m_fields.type; }
    qint64 setlistId() const { return m_fields.setlistId; }
    qint64 sessionId() const { return m_fields.sessionId; }
    const std::optional<qint64> &actorUserId() const { return m_fields.actorUserId; }
    const std::optional<QDateTime> &occurredAt() const { return m_fields.occurredAt; }
    qint64 stateVersion() const { return m_fields.stateVersion; }

    // An event id, a set list and a session above 0, and a start or an end.
    bool isValid() const;
    bool endsSession() const;

    bool operator==(const LiveSetlistLifecycleEvent &) const = default;

private:
    Fields m_fields;
};

// Which set-list entries a song update concerns and which version to wait for.
struct LiveSetlistSongUpdatedPayload
{
    qint64 songId = 0;
    qint64 version = 0;
    // "setlist_song_id", then the entries of "setlist_song_ids", above 0, without repeats.
    QList<qint64> setlistSongIds;

    static LiveSetlistSongUpdatedPayload fromEvent(const LiveSetlistEvent &event);
    bool operator==(const LiveSetlistSongUpdatedPayload &) const = default;
};

} // namespace melodeck
