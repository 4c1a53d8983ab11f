#include "deep_json.h"
#include "preferences/preferences_store.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace melodeck;

class PreferencesStoreTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void valuesComeBackWithTheirKindAfterReopening()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("prefs/preferences.json"));
        {
            auto store = PreferencesStore::open(path);
            store->setString(QStringLiteral("text"), QStringLiteral("12"));
            store->setInt(QStringLiteral("int"), 12);
            store->setDouble(QStringLiteral("real"), 12.0);
            store->setBool(QStringLiteral("flag"), true);
            store->setStringList(QStringLiteral("list"),
                                 {QStringLiteral("a"), QStringLiteral("b")});
        }
        auto store = PreferencesStore::open(path);
        QCOMPARE(store->getString(QStringLiteral("text")),
                 std::optional<QString>(QStringLiteral("12")));
        QCOMPARE(store->getInt(QStringLiteral("text")), std::optional<qint64>());
        QCOMPARE(store->getInt(QStringLiteral("int")), std::optional<qint64>(12));
        QCOMPARE(store->getInt(QStringLiteral("real")), std::optional<qint64>());
        QCOMPARE(store->getDouble(QStringLiteral("real")), std::optional<double>(12.0));
        QCOMPARE(store->getBool(QStringLiteral("flag")), std::optional<bool>(true));
        QCOMPARE(store->getStringList(QStringLiteral("list")),
                 std::optional<QStringList>({QStringLiteral("a"), QStringLiteral("b")}));
        store->remove(QStringLiteral("int"));
        QVERIFY(!store->containsKey(QStringLiteral("int")));
    }

    void twoWindowsDoNotLoseEachOthersKeys()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("preferences.json"));
        auto main = PreferencesStore::open(path);
        auto output = PreferencesStore::open(path);
        main->setString(QStringLiteral("from_main"), QStringLiteral("m"));
        output->setString(QStringLiteral("from_output"), QStringLiteral("o"));
        main->setBool(QStringLiteral("again"), false);
        auto reopened = PreferencesStore::open(path);
        QCOMPARE(reopened->keys().size(), 3);
        QVERIFY(reopened->containsKey(QStringLiteral("from_output")));
        output->reload();
        QCOMPARE(output->getBool(QStringLiteral("again")), std::optional<bool>(false));
    }

    void damagedFileStartsEmpty_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("not JSON") << QByteArray("{not json");
        QTest::newRow("a deep value before a further key")
            << "{\"a\":" + test::nestedLists() + ",\"b\":1}";
    }

    void damagedFileStartsEmpty()
    {
        QFETCH(QByteArray, text);
        const test::SmallStack stack;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("preferences.json"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();
        auto store = PreferencesStore::open(path);
        QCOMPARE(store->keys().size(), 0);
        store->setInt(QStringLiteral("k"), 1);
        QCOMPARE(PreferencesStore::open(path)->getInt(QStringLiteral("k")),
                 std::optional<qint64>(1));
    }
};

QTEST_GUILESS_MAIN(PreferencesStoreTest)
#include "preferences_store_test.moc"
