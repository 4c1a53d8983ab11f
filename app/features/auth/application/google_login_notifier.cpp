/*
 * Drives Google sign-in from identity token to stored session. signIn hands a token source to run,
 * which exchanges the token at the repository and passes the resulting pair to complete. If the
 * server first wants the e-mail confirmed, the token and address are kept as pending and a code is
 * requested; confirmEmail then repeats the exchange with that code. Each run takes a number from
 * m_runCounter and cancelling raises the counter, so a coroutine resuming after a wait asks
 * isCurrent before it touches the state.
 */
#include "features/auth/application/google_login_notifier.h"

#include "core/api_client_error.h"
#include "core/api_error_message.h"
#include "features/auth/application/auth_notifier.h"
#include "features/auth/data/auth_repository.h"
#include "features/auth/data/google_identity_client_provider.h"
#include "features/auth/domain/email_rules.h"
#include "features/auth/domain/google_login_error_key.h"
#include "features/auth/domain/melodeck_token_email.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// The address of a 409 that asks for the e-mail to be confirmed first, if this is one.
std::optional<QString> confirmationDemandAddress(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const ApiClientError &error) {
        // Status and code must both match; any other 409 is treated as an ordinary failure.
        if (error.status() != 409 ||
            apiErrorCode(failure) != u"AUTH_PROVIDER_EMAIL_CONFIRMATION_REQUIRED"_s)
            return std::nullopt;
    } catch (...) {
        return std::nullopt;
    }
    const auto params = apiErrorParams(failure);
    // Missing parameters, a value that is not a string and a blank address all give nullopt, so
    // the caller reports an error instead of requesting a code for no address.
    if (!params || !params->is_object())
        return std::nullopt;
    const auto email = params->find("email");
    if (email == params->end() || !email->is_string())
        return std::nullopt;
    const QString address = QString::fromStdString(email->get<std::string>()).trimmed();
    if (address.isEmpty())
        return std::nullopt;
    return address;
}

} // namespace

QCoro::Task<void> GoogleLoginNotifier::signIn(QString languageCode)
{
    auto client = ref().read(googleIdentityClientProvider);
    // Named, not a temporary inside the co_await: GCC 12 destroys such temporaries twice.
    TokenSource source = [client] { return client->authenticate(); };
    co_await run(std::move(source), languageCode);
}

QCoro::Task<void> GoogleLoginNotifier::run(TokenSource tokenSource, QString languageCode)
{
    // Refuses a second run while one is loading, and also while a token waits for confirmation:
    // that attempt must first complete, expire or be cancelled.
    if (state().isLoading || m_pendingIdToken)
        co_return;
    auto alive = aliveGuard();
    const int run = ++m_runCounter;
    m_languageCode = languageCode;
    // Set before the first wait, so a second call made meanwhile is turned away by the check
    // above.
    setState(GoogleLoginState{true, std::nullopt, std::nullopt});
    auto repository = ref().read(authRepositoryProvider);

    std::optional<QString> idToken;
    std::exception_ptr failure;
    try {
        idToken = co_await tokenSource();
        // No token is neither success nor failure: the exchange is skipped and the last step of
        // this method clears the loading flag.
        if (idToken && isCurrent(alive, run)) {
            const TokenPair pair = co_await repository->signInWithGoogle(*idToken, languageCode);
            if (isCurrent(alive, run))
                co_await complete(pair, run);
        }
    } catch (...) {
        // Only stored here, because C++ does not allow co_await inside a catch block.
        failure = std::current_exception();
    }
    // The token is still absent if the source itself threw, hence the empty fallback.
    if (failure && isCurrent(alive, run))
        co_await handleSignInFailure(failure, idToken.value_or(QString()), run);
    // Reached with the flag still set when no token came. After a failure the handler has already
    // cleared it, so the error it published is not overwritten.
    if (isCurrent(alive, run) && state().isLoading)
        publishIdle();
}

QCoro::Task<void> GoogleLoginNotifier::handleSignInFailure(std::exception_ptr failure,
                                                           QString idToken, int run)
{
    auto alive = aliveGuard();
    const auto address = confirmationDemandAddress(failure);
    if (!address) {
        setState(GoogleLoginState{false, googleLoginErrorKey(failure), std::nullopt});
        co_return;
    }
    auto repository = ref().read(authRepositoryProvider);
    std::exception_ptr requestFailure;
    try {
        // The code is requested before anything is marked pending. If the request fails, only its
        // error is shown and a new sign-in can start at once.
        co_await repository->requestOtp(*address, m_languageCode);
    } catch (...) {
        requestFailure = std::current_exception();
    }
    if (!isCurrent(alive, run))
        co_return;
    if (requestFailure) {
        setState(GoogleLoginState{false, googleLoginErrorKey(requestFailure), std::nullopt});
        co_return;
    }
    // The token is kept for confirmEmail and blocks run until it is dropped; the address in the
    // state shows that a code is awaited.
    m_pendingIdToken = idToken;
    m_pendingEmail = normalizeEmail(*address);
    setState(GoogleLoginState{false, std::nullopt, m_pendingEmail});
}

QCoro::Task<void> GoogleLoginNotifier::complete(TokenPair pair, int run)
{
    auto alive = aliveGuard();
    const QString email = melodeckTokenEmail(pair.accessToken());
    // Waits until the stored session has been restored. Otherwise a restore still under way could
    // finish after login and replace the new session.
    co_await ref().notifier(authProvider).future();
    if (!isCurrent(alive, run))
        co_return;
    co_await ref().notifier(authProvider).login(pair.accessToken(), email, pair.refreshToken());
    if (!isCurrent(alive, run))
        co_return;
    forgetPending();
    publishIdle();
}

QCoro::Task<void> GoogleLoginNotifier::confirmEmail(QString code)
{
    if (state().isLoading || !m_pendingIdToken || !m_pendingEmail)
        co_return;
    // \z matches only at the very end, whereas $ would also accept "123456" followed by a line
    // break.
    static const QRegularExpression sixDigits(u"^\\d{6}\\z"_s);
    if (!sixDigits.match(code).hasMatch()) {
        // Rejected without a request; the pending token and address stay, so another code can be
        // entered.
        setState(GoogleLoginState{false, u"otp_invalid_error"_s, m_pendingEmail});
        co_return;
    }
    auto alive = aliveGuard();
    // Continues under the current number instead of taking a new one. run cannot raise it while a
    // token is pending, so a changed number means a cancellation.
    const int run = m_runCounter;
    setState(GoogleLoginState{true, std::nullopt, m_pendingEmail});
    auto repository = ref().read(authRepositoryProvider);
    std::exception_ptr failure;
    try {
        const TokenPair pair =
            co_await repository->signInWithGoogle(*m_pendingIdToken, m_languageCode, code);
        if (!isCurrent(alive, run))
            co_return;
        co_await complete(pair, run);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure || !isCurrent(alive, run))
        co_return;
    // A refused identity token cannot succeed with another code, so the pending data is dropped
    // and sign-in has to start again. Other failures keep it for a further try.
    if (apiErrorCode(failure) == u"AUTH_INVALID_PROVIDER_TOKEN"_s) {
        forgetPending();
        setState(GoogleLoginState{false, u"provider_confirmation_expired"_s, std::nullopt});
        co_return;
    }
    setState(GoogleLoginState{false, googleLoginErrorKey(failure), m_pendingEmail});
}

QCoro::Task<void> GoogleLoginNotifier::cancelDesktopSignIn()
{
    auto alive = aliveGuard();
    // Raised before the client is cancelled, so a run that this wakes is already outdated and does
    // not publish its outcome.
    ++m_runCounter;
    auto client = ref().read(googleIdentityClientProvider);
    co_await client->cancel();
    if (alive)
        publishIdle();
}

void GoogleLoginNotifier::cancelConfirmation()
{
    // Makes a confirmEmail still waiting for the server outdated, so its result cannot bring back
    // the state cleared here.
    ++m_runCounter;
    forgetPending();
    publishIdle();
}

void GoogleLoginNotifier::clearError()
{
    // Writing the state now would clear the loading flag and let a second attempt start beside the
    // first.
    if (state().isLoading)
        return;
    // The pending address is carried over, so clearing the error does not end the confirmation
    // step.
    setState(GoogleLoginState{false, std::nullopt, m_pendingEmail});
}

void GoogleLoginNotifier::forgetPending()
{
    m_pendingIdToken.reset();
    m_pendingEmail.reset();
}

const NotifierProvider<GoogleLoginNotifier> googleLoginProvider{u"googleLoginProvider"_s};

} // namespace melodeck
