/*
 * Connects a deferred loading run to a QML view. The runner's start creates a job and launches
 * runOverlay, a coroutine that waits for the view to report through succeed or fail while
 * DeferredLoadingRun decides whether a dialog opens. The dialog is asked for through
 * dialogRequested; the view attaches its route to the request, and the run closes that route
 * before the job emits finished.
 */
#include "components/deferred_loading_overlay_runner.h"

#include "components/control_clock.h"
#include "components/deferred_loading_run.h"
#include "components/finish_on_next_turn.h"
#include "components/js_async_action.h"

#include <QJSEngine>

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
    // A null route counts as a dialog already closed, so a later close returns at once instead of
    // waiting.
    m_route = route;
    if (!route) {
        routeFinished();
        return;
    }
    // The string-based connect reaches a signal declared in QML, which has no C++ member pointer.
    // The destroyed connection covers a route deleted without finishing.
    connect(route, SIGNAL(finished(QVariant)), this, SLOT(routeFinished()));
    connect(route, &QObject::destroyed, this, &LoadingDialogRequest::routeFinished);
}

void LoadingDialogRequest::routeFinished()
{
    // One route can send both finished and destroyed; only the first leads to closed.
    if (m_closed)
        return;
    m_closed = true;
    // The run goes on from the next turn, not from inside the route's own signal.
    QMetaObject::invokeMethod(this, &LoadingDialogRequest::closed, Qt::QueuedConnection);
}

QCoro::Task<> LoadingDialogRequest::close()
{
    // Once m_closed is set, the closed signal may already have been emitted, and waiting for it
    // could then last forever.
    if (m_closed || !m_route)
        co_return;
    // The route's finish runs view code that may delete this request, hence the check before the
    // wait. Even if the route finishes inside that call, closed is queued and so arrives after the
    // wait has begun.
    QPointer<LoadingDialogRequest> self(this);
    QMetaObject::invokeMethod(m_route, "finish", Q_ARG(QVariant, QVariant()));
    if (self)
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

    // An item that has been removed from its window counts as not shown, so no dialog opens for
    // it.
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
        // Guarded because the request is also a child of the runner and is deleted with it.
        QPointer<LoadingDialogRequest> m_request;
    };

    QPointer<DeferredLoadingOverlayRunner> m_runner;
    QPointer<QQuickItem> m_caller;
};

// The job belongs to the runner and goes only at the end of this run.
QCoro::Task<> runOverlay(DeferredLoadingOverlayRunner *runner, DeferredLoadingJob *job,
                         QPointer<QQuickItem> caller, QList<DeferredLoadingMessage> messages,
                         DeferredLoadingOptions options)
{
    QmlLoadingDialogPresenter presenter(*runner, caller);
    // Named before the co_await: a temporary with a destructor inside the awaited
    // expression is destroyed twice by this compiler.
    std::function<QCoro::Task<QJSValue>(DeferredLoadingOverlayController &)> operation =
        [job](DeferredLoadingOverlayController &controller) -> QCoro::Task<QJSValue> {
        // QCoro tasks start eagerly, so this runs before start returns and the view finds the
        // controller on the job it receives.
        job->setController(&controller);
        co_return co_await job->outcome();
    };
    try {
        co_await runWithControlledDeferredLoadingOverlay<QJSValue>(
            controlClock(runner), presenter, operation, std::move(messages), options);
    } catch (const std::exception &) {
        // The job holds the error for its view.
    }
    finishOnNextTurn(job, &DeferredLoadingJob::finished);
}

} // namespace

std::unique_ptr<LoadingDialogPresenter>
makeQmlLoadingDialogPresenter(DeferredLoadingOverlayRunner &runner, QQuickItem *caller)
{
    return std::make_unique<QmlLoadingDialogPresenter>(runner, caller);
}

void DeferredLoadingJob::succeed(const QJSValue &value)
{
    // The first report wins; a later succeed or fail is ignored.
    if (m_settled)
        return;
    m_settled = true;
    m_value = value;
    QMetaObject::invokeMethod(this, &DeferredLoadingJob::settledChanged, Qt::QueuedConnection);
}

void DeferredLoadingJob::fail(const QString &error)
{
    if (m_settled)
        return;
    m_settled = true;
    m_failed = true;
    m_error = error;
    QMetaObject::invokeMethod(this, &DeferredLoadingJob::settledChanged, Qt::QueuedConnection);
}

QCoro::Task<QJSValue> DeferredLoadingJob::outcome()
{
    // The flag is set before the signal is queued, so a report made before this call is picked up
    // without waiting.
    if (!m_settled)
        co_await qCoro(this, &DeferredLoadingJob::settledChanged);
    if (m_failed)
        throw JsActionError(m_error.toStdString());
    // A copy: co_return of a member would move out of it.
    co_return QJSValue(m_value);
}

DeferredLoadingJob *DeferredLoadingOverlayRunner::start(QQuickItem *caller,
                                                        const QVariantList &messages,
                                                        int showDelayMs, int minimumVisibleMs)
{
    auto *job = new DeferredLoadingJob(this);
    // Keeps the QML garbage collector from deleting a job that the coroutine still uses through a
    // raw pointer.
    QJSEngine::setObjectOwnership(job, QJSEngine::CppOwnership);
    runOverlay(this, job, caller, deferredLoadingMessagesFromVariant(messages),
               {Milliseconds(showDelayMs), Milliseconds(minimumVisibleMs)});
    return job;
}

} // namespace melodeck
