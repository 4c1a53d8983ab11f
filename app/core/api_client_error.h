#pragma once

#include "core/api_request.h"
#include "core/api_response.h"

#include <QString>

#include <optional>
#include <stdexcept>

namespace melodeck {

enum class ApiErrorKind {
    ConnectionError,
    ConnectionTimeout,
    SendTimeout,
    ReceiveTimeout,
    BadResponse,
    Cancelled,
    // An unclassified transport failure.
    Other,
};

QString apiErrorKindName(ApiErrorKind kind);

// A failed request of the shared client: what went wrong, the request as it was sent and
// the reply when there was one (every status outside 200-299 arrives as BadResponse).
// what() names the kind, method, path and status; it never carries bodies or tokens.
class ApiClientError : public std::runtime_error
{
public:
    ApiClientError(ApiErrorKind kind, ApiRequest request, std::optional<ApiResponse> response,
                   const QString &detail = {});

    ApiErrorKind kind() const { return m_kind; }
    const ApiRequest &request() const { return m_request; }
    const std::optional<ApiResponse> &response() const { return m_response; }
    std::optional<int> status() const;

private:
    ApiErrorKind m_kind;
    ApiRequest m_request;
    std::optional<ApiResponse> m_response;
};

} // namespace melodeck
