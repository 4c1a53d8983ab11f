#pragma once

#include "registry/subscription.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QQmlEngine;
class QJSEngine;

namespace melodeck {

class ProviderContainer;

// For screens: AccessibilitySettings.reducedMotion (animations take duration 0) and
// AccessibilitySettings.textScaleFactor, following the engine's registry. Without a
// registry: motion on, text at 1.0.
class QmlAccessibilitySettings : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(AccessibilitySettings)
    QML_SINGLETON
    Q_PROPERTY(bool reducedMotion READ reducedMotion NOTIFY reducedMotionChanged)
    Q_PROPERTY(double textScaleFactor READ textScaleFactor NOTIFY textScaleFactorChanged)
public:
    explicit QmlAccessibilitySettings(ProviderContainer *container, QObject *parent = nullptr);
    ~QmlAccessibilitySettings() override;
    static QmlAccessibilitySettings *create(QQmlEngine *engine, QJSEngine *);

    bool reducedMotion() const { return m_reducedMotion; }
    double textScaleFactor() const { return m_textScaleFactor; }

Q_SIGNALS:
    void reducedMotionChanged();
    void textScaleFactorChanged();

private:
    void setReducedMotion(bool reduced);
    void setTextScaleFactor(double factor);

    bool m_reducedMotion = false;
    double m_textScaleFactor = 1.0;
    // Released with the registry's consent only while it lives; see the destructor.
    std::unique_ptr<Subscription> m_motion;
    std::unique_ptr<Subscription> m_textScale;
};

} // namespace melodeck
