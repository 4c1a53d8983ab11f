#include <QLibrary>
#include <QTest>

// The application image as the program loads it: it hands the program its entry and the
// host's access to its channels, and keeps the subsystems' symbols to itself, so loading it
// binds none of them by name (and each subsystem that lands adds no work to the start of the
// program).
class AppImageTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void exportsItsEntryOnly_data()
    {
        QTest::addColumn<QByteArray>("symbol");
        QTest::addColumn<bool>("exported");
        QTest::newRow("the entry") << QByteArray("_ZN8melodeck7appMainERK5QListI7QStringE") << true;
        QTest::newRow("the host's access") << QByteArray("_ZN8melodeck13appHostAccessEv") << true;
        QTest::newRow("a provider") << QByteArray("_ZN8melodeck12authProviderE") << false;
        QTest::newRow("a state holder's type")
            << QByteArray("_ZTIN8melodeck18PagedSongsNotifierE") << false;
    }
    void exportsItsEntryOnly()
    {
        QFETCH(QByteArray, symbol);
        QFETCH(bool, exported);
        QLibrary image(QStringLiteral(MELODECK_APP_IMAGE));
        QVERIFY2(image.load(), qPrintable(image.errorString()));
        QCOMPARE(image.resolve(symbol.constData()) != nullptr, exported);
    }
};

QTEST_GUILESS_MAIN(AppImageTest)
#include "app_image_test.moc"
