#include "features/library/song_providers.h"
#include "features/viewer/song_preview_notifier.h"
#include "features/viewer/song_preview_screen_state.h"
#include "features/viewer/song_zoom_rules.h"

#include <cmath>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace melodeck {

int SongPreviewScreenState::contextIndex() const
{
    const SongPreviewState state = currentPreviewState();
    if (state.currentSetlistSongId && !m_setlistSongIdsContext->isEmpty())
        return int(m_setlistSongIdsContext->indexOf(*state.currentSetlistSongId));
    return int(m_songIdsContext->indexOf(state.currentSongId));
}

bool SongPreviewScreenState::swipeEnabled() const
{
    return contextIndex() >= 0 && contextCount() > 1;
}

bool SongPreviewScreenState::dragNavigable() const
{
    return m_dragDirection &&
           canNavigatePerformanceSong(*m_dragDirection, contextIndex(), contextCount());
}

QString SongPreviewScreenState::dragDirectionName() const
{
    if (!m_dragDirection)
        return QString();
    return *m_dragDirection == PerformanceNavDirection::previous ? u"previous"_s : u"next"_s;
}

double SongPreviewScreenState::resistedDragOffset(double width) const
{
    return performanceSongResistedOffset(m_dragOffset, dragNavigable(), width);
}

double SongPreviewScreenState::swipeProgress(double width) const
{
    return width > 0 ? std::abs(m_dragOffset) / performanceSongSwipeThreshold(width) : 0;
}

// Every way of moving comes here: the swipe, the arrows of the bars, the keys.
void SongPreviewScreenState::goToAdjacentSong(bool mayPublishLive, int target)
{
    if (!m_mounted || target < 0 || target >= contextCount() || m_songNavigationInProgress)
        return;
    // The diagrams stay up while paging; any other panel closes, dropping its previews.
    if (m_wideToolsPanel != BottomControlsPanel::diagrams) {
        if (m_wideToolsPanel)
            cancelWideToolsPanel();
        closeBottomPanelConfirmed();
    }
    beginSongNavigationTransition();
    m_songNavigationTimer->start(std::chrono::milliseconds(songSwitchDelayMs),
                                 [this, alive = m_alive, target, mayPublishLive] {
                                     if (!*alive || !m_mounted)
                                         return;
                                     if (SongPreviewNotifier *notifier = previewNotifier())
                                         notifier->goToContextIndex(target);
                                     if (m_live)
                                         m_live->publishLiveCurrentSong(mayPublishLive, target);
                                     m_container->scheduler().afterFrame([this, alive] {
                                         if (!*alive || !m_mounted)
                                             return;
                                         m_songContentVisible = true;
                                         Q_EMIT changed();
                                     });
                                 });
}

void SongPreviewScreenState::goToAdjacentPerformanceSong(int step)
{
    if (m_live && m_live->guardCurrentSyncedParticipantAction(u"sets.live_sync_read_only"_s))
        return;
    const int index = contextIndex();
    if (index < 0)
        return;
    goToAdjacentSong(mayPublishLive(), index + step);
}

void SongPreviewScreenState::beginSongNavigationTransition()
{
    if (m_songNavigationInProgress)
        return;
    m_songNavigationTransitionTimer->stop();
    m_songNavigationInProgress = true;
    m_songContentVisible = false;
    m_dragActive = false;
    m_dragArmed = false;
    m_dragOffset = 0;
    Q_EMIT changed();
    m_songNavigationTransitionTimer->start(std::chrono::milliseconds(songTransitionMs),
                                           [this, alive = m_alive] {
                                               if (!*alive || !m_mounted)
                                                   return;
                                               m_songNavigationInProgress = false;
                                               m_songContentVisible = true;
                                               Q_EMIT changed();
                                           });
}

// Another song or context position came from elsewhere (a live change, the state holder):
// it fades in like a move.
void SongPreviewScreenState::onPreviewStateChanged(const SongPreviewState &previous,
                                                   const SongPreviewState &next)
{
    const auto keyOf = [this](const SongPreviewState &state) {
        const qint64 id = state.currentSetlistSongId.value_or(state.currentSongId);
        const int index = state.currentSetlistSongId && !m_setlistSongIdsContext->isEmpty()
                              ? int(m_setlistSongIdsContext->indexOf(*state.currentSetlistSongId))
                              : int(m_songIdsContext->indexOf(state.currentSongId));
        return std::pair(id, index);
    };
    if (!m_mounted || keyOf(previous) == keyOf(next))
        return;
    if (m_media)
        m_media->songChanged();
    if (m_songNavigationInProgress)
        return;
    beginSongNavigationTransition();
    m_songNavigationTimer->start(std::chrono::milliseconds(songSwitchDelayMs),
                                 [this, alive = m_alive] {
                                     if (!*alive || !m_mounted)
                                         return;
                                     m_songContentVisible = true;
                                     Q_EMIT changed();
                                 });
}

// Swipe.

void SongPreviewScreenState::startPerformanceSongDrag()
{
    if (m_songNavigationInProgress || m_pinchActive || m_pointers.size() >= 2)
        return;
    m_dragActive = true;
    m_dragArmed = false;
    m_dragOffset = 0;
    Q_EMIT changed();
}

void SongPreviewScreenState::updatePerformanceSongDrag(double delta, double width)
{
    if (!m_dragActive)
        return;
    if (m_pinchActive || m_pointers.size() >= 2) {
        resetPerformanceSongDrag();
        return;
    }
    m_dragOffset += delta;
    m_dragDirection =
        m_dragOffset >= 0 ? PerformanceNavDirection::previous : PerformanceNavDirection::next;
    m_dragArmed = canNavigatePerformanceSong(*m_dragDirection, contextIndex(), contextCount()) &&
                  std::abs(m_dragOffset) >= performanceSongSwipeThreshold(width);
    Q_EMIT changed();
}

void SongPreviewScreenState::endPerformanceSongDrag(bool mayPublishLive)
{
    if (!m_dragActive)
        return;
    const int index = contextIndex();
    std::optional<int> target;
    if (m_dragArmed && m_dragDirection &&
        canNavigatePerformanceSong(*m_dragDirection, index, contextCount()))
        target = *m_dragDirection == PerformanceNavDirection::previous ? index - 1 : index + 1;
    resetPerformanceSongDrag();
    if (target)
        goToAdjacentSong(mayPublishLive, *target);
}

void SongPreviewScreenState::resetPerformanceSongDrag()
{
    if (!m_dragActive && m_dragOffset == 0 && !m_dragArmed)
        return;
    m_dragActive = false;
    m_dragArmed = false;
    m_dragOffset = 0;
    Q_EMIT changed();
}

// Pinch and the zoom label.

void SongPreviewScreenState::handlePointerDown(int id, double x, double y)
{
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

void SongPreviewScreenState::handlePointerMove(int id, double x, double y)
{
    auto found = std::find_if(m_pointers.begin(), m_pointers.end(),
                              [id](const auto &pointer) { return pointer.first == id; });
    if (found == m_pointers.end())
        return;
    found->second = {x, y};
    if (m_pointers.size() < 2)
        return;
    if (m_pinchActive)
        updatePerformancePinchZoom();
    else
        startPerformancePinchZoom();
}

void SongPreviewScreenState::handlePointerEnd(int id)
{
    m_pointers.removeIf([id](const auto &pointer) { return pointer.first == id; });
    if (m_pointers.size() < 2)
        finishPerformancePinchZoom();
}

std::optional<double> SongPreviewScreenState::currentPointerDistance() const
{
    if (m_pointers.size() < 2)
        return std::nullopt;
    const QPointF delta = m_pointers[0].second - m_pointers[1].second;
    return std::hypot(delta.x(), delta.y());
}

void SongPreviewScreenState::startPerformancePinchZoom()
{
    const auto distance = currentPointerDistance();
    if (!distance || *distance <= 0)
        return;
    const SongPreviewState state = currentPreviewState();
    m_pinchStartDistance = distance;
    m_pinchZoomsDiagrams = m_showsChordDiagrams;
    m_pinchStartSize = m_pinchZoomsDiagrams ? state.diagramZoom * diagramZoomScale : state.fontSize;
    m_pinchActive = true;
    // A second finger ends a swipe.
    m_dragActive = false;
    m_dragArmed = false;
    m_dragOffset = 0;
    m_zoomLabelTimer->stop();
    m_zoomLabelValue = m_pinchStartSize;
    m_zoomLabelShowsDiagrams = m_pinchZoomsDiagrams;
    Q_EMIT changed();
}

void SongPreviewScreenState::updatePerformancePinchZoom()
{
    const auto distance = currentPointerDistance();
    if (!m_pinchActive || !m_pinchStartDistance || !m_pinchStartSize || !distance ||
        *m_pinchStartDistance <= 0)
        return;
    const double size =
        pinchZoomSize(m_pinchZoomsDiagrams, *m_pinchStartSize, *m_pinchStartDistance, *distance);
    if (SongPreviewNotifier *notifier = previewNotifier()) {
        if (m_pinchZoomsDiagrams)
            notifier->previewDiagramZoom(size / diagramZoomScale);
        else
            notifier->previewFontSize(size);
    }
    if (!m_zoomLabelValue ||
        zoomLabelNumberChanges(m_pinchZoomsDiagrams, *m_zoomLabelValue, size)) {
        m_zoomLabelValue = size;
        Q_EMIT changed();
    }
}

void SongPreviewScreenState::finishPerformancePinchZoom()
{
    if (!m_pinchActive)
        return;
    const SongPreviewState state = currentPreviewState();
    const bool diagrams = m_pinchZoomsDiagrams;
    const double size = clampPreviewZoomSize(
        diagrams, diagrams ? state.diagramZoom * diagramZoomScale : state.fontSize);
    m_pinchActive = false;
    m_pinchStartDistance.reset();
    m_pinchStartSize.reset();
    if (SongPreviewNotifier *notifier = previewNotifier()) {
        if (diagrams)
            notifier->setDiagramZoom(size / diagramZoomScale);
        else
            notifier->setFontSize(size);
    }
    m_zoomLabelTimer->start(std::chrono::milliseconds(zoomLabelMs), [this, alive = m_alive] {
        if (!*alive || !m_mounted)
            return;
        m_zoomLabelValue.reset();
        Q_EMIT changed();
    });
    Q_EMIT changed();
}

void SongPreviewScreenState::adjustTextSizeFromShortcut(double step)
{
    SongPreviewNotifier *notifier = previewNotifier();
    if (!notifier)
        return;
    const SongPreviewState state = notifier->state();
    const bool diagrams = m_showsChordDiagrams;
    const double current = diagrams ? state.diagramZoom * diagramZoomScale : state.fontSize;
    const double next = clampPreviewZoomSize(diagrams, current + step);
    if (next == current)
        return;
    if (diagrams)
        notifier->setDiagramZoom(next / diagramZoomScale);
    else
        notifier->setFontSize(next);
    // The key's change is stored at once: an open panel shows it and keeps it when cancelled.
    const auto follow = [&](std::optional<SongPreviewState> &kept) {
        if (kept) {
            kept->fontSize = notifier->state().fontSize;
            kept->diagramZoom = notifier->state().diagramZoom;
        }
    };
    follow(m_toolsPanelBaseline);
    follow(m_toolsPanelDraft);
    showTextZoomLabel(diagrams, next);
}

void SongPreviewScreenState::showTextZoomLabel(bool diagrams, double size)
{
    m_zoomLabelTimer->stop();
    if (!m_mounted)
        return;
    m_zoomLabelValue = size;
    m_zoomLabelShowsDiagrams = diagrams;
    Q_EMIT changed();
    m_zoomLabelTimer->start(std::chrono::milliseconds(zoomLabelMs), [this, alive = m_alive] {
        if (!*alive || !m_mounted)
            return;
        m_zoomLabelValue.reset();
        Q_EMIT changed();
    });
}

QString SongPreviewScreenState::zoomLabelText() const
{
    return m_zoomLabelValue ? melodeck::zoomLabelText(m_zoomLabelShowsDiagrams, *m_zoomLabelValue)
                            : QString();
}

// The performance bar shows the neighbours' titles: the opener's records, else loaded.
QString SongPreviewScreenState::contextSongTitle(int index) const
{
    if (!isPerformanceHost() || !m_container || index < 0 || index >= contextCount())
        return QString();
    const qint64 id = m_songIdsContext->at(index);
    if (const auto found = m_initialSongsById.constFind(id); found != m_initialSongsById.constEnd())
        return found->title();
    const auto song = m_container->readIfExists(songApiProvider(id));
    return song && song->hasValue() ? song->value().title() : QString();
}

void SongPreviewScreenState::watchNeighbours()
{
    if (!isPerformanceHost() || !m_container)
        return;
    m_neighbourSubscriptions.clear();
    const int index = contextIndex();
    for (const int neighbour : {index - 1, index + 1}) {
        if (index < 0 || neighbour < 0 || neighbour >= contextCount())
            continue;
        const qint64 id = m_songIdsContext->at(neighbour);
        if (m_initialSongsById.contains(id))
            continue;
        m_neighbourSubscriptions.push_back(m_container->listen(
            songApiProvider(id), [this](const auto &, const auto &) { Q_EMIT changed(); }));
    }
}

} // namespace melodeck
