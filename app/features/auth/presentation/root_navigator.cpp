/*
 * Drives a QML StackView from C++ and finds the dialogs and menus lying over it. Navigation calls
 * take the stack from the caller, get its engine through qmlEngine() and invoke the StackView's
 * own script methods, so a null stack or one without an engine changes nothing. Popups are not on
 * the stack: they are found by walking the window's overlay, which replaceAll() does before it
 * swaps the routes. A route's name is a property on the page or layer object, written at opening
 * and read back by routeNameOf().
 */
#include "features/auth/presentation/root_navigator.h"

#include <QJSValue>
#include <QQmlComponent>
#include <QQuickWindow>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// Page and dialog routes carry their name under this property.
constexpr const char *kRouteName = "routeName";

// The stack is passed as the script's `this`. If the method is missing or throws, the result holds
// no QObject, so push() and replaceTop() return null.
QJSValue call(QQmlEngine *engine, QQuickItem *stack, const char *method,
              const QJSValueList &arguments)
{
    QJSValue target = engine->toScriptValue(static_cast<QObject *>(stack));
    return target.property(QString::fromLatin1(method)).callWithInstance(target, arguments);
}

// Every popup of the window shows its item in the window's overlay.
void closePopupsOver(QQuickItem *stack)
{
    QQuickWindow *window = stack->window();
    if (!window)
        return;
    // childItems() returns a list by value, so a popup that leaves the overlay while it closes
    // does not disturb the loops.
    const QList<QQuickItem *> layers = window->contentItem()->childItems();
    for (QQuickItem *layer : layers) {
        if (!layer->inherits("QQuickOverlay"))
            continue;
        const QList<QQuickItem *> shown = layer->childItems();
        for (QQuickItem *item : shown) {
            // A popup is not an item itself: the overlay holds its visual item, whose QObject
            // parent is the popup.
            QObject *popup = item->parent();
            if (popup && popup->inherits("QQuickPopup"))
                QMetaObject::invokeMethod(popup, "close");
        }
    }
}

} // namespace

QQuickItem *RootNavigator::navigator() const
{
    if (!m_engine)
        return nullptr;
    // Looked up once and kept until setEngine() clears it or the object dies. If the probe cannot
    // be created the key stays null, and the next call tries again.
    if (!m_key) {
        // NavigatorKey is a singleton written in QML: only QML code can name it.
        QQmlComponent probe(m_engine);
        probe.setData("import QtQml\nimport Melodeck.Components\nQtObject { readonly property var "
                      "key: NavigatorKey }",
                      QUrl());
        std::unique_ptr<QObject> instance(probe.create());
        if (instance)
            m_key = instance->property("key").value<QObject *>();
    }
    // The key is cached but its `navigator` is read on each call, so a StackView set or replaced
    // later is picked up.
    return m_key ? m_key->property("navigator").value<QQuickItem *>() : nullptr;
}

QQuickItem *RootNavigator::push(QQuickItem *stack, const QUrl &screen,
                                const QVariantMap &properties, const QString &routeName) const
{
    QQmlEngine *engine = stack ? qmlEngine(stack) : nullptr;
    if (!engine)
        return nullptr;
    const QJSValue page =
        call(engine, stack, "push",
             {engine->toScriptValue(screen.toString()), engine->toScriptValue(properties)});
    auto *item = qobject_cast<QQuickItem *>(page.toQObject());
    // The name arrives after the page is created, so the page's own creation code cannot read it
    // yet.
    if (item && !routeName.isEmpty())
        item->setProperty(kRouteName, routeName);
    return item;
}

QQuickItem *RootNavigator::replaceTop(QQuickItem *stack, const QUrl &screen,
                                      const QVariantMap &properties, const QString &routeName) const
{
    QQmlEngine *engine = stack ? qmlEngine(stack) : nullptr;
    if (!engine)
        return nullptr;
    const QJSValue page =
        call(engine, stack, "replace",
             {engine->toScriptValue(screen.toString()), engine->toScriptValue(properties)});
    auto *item = qobject_cast<QQuickItem *>(page.toQObject());
    if (item && !routeName.isEmpty())
        item->setProperty(kRouteName, routeName);
    return item;
}

void RootNavigator::replaceAll(QQuickItem *stack, const QUrl &screen,
                               const QVariantMap &properties) const
{
    QQmlEngine *engine = stack ? qmlEngine(stack) : nullptr;
    if (!engine)
        return;
    // Popups live in the overlay, outside the stack, so replacing the routes alone could leave
    // them showing over the new screen.
    closePopupsOver(stack);
    // A null target replaces every route on the stack.
    call(engine, stack, "replace",
         {QJSValue(QJSValue::NullValue), engine->toScriptValue(screen.toString()),
          engine->toScriptValue(properties)});
}

QQuickItem *RootNavigator::pushAboveDialogs(QQuickItem *stack, const QUrl &screen,
                                            const QVariantMap &properties,
                                            const QString &routeName) const
{
    QQmlEngine *engine = stack ? qmlEngine(stack) : nullptr;
    if (!engine)
        return nullptr;
    QQmlComponent component(engine, QUrl(u"qrc:/Melodeck/Components/AppPageLayer.qml"_s));
    // Creation is split in two so that the parent and route name are in place before
    // completeCreate() finishes the bindings and runs the completion handlers.
    QObject *layer = component.beginCreate(qmlContext(stack));
    if (!layer)
        return nullptr;
    // Owned by the navigator, whose window it opens in, as the dialog routes are; the layer
    // destroys itself once closed.
    layer->setParent(stack);
    // QML's destroy() is refused on objects owned by C++, so the layer needs this to destroy
    // itself. The parent set above keeps the garbage collector from taking it earlier.
    QQmlEngine::setObjectOwnership(layer, QQmlEngine::JavaScriptOwnership);
    layer->setProperty(kRouteName, routeName);
    component.completeCreate();
    QVariant page;
    // Untyped QML functions take and return QVariant, hence the wrapped arguments. If the call
    // fails, `page` stays invalid and the result is null.
    QMetaObject::invokeMethod(layer, "show", Q_RETURN_ARG(QVariant, page),
                              Q_ARG(QVariant, screen.toString()),
                              Q_ARG(QVariant, QVariant(properties)));
    return qobject_cast<QQuickItem *>(page.value<QObject *>());
}

QString RootNavigator::routeNameOf(const QObject *route)
{
    return route ? route->property(kRouteName).toString() : QString();
}

QList<QObject *> RootNavigator::openDialogRoutes(const QQuickItem *item)
{
    QList<QObject *> routes;
    QQuickWindow *window = item ? item->window() : nullptr;
    if (!window)
        return routes;
    const QList<QQuickItem *> layers = window->contentItem()->childItems();
    for (QQuickItem *layer : layers) {
        if (!layer->inherits("QQuickOverlay"))
            continue;
        const QList<QQuickItem *> shown = layer->childItems();
        for (QQuickItem *popupItem : shown) {
            QObject *popup = popupItem->parent();
            // A popup without a `finishing` property yields false here and is listed. Prepending
            // reverses the overlay's order: a dialog A followed by a menu B gives [B, A].
            if (popup && popup->inherits("QQuickPopup") && popup->property("visible").toBool() &&
                !popup->property("finishing").toBool())
                routes.prepend(popup);
        }
    }
    return routes;
}

void RootNavigator::closeDialogRoute(QObject *route)
{
    if (!route)
        return;
    // Routes that declare finish() end through it with an invalid QVariant, meaning no result;
    // plain popups have only close().
    if (route->metaObject()->indexOfMethod("finish(QVariant)") >= 0)
        QMetaObject::invokeMethod(route, "finish", Q_ARG(QVariant, QVariant()));
    else
        QMetaObject::invokeMethod(route, "close");
}

bool RootNavigator::popPage(QQuickItem *stack)
{
    QQmlEngine *engine = stack ? qmlEngine(stack) : nullptr;
    // The last page is never popped: depth 2 pops and returns true, depth 1 returns false.
    if (!engine || stack->property("depth").toInt() <= 1)
        return false;
    call(engine, stack, "pop", {});
    return true;
}

QQuickItem *RootNavigator::stackOf(QObject *page)
{
    // A non-visual object, such as a screen's state object, has no parentItem(), so the search
    // climbs QObject parents to the first item and follows visual parents from there. With nested
    // stacks the nearest one wins.
    while (page && !qobject_cast<QQuickItem *>(page))
        page = page->parent();
    auto *item = qobject_cast<QQuickItem *>(page);
    for (; item; item = item->parentItem()) {
        if (item->inherits("QQuickStackView"))
            return item;
    }
    return nullptr;
}

// Unlike stackOf(), this does not climb from a non-visual object: anything but an item gives
// false.
bool RootNavigator::isInDialog(QObject *item)
{
    auto *quickItem = qobject_cast<QQuickItem *>(item);
    for (; quickItem; quickItem = quickItem->parentItem()) {
        if (quickItem->inherits("QQuickOverlay"))
            return true;
    }
    return false;
}

// The navigator starts without an engine, so navigator() returns null until setEngine() has been
// called.
const Provider<std::shared_ptr<RootNavigator>> rootNavigatorProvider{
    u"rootNavigatorProvider"_s, [](Ref &) { return std::make_shared<RootNavigator>(); }};

} // namespace melodeck
