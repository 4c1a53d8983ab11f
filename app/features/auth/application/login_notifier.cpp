/*
 * Holds the state of the e-mail step: typing updates the validity flag, and a code request runs
 * from that flag through the repository to either success or a translated message. requestOtp
 * checks the stored flag and not its own argument, so validateEmail has to have accepted the
 * address first. Once the request has been awaited, the state is touched only while the alive
 * guard holds.
 */
#include "features/auth/application/login_notifier.h"

#include "core/api_client_error.h"
#include "core/api_error_message.h"
#include "features/auth/application/app_text_lookup.h"
#include "features/auth/data/auth_repository.h"
#include "features/auth/domain/email_rules.h"
#include "localization/translator.h"

using namespace Qt::StringLiterals;

namespace melodeck {

void LoginNotifier::validateEmail(const QString &email)
{
    const bool valid = isValidEmail(email);
    // Publishes only when validity flips, so further typing within a still invalid address
    // notifies nobody.
    if (valid != state().isEmailValid)
        setState(state().copyWith(valid, std::nullopt));
}

void LoginNotifier::reset()
{
    setState(LoginState{});
}

QCoro::Task<bool> LoginNotifier::requestOtp(QString email)
{
    if (!state().isEmailValid)
        co_return false;
    auto alive = aliveGuard();
    const QString address = normalizeEmail(email);
    setState(state().copyWith(std::nullopt, true));
    auto repository = ref().read(authRepositoryProvider);
    std::exception_ptr failure;
    try {
        co_await repository->requestOtp(address);
        // An accepted request counts as true even if the holder is gone by then; only the state
        // update is skipped.
        if (alive)
            setState(state().copyWith(std::nullopt, false));
        co_return true;
    } catch (const std::logic_error &) {
        // Logic errors go on to the caller instead of becoming a message for the user.
        throw;
    } catch (const std::exception &) {
        failure = std::current_exception();
    }
    if (!alive)
        co_return false;
    const QString fallback = Tr::t(u"auth.request_otp_failed"_s);
    const QString message = isHtmlChallenge(failure)
                                ? fallback
                                : buildApiErrorMessage(failure, fallback, appTextLookup());
    setState(state().copyWith(std::nullopt, false, message));
    co_return false;
}

bool LoginNotifier::isHtmlChallenge(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const ApiClientError &error) {
        const auto &response = error.response();
        if (!response || !response->data.is_string())
            return false;
        const QString body =
            QString::fromStdString(response->data.get<std::string>()).trimmed().toLower();
        // Leading blanks and capitals do not hide the markers, as the body was trimmed and
        // lower-cased. The header counts only with a text body, because other replies have
        // returned false above.
        return body.startsWith("<!doctype html"_L1) || body.startsWith("<html"_L1) ||
               response->headers.value(u"cf-mitigated"_s) == "challenge"_L1;
    } catch (...) {
        return false;
    }
}

const NotifierProvider<LoginNotifier> loginNotifierProvider{u"loginNotifierProvider"_s};

} // namespace melodeck
