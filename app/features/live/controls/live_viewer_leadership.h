#pragma once

#include "async/clock_timer.h"
#include "features/live/application/live_setlist_state.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <exception>
#include <optional>

namespace melodeck {

class LiveViewerSession;

// Who leads a live session, owned by its viewer's live layer (`viewer.live.leadership`): the
// leader's countdown of a request addressed to them with accepting and declining, the
// requester's countdown of their own with cancelling, asking with its cooldown, and taking the
// lead of a session without a present leader.
class LiveViewerLeadership : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS

    Q_PROPERTY(QVariant incomingRequestId READ incomingRequestId NOTIFY changed)
    // Each countdown's time has its own signal: a tick of the clock changes nothing else.
    Q_PROPERTY(double incomingRemaining READ incomingRemaining NOTIFY incomingRemainingChanged)
    Q_PROPERTY(QVariant outgoingRequestId READ outgoingRequestId NOTIFY changed)
    Q_PROPERTY(double outgoingRemaining READ outgoingRemaining NOTIFY outgoingRemainingChanged)

public:
    LiveViewerLeadership(LiveViewerSession &session, Clock &clock);

    QVariant incomingRequestId() const;
    double incomingRemaining() const;
    QVariant outgoingRequestId() const;
    double outgoingRemaining() const;
    std::optional<std::chrono::milliseconds> cooldownLeft() const;
    // The requests whose panel went at once, before the service answered.
    const std::optional<qint64> &locallyRejectedRequestId() const { return m_incoming.dropped; }
    const std::optional<qint64> &locallyCancelledRequestId() const { return m_outgoing.dropped; }

    Q_INVOKABLE void request() { runRequest(true); }
    Q_INVOKABLE void take();
    Q_INVOKABLE void accept();
    Q_INVOKABLE void reject();
    Q_INVOKABLE void cancel();
    // Whether a leadership panel's fill starts again (ids and times from the panel).
    Q_INVOKABLE bool fillRestarts(const QVariant &previousId, double previousRemaining,
                                  const QVariant &id, double remaining) const;

    // Operations the tests drive directly.
    QCoro::Task<> runRequest(bool showSuccess);
    QCoro::Task<> runTake();
    QCoro::Task<> runReject(qint64 requestId);

    // What every change of the live state updates: both countdowns.
    void syncCountdowns(const LiveSetlistState &state);
    // What every build checks: the leader's notice of a request its requester cancelled.
    void syncCancelledNotice(const std::optional<LiveSetlistState> &state);

Q_SIGNALS:
    void changed();
    void incomingRemainingChanged();
    void outgoingRemainingChanged();

private:
    // The time one side has to answer a request, ticking each second.
    struct Countdown
    {
        Countdown(Clock &clock, void (LiveViewerLeadership::*remainingChanged)())
            : timer(clock), remainingChanged(remainingChanged)
        {
        }
        std::optional<qint64> requestId;
        std::chrono::milliseconds remaining{0};
        ClockTimer timer;
        // The request whose panel went at once, before the service answered.
        std::optional<qint64> dropped;
        void (LiveViewerLeadership::*remainingChanged)();
    };
    using RequestOf = const std::optional<LeadershipRequestInfo> &(LiveSetlistState::*)() const;

    // `applies`: the user is the side this countdown is for.
    void syncCountdown(Countdown &countdown, RequestOf requestOf, bool applies,
                       const LiveSetlistState &state);
    void clearCountdown(Countdown &countdown);
    QCoro::Task<bool> takeOnce();
    void handleTakeError(std::exception_ptr failure);
    QCoro::Task<> runAccept(qint64 requestId);
    QCoro::Task<> runCancel(qint64 requestId);

    LiveViewerSession &m_session;
    // The leader's, of a request addressed to them; the requester's, of their own.
    Countdown m_incoming;
    Countdown m_outgoing;
    std::optional<QDateTime> m_cooldownUntil;
    std::optional<qint64> m_lastCancelledNoticeId;
};

} // namespace melodeck
