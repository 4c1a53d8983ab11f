#pragma once

#include "async/clock.h"
#include "async/clock_timer.h"
#include "core/api_client_error.h"
#include "core/cancel_token.h"

#include <QMetaObject>

#include <optional>
#include <vector>

class QNetworkReply;

namespace melodeck {

// The limits of one reply, as the transport resolved them for its request.
struct ReplyLimits
{
    Milliseconds connect;
    Milliseconds receive;
    Milliseconds total;
    // Between parts of the body sent; none for no limit of its own.
    std::optional<Milliseconds> send = std::nullopt;
};

// Watches one reply on the clock and aborts it on the next turn (so it never finishes inside
// a timer's callback) when it runs out of time, is cancelled, or outlives its clock (the
// registry is gone, and with it every timer that could end the request). The connect limit
// runs until the body starts to go out, the receive limit from when all of it is out (a
// request without a body: from when it was sent), restarted by
// every part received, the send limit (when given) from the first part of the body sent,
// restarted by every part sent, and the overall limit from the start, which nothing restarts.
class ReplyWatch
{
public:
    ReplyWatch(QNetworkReply &reply, Clock &clock, ReplyLimits limits,
               const std::optional<CancelToken> &cancel);
    ~ReplyWatch();
    ReplyWatch(const ReplyWatch &) = delete;
    ReplyWatch &operator=(const ReplyWatch &) = delete;

    // Once the reply finished.
    void stop();
    // The kind of failure the first abort stands for, or nothing when none was made.
    std::optional<ApiErrorKind> abortedAs() const { return m_abortedAs; }
    // Aborted because the clock went: the reply's own outcome no longer counts.
    bool outlivedClock() const { return m_outlivedClock; }

private:
    void abortAs(ApiErrorKind kind);
    void awaitAnswer();

    QNetworkReply &m_reply;
    Milliseconds m_receive;
    std::optional<Milliseconds> m_send;
    ClockTimer m_connectTimer;
    ClockTimer m_sendTimer;
    ClockTimer m_receiveTimer;
    ClockTimer m_deadline;
    bool m_sent = false;
    bool m_outlivedClock = false;
    std::optional<ApiErrorKind> m_abortedAs;
    // Connections whose sender may outlive the reply's last signal.
    std::vector<QMetaObject::Connection> m_connections;
};

} // namespace melodeck
