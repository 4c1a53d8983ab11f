/*
 * Tracks the pointers on the song area, scales the text or the chord diagrams while two of them
 * are down, and keeps a label with the reached size for a moment. Moves only preview a size
 * through the notifier; dropping below two pointers sets the final one. `start` has to run before
 * a pinch or a key's label, since both use the timer it creates. State changes are announced on
 * the screen's `changed`, which comes back here as this object's own signal.
 */
#include "features/viewer/song_preview_screen_zoom.h"

#include "features/viewer/song_preview_notifier.h"
#include "features/viewer/song_preview_screen_state.h"
#include "features/viewer/song_zoom_rules.h"

#include <algorithm>
#include <cmath>

namespace melodeck {

SongPreviewScreenZoom::SongPreviewScreenZoom(SongPreviewScreenState &screen)
    : QObject(&screen), m_screen(screen)
{
    connect(&screen, &SongPreviewScreenState::changed, this, &SongPreviewScreenZoom::changed);
}

void SongPreviewScreenZoom::start(Clock &clock)
{
    m_zoomLabelTimer = std::make_unique<ClockTimer>(clock);
}

void SongPreviewScreenZoom::handlePointerDown(int id, double x, double y)
{
    // A repeated down for a known id only moves that pointer, so one finger cannot count as two
    // and start a pinch.
    for (auto &pointer : m_pointers) {
        if (pointer.first == id) {
            pointer.second = {x, y};
            return;
        }
    }
    m_pointers.append({id, QPointF(x, y)});
    if (m_pointers.size() == 2)
        startPerformancePinchZoom();
}

void SongPreviewScreenZoom::handlePointerMove(int id, double x, double y)
{
    auto found = std::find_if(m_pointers.begin(), m_pointers.end(),
                              [id](const auto &pointer) { return pointer.first == id; });
    if (found == m_pointers.end())
        return;
    // Stored for a single pointer too, so a second one landing later is measured from where the
    // first is now.
    found->second = {x, y};
    if (m_pointers.size() < 2)
        return;
    // Two pointers without a pinch mean the start was refused, as with both on the same point
    // (distance 0); each further move tries again.
    if (m_pinchActive)
        updatePerformancePinchZoom();
    else
        startPerformancePinchZoom();
}

void SongPreviewScreenZoom::handlePointerEnd(int id)
{
    m_pointers.removeIf([id](const auto &pointer) { return pointer.first == id; });
    if (m_pointers.size() < 2)
        finishPerformancePinchZoom();
}

std::optional<double> SongPreviewScreenZoom::currentPointerDistance() const
{
    if (m_pointers.size() < 2)
        return std::nullopt;
    const QPointF delta = m_pointers[0].second - m_pointers[1].second;
    return std::hypot(delta.x(), delta.y());
}

void SongPreviewScreenZoom::startPerformancePinchZoom()
{
    const auto distance = currentPointerDistance();
    if (!distance || *distance <= 0)
        return;
    const SongPreviewState state = m_screen.currentPreviewState();
    m_pinchStartDistance = distance;
    m_pinchZoomsDiagrams = m_screen.showsChordDiagrams();
    m_pinchStartSize = m_pinchZoomsDiagrams ? state.diagramZoom * diagramZoomScale : state.fontSize;
    m_pinchActive = true;
    // A second finger ends a swipe.
    m_screen.navigation()->dropSwipe();
    m_zoomLabelTimer->stop();
    m_zoomLabelValue = m_pinchStartSize;
    m_zoomLabelShowsDiagrams = m_pinchZoomsDiagrams;
    Q_EMIT m_screen.changed();
}

void SongPreviewScreenZoom::updatePerformancePinchZoom()
{
    const auto distance = currentPointerDistance();
    if (!m_pinchActive || !m_pinchStartDistance || !m_pinchStartSize || !distance ||
        *m_pinchStartDistance <= 0)
        return;
    // Computed from the size and distance at the start, not from the previous move, so rounding
    // does not add up over a long pinch.
    const double size =
        pinchZoomSize(m_pinchZoomsDiagrams, *m_pinchStartSize, *m_pinchStartDistance, *distance);
    if (SongPreviewNotifier *notifier = m_screen.previewNotifier()) {
        if (m_pinchZoomsDiagrams)
            notifier->previewDiagramZoom(size / diagramZoomScale);
        else
            notifier->previewFontSize(size);
    }
    // The label and its signal are refreshed only when the displayed number changes; the size
    // itself is previewed on every move.
    if (!m_zoomLabelValue ||
        zoomLabelNumberChanges(m_pinchZoomsDiagrams, *m_zoomLabelValue, size)) {
        m_zoomLabelValue = size;
        Q_EMIT m_screen.changed();
    }
}

void SongPreviewScreenZoom::finishPerformancePinchZoom()
{
    if (!m_pinchActive)
        return;
    // With fewer than two pointers left there is no distance to measure, so the final size comes
    // from the viewer's state.
    const SongPreviewState state = m_screen.currentPreviewState();
    const bool diagrams = m_pinchZoomsDiagrams;
    const double size = clampPreviewZoomSize(
        diagrams, diagrams ? state.diagramZoom * diagramZoomScale : state.fontSize);
    m_pinchActive = false;
    m_pinchStartDistance.reset();
    m_pinchStartSize.reset();
    if (SongPreviewNotifier *notifier = m_screen.previewNotifier()) {
        if (diagrams)
            notifier->setDiagramZoom(size / diagramZoomScale);
        else
            notifier->setFontSize(size);
    }
    hideZoomLabelLater();
    Q_EMIT m_screen.changed();
}

void SongPreviewScreenZoom::showTextZoomLabel(bool diagrams, double size)
{
    // Stops the countdown of an earlier label, which would otherwise hide this one too soon.
    m_zoomLabelTimer->stop();
    if (!m_screen.mounted())
        return;
    m_zoomLabelValue = size;
    m_zoomLabelShowsDiagrams = diagrams;
    Q_EMIT m_screen.changed();
    hideZoomLabelLater();
}

void SongPreviewScreenZoom::hideZoomLabelLater()
{
    m_zoomLabelTimer->start(std::chrono::milliseconds(zoomLabelMs), [this] {
        if (!m_screen.mounted())
            return;
        m_zoomLabelValue.reset();
        Q_EMIT m_screen.changed();
    });
}

QString SongPreviewScreenZoom::zoomLabelText() const
{
    // The `melodeck::` prefix is needed: inside the class the member of the same name hides the
    // free function.
    return m_zoomLabelValue ? melodeck::zoomLabelText(m_zoomLabelShowsDiagrams, *m_zoomLabelValue)
                            : QString();
}

} // namespace melodeck
