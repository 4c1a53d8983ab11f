#pragma once

#include "features/live/domain/live_session_response.h"
#include "features/live/domain/song_request_info.h"
#include "models/api/setlist_detail_response.h"

#include <QList>

#include <optional>

namespace melodeck {

// One set list's live session as this client sees it; replaced whole on every change (and
// published on each, since the set list has no equality).
class LiveSetlistState
{
public:
    struct Fields
    {
        qint64 setlistId = 0;
        std::optional<LiveSetlistSessionResponse> session = {};
        std::optional<SetlistDetailResponse> setlist = {};
        QList<SongRequestInfo> songRequests = {};
        // Addressed to this user as leader.
        std::optional<LeadershipRequestInfo> leadershipRequest = {};
        // This user's own.
        std::optional<LeadershipRequestInfo> outgoingLeadershipRequest = {};
        std::optional<qint64> cancelledLeadershipRequestId = {};
        std::optional<qint64> acceptedSongRequestId = {};
        std::optional<qint64> rejectedSongRequestId = {};
        std::optional<qint64> liveSongChangeLoaderSeconds = {};
        qint64 currentSongEventRevision = 0;
        bool syncEnabled = true;
        bool isMutating = false;
        bool participationRevoked = false;
    };

    // What copyWith replaces; an absent value keeps the held one.
    struct Changes
    {
        std::optional<LiveSetlistSessionResponse> session = {};
        std::optional<SetlistDetailResponse> setlist = {};
        std::optional<QList<SongRequestInfo>> songRequests = {};
        std::optional<LeadershipRequestInfo> leadershipRequest = {};
        std::optional<LeadershipRequestInfo> outgoingLeadershipRequest = {};
        std::optional<std::optional<qint64>> cancelledLeadershipRequestId = {};
        std::optional<std::optional<qint64>> acceptedSongRequestId = {};
        std::optional<std::optional<qint64>> rejectedSongRequestId = {};
        std::optional<std::optional<qint64>> liveSongChangeLoaderSeconds = {};
        std::optional<qint64> currentSongEventRevision = {};
        std::optional<bool> syncEnabled = {};
        std::optional<bool> isMutating = {};
        std::optional<bool> participationRevoked = {};
        // No session and nothing that belongs to one; keeps the set list, the follow switch,
        // isMutating and participationRevoked.
        bool clearSession = false;
        bool clearSetlist = false;
        bool clearLeadershipRequest = false;
        bool clearOutgoingLeadershipRequest = false;
    };

    LiveSetlistState() = default;
    explicit LiveSetlistState(Fields fields) : m_fields(std::move(fields)) {}
    static LiveSetlistState empty(qint64 setlistId);

    // Taking a session always lowers participationRevoked.
    LiveSetlistState copyWith(const Changes &changes) const;

    const Fields &fields() const { return m_fields; }
    qint64 setlistId() const { return m_fields.setlistId; }
    const std::optional<LiveSetlistSessionResponse> &session() const { return m_fields.session; }
    const std::optional<SetlistDetailResponse> &setlist() const { return m_fields.setlist; }
    const QList<SongRequestInfo> &songRequests() const { return m_fields.songRequests; }
    const std::optional<LeadershipRequestInfo> &leadershipRequest() const
    {
        return m_fields.leadershipRequest;
    }
    const std::optional<LeadershipRequestInfo> &outgoingLeadershipRequest() const
    {
        return m_fields.outgoingLeadershipRequest;
    }
    const std::optional<qint64> &cancelledLeadershipRequestId() const
    {
        return m_fields.cancelledLeadershipRequestId;
    }
    const std::optional<qint64> &acceptedSongRequestId() const
    {
        return m_fields.acceptedSongRequestId;
    }
    const std::optional<qint64> &rejectedSongRequestId() const
    {
        return m_fields.rejectedSongRequestId;
    }
    const std::optional<qint64> &liveSongChangeLoaderSeconds() const
    {
        return m_fields.liveSongChangeLoaderSeconds;
    }
    qint64 currentSongEventRevision() const { return m_fields.currentSongEventRevision; }
    bool syncEnabled() const { return m_fields.syncEnabled; }
    bool isMutating() const { return m_fields.isMutating; }
    bool participationRevoked() const { return m_fields.participationRevoked; }

    bool hasSession() const { return m_fields.session.has_value(); }
    bool hasInviteBroadcast() const;
    bool isPaused() const;

private:
    Fields m_fields;
};

// A candidate snapshot is stale against the held one of the same session when both versions
// are above 0 and the candidate's is lower. Other sessions are never compared.
bool isStaleSnapshot(const LiveSetlistSessionResponse &candidate,
                     const std::optional<LiveSetlistSessionResponse> &held);

} // namespace melodeck
