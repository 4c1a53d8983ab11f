#pragma once

#include "async/clock_timer.h"
#include "features/live/application/live_setlist_state.h"
#include "features/live/controls/live_viewer_adding.h"
#include "features/live/controls/live_viewer_banner.h"
#include "features/live/controls/live_viewer_exit.h"
#include "features/live/controls/live_viewer_follow.h"
#include "features/live/controls/live_viewer_join.h"
#include "features/live/controls/live_viewer_leadership.h"
#include "features/live/controls/live_viewer_navigation.h"
#include "features/live/controls/live_viewer_publish.h"
#include "features/live/controls/live_viewer_requests.h"
#include "features/live/controls/live_viewer_rules.h"
#include "features/viewer/ports/song_preview_live_controls.h"
#include "registry/provider_container.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <exception>
#include <memory>
#include <optional>

namespace melodeck {

class LiveSetlistNotifier;
struct SongPreviewState;

// One viewer's live layer (`viewer.live`): whether the viewer is live, the subscription to its
// set list's live state, what the bar, the bottom surface and the overlay show, and the set as
// the viewer's context. Each concern that stands apart is an object it owns: joining and
// starting (`join`), following the leader (`follow`), leadership (`leadership`), the song list
// (`navigation`), song requests (`requests`), adding songs (`adding`), the leader-position
// banner (`banner`), pausing, ending and leaving (`exit`), and the leader's publishing of moves
// and keys (its publisher, which QML does not read). Its own members are defined here, in
// live_viewer_context (the set as the viewer's context) and in _songs (inviting, the pickers'
// context).
class LiveViewerSession : public QObject, public SongPreviewLiveControls
{
    Q_OBJECT
    QML_ANONYMOUS

    Q_PROPERTY(bool showsControls READ showsLiveSetlistControls NOTIFY changed)
    Q_PROPERTY(bool isLive READ isLive NOTIFY changed)
    Q_PROPERTY(bool isStaged READ isStagedLiveSetlistSession NOTIFY changed)
    Q_PROPERTY(bool leads READ leads NOTIFY changed)
    Q_PROPERTY(bool isSessionLeader READ isSessionLeader NOTIFY changed)
    Q_PROPERTY(bool hasLiveState READ hasLiveState NOTIFY changed)
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY changed)
    Q_PROPERTY(bool hasInviteBroadcast READ hasInviteBroadcast NOTIFY changed)
    Q_PROPERTY(QVariant leaderUserId READ leaderUserId NOTIFY changed)
    Q_PROPERTY(QVariantList participants READ participants NOTIFY changed)
    Q_PROPERTY(QVariantMap participantThemeValues READ participantThemeValues NOTIFY changed)
    // The live bar's callbacks by name ("syncChanged", "requestLeadership", ...): only those
    // the role gets are true.
    Q_PROPERTY(QVariantMap strip READ strip NOTIFY changed)
    Q_PROPERTY(QString badgeStatus READ badgeStatus NOTIFY changed)
    Q_PROPERTY(QString setlistTitle READ setlistTitle NOTIFY changed)
    Q_PROPERTY(bool showsTransposeTools READ showsLiveTransposeTools NOTIFY changed)
    Q_PROPERTY(bool isLiveSongsToolsOpen READ isLiveSongsToolsOpen NOTIFY changed)
    Q_PROPERTY(bool isLiveAddSongToolsOpen READ isLiveAddSongToolsOpen NOTIFY changed)

    // The bottom surface, keyed by what it shows (a new key slides in as a new surface).
    Q_PROPERTY(melodeck::LiveSurface::Bottom bottomSurface READ bottomSurface NOTIFY changed)
    Q_PROPERTY(QString bottomSurfaceKey READ bottomSurfaceKey NOTIFY changed)
    // The overlay over the song.
    Q_PROPERTY(melodeck::LiveSurface::Overlay overlay READ overlay NOTIFY changed)
    Q_PROPERTY(QString overlayHeading READ overlayHeading NOTIFY changed)

    // Joining and starting.
    Q_PROPERTY(melodeck::LiveViewerJoin *join READ join CONSTANT)
    // Following the leader: the decision, the countdown and the sync switch.
    Q_PROPERTY(melodeck::LiveViewerFollow *follow READ follow CONSTANT)
    // The song requests, their review and their notices.
    Q_PROPERTY(melodeck::LiveViewerRequests *requests READ requests CONSTANT)
    // Where the leader went, for a follower with sync off.
    Q_PROPERTY(melodeck::LiveViewerBanner *banner READ banner CONSTANT)
    // Who leads: the requests' countdowns, asking, taking, accepting and declining.
    Q_PROPERTY(melodeck::LiveViewerLeadership *leadership READ leadership CONSTANT)
    // The set's song list: its rows, the choice and moving there.
    Q_PROPERTY(melodeck::LiveViewerNavigation *navigation READ navigation CONSTANT)
    // Adding songs to the set.
    Q_PROPERTY(melodeck::LiveViewerAdding *adding READ adding CONSTANT)
    // Pausing, ending and leaving.
    Q_PROPERTY(melodeck::LiveViewerExit *exit READ exit CONSTANT)

public:
    LiveViewerSession(ProviderContainer &container, SongPreviewNotifierArgs args,
                      SongPreviewLiveLaunch launch, SongPreviewLiveHost &host);
    ~LiveViewerSession() override;

    // The viewer's side of the live port.
    void start() override;
    bool hasStartedOrJoinedLiveSession() const override { return isLive(); }
    bool showsLiveSetlistControls() const override;
    bool canCurrentUserPublishLiveState() const override;
    bool blocksSongSwipe() const override { return shouldBlockSyncedParticipantActions(); }
    bool guardCurrentSyncedParticipantAction(const QString &messageKey) override;
    void publishLiveCurrentSong(bool mayPublish, int index) override
    {
        m_publisher.publish(mayPublish, index);
    }
    QCoro::Task<> commitLiveTranspose(qint64 setlistSongId, int steps) override
    {
        return m_publisher.commitTranspose(setlistSongId, steps);
    }
    QCoro::Task<bool> handleLiveSetlistExit() override { return m_exit->handle(); }
    QObject *qmlObject() override { return this; }
    QUrl liveToolbar() const override;
    QUrl liveBottomSurface() const override;
    QUrl liveOverlay() const override;
    QUrl liveToolsPanelBody(const QString &panel) const override;

    // Predicates.
    bool isLive() const { return m_join->inSession(); }
    bool isStagedLiveSetlistSession() const;
    bool leads() const;
    bool isSessionLeader() const;
    bool hasLiveState() const;
    bool isBusy() const;
    bool hasInviteBroadcast() const;
    QVariant leaderUserId() const;
    QVariantList participants() const;
    QVariantMap participantThemeValues() const;
    QVariantMap strip() const;
    QString badgeStatus() const;
    QString setlistTitle() const;
    bool showsLiveTransposeTools() const;
    bool isLiveSongsToolsOpen() const;
    bool isLiveAddSongToolsOpen() const;
    bool shouldBlockSyncedParticipantActions() const;
    bool canStartCurrentLiveSetlist() const;
    LiveStripCallbacks stripCallbacks() const;

    LiveSurface::Bottom bottomSurface() const { return bottomSurfaceChoice().surface; }
    QString bottomSurfaceKey() const { return bottomSurfaceChoice().key; }
    LiveSurface::Overlay overlay() const;
    QString overlayHeading() const;
    LiveViewerRequests *requests() const { return m_requests; }
    LiveViewerBanner *banner() const { return m_banner; }
    LiveViewerLeadership *leadership() const { return m_leadership; }
    LiveViewerNavigation *navigation() const { return m_navigation; }
    LiveViewerExit *exit() const { return m_exit; }
    LiveViewerFollow *follow() const { return m_follow; }
    LiveViewerJoin *join() const { return m_join; }
    LiveViewerAdding *adding() const { return m_adding; }

    // The current value of the set list's live state, if any.
    std::optional<LiveSetlistState> liveState() const;

    // Moves the viewer to where the live state is: false when it cannot.
    bool syncToCurrentLiveState(const std::optional<LiveSetlistState> &state,
                                bool requireExactSetlistSong = false);

    // Inviting and adding songs.
    Q_INVOKABLE void inviteAllLiveParticipants();
    // The request form's and picker's context.
    Q_INVOKABLE QVariantMap setlistContext() const;

    // Operations the tests drive directly.
    QCoro::Task<> runInviteAll();
    std::optional<qint64> currentLivePreviewSetlistSongId() const;

Q_SIGNALS:
    void changed();

private:
    friend class LiveViewerAdding;
    friend class LiveViewerBanner;
    friend class LiveViewerExit;
    friend class LiveViewerFollow;
    friend class LiveViewerJoin;
    friend class LiveViewerLeadership;
    friend class LiveViewerNavigation;
    friend class LiveViewerPublisher;
    friend class LiveViewerRequests;

    // The state and the decision.
    LiveBottomSurfaceChoice bottomSurfaceChoice() const;
    LiveSetlistNotifier *holder() const;
    std::optional<qint64> currentUserId() const;
    bool isLiveLeaderStateUser(const std::optional<LiveSetlistState> &state) const;
    bool guardSyncedParticipantAction(const std::optional<LiveSetlistState> &state,
                                      const QString &messageKey);
    void ensureLiveSetlistSubscription();
    void handleLiveSetlistProvider(const std::optional<LiveSetlistState> &previous,
                                   const std::optional<LiveSetlistState> &next);
    void handleLiveSessionStateChanged(const LiveSetlistState &state, bool forceFollow);
    void exitLiveSession(bool showEndedToast);
    void afterBuild();
    void redraw();
    SongPreviewState previewState() const;
    bool mounted() const { return *m_alive && m_host.isLiveHostMounted(); }
    void logContext(const QString &message);
    QString previewSummary() const;

    // The set as the viewer's context and where the leader is in it (live_viewer_context.cpp).
    int resolveLiveSessionTargetIndex(const LiveSetlistState &state);
    std::optional<qint64> resolveLiveSessionTargetSetlistSongId(const LiveSetlistState &state);
    void syncLiveSetContext(const QList<SetlistSongResponse> &songs, bool force = false);
    void replaceLiveSetContext(const QList<SetlistSongResponse> &songs);
    std::optional<QString> liveTransposeTargetKeyLabel(const LiveSetlistState &state,
                                                       qint64 setlistSongId, int steps) const;
    std::optional<QString> setlistSongTitle(const LiveSetlistState &state,
                                            qint64 setlistSongId) const;
    QCoro::Task<> refreshLiveSetlistSongsInBackground();

    // Reloads after a refusal.
    void refreshLiveSessionAfterLeaderOnlyError(std::exception_ptr failure);
    QCoro::Task<> reloadOrInvalidate();

    // Notices.
    void notify(const QString &key);
    void notifySuccess(const QString &key);
    void notifyError(const QString &message);
    void notifyFailure(std::exception_ptr failure, const QString &fallbackKey);
    void afterFrame(std::function<void()> work);
    QCoro::Task<QVariant> openLiveDialog(QUrl url, QVariantMap properties);

    QPointer<ProviderContainer> m_container;
    SongPreviewNotifierArgs m_args;
    SongPreviewLiveLaunch m_launch;
    SongPreviewLiveHost &m_host;
    std::optional<qint64> m_setlistId;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);

    Subscription m_liveSetlistSubscription;
    Subscription m_stagedSummarySubscription;
    Subscription m_previewSubscription;
    bool m_liveViewExited = false;

    bool m_isRefreshingLiveSetlistSongs = false;
    bool m_liveSetlistSongsRefreshStarted = false;

    LiveViewerRequests *m_requests = new LiveViewerRequests(*this);
    LiveViewerBanner *m_banner = new LiveViewerBanner(*this, m_container->clock());
    LiveViewerLeadership *m_leadership = new LiveViewerLeadership(*this, m_container->clock());
    LiveViewerNavigation *m_navigation = new LiveViewerNavigation(*this);
    LiveViewerExit *m_exit = new LiveViewerExit(*this);
    LiveViewerFollow *m_follow = new LiveViewerFollow(*this, m_container->clock());
    LiveViewerJoin *m_join = new LiveViewerJoin(*this, m_launch.join);
    LiveViewerAdding *m_adding = new LiveViewerAdding(*this);
    LiveViewerPublisher m_publisher{*this, m_container->clock()};
};

// Fills the viewer's live port with one LiveViewerSession per viewer.
SongPreviewLiveControlsFactory liveViewerSessionFactory();

} // namespace melodeck
