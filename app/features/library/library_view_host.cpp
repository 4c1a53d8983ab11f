/*
 * Opens dialogs for C++ workflows and lets a coroutine wait for their result. openDialog announces
 * a LibraryDialogRequest by signal; the receiver shows the dialog and hands its route to attach,
 * and the route's finished signal or its destruction ends the request and resumes result().
 * showDialog runs this whole path, and the loading overlay and showDialogOnRootNavigator build on
 * the same requests.
 */
#include "features/library/library_view_host.h"

#include "components/deferred_loading_overlay_runner.h"
#include "features/auth/presentation/root_navigator.h"
#include "registry/provider_container.h"
#include "registry/qml_holder.h"

#include <QCoroSignal>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

using namespace Qt::StringLiterals;

namespace melodeck {

LibraryDialogRequest::LibraryDialogRequest(QUrl url, QVariantMap properties, QVariantMap options,
                                           QObject *parent)
    : QObject(parent), m_url(std::move(url)), m_properties(std::move(properties)),
      m_options(std::move(options))
{
}

void LibraryDialogRequest::attach(QObject *route)
{
    m_route = route;
    // No route means that no dialog opened; the request ends with an empty result so that a
    // waiting workflow is not left hanging.
    if (!route) {
        routeDestroyed();
        return;
    }
    // Connected by name because the route is known only as a QObject. The signature is checked at
    // run time, so the route must have a signal finished(QVariant).
    connect(route, SIGNAL(finished(QVariant)), this, SLOT(routeFinished(QVariant)));
    connect(route, &QObject::destroyed, this, &LibraryDialogRequest::routeDestroyed);
}

void LibraryDialogRequest::routeFinished(const QVariant &result)
{
    // A route usually finishes and is destroyed afterwards; the first event wins, so the
    // destruction does not replace the result with an empty one.
    if (m_finished)
        return;
    m_finished = true;
    m_result = result;
    // The workflow goes on from the next turn, not from inside the route's own signal.
    QMetaObject::invokeMethod(this, &LibraryDialogRequest::finished, Qt::QueuedConnection);
}

void LibraryDialogRequest::routeDestroyed()
{
    routeFinished(QVariant());
}

QCoro::Task<QVariant> LibraryDialogRequest::result()
{
    QPointer<LibraryDialogRequest> self(this);
    // A request that has already finished is not waited for, since its signal may have been
    // emitted before. `self` is checked afterwards because the request can be deleted during the
    // wait.
    if (!m_finished)
        co_await qCoro(this, &LibraryDialogRequest::finished);
    co_return self ? m_result : QVariant();
}

void LibraryViewHost::setCaller(QQuickItem *caller)
{
    if (m_caller == caller)
        return;
    m_caller = caller;
    Q_EMIT callerChanged();
}

ProviderContainer *LibraryViewHost::container() const
{
    QQmlEngine *engine = qmlEngine(this);
    // A view created without a QML context has no engine of its own and borrows its caller's.
    if (!engine && m_caller)
        engine = qmlEngine(m_caller);
    return engine ? containerForEngine(engine) : nullptr;
}

bool LibraryViewHost::shown() const
{
    return m_caller && m_caller->window() && m_caller->window()->isVisible();
}

LibraryDialogRequest *LibraryViewHost::openDialog(QUrl url, QVariantMap properties,
                                                  QVariantMap options)
{
    auto *request =
        new LibraryDialogRequest(std::move(url), std::move(properties), std::move(options), this);
    // A receiver of the signal may delete the request before the emit returns; the guard then
    // yields null instead of a dangling pointer.
    QPointer<LibraryDialogRequest> guard(request);
    Q_EMIT dialogRequested(request);
    return guard;
}

QCoro::Task<QVariant> LibraryViewHost::showDialog(QUrl url, QVariantMap properties,
                                                  QVariantMap options)
{
    QPointer<LibraryDialogRequest> request =
        openDialog(std::move(url), std::move(properties), std::move(options));
    if (!request)
        co_return QVariant();
    const QVariant result = co_await request->result();
    // Deleted later and not at once, because this coroutine can be resumed from inside the
    // request's own finished signal.
    if (request)
        request->deleteLater();
    co_return result;
}

std::unique_ptr<LoadingDialogPresenter> LibraryViewHost::loadingPresenter()
{
    // The runner is created and connected once, then reused by later calls.
    if (!m_loadingRunner) {
        // The overlay's dialog opens through this view like any other dialog.
        m_loadingRunner = new DeferredLoadingOverlayRunner(this);
        connect(m_loadingRunner, &DeferredLoadingOverlayRunner::dialogRequested, this,
                [this](LoadingDialogRequest *loading) {
                    LibraryDialogRequest *request = openDialog(
                        componentsDialog(u"PremiumLoadingDialog"_s),
                        {{u"controller"_s, QVariant::fromValue<QObject *>(loading->controller())}},
                        {{u"barrierDismissible"_s, false}});
                    // Nobody awaits this request, so it deletes itself when finished. Even if it
                    // ended inside openDialog, its signal is queued and this connection still
                    // comes in time.
                    if (request)
                        connect(request, &LibraryDialogRequest::finished, request,
                                &QObject::deleteLater);
                    loading->attach(request ? request->route() : nullptr);
                });
    }
    return makeQmlLoadingDialogPresenter(*m_loadingRunner, m_caller);
}

QUrl LibraryViewHost::componentsDialog(const QString &name)
{
    return QUrl(u"qrc:/Melodeck/Components/"_s + name + u".qml"_s);
}

QUrl LibraryViewHost::libraryDialog(const QString &name)
{
    return QUrl(u"qrc:/Melodeck/Library/"_s + name + u".qml"_s);
}

QCoro::Task<QVariant> showDialogOnRootNavigator(ProviderContainer &container, QUrl url,
                                                QVariantMap properties)
{
    QQuickItem *navigator = container.read(rootNavigatorProvider)->navigator();
    QQmlEngine *engine = navigator ? qmlEngine(navigator) : nullptr;
    if (!engine)
        co_return QVariant();
    // A library view opens the dialog, as it opens its own.
    QQmlComponent component(engine, QUrl(u"qrc:/Melodeck/Library/SongActions.qml"_s));
    const std::unique_ptr<QObject> object(component.create());
    auto *view = qobject_cast<LibraryViewHost *>(object.get());
    // Also covers a component that could not be created, as the cast of null is null.
    if (!view)
        co_return QVariant();
    view->setCaller(navigator);
    auto showing = view->showDialog(std::move(url), std::move(properties));
    // Awaited here and not just returned: `object` owns the view, and the view is the parent of
    // the request, so both must live in this frame until the dialog closes.
    co_return co_await showing;
}

} // namespace melodeck
