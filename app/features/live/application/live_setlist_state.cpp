/*
 * Derives each new live state from the held one by copying its fields and applying a set of
 * changes, leaving the original untouched. The order inside copyWith decides which change wins
 * when several are given. The remaining functions answer questions about the session, among them
 * whether an incoming snapshot is older than the held one.
 */
#include "features/live/application/live_setlist_state.h"

namespace melodeck {

LiveSetlistState LiveSetlistState::empty(qint64 setlistId)
{
    return LiveSetlistState(Fields{.setlistId = setlistId});
}

LiveSetlistState LiveSetlistState::copyWith(const Changes &changes) const
{
    Fields next = m_fields;
    if (changes.setlist)
        next.setlist = changes.setlist;
    // Clear flags are applied after their values, so a change that carries both ends up cleared.
    if (changes.clearSetlist)
        next.setlist.reset();
    if (changes.syncEnabled)
        next.syncEnabled = *changes.syncEnabled;
    if (changes.isMutating)
        next.isMutating = *changes.isMutating;
    if (changes.participationRevoked)
        next.participationRevoked = *changes.participationRevoked;
    // Returns early, so a session, request list or revision given in the same change is ignored.
    // The fields handled above this block still take effect.
    if (changes.clearSession) {
        next.session.reset();
        next.songRequests.clear();
        next.leadershipRequest.reset();
        next.outgoingLeadershipRequest.reset();
        next.cancelledLeadershipRequestId.reset();
        next.acceptedSongRequestId.reset();
        next.rejectedSongRequestId.reset();
        next.liveSongChangeLoaderSeconds.reset();
        next.currentSongEventRevision = 0;
        return LiveSetlistState(std::move(next));
    }
    if (changes.session) {
        next.session = changes.session;
        next.participationRevoked = false;
    }
    if (changes.songRequests)
        next.songRequests = *changes.songRequests;
    if (changes.leadershipRequest)
        next.leadershipRequest = changes.leadershipRequest;
    if (changes.clearLeadershipRequest)
        next.leadershipRequest.reset();
    if (changes.outgoingLeadershipRequest)
        next.outgoingLeadershipRequest = changes.outgoingLeadershipRequest;
    if (changes.clearOutgoingLeadershipRequest)
        next.outgoingLeadershipRequest.reset();
    // These fields are doubly optional: an absent outer value keeps the held id, while a present
    // outer value with an empty inner one clears it.
    if (changes.cancelledLeadershipRequestId)
        next.cancelledLeadershipRequestId = *changes.cancelledLeadershipRequestId;
    if (changes.acceptedSongRequestId)
        next.acceptedSongRequestId = *changes.acceptedSongRequestId;
    if (changes.rejectedSongRequestId)
        next.rejectedSongRequestId = *changes.rejectedSongRequestId;
    if (changes.liveSongChangeLoaderSeconds)
        next.liveSongChangeLoaderSeconds = *changes.liveSongChangeLoaderSeconds;
    if (changes.currentSongEventRevision)
        next.currentSongEventRevision = *changes.currentSongEventRevision;
    return LiveSetlistState(std::move(next));
}

bool LiveSetlistState::hasInviteBroadcast() const
{
    return m_fields.session && m_fields.session->inviteBroadcastAt().has_value();
}

bool LiveSetlistState::isPaused() const
{
    return m_fields.session && m_fields.session->pausedAt().has_value();
}

// With version 9 held, a candidate at 8 is stale and one at 9 is not. A version of 0 on either
// side never makes it stale.
bool isStaleSnapshot(const LiveSetlistSessionResponse &candidate,
                     const std::optional<LiveSetlistSessionResponse> &held)
{
    return held && held->id() == candidate.id() && held->stateVersion() > 0 &&
           candidate.stateVersion() > 0 && candidate.stateVersion() < held->stateVersion();
}

} // namespace melodeck
