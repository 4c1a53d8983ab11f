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
    try {
        std::rethrow_exception(failure);
    } catch (const ApiClientError &error) {
        return error.status() == 409;
    } catch (...) {
        return false;
    }
}

} // namespace

void LiveViewerSession::toggleLivePause(bool currentlyPaused)
{
    runPauseToggle(currentlyPaused);
}

// While the request runs the bar keeps the paused value it had when the toggle began.
QCoro::Task<> LiveViewerSession::runPauseToggle(bool currentlyPaused)
{
    if (!m_setlistId || m_isTogglingLivePause)
        co_return;
    m_isTogglingLivePause = true;
    m_livePauseDisplayValue = currentlyPaused;
    redraw();
    auto alive = m_alive;
    std::exception_ptr failure;
    try {
        auto toggling = currentlyPaused ? holder()->resume() : holder()->pause();
        co_await toggling;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!*alive)
        co_return;
    if (failure && mounted()) {
        if (isConflictStatus(failure)) {
            reloadOrInvalidate();
        } else {
            refreshLiveSessionAfterLeaderOnlyError(failure);
            notifyFailure(failure, u"sets.live_update_error"_s);
        }
    }
    m_isTogglingLivePause = false;
    m_livePauseDisplayValue.reset();
    redraw();
}

void LiveViewerSession::stopLiveSession()
{
    runStop();
}

QCoro::Task<> LiveViewerSession::runStop()
{
    if (!m_setlistId || !m_container)
        co_return;
    auto alive = m_alive;
    auto asking = openLiveDialog(LibraryViewHost::componentsDialog(u"ConfirmationDialog"_s),
                                 {{u"title"_s, Tr::t(u"sets.live_stop_title"_s)},
                                  {u"message"_s, Tr::t(u"sets.live_stop_desc"_s)},
                                  {u"confirmLabel"_s, Tr::t(u"sets.live_stop_confirm"_s)},
                                  {u"destructive"_s, true}});
    const QVariant answer = co_await asking;
    if (!*alive || !mounted() || answer.toBool() != true)
        co_return;
    try {
        auto stopping = holder()->stopSession();
        co_await stopping;
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        if (!*alive || !mounted())
            co_return;
        refreshLiveSessionAfterLeaderOnlyError(failure);
        notifyFailure(failure, u"sets.live_stop_error"_s);
    }
}

// The viewer asks to close: stop following here, leave, or (the leader) end for everybody.
QCoro::Task<bool> LiveViewerSession::handleLiveSetlistExit()
{
    if (!isLive() || !m_setlistId)
        co_return true;
    if (m_isHandlingLiveExit)
        co_return false;
    m_isHandlingLiveExit = true;
    auto alive = m_alive;
    std::optional<LiveSetlistState> state = liveState();
    if (!state || !state->session()) {
        try {
            auto refreshing = holder()->refresh();
            state = co_await refreshing;
        } catch (const std::exception &) {
            state.reset();
        }
        if (!*alive)
            co_return false;
        if (!state || !state->session()) {
            m_isHandlingLiveExit = false;
            co_return true;
        }
    }
    auto asking = showLiveExitDialog(isLiveLeaderStateUser(state));
    const std::optional<QString> action = co_await asking;
    if (!*alive)
        co_return false;
    if (!mounted() || !action) {
        m_isHandlingLiveExit = false;
        co_return false;
    }
    bool result = true;
    if (*action == u"closeView"_s || *action == u"leaveLive"_s)
        m_liveExitRequestedByUser = true;
    if (*action == u"closeView"_s) {
        holder()->closeView();
    } else if (*action == u"endLive"_s) {
        auto stopping = stopLiveSessionFromExit();
        result = co_await stopping;
    } else {
        auto leaving = leaveLiveSessionFromExit();
        result = co_await leaving;
    }
    if (!*alive)
        co_return false;
    m_isHandlingLiveExit = false;
    co_return result;
}

// "leaveLive", "closeView" or "endLive"; none when dismissed.
QCoro::Task<std::optional<QString>> LiveViewerSession::showLiveExitDialog(bool isLeader)
{
    if (!m_container)
        co_return std::nullopt;
    auto asking = openLiveDialog(QUrl(u"qrc:/Melodeck/LiveControls/LiveExitDialog.qml"_s),
                                 {{u"isLeader"_s, isLeader}});
    const QVariant answer = co_await asking;
    const QString action = answer.toString();
    if (action == u"leaveLive"_s || action == u"closeView"_s ||
        (isLeader && action == u"endLive"_s)) {
        co_return action;
    }
    co_return std::nullopt;
}

QCoro::Task<bool> LiveViewerSession::stopLiveSessionFromExit()
{
    if (!m_setlistId)
        co_return true;
    m_liveExitRequestedByUser = true;
    auto alive = m_alive;
    try {
        auto stopping = holder()->stopSession();
        co_await stopping;
        co_return true;
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        if (!*alive)
            co_return false;
        m_liveExitRequestedByUser = false;
        if (!mounted())
            co_return false;
        refreshLiveSessionAfterLeaderOnlyError(failure);
        notifyFailure(failure, u"sets.live_stop_error"_s);
        co_return false;
    }
}

QCoro::Task<bool> LiveViewerSession::leaveLiveSessionFromExit()
{
    if (!m_setlistId)
        co_return true;
    auto alive = m_alive;
    try {
        auto leaving = holder()->leaveSession();
        co_await leaving;
        co_return true;
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        if (!*alive)
            co_return false;
        m_liveExitRequestedByUser = false;
        if (!mounted())
            co_return false;
        notifyFailure(failure, u"sets.live_leave_error"_s);
        co_return false;
    }
}

} // namespace melodeck
