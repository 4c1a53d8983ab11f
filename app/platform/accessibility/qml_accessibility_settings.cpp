/*
 * Copies two registry values, reduced motion and text scale, into properties that QML can bind to.
 * The constructor subscribes to both providers, and the private setters store each new value and
 * signal it only when it differs.
 */
#include "accessibility/qml_accessibility_settings.h"

#include "accessibility_settings.h"
#include "registry/qml_holder.h"

#include <QQmlEngine>

namespace melodeck {

QmlAccessibilitySettings::QmlAccessibilitySettings(ProviderContainer *container, QObject *parent)
    : QObject(parent)
{
    // Without a registry the member defaults stay and nothing is subscribed.
    if (!container)
        return;
    m_motion = std::make_unique<Subscription>(container->listen(
        reducedMotionProvider,
        [this](const std::optional<bool> &, bool next) { setReducedMotion(next); }, true));
    m_textScale = std::make_unique<Subscription>(container->listen(
        textScaleFactorProvider,
        [this](const std::optional<double> &, double next) { setTextScaleFactor(next); }, true));
    // A registry that goes first has already dropped its listeners.
    connect(container, &QObject::destroyed, this, [this] {
        (void)m_motion.release();
        (void)m_textScale.release();
    });
}

// Ends both subscriptions while the registry lives; after its destroyed signal the pointers are
// already empty.
QmlAccessibilitySettings::~QmlAccessibilitySettings() = default;

QmlAccessibilitySettings *QmlAccessibilitySettings::create(QQmlEngine *engine, QJSEngine *)
{
    return new QmlAccessibilitySettings(containerForEngine(engine));
}

void QmlAccessibilitySettings::setReducedMotion(bool reduced)
{
    if (reduced == m_reducedMotion)
        return;
    m_reducedMotion = reduced;
    Q_EMIT reducedMotionChanged();
}

void QmlAccessibilitySettings::setTextScaleFactor(double factor)
{
    // A relative comparison: rounding noise raises no signal, a step from 1.0 to 1.25 does.
    if (qFuzzyCompare(factor, m_textScaleFactor))
        return;
    m_textScaleFactor = factor;
    Q_EMIT textScaleFactorChanged();
}

} // namespace melodeck
