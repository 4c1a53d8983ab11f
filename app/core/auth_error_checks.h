#pragma once

#include "core/api_client_error.h"
#include "core/api_request.h"
#include "core/api_response.h"

#include <QString>

#include <optional>

namespace melodeck {

// "/auth/token", "/auth/refresh-token", "/auth/google" and "/auth/apple": never refreshed
// or repeated by the client.
bool isAuthEndpoint(const QString &path);
// The body's `code` when the body is an object and `code` is text that is not blank.
std::optional<QString> apiErrorCode(const ApiResponse &response);
// A 401, or a 403 whose code says the session token is missing, invalid or expired.
bool isRefreshableAuthError(const ApiClientError &error);
// A 403 on "/user/me" or "/auth/refresh-token" ends the session.
bool shouldHandleForbiddenAsUnauthorized(const ApiRequest &request);

} // namespace melodeck
