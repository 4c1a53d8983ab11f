/*
 * Turns a captured exception into a short text by rethrowing it and sorting it by type.
 */
#include "core/failure_summary.h"

#include "core/api_client_error.h"
#include "core/auth_error_checks.h"
#include "core/log_redaction.h"

using namespace Qt::StringLiterals;

namespace melodeck {

QString failureSummary(std::exception_ptr failure)
{
    try {
        // Rethrowing is the way to reach the exception's type; `failure` must not be null.
        std::rethrow_exception(failure);
    } catch (const ApiClientError &error) {
        // Built from kind, status and code, so the rest of the response body stays out: the kind,
        // then " | HTTP 403 | Code AUTH_TOKEN_EXPIRED".
        QString text = apiErrorKindName(error.kind());
        if (const auto &response = error.response()) {
            text += u" | HTTP "_s + QString::number(response->status);
            if (const auto code = apiErrorCode(*response))
                text += u" | Code "_s + *code;
        }
        return text;
    } catch (const std::exception &error) {
        return redactTokens(QString::fromUtf8(error.what()));
    } catch (...) {
    }
    // Reached for a thrown object that is neither type above.
    return u"unknown failure"_s;
}

} // namespace melodeck
