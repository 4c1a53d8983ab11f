#include "features/auth/application/navigation_roots.h"

#include "features/auth/application/auth_screen_hooks.h"
#include "features/auth/application/interface_locale_sync.h"
#include "features/auth/application/notification_device_registration.h"
#include "features/auth/application/user_me_notifier.h"
#include "features/auth/domain/user_names.h"
#include "features/auth/presentation/auth_screen_urls.h"
#include "features/auth/presentation/root_navigator.h"

using namespace Qt::StringLiterals;

namespace melodeck {

QCoro::Task<void> resetToAuthRoot(QPointer<ProviderContainer> container)
{
    if (!container)
        co_return;
    auto root = container->read(rootNavigatorProvider);
    QQuickItem *stack = root->navigator();
    if (!stack)
        co_return;
    syncPreAuthLocale(*container);
    root->replaceAll(stack, authScreenUrl(u"LoginScreen"_s));
}

QCoro::Task<void> resetToSignedInRoot(QPointer<ProviderContainer> container,
                                      QPointer<QObject> callingScreen)
{
    if (!container)
        co_return;
    const std::optional<UserResponse> user = co_await container->notifier(userMeProvider).future();
    if (!callingScreen || !container)
        co_return;
    if (user)
        syncSignedInLocale(user->languageCode());
    const bool complete = user && hasBothNames(*user);
    const QUrl target =
        complete ? container->read(mainScreenUrlProvider) : authScreenUrl(u"AddNameScreen"_s);
    if (complete)
        container->read(notificationDeviceRegistrationProvider)->registerAfterAuthentication();
    auto root = container->read(rootNavigatorProvider);
    QQuickItem *stack = root->navigator();
    if (!stack)
        stack = RootNavigator::stackOf(callingScreen);
    root->replaceAll(stack, target);
}

} // namespace melodeck
