/*
 * Trades the stored refresh token for a new token pair in one pass: read the stored tokens, build
 * the request, send it, check the reply, save the pair and return its access token. The storage's
 * session count is taken before the first wait and compared before and after saving, so a sign-out
 * during any of the waits ends in StateError and not in a revived session. Failures of the
 * transport and of parsing pass through to the caller untouched.
 */
#include "core/token_refresher.h"

#include "core/api_log.h"
#include "core/state_error.h"
#include "core/token_expiry.h"
#include "models/api/record_format_error.h"
#include "models/api/token_pair.h"

using namespace Qt::StringLiterals;

namespace melodeck {

TokenRefresher::TokenRefresher(QString baseUrl, QString deviceId, ClientHeadersSource clientHeaders,
                               std::shared_ptr<SecureStorageService> tokens, Clock &clock,
                               TransportLimits limits)
    : m_deviceId(std::move(deviceId)), m_clientHeaders(std::move(clientHeaders)),
      m_tokens(std::move(tokens)), m_clock(clock), m_transport(std::move(baseUrl), clock, limits)
{
}

QCoro::Task<QString> TokenRefresher::refreshAccessToken()
{
    // Must come before the first co_await: a count read later could already include the sign-out
    // it has to reveal.
    const quint64 session = m_tokens->sessionCount();
    const auto refreshToken = co_await m_tokens->getRefreshToken();
    if (!refreshToken || refreshToken->isEmpty())
        throw StateError("Missing refresh token");
    // Only the refresh token is required; a missing access token goes out as an empty string.
    const QString accessToken = (co_await m_tokens->getAccessToken()).value_or(QString());
    qCDebug(lcApi).noquote() << u"🟡 REFRESH | Starting | "_s +
                                    tokenExpirySummary(accessToken, m_clock.now());

    ApiRequest request;
    request.method = u"POST"_s;
    request.path = u"/auth/refresh-token"_s;
    request.headers.set(u"Content-Type"_s, u"application/json"_s);
    request.headers.set(u"device-id"_s, m_deviceId);
    const ClientHeaders clientHeaders = co_await m_clientHeaders();
    for (auto it = clientHeaders.cbegin(); it != clientHeaders.cend(); ++it)
        request.headers.set(it.key(), it.value());
    request.body = nlohmann::ordered_json{{"access_token", accessToken.toStdString()},
                                          {"refresh_token", refreshToken->toStdString()}};

    const ApiResponse response = co_await m_transport.send(std::move(request));
    // The checks run from the outside in, since at() on a reply without the key would throw the
    // JSON library's own exception and not RecordFormatError.
    if (!response.data.is_object() || !response.data.contains("content") ||
        !response.data.at("content").is_object())
        throw RecordFormatError("The refresh reply has no content object");
    const TokenPair pair = TokenPair::fromJson(response.data.at("content"));
    // The user signed out while the service answered: the new pair belongs to a session
    // that has ended, and storing it would sign them in again at the next start.
    if (m_tokens->sessionCount() != session)
        throw StateError("Signed out during the refresh");
    co_await m_tokens->saveTokens(pair.accessToken(), pair.refreshToken());
    if (m_tokens->sessionCount() != session) {
        // A sign-out between the two writes: it wins.
        co_await m_tokens->deleteTokens();
        throw StateError("Signed out during the refresh");
    }
    qCDebug(lcApi).noquote() << u"🟢 REFRESH | Success | "_s +
                                    tokenExpirySummary(pair.accessToken(), m_clock.now());
    co_return pair.accessToken();
}

} // namespace melodeck
