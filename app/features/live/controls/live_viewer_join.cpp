/*
 * Brings the viewer into a live session, by joining one or by starting the staged one. Both routes
 * make one attempt and, when it is refused because the user is in another set list's session, ask
 * through leaveConflicting() and try a second time. Busy flags are raised before the first
 * suspension and lowered at the end, with a redraw on each side, while m_joined and m_started stay
 * set once reached. The work runs in coroutines that can outlast the viewer, so each keeps its own
 * copy of the session's alive flag and tests it after a suspension before touching members.
 */
#include "features/live/controls/live_viewer_join.h"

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
    // Callers treat an empty result as an ordinary failure and show the error without asking
    // anything.
    return liveErrorIntParam(failure, "other_setlist_id");
}

// A blank title counts as none and the rest loses its outer spaces: "  Sunday " becomes "Sunday",
// while "   " gives nullopt.
std::optional<QString> trimmedTitle(const std::optional<QString> &title)
{
    if (!title || title->trimmed().isEmpty())
        return std::nullopt;
    return title->trimmed();
}

} // namespace

LiveViewerJoin::LiveViewerJoin(LiveViewerSession &session, bool pendingInitial)
    : QObject(&session), m_session(session), m_pendingInitial(pendingInitial)
{
    connect(&session, &LiveViewerSession::changed, this, &LiveViewerJoin::changed);
}

QCoro::Task<> LiveViewerJoin::runInitial()
{
    // The first join runs once per viewer. m_initialStarted is never lowered, so a call during or
    // after the join returns here; a call without a set list id does not use up the attempt.
    if (m_initialStarted || !m_pendingInitial || !m_session.m_setlistId)
        co_return;
    m_initialStarted = true;
    m_isJoining = true;
    m_session.redraw();
    auto alive = m_session.m_alive;
    auto joining = join();
    co_await joining;
    if (!*alive)
        co_return;
    // join() handles the failures of its attempts itself, so this point is reached after a failed
    // join as well. m_pendingInitial falls only now, so follow decisions made during the join
    // still see it set.
    m_isJoining = false;
    m_pendingInitial = false;
    m_session.redraw();
}

// One conflict is resolved by asking, leaving the other session and trying once more.
QCoro::Task<> LiveViewerJoin::join(std::optional<qint64> expectedSessionId)
{
    if (!m_session.m_setlistId)
        co_return;
    auto alive = m_session.m_alive;
    // C++ does not allow co_await inside a catch block, so the exception is stored and the
    // question and the retry happen after it.
    std::exception_ptr failure;
    try {
        auto joining = joinOnce(expectedSessionId);
        co_await joining;
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!*alive || !m_session.mounted())
        co_return;
    const auto other = otherLiveSetlistId(failure);
    if (!other) {
        m_session.notifyFailure(failure, u"sets.live_join_error"_s);
        co_return;
    }
    try {
        // Declining ends the join without a message. A failure while leaving lands in the same
        // catch as a failed retry.
        auto leaving = leaveConflicting(*other);
        if (!co_await leaving)
            co_return;
        // The last attempt: a second conflict is reported as a plain join error and not asked
        // about again.
        auto retrying = joinOnce(expectedSessionId);
        co_await retrying;
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    if (*alive && m_session.mounted())
        m_session.notifyFailure(failure, u"sets.live_join_error"_s);
}

QCoro::Task<> LiveViewerJoin::joinOnce(std::optional<qint64> expectedSessionId)
{
    auto alive = m_session.m_alive;
    LiveSetlistNotifier *live = m_session.holder();
    // The notifier's first load has to finish before a join is sent through it.
    auto loading = live->future();
    co_await loading;
    if (!*alive || !m_session.mounted())
        co_return;
    // An id given by the caller wins over the one the viewer was launched with. With 12 passed in
    // and 9 in the launch data, 12 is expected; with neither, the value stays empty.
    const std::optional<qint64> expected =
        expectedSessionId ? expectedSessionId : m_session.m_launch.sessionId;
    // The holder is fetched again and not kept across the suspension above.
    auto joining = m_session.holder()->joinAsParticipant(expected);
    const LiveSetlistState state = co_await joining;
    if (!*alive || !m_session.mounted())
        co_return;
    m_session.ensureLiveSetlistSubscription();
    if (state.setlist())
        m_session.syncLiveSetContext(state.setlist()->songs(), true);
    // The flag is set and the context synced before the state is handled, so the handler below
    // finds inSession() true and the songs in place. Its second argument is true, unlike a
    // follower's ordinary update that may wait for a countdown.
    m_joined = true;
    m_session.redraw();
    m_session.handleLiveSessionStateChanged(state, true);
}

void LiveViewerJoin::joinRunning()
{
    if (const auto session = runningSessionId())
        runJoinRunning(*session);
}

QCoro::Task<> LiveViewerJoin::runJoinRunning(qint64 sessionId)
{
    // The flag test stops a second tap from starting another join while the first is running.
    if (!m_session.isStagedLiveSetlistSession() || m_isJoiningFromPreparation)
        co_return;
    // Kept apart from m_isJoining, so that joiningOnOpen() stays false for a join made from a
    // staged viewer.
    m_isJoiningFromPreparation = true;
    m_session.redraw();
    auto alive = m_session.m_alive;
    auto joining = join(sessionId);
    co_await joining;
    if (!*alive)
        co_return;
    m_isJoiningFromPreparation = false;
    m_session.redraw();
}

std::optional<qint64> LiveViewerJoin::runningSessionId() const
{
    if (!m_session.m_container || !m_session.m_setlistId || !m_session.isStagedLiveSetlistSession())
        return std::nullopt;
    const auto value =
        m_session.m_container->read(activeLiveSessionStateProvider(*m_session.m_setlistId));
    // A provider without a value and one holding an empty value both mean that no session is
    // running.
    if (!value.hasValue() || !value.value())
        return std::nullopt;
    return value.value()->sessionId();
}

void LiveViewerJoin::startStaged()
{
    // The task is not awaited: runStagedStart() catches the failures of its own attempts and
    // reports them.
    runStagedStart();
}

QCoro::Task<> LiveViewerJoin::runStagedStart()
{
    // A start already under way makes further calls return, so repeated taps do not open two
    // sessions.
    if (!m_session.m_setlistId || m_isStarting || !m_session.canStartCurrentLiveSetlist())
        co_return;
    m_isStarting = true;
    m_session.redraw();
    auto alive = m_session.m_alive;
    std::exception_ptr failure;
    try {
        auto starting = startStagedOnce();
        co_await starting;
    } catch (...) {
        failure = std::current_exception();
    }
    // Handled outside the catch block because leaving and retrying have to be awaited.
    if (failure && *alive) {
        qCDebug(lcLiveDiagnostics).noquote()
            << u"staged live start failed | setlist=%1"_s.arg(*m_session.m_setlistId);
        const auto other = otherLiveSetlistId(failure);
        if (!other) {
            if (m_session.mounted())
                m_session.notifyFailure(failure, u"sets.live_start_error"_s);
        } else {
            std::exception_ptr retryFailure;
            try {
                auto leaving = leaveConflicting(*other);
                // After a decline there is no retry and no error; control falls through to the
                // end, where the starting flag is lowered again.
                if (co_await leaving) {
                    auto retrying = startStagedOnce();
                    co_await retrying;
                }
            } catch (...) {
                retryFailure = std::current_exception();
            }
            if (retryFailure && *alive) {
                qCDebug(lcLiveDiagnostics).noquote()
                    << u"staged live start retry failed | setlist=%1"_s.arg(*m_session.m_setlistId);
                if (m_session.mounted())
                    m_session.notifyFailure(retryFailure, u"sets.live_start_error"_s);
            }
        }
    }
    if (!*alive)
        co_return;
    m_isStarting = false;
    m_session.redraw();
}

// The session starts on the song and key the leader prepared, without the debounce.
QCoro::Task<> LiveViewerJoin::startStagedOnce()
{
    auto alive = m_session.m_alive;
    // Copied before the first suspension, so the song and key published below are those shown when
    // the start was asked for, even if the preview changes meanwhile.
    const SongPreviewState preview = m_session.previewState();
    LiveSetlistNotifier *live = m_session.holder();
    auto starting = live->startSession();
    LiveSetlistState state = co_await starting;
    if (!*alive)
        co_return;
    const auto user = m_session.currentUserId();
    // Published only if a song is selected and the session names this user as its leader. If user
    // 5 starts and the state comes back led by user 8, the prepared song is not sent.
    if (preview.currentSetlistSongId && state.session() && user &&
        state.session()->leaderUserId() == *user) {
        auto publishing = m_session.holder()->updateCurrentSong(*preview.currentSetlistSongId,
                                                                preview.transposeSteps);
        co_await publishing;
        if (!*alive)
            co_return;
        // Publishing may have changed the state, so the one returned by the start is replaced
        // before its set list is used.
        state = m_session.holder()->current();
    }
    if (!m_session.mounted())
        co_return;
    m_session.ensureLiveSetlistSubscription();
    if (state.setlist())
        m_session.syncLiveSetContext(state.setlist()->songs(), true);
    // Not reached when the viewer was closed meanwhile, although the session itself may have
    // started.
    m_started = true;
    m_session.redraw();
}

QCoro::Task<bool> LiveViewerJoin::leaveConflicting(qint64 otherSetlistId)
{
    if (!m_session.mounted() || !m_session.m_container || !m_session.m_setlistId)
        co_return false;
    auto alive = m_session.m_alive;
    // The dialog can stay open for long. A QPointer turns null if the container is destroyed in
    // that time, which the tests below rely on.
    QPointer<ProviderContainer> container = m_session.m_container;
    const auto current = trimmedTitle(cachedSetlistTitle(*container, otherSetlistId));
    const auto target = trimmedTitle(cachedSetlistTitle(*container, *m_session.m_setlistId));
    // Both titles must be known for the named message. If one is missing or blank, the general
    // text is used, so no gap appears in the sentence.
    const QString message = current && target
                                ? Tr::t(u"sets.live_conflict_desc_named"_s,
                                        {{u"current"_s, *current}, {u"target"_s, *target}})
                                : Tr::t(u"sets.live_conflict_desc"_s);
    auto asking =
        m_session.openLiveDialog(LibraryViewHost::componentsDialog(u"ConfirmationDialog"_s),
                                 {{u"title"_s, Tr::t(u"sets.live_conflict_title"_s)},
                                  {u"message"_s, message},
                                  {u"confirmLabel"_s, Tr::t(u"sets.live_conflict_confirm"_s)}});
    const QVariant answer = co_await asking;
    // A dialog closed without an answer gives an invalid QVariant, whose toBool() is false, and so
    // counts as declining.
    if (!*alive || !m_session.mounted() || answer.toBool() != true || !container)
        co_return false;
    auto repository = container->read(liveSetlistRepositoryProvider);
    // A failure to leave is not caught here; it reaches the caller's catch and is shown as that
    // caller's error.
    auto leaving = repository->leaveSession(otherSetlistId);
    co_await leaving;
    // This asks only for the container, not for the viewer: the other session has been left, so
    // its cached states and the list of set lists are outdated even if the viewer has closed.
    if (container) {
        container->invalidate(liveSetlistProvider(otherSetlistId));
        container->invalidate(activeLiveSessionStateProvider(otherSetlistId));
        container->invalidate(liveSetlistsProvider);
    }
    // False here means the viewer closed after the session was left, which keeps the caller from
    // retrying for it.
    co_return *alive &&m_session.mounted();
}

} // namespace melodeck
