#pragma once

#include "async/clock.h"
#include "core/api_client_error.h"
#include "core/api_request.h"
#include "core/api_response.h"
#include "core/transport_limits.h"

#include <QCoroTask>
#include <QString>

#include <memory>

class QNetworkAccessManager;

namespace melodeck {

// Sends one request and hands back the reply, with no stages of its own. Keeps its own
// connect, receive and overall timers on the clock (ReplyWatch), because Qt reports an
// expired transfer time-out and an abort alike: a time-out fails as an offline error, a
// cancellation as cancelled. Any status outside 200-299 fails as a bad response, and so
// do a redirect to another origin and a body declared or grown past the limits' byte bound
// (read no further); a success cut short fails as its transport failure.
class HttpTransport
{
public:
    HttpTransport(QString baseUrl, Clock &clock, TransportLimits limits = {});
    ~HttpTransport();
    HttpTransport(const HttpTransport &) = delete;
    HttpTransport &operator=(const HttpTransport &) = delete;

    // Throws ApiClientError.
    QCoro::Task<ApiResponse> send(ApiRequest request);

    const QString &baseUrl() const { return m_baseUrl; }
    const TransportLimits &limits() const { return m_limits; }

private:
    QString m_baseUrl;
    Clock &m_clock;
    TransportLimits m_limits;
    std::unique_ptr<QNetworkAccessManager> m_manager;
};

} // namespace melodeck
