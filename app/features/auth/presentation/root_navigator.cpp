#include "features/auth/presentation/root_navigator.h"

#include <QJSValue>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

QJSValue call(QQmlEngine *engine, QQuickItem *stack, const char *method,
              const QJSValueList &arguments)
{
    QJSValue target = engine->toScriptValue(static_cast<QObject *>(stack));
    return target.property(QString::fromLatin1(method)).callWithInstance(target, arguments);
}

} // namespace

QQuickItem *RootNavigator::navigator() const
{
    if (!m_engine)
        return nullptr;
    const int type = qmlTypeId("Melodeck.Components", 1, 0, "NavigatorKey");
    if (type < 0)
        return nullptr;
    QObject *key = m_engine->singletonInstance<QObject *>(type);
    return key ? key->property("navigator").value<QQuickItem *>() : nullptr;
}

QQuickItem *RootNavigator::push(QQuickItem *stack, const QUrl &screen,
                                const QVariantMap &properties) const
{
    QQmlEngine *engine = stack ? qmlEngine(stack) : nullptr;
    if (!engine)
        return nullptr;
    const QJSValue page =
        call(engine, stack, "push",
             {engine->toScriptValue(screen.toString()), engine->toScriptValue(properties)});
    return qobject_cast<QQuickItem *>(page.toQObject());
}

void RootNavigator::replaceAll(QQuickItem *stack, const QUrl &screen,
                               const QVariantMap &properties) const
{
    QQmlEngine *engine = stack ? qmlEngine(stack) : nullptr;
    if (!engine)
        return;
    // A null target replaces every route on the stack.
    call(engine, stack, "replace",
         {QJSValue(QJSValue::NullValue), engine->toScriptValue(screen.toString()),
          engine->toScriptValue(properties)});
}

QQuickItem *RootNavigator::stackOf(QObject *page)
{
    auto *item = qobject_cast<QQuickItem *>(page);
    for (; item; item = item->parentItem()) {
        if (item->inherits("QQuickStackView"))
            return item;
    }
    return nullptr;
}

const Provider<std::shared_ptr<RootNavigator>> rootNavigatorProvider{
    u"rootNavigatorProvider"_s, [](Ref &) { return std::make_shared<RootNavigator>(); }};

} // namespace melodeck
