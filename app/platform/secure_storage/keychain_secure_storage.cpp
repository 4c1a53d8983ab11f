#include "secure_storage/keychain_secure_storage.h"

#include <QCoroSignal>
#include <qt6keychain/keychain.h>

#include <memory>

namespace melodeck {

namespace {

template <typename Job> QCoro::Task<std::unique_ptr<Job>> runJob(std::unique_ptr<Job> job)
{
    job->setAutoDelete(false);
    job->start();
    co_await qCoro(job.get(), &QKeychain::Job::finished);
    co_return job;
}

[[noreturn]] void fail(const char *what, const QKeychain::Job &job)
{
    // The error text names the store's problem, never the value.
    throw SecureStorageError(std::string(what) + ": " + job.errorString().toStdString());
}

} // namespace

QCoro::Task<std::optional<QString>> KeychainSecureStorage::read(const QString &key)
{
    auto job = std::make_unique<QKeychain::ReadPasswordJob>(m_service);
    job->setKey(key);
    job = co_await runJob(std::move(job));
    if (job->error() == QKeychain::EntryNotFound)
        co_return std::nullopt;
    if (job->error() != QKeychain::NoError)
        fail("Reading from the credential store failed", *job);
    co_return job->textData();
}

QCoro::Task<void> KeychainSecureStorage::write(const QString &key, const QString &value)
{
    auto job = std::make_unique<QKeychain::WritePasswordJob>(m_service);
    job->setKey(key);
    job->setTextData(value);
    job = co_await runJob(std::move(job));
    if (job->error() != QKeychain::NoError)
        fail("Writing to the credential store failed", *job);
}

QCoro::Task<void> KeychainSecureStorage::remove(const QString &key)
{
    auto job = std::make_unique<QKeychain::DeletePasswordJob>(m_service);
    job->setKey(key);
    job = co_await runJob(std::move(job));
    if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound)
        fail("Deleting from the credential store failed", *job);
}

} // namespace melodeck
