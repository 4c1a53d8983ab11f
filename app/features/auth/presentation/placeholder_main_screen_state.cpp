/*
 * Copies the user holder's name and e-mail into members the view reads, and signs out in a fixed
 * order: notifications are unregistered first, then the session is logged out, then the login
 * screen replaces the routes.
 */
#include "features/auth/presentation/placeholder_main_screen_state.h"

#include "features/auth/application/auth_notifier.h"
#include "features/auth/application/navigation_roots.h"
#include "features/auth/application/notification_device_registration.h"
#include "features/auth/application/user_me_notifier.h"

namespace melodeck {

void PlaceholderMainScreenState::attached()
{
    m_subscription =
        registry()->listen(userMeProvider, [this](const auto &, const auto &) { readUser(); });
    readUser();
}

void PlaceholderMainScreenState::readUser()
{
    const auto &holder = registry()->notifier(userMeProvider);
    m_displayName = holder.displayName();
    m_email = holder.email();
    Q_EMIT changed();
}

QCoro::Task<void> PlaceholderMainScreenState::signOutAndLeave()
{
    // This screen may be destroyed during one of the awaits below, so members are touched after
    // them only through this pointer.
    QPointer<PlaceholderMainScreenState> self(this);
    QPointer<ProviderContainer> container = registry();
    if (!container || m_signingOut)
        co_return;
    // Set before the first await, so a second signOut() during the sequence returns at the check
    // above.
    m_signingOut = true;
    Q_EMIT changed();
    auto cleanup = unregisterNotificationsForLogout(*container);
    co_await cleanup;
    if (!container)
        co_return;
    try {
        co_await container->notifier(authProvider).logout();
    } catch (...) {
        // Whatever was removed stays removed; the user still leaves for the login screen.
    }
    co_await resetToAuthRoot(container);
    if (self) {
        m_signingOut = false;
        Q_EMIT changed();
    }
}

} // namespace melodeck
