/*
 * Shares one token refresh among overlapping callers. refreshAccessToken() joins the flight under
 * way or starts one, whose runRefresh() leaves the new token in the flight or remembers a refusal
 * for later calls. claimEarlyRefresh() tells when a refresh is due ahead of expiry, measured from
 * the moment the token was first seen, which runRefresh() records as well.
 */
#include "core/shared_token_refresh.h"

#include "core/api_client_error.h"
#include "core/app_client_headers.h"
#include "core/app_config.h"
#include "core/device_identity_service.h"
#include "core/token_expiry.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// The service turned the refresh token down; asking again with it cannot succeed.
bool isRefusal(const ApiClientError &error)
{
    // A 401 counts; a 503, or an error without a status, leaves the refresh token open to another
    // try.
    const auto status = error.status();
    return status && *status >= 400 && *status < 500;
}

} // namespace

SharedTokenRefresh::SharedTokenRefresh(std::unique_ptr<TokenRefresher> refresher,
                                       std::shared_ptr<SecureStorageService> tokens, Clock &clock)
    : m_refresher(std::move(refresher)), m_tokens(std::move(tokens)), m_clock(clock)
{
}

QCoro::Task<QString> SharedTokenRefresh::refreshAccessToken()
{
    // Keeps this object alive across the suspensions below.
    const auto self = shared_from_this();
    std::shared_ptr<Flight> flight = m_flight;
    if (!flight) {
        const auto refreshToken = co_await m_tokens->getRefreshToken();
        // Looked up again, because another caller may have started a flight while this one waited
        // for the storage.
        flight = m_flight;
        if (!flight) {
            // The refusal is tied to the exact token: once a different one is stored, the refresh
            // is tried again.
            if (m_refusal && refreshToken && *refreshToken == m_refusal->refreshToken)
                std::rethrow_exception(m_refusal->failure);
            flight = std::make_shared<Flight>();
            flight->run = std::make_shared<SharedRun>();
            m_flight = flight;
            // Both callbacks hold the object and the flight. The second clears m_flight only while
            // it still names this flight, so it cannot drop a later one.
            flight->run->start([self, flight] { return self->runRefresh(flight); },
                               [self, flight] {
                                   if (self->m_flight == flight)
                                       self->m_flight.reset();
                               });
        }
    }
    auto landing = flight->run->wait();
    co_await landing;
    // A copy: QCoro's co_return moves from any lvalue it is handed, and every caller
    // of the flight reads its token.
    const QString token = flight->accessToken;
    co_return token;
}

QCoro::Task<void> SharedTokenRefresh::runRefresh(std::shared_ptr<Flight> flight)
{
    // Read before the refresh begins, so that a refusal is remembered against the token stored at
    // that time.
    const auto refreshToken = co_await m_tokens->getRefreshToken();
    try {
        auto refreshing = m_refresher->refreshAccessToken();
        flight->accessToken = co_await refreshing;
    } catch (const ApiClientError &error) {
        if (refreshToken && isRefusal(error))
            m_refusal = Refusal{*refreshToken, std::current_exception()};
        // Remembering the refusal does not settle it: the failure still has to leave the run.
        throw;
    }
    m_seenToken = flight->accessToken;
    m_seenTokenAt = m_clock.now();
}

bool SharedTokenRefresh::claimEarlyRefresh(const QString &token)
{
    if (token == m_claimedToken || !shouldRefreshProactively(token, m_clock.now(), seenAt(token)))
        return false;
    // Marked before any refresh is tried, so a failed one is not claimed again for this token.
    // Only the latest claimed token is remembered.
    m_claimedToken = token;
    return true;
}

QDateTime SharedTokenRefresh::seenAt(const QString &token)
{
    // One token is remembered at a time; a different one replaces it and counts as first seen now.
    if (token != m_seenToken) {
        m_seenToken = token;
        m_seenTokenAt = m_clock.now();
    }
    return m_seenTokenAt;
}

const Provider<std::shared_ptr<SharedTokenRefresh>> sharedTokenRefreshProvider{
    u"sharedTokenRefreshProvider"_s, [](Ref &ref) {
        const AppConfig config = ref.watch(appConfigProvider);
        // Watched for the dependency alone: the value is unused here, but a change of the headers
        // replaces this object.
        ref.watch(appClientHeadersProvider);
        auto tokens = ref.watch(secureStorageServiceProvider);
        auto refresher = std::make_unique<TokenRefresher>(
            config.apiBaseUrl(), ref.watch(deviceIdProvider), clientHeadersSource(ref.container()),
            tokens, ref.clock(), TransportLimits{});
        return std::make_shared<SharedTokenRefresh>(std::move(refresher), std::move(tokens),
                                                    ref.clock());
    }};

} // namespace melodeck
