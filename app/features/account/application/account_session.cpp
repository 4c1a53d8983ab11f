/*
 * Runs the two ways out of an account: a plain sign-out, and a deletion that ends in the same
 * sign-out. Both hold the container through a QPointer and test it again after a wait, because the
 * registry can be destroyed while a coroutine is suspended. Failures are caught step by step and
 * turned into log lines or an outcome, so a broken cleanup does not keep the user signed in.
 */
#include "features/account/application/account_session.h"

#include "components/app_toast_notifier.h"
#include "core/api_client_error.h"
#include "core/api_error_message.h"
#include "core/with_timeout.h"
#include "features/account/ports/device_notifications_port.h"
#include "features/auth/application/account_deletion.h"
#include "features/auth/application/app_text_lookup.h"
#include "features/auth/application/auth_notifier.h"
#include "features/auth/application/navigation_roots.h"
#include "features/auth/data/google_identity_client_provider.h"
#include "features/auth/data/user_repository.h"
#include "localization/translator.h"

#include <QLoggingCategory>

// The QtInfoMsg threshold keeps the qCDebug lines below silent unless logging rules enable them;
// the warning about a failed sign-out step is shown.
Q_LOGGING_CATEGORY(lcAccountSession, "melodeck.auth", QtInfoMsg)

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace melodeck {

namespace {

constexpr Milliseconds kUnregisterLimit = 2s;

// Gives the void cleanup a result, because withTimeout stores it in an optional: true means
// finished, an empty optional means the limit passed. Both parameters are taken by value, since
// the work may run on after the caller has stopped waiting.
QCoro::Task<bool> unregistered(std::function<QCoro::Task<void>(ProviderContainer &)> unregister,
                               QPointer<ProviderContainer> container)
{
    if (container) {
        auto work = unregister(*container);
        co_await work;
    }
    co_return true;
}

QString describe(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return u"unknown error"_s;
    }
}

// A failure without an HTTP status, such as an unreachable service, compares unequal to both codes
// and so counts as an ordinary failure.
bool isAuthorisationFailure(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const ApiClientError &error) {
        const std::optional<int> status = error.status();
        return status == 401 || status == 403;
    } catch (...) {
        return false;
    }
}

} // namespace

QCoro::Task<void> resetAuthSession(QPointer<ProviderContainer> container)
{
    if (!container)
        co_return;
    // Everything is read before the first wait: the registry may go while this runs.
    const auto unregister = container->read(deviceNotificationsPortProvider).unregisterForLogout;
    Clock &clock = container->clock();
    try {
        auto cleanup = unregistered(unregister, container);
        auto bounded = withTimeout(clock, kUnregisterLimit, std::move(cleanup));
        const std::optional<bool> done = co_await bounded;
        if (!done)
            qCDebug(lcAccountSession)
                << "[auth] Notification cleanup during logout failed: timed out after 2 s";
    } catch (...) {
        qCDebug(lcAccountSession).noquote()
            << u"[auth] Notification cleanup during logout failed: "_s +
                   describe(std::current_exception());
    }
    // The wait above can last up to two seconds, in which the registry may have gone; without it
    // there is no session holder left to sign out.
    if (!container)
        co_return;
    try {
        auto logout = container->notifier(authProvider).logout();
        co_await logout;
    } catch (...) {
        // The signed-out state is published whatever failed; the error names no token.
        qCWarning(lcAccountSession).noquote()
            << u"[auth] A sign-out step failed: "_s + describe(std::current_exception());
    }
    auto leave = resetToAuthRoot(container);
    co_await leave;
}

QCoro::Task<AccountDeletionOutcome> deleteAccountAndSignOut(QPointer<ProviderContainer> container)
{
    if (!container)
        co_return AccountDeletionOutcome::failed;
    // Read before the request starts.
    const auto repository = container->read(userRepositoryProvider);
    const auto google = container->read(googleIdentityClientProvider);
    // Each lambda holds its own copy of the pointer, so neither call needs the container once the
    // deletion is under way.
    std::function<QCoro::Task<void>()> deleteMe = [repository] { return repository->deleteMe(); };
    std::function<QCoro::Task<void>()> revoke = [google] { return google->disconnect(); };
    // A catch block cannot contain co_await, so the failure is kept here and handled after the
    // try, where the sign-out can be awaited.
    std::exception_ptr failure;
    try {
        auto deletion = deleteAccountWithGoogleCleanup(container->clock(), std::move(deleteMe),
                                                       std::move(revoke));
        co_await deletion;
    } catch (...) {
        failure = std::current_exception();
    }
    // With no registry left there is nobody to show a toast to and no session to reset; the caller
    // still learns how the request ended.
    if (!container)
        co_return failure ? AccountDeletionOutcome::failed : AccountDeletionOutcome::deleted;
    if (failure) {
        // A 401 or 403 means the service no longer accepts this session, so staying signed in
        // would be of no use. A 500, by contrast, falls through to the error toast and leaves the
        // session alone.
        if (isAuthorisationFailure(failure)) {
            auto reset = resetAuthSession(container);
            co_await reset;
            co_return AccountDeletionOutcome::signedOut;
        }
        container->notifier(appToastProvider)
            .showErrorToast(buildApiErrorMessage(
                failure, Tr::t(u"profile.actions.delete_account_failed"_s), appTextLookup()));
        co_return AccountDeletionOutcome::failed;
    }
    container->notifier(appToastProvider)
        .showSuccessToast(Tr::t(u"profile.actions.delete_account_success"_s));
    auto reset = resetAuthSession(container);
    co_await reset;
    co_return AccountDeletionOutcome::deleted;
}

} // namespace melodeck
