#include "secure_storage/credential_store_thread.h"
#include "secure_storage/keychain_secure_storage.h"
#include "test_registry.h"

#include <QDeadlineTimer>
#include <QTest>
#include <QThread>
#include <QUuid>
#include <qt6keychain/keychain.h>

using namespace melodeck;
using melodeck::test::await;

// Runs against a real Secret Service (a private, unlocked keyring).
class KeychainSecureStorageTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void writesReadsAndRemoves()
    {
        KeychainSecureStorage storage(QStringLiteral("Melodeck test ") +
                                      QUuid::createUuid().toString());
        QCOMPARE(await(storage.read(QStringLiteral("access_token"))), std::optional<QString>());
        await(storage.write(QStringLiteral("access_token"), QStringLiteral("a.b.c")));
        await(storage.write(QStringLiteral("refresh_token"), QStringLiteral("r-1")));
        QCOMPARE(await(storage.read(QStringLiteral("access_token"))),
                 std::optional<QString>(QStringLiteral("a.b.c")));
        await(storage.write(QStringLiteral("access_token"), QStringLiteral("a.b.d")));
        QCOMPARE(await(storage.read(QStringLiteral("access_token"))),
                 std::optional<QString>(QStringLiteral("a.b.d")));
        await(storage.remove(QStringLiteral("access_token")));
        await(storage.remove(QStringLiteral("access_token"))); // absent: still fine
        QCOMPARE(await(storage.read(QStringLiteral("access_token"))), std::optional<QString>());
        QCOMPARE(await(storage.read(QStringLiteral("refresh_token"))),
                 std::optional<QString>(QStringLiteral("r-1")));
    }

    // Start-up reads the session while the engine loads the first screen, when the UI
    // thread runs no event loop: the job goes on without it.
    void jobsRunWhileTheCallersThreadIsBusy()
    {
        const QString service = QStringLiteral("Melodeck test ") + QUuid::createUuid().toString();
        KeychainSecureStorage storage(service);
        await(storage.write(QStringLiteral("access_token"), QStringLiteral("a.b.c")));
        auto *job = new QKeychain::ReadPasswordJob(service);
        job->setKey(QStringLiteral("access_token"));
        const QFuture<void> done = runOnCredentialStoreThread(job);
        // No event of this thread is handled until the job has ended.
        const QDeadlineTimer deadline(std::chrono::seconds(20));
        while (!done.isFinished() && !deadline.hasExpired())
            QThread::yieldCurrentThread();
        QVERIFY(done.isFinished());
        QVERIFY(job->thread() != QThread::currentThread());
        QCOMPARE(job->error(), QKeychain::NoError);
        QCOMPARE(job->textData(), QStringLiteral("a.b.c"));
        job->deleteLater();
    }
};

QTEST_GUILESS_MAIN(KeychainSecureStorageTest)
#include "keychain_secure_storage_test.moc"
