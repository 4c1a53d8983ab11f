/*
 * Mirrors the registry's steady-loops value into a property QML can bind to, signalling only when
 * it really changes.
 */
#include "rendering/qml_rendering.h"

#include "registry/qml_holder.h"
#include "rendering/renderer_kind.h"

#include <QQmlEngine>

namespace melodeck {

QmlRendering::QmlRendering(ProviderContainer *container, QObject *parent) : QObject(parent)
{
    if (!container)
        return;
    // The final `true` reports the current value during construction, so the property is right
    // before QML first reads it. Without a container it stays false.
    m_subscription = std::make_unique<Subscription>(container->listen(
        steadyLoopsProvider,
        [this](const std::optional<bool> &, bool next) {
            if (next == m_steadyLoops)
                return;
            m_steadyLoops = next;
            Q_EMIT steadyLoopsChanged();
        },
        true));
    // A registry that goes first has already dropped its listeners.
    connect(container, &QObject::destroyed, this, [this] { (void)m_subscription.release(); });
}

QmlRendering::~QmlRendering() = default;

QmlRendering *QmlRendering::create(QQmlEngine *engine, QJSEngine *)
{
    // Created without a parent, as the QML engine takes ownership of the singleton.
    return new QmlRendering(containerForEngine(engine));
}

} // namespace melodeck
