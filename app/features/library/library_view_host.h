#pragma once

#include "components/loading_dialog_presenter.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace melodeck {

class DeferredLoadingOverlayRunner;
class ProviderContainer;

// One dialog a workflow asked its view to open: the view opens `url` with `properties` and
// `options` through AppDialogs.open and hands back the route.
class LibraryDialogRequest : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QUrl url READ url CONSTANT)
    Q_PROPERTY(QVariantMap properties READ properties CONSTANT)
    Q_PROPERTY(QVariantMap options READ options CONSTANT)
public:
    LibraryDialogRequest(QUrl url, QVariantMap properties, QVariantMap options, QObject *parent);

    QUrl url() const { return m_url; }
    QVariantMap properties() const { return m_properties; }
    QVariantMap options() const { return m_options; }

    // The route: an object with `finish(result)` and the signal `finished(result)`; null
    // when nothing opened.
    Q_INVOKABLE void attach(QObject *route);
    // The value the dialog closed with; invalid for none.
    QCoro::Task<QVariant> result();
    QObject *route() const { return m_route; }

Q_SIGNALS:
    void finished();

private Q_SLOTS:
    void routeFinished(const QVariant &result);
    void routeDestroyed();

private:
    QUrl m_url;
    QVariantMap m_properties;
    QVariantMap m_options;
    QPointer<QObject> m_route;
    QVariant m_result;
    bool m_finished = false;
};

// The view a library workflow runs from: whether it is still shown, its registry, and the
// dialogs and loading overlay it opens on the root navigator. The QML side answers
// `dialogRequested` with `request.attach(AppDialogs.open(...))`.
class LibraryViewHost : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *caller READ caller WRITE setCaller NOTIFY callerChanged)
public:
    using QObject::QObject;

    QQuickItem *caller() const { return m_caller; }
    void setCaller(QQuickItem *caller);

    // The engine's registry; null outside an engine.
    ProviderContainer *container() const;
    // The calling view is still on a visible window.
    virtual bool shown() const;

    // Opens a dialog and waits for the value it closed with (invalid for none, and when
    // nothing could open).
    QCoro::Task<QVariant> showDialog(QUrl url, QVariantMap properties, QVariantMap options = {});
    // Opens a dialog and gives its request, to close it from here.
    LibraryDialogRequest *openDialog(QUrl url, QVariantMap properties, QVariantMap options = {});
    // The deferred loading overlay's dialog, opened through this view.
    std::unique_ptr<LoadingDialogPresenter> loadingPresenter();

    static QUrl componentsDialog(const QString &name);
    static QUrl libraryDialog(const QString &name);

Q_SIGNALS:
    void callerChanged();
    void dialogRequested(melodeck::LibraryDialogRequest *request);

private:
    QPointer<QQuickItem> m_caller;
    DeferredLoadingOverlayRunner *m_loadingRunner = nullptr;
};

// Opens a dialog on the registry's root navigator, as a library view does, and waits for
// the value it closed with (invalid for none, and when nothing could open).
QCoro::Task<QVariant> showDialogOnRootNavigator(ProviderContainer &container, QUrl url,
                                                QVariantMap properties);

} // namespace melodeck
