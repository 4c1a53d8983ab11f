/*
 * Pages the viewer between songs as a short timed sequence: hide the content, switch the song,
 * show it again. Swipes and buttons end in goToAdjacentSong, while a change made elsewhere enters
 * through previewStateChanged and reuses the same transition. While m_songNavigationInProgress is
 * set, new drags and moves are refused, so one transition runs at a time. Most state is announced
 * through the screen's changed signal, which this object forwards as its own; a drag in progress
 * uses its own signals.
 */
#include "features/viewer/song_preview_screen_navigation.h"

#include "features/library/song_providers.h"
#include "features/viewer/song_preview_notifier.h"
#include "features/viewer/song_preview_screen_state.h"

#include <QPointer>

#include <cmath>

using namespace Qt::StringLiterals;

namespace melodeck {

SongPreviewScreenNavigation::SongPreviewScreenNavigation(SongPreviewScreenState &screen)
    : QObject(&screen), m_screen(screen)
{
    connect(&screen, &SongPreviewScreenState::changed, this, &SongPreviewScreenNavigation::changed);
    connect(&screen, &SongPreviewScreenState::changed, this,
            &SongPreviewScreenNavigation::dragChanged);
}

// Must run before the first move: both timers are null until then, and the transition uses them
// without a check.
void SongPreviewScreenNavigation::start(Clock &clock)
{
    m_songNavigationTimer = std::make_unique<ClockTimer>(clock);
    m_songNavigationTransitionTimer = std::make_unique<ClockTimer>(clock);
}

bool SongPreviewScreenNavigation::swipeEnabled() const
{
    return m_screen.contextIndex() >= 0 && m_screen.contextCount() > 1;
}

bool SongPreviewScreenNavigation::dragNavigable() const
{
    // No direction exists until the first drag update, so this is false before then.
    return m_dragDirection && canNavigatePerformanceSong(*m_dragDirection, m_screen.contextIndex(),
                                                         m_screen.contextCount());
}

QString SongPreviewScreenNavigation::dragDirectionName() const
{
    if (!m_dragDirection)
        return QString();
    return *m_dragDirection == PerformanceNavDirection::previous ? u"previous"_s : u"next"_s;
}

double SongPreviewScreenNavigation::resistedDragOffset(double width) const
{
    return performanceSongResistedOffset(m_dragOffset, dragNavigable(), width);
}

double SongPreviewScreenNavigation::swipeProgress(double width) const
{
    // Reaches 1 at the distance where the swipe can arm and grows beyond it, since nothing caps
    // it. A width of zero, as before layout, gives 0 instead of a division.
    return width > 0 ? std::abs(m_dragOffset) / performanceSongSwipeThreshold(width) : 0;
}

void SongPreviewScreenNavigation::goToAdjacentSong(bool mayPublishLive, int target)
{
    if (!m_screen.mounted() || target < 0 || target >= m_screen.contextCount() ||
        m_songNavigationInProgress)
        return;
    // The diagrams stay up while paging; any other panel closes, dropping its previews.
    SongPreviewScreenTools &tools = *m_screen.tools();
    // An empty panel value also differs from diagrams, so with no wide panel open the bottom panel
    // is still closed.
    if (tools.wideToolsPanel() != BottomControlsPanel::diagrams) {
        if (tools.wideToolsPanel())
            tools.cancelWideToolsPanel();
        tools.closeBottomPanelConfirmed();
    }
    beginSongNavigationTransition();
    // The switch waits 110 ms so the old content can fade out first. The target was checked before
    // the wait; only the mounted state is checked again after it.
    m_songNavigationTimer->start(
        std::chrono::milliseconds(songSwitchDelayMs), [this, target, mayPublishLive] {
            if (!m_screen.mounted())
                return;
            if (SongPreviewNotifier *notifier = m_screen.previewNotifier())
                notifier->goToContextIndex(target);
            if (SongPreviewLiveControls *live = m_screen.liveControls())
                live->publishLiveCurrentSong(mayPublishLive, target);
            // Showing the content waits for a frame, so the new song is laid out before it fades
            // in. The scheduler is not owned here and its callback may outlive this object, hence
            // the QPointer.
            m_screen.container()->scheduler().afterFrame([self = QPointer(this)] {
                if (!self || !self->m_screen.mounted())
                    return;
                self->m_songContentVisible = true;
                Q_EMIT self->m_screen.changed();
            });
        });
}

void SongPreviewScreenNavigation::goToAdjacentPerformanceSong(int step)
{
    SongPreviewLiveControls *live = m_screen.liveControls();
    if (live && live->guardCurrentSyncedParticipantAction(u"sets.live_sync_read_only"_s))
        return;
    // Without this check an index of -1 and a step of 1 would give target 0, which passes the
    // range check in goToAdjacentSong.
    const int index = m_screen.contextIndex();
    if (index < 0)
        return;
    goToAdjacentSong(m_screen.mayPublishLive(), index + step);
}

void SongPreviewScreenNavigation::goToPrevious()
{
    goToAdjacentSong(false, m_screen.contextIndex() - 1);
}

void SongPreviewScreenNavigation::goToNext()
{
    goToAdjacentSong(false, m_screen.contextIndex() + 1);
}

void SongPreviewScreenNavigation::beginSongNavigationTransition()
{
    if (m_songNavigationInProgress)
        return;
    m_songNavigationTransitionTimer->stop();
    m_songNavigationInProgress = true;
    m_songContentVisible = false;
    m_dragActive = false;
    m_dragArmed = false;
    m_dragOffset = 0;
    Q_EMIT m_screen.changed();
    // The flag stays set for 240 ms, well past the switch at 110 ms. Visibility is set here again,
    // so the content is back by the end of the transition even if the frame callback has not run.
    m_songNavigationTransitionTimer->start(std::chrono::milliseconds(songTransitionMs), [this] {
        if (!m_screen.mounted())
            return;
        m_songNavigationInProgress = false;
        m_songContentVisible = true;
        Q_EMIT m_screen.changed();
    });
}

// Another song or context position came from elsewhere (a live change, the state holder):
// it fades in like a move.
void SongPreviewScreenNavigation::previewStateChanged(const SongPreviewState &previous,
                                                      const SongPreviewState &next)
{
    // The position is part of the key, so the same song at another place in the context still
    // counts as a move. An equal key means other state changed, and nothing fades.
    const auto keyOf = [this](const SongPreviewState &state) {
        return std::pair(state.currentSetlistSongId.value_or(state.currentSongId),
                         m_screen.contextIndexOf(state));
    };
    if (!m_screen.mounted() || keyOf(previous) == keyOf(next))
        return;
    // Comes before the progress check, because the media controls must hear of a new song during a
    // running transition too.
    if (SongPreviewMediaControls *media = m_screen.mediaControls())
        media->songChanged();
    if (m_songNavigationInProgress)
        return;
    beginSongNavigationTransition();
    // The state has already moved, so this only brings the content back; the transition's own
    // timer clears the progress flag later.
    m_songNavigationTimer->start(std::chrono::milliseconds(songSwitchDelayMs), [this] {
        if (!m_screen.mounted())
            return;
        m_songContentVisible = true;
        Q_EMIT m_screen.changed();
    });
}

// Swipe.

void SongPreviewScreenNavigation::startPerformanceSongDrag()
{
    if (m_songNavigationInProgress || m_screen.zoom()->blocksSwipe())
        return;
    m_dragActive = true;
    m_dragArmed = false;
    m_dragOffset = 0;
    Q_EMIT dragChanged();
    Q_EMIT dragOffsetChanged();
}

void SongPreviewScreenNavigation::updatePerformanceSongDrag(double delta, double width)
{
    if (!m_dragActive)
        return;
    if (m_screen.zoom()->blocksSwipe()) {
        resetPerformanceSongDrag();
        return;
    }
    // The old values are kept so that dragChanged is sent only on a turn or a change of arming,
    // not on each pointer move.
    const auto direction = m_dragDirection;
    const bool armed = m_dragArmed;
    m_dragOffset += delta;
    // Dragging right leads to the previous song. From an offset of 30, a delta of -50 gives -20
    // and turns the direction to next.
    m_dragDirection =
        m_dragOffset >= 0 ? PerformanceNavDirection::previous : PerformanceNavDirection::next;
    m_dragArmed = canNavigatePerformanceSong(*m_dragDirection, m_screen.contextIndex(),
                                             m_screen.contextCount()) &&
                  std::abs(m_dragOffset) >= performanceSongSwipeThreshold(width);
    Q_EMIT dragOffsetChanged();
    if (m_dragDirection != direction || m_dragArmed != armed)
        Q_EMIT dragChanged();
}

void SongPreviewScreenNavigation::endPerformanceSongDrag(bool mayPublishLive)
{
    if (!m_dragActive)
        return;
    // The target is worked out before the reset, which clears m_dragArmed. The neighbour is
    // checked again because the context may have changed since the last pointer move. At index 3,
    // previous gives 2 and next gives 4.
    const int index = m_screen.contextIndex();
    std::optional<int> target;
    if (m_dragArmed && m_dragDirection &&
        canNavigatePerformanceSong(*m_dragDirection, index, m_screen.contextCount()))
        target = *m_dragDirection == PerformanceNavDirection::previous ? index - 1 : index + 1;
    resetPerformanceSongDrag();
    if (target)
        goToAdjacentSong(mayPublishLive, *target);
}

void SongPreviewScreenNavigation::dropSwipe()
{
    // Clears and signals unconditionally, unlike resetPerformanceSongDrag, which stays silent when
    // there is nothing to clear.
    m_dragActive = false;
    m_dragArmed = false;
    m_dragOffset = 0;
    Q_EMIT dragChanged();
    Q_EMIT dragOffsetChanged();
}

void SongPreviewScreenNavigation::resetPerformanceSongDrag()
{
    if (!m_dragActive && m_dragOffset == 0 && !m_dragArmed)
        return;
    m_dragActive = false;
    m_dragArmed = false;
    m_dragOffset = 0;
    Q_EMIT dragChanged();
    Q_EMIT dragOffsetChanged();
}

// Neighbours.

QString SongPreviewScreenNavigation::previousSongTitle() const
{
    return contextSongTitle(m_screen.contextIndex() - 1);
}

QString SongPreviewScreenNavigation::nextSongTitle() const
{
    return contextSongTitle(m_screen.contextIndex() + 1);
}

// The performance bar shows the neighbours' titles: the opener's records, else loaded.
QString SongPreviewScreenNavigation::contextSongTitle(int index) const
{
    ProviderContainer *container = m_screen.container();
    if (!m_screen.isPerformanceHost() || !container || index < 0 ||
        index >= m_screen.contextCount())
        return QString();
    const qint64 id = m_screen.songIdsContext().at(index);
    if (const auto initial = m_screen.liveInitialSong(id))
        return initial->title();
    // The title is empty until the record has a value; watchNeighbours listens to the same
    // provider and sends changed when it updates.
    const auto song = container->readIfExists(songApiProvider(id));
    return song && song->hasValue() ? song->value().title() : QString();
}

void SongPreviewScreenNavigation::watchNeighbours()
{
    ProviderContainer *container = m_screen.container();
    if (!m_screen.isPerformanceHost() || !container)
        return;
    m_neighbourSubscriptions.clear();
    const int index = m_screen.contextIndex();
    for (const int neighbour : {index - 1, index + 1}) {
        // At index 0 of 5 only song 1 is watched. The index needs its own test, since -1 would
        // make 0 look like a valid neighbour.
        if (index < 0 || neighbour < 0 || neighbour >= m_screen.contextCount())
            continue;
        const qint64 id = m_screen.songIdsContext().at(neighbour);
        // contextSongTitle prefers this record, so there is no need to listen for a loaded one.
        if (m_screen.liveInitialSong(id))
            continue;
        m_neighbourSubscriptions.push_back(
            container->listen(songApiProvider(id),
                              [this](const auto &, const auto &) { Q_EMIT m_screen.changed(); }));
    }
}

} // namespace melodeck
