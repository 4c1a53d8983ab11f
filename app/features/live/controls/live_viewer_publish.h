#pragma once

#include "async/clock_timer.h"

#include <QCoroTask>

#include <optional>

namespace melodeck {

class LiveViewerSession;

// The leader's moves as the session hears them, owned by its viewer's live layer: a move is
// sent once the leader settles on a song, one request at a time, and a key at once. The views
// read nothing of it, so it has no face in QML.
class LiveViewerPublisher
{
public:
    LiveViewerPublisher(LiveViewerSession &session, Clock &clock);

    // The viewer moved to `index` of its context; sent once no move followed for a moment.
    void publish(bool mayPublish, int index);
    // The leader's key: sent to the session at once; the set-list entry keeps its own.
    QCoro::Task<> commitTranspose(qint64 setlistSongId, int steps);

private:
    QCoro::Task<> flush();

    LiveViewerSession &m_session;
    std::optional<qint64> m_pendingSetlistSongId;
    bool m_isPublishing = false;
    ClockTimer m_debounceTimer;
};

} // namespace melodeck
