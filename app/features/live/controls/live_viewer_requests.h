#pragma once

#include "features/live/application/live_setlist_state.h"

#include <QCoroTask>
#include <QJSValue>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace melodeck {

class LiveViewerSession;

// The live session's song requests, owned by its viewer's live layer (`viewer.live.requests`):
// how many wait, the follower's request form and sending, the leader's review with accepting
// and declining, and the notices each side hears once.
class LiveViewerRequests : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS

    Q_PROPERTY(int count READ count NOTIFY changed)

public:
    explicit LiveViewerRequests(LiveViewerSession &session);

    int count() const;

    // The follower's request: a panel on phones, else a dialog.
    Q_INVOKABLE void create();
    // A draft {songId, position, reason} from the request form.
    Q_INVOKABLE void submit(const QVariantMap &draft);
    // The leader's review, after a refresh.
    Q_INVOKABLE void review();
    // The review dialog's accept and decline: the promise resolves with true on success.
    Q_INVOKABLE void resolve(qint64 requestId, bool accept, const QJSValue &done);

    // Operations the tests drive directly.
    QCoro::Task<bool> runResolve(SongRequestInfo request, bool accept);
    QCoro::Task<> runSubmit(LiveSongRequestPosition position, std::optional<QString> reason,
                            qint64 songId);

    // What every build checks: the leader's notice of a new request, the requester's of its
    // answer.
    void syncNotices(const std::optional<LiveSetlistState> &state);

Q_SIGNALS:
    void changed();

private:
    void syncNewRequestNotice(const std::optional<LiveSetlistState> &state);
    void syncResolvedRequestNotice(const std::optional<LiveSetlistState> &state);
    QCoro::Task<> reviewAfterRefresh();

    LiveViewerSession &m_session;
    std::optional<qint64> m_lastNewNoticeId;
    std::optional<qint64> m_lastAcceptedNoticeId;
    std::optional<qint64> m_lastRejectedNoticeId;
    QString m_lastNoticeLogKey;
};

} // namespace melodeck
