#include "features/auth/application/auth_session_end_handler.h"

#include "features/auth/application/auth_notifier.h"
#include "features/auth/application/navigation_roots.h"

namespace melodeck {

QCoro::Task<void> AuthSessionEndHandler::logout()
{
    if (!m_container)
        co_return;
    co_await m_container->notifier(authProvider).logout();
}

QCoro::Task<void> AuthSessionEndHandler::resetToAuthRoot()
{
    co_await melodeck::resetToAuthRoot(m_container);
}

} // namespace melodeck
