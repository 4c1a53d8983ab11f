#pragma once

#include "components/deferred_loading_overlay_controller.h"
#include "components/loading_dialog_presenter.h"

#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <QCoroTask>

#include <memory>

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

// One operation under the overlay, as its QML side sees it: the view runs the screen's
// function and reports how it ended through `succeed` or `fail`; `finished` follows once
// the dialog (if any) has gone, with `value` or `error`.
class DeferredLoadingJob : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(melodeck::DeferredLoadingOverlayController *controller READ controller CONSTANT)
    Q_PROPERTY(QString error READ error CONSTANT)
    Q_PROPERTY(bool failed READ failed CONSTANT)
public:
    using QObject::QObject;

    DeferredLoadingOverlayController *controller() const { return m_controller; }
    void setController(DeferredLoadingOverlayController *controller) { m_controller = controller; }
    Q_INVOKABLE QJSValue value() const { return m_value; }
    QString error() const { return m_error; }
    bool failed() const { return m_failed; }
    bool settled() const { return m_settled; }

    Q_INVOKABLE void succeed(const QJSValue &value);
    Q_INVOKABLE void fail(const QString &error);
    // Waits for succeed or fail; throws what fail reported.
    QCoro::Task<QJSValue> outcome();

Q_SIGNALS:
    void settledChanged();
    void finished();

private:
    QPointer<DeferredLoadingOverlayController> m_controller;
    QJSValue m_value;
    QString m_error;
    bool m_failed = false;
    bool m_settled = false;
};

// Runs a screen's operation under the deferred loading overlay, on the registry's clock.
// LoadingOverlay.qml wraps it as runWithDeferredLoadingOverlay(...), a promise.
class DeferredLoadingOverlayRunner : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    using QObject::QObject;

    // Starts the overlay's timing for an operation the view runs; the job reports its end.
    Q_INVOKABLE melodeck::DeferredLoadingJob *start(QQuickItem *caller,
                                                    const QVariantList &messages,
                                                    int showDelayMs = 1000,
                                                    int minimumVisibleMs = 1000);

Q_SIGNALS:
    void dialogRequested(melodeck::LoadingDialogRequest *request);
};

// A presenter whose dialogs the runner's view opens (through `dialogRequested`), for C++
// workflows that run their own operations under the overlay.
std::unique_ptr<LoadingDialogPresenter>
makeQmlLoadingDialogPresenter(DeferredLoadingOverlayRunner &runner, QQuickItem *caller);

} // namespace melodeck
