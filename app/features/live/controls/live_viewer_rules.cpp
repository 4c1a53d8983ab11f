/*
 * Turns plain values into the live layer's decisions: follow or count down, which bottom surface
 * shows, which strip actions are offered. Nothing here keeps state or reaches a notifier, so equal
 * input gives equal results; callers gather the input and act on the outcome. In the follow and
 * surface rules the order of the checks is their precedence, and moving one changes behaviour.
 */
#include "features/live/controls/live_viewer_rules.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace melodeck {

// These words go into the change keys, the surface keys and the `kind` QML reads, so a new
// spelling reaches all three.
QString pendingLiveChangeKindName(PendingLiveChangeKind kind)
{
    return kind == PendingLiveChangeKind::song ? u"song"_s : u"transpose"_s;
}

QString liveChangeKey(PendingLiveChangeKind kind, qint64 targetSetlistSongId, int transposeSteps)
{
    return u"%1:%2:%3"_s.arg(pendingLiveChangeKindName(kind))
        .arg(targetSetlistSongId)
        .arg(transposeSteps);
}

// Index, seconds and title stay out of the key: changes that differ in those alone count as the
// same.
QString liveChangeKey(const PendingLiveSongChange &change)
{
    return liveChangeKey(change.kind, change.targetSetlistSongId, change.transposeSteps);
}

int liveCountdownSeconds(std::optional<qint64> loaderSeconds)
{
    // Absent gives 5, 0 gives 1 and 45 gives 30. The clamp comes before the narrowing to int, so a
    // huge value cannot wrap.
    return int(std::clamp<qint64>(loaderSeconds.value_or(defaultLiveCountdownSeconds), 1, 30));
}

LiveFollowDecision decideLiveFollow(const LiveFollowInput &input)
{
    // A leader is decided by revision alone, whatever the sync switch says: after following
    // revision 4, revision 5 is followed and a repeated 4 is skipped.
    if (input.isLeader) {
        if (input.pendingInitialJoin || input.songEventRevision > input.lastFollowedRevision)
            return LiveFollowDecision::leaderFollow;
        return LiveFollowDecision::skipLeader;
    }
    if (!input.syncEnabled)
        return LiveFollowDecision::skipSyncOff;
    // Tested before the target, so a forced follow is returned even when no target is known,
    // though not with sync off.
    if (input.forceFollow || input.followPending)
        return LiveFollowDecision::forceFollow;
    if (!input.targetSetlistSongId)
        return LiveFollowDecision::skipNoTarget;
    // Song goes before key: when both differ, one song countdown runs. A viewer without an entry
    // differs from any target.
    if (input.viewerSetlistSongId != input.targetSetlistSongId)
        return LiveFollowDecision::songCountdown;
    if (input.viewerTransposeSteps != input.sessionTransposeSteps)
        return LiveFollowDecision::transposeCountdown;
    return LiveFollowDecision::skipAlreadyOnTarget;
}

bool keepsPendingLiveChange(LiveFollowDecision decision)
{
    return decision == LiveFollowDecision::skipNoTarget ||
           decision == LiveFollowDecision::songCountdown ||
           decision == LiveFollowDecision::transposeCountdown;
}

LiveBottomSurfaceChoice chooseLiveBottomSurface(const LiveBottomSurfaceInput &input)
{
    // A request just rejected here is passed over while the live state still carries it: with 12
    // rejected, 12 stays hidden and 13 shows.
    if (input.leads && input.incomingRequestId &&
        input.incomingRequestId != input.locallyRejectedRequestId) {
        return {LiveBottomSurface::IncomingLeadership,
                u"incoming-leadership-%1"_s.arg(*input.incomingRequestId)};
    }
    if (input.follows && input.outgoingRequestId &&
        input.outgoingRequestId != input.locallyCancelledRequestId) {
        return {LiveBottomSurface::OutgoingLeadership,
                u"outgoing-leadership-%1"_s.arg(*input.outgoingRequestId)};
    }
    if (const auto &change = input.pendingChange) {
        return {LiveBottomSurface::SongChange,
                u"live-change-%1-%2-%3"_s.arg(pendingLiveChangeKindName(change->kind))
                    .arg(change->targetSetlistSongId)
                    .arg(change->transposeSteps)};
    }
    if (input.leaderPositionKey && input.hasLiveState) {
        return {LiveBottomSurface::LeaderPosition,
                u"leader-position-%1"_s.arg(*input.leaderPositionKey)};
    }
    return {LiveBottomSurface::LiveBar, u"live-bar"_s};
}

LiveStripCallbacks liveStripCallbacks(const LiveStripInput &input)
{
    LiveStripCallbacks callbacks;
    const bool state = input.hasLiveState;
    callbacks.syncChanged = input.hasSetlistId && state;
    callbacks.requestLeadership = state && !input.leads;
    callbacks.requestSong = state && !input.leads;
    callbacks.showSongRequests = state && input.leads;
    callbacks.inviteAll = state && input.leads;
    callbacks.togglePause = state && input.leads;
    // A staged leader has no add-song action, since `isLive` is asked for as well as `leads`.
    callbacks.addSong = input.isLive && input.leads && input.canEditSetlist;
    callbacks.startSession = input.isStaged && input.canStart;
    callbacks.joinLive = input.isStaged && input.runningSessionKnown && !input.isStarting;
    callbacks.endSession = input.isSessionLeader;
    callbacks.addSongSwitchTarget =
        input.isLive && state && input.isSessionLeader && input.canEditSetlist && !input.isBusy;
    return callbacks;
}

bool liveStripActionVisible(bool shown, bool busy, bool currentlyVisible)
{
    // A visible action due to hide stays until the strip is idle; a hidden one stays hidden.
    if (busy && !shown)
        return currentlyVisible;
    return shown;
}

bool leadershipProgressRestarts(std::optional<qint64> previousRequestId, double previousRemaining,
                                qint64 requestId, double remaining)
{
    // For one request, going from 8 to 7 runs on, while 7 to 20 restarts.
    return previousRequestId != requestId || remaining > previousRemaining;
}

QString liveSongRequestPositionLabelKey(const QString &position)
{
    const QString wire = position.toUpper();
    if (wire == u"NOW"_s)
        return u"sets.live_request_song_position_now"_s;
    if (wire == u"NEXT"_s)
        return u"sets.live_request_song_position_next"_s;
    if (wire == u"END"_s)
        return u"sets.live_request_song_position_end"_s;
    return u"sets.live_request_song_position_unknown"_s;
}

} // namespace melodeck
