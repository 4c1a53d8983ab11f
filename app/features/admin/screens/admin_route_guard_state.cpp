/*
 * Turns the loss of the admin user id into the closing of the console. attached() subscribes to
 * the id and evaluates once; evaluate() publishes presence and, when the id is absent, queues
 * exit() for after the frame. exit() reads the id again before it takes off dialogs, then pages.
 */
#include "admin_route_guard_state.h"

#include "features/admin/application/admin_access.h"
#include "features/auth/presentation/root_navigator.h"

namespace melodeck {

AdminRouteGuardState::AdminRouteGuardState(QObject *parent) : ScreenState(parent) {}

AdminRouteGuardState::~AdminRouteGuardState() = default;

void AdminRouteGuardState::attached()
{
    m_subscription = registry()->listen(adminUiUserIdProvider,
                                        [this](const auto &, const auto &) { evaluate(); });
    evaluate();
}

void AdminRouteGuardState::evaluate()
{
    const bool present = registry() && registry()->read(adminUiUserIdProvider).has_value();
    if (present != m_present) {
        m_present = present;
        Q_EMIT presentChanged();
    }
    if (present || m_exitScheduled || !registry())
        return;
    m_exitScheduled = true;
    ++m_scheduledExits;
    // The state may be destroyed before the frame ends, so the callback holds a QPointer and not a
    // bare `this`.
    registry()->scheduler().afterFrame([self = QPointer<AdminRouteGuardState>(this)] {
        if (self)
            self->exit();
    });
}

void AdminRouteGuardState::exit()
{
    if (!registry())
        return;
    if (registry()->read(adminUiUserIdProvider)) {
        // Cleared before evaluate() so that a later absence can schedule an exit again.
        m_exitScheduled = false;
        evaluate();
        return;
    }
    const QPointer<QQuickItem> item = m_item;
    if (!item)
        return;
    // The console's dialogs first, from the top, up to the first route that is not one.
    for (QObject *route : RootNavigator::openDialogRoutes(item)) {
        if (!RootNavigator::routeNameOf(route).startsWith(QLatin1StringView(kDialogPrefix)))
            break;
        RootNavigator::closeDialogRoute(route);
    }
    // Then the console's pages on the navigator that shows this one.
    QQuickItem *stack = RootNavigator::stackOf(item);
    // With home, "admin/dashboard" and "admin/users/7" stacked, two pops reach depth 1 and home
    // stays. A refused pop must end the loop, or it would spin.
    while (stack && stack->property("depth").toInt() > 1) {
        const auto *top = stack->property("currentItem").value<QQuickItem *>();
        const QString name = RootNavigator::routeNameOf(top);
        if (!name.isEmpty() && !name.startsWith(QLatin1StringView(kPagePrefix)))
            break;
        if (!RootNavigator::popPage(stack))
            break;
    }
}

} // namespace melodeck
