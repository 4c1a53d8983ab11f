/*
 * Sends the leader's current song and transpose steps to the live session. publish() notes the
 * target and restarts the debounce, then flush() sends it. A target noted while a request is out
 * waits in m_pendingSetlistSongId until that request ends. commitTranspose() goes out at once,
 * outside the debounce and the m_isPublishing flag. After an await, members are touched only once
 * the shared alive flag has been checked.
 */
#include "features/live/controls/live_viewer_publish.h"

#include "features/live/application/live_setlist_notifier.h"
#include "features/live/controls/live_viewer_session.h"
#include "localization/translator.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace melodeck {

namespace {

// Moves at 0, 100 and 200 ms lead to one request at 380 ms, for the last song.
constexpr auto debounce = 180ms;

QString sessionSummary(const std::optional<LiveSetlistState> &state)
{
    if (!state || !state->session())
        return u"null"_s;
    const auto &session = *state->session();
    return u"%1:setlistSong=%2:v=%3"_s.arg(session.id())
        .arg(nullableNumber(session.currentSetlistSongId()))
        .arg(session.stateVersion());
}

} // namespace

LiveViewerPublisher::LiveViewerPublisher(LiveViewerSession &session, Clock &clock)
    : m_session(session), m_debounceTimer(clock)
{
}

// The leader settles on a song: each move restarts the debounce, one request is out at a time.
void LiveViewerPublisher::publish(bool mayPublish, int index)
{
    const QList<qint64> entries = m_session.m_host.liveSetlistSongIdsContext();
    // The bounds are tested before entries.at(index) is read, so the order of these conditions
    // matters.
    if (!m_session.isLive() || !mayPublish || !m_session.m_setlistId || index < 0 ||
        index >= entries.size() || entries.at(index) <= 0) {
        return;
    }
    const qint64 target = entries.at(index);
    const auto state = m_session.liveState();
    if (state && state->session() && state->session()->currentSetlistSongId() == target)
        return;
    m_pendingSetlistSongId = target;
    qCDebug(lcLiveDiagnostics).noquote()
        << u"leader publish scheduled | setlist=%1 target=%2 index=%3 session=%4"_s
               .arg(*m_session.m_setlistId)
               .arg(target)
               .arg(index)
               .arg(sessionSummary(state));
    // Stopping first drops the earlier deadline, so the wait counts from the latest move.
    m_debounceTimer.stop();
    m_debounceTimer.start(debounce, [this] { flush(); });
}

QCoro::Task<> LiveViewerPublisher::flush()
{
    // Returning while a request is out leaves the pending target in place, and the running call
    // picks it up at its end.
    if (m_isPublishing || !m_session.mounted())
        co_return;
    if (!m_session.m_setlistId || !m_pendingSetlistSongId)
        co_return;
    const qint64 target = *m_pendingSetlistSongId;
    if (target <= 0)
        co_return;
    // Checked again because the session may have reached the target during the debounce.
    const auto state = m_session.liveState();
    if (state && state->session() && state->session()->currentSetlistSongId() == target) {
        m_pendingSetlistSongId.reset();
        co_return;
    }
    // Cleared before the await, so a value found afterwards can only come from a move made in the
    // meantime.
    m_pendingSetlistSongId.reset();
    m_isPublishing = true;
    qCDebug(lcLiveDiagnostics).noquote()
        << u"leader publish sending | setlist=%1 target=%2 session=%3"_s.arg(*m_session.m_setlistId)
               .arg(target)
               .arg(sessionSummary(state));
    // The local copy lives in the coroutine's frame and can be read after the await even when this
    // object is gone.
    auto alive = m_session.m_alive;
    std::exception_ptr failure;
    try {
        auto sending = m_session.holder()->updateCurrentSong(target);
        co_await sending;
    } catch (...) {
        // Kept for later, so the alive check and the reset of m_isPublishing run after success and
        // failure alike.
        failure = std::current_exception();
    }
    if (!*alive)
        co_return;
    m_isPublishing = false;
    if (failure && m_session.mounted()) {
        m_session.refreshLiveSessionAfterLeaderOnlyError(failure);
        m_session.notifyError(Tr::t(u"sets.live_song_not_synced"_s));
    }
    // If 11 was sent and the leader has moved on to 12, 12 goes out now; a return to 11 is
    // dropped, as it was just sent. m_isPublishing has to be false by here, or the nested call
    // would return at once.
    if (m_session.mounted() && m_pendingSetlistSongId && *m_pendingSetlistSongId != target) {
        flush();
    } else if (m_pendingSetlistSongId == target) {
        m_pendingSetlistSongId.reset();
    }
}

QCoro::Task<> LiveViewerPublisher::commitTranspose(qint64 setlistSongId, int steps)
{
    const auto state = m_session.liveState();
    if (m_session.guardSyncedParticipantAction(state, u"sets.live_transpose_leader_only"_s))
        co_return;
    if (!m_session.canCurrentUserPublishLiveState())
        co_return;
    // Skipped only when both the song and the steps match; the same song with other steps is sent.
    if (state && state->session() && state->session()->currentSetlistSongId() == setlistSongId &&
        state->session()->currentTransposeSteps() == steps) {
        co_return;
    }
    auto alive = m_session.m_alive;
    try {
        auto sending = m_session.holder()->updateCurrentSong(setlistSongId, steps);
        co_await sending;
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        // The flag is tested first, because m_session may be used only while it is true.
        if (!*alive || !m_session.mounted())
            co_return;
        m_session.refreshLiveSessionAfterLeaderOnlyError(failure);
        m_session.notifyFailure(failure, u"sets.live_update_error"_s);
    }
}

} // namespace melodeck
