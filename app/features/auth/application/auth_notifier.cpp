#include "features/auth/application/auth_notifier.h"

#include "core/device_identity_service.h"
#include "core/secure_storage_service.h"
#include "features/auth/application/notification_tap_navigation.h"
#include "features/auth/data/google_identity_client_provider.h"
#include "features/auth/data/user_me_cache_key.h"
#include "features/auth/domain/email_rules.h"
#include "preferences/shared_preferences_provider.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

const auto kUserMeCacheKey = u"user_me_cache"_s;

} // namespace

QCoro::Task<AuthState> AuthNotifier::build()
{
    auto tokens = ref().read(secureStorageServiceProvider);
    // Read before the credential store answers: the program may end meanwhile, and the
    // preferences with it.
    const std::optional<QString> email = normalizeOptionalEmail(
        ref().read(sharedPreferencesProvider)->getString(QString::fromLatin1(emailPreference)));
    // Both reads go out at once: at start-up they run while the engine loads the first
    // screen, and neither waits for the UI thread to hand over the other.
    auto accessRead = tokens->getAccessToken();
    auto refreshRead = tokens->getRefreshToken();
    const std::optional<QString> accessToken = co_await accessRead;
    const std::optional<QString> refreshToken = co_await refreshRead;
    if (!accessToken || accessToken->isEmpty())
        co_return AuthState::signedOut();
    co_return AuthState{true, accessToken, refreshToken, email};
}

QCoro::Task<void> AuthNotifier::login(QString accessToken, QString email, QString refreshToken)
{
    auto alive = aliveGuard();
    const QString normalized = normalizeEmail(email);
    auto tokens = ref().read(secureStorageServiceProvider);
    PreferencesStore *preferences = ref().read(sharedPreferencesProvider);
    co_await tokens->saveTokens(accessToken, refreshToken);
    preferences->setString(QString::fromLatin1(emailPreference), normalized);
    if (!alive)
        co_return;
    setState(AsyncValue<AuthState>::data(AuthState{true, accessToken, refreshToken, normalized}));
}

QCoro::Task<void> AuthNotifier::logout()
{
    auto alive = aliveGuard();
    // Everything is taken up front: the steps run to their end even if the holder goes.
    const auto clearNotificationCommand = ref().read(notificationTapNavigationClearProvider);
    auto tokens = ref().read(secureStorageServiceProvider);
    PreferencesStore *preferences = ref().read(sharedPreferencesProvider);
    const QString deviceId = ref().read(deviceIdProvider);
    auto google = ref().read(googleIdentityClientProvider);

    // Every step runs even when an earlier one fails, so that a failing credential store
    // never leaves the other half of the session behind; the first failure is passed on.
    std::exception_ptr failure;
    const auto remember = [&failure] {
        if (!failure)
            failure = std::current_exception();
    };
    try {
        clearNotificationCommand();
    } catch (...) {
        remember();
    }
    try {
        co_await tokens->deleteTokens();
    } catch (...) {
        remember();
    }
    try {
        const QString emailKey = QString::fromLatin1(emailPreference);
        const std::optional<QString> email =
            normalizeOptionalEmail(preferences->getString(emailKey));
        preferences->remove(emailKey);
        preferences->remove(kUserMeCacheKey);
        if (email)
            preferences->remove(kUserMeCacheKey + u':' + *email);
        // The current user's record is kept under a key that also carries the device id.
        preferences->remove(userMeCacheKey(email, deviceId));
    } catch (...) {
        remember();
    }
    if (alive)
        setState(AsyncValue<AuthState>::data(AuthState::signedOut()));
    try {
        co_await google->signOut();
    } catch (...) {
        remember();
    }
    if (failure)
        std::rethrow_exception(failure);
}

bool AuthNotifier::isAuthenticated() const
{
    const auto &value = state().valueOrNull();
    return value && value->isAuthenticated;
}

QString AuthNotifier::email() const
{
    const auto &value = state().valueOrNull();
    return value && value->email ? *value->email : QString();
}

const NotifierProvider<AuthNotifier> authProvider{u"authProvider"_s};

} // namespace melodeck
