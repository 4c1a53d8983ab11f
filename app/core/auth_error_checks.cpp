/*
 * Classifies requests and API failures for session handling by path, HTTP status and the `code` in
 * the body.
 */
#include "core/auth_error_checks.h"

using namespace Qt::StringLiterals;

namespace melodeck {

bool isAuthEndpoint(const QString &path)
{
    // Exact, case-sensitive comparison: a path with a query or a trailing slash does not match.
    return path == "/auth/token"_L1 || path == "/auth/refresh-token"_L1 ||
           path == "/auth/google"_L1 || path == "/auth/apple"_L1;
}

std::optional<QString> apiErrorCode(const ApiResponse &response)
{
    if (!response.data.is_object())
        return std::nullopt;
    const auto code = response.data.find("code");
    // The type is tested before the text is read, so a numeric `code` counts as no code.
    if (code == response.data.end() || !code->is_string())
        return std::nullopt;
    const QString text = QString::fromStdString(code->get<std::string>());
    if (text.trimmed().isEmpty())
        return std::nullopt;
    return text;
}

bool isRefreshableAuthError(const ApiClientError &error)
{
    const auto &response = error.response();
    if (!response)
        return false;
    if (response->status == 401)
        return true;
    // A 403 can also be a plain refusal of permission, so it needs one of the three codes below; a
    // 401 needs none.
    if (response->status != 403)
        return false;
    const auto code = apiErrorCode(*response);
    return code && (*code == "AUTH_NOT_AUTHENTICATED"_L1 || *code == "AUTH_INVALID_TOKEN"_L1 ||
                    *code == "AUTH_TOKEN_EXPIRED"_L1);
}

bool shouldHandleForbiddenAsUnauthorized(const ApiRequest &request)
{
    return request.path == "/user/me"_L1 || request.path == "/auth/refresh-token"_L1;
}

} // namespace melodeck
