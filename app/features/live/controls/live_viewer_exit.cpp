/*
 * Runs the leader's pause and stop and answers the viewer's request to close. handle() asks the
 * question, then closes the view locally, ends the session or leaves it, and its result tells the
 * viewer whether it may close. The flags here block overlapping requests, hold the pause button
 * steady and mark a departure the user chose. Each coroutine that waits on the session tests a
 * copy of its alive flag before touching members again, as this object is the session's child and
 * goes with it.
 */
#include "features/live/controls/live_viewer_exit.h"

#include "core/api_client_error.h"
#include "features/library/library_view_host.h"
#include "features/live/application/live_setlist_notifier.h"
#include "features/live/controls/live_viewer_session.h"
#include "localization/translator.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

bool isConflictStatus(std::exception_ptr failure)
{
    // Rethrowing is the way to look at the type inside an exception_ptr. The pointer must not be
    // null, which the caller checks first. Only an ApiClientError with status 409 counts as a
    // conflict.
    try {
        std::rethrow_exception(failure);
    } catch (const ApiClientError &error) {
        return error.status() == 409;
    } catch (...) {
        return false;
    }
}

} // namespace

LiveViewerExit::LiveViewerExit(LiveViewerSession &session) : QObject(&session), m_session(session)
{
    connect(&session, &LiveViewerSession::changed, this, &LiveViewerExit::changed);
}

bool LiveViewerExit::paused() const
{
    // The held value wins over the live state, so a state update arriving during the request does
    // not flip the button early.
    if (m_shownPaused)
        return *m_shownPaused;
    const auto state = m_session.liveState();
    return state && state->isPaused();
}

void LiveViewerExit::togglePause(bool currentlyPaused)
{
    runTogglePause(currentlyPaused);
}

// While the request runs the bar keeps the paused value it had when the toggle began.
QCoro::Task<> LiveViewerExit::runTogglePause(bool currentlyPaused)
{
    if (!m_session.m_setlistId || m_isTogglingPause)
        co_return;
    m_isTogglingPause = true;
    m_shownPaused = currentlyPaused;
    m_session.redraw();
    auto alive = m_session.m_alive;
    // The failure is kept and handled after the try, so that success and failure share the same
    // alive check and the same clean-up at the end.
    std::exception_ptr failure;
    try {
        auto toggling =
            currentlyPaused ? m_session.holder()->resume() : m_session.holder()->pause();
        co_await toggling;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!*alive)
        co_return;
    if (failure && m_session.mounted()) {
        // A conflict means the server's state differs from what the toggle assumed, so the state
        // is loaded again and no error is shown. Other failures are reported.
        if (isConflictStatus(failure)) {
            m_session.reloadOrInvalidate();
        } else {
            m_session.refreshLiveSessionAfterLeaderOnlyError(failure);
            m_session.notifyFailure(failure, u"sets.live_update_error"_s);
        }
    }
    // Both fields are reset before the redraw, so paused() reads the live state again when the bar
    // is drawn.
    m_isTogglingPause = false;
    m_shownPaused.reset();
    m_session.redraw();
}

void LiveViewerExit::stop()
{
    runStop();
}

QCoro::Task<> LiveViewerExit::runStop()
{
    if (!m_session.m_setlistId || !m_session.m_container)
        co_return;
    auto alive = m_session.m_alive;
    auto asking =
        m_session.openLiveDialog(LibraryViewHost::componentsDialog(u"ConfirmationDialog"_s),
                                 {{u"title"_s, Tr::t(u"sets.live_stop_title"_s)},
                                  {u"message"_s, Tr::t(u"sets.live_stop_desc"_s)},
                                  {u"confirmLabel"_s, Tr::t(u"sets.live_stop_confirm"_s)},
                                  {u"destructive"_s, true}});
    const QVariant answer = co_await asking;
    // A dialog dismissed without an answer gives an invalid QVariant, which toBool() reads as
    // false, so the session goes on.
    if (!*alive || !m_session.mounted() || answer.toBool() != true)
        co_return;
    try {
        auto stopping = m_session.holder()->stopSession();
        co_await stopping;
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        if (!*alive || !m_session.mounted())
            co_return;
        m_session.refreshLiveSessionAfterLeaderOnlyError(failure);
        m_session.notifyFailure(failure, u"sets.live_stop_error"_s);
    }
}

// The viewer asks to close: stop following here, leave, or (the leader) end for everybody.
QCoro::Task<bool> LiveViewerExit::handle()
{
    if (!m_session.isLive() || !m_session.m_setlistId)
        co_return true;
    // A second request to close while the question is open or its action is running is refused, so
    // only one dialog and one action run at a time.
    if (m_isHandling)
        co_return false;
    m_isHandling = true;
    auto alive = m_session.m_alive;
    std::optional<LiveSetlistState> state = m_session.liveState();
    // The state may not be loaded yet, so it is fetched once before asking. If there is still no
    // session, or the refresh fails, there is nothing to leave and the viewer may close without a
    // question.
    if (!state || !state->session()) {
        try {
            auto refreshing = m_session.holder()->refresh();
            state = co_await refreshing;
        } catch (const std::exception &) {
            state.reset();
        }
        if (!*alive)
            co_return false;
        if (!state || !state->session()) {
            m_isHandling = false;
            co_return true;
        }
    }
    auto asking = ask(m_session.isLiveLeaderStateUser(state));
    const std::optional<QString> action = co_await asking;
    if (!*alive)
        co_return false;
    // Dismissing the question means staying; the handling flag is cleared so that the next request
    // asks again.
    if (!m_session.mounted() || !action) {
        m_isHandling = false;
        co_return false;
    }
    bool result = true;
    // Set before the action starts, because the session can end while the request is still running
    // and the flag must already say that the user chose this. stopFromExit() sets it for itself.
    if (*action == u"closeView"_s || *action == u"leaveLive"_s)
        m_requestedByUser = true;
    // Closing the view makes no awaited request, so the result stays true. The final branch is
    // "leaveLive", the one answer left that ask() lets through.
    if (*action == u"closeView"_s) {
        m_session.holder()->closeView();
    } else if (*action == u"endLive"_s) {
        auto stopping = stopFromExit();
        result = co_await stopping;
    } else {
        auto leaving = leaveFromExit();
        result = co_await leaving;
    }
    if (!*alive)
        co_return false;
    m_isHandling = false;
    co_return result;
}

// "leaveLive", "closeView" or "endLive"; none when dismissed.
QCoro::Task<std::optional<QString>> LiveViewerExit::ask(bool isLeader)
{
    if (!m_session.m_container)
        co_return std::nullopt;
    auto asking = m_session.openLiveDialog(QUrl(u"qrc:/Melodeck/LiveControls/LiveExitDialog.qml"_s),
                                           {{u"isLeader"_s, isLeader}});
    const QVariant answer = co_await asking;
    const QString action = answer.toString();
    // "endLive" counts only for the leader, and any other text, including the empty string of a
    // dismissed dialog, becomes no action.
    if (action == u"leaveLive"_s || action == u"closeView"_s ||
        (isLeader && action == u"endLive"_s)) {
        co_return action;
    }
    co_return std::nullopt;
}

QCoro::Task<bool> LiveViewerExit::stopFromExit()
{
    if (!m_session.m_setlistId)
        co_return true;
    m_requestedByUser = true;
    auto alive = m_session.m_alive;
    try {
        auto stopping = m_session.holder()->stopSession();
        co_await stopping;
        co_return true;
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        if (!*alive)
            co_return false;
        // The session was not ended, so the mark is taken back; otherwise a later end by other
        // means would pass as the user's own choice. Returning false keeps the viewer open with
        // the error shown.
        m_requestedByUser = false;
        if (!m_session.mounted())
            co_return false;
        m_session.refreshLiveSessionAfterLeaderOnlyError(failure);
        m_session.notifyFailure(failure, u"sets.live_stop_error"_s);
        co_return false;
    }
}

QCoro::Task<bool> LiveViewerExit::leaveFromExit()
{
    if (!m_session.m_setlistId)
        co_return true;
    auto alive = m_session.m_alive;
    try {
        auto leaving = m_session.holder()->leaveSession();
        co_await leaving;
        co_return true;
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        if (!*alive)
            co_return false;
        // handle() set this mark before calling, and a failed leave keeps the user in the session,
        // so it is withdrawn here even when the viewer is no longer mounted.
        m_requestedByUser = false;
        if (!m_session.mounted())
            co_return false;
        m_session.notifyFailure(failure, u"sets.live_leave_error"_s);
        co_return false;
    }
}

} // namespace melodeck
