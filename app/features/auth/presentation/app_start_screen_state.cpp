/*
 * Picks the first screen from the session and the current user, and publishes the choice to QML
 * through the changed signal. attached queues resolveStartup, which waits for the two providers in
 * turn and passes its outcome to finishResolve, the one place that ends loading and removes the
 * splash. The run number in m_generation ties them together: a run whose number is out of date
 * leaves the shown result alone. retry starts a new run, and the error texts are worked out from
 * the stored exception on request.
 */
#include "features/auth/presentation/app_start_screen_state.h"

#include "core/api_error_message.h"
#include "core/offline_error.h"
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
#include "registry/qml_holder.h"

using namespace Qt::StringLiterals;

namespace melodeck {

void AppStartScreenState::attached()
{
    registry()->read(rootNavigatorProvider)->setEngine(qmlEngine(this));
    QPointer<AppStartScreenState> self(this);
    QPointer<ProviderContainer> container = registry();
    // The hook is posted ahead of the start-up decision. Each task tests its own QPointer, because
    // the container or this screen may be gone when it runs.
    registry()->scheduler().post([container] {
        if (container)
            container->read(startScreenHookProvider)(*container);
    });
    registry()->scheduler().post([self] {
        if (self)
            self->resolveStartup();
    });
}

QCoro::Task<void> AppStartScreenState::resolveStartup()
{
    QPointer<AppStartScreenState> self(this);
    QPointer<ProviderContainer> container = registry();
    if (!container)
        co_return;
    const int generation = ++m_generation;
    m_loading = true;
    m_error = nullptr;
    m_resolvedScreen.clear();
    Q_EMIT changed();
    // Tested after each wait, since the screen or container may have gone or a newer run begun. If
    // retry is called while run 1 waits, m_generation becomes 2 and run 1 returns without touching
    // the result of run 2.
    const auto current = [&] { return self && container && generation == m_generation; };
    try {
        const AuthState session = co_await container->notifier(authProvider).future();
        if (!current())
            co_return;
        if (!session.isAuthenticated) {
            syncPreAuthLocale(*container);
            finishResolve(generation, authScreenUrl(u"LoginScreen"_s));
            co_return;
        }
        const std::optional<UserResponse> user =
            co_await container->notifier(userMeProvider).future();
        if (!current())
            co_return;
        // An active session without a user ends at the login screen too, just like no session.
        if (!user) {
            syncPreAuthLocale(*container);
            finishResolve(generation, authScreenUrl(u"LoginScreen"_s));
            co_return;
        }
        syncSignedInLocale(user->languageCode());
        if (!hasBothNames(*user)) {
            finishResolve(generation, authScreenUrl(u"AddNameScreen"_s));
            co_return;
        }
        // Reached only with a session, a user and both names; the other outcomes return earlier
        // and register no device here.
        container->read(notificationDeviceRegistrationProvider)->registerAfterAuthentication();
        finishResolve(generation, container->read(mainScreenUrlProvider));
    } catch (...) {
        // A failed wait of an older run lands here as well, and finishResolve drops it by its
        // number.
        if (self)
            finishResolve(generation, QUrl(), std::current_exception());
    }
}

void AppStartScreenState::finishResolve(int generation, const QUrl &screen,
                                        std::exception_ptr error)
{
    if (!registry() || generation != m_generation)
        return;
    // On failure the address is empty, and that together with m_loading being false is what lets
    // errorTitle and errorMessage return text.
    m_resolvedScreen = screen;
    m_error = error;
    m_loading = false;
    Q_EMIT changed();
    registry()->read(splashRemoverProvider)();
}

void AppStartScreenState::retry()
{
    if (!registry())
        return;
    registry()->invalidate(userMeProvider);
    registry()->invalidate(authProvider);
    resolveStartup();
}

QString AppStartScreenState::errorTitle() const
{
    if (m_loading || !m_resolvedScreen.isEmpty())
        return {};
    return m_error && isOfflineError(m_error) ? Tr::t(u"auth.startup_offline_title"_s)
                                              : Tr::t(u"auth.session_check_failed_title"_s);
}

QString AppStartScreenState::errorMessage() const
{
    if (m_loading || !m_resolvedScreen.isEmpty())
        return {};
    if (m_error && isOfflineError(m_error))
        return Tr::t(u"auth.startup_offline_message"_s);
    const QString fallback = Tr::t(u"auth.startup_failed_message"_s);
    return m_error ? buildApiErrorMessage(m_error, fallback, appTextLookup()) : fallback;
}

} // namespace melodeck
