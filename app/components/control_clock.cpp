/*
 * Goes from the control to its QML engine and that engine's container; without a container, the
 * system clock serves.
 */
#include "components/control_clock.h"

#include "registry/provider_container.h"
#include "registry/qml_holder.h"

#include <QQmlEngine>

namespace melodeck {

Clock &controlClock(const QObject *control)
{
    if (auto *container = containerForEngine(qmlEngine(control)))
        return container->clock();
    return SystemClock::instance();
}

} // namespace melodeck
