/*
 * Holds a set list as a value without setters and offers the building blocks for records that
 * extend it. JSON goes through readFields into Fields, and a change goes through changedFields
 * into a new object, so an update means replacing the held set list with the returned copy. Both
 * steps are protected statics, which lets a derived class reuse them and wrap the result in its
 * own type.
 */
#pragma once

#include "models/api/participant_response.h"
#include "models/api/setlist_type.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

namespace melodeck {

// A forward declaration is enough, since the reader is only taken by reference here; code that
// calls readFields needs the full type.
class JsonReader;

// A set list: a dated event with its venue, type, participants, reminder and chat state.
class SetlistResponse
{
public:
    // fromJson fills these by name, and designated initialisers must follow the declaration order,
    // so moving a member means moving its initialiser too.
    struct Fields
    {
        qint64 id = 0;
        QString title = {};
        // Held in local time.
        std::optional<QDateTime> performanceDate = {};
        // Minutes before the performance date; absent means no reminder.
        std::optional<qint64> reminderMinutesBefore = {};
        std::optional<qint64> venueId = {};
        qint64 userId = 0;
        // Absent for a personal set list.
        std::optional<qint64> organizationId = {};
        SetlistType setType = SetlistType::performance;
        // Invalid in a default-built set list, as is updatedAt; fromJson requires both.
        QDateTime createdAt = {};
        QDateTime updatedAt = {};
        QList<ParticipantResponse> participants = {};
        qint64 unreadChatCount = 0;
        bool isChatParticipant = false;
        bool chatAvailable = false;
        // Empty means the number is not known, which differs from a set list with 0 songs.
        std::optional<qint64> songCount = {};
        bool hasActiveSession = false;
    };

    // The fields copyWith can replace; a field left out keeps its value.
    struct Changes
    {
        std::optional<bool> hasActiveSession = {};
        std::optional<bool> isChatParticipant = {};
        // Replaces the whole list and does not merge: to add one participant, pass the old ones as
        // well.
        std::optional<QList<ParticipantResponse>> participants = {};
        std::optional<qint64> unreadChatCount = {};
    };

    SetlistResponse() = default;
    explicit SetlistResponse(Fields fields) : m_fields(std::move(fields)) {}
    static SetlistResponse fromJson(const nlohmann::ordered_json &json);

    // The result is a plain SetlistResponse. Called through this type on a set list with songs, it
    // gives a copy without them.
    SetlistResponse copyWith(const Changes &changes) const;

    qint64 id() const { return m_fields.id; }
    const QString &title() const { return m_fields.title; }
    const std::optional<QDateTime> &performanceDate() const { return m_fields.performanceDate; }
    std::optional<qint64> reminderMinutesBefore() const { return m_fields.reminderMinutesBefore; }
    std::optional<qint64> venueId() const { return m_fields.venueId; }
    qint64 userId() const { return m_fields.userId; }
    std::optional<qint64> organizationId() const { return m_fields.organizationId; }
    SetlistType setType() const { return m_fields.setType; }
    const QDateTime &createdAt() const { return m_fields.createdAt; }
    const QDateTime &updatedAt() const { return m_fields.updatedAt; }
    const QList<ParticipantResponse> &participants() const { return m_fields.participants; }
    qint64 unreadChatCount() const { return m_fields.unreadChatCount; }
    bool isChatParticipant() const { return m_fields.isChatParticipant; }
    bool chatAvailable() const { return m_fields.chatAvailable; }
    std::optional<qint64> songCount() const { return m_fields.songCount; }
    bool hasActiveSession() const { return m_fields.hasActiveSession; }
    // Every field at once, for building a changed copy.
    const Fields &fields() const { return m_fields; }

protected:
    // The reader comes from the caller, so a derived record reads these fields under its own
    // record name.
    static Fields readFields(const JsonReader &reader);
    static Fields changedFields(Fields fields, const Changes &changes);

private:
    Fields m_fields;
};

} // namespace melodeck
