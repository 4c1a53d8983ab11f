#include "features/viewer/ports/song_preview_media_controls.h"
#include "features/viewer/song_preview_screen_state.h"
#include "organizations/application/organization_access_loss_notifier.h"

namespace melodeck {

// What closes the viewer in its host: the performance screen pops its route, a workspace
// page goes back, a route or a pane closes.
QJSValue SongPreviewScreenState::closeAction() const
{
    if (isPerformanceHost())
        return m_popRoute;
    const QJSValue &own = m_useWorkspaceLayout ? m_onBack : m_onClose;
    return own.isCallable() ? own : m_popRoute;
}

void SongPreviewScreenState::requestClose()
{
    requestSongPreviewClose(closeAction());
}

void SongPreviewScreenState::requestBack()
{
    requestSongPreviewClose(m_onBack.isCallable() ? m_onBack : m_popRoute);
}

void SongPreviewScreenState::requestPaneClose()
{
    requestSongPreviewClose(m_onClose);
}

void SongPreviewScreenState::toggleFullscreen()
{
    callHostAction(m_onToggleFullscreen);
}

bool SongPreviewScreenState::shouldConfirmSongPreviewClose() const
{
    if (m_tools->activeBottomPanel() != BottomControlsPanel::recording || !m_media)
        return false;
    return m_media->hasActiveCompactRecording() || m_media->hasUnsavedTake();
}

// A running or unsaved take is dropped only after the screen's question.
QCoro::Task<> SongPreviewScreenState::requestSongPreviewClose(QJSValue action)
{
    if (!action.isCallable())
        co_return;
    if (shouldConfirmSongPreviewClose()) {
        m_pendingCloseAction = action;
        Q_EMIT closeConfirmationRequested(m_media->hasActiveCompactRecording());
        co_return;
    }
    co_await closeAfterLiveExit(action);
}

// A live viewer closes only once its exit flow let it (left, view closed or ended).
QCoro::Task<> SongPreviewScreenState::closeAfterLiveExit(QJSValue action)
{
    if (m_live) {
        auto alive = aliveGuard();
        const std::shared_ptr<SongPreviewLiveControls> live = m_live;
        auto exiting = live->handleLiveSetlistExit();
        const bool mayClose = co_await exiting;
        if (!alive || !m_mounted || !mayClose)
            co_return;
    }
    callHostAction(action);
}

bool SongPreviewScreenState::allowPop()
{
    // A live viewer's back asks how to leave the session, as its close button does.
    const bool live = m_live && m_live->hasStartedOrJoinedLiveSession();
    if (!shouldConfirmSongPreviewClose() && !live)
        return true;
    requestSongPreviewClose(closeAction());
    return false;
}

void SongPreviewScreenState::confirmClose(bool confirmed)
{
    const QJSValue action = std::exchange(m_pendingCloseAction, QJSValue());
    if (!confirmed || !m_mounted)
        return;
    if (m_media)
        m_media->resetCompactRecording();
    m_tools->dropBottomPanel();
    Q_EMIT changed();
    closeAfterLiveExit(action);
}

void SongPreviewScreenState::closeForAccessLoss(const OrganizationAccessLoss &loss)
{
    const std::optional<qint64> songOrganization =
        m_shownSong ? m_shownSong->organizationId() : std::nullopt;
    const bool affected = loss.affectsSetlist(m_setlistId) ||
                          loss.affectsSong(songOrganization, currentPreviewState().currentSongId);
    if (m_closingForAccessLoss || !affected || !container())
        return;
    m_closingForAccessLoss = true;
    container()->scheduler().afterFrame([this, alive = aliveGuard()] {
        if (!alive || !m_mounted)
            return;
        if (m_onClose.isCallable())
            callHostAction(m_onClose);
        else if (m_onBack.isCallable())
            callHostAction(m_onBack);
        else
            callHostAction(m_popRoute);
    });
}

} // namespace melodeck
