#pragma once

#include "features/live/domain/live_session_response.h"
#include "features/live/domain/live_setlist_event.h"

#include <QDateTime>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

namespace melodeck {

// The compact record of a running session, as the lists outside the live view show it.
class ActiveLiveSessionSummary
{
public:
    struct Fields
    {
        qint64 sessionId = 0;
        qint64 setlistId = 0;
        std::optional<QString> setlistTitle = {};
        std::optional<qint64> leaderUserId = {};
        std::optional<QString> leaderName = {};
        qint64 participantCount = 0;
        std::optional<qint64> currentSongId = {};
        std::optional<qint64> currentSetlistSongId = {};
        qint64 currentTransposeSteps = 0;
        qint64 stateVersion = 0;
        std::optional<QDateTime> pausedAt = {};
        std::optional<QDateTime> startedAt = {};
        std::optional<QDateTime> inviteBroadcastAt = {};

        bool operator==(const Fields &) const = default;
    };

    // What copyWith may change; a clear flag wins over a value for the same field.
    struct Changes
    {
        std::optional<qint64> leaderUserId = {};
        bool clearLeaderUserId = false;
        bool clearLeaderName = false;
        std::optional<qint64> currentSongId = {};
        bool clearCurrentSongId = false;
        std::optional<qint64> currentSetlistSongId = {};
        bool clearCurrentSetlistSongId = false;
        std::optional<qint64> currentTransposeSteps = {};
        std::optional<qint64> stateVersion = {};
        std::optional<QDateTime> pausedAt = {};
        bool clearPausedAt = false;
        std::optional<QDateTime> inviteBroadcastAt = {};
    };

    ActiveLiveSessionSummary() = default;
    explicit ActiveLiveSessionSummary(Fields fields) : m_fields(std::move(fields)) {}
    // A summary item of the service: "session" (required object), "setlist_id",
    // "setlist_title", "leader_first_name", "leader_last_name", "participant_count".
    static ActiveLiveSessionSummary fromJson(const nlohmann::ordered_json &json);
    // From a snapshot: the given title before the previous summary's; the previous leader's
    // name only when the leader is the same.
    static ActiveLiveSessionSummary
    fromSession(const LiveSetlistSessionResponse &session,
                const std::optional<ActiveLiveSessionSummary> &previous,
                const std::optional<QString> &title = std::nullopt);
    // From a lifecycle frame: what a previous summary of the same session knew is kept (the
    // previous title before the given one).
    static ActiveLiveSessionSummary
    fromLifecycle(const LiveSetlistLifecycleEvent &event,
                  const std::optional<ActiveLiveSessionSummary> &previous,
                  const std::optional<QString> &title = std::nullopt);
    ActiveLiveSessionSummary copyWith(const Changes &changes) const;

    const Fields &fields() const { return m_fields; }
    qint64 sessionId() const { return m_fields.sessionId; }
    qint64 setlistId() const { return m_fields.setlistId; }
    const std::optional<QString> &setlistTitle() const { return m_fields.setlistTitle; }
    const std::optional<qint64> &leaderUserId() const { return m_fields.leaderUserId; }
    const std::optional<QString> &leaderName() const { return m_fields.leaderName; }
    qint64 participantCount() const { return m_fields.participantCount; }
    const std::optional<qint64> &currentSongId() const { return m_fields.currentSongId; }
    const std::optional<qint64> &currentSetlistSongId() const
    {
        return m_fields.currentSetlistSongId;
    }
    qint64 currentTransposeSteps() const { return m_fields.currentTransposeSteps; }
    qint64 stateVersion() const { return m_fields.stateVersion; }
    const std::optional<QDateTime> &pausedAt() const { return m_fields.pausedAt; }
    const std::optional<QDateTime> &startedAt() const { return m_fields.startedAt; }
    const std::optional<QDateTime> &inviteBroadcastAt() const { return m_fields.inviteBroadcastAt; }

    // The same session with a positive state version below this one's: never adopted.
    bool isRolledBackBy(const ActiveLiveSessionSummary &incoming) const;

    bool operator==(const ActiveLiveSessionSummary &) const = default;

private:
    Fields m_fields;
};

} // namespace melodeck
