/*
 * Waits for the auth provider and turns an exception into a signed-out state, so callers need no
 * error path; sessionCacheEmail then yields no e-mail for that state.
 */
#include "features/library/library_session.h"

#include "features/auth/application/auth_notifier.h"

namespace melodeck {

QCoro::Task<AuthState> currentSession(ProviderContainer &container)
{
    try {
        co_return co_await container.notifier(authProvider).future();
    } catch (...) {
        co_return AuthState::signedOut();
    }
}

std::optional<QString> sessionCacheEmail(const AuthState &session)
{
    if (!session.isAuthenticated)
        return std::nullopt;
    return session.email;
}

} // namespace melodeck
