#include "secure_storage/keychain_secure_storage.h"
#include "test_registry.h"

#include <QTest>
#include <QUuid>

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
};

QTEST_GUILESS_MAIN(KeychainSecureStorageTest)
#include "keychain_secure_storage_test.moc"
