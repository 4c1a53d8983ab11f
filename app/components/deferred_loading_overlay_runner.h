#pragma once

#include "components/deferred_loading_overlay_controller.h"

#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <QCoroTask>

namespace melodeck {

// One loading dialog the runner asked its view to open: the view opens it on `controller`
// and hands back the route, which the run closes (exactly that one) when it ends.
class LoadingDialogRequest : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(melodeck::DeferredLoadingOverlayController *controller READ controller CONSTANT)
public:
    explicit LoadingDialogRequest(DeferredLoadingOverlayController &controller,
                                  QObject *parent = nullptr);

    DeferredLoadingOverlayController *controller() const { return m_controller; }
    // The route: an object with `finish(result)` and the signal `finished(result)`.
    Q_INVOKABLE void attach(QObject *route);
    QCoro::Task<> close();

Q_SIGNALS:
    void closed();

private Q_SLOTS:
    void routeFinished();

private:
    QPointer<DeferredLoadingOverlayController> m_controller;
    QPointer<QObject> m_route;
    bool m_closed = false;
};

// Runs a screen's operation under the deferred loading overlay, on the registry's clock.
// LoadingOverlay.qml wraps it as runWithDeferredLoadingOverlay(...), a promise.
class DeferredLoadingOverlayRunner : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    using QObject::QObject;

    // `operation` gets the controller when `controlled`; its result (awaited when it is a
    // promise) goes to `resolve`, its error to `reject`, once the dialog has gone.
    Q_INVOKABLE void run(const QJSValue &operation, QQuickItem *caller,
                         const QVariantList &messages, bool controlled, const QJSValue &resolve,
                         const QJSValue &reject, int showDelayMs = 1000,
                         int minimumVisibleMs = 1000);

Q_SIGNALS:
    void dialogRequested(melodeck::LoadingDialogRequest *request);
};

} // namespace melodeck
