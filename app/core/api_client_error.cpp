/*
 * Builds the exception for a failed request, which keeps the request and any reply, and composes
 * its one-line what() text.
 */
#include "core/api_client_error.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

std::string describe(ApiErrorKind kind, const ApiRequest &request,
                     const std::optional<ApiResponse> &response, const QString &detail)
{
    // A GET of /songs answered with 404 reads "bad response GET /songs | HTTP 404"; the status and
    // the detail are left out when absent.
    QString text = apiErrorKindName(kind) + u' ' + request.method + u' ' + request.path;
    if (response)
        text += u" | HTTP "_s + QString::number(response->status);
    if (!detail.isEmpty())
        text += u" | "_s + detail;
    return text.toStdString();
}

} // namespace

QString apiErrorKindName(ApiErrorKind kind)
{
    // There is no default label, so a compiler can warn when a new kind has no name here.
    switch (kind) {
    case ApiErrorKind::ConnectionError:
        return u"connection error"_s;
    case ApiErrorKind::ConnectionTimeout:
        return u"connection time-out"_s;
    case ApiErrorKind::SendTimeout:
        return u"send time-out"_s;
    case ApiErrorKind::ReceiveTimeout:
        return u"receive time-out"_s;
    case ApiErrorKind::BadResponse:
        return u"bad response"_s;
    case ApiErrorKind::Cancelled:
        return u"cancelled"_s;
    case ApiErrorKind::Other:
        break;
    }
    return u"other"_s;
}

// The base class is initialised first, so describe() reads request and response before they are
// moved into the members.
ApiClientError::ApiClientError(ApiErrorKind kind, ApiRequest request,
                               std::optional<ApiResponse> response, const QString &detail)
    : std::runtime_error(describe(kind, request, response, detail)), m_kind(kind),
      m_request(std::move(request)), m_response(std::move(response))
{
}

std::optional<int> ApiClientError::status() const
{
    // Empty when no reply came, so callers comparing with a status need no separate check.
    if (!m_response)
        return std::nullopt;
    return m_response->status;
}

} // namespace melodeck
