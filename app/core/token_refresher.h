#pragma once

#include "core/app_client_headers.h"
#include "core/http_transport.h"
#include "core/secure_storage_service.h"

#include <QCoroTask>
#include <QString>

#include <memory>

namespace melodeck {

// Exchanges the stored token pair for a new one: POST "/auth/refresh-token" on a client
// of its own, without the shared client's stages, but with the same connect and receive
// limits so that a refresh that never answers cannot stall the requests waiting on it.
class TokenRefresher
{
public:
    TokenRefresher(QString baseUrl, QString deviceId, ClientHeadersSource clientHeaders,
                   std::shared_ptr<SecureStorageService> tokens, Clock &clock,
                   TransportLimits limits);

    // Saves and returns the new access token. Fails with StateError "Missing refresh
    // token" without a stored refresh token, with ApiClientError when the service refuses
    // or cannot be reached, with RecordFormatError on a malformed reply, and with
    // StateError "Signed out during the refresh" (storing nothing) when the session ended
    // while the service answered.
    QCoro::Task<QString> refreshAccessToken();

private:
    QString m_deviceId;
    ClientHeadersSource m_clientHeaders;
    std::shared_ptr<SecureStorageService> m_tokens;
    Clock &m_clock;
    HttpTransport m_transport;
};

} // namespace melodeck
