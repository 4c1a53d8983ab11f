/*
 * Keeps a viewer on the leader's song and key: each state passed to decide() is turned into one
 * outcome, which moves the viewer at once, starts a countdown or does nothing. A countdown ends in
 * applyNow(), in stay() or in cancel(), while followLeader() and followLatest() skip it and move
 * directly. The paths share m_pendingChange, the generation number that outdates old timer
 * callbacks, the key of the change the viewer stayed away from, and m_followLatestPending, which
 * keeps catchUp() trying until a follow succeeds. Before a direct move the set list context is
 * synced, because the target is looked up in it.
 */
#include "features/live/controls/live_viewer_follow.h"

#include "features/live/application/live_setlist_notifier.h"
#include "features/live/controls/live_viewer_lists.h"
#include "features/live/controls/live_viewer_session.h"
#include "features/viewer/song_preview_notifier.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

QString nullableText(const std::optional<qint64> &value)
{
    return value ? QString::number(*value) : u"null"_s;
}

} // namespace

// The session is the QObject parent and so owns this object. Its changed signal is relayed here,
// which is why the methods below emit m_session.changed() and not their own signal.
LiveViewerFollow::LiveViewerFollow(LiveViewerSession &session, Clock &clock)
    : QObject(&session), m_session(session), m_timer(clock)
{
    connect(&session, &LiveViewerSession::changed, this, &LiveViewerFollow::changed);
}

bool LiveViewerFollow::syncEnabled() const
{
    // With no live state yet, sync counts as on.
    const auto state = m_session.liveState();
    return !state || state->syncEnabled();
}

// The decision.

void LiveViewerFollow::decide(const LiveSetlistState &state, bool forceFollow)
{
    // Without a session there is no leader to follow, so a countdown left from an ended session is
    // dropped too.
    if (!state.session()) {
        cancel();
        return;
    }
    const LiveSetlistSessionResponse &session = *state.session();
    const SongPreviewState preview = m_session.previewState();
    const int targetIndex = m_session.resolveLiveSessionTargetIndex(state);
    const auto target = m_session.resolveLiveSessionTargetSetlistSongId(state);
    const LiveFollowInput input{.isLeader = m_session.isLiveLeaderStateUser(state),
                                .pendingInitialJoin = m_session.m_join->pendingInitial(),
                                .songEventRevision = state.currentSongEventRevision(),
                                .lastFollowedRevision = m_lastFollowedRevision,
                                .syncEnabled = state.syncEnabled(),
                                .forceFollow = forceFollow,
                                .followPending = m_followLatestPending,
                                .targetSetlistSongId = target,
                                .viewerSetlistSongId = preview.currentSetlistSongId,
                                .viewerTransposeSteps = preview.transposeSteps,
                                .sessionTransposeSteps = int(session.currentTransposeSteps())};
    const LiveFollowDecision decision = decideLiveFollow(input);
    const int seconds = liveCountdownSeconds(state.liveSongChangeLoaderSeconds());
    switch (decision) {
    case LiveFollowDecision::leaderFollow: {
        cancel();
        const bool moved = m_session.syncToCurrentLiveState(state, true);
        // The revision advances only after a real move. If the sync did not move the leader's
        // viewer, the next decision still gets the older revision and can choose to follow again.
        if (moved)
            m_lastFollowedRevision = state.currentSongEventRevision();
        logDecision(moved ? u"leader followed current-song event"_s : u"skip leader"_s, state,
                    targetIndex);
        return;
    }
    case LiveFollowDecision::skipLeader:
        cancel();
        logDecision(u"skip leader"_s, state, targetIndex);
        return;
    case LiveFollowDecision::skipSyncOff:
        cancel();
        logDecision(u"skip sync off"_s, state, targetIndex);
        return;
    // No cancel() is needed in this branch, since followLeader() begins with one.
    case LiveFollowDecision::forceFollow:
        logDecision(u"force follow"_s, state, targetIndex);
        followLeader(state);
        return;
    case LiveFollowDecision::skipNoTarget:
        logDecision(u"skip no target"_s, state, targetIndex);
        return;
    case LiveFollowDecision::songCountdown: {
        int index = targetIndex;
        // A negative index means the target was not found in the viewer's song context. The
        // context is rebuilt from the set list and the lookup repeated once; if it still fails, no
        // countdown starts, because applyNow() would have no index to go to.
        if (index < 0 && state.setlist()) {
            m_session.syncLiveSetContext(state.setlist()->songs(), true);
            index = m_session.resolveLiveSessionTargetIndex(state);
        }
        if (index < 0) {
            logDecision(u"skip unresolved target index"_s, state, index);
            return;
        }
        // Reading *target here relies on decideLiveFollow() choosing a countdown only when a
        // target was passed in.
        logDecision(u"start song loader target=%1:%2"_s.arg(index).arg(*target), state, index);
        startCountdown({PendingLiveChangeKind::song, *target, index,
                        int(session.currentTransposeSteps()), seconds,
                        m_session.setlistSongTitle(state, *target)});
        return;
    }
    // The song stays the same in the viewer's eyes, so the countdown is labelled with the key it
    // leads to and not with a title.
    case LiveFollowDecision::transposeCountdown:
        startCountdown({PendingLiveChangeKind::transpose, *target, targetIndex,
                        int(session.currentTransposeSteps()), seconds,
                        m_session.liveTransposeTargetKeyLabel(
                            state, *target, int(session.currentTransposeSteps()))});
        return;
    // The viewer may have reached the target alone while a countdown ran; cancelling keeps it from
    // firing afterwards.
    case LiveFollowDecision::skipAlreadyOnTarget:
        cancel();
        logDecision(u"skip already on target"_s, state, targetIndex);
        return;
    }
}

void LiveViewerFollow::catchUp(const std::optional<LiveSetlistState> &state)
{
    if (!m_followLatestPending || !m_session.shouldBlockSyncedParticipantActions() || !state)
        return;
    const auto target = m_session.resolveLiveSessionTargetSetlistSongId(*state);
    const SongPreviewState preview = m_session.previewState();
    // Song and transposition must both match. A viewer on set list song 7 at 0 is still behind a
    // leader on song 7 at 2, and so is followed up.
    if (target && (preview.currentSetlistSongId != target ||
                   preview.transposeSteps != int(state->session()->currentTransposeSteps()))) {
        // The move waits until after the frame and then reads state and flag again, since the
        // leader may have moved on or another path may have completed the follow by then.
        m_session.afterFrame([this] {
            if (const auto latest = m_session.liveState(); latest && m_followLatestPending)
                followLeader(*latest);
        });
    }
}

void LiveViewerFollow::logDecision(const QString &decision, const LiveSetlistState &state,
                                   int targetIndex)
{
    const SongPreviewState preview = m_session.previewState();
    QString session = u"null"_s;
    if (const auto &live = state.session()) {
        session = u"%1:song=%2:setlistSong=%3:tr=%4:v=%5"_s.arg(live->id())
                      .arg(nullableText(live->currentSongId()))
                      .arg(nullableText(live->currentSetlistSongId()))
                      .arg(live->currentTransposeSteps())
                      .arg(live->stateVersion());
    }
    const SongPreviewLiveHost &host = m_session.m_host;
    // The first four markers are filled in a single call; each later arg() takes the lowest marker
    // left, so the order of the calls must match %5 to %9.
    qCDebug(lcLiveDiagnostics).noquote()
        << u"live follow %1 | setlist=%2 sync=%3 session=%4 preview=song=%5:setlistSong=%6:tr=%7 targetIndex=%8 context=%9"_s
               .arg(decision, nullableText(m_session.m_setlistId),
                    state.syncEnabled() ? u"true"_s : u"false"_s, session)
               .arg(preview.currentSongId)
               .arg(nullableText(preview.currentSetlistSongId))
               .arg(preview.transposeSteps)
               .arg(targetIndex)
               .arg(liveSetContextSummary(host.liveSetlistSongIdsContext(),
                                          host.liveSongIdsContext()));
}

// The follower's countdown.

void LiveViewerFollow::startCountdown(PendingLiveSongChange change)
{
    const QString key = liveChangeKey(change);
    // The viewer chose to stay for this very change, so further updates carrying it must not bring
    // the countdown back.
    if (m_stayedChangeKey == key)
        return;
    // A different change ends the stay. After staying away from A, a countdown to B clears the
    // key, and a later return to A counts down again.
    m_stayedChangeKey.reset();
    // The same change is already counting down. Returning here lets the timer run on; otherwise
    // frequent state updates would restart it and it might never finish. The index, seconds and
    // label of the first call are kept.
    if (m_pendingChange && m_pendingChange->kind == change.kind &&
        m_pendingChange->targetSetlistSongId == change.targetSetlistSongId &&
        m_pendingChange->transposeSteps == change.transposeSteps) {
        return;
    }
    m_timer.stop();
    // The callback remembers this number. If it holds 4 and cancel() raises the counter to 5, a
    // late call sees the difference and does nothing.
    const int generation = ++m_generation;
    // Stored before the signal, so that listeners reading pendingChange already get the new
    // countdown.
    m_pendingChange = change;
    Q_EMIT m_session.changed();
    m_timer.start(
        std::chrono::seconds(change.seconds),
        [this, alive = m_session.m_alive, generation, target = change.targetSetlistSongId] {
            // The alive flag has to be tested first: it is read through the lambda's own copy,
            // while the other tests touch members that are gone once the session is destroyed.
            if (!*alive || !m_session.mounted() || generation != m_generation || !m_pendingChange ||
                m_pendingChange->targetSetlistSongId != target) {
                return;
            }
            applyNow();
        });
}

void LiveViewerFollow::applyNow()
{
    if (!m_pendingChange)
        return;
    // Copied out first, because cancel() empties m_pendingChange. Cancelling before the move also
    // means the countdown is gone by the time the preview changes.
    const PendingLiveSongChange change = *m_pendingChange;
    cancel();
    qCDebug(lcLiveDiagnostics).noquote()
        << u"apply pending live change start target=%1:%2:%3"_s.arg(change.targetIndex)
               .arg(change.targetSetlistSongId)
               .arg(change.transposeSteps);
    // Without a notifier the countdown simply ends and the viewer stays where it is.
    if (SongPreviewNotifier *notifier = m_session.m_host.liveHostNotifier())
        notifier->goToContextIndexWithTranspose(change.targetIndex, change.transposeSteps);
    qCDebug(lcLiveDiagnostics).noquote() << u"apply pending live change done"_s;
}

void LiveViewerFollow::cancel()
{
    m_timer.stop();
    // Raised even when no change is pending, so that a callback from an earlier start is outdated
    // in either case.
    ++m_generation;
    // Signals go out only if there was a countdown to remove, which makes repeated calls from
    // decide() quiet.
    if (m_pendingChange) {
        m_pendingChange.reset();
        if (m_session.mounted())
            Q_EMIT m_session.changed();
    }
}

void LiveViewerFollow::stay()
{
    // The key must be taken before cancel() clears the change. With no countdown running, an
    // earlier stay is left as it was.
    if (m_pendingChange)
        m_stayedChangeKey = liveChangeKey(*m_pendingChange);
    cancel();
    m_session.redraw();
}

// Following at once.

void LiveViewerFollow::followLeader(const LiveSetlistState &state)
{
    cancel();
    // Synced before the move, so that a song the leader has just added can be found.
    if (state.setlist())
        m_session.syncLiveSetContext(state.setlist()->songs(), true);
    // The flag falls only when the sync reports success; until then catchUp() keeps trying.
    if (m_session.syncToCurrentLiveState(state))
        m_followLatestPending = false;
}

void LiveViewerFollow::followLatest(const std::optional<LiveSetlistState> &fallback)
{
    if (!m_session.m_setlistId)
        return;
    // The current state wins over the fallback, which may have been captured before a frame or a
    // refresh went by.
    std::optional<LiveSetlistState> state = m_session.liveState();
    if (!state)
        state = fallback;
    cancel();
    if (state && state->setlist())
        m_session.syncLiveSetContext(state->setlist()->songs(), true);
    // The result is not used here, so m_followLatestPending stays set and catchUp() can still
    // correct the position.
    m_session.syncToCurrentLiveState(state);
}

// The fallback is taken by value because the coroutine goes on after the caller's own copy may be
// gone.
QCoro::Task<> LiveViewerFollow::refreshAndFollowLatest(std::optional<LiveSetlistState> fallback)
{
    LiveSetlistNotifier *live = m_session.holder();
    if (!live)
        co_return;
    auto alive = m_session.m_alive;
    try {
        auto refreshing = live->refresh();
        const LiveSetlistState state = co_await refreshing;
        if (*alive && m_session.mounted())
            followLeader(state);
    } catch (const std::exception &) {
        // A failed refresh still leads to a follow, from the state at hand.
        if (*alive && m_session.mounted())
            followLatest(fallback);
    }
}

void LiveViewerFollow::setSyncEnabled(bool enabled)
{
    if (!m_session.isLive() || !m_session.m_setlistId)
        return;
    // Read before the switch is passed on, so there is a state to follow even if the notifier
    // offers none right afterwards.
    const std::optional<LiveSetlistState> atHand = m_session.liveState();
    if (enabled) {
        // Set before the notifier is told, so a decision taken during that call already sees the
        // pending follow and no longer sees the old stay.
        m_followLatestPending = true;
        m_stayedChangeKey.reset();
        m_session.m_banner->hide(true);
    }
    if (LiveSetlistNotifier *live = m_session.holder())
        live->setSyncEnabled(enabled);
    if (enabled) {
        // Three attempts follow each other: at once, after the next frame, and after a refresh
        // from the notifier, each with a possibly newer state.
        followLatest(atHand);
        m_session.afterFrame([this, atHand] { followLatest(atHand); });
        refreshAndFollowLatest(atHand);
    } else {
        // Turning sync off gives up an unfinished catch-up, including one already queued for after
        // the frame.
        m_followLatestPending = false;
    }
    m_session.redraw();
}

} // namespace melodeck
