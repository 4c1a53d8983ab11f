/*
 * Puts time limits on one network reply and records why it was aborted. The reply's signals move
 * it from connecting through sending to receiving, each phase with its own timer, while one
 * deadline covers the whole. Limits, cancellation and the clock's end all go through abortAs(),
 * where the first reason stands.
 */
#include "core/reply_watch.h"

#include <QNetworkReply>

namespace melodeck {

ReplyWatch::ReplyWatch(QNetworkReply &reply, Clock &clock, ReplyLimits limits,
                       const std::optional<CancelToken> &cancel)
    : m_reply(reply), m_receive(limits.receive), m_send(limits.send), m_connectTimer(clock),
      m_sendTimer(clock), m_receiveTimer(clock), m_deadline(clock)
{
    m_connectTimer.start(limits.connect, [this] { abortAs(ApiErrorKind::ConnectionTimeout); });
    // Never restarted by progress, so a slow but steady transfer ends here too, named after the
    // phase it was in.
    m_deadline.start(limits.total, [this] {
        abortAs(m_sent ? ApiErrorKind::ReceiveTimeout : ApiErrorKind::SendTimeout);
    });
    QObject::connect(
        &reply, &QNetworkReply::uploadProgress, &reply, [this](qint64 sent, qint64 total) {
            if (sent > 0)
                m_connectTimer.stop();
            // No body, or one of unknown size: progress cannot show the end of sending, so the
            // other signals do.
            if (total <= 0)
                return;
            if (sent >= total) {
                awaitAnswer();
                return;
            }
            // The body is still going out (Qt may say the request was sent once
            // its headers were): the answer's limit waits for the last part.
            m_sent = false;
            m_receiveTimer.stop();
            // Each part sent starts the limit afresh: it bounds the pause between parts, not the
            // whole upload.
            if (m_send && sent > 0) {
                m_sendTimer.start(*m_send, [this] { abortAs(ApiErrorKind::SendTimeout); });
            }
        });
    QObject::connect(&reply, &QNetworkReply::requestSent, &reply, [this] { awaitAnswer(); });
    QObject::connect(&reply, &QNetworkReply::metaDataChanged, &reply, [this] { awaitAnswer(); });
    // Not downloadProgress: Qt emits that at most every 100 ms, so a part could go unseen.
    QObject::connect(&reply, &QNetworkReply::readyRead, &reply, [this] { awaitAnswer(); });
    if (cancel) {
        m_connections.push_back(QObject::connect(cancel->signal(), &CancelTokenSignal::cancelled,
                                                 &reply,
                                                 [this] { abortAs(ApiErrorKind::Cancelled); }));
    }
    // Timers cannot fire once their clock is gone, so the request is cancelled rather than left
    // without limits.
    m_connections.push_back(
        QObject::connect(clock.endSignal(), &QObject::destroyed, &reply, [this] {
            m_outlivedClock = true;
            abortAs(ApiErrorKind::Cancelled);
        }));
}

ReplyWatch::~ReplyWatch()
{
    stop();
}

void ReplyWatch::stop()
{
    m_connectTimer.stop();
    m_sendTimer.stop();
    m_receiveTimer.stop();
    m_deadline.stop();
    // Emptying the list makes a second call harmless, as when the destructor follows an explicit
    // stop.
    for (const QMetaObject::Connection &connection : std::exchange(m_connections, {}))
        QObject::disconnect(connection);
}

void ReplyWatch::awaitAnswer()
{
    m_sent = true;
    m_connectTimer.stop();
    m_sendTimer.stop();
    // Runs again for every part received, so the limit measures silence, not the length of the
    // download.
    m_receiveTimer.start(m_receive, [this] { abortAs(ApiErrorKind::ReceiveTimeout); });
}

void ReplyWatch::abortAs(ApiErrorKind kind)
{
    if (m_abortedAs)
        return;
    m_abortedAs = kind;
    // Queued because abort() emits finished at once, which would resume the request's awaiter
    // inside the timer or signal still running.
    QMetaObject::invokeMethod(&m_reply, &QNetworkReply::abort, Qt::QueuedConnection);
}

} // namespace melodeck
