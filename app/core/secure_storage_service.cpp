/*
 * Keeps the session's two tokens in the secure store, each under its own fixed key. Saving goes
 * through writeBoth() and falls back on removeBoth(), which deletion shares. Deletion alone moves
 * the session count. The provider at the end builds the service on the storage that
 * secureStorageProvider yields.
 */
#include "core/secure_storage_service.h"

#include "platform_providers.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

const QString accessTokenKey = u"access_token"_s;
const QString refreshTokenKey = u"refresh_token"_s;

} // namespace

QCoro::Task<std::optional<QString>> SecureStorageService::getAccessToken()
{
    co_return co_await m_storage->read(accessTokenKey);
}

QCoro::Task<std::optional<QString>> SecureStorageService::getRefreshToken()
{
    co_return co_await m_storage->read(refreshTokenKey);
}

QCoro::Task<void> SecureStorageService::saveTokens(QString accessToken, QString refreshToken)
{
    // The flag carries the failure out of the handler, because C++ allows no co_await inside a
    // catch block.
    bool failed = false;
    try {
        co_await writeBoth(accessToken, refreshToken);
    } catch (...) {
        failed = true;
    }
    if (!failed)
        co_return;
    // Never leave a half-written pair behind.
    co_await removeBoth();
    // Reached only when the removal succeeded; if removeBoth() throws, its failure goes to the
    // caller and nothing is written again.
    co_await writeBoth(accessToken, refreshToken);
}

QCoro::Task<void> SecureStorageService::deleteTokens()
{
    // Counted before the removals are awaited, so work that compares counts sees the session as
    // ended even while they run or when they fail.
    ++m_sessionCount;
    co_await removeBoth();
}

// Both go even when the first removal fails; the first failure reaches the caller.
QCoro::Task<void> SecureStorageService::removeBoth()
{
    std::exception_ptr failure;
    for (const QString &key : {accessTokenKey, refreshTokenKey}) {
        try {
            co_await m_storage->remove(key);
        } catch (...) {
            if (!failure)
                failure = std::current_exception();
        }
    }
    if (failure)
        std::rethrow_exception(failure);
}

QCoro::Task<void> SecureStorageService::writeBoth(const QString &accessToken,
                                                  const QString &refreshToken)
{
    co_await m_storage->write(accessTokenKey, accessToken);
    co_await m_storage->write(refreshTokenKey, refreshToken);
}

const Provider<std::shared_ptr<SecureStorageService>> secureStorageServiceProvider{
    u"secureStorageServiceProvider"_s, [](Ref &ref) {
        return std::make_shared<SecureStorageService>(ref.watch(secureStorageProvider));
    }};

} // namespace melodeck
