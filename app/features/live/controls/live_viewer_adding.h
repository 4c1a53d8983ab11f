#pragma once

#include "features/live/application/live_setlist_state.h"

#include <QCoroTask>
#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace melodeck {

class LiveViewerSession;

// Adding songs to the set during a live session, owned by its viewer's live layer
// (`viewer.live.adding`): the leader's picker, a panel or a dialog, and placing the picked song
// where the picker said, the session following when it is to be sung now.
class LiveViewerAdding : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit LiveViewerAdding(LiveViewerSession &session);

    Q_INVOKABLE void show();
    // The add-song picker's draft {songId, position}.
    Q_INVOKABLE void addPicked(const QVariantMap &draft);

    // Operations the tests drive directly.
    QCoro::Task<> runAdd(LiveSongRequestPosition position, qint64 songId);

private:
    QCoro::Task<> runShow();
    // Where "next" and "now" count from: the session's song, else the viewer's.
    std::optional<qint64> anchor() const;

    LiveViewerSession &m_session;
    bool m_isAdding = false;
};

} // namespace melodeck
