#include "components/deferred_loading_overlay_runner.h"

#include "components/control_clock.h"
#include "components/deferred_loading_run.h"
#include "components/js_async_action.h"

#include <QCoroSignal>
#include <QQmlEngine>

namespace melodeck {

LoadingDialogRequest::LoadingDialogRequest(DeferredLoadingOverlayController &controller,
                                           QObject *parent)
    : QObject(parent), m_controller(&controller)
{
}

void LoadingDialogRequest::attach(QObject *route)
{
    m_route = route;
    if (!route) {
        routeFinished();
        return;
    }
    connect(route, SIGNAL(finished(QVariant)), this, SLOT(routeFinished()));
    connect(route, &QObject::destroyed, this, &LoadingDialogRequest::routeFinished);
}

void LoadingDialogRequest::routeFinished()
{
    if (m_closed)
        return;
    m_closed = true;
    Q_EMIT closed();
}

QCoro::Task<> LoadingDialogRequest::close()
{
    if (m_closed || !m_route)
        co_return;
    QPointer<LoadingDialogRequest> self(this);
    QMetaObject::invokeMethod(m_route, "finish", Q_ARG(QVariant, QVariant()));
    if (self && !m_closed)
        co_await qCoro(this, &LoadingDialogRequest::closed);
}

namespace {

class QmlLoadingDialogPresenter : public LoadingDialogPresenter
{
public:
    QmlLoadingDialogPresenter(DeferredLoadingOverlayRunner &runner, QQuickItem *caller)
        : m_runner(&runner), m_caller(caller)
    {
    }

    bool callerShown() const override { return m_caller && m_caller->window() && m_runner; }

    std::unique_ptr<Dialog> open(DeferredLoadingOverlayController &controller) override
    {
        auto *request = new LoadingDialogRequest(controller, m_runner);
        Q_EMIT m_runner->dialogRequested(request);
        return std::make_unique<RequestDialog>(request);
    }

private:
    class RequestDialog : public Dialog
    {
    public:
        explicit RequestDialog(LoadingDialogRequest *request) : m_request(request) {}
        ~RequestDialog() override
        {
            if (m_request)
                m_request->deleteLater();
        }
        QCoro::Task<> close() override
        {
            if (m_request)
                co_await m_request->close();
        }

    private:
        QPointer<LoadingDialogRequest> m_request;
    };

    QPointer<DeferredLoadingOverlayRunner> m_runner;
    QPointer<QQuickItem> m_caller;
};

QCoro::Task<> runOverlay(QPointer<DeferredLoadingOverlayRunner> runner, QJSValue operation,
                         QPointer<QQuickItem> caller, QList<DeferredLoadingMessage> messages,
                         bool controlled, QJSValue resolve, QJSValue reject,
                         DeferredLoadingOptions options)
{
    QJSEngine *engine = qjsEngine(runner);
    QmlLoadingDialogPresenter presenter(*runner, caller);
    try {
        const QJSValue result = co_await runWithControlledDeferredLoadingOverlay<QJSValue>(
            controlClock(runner), presenter,
            [engine, operation, controlled](DeferredLoadingOverlayController &controller) {
                QJSValueList arguments;
                if (controlled && engine) {
                    QJSEngine::setObjectOwnership(&controller, QJSEngine::CppOwnership);
                    arguments.append(engine->newQObject(&controller));
                }
                return jsAsyncCall(engine, operation, arguments);
            },
            std::move(messages), options);
        resolve.call({result});
    } catch (const std::exception &error) {
        reject.call({QJSValue(QString::fromUtf8(error.what()))});
    }
}

} // namespace

void DeferredLoadingOverlayRunner::run(const QJSValue &operation, QQuickItem *caller,
                                       const QVariantList &messages, bool controlled,
                                       const QJSValue &resolve, const QJSValue &reject,
                                       int showDelayMs, int minimumVisibleMs)
{
    runOverlay(this, operation, caller, deferredLoadingMessagesFromVariant(messages), controlled,
               resolve, reject, {Milliseconds(showDelayMs), Milliseconds(minimumVisibleMs)});
}

} // namespace melodeck
