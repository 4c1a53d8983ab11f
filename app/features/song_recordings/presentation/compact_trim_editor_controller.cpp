/*
 * Turns pointer positions over the trim area into seek, scrub and trim signals. The view calls
 * pointerDown, then pointerDragStart once the press becomes a drag, pointerMove and pointerUp;
 * m_drag records which target owns the drag and routes each call. The gesture itself lives in
 * m_activeHandle and m_scrubbing, which setGesture changes together. The trim fractions are never
 * written here: trimChanged proposes values, and a handle moves when the host sets startFraction
 * or endFraction in reply.
 */
#include "features/song_recordings/presentation/compact_trim_editor_controller.h"

#include "features/song_recordings/presentation/compact_controls_rules.h"

#include <algorithm>
#include <utility>

namespace melodeck {

using namespace CompactControlsRules;

// A playback fraction outside the trim area is held to its edges: 1.2 at a width of 300 gives 300,
// not 360.
double CompactTrimEditorController::playX() const
{
    return std::clamp(m_playback, 0.0, 1.0) * m_width;
}

double CompactTrimEditorController::playheadGripLeft() const
{
    return gripLeft(playX(), kPlayheadGrip, m_width);
}

double CompactTrimEditorController::startGripLeft() const
{
    return gripLeft(startX(), kHandleGrip, m_width);
}

double CompactTrimEditorController::endGripLeft() const
{
    return gripLeft(endX(), kHandleGrip, m_width);
}

// Both fields are stored before the one signal, so a listener never reads a new handle beside an
// old scrubbing flag. An unchanged pair stays silent.
void CompactTrimEditorController::setGesture(int handle, bool scrubbing)
{
    if (handle == m_activeHandle && scrubbing == m_scrubbing)
        return;
    m_activeHandle = handle;
    m_scrubbing = scrubbing;
    Q_EMIT gestureChanged();
}

// Taking a handle also proposes the touched place at once, so a press beside a handle moves it
// without waiting for a drag. The gesture is set first, so activeHandle is already right when
// trimChanged arrives.
void CompactTrimEditorController::selectHandle(double x)
{
    const int handle = nearerHandle(x, startX(), endX()) == TrimHandle::start ? 0 : 1;
    setGesture(handle, m_scrubbing);
    updateHandle(handle, x);
}

void CompactTrimEditorController::updateHandle(int handle, double x)
{
    // Without a width there is no fraction to compute, and the division below would be by zero.
    if (m_width <= 0)
        return;
    // At a width of 200, x = 50 gives 0.25, and a finger dragged past the edge to 230 stays at 1.
    const double fraction = std::clamp(x / m_width, 0.0, 1.0);
    if (handle == 0)
        Q_EMIT trimChanged(fraction, m_end);
    else
        Q_EMIT trimChanged(m_start, fraction);
}

void CompactTrimEditorController::touchDown(double x)
{
    if (isNearTrimHandle(x, startX(), endX()))
        selectHandle(x);
    else
        Q_EMIT seekRequested(fractionFromDx(x, m_width));
}

void CompactTrimEditorController::dragStart(double x)
{
    if (isNearTrimHandle(x, startX(), endX())) {
        selectHandle(x);
        return;
    }
    setGesture(m_activeHandle, true);
    Q_EMIT scrubStarted(fractionFromDx(x, m_width));
}

void CompactTrimEditorController::dragUpdate(double x)
{
    // A held handle goes before scrubbing, since dragStart can set the scrubbing flag while a
    // handle taken by the press is still active.
    if (m_activeHandle >= 0)
        updateHandle(m_activeHandle, x);
    else if (m_scrubbing)
        Q_EMIT seekRequested(fractionFromDx(x, m_width));
}

void CompactTrimEditorController::dragEnd()
{
    // Read before setGesture clears it. The signal follows the reset, so its listeners already
    // find isScrubbing false.
    const bool wasScrubbing = m_scrubbing;
    setGesture(-1, false);
    if (wasScrubbing)
        Q_EMIT scrubEnded();
}

void CompactTrimEditorController::playheadDragStart()
{
    setGesture(m_activeHandle, true);
    Q_EMIT scrubStarted(fractionFromDx(playX(), m_width));
}

void CompactTrimEditorController::playheadDragUpdate(double x)
{
    Q_EMIT seekRequested(fractionFromDx(x, m_width));
}

void CompactTrimEditorController::playheadDragEnd()
{
    setGesture(m_activeHandle, false);
    Q_EMIT scrubEnded();
}

void CompactTrimEditorController::handleDragStart(int handle)
{
    setGesture(handle, m_scrubbing);
}

void CompactTrimEditorController::handleDragUpdate(int handle, double x)
{
    updateHandle(handle, x);
}

void CompactTrimEditorController::handleDragEnd()
{
    setGesture(-1, m_scrubbing);
}

void CompactTrimEditorController::pointerDown(double x)
{
    m_drag = Drag::none;
    touchDown(x);
}

void CompactTrimEditorController::pointerDragStart(double x)
{
    const auto inside = [x](double left, double grip) { return x >= left && x <= left + grip; };
    // Grips can overlap when the handles or the playhead stand close together, and the first match
    // wins, so this order must follow the stacking in the view.
    if (inside(endGripLeft(), kHandleGrip)) {
        m_drag = Drag::endGrip;
        handleDragStart(1);
    } else if (inside(startGripLeft(), kHandleGrip)) {
        m_drag = Drag::startGrip;
        handleDragStart(0);
    } else if (inside(playheadGripLeft(), kPlayheadGrip)) {
        m_drag = Drag::playhead;
        playheadDragStart();
    } else {
        m_drag = Drag::area;
        dragStart(x);
    }
}

void CompactTrimEditorController::pointerMove(double x)
{
    switch (m_drag) {
    case Drag::area:
        dragUpdate(x);
        break;
    case Drag::playhead:
        playheadDragUpdate(x);
        break;
    case Drag::startGrip:
        handleDragUpdate(0, x);
        break;
    case Drag::endGrip:
        handleDragUpdate(1, x);
        break;
    case Drag::none:
        break;
    }
}

void CompactTrimEditorController::pointerUp()
{
    // The owner is cleared before the end handlers emit, so a call that comes back in from a
    // listener finds no drag under way.
    const Drag drag = std::exchange(m_drag, Drag::none);
    switch (drag) {
    case Drag::area:
        dragEnd();
        break;
    case Drag::playhead:
        playheadDragEnd();
        break;
    case Drag::startGrip:
    case Drag::endGrip:
        handleDragEnd();
        break;
    case Drag::none:
        // A tap may have taken a handle; it lets go with the finger.
        setGesture(-1, false);
        break;
    }
}

} // namespace melodeck
