#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace melodeck {

// The rules of the viewer's live layer that depend on values only: what the viewer does on a
// live state change, which bottom surface shows, which strip actions a role gets.

enum class PendingLiveChangeKind { song, transpose };
QString pendingLiveChangeKindName(PendingLiveChangeKind kind);

// A follower's countdown when the event names no loader seconds.
inline constexpr int defaultLiveCountdownSeconds = 5;

// A follower's countdown towards the leader's song or key, as QML reads it too
// (`live.follow.pendingChange.kind`: "song" or "transpose"; `title` empty when none is known).
struct PendingLiveSongChange
{
    Q_GADGET
    QML_VALUE_TYPE(pendingLiveSongChange)
    Q_PROPERTY(QString kind READ kindName)
    Q_PROPERTY(qint64 targetSetlistSongId MEMBER targetSetlistSongId)
    Q_PROPERTY(int targetIndex MEMBER targetIndex)
    Q_PROPERTY(int transposeSteps MEMBER transposeSteps)
    Q_PROPERTY(int seconds MEMBER seconds)
    Q_PROPERTY(QString title READ titleText)

public:
    PendingLiveChangeKind kind = PendingLiveChangeKind::song;
    qint64 targetSetlistSongId = 0;
    int targetIndex = -1;
    int transposeSteps = 0;
    int seconds = defaultLiveCountdownSeconds;
    std::optional<QString> title;

    QString kindName() const { return pendingLiveChangeKindName(kind); }
    QString titleText() const { return title.value_or(QString()); }
    bool operator==(const PendingLiveSongChange &) const = default;
};

// "song:812:0", "transpose:812:-2".
QString liveChangeKey(PendingLiveChangeKind kind, qint64 targetSetlistSongId, int transposeSteps);
QString liveChangeKey(const PendingLiveSongChange &change);
// The event's loader seconds: the default when absent, within 1..30.
int liveCountdownSeconds(std::optional<qint64> loaderSeconds);

// What the viewer knows when a live state with a session arrives.
struct LiveFollowInput
{
    bool isLeader = false;
    bool pendingInitialJoin = false;
    qint64 songEventRevision = 0;
    qint64 lastFollowedRevision = 0;
    bool syncEnabled = true;
    bool forceFollow = false;
    bool followPending = false;
    // The set-list song the session points at, resolved against the context.
    std::optional<qint64> targetSetlistSongId;
    std::optional<qint64> viewerSetlistSongId;
    int viewerTransposeSteps = 0;
    int sessionTransposeSteps = 0;
};

enum class LiveFollowDecision {
    // The leader follows a current-song event made elsewhere.
    leaderFollow,
    skipLeader,
    skipSyncOff,
    forceFollow,
    skipNoTarget,
    songCountdown,
    transposeCountdown,
    skipAlreadyOnTarget
};
LiveFollowDecision decideLiveFollow(const LiveFollowInput &input);
// Whether the decision leaves a running countdown standing (the others cancel it, or
// replace it with their own).
bool keepsPendingLiveChange(LiveFollowDecision decision);

// What a live viewer shows at its bottom (one surface, in its order of precedence) and over its
// song; QML reads them as `LiveSurface.SongChange`, `LiveSurface.Paused`.
namespace LiveSurface {
Q_NAMESPACE
QML_ELEMENT
enum class Bottom { IncomingLeadership, OutgoingLeadership, SongChange, LeaderPosition, LiveBar };
Q_ENUM_NS(Bottom)
enum class Overlay { Hidden, Leadership, Paused };
Q_ENUM_NS(Overlay)
} // namespace LiveSurface
using LiveBottomSurface = LiveSurface::Bottom;

struct LiveBottomSurfaceInput
{
    // The user leads the session (by the live state).
    bool leads = false;
    // A live participant who does not lead.
    bool follows = false;
    std::optional<qint64> incomingRequestId;
    std::optional<qint64> locallyRejectedRequestId;
    std::optional<qint64> outgoingRequestId;
    std::optional<qint64> locallyCancelledRequestId;
    std::optional<PendingLiveSongChange> pendingChange;
    std::optional<QString> leaderPositionKey;
    bool hasLiveState = false;
};

struct LiveBottomSurfaceChoice
{
    LiveBottomSurface surface = LiveBottomSurface::LiveBar;
    // The switch animates a new key in as a new surface.
    QString key;
};
LiveBottomSurfaceChoice chooseLiveBottomSurface(const LiveBottomSurfaceInput &input);

// Which callbacks the live bar is given; an action without one is not offered.
struct LiveStripInput
{
    bool hasSetlistId = false;
    bool hasLiveState = false;
    // Started or joined here.
    bool isLive = false;
    bool isStaged = false;
    // Staged, or the leader of the session in the live state.
    bool leads = false;
    bool isSessionLeader = false;
    bool canEditSetlist = false;
    bool canStart = false;
    bool runningSessionKnown = false;
    bool isStarting = false;
    // A live request, a pause toggle, a start or a join is running.
    bool isBusy = false;
};

struct LiveStripCallbacks
{
    bool syncChanged = false;
    bool requestLeadership = false;
    bool requestSong = false;
    bool showSongRequests = false;
    bool inviteAll = false;
    bool addSong = false;
    bool togglePause = false;
    bool startSession = false;
    bool joinLive = false;
    bool endSession = false;
    // The tools switcher's add-song entry: only while nothing is running.
    bool addSongSwitchTarget = false;

    bool operator==(const LiveStripCallbacks &) const = default;
};
LiveStripCallbacks liveStripCallbacks(const LiveStripInput &input);

// A strip action's visibility: a hide waits while the strip is busy, a show happens at once.
bool liveStripActionVisible(bool shown, bool busy, bool currentlyVisible);

// A leadership panel's fill restarts for a new request, or for a longer time left.
bool leadershipProgressRestarts(std::optional<qint64> previousRequestId, double previousRemaining,
                                qint64 requestId, double remaining);

// "sets.live_request_song_position_now" and its kin for a position's wire form.
QString liveSongRequestPositionLabelKey(const QString &position);

} // namespace melodeck
