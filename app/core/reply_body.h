#pragma once

#include <QByteArray>

class QNetworkReply;

namespace melodeck {

// Takes a reply's body as it arrives, holding at most `maxBytes` of it: Qt keeps only a part
// of it in flight meanwhile, and a body declared or grown past the bound is aborted on the next
// turn and no longer kept, so that a reply of any size never sits whole in memory.
class ReplyBody
{
public:
    ReplyBody(QNetworkReply &reply, qint64 maxBytes);
    ReplyBody(const ReplyBody &) = delete;
    ReplyBody &operator=(const ReplyBody &) = delete;

    bool tooLarge() const { return m_tooLarge; }
    // Once the reply finished: all of the body (empty when it was too large).
    QByteArray take();

private:
    void check();

    QNetworkReply &m_reply;
    qint64 m_maxBytes;
    QByteArray m_body;
    bool m_tooLarge = false;
};

} // namespace melodeck
