#pragma once

#include "core/api_client_error.h"
#include "core/api_request.h"
#include "core/api_response.h"
#include "core/http_transport.h"
#include "core/secure_storage_service.h"
#include "core/serial_stage.h"
#include "core/session_end_handler.h"
#include "core/shared_token_refresh.h"

#include <QCoroTask>
#include <QString>

#include <memory>

namespace melodeck {

// What one shared client is made from.
struct ApiClientSetup
{
    QString baseUrl;
    QString deviceId;
    ClientHeadersSource clientHeaders;
    std::shared_ptr<SecureStorageService> tokens;
    std::shared_ptr<SessionEndHandler> sessionEnd;
    std::shared_ptr<SharedTokenRefresh> refresh;
    Clock *clock = nullptr;
    TransportLimits limits;
};

// The one client through which requests reach the service. A request stage adds the
// correlation id, the identity headers and the session token (header `token`, never
// `Authorization`), refreshing the token first, once, when it expires within its early
// window; an error stage refreshes once after a rejected token, repeats the request with
// the newer token, signs the session out when it cannot be kept and reports lost
// organisation access. Each stage takes one request at a time in arrival order, and every
// refresh goes through the one SharedTokenRefresh, so a burst of rejections causes one
// refresh; a rejection of a session that has ended since is passed on without another
// refresh or sign-out. Failures reach the caller as ApiClientError.
class ApiClient : public std::enable_shared_from_this<ApiClient>
{
public:
    static std::shared_ptr<ApiClient> create(ApiClientSetup setup);

    QCoro::Task<ApiResponse> send(ApiRequest request);
    QCoro::Task<ApiResponse> get(QString path, QList<QPair<QString, QString>> query = {});
    QCoro::Task<ApiResponse> post(QString path, ApiRequestBody body = {});
    QCoro::Task<ApiResponse> put(QString path, ApiRequestBody body = {});
    QCoro::Task<ApiResponse> patch(QString path, ApiRequestBody body = {});
    QCoro::Task<ApiResponse> deleteRequest(QString path, ApiRequestBody body = {});

    // A new access token through the stored refresh token (saved before it is returned),
    // shared with every other caller of the session's refresh.
    QCoro::Task<QString> refreshAccessToken();
    // Sends the failed request again with `token`, rebuilding a form body through its
    // retry_data_builder. A failure comes back to the caller, not to the error stage.
    QCoro::Task<ApiResponse> retryRequestWithToken(ApiClientError error, QString token);
    // Signs out and returns to the sign-in root, once at a time; never fails.
    QCoro::Task<void> handleUnauthorized(QString reason);

    const QString &baseUrl() const { return m_setup.baseUrl; }
    const QString &deviceId() const { return m_setup.deviceId; }

private:
    explicit ApiClient(ApiClientSetup setup);

    QCoro::Task<ApiRequest> runRequestStage(ApiRequest request);
    QCoro::Task<ApiResponse> runErrorStage(ApiClientError error);
    QCoro::Task<ApiResponse> recoverFromRejection(ApiClientError error);
    QCoro::Task<ApiResponse> sendWithMethod(QString method, QString path, ApiRequestBody body);
    QString summaryOf(const std::optional<QString> &token) const;

    ApiClientSetup m_setup;
    HttpTransport m_transport;
    SerialStage m_requestStage;
    SerialStage m_errorStage;
    bool m_signingOut = false;
};

} // namespace melodeck
