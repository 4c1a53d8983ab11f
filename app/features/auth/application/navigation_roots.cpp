/*
 * Swaps the whole navigation stack when a session begins or ends. Signing in waits for the current
 * user, applies that user's language, picks the target screen and replaces every route; signing
 * out goes back to the system's language and the login screen. A hand-over record shared through
 * the container keeps concurrent or repeated requests from navigating twice.
 */
#include "features/auth/application/navigation_roots.h"

#include "features/auth/application/app_text_lookup.h"
#include "features/auth/application/auth_notifier.h"
#include "features/auth/application/auth_screen_hooks.h"
#include "features/auth/application/interface_locale_sync.h"
#include "features/auth/application/notification_device_registration.h"
#include "features/auth/application/user_me_notifier.h"
#include "features/auth/domain/user_names.h"
#include "features/auth/presentation/auth_screen_urls.h"
#include "features/auth/presentation/root_navigator.h"
#include "localization/translator.h"

#include <QScopeGuard>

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
    // The language is switched before the login screen is put in place.
    syncPreAuthLocale(*container);
    root->replaceAll(stack, authScreenUrl(u"LoginScreen"_s));
}

namespace {

// Several screens watch the session and each asks for the hand-over; the first runs it,
// the others leave it to that one, and one sign-in reaches each screen once.
struct SignedInHandOver
{
    bool running = false;
    // Access token, a bar and the target address of the last hand-over; empty before the first.
    QString reached;
};

const Provider<std::shared_ptr<SignedInHandOver>> signedInHandOverProvider{
    u"signedInHandOverProvider"_s, [](Ref &) { return std::make_shared<SignedInHandOver>(); }};

} // namespace

QCoro::Task<void> resetToSignedInRoot(QPointer<ProviderContainer> container,
                                      QPointer<QObject> callingScreen)
{
    if (!container)
        co_return;
    const std::shared_ptr<SignedInHandOver> handOver = container->read(signedInHandOverProvider);
    if (handOver->running)
        co_return;
    handOver->running = true;
    // Clears the flag on every way out, including a failed user load, so that a later call can try
    // again. The captured pointer keeps the record alive even if the container goes first.
    const auto finished = qScopeGuard([handOver] { handOver->running = false; });
    const std::optional<UserResponse> user = co_await container->notifier(userMeProvider).future();
    // Both pointers turn null when their object is destroyed, which may have happened during the
    // wait.
    if (!callingScreen || !container)
        co_return;
    if (user)
        syncSignedInLocale(user->languageCode());
    const bool complete = user && hasBothNames(*user);
    const QUrl target =
        complete ? container->read(mainScreenUrlProvider) : authScreenUrl(u"AddNameScreen"_s);
    const auto session = container->notifier(authProvider).state().valueOrNull();
    // With token T, a user lacking a name reaches "T|add-name address"; once both names are there,
    // "T|main address" differs and goes through, while asking again for the main screen stops
    // below. A new token makes either screen reachable again.
    const QString reached =
        (session ? session->accessToken.value_or(QString()) : QString()) + u'|' + target.toString();
    if (reached == handOver->reached)
        co_return;
    handOver->reached = reached;
    // Comes after the repeat check, so a repeated request does not register again. The task is not
    // awaited and does not hold up navigation.
    if (complete)
        container->read(notificationDeviceRegistrationProvider)->registerAfterAuthentication();
    auto root = container->read(rootNavigatorProvider);
    QQuickItem *stack = root->navigator();
    // Without a root navigator, the stack holding the calling screen is used.
    if (!stack)
        stack = RootNavigator::stackOf(callingScreen);
    root->replaceAll(stack, target);
}

QCoro::Task<std::optional<QString>> tryResetToSignedInRoot(QPointer<ProviderContainer> container,
                                                           QPointer<QObject> callingScreen)
{
    std::exception_ptr failure;
    try {
        co_await resetToSignedInRoot(container, callingScreen);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure)
        co_return std::nullopt;
    co_return apiFailureMessage(failure);
}

} // namespace melodeck
