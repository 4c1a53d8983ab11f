#pragma once

#include "async/clock_timer.h"
#include "features/viewer/song_swipe_rules.h"
#include "registry/provider_container.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>
#include <vector>

namespace melodeck {

class SongPreviewScreenState;
struct SongPreviewState;

// Moving one viewer screen through its context of songs: the swipe with its resistance
// and arrow, the arrows of the bars, and the fade of every song change, whether made here
// or heard from the live session or the state holder. The performance bar's neighbour
// titles are watched here too. The screen owns it; QML reaches it as `viewer.navigation`.
class SongPreviewScreenNavigation : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool swipeEnabled READ swipeEnabled NOTIFY changed)
    Q_PROPERTY(bool songNavigationInProgress READ songNavigationInProgress NOTIFY changed)
    Q_PROPERTY(bool songContentVisible READ songContentVisible NOTIFY changed)
    // The swipe has signals of its own: a pointer's move changes the offset and now and then
    // the direction or whether it is armed, nothing else of the screen.
    Q_PROPERTY(bool dragActive READ dragActive NOTIFY dragChanged)
    Q_PROPERTY(bool dragArmed READ dragArmed NOTIFY dragChanged)
    Q_PROPERTY(bool dragNavigable READ dragNavigable NOTIFY dragChanged)
    Q_PROPERTY(QString dragDirection READ dragDirectionName NOTIFY dragChanged)
    Q_PROPERTY(double dragOffset READ dragOffset NOTIFY dragOffsetChanged)
    Q_PROPERTY(QString previousSongTitle READ previousSongTitle NOTIFY changed)
    Q_PROPERTY(QString nextSongTitle READ nextSongTitle NOTIFY changed)
public:
    static constexpr int songSwitchDelayMs = 110;
    static constexpr int songTransitionMs = 240;

    explicit SongPreviewScreenNavigation(SongPreviewScreenState &screen);

    // The fade's timers run on the registry's clock.
    void start(Clock &clock);

    bool swipeEnabled() const;
    bool songNavigationInProgress() const { return m_songNavigationInProgress; }
    bool songContentVisible() const { return m_songContentVisible; }
    bool dragActive() const { return m_dragActive; }
    bool dragArmed() const { return m_dragArmed; }
    bool dragNavigable() const;
    QString dragDirectionName() const;
    double dragOffset() const { return m_dragOffset; }
    QString previousSongTitle() const;
    QString nextSongTitle() const;
    QString contextSongTitle(int index) const;

    // Every way of moving comes here: the swipe, the arrows of the bars, the keys.
    void goToAdjacentSong(bool mayPublishLive, int target);
    // The performance layout's buttons: refused for a follower in sync, sent by the leader.
    Q_INVOKABLE void goToAdjacentPerformanceSong(int step);
    Q_INVOKABLE void goToPrevious();
    Q_INVOKABLE void goToNext();
    Q_INVOKABLE void startPerformanceSongDrag();
    Q_INVOKABLE void updatePerformanceSongDrag(double delta, double width);
    Q_INVOKABLE void endPerformanceSongDrag(bool mayPublishLive = false);
    Q_INVOKABLE void resetPerformanceSongDrag();
    // A pinch began: the swipe ends where it is, without a notice of its own.
    void dropSwipe();
    Q_INVOKABLE double resistedDragOffset(double width) const;
    Q_INVOKABLE double swipeProgress(double width) const;

    // The state holder moved from `previous` to `next`; another song fades in like a move.
    void previewStateChanged(const SongPreviewState &previous, const SongPreviewState &next);
    // Watches the records of the songs beside the shown one (the performance bar's titles).
    void watchNeighbours();

Q_SIGNALS:
    // Follows the screen's `changed`.
    void changed();
    // The swipe began, ended, turned or armed (and with the screen's `changed`, since whether
    // it leads anywhere depends on the screen's place among its songs).
    void dragChanged();
    void dragOffsetChanged();

private:
    void beginSongNavigationTransition();

    SongPreviewScreenState &m_screen;
    bool m_songNavigationInProgress = false;
    bool m_songContentVisible = true;
    std::unique_ptr<ClockTimer> m_songNavigationTimer;
    std::unique_ptr<ClockTimer> m_songNavigationTransitionTimer;
    bool m_dragActive = false;
    bool m_dragArmed = false;
    double m_dragOffset = 0;
    std::optional<PerformanceNavDirection> m_dragDirection;
    std::vector<Subscription> m_neighbourSubscriptions;
};

} // namespace melodeck
