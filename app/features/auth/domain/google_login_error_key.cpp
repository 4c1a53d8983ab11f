/*
 * Picks the message for a failed Google sign-in by rethrowing the failure and looking at its type.
 * Timeouts, missing configuration and unknown types are settled at once; only an ApiClientError
 * goes on to the checks by error code, connection and status.
 */
#include "features/auth/domain/google_login_error_key.h"

#include "core/api_client_error.h"
#include "core/api_error_message.h"
#include "core/offline_error.h"
#include "features/auth/data/google_identity_errors.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace melodeck {

QString googleLoginErrorKey(std::exception_ptr failure)
{
    std::optional<int> status;
    try {
        // The pointer must hold an exception; rethrowing a null one is undefined.
        std::rethrow_exception(failure);
    } catch (const GoogleIdentityTimeoutException &) {
        return u"provider_sign_in_timeout"_s;
    } catch (const GoogleIdentityConfigurationException &) {
        return u"provider_not_configured"_s;
    } catch (const ApiClientError &error) {
        status = error.status();
    } catch (...) {
        return u"provider_sign_in_failed"_s;
    }
    static const QHash<QString, QString> byCode{
        {u"AUTH_INVALID_OTP"_s, u"otp_invalid_or_expired"_s},
        {u"EMAIL_DELIVERY_FAILED"_s, u"request_otp_failed"_s},
        {u"AUTH_INVALID_PROVIDER_TOKEN"_s, u"provider_invalid_token"_s},
        {u"AUTH_PROVIDER_EMAIL_MISSING"_s, u"provider_email_missing"_s},
        {u"AUTH_PROVIDER_EMAIL_UNVERIFIED"_s, u"provider_email_unverified"_s},
        {u"AUTH_PROVIDER_UNAVAILABLE"_s, u"provider_unavailable"_s},
        {u"AUTH_PROVIDER_NOT_CONFIGURED"_s, u"provider_not_configured"_s}};
    // The service's own code comes before the status because it says more: a 401 with
    // AUTH_PROVIDER_EMAIL_MISSING gives "provider_email_missing", not "provider_invalid_token".
    if (const auto code = apiErrorCode(failure); code && byCode.contains(*code))
        return byCode.value(*code);
    if (isOfflineError(failure))
        return u"provider_network_error"_s;
    if (status == 401)
        return u"provider_invalid_token"_s;
    // Without a listed code, 503 gives "provider_unavailable" while 404 falls through to the
    // general failure.
    if (status && *status >= 500)
        return u"provider_unavailable"_s;
    return u"provider_sign_in_failed"_s;
}

} // namespace melodeck
