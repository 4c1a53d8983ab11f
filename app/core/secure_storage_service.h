#pragma once

#include "registry/provider.h"
#include "secure_storage/secure_storage.h"

#include <QCoroTask>
#include <QString>

#include <memory>
#include <optional>

namespace melodeck {

// The session's token pair in the protected credential store, under `access_token` and
// `refresh_token`. One instance per registry, shared by the HTTP client, the session and
// the realtime connections; whichever saves last wins.
class SecureStorageService
{
public:
    explicit SecureStorageService(std::shared_ptr<SecureStorage> storage)
        : m_storage(std::move(storage))
    {
    }

    QCoro::Task<std::optional<QString>> getAccessToken();
    QCoro::Task<std::optional<QString>> getRefreshToken();
    // Writes both; when either write fails, clears both and writes them once more. A
    // failure of that second attempt reaches the caller.
    QCoro::Task<void> saveTokens(QString accessToken, QString refreshToken);
    // Ends the stored session: the tokens go and the session count moves on. Both removals
    // are tried; the first failure reaches the caller.
    QCoro::Task<void> deleteTokens();
    // Moves on with every deleteTokens, so that work begun in a session that has ended
    // since (a token refresh still out) can tell, and store nothing.
    quint64 sessionCount() const { return m_sessionCount; }

private:
    QCoro::Task<void> writeBoth(const QString &accessToken, const QString &refreshToken);
    QCoro::Task<void> removeBoth();

    std::shared_ptr<SecureStorage> m_storage;
    quint64 m_sessionCount = 0;
};

extern const Provider<std::shared_ptr<SecureStorageService>> secureStorageServiceProvider;

} // namespace melodeck
