#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

namespace melodeck {

// One participant of a live session. An entry without "is_active" counts as active.
class LiveSessionPresenceResponse
{
public:
    struct Fields
    {
        qint64 userId = 0;
        std::optional<QString> firstName = {};
        std::optional<QString> lastName = {};
        std::optional<QString> profilePhotoUrl = {};
        bool isActive = true;

        bool operator==(const Fields &) const = default;
    };

    LiveSessionPresenceResponse() = default;
    explicit LiveSessionPresenceResponse(Fields fields) : m_fields(std::move(fields)) {}
    static LiveSessionPresenceResponse fromJson(const nlohmann::ordered_json &json);

    qint64 userId() const { return m_fields.userId; }
    const std::optional<QString> &firstName() const { return m_fields.firstName; }
    const std::optional<QString> &lastName() const { return m_fields.lastName; }
    const std::optional<QString> &profilePhotoUrl() const { return m_fields.profilePhotoUrl; }
    bool isActive() const { return m_fields.isActive; }

    bool operator==(const LiveSessionPresenceResponse &) const = default;

private:
    Fields m_fields;
};

// The vocabulary of a leadership request's "status".
enum class LeadershipRequestStatus {
    pending,
    accepted,
    rejected,
    autoAccepted,
    cancelled,
    obsolete,
    unknown
};
// The member whose wire string ("PENDING", "AUTO_ACCEPTED", ...) equals the text in upper case;
// unknown for any other text and for none.
LeadershipRequestStatus leadershipRequestStatusFromString(const std::optional<QString> &text);

// A participant's pending request to become the leader.
class LeadershipRequestInfo
{
public:
    struct Fields
    {
        qint64 id = 0;
        qint64 requestedByUserId = 0;
        std::optional<QDateTime> expiresAt = {};
        // Used when no expiry time is given.
        std::optional<qint64> countdownSeconds = {};

        bool operator==(const Fields &) const = default;
    };

    LeadershipRequestInfo() = default;
    explicit LeadershipRequestInfo(Fields fields) : m_fields(std::move(fields)) {}
    static LeadershipRequestInfo fromJson(const nlohmann::ordered_json &json);

    qint64 id() const { return m_fields.id; }
    qint64 requestedByUserId() const { return m_fields.requestedByUserId; }
    const std::optional<QDateTime> &expiresAt() const { return m_fields.expiresAt; }
    const std::optional<qint64> &countdownSeconds() const { return m_fields.countdownSeconds; }

    bool operator==(const LeadershipRequestInfo &) const = default;

private:
    Fields m_fields;
};

// A running session as the service shows it to the signed-in user. The session's own fields
// come from a nested "session" object when the reply has one, else from the reply itself; the
// fields about the user always from the reply.
class LiveSetlistSessionResponse
{
public:
    struct Fields
    {
        qint64 id = 0;
        qint64 setlistId = 0;
        std::optional<qint64> leaderUserId = {};
        std::optional<qint64> currentSongId = {};
        std::optional<qint64> currentSetlistSongId = {};
        qint64 currentTransposeSteps = 0;
        qint64 currentLineOffset = 0;
        // 0 or less is never compared.
        qint64 stateVersion = 0;
        std::optional<QDateTime> inviteBroadcastAt = {};
        std::optional<QDateTime> pausedAt = {};
        std::optional<QDateTime> startedAt = {};
        std::optional<QDateTime> endedAt = {};
        QList<LiveSessionPresenceResponse> presence = {};
        bool isLeader = false;
        bool currentSongAccessDenied = false;
        std::optional<QDateTime> serverTime = {};
        bool leaderIsActive = false;
        std::optional<QDateTime> leaderLastSeenAt = {};
        bool takeoverAllowed = false;
        QList<LeadershipRequestInfo> pendingLeadershipRequests = {};

        bool operator==(const Fields &) const = default;
    };

    // What copyWith replaces; an absent value keeps the held one, and a clear flag wins over
    // a value given for the same field. The session id, set list, leader and start and end
    // times never change.
    struct Changes
    {
        std::optional<qint64> currentSongId = {};
        bool clearCurrentSongId = false;
        std::optional<qint64> currentSetlistSongId = {};
        bool clearCurrentSetlistSongId = false;
        std::optional<qint64> currentTransposeSteps = {};
        std::optional<qint64> currentLineOffset = {};
        std::optional<qint64> stateVersion = {};
        std::optional<QDateTime> inviteBroadcastAt = {};
        std::optional<QDateTime> pausedAt = {};
        bool clearPausedAt = false;
        std::optional<QList<LiveSessionPresenceResponse>> presence = {};
        std::optional<bool> isLeader = {};
        std::optional<bool> currentSongAccessDenied = {};
        std::optional<QDateTime> serverTime = {};
        std::optional<bool> leaderIsActive = {};
        std::optional<QDateTime> leaderLastSeenAt = {};
        std::optional<bool> takeoverAllowed = {};
        std::optional<QList<LeadershipRequestInfo>> pendingLeadershipRequests = {};
    };

    LiveSetlistSessionResponse() = default;
    explicit LiveSetlistSessionResponse(Fields fields) : m_fields(std::move(fields)) {}
    // Never fails on a value; only a reply that is no object fails (RecordFormatError).
    static LiveSetlistSessionResponse fromJson(const nlohmann::ordered_json &json);
    LiveSetlistSessionResponse copyWith(const Changes &changes) const;

    const Fields &fields() const { return m_fields; }
    qint64 id() const { return m_fields.id; }
    qint64 setlistId() const { return m_fields.setlistId; }
    const std::optional<qint64> &leaderUserId() const { return m_fields.leaderUserId; }
    const std::optional<qint64> &currentSongId() const { return m_fields.currentSongId; }
    const std::optional<qint64> &currentSetlistSongId() const
    {
        return m_fields.currentSetlistSongId;
    }
    qint64 currentTransposeSteps() const { return m_fields.currentTransposeSteps; }
    qint64 currentLineOffset() const { return m_fields.currentLineOffset; }
    qint64 stateVersion() const { return m_fields.stateVersion; }
    const std::optional<QDateTime> &inviteBroadcastAt() const { return m_fields.inviteBroadcastAt; }
    const std::optional<QDateTime> &pausedAt() const { return m_fields.pausedAt; }
    const std::optional<QDateTime> &startedAt() const { return m_fields.startedAt; }
    const std::optional<QDateTime> &endedAt() const { return m_fields.endedAt; }
    const QList<LiveSessionPresenceResponse> &presence() const { return m_fields.presence; }
    bool isLeader() const { return m_fields.isLeader; }
    bool currentSongAccessDenied() const { return m_fields.currentSongAccessDenied; }
    const std::optional<QDateTime> &serverTime() const { return m_fields.serverTime; }
    bool leaderIsActive() const { return m_fields.leaderIsActive; }
    const std::optional<QDateTime> &leaderLastSeenAt() const { return m_fields.leaderLastSeenAt; }
    bool takeoverAllowed() const { return m_fields.takeoverAllowed; }
    const QList<LeadershipRequestInfo> &pendingLeadershipRequests() const
    {
        return m_fields.pendingLeadershipRequests;
    }

    bool operator==(const LiveSetlistSessionResponse &) const = default;

private:
    Fields m_fields;
};

// The reply to starting a session: the session, and whether it was running already.
class LiveSetlistStartResponse
{
public:
    LiveSetlistStartResponse(LiveSetlistSessionResponse session, bool alreadyActive)
        : m_session(std::move(session)), m_alreadyActive(alreadyActive)
    {
    }
    // Fails (RecordFormatError) without a "session" object.
    static LiveSetlistStartResponse fromJson(const nlohmann::ordered_json &json);

    const LiveSetlistSessionResponse &session() const { return m_session; }
    bool alreadyActive() const { return m_alreadyActive; }

private:
    LiveSetlistSessionResponse m_session;
    bool m_alreadyActive = false;
};

} // namespace melodeck
