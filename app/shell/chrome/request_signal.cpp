#include "shell/chrome/request_signal.h"

#include "registry/qml_holder.h"

#include <QPointer>
#include <QQmlEngine>

namespace melodeck {

void RequestSignal::setValue(int value)
{
    if (value == m_value)
        return;
    m_value = value;
    Q_EMIT valueChanged();
    check();
}

void RequestSignal::componentComplete()
{
    m_complete = true;
    check();
}

void RequestSignal::check()
{
    if (!m_complete || m_value == m_lastHandled)
        return;
    m_lastHandled = m_value;
    ProviderContainer *container = containerForEngine(qmlEngine(this));
    if (!container)
        return;
    QPointer<RequestSignal> self(this);
    container->scheduler().afterFrame([self] {
        if (self)
            Q_EMIT self->requested();
    });
}

} // namespace melodeck
