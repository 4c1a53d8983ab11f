/*
 * Folds repeated requests into one queued call through the context's event loop.
 */
#include "async/coalesced_call.h"

#include <QMetaObject>

namespace melodeck {

void CoalescedCall::request()
{
    if (m_queued)
        return;
    m_queued = true;
    QMetaObject::invokeMethod(
        m_context,
        [this] {
            // Cleared first, so a request made during the call queues another.
            m_queued = false;
            m_call();
        },
        Qt::QueuedConnection);
}

} // namespace melodeck
