#pragma once

#include "registry/provider.h"

#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QUrl>
#include <QVariantMap>

#include <memory>

namespace melodeck {

// The root navigator of the engine that shows this registry's screens, reached through the
// design system's `NavigatorKey` (the root view hands it its StackView). The start screen
// tells it the engine when it is created.
class RootNavigator
{
public:
    void setEngine(QQmlEngine *engine)
    {
        m_engine = engine;
        m_key.clear();
    }
    QQmlEngine *engine() const { return m_engine; }

    // The root StackView, or null while there is none.
    QQuickItem *navigator() const;
    // Pushes `screen` as an ordinary page route named `routeName` ("admin/dashboard"; empty:
    // unnamed) and returns the page; null without a navigator.
    QQuickItem *push(QQuickItem *stack, const QUrl &screen, const QVariantMap &properties = {},
                     const QString &routeName = {}) const;
    // Replaces the top route of `stack` with `screen` named `routeName` (the replaced route
    // ends without a result) and returns the page; null without a navigator.
    QQuickItem *replaceTop(QQuickItem *stack, const QUrl &screen,
                           const QVariantMap &properties = {}, const QString &routeName = {}) const;
    // Replaces every route of `stack` with `screen`, and closes every dialog, menu and page
    // layer open in its window: nothing of the previous stack stays reachable above it.
    void replaceAll(QQuickItem *stack, const QUrl &screen,
                    const QVariantMap &properties = {}) const;

    // Shows `screen` as a page over the dialogs open in the window of `stack` (a page pushed
    // on the stack would stay under them) and returns the page; the page goes once it reports
    // `finished`. Null without a navigator.
    QQuickItem *pushAboveDialogs(QQuickItem *stack, const QUrl &screen,
                                 const QVariantMap &properties = {},
                                 const QString &routeName = {}) const;

    // The name a page or dialog route was opened under; empty for an unnamed one.
    static QString routeNameOf(const QObject *route);
    // The dialog, menu and page-layer routes open in the window of `item`, top first (one
    // that is closing already is left out).
    static QList<QObject *> openDialogRoutes(const QQuickItem *item);
    // Closes one of them as its own close button would, with no result.
    static void closeDialogRoute(QObject *route);

    // Pops the top page of `stack` (no transition wait); false when it holds one page or none.
    static bool popPage(QQuickItem *stack);

    // The StackView that holds `page`, or null.
    static QQuickItem *stackOf(QObject *page);
    // Whether `item` is shown inside a dialog or another popup of its window (the overlay).
    static bool isInDialog(QObject *item);

private:
    QPointer<QQmlEngine> m_engine;
    mutable QPointer<QObject> m_key;
};

extern const Provider<std::shared_ptr<RootNavigator>> rootNavigatorProvider;

} // namespace melodeck
