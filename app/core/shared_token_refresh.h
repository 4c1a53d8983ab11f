#pragma once

#include "async/shared_run.h"
#include "core/secure_storage_service.h"
#include "core/token_refresher.h"
#include "registry/provider.h"

#include <QDateTime>
#include <QString>

#include <exception>
#include <memory>
#include <optional>

namespace melodeck {

// The one refresh of the stored token pair for everyone who holds the session: the shared
// client and the realtime connections. A caller that asks while a refresh is out joins it
// and gets its outcome, so a burst of callers sends one POST "/auth/refresh-token". A
// refresh token the service refused is not offered again: later callers get that refusal
// at once, and a session that cannot be kept ends after one refusal.
//
//   auto refresh = ref.watch(sharedTokenRefreshProvider);
//   if (refresh->claimEarlyRefresh(token))
//       token = co_await refresh->refreshAccessToken();
class SharedTokenRefresh : public std::enable_shared_from_this<SharedTokenRefresh>
{
public:
    SharedTokenRefresh(std::unique_ptr<TokenRefresher> refresher,
                       std::shared_ptr<SecureStorageService> tokens, Clock &clock);

    // The new access token (saved before it is returned); fails as TokenRefresher does.
    QCoro::Task<QString> refreshAccessToken();

    // True, once per token, when `token` expires within its early window (120 s, or half
    // its lifetime when that is shorter): the caller then refreshes before using it. A
    // token whose early refresh failed is used as it is until the service rejects it.
    bool claimEarlyRefresh(const QString &token);

private:
    struct Flight
    {
        std::shared_ptr<SharedRun> run;
        QString accessToken;
    };
    struct Refusal
    {
        QString refreshToken;
        std::exception_ptr failure;
    };

    QCoro::Task<void> runRefresh(std::shared_ptr<Flight> flight);
    QDateTime seenAt(const QString &token);

    std::unique_ptr<TokenRefresher> m_refresher;
    std::shared_ptr<SecureStorageService> m_tokens;
    Clock &m_clock;
    std::shared_ptr<Flight> m_flight;
    std::optional<Refusal> m_refusal;
    QString m_seenToken;
    QDateTime m_seenTokenAt;
    QString m_claimedToken;
};

// Replaced with the shared client when the configuration, the device id or the client
// headers change; creating it before the configuration file is loaded fails with
// NotInitializedError.
extern const Provider<std::shared_ptr<SharedTokenRefresh>> sharedTokenRefreshProvider;

} // namespace melodeck
