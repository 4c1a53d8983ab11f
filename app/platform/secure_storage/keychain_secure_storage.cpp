/*
 * Each operation builds one QtKeychain job, has it run on the credential store's thread and
 * suspends until its future finishes. Only then are the job's error and data read. The coroutine
 * owns the job throughout, and store failures leave as SecureStorageError.
 */
#include "secure_storage/keychain_secure_storage.h"

#include "secure_storage/credential_store_thread.h"

#include <QCoroFuture>
#include <qt6keychain/keychain.h>

#include <memory>

namespace melodeck {

namespace {

// A job lives on the credential store's thread once started, and goes there.
struct LaterDeleter
{
    // The job belongs to another thread by now, so its deletion is queued to that thread's event
    // loop; a direct delete could hit it while it is still delivering `finished`.
    void operator()(QObject *job) const { job->deleteLater(); }
};
template <typename Job> using JobPointer = std::unique_ptr<Job, LaterDeleter>;

// Borrows the job: the caller's JobPointer must outlive the await, and auto-deletion is off so the
// result can still be read afterwards.
QCoro::Task<void> runJob(QKeychain::Job *job)
{
    const QFuture<void> done = runOnCredentialStoreThread(job);
    co_await done;
}

[[noreturn]] void fail(const char *what, const QKeychain::Job &job)
{
    // The error text names the store's problem, never the value.
    throw SecureStorageError(std::string(what) + ": " + job.errorString().toStdString());
}

} // namespace

QCoro::Task<std::optional<QString>> KeychainSecureStorage::read(const QString &key)
{
    JobPointer<QKeychain::ReadPasswordJob> job(new QKeychain::ReadPasswordJob(m_service));
    job->setKey(key);
    auto running = runJob(job.get());
    co_await running;
    // Tested before the general error check, since an absent key is an answer and would otherwise
    // throw.
    if (job->error() == QKeychain::EntryNotFound)
        co_return std::nullopt;
    if (job->error() != QKeychain::NoError)
        fail("Reading from the credential store failed", *job);
    co_return job->textData();
}

QCoro::Task<void> KeychainSecureStorage::write(const QString &key, const QString &value)
{
    JobPointer<QKeychain::WritePasswordJob> job(new QKeychain::WritePasswordJob(m_service));
    job->setKey(key);
    job->setTextData(value);
    auto running = runJob(job.get());
    co_await running;
    if (job->error() != QKeychain::NoError)
        fail("Writing to the credential store failed", *job);
}

QCoro::Task<void> KeychainSecureStorage::remove(const QString &key)
{
    JobPointer<QKeychain::DeletePasswordJob> job(new QKeychain::DeletePasswordJob(m_service));
    job->setKey(key);
    auto running = runJob(job.get());
    co_await running;
    if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound)
        fail("Deleting from the credential store failed", *job);
}

} // namespace melodeck
