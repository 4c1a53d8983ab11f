/*
 * Takes a typed code through two steps: the repository exchanges it for a token pair, then
 * authProvider records the session with those tokens. Either step can fail, and each failure is
 * caught, turned into a translated message and published together with the error flag. The alive
 * guard is checked after each wait, before the state is touched again.
 */
#include "features/auth/application/otp_notifier.h"

#include "core/api_client_error.h"
#include "core/api_error_message.h"
#include "core/offline_error.h"
#include "features/auth/application/app_text_lookup.h"
#include "features/auth/application/auth_notifier.h"
#include "features/auth/data/auth_repository.h"
#include "features/auth/domain/email_rules.h"
#include "localization/translator.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// Rethrows the stored failure to learn its type: true for ApiClientError and types derived from
// it, false for anything else.
bool isClientError(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const ApiClientError &) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

QCoro::Task<bool> OtpNotifier::confirmOtp(QString email, QString code)
{
    auto alive = aliveGuard();
    const QString address = normalizeEmail(email);
    // Only the length is checked here; five or seven characters end in the error state without a
    // request, and six letters would still be sent.
    if (code.size() != 6) {
        setState(state().copyWith(std::nullopt, true, Tr::t(u"auth.otp_invalid_error"_s)));
        co_return false;
    }
    setState(state().copyWith(true, false));
    auto repository = ref().read(authRepositoryProvider);
    std::exception_ptr failure;
    TokenPair pair;
    try {
        pair = co_await repository->confirmOtp(address, code);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!alive)
        co_return false;
    if (failure) {
        // A client error is worded as a wrong code by default, while other failures get the
        // generic text.
        const QString fallback =
            Tr::t(isClientError(failure) ? u"auth.otp_invalid_error"_s : u"api_errors.generic"_s);
        setState(state().copyWith(false, true,
                                  buildApiErrorMessage(failure, fallback, appTextLookup())));
        co_return false;
    }
    // The error flag stays down while the session is being recorded; the closing update follows
    // only after login has ended.
    setState(state().copyWith(std::nullopt, false));
    try {
        co_await ref()
            .notifier(authProvider)
            .login(pair.accessToken(), address, pair.refreshToken());
    } catch (...) {
        failure = std::current_exception();
    }
    // The state can no longer be updated, but the caller still learns whether login went through.
    if (!alive)
        co_return !failure;
    if (failure) {
        // The code has been accepted by now, so the fallback speaks of the network or a general
        // problem and not of an invalid code.
        const QString fallback =
            Tr::t(isOfflineError(failure) ? u"api_errors.network"_s : u"api_errors.generic"_s);
        setState(state().copyWith(false, true,
                                  buildApiErrorMessage(failure, fallback, appTextLookup())));
        co_return false;
    }
    setState(state().copyWith(false, std::nullopt));
    co_return true;
}

void OtpNotifier::setError(bool hasError)
{
    if (state().hasError != hasError)
        setState(state().copyWith(std::nullopt, hasError));
}

const NotifierProvider<OtpNotifier> otpNotifierProvider{u"otpNotifierProvider"_s};

} // namespace melodeck
