#pragma once

#include "registry/subscription.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QQmlEngine;
class QJSEngine;

namespace melodeck {

class ProviderContainer;

// For the motion rules: Rendering.steadyLoops, following the engine's registry (false
// without one).
class QmlRendering : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Rendering)
    QML_SINGLETON
    Q_PROPERTY(bool steadyLoops READ steadyLoops NOTIFY steadyLoopsChanged)
public:
    explicit QmlRendering(ProviderContainer *container, QObject *parent = nullptr);
    ~QmlRendering() override;
    static QmlRendering *create(QQmlEngine *engine, QJSEngine *);

    bool steadyLoops() const { return m_steadyLoops; }

Q_SIGNALS:
    void steadyLoopsChanged();

private:
    bool m_steadyLoops = false;
    // Released with the registry's consent only while it lives.
    std::unique_ptr<Subscription> m_subscription;
};

} // namespace melodeck
