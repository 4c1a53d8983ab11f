#pragma once

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace melodeck {

class LiveViewerSession;

// Joining and starting a live session, owned by its viewer's live layer (`viewer.live.join`):
// the join a viewer opened to join makes after its first frame, the staged leader's start on
// the prepared song and key, the join a staged viewer offers once somebody else started, and
// the question that leaves a session running elsewhere first.
class LiveViewerJoin : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS

    Q_PROPERTY(bool starting READ starting NOTIFY changed)
    Q_PROPERTY(bool joining READ joining NOTIFY changed)

public:
    LiveViewerJoin(LiveViewerSession &session, bool pendingInitial);

    // The viewer is in the session: it started or joined it here.
    bool inSession() const { return m_started || m_joined; }
    // Opened to join, and the first join has not ended yet.
    bool pendingInitial() const { return m_pendingInitial; }
    bool starting() const { return m_isStarting; }
    bool joining() const { return m_isJoining || m_isJoiningFromPreparation; }
    // The join a viewer opened to join makes, while it runs.
    bool joiningOnOpen() const { return m_isJoining; }
    bool busy() const { return m_isJoining || m_isStarting || m_isJoiningFromPreparation; }
    // The session somebody else started while this viewer was staged.
    std::optional<qint64> runningSessionId() const;

    Q_INVOKABLE void startStaged();
    Q_INVOKABLE void joinRunning();

    QCoro::Task<> runInitial();
    // Asks, then leaves the session of another set list: false when the user declined.
    QCoro::Task<bool> leaveConflicting(qint64 otherSetlistId);

    // Operations the tests drive directly.
    QCoro::Task<> join(std::optional<qint64> expectedSessionId = std::nullopt);
    QCoro::Task<> runStagedStart();

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<> joinOnce(std::optional<qint64> expectedSessionId);
    QCoro::Task<> startStagedOnce();
    QCoro::Task<> runJoinRunning(qint64 sessionId);

    LiveViewerSession &m_session;
    bool m_started = false;
    bool m_joined = false;
    bool m_pendingInitial = false;
    bool m_initialStarted = false;
    bool m_isJoining = false;
    bool m_isStarting = false;
    bool m_isJoiningFromPreparation = false;
};

} // namespace melodeck
