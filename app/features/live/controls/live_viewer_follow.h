#pragma once

#include "async/clock_timer.h"
#include "features/live/application/live_setlist_state.h"
#include "features/live/controls/live_viewer_rules.h"

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace melodeck {

class LiveViewerSession;

// Following the leader, owned by its viewer's live layer (`viewer.live.follow`): the decision
// taken on every change of the live state, the follower's countdown to the leader's song or
// key with staying and moving at once, the catch-up of a follower in sync, and the sync switch.
class LiveViewerFollow : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS

    Q_PROPERTY(bool syncEnabled READ syncEnabled NOTIFY changed)
    // The countdown; a default one when none runs (the bottom surface shows it only while one
    // does).
    Q_PROPERTY(melodeck::PendingLiveSongChange pendingChange READ pendingChangeValue NOTIFY changed)

public:
    LiveViewerFollow(LiveViewerSession &session, Clock &clock);

    bool syncEnabled() const;
    PendingLiveSongChange pendingChangeValue() const
    {
        return m_pendingChange.value_or(PendingLiveSongChange{});
    }
    const std::optional<PendingLiveSongChange> &pendingChange() const { return m_pendingChange; }

    Q_INVOKABLE void setSyncEnabled(bool enabled);
    Q_INVOKABLE void applyNow();
    Q_INVOKABLE void stay();

    // What every change of a session's state decides for the viewer.
    void decide(const LiveSetlistState &state, bool forceFollow);
    // What every build checks: a follower in sync who is elsewhere catches up after the frame.
    void catchUp(const std::optional<LiveSetlistState> &state);
    void cancel();

Q_SIGNALS:
    void changed();

private:
    // `change.seconds` comes from liveCountdownSeconds, clamped.
    void startCountdown(PendingLiveSongChange change);
    void followLeader(const LiveSetlistState &state);
    void followLatest(const std::optional<LiveSetlistState> &fallback);
    QCoro::Task<> refreshAndFollowLatest(std::optional<LiveSetlistState> fallback);
    void logDecision(const QString &decision, const LiveSetlistState &state, int targetIndex);

    LiveViewerSession &m_session;
    qint64 m_lastFollowedRevision = 0;
    bool m_followLatestPending = false;
    std::optional<PendingLiveSongChange> m_pendingChange;
    int m_generation = 0;
    std::optional<QString> m_stayedChangeKey;
    ClockTimer m_timer;
};

} // namespace melodeck
