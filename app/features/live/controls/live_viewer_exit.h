#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace melodeck {

class LiveViewerSession;

// Pausing, ending and leaving a live session, owned by its viewer's live layer
// (`viewer.live.exit`): the leader's pause and stop, and the question the viewer asks on
// closing (stop following here, leave, or end for everybody).
class LiveViewerExit : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS

    // While a toggle runs, the value it had when the toggle began.
    Q_PROPERTY(bool paused READ paused NOTIFY changed)

public:
    explicit LiveViewerExit(LiveViewerSession &session);

    bool paused() const;
    bool isTogglingPause() const { return m_isTogglingPause; }
    // The user chose to stop following or to leave: the view closes without the ended notice.
    bool requestedByUser() const { return m_requestedByUser; }

    Q_INVOKABLE void togglePause(bool currentlyPaused);
    Q_INVOKABLE void stop();

    // The viewer asks to close: true when it may.
    QCoro::Task<bool> handle();

    // Operations the tests drive directly.
    QCoro::Task<> runTogglePause(bool currentlyPaused);
    QCoro::Task<> runStop();

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<std::optional<QString>> ask(bool isLeader);
    QCoro::Task<bool> stopFromExit();
    QCoro::Task<bool> leaveFromExit();

    LiveViewerSession &m_session;
    bool m_isTogglingPause = false;
    std::optional<bool> m_shownPaused;
    bool m_isHandling = false;
    bool m_requestedByUser = false;
};

} // namespace melodeck
