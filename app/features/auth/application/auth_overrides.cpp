/*
 * Connects sign-in to the layers below it and to QML. The overrides supply a handler that ends
 * sessions and the e-mail of the current session, and the catalogue maps provider names to the
 * state holders.
 */
#include "features/auth/application/auth_overrides.h"

#include "core/session_end_handler.h"
#include "features/auth/application/apple_login_notifier.h"
#include "features/auth/application/auth_notifier.h"
#include "features/auth/application/auth_session_end_handler.h"
#include "features/auth/application/google_login_notifier.h"
#include "features/auth/application/login_notifier.h"
#include "features/auth/application/user_me_notifier.h"
#include "registry/qml_holder.h"
#include "theme/session_email_provider.h"

using namespace Qt::StringLiterals;

namespace melodeck {

std::vector<Override> authProviderOverrides()
{
    return {
        sessionEndHandlerProvider.overrideWith([](Ref &ref) -> std::shared_ptr<SessionEndHandler> {
            // The handler gets the container and not the Ref, because it looks up its providers
            // later, when a session has to end.
            return std::make_shared<AuthSessionEndHandler>(ref.container());
        }),
        sessionEmailProvider.overrideWith([](Ref &ref) -> std::optional<QString> {
            // Watched, so the e-mail follows each sign-in and sign-out. A session still loading
            // counts as signed out, and a signed-in one may still carry no e-mail.
            const AsyncValue<AuthState> session = ref.watch(authProvider);
            if (!session.hasValue() || !session.value().isAuthenticated)
                return std::nullopt;
            return session.value().email;
        }),
    };
}

void registerAuthQmlHolders()
{
    // The strings are the names QML asks for, so renaming one breaks the screens that use it.
    QmlHolderCatalog::addProvider(u"authProvider"_s, authProvider);
    QmlHolderCatalog::addProvider(u"userMeProvider"_s, userMeProvider);
    QmlHolderCatalog::addProvider(u"loginNotifierProvider"_s, loginNotifierProvider);
    QmlHolderCatalog::addProvider(u"googleLoginProvider"_s, googleLoginProvider);
    QmlHolderCatalog::addProvider(u"appleLoginProvider"_s, appleLoginProvider);
}

} // namespace melodeck
