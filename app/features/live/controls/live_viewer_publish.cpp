#include "core/api_client_error.h"
#include "core/api_error_message.h"
#include "features/live/application/live_setlist_notifier.h"
#include "features/live/controls/live_viewer_session.h"
#include "features/live/data/live_session_errors.h"
#include "localization/translator.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace melodeck {

namespace {

constexpr auto livePublishDebounce = 180ms;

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

// The leader settles on a song: each move restarts the debounce, one request is out at a time.
void LiveViewerSession::publishLiveCurrentSong(bool mayPublish, int index)
{
    const QList<qint64> entries = m_host.liveSetlistSongIdsContext();
    if (!isLive() || !mayPublish || !m_setlistId || index < 0 || index >= entries.size() ||
        entries.at(index) <= 0) {
        return;
    }
    const qint64 target = entries.at(index);
    const auto state = liveState();
    if (state && state->session() && state->session()->currentSetlistSongId() == target)
        return;
    m_pendingLivePublishSetlistSongId = target;
    qCDebug(lcLiveDiagnostics).noquote()
        << u"leader publish scheduled | setlist=%1 target=%2 index=%3 session=%4"_s
               .arg(*m_setlistId)
               .arg(target)
               .arg(index)
               .arg(sessionSummary(state));
    m_livePublishDebounceTimer.stop();
    m_livePublishDebounceTimer.start(livePublishDebounce,
                                     [this] { flushPendingLiveCurrentSongPublish(); });
}

QCoro::Task<> LiveViewerSession::flushPendingLiveCurrentSongPublish()
{
    if (m_isPublishingLiveCurrentSong || !mounted())
        co_return;
    if (!m_setlistId || !m_pendingLivePublishSetlistSongId)
        co_return;
    const qint64 target = *m_pendingLivePublishSetlistSongId;
    if (target <= 0)
        co_return;
    const auto state = liveState();
    if (state && state->session() && state->session()->currentSetlistSongId() == target) {
        m_pendingLivePublishSetlistSongId.reset();
        co_return;
    }
    m_pendingLivePublishSetlistSongId.reset();
    m_isPublishingLiveCurrentSong = true;
    qCDebug(lcLiveDiagnostics).noquote()
        << u"leader publish sending | setlist=%1 target=%2 session=%3"_s.arg(*m_setlistId)
               .arg(target)
               .arg(sessionSummary(state));
    auto alive = m_alive;
    std::exception_ptr failure;
    try {
        auto sending = holder()->updateCurrentSong(target);
        co_await sending;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!*alive)
        co_return;
    m_isPublishingLiveCurrentSong = false;
    if (failure && mounted()) {
        refreshLiveSessionAfterLeaderOnlyError(failure);
        notifyError(Tr::t(u"sets.live_song_not_synced"_s));
    }
    if (mounted() && m_pendingLivePublishSetlistSongId &&
        *m_pendingLivePublishSetlistSongId != target) {
        flushPendingLiveCurrentSongPublish();
    } else if (m_pendingLivePublishSetlistSongId == target) {
        m_pendingLivePublishSetlistSongId.reset();
    }
}

void LiveViewerSession::refreshLiveSessionAfterLeaderOnlyError(std::exception_ptr failure)
{
    if (!m_setlistId || !hasLiveErrorCode(failure, liveErrorCodes::leaderOnly))
        return;
    reloadOrInvalidate();
}

// A reload of the live state; when it fails, the holder is built again.
QCoro::Task<> LiveViewerSession::reloadOrInvalidate()
{
    if (!m_container || !m_setlistId)
        co_return;
    QPointer<ProviderContainer> container = m_container;
    const qint64 setlistId = *m_setlistId;
    bool failed = false;
    try {
        auto refreshing = container->notifier(liveSetlistProvider(setlistId)).refresh();
        co_await refreshing;
    } catch (const std::exception &) {
        failed = true;
    }
    if (failed && container)
        container->invalidate(liveSetlistProvider(setlistId));
}

// The leader's key: sent to the session at once; the set-list entry keeps its own.
QCoro::Task<> LiveViewerSession::commitLiveTranspose(qint64 setlistSongId, int steps)
{
    const auto state = liveState();
    if (guardSyncedParticipantAction(state, u"sets.live_transpose_leader_only"_s))
        co_return;
    if (!canCurrentUserPublishLiveState())
        co_return;
    if (state && state->session() && state->session()->currentSetlistSongId() == setlistSongId &&
        state->session()->currentTransposeSteps() == steps) {
        co_return;
    }
    auto alive = m_alive;
    try {
        auto sending = holder()->updateCurrentSong(setlistSongId, steps);
        co_await sending;
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        if (!*alive || !mounted())
            co_return;
        refreshLiveSessionAfterLeaderOnlyError(failure);
        notifyFailure(failure, u"sets.live_update_error"_s);
    }
}

} // namespace melodeck
