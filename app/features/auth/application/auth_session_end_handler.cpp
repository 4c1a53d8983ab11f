/*
 * Ends a session through a guarded pointer to the registry, which may be destroyed while a step is
 * awaited.
 */
#include "features/auth/application/auth_session_end_handler.h"

#include "features/auth/application/auth_notifier.h"
#include "features/auth/application/navigation_roots.h"
#include "features/auth/application/session_end_notice.h"

namespace melodeck {

QCoro::Task<void> AuthSessionEndHandler::logout()
{
    if (!m_container)
        co_return;
    // A local copy, so that nothing after the wait needs this handler to exist.
    QPointer<ProviderContainer> container = m_container;
    // Read before the sign-out, which clears the e-mail the notice needs.
    const QString email = container->notifier(authProvider).email();
    co_await container->notifier(authProvider).logout();
    if (container)
        container->read(sessionEndNoticeProvider)->record(email);
}

QCoro::Task<void> AuthSessionEndHandler::resetToAuthRoot()
{
    co_await melodeck::resetToAuthRoot(m_container);
}

} // namespace melodeck
