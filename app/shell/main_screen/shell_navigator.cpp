/*
 * Puts the main screen's navigation on top of the root navigator's stack item. Pushes are passed
 * on with that stack, while the way back and the top route's name work on the stack's own QML
 * properties and methods. The stack is asked for again on each call and never kept, so a replaced
 * or absent one is noticed.
 */
#include "shell/main_screen/shell_navigator.h"

#include "features/auth/presentation/root_navigator.h"

#include <QJSValue>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

class RootShellNavigator final : public ShellNavigator
{
public:
    explicit RootShellNavigator(std::shared_ptr<RootNavigator> root) : m_root(std::move(root)) {}

    QObject *push(const QUrl &screen, const QVariantMap &properties) override
    {
        return m_root->push(m_root->navigator(), screen, properties);
    }
    QObject *pushNamed(const QUrl &screen, const QVariantMap &properties,
                       const QString &routeName) override
    {
        return m_root->push(m_root->navigator(), screen, properties, routeName);
    }

    void popToFirst() override
    {
        QQuickItem *stack = m_root->navigator();
        QQmlEngine *engine = stack ? qmlEngine(stack) : nullptr;
        // The depth counts the main screen, so 1 means nothing lies above it; a depth of 3 goes on
        // and ends at 1.
        if (!engine || stack->property("depth").toInt() <= 1)
            return;
        // A null target pops every route but the first.
        QJSValue target = engine->toScriptValue(static_cast<QObject *>(stack));
        target.property(u"pop"_s).callWithInstance(target, {QJSValue(QJSValue::NullValue)});
    }

    QString topRouteName() const override
    {
        QQuickItem *stack = m_root->navigator();
        // At depth 1 the current item is the main screen itself, whose name must not be reported
        // as a route above it.
        if (!stack || stack->property("depth").toInt() <= 1)
            return {};
        return RootNavigator::routeNameOf(stack->property("currentItem").value<QObject *>());
    }

private:
    std::shared_ptr<RootNavigator> m_root;
};

} // namespace

const Provider<std::shared_ptr<ShellNavigator>> shellNavigatorProvider{
    u"shellNavigatorProvider"_s, [](Ref &ref) -> std::shared_ptr<ShellNavigator> {
        return std::make_shared<RootShellNavigator>(ref.read(rootNavigatorProvider));
    }};

} // namespace melodeck
