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
    if (m_songNavigationInProgress || m_zoom->blocksSwipe())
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
    if (m_zoom->blocksSwipe()) {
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

void SongPreviewScreenState::dropSwipe()
{
    m_dragActive = false;
    m_dragArmed = false;
    m_dragOffset = 0;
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
    m_zoom->showTextZoomLabel(diagrams, next);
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
