/*
 * Sets a one-way flag before emitting, so a slot that calls cancel() again returns at once.
 */
#include "core/cancel_token.h"

namespace melodeck {

void CancelTokenSignal::cancel()
{
    if (m_cancelled)
        return;
    m_cancelled = true;
    Q_EMIT cancelled();
}

} // namespace melodeck
