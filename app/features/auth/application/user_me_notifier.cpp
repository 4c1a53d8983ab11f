/*
 * Loads the current user once the session is known, applies the account's settings and keeps a
 * cached copy for offline starts. Build, refresh and the profile edits all write that cache before
 * the new user becomes visible, and its key is the session's e-mail address where there is one.
 * The state is an optional inside an async value, so "not loaded" and "loaded, but nobody signed
 * in" are different cases. Code that resumes after a wait checks that the holder still exists
 * before it goes on.
 */
#include "features/auth/application/user_me_notifier.h"

#include "core/device_identity_service.h"
#include "core/offline_error.h"
#include "features/auth/application/auth_notifier.h"
#include "features/auth/data/user_me_cache.h"
#include "features/auth/data/user_repository.h"
#include "features/auth/domain/user_record_copies.h"
#include "preferences/shared_preferences_provider.h"
#include "theme/button_theme_notifier.h"
#include "theme/remote_settings_applier.h"

using namespace Qt::StringLiterals;

namespace melodeck {

QCoro::Task<std::optional<UserResponse>> UserMeNotifier::build()
{
    auto alive = aliveGuard();
    // A changed device id rebuilds the user, since the cache is opened with that id.
    ref().watch(deviceIdProvider);
    auto &session = ref().notifier(authProvider);
    std::optional<AuthState> loaded;
    std::exception_ptr sessionFailure;
    try {
        loaded = co_await session.future();
    } catch (...) {
        sessionFailure = std::current_exception();
    }
    if (!alive)
        co_return std::nullopt;
    // Watched once loaded, so that loading it does not rebuild this holder a second time.
    ref().watch(authProvider);
    // Rethrown only after the watch above is in place, so a later session change can still rebuild
    // this holder after a failed load.
    if (sessionFailure)
        std::rethrow_exception(sessionFailure);
    if (!loaded->isAuthenticated)
        co_return std::nullopt;

    auto repository = ref().read(userRepositoryProvider);
    std::exception_ptr failure;
    try {
        UserResponse user = co_await repository->getMe();
        if (!alive)
            co_return std::nullopt;
        co_await applyAppSettings(user);
        if (!alive)
            co_return std::nullopt;
        // Written only after the settings were applied, so a failure there leaves the cache as it
        // was.
        cache().write(loaded->email ? loaded->email : user.email(), user);
        co_return user;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!alive)
        co_return std::nullopt;
    const std::optional<UserResponse> cached = cache().read(loaded->email);
    // The cached user stands in only for an offline failure; a refusal by the service, or an empty
    // cache, reaches the listeners as an error.
    if (!cached || !isOfflineError(failure))
        std::rethrow_exception(failure);
    // Done outside the handler because C++ does not allow co_await inside a catch block.
    co_await applyAppSettings(*cached);
    co_return cached;
}

// Fetches the user again without passing a failure to the caller: the value held before is
// returned instead, or nothing if there was none.
QCoro::Task<std::optional<UserResponse>> UserMeNotifier::refresh()
{
    auto alive = aliveGuard();
    // The outer optional is empty when no value has loaded; the inner one is empty when the loaded
    // value is "no user".
    const std::optional<std::optional<UserResponse>> previous = state().valueOrNull();
    try {
        UserResponse user = co_await ref().read(userRepositoryProvider)->getMe();
        if (!alive)
            co_return user;
        co_await applyAppSettings(user);
        if (!alive)
            co_return user;
        cache().write(cacheEmailFor(user), user);
        setState(AsyncValue<std::optional<UserResponse>>::data(user));
        co_return user;
    } catch (...) {
        // An error replaces the state only when there was no earlier value, so a failed refresh
        // does not take a loaded user off the screen.
        if (alive && !previous)
            setState(AsyncValue<std::optional<UserResponse>>::error(std::current_exception()));
    }
    co_return previous ? *previous : std::nullopt;
}

QCoro::Task<UserResponse> UserMeNotifier::updateMe(std::optional<QString> firstName,
                                                   std::optional<QString> lastName,
                                                   std::optional<QString> languageCode)
{
    auto repository = ref().read(userRepositoryProvider);
    // If the repository call throws, publishUpdate is not entered, so cache and state stay
    // unchanged and the caller gets the failure.
    co_return co_await publishUpdate(
        co_await repository->updateMe(firstName, lastName, languageCode));
}

QCoro::Task<UserResponse> UserMeNotifier::uploadProfilePhoto(QByteArray bytes, QString fileName)
{
    auto repository = ref().read(userRepositoryProvider);
    co_return co_await publishUpdate(co_await repository->uploadProfilePhoto(bytes, fileName));
}

QCoro::Task<UserResponse> UserMeNotifier::deleteProfilePhoto()
{
    auto repository = ref().read(userRepositoryProvider);
    co_return co_await publishUpdate(co_await repository->deleteProfilePhoto());
}

// Common end of the profile edits: combines the reply with the user already held, if any, through
// preserveCurrentAppSettings, then caches, publishes and returns the same result.
QCoro::Task<UserResponse> UserMeNotifier::publishUpdate(UserResponse reply)
{
    if (!mounted())
        co_return reply;
    const auto &current = state().valueOrNull();
    UserResponse user = current && *current ? preserveCurrentAppSettings(reply, **current) : reply;
    cache().write(cacheEmailFor(user), user);
    setState(AsyncValue<std::optional<UserResponse>>::data(user));
    co_return user;
}

QCoro::Task<void> UserMeNotifier::applyAppSettings(const UserResponse &user)
{
    if (!user.appSettings())
        co_return;
    // Guards the registry access after the first wait; if the holder is gone by then, the button
    // theme is left alone.
    auto alive = aliveGuard();
    const UserAppSettingsResponse settings = *user.appSettings();
    co_await ref().read(remoteSettingsApplierProvider)->applyRemoteSettings(settings);
    if (!alive)
        co_return;
    co_await ref().notifier(buttonThemeProvider).applyRemoteTheme(settings.appThemeIndex());
}

// The session's address comes first because build looks the cache up under it; if the account's
// own address is spelled differently, an entry stored under that one would be missed.
std::optional<QString> UserMeNotifier::cacheEmailFor(const UserResponse &user)
{
    const auto session = ref().read(authProvider).valueOrNull();
    if (session && session->email)
        return session->email;
    return user.email();
}

// Built anew for each use, so it works with the device id current at that moment.
UserMeCache UserMeNotifier::cache()
{
    return UserMeCache(*ref().read(sharedPreferencesProvider), ref().read(deviceIdProvider));
}

bool UserMeNotifier::hasUser() const
{
    const auto &value = state().valueOrNull();
    // Both layers must be filled: a loaded state without a user gives false, just like one not
    // loaded.
    return value && value->has_value();
}

QString UserMeNotifier::displayName() const
{
    const auto &value = state().valueOrNull();
    return value && *value ? (*value)->displayName() : QString();
}

QString UserMeNotifier::email() const
{
    const auto &value = state().valueOrNull();
    return value && *value ? (*value)->email().value_or(QString()) : QString();
}

const NotifierProvider<UserMeNotifier> userMeProvider{u"userMeProvider"_s};

} // namespace melodeck
