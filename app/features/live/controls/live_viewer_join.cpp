#include "features/library/library_view_host.h"
#include "features/live/application/active_live_session_notifier.h"
#include "features/live/application/cached_setlists.h"
#include "features/live/application/live_setlist_notifier.h"
#include "features/live/application/live_setlists_notifier.h"
#include "features/live/controls/live_viewer_session.h"
#include "features/live/data/live_session_errors.h"
#include "features/live/data/live_setlist_repository.h"
#include "features/viewer/song_preview_notifier.h"
#include "localization/translator.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// The other set list of a SESSION_ALREADY_IN_OTHER refusal.
std::optional<qint64> otherLiveSetlistId(std::exception_ptr failure)
{
    if (!hasLiveErrorCode(failure, liveErrorCodes::alreadyInOther))
        return std::nullopt;
    return liveErrorIntParam(failure, "other_setlist_id");
}

std::optional<QString> trimmedTitle(const std::optional<QString> &title)
{
    if (!title || title->trimmed().isEmpty())
        return std::nullopt;
    return title->trimmed();
}

} // namespace

QCoro::Task<> LiveViewerSession::runInitialLiveJoin()
{
    if (m_initialLiveJoinStarted || !m_pendingInitialLiveJoin || !m_setlistId)
        co_return;
    m_initialLiveJoinStarted = true;
    m_isJoiningLiveSession = true;
    redraw();
    auto alive = m_alive;
    auto joining = joinLiveSession();
    co_await joining;
    if (!*alive)
        co_return;
    m_isJoiningLiveSession = false;
    m_pendingInitialLiveJoin = false;
    redraw();
}

// One conflict is resolved by asking, leaving the other session and trying once more.
QCoro::Task<> LiveViewerSession::joinLiveSession(std::optional<qint64> expectedSessionId)
{
    if (!m_setlistId)
        co_return;
    auto alive = m_alive;
    std::exception_ptr failure;
    try {
        auto joining = joinLiveSessionOnce(expectedSessionId);
        co_await joining;
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!*alive || !mounted())
        co_return;
    const auto other = otherLiveSetlistId(failure);
    if (!other) {
        notifyFailure(failure, u"sets.live_join_error"_s);
        co_return;
    }
    try {
        auto leaving = leaveConflictingLiveSession(*other);
        if (!co_await leaving)
            co_return;
        auto retrying = joinLiveSessionOnce(expectedSessionId);
        co_await retrying;
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    if (*alive && mounted())
        notifyFailure(failure, u"sets.live_join_error"_s);
}

QCoro::Task<> LiveViewerSession::joinLiveSessionOnce(std::optional<qint64> expectedSessionId)
{
    auto alive = m_alive;
    LiveSetlistNotifier *live = holder();
    auto loading = live->future();
    co_await loading;
    if (!*alive || !mounted())
        co_return;
    const std::optional<qint64> expected =
        expectedSessionId ? expectedSessionId : m_launch.sessionId;
    auto joining = holder()->joinAsParticipant(expected);
    const LiveSetlistState state = co_await joining;
    if (!*alive || !mounted())
        co_return;
    ensureLiveSetlistSubscription();
    if (state.setlist())
        syncLiveSetContext(state.setlist()->songs(), true);
    m_liveSessionJoined = true;
    redraw();
    handleLiveSessionStateChanged(state, true);
}

void LiveViewerSession::joinFromPreparation()
{
    if (const auto session = runningSessionId())
        runJoinFromPreparation(*session);
}

QCoro::Task<> LiveViewerSession::runJoinFromPreparation(qint64 sessionId)
{
    if (!isStagedLiveSetlistSession() || m_isJoiningFromPreparation)
        co_return;
    m_isJoiningFromPreparation = true;
    redraw();
    auto alive = m_alive;
    auto joining = joinLiveSession(sessionId);
    co_await joining;
    if (!*alive)
        co_return;
    m_isJoiningFromPreparation = false;
    redraw();
}

std::optional<qint64> LiveViewerSession::runningSessionId() const
{
    if (!m_container || !m_setlistId || !isStagedLiveSetlistSession())
        return std::nullopt;
    const auto value = m_container->read(activeLiveSessionStateProvider(*m_setlistId));
    if (!value.hasValue() || !value.value())
        return std::nullopt;
    return value.value()->sessionId();
}

void LiveViewerSession::startStagedLiveSession()
{
    runStagedStart();
}

QCoro::Task<> LiveViewerSession::runStagedStart()
{
    if (!m_setlistId || m_isStartingLiveSession || !canStartCurrentLiveSetlist())
        co_return;
    m_isStartingLiveSession = true;
    redraw();
    auto alive = m_alive;
    std::exception_ptr failure;
    try {
        auto starting = startStagedLiveSessionOnce();
        co_await starting;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure && *alive) {
        qCDebug(lcLiveDiagnostics).noquote()
            << u"staged live start failed | setlist=%1"_s.arg(*m_setlistId);
        const auto other = otherLiveSetlistId(failure);
        if (!other) {
            if (mounted())
                notifyFailure(failure, u"sets.live_start_error"_s);
        } else {
            std::exception_ptr retryFailure;
            try {
                auto leaving = leaveConflictingLiveSession(*other);
                if (co_await leaving) {
                    auto retrying = startStagedLiveSessionOnce();
                    co_await retrying;
                }
            } catch (...) {
                retryFailure = std::current_exception();
            }
            if (retryFailure && *alive) {
                qCDebug(lcLiveDiagnostics).noquote()
                    << u"staged live start retry failed | setlist=%1"_s.arg(*m_setlistId);
                if (mounted())
                    notifyFailure(retryFailure, u"sets.live_start_error"_s);
            }
        }
    }
    if (!*alive)
        co_return;
    m_isStartingLiveSession = false;
    redraw();
}

// The session starts on the song and key the leader prepared, without the debounce.
QCoro::Task<> LiveViewerSession::startStagedLiveSessionOnce()
{
    auto alive = m_alive;
    const SongPreviewState preview = previewState();
    LiveSetlistNotifier *live = holder();
    auto starting = live->startSession();
    LiveSetlistState state = co_await starting;
    if (!*alive)
        co_return;
    const auto user = currentUserId();
    if (preview.currentSetlistSongId && state.session() && user &&
        state.session()->leaderUserId() == *user) {
        auto publishing =
            holder()->updateCurrentSong(*preview.currentSetlistSongId, preview.transposeSteps);
        co_await publishing;
        if (!*alive)
            co_return;
        state = holder()->current();
    }
    if (!mounted())
        co_return;
    ensureLiveSetlistSubscription();
    if (state.setlist())
        syncLiveSetContext(state.setlist()->songs(), true);
    m_liveSessionStarted = true;
    redraw();
}

QCoro::Task<bool> LiveViewerSession::leaveConflictingLiveSession(qint64 otherSetlistId)
{
    if (!mounted() || !m_container || !m_setlistId)
        co_return false;
    auto alive = m_alive;
    QPointer<ProviderContainer> container = m_container;
    const auto current = trimmedTitle(cachedSetlistTitle(*container, otherSetlistId));
    const auto target = trimmedTitle(cachedSetlistTitle(*container, *m_setlistId));
    const QString message = current && target
                                ? Tr::t(u"sets.live_conflict_desc_named"_s,
                                        {{u"current"_s, *current}, {u"target"_s, *target}})
                                : Tr::t(u"sets.live_conflict_desc"_s);
    auto asking = openLiveDialog(LibraryViewHost::componentsDialog(u"ConfirmationDialog"_s),
                                 {{u"title"_s, Tr::t(u"sets.live_conflict_title"_s)},
                                  {u"message"_s, message},
                                  {u"confirmLabel"_s, Tr::t(u"sets.live_conflict_confirm"_s)}});
    const QVariant answer = co_await asking;
    if (!*alive || !mounted() || answer.toBool() != true || !container)
        co_return false;
    auto repository = container->read(liveSetlistRepositoryProvider);
    auto leaving = repository->leaveSession(otherSetlistId);
    co_await leaving;
    if (container) {
        container->invalidate(liveSetlistProvider(otherSetlistId));
        container->invalidate(activeLiveSessionStateProvider(otherSetlistId));
        container->invalidate(liveSetlistsProvider);
    }
    co_return *alive &&mounted();
}

} // namespace melodeck
