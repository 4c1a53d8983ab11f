/*
 * Turns counter changes into one deferred signal each, once a registry is there.
 */
#include "shell/chrome/request_signal.h"

#include "registry/provider_container.h"

#include <QPointer>

namespace melodeck {

void RequestSignal::setValue(int value)
{
    if (value == m_value)
        return;
    m_value = value;
    Q_EMIT valueChanged();
    check();
}

void RequestSignal::check()
{
    if (!registry() || m_value == m_lastHandled)
        return;
    // Marked before scheduling, so another check before the frame ends schedules nothing more.
    m_lastHandled = m_value;
    QPointer<RequestSignal> self(this);
    registry()->scheduler().afterFrame([self] {
        if (self)
            Q_EMIT self->requested();
    });
}

} // namespace melodeck
