#include "features/auth/presentation/root_navigator.h"

#include <QJSValue>
#include <QQmlComponent>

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
    return m_key ? m_key->property("navigator").value<QQuickItem *>() : nullptr;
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
    while (page && !qobject_cast<QQuickItem *>(page))
        page = page->parent();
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
