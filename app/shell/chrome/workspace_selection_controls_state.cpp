/*
 * Runs the label, the animation and the caller's actions of the selection pill as one small state
 * machine. Mode changes from outside and presses both end in animateTo(), whose timer marks the
 * control as busy until it fires. A flag held for the whole of a press keeps the caller's
 * answering mode change from starting a second animation.
 */
#include "shell/chrome/workspace_selection_controls_state.h"

#include "components/control_clock.h"

namespace melodeck {

void WorkspaceSelectionControlsState::setSelectionMode(bool selectionMode)
{
    if (!m_initialized) {
        // The control starts in the caller's mode, without animating.
        m_initialized = true;
        m_selectionMode = selectionMode;
        m_showCancelLabel = selectionMode;
        m_expanded = selectionMode;
        Q_EMIT selectionModeChanged();
        Q_EMIT changed();
        return;
    }
    if (selectionMode == m_selectionMode)
        return;
    m_selectionMode = selectionMode;
    // Stored and announced even during the pill's own toggle, because the end of a collapse reads
    // the mode to decide whether to cancel.
    Q_EMIT selectionModeChanged();
    if (m_ownToggle)
        return;
    m_showCancelLabel = selectionMode;
    animateTo(selectionMode, {});
}

void WorkspaceSelectionControlsState::setActions(std::function<void()> enter,
                                                 std::function<void()> cancel)
{
    m_enter = std::move(enter);
    m_cancel = std::move(cancel);
}

void WorkspaceSelectionControlsState::press()
{
    if (animating())
        return;
    // Set before runEnter(), since the action may set the mode at once and would otherwise start
    // its own animation.
    m_ownToggle = true;
    if (m_showCancelLabel) {
        m_showCancelLabel = false;
        animateTo(false, [this] {
            if (m_selectionMode)
                runCancel();
            // Cleared only after runCancel(), for the same reason.
            m_ownToggle = false;
        });
        return;
    }
    runEnter();
    m_showCancelLabel = true;
    animateTo(true, [this] { m_ownToggle = false; });
}

void WorkspaceSelectionControlsState::animateTo(bool expanded, std::function<void()> done)
{
    // The clock is chosen once, at the first animation; a later setClock() has no effect.
    if (!m_timer)
        m_timer = std::make_unique<ClockTimer>(m_clock ? *m_clock : controlClock(this));
    m_expanded = expanded;
    // The timer belongs to this object, so its callback never outlives it.
    m_timer->start(kDuration, [this, done = std::move(done)] {
        if (done)
            done();
        Q_EMIT changed();
    });
    Q_EMIT changed();
}

void WorkspaceSelectionControlsState::runEnter()
{
    if (m_enter)
        m_enter();
    else if (m_enterAction.isCallable())
        m_enterAction.call();
}

void WorkspaceSelectionControlsState::runCancel()
{
    if (m_cancel)
        m_cancel();
    else if (m_cancelAction.isCallable())
        m_cancelAction.call();
}

} // namespace melodeck
