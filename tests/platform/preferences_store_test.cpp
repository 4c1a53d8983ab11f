/*
 * Checks the preferences store against real files in a temporary directory, where values written
 * through one store are read through another opened on the same path. The tests cover the kinds of
 * the values, two stores open at once, and files that are damaged or empty. For a damaged file the
 * store keeps the old bytes in a copy, saves what it can of the keys named to open, and goes on
 * with a fresh file.
 */
#include "deep_json.h"
#include "log_capture.h"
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
        // Nothing has made the prefs directory yet, so the store must create it before it can
        // write.
        const QString path = dir.filePath(QStringLiteral("prefs/preferences.json"));
        {
            // This store is destroyed at the end of the block, so the values read afterwards can
            // only come from the file.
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
        // The getters do not convert: the text "12" is not an int, and neither is 12.0 although
        // its value is whole. The file must therefore keep the kind as well as the number.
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
        // main was opened before output wrote its key, so this write has to merge with what the
        // file holds now; writing out only main's own view would lose from_output.
        main->setBool(QStringLiteral("again"), false);
        auto reopened = PreferencesStore::open(path);
        QCOMPARE(reopened->keys().size(), 3);
        QVERIFY(reopened->containsKey(QStringLiteral("from_output")));
        output->reload();
        // An open store takes in a key that another one wrote once it is reloaded.
        QCOMPARE(output->getBool(QStringLiteral("again")), std::optional<bool>(false));
    }

    // One value the bounded parse refuses makes the whole file unreadable: it is kept beside
    // the fresh one, and the kept keys' texts that can still be found in it carry over.
    void damagedFileIsKeptAndStartsOver_data()
    {
        // Each row is a whole file. Most hold the id and one flaw, placed before, after or around
        // it.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("deviceId"); // found in the damaged file; empty for none
        const QByteArray id = R"("melodeck_device_id":"3f1e9a52-7c1d-4c55-9d1e-5a7f0c2b8e11")";
        const QString kept = QStringLiteral("3f1e9a52-7c1d-4c55-9d1e-5a7f0c2b8e11");
        QTest::newRow("not JSON") << QByteArray("{not json") << QString();
        // The id is complete before the cut, so it can still be recovered.
        QTest::newRow("cut short") << "{" + id + ",\"theme\":\"da" << kept;
        QTest::newRow("a deep value before a further key")
            << "{\"a\":" + test::nestedLists() + "," + id + "}" << kept;
        // The largest double is about 1.8e308, so 1e400 has no finite value.
        QTest::newRow("a number beyond a double") << R"({"zoom":1e400,)" + id + "}" << kept;
        QTest::newRow("a lone surrogate") << "{" + id + R"(,"name":"\ud800"})" << kept;
        QTest::newRow("invalid UTF-8") << "{" + id + ",\"name\":\"\xff\"}" << kept;
        QTest::newRow("a list") << "[{" + id + "}]" << kept;
        QTest::newRow("the id twice: the last")
            << R"({"melodeck_device_id":"old-id-0001",)" + id + R"(,"x":1e400})" << kept;
        // The escaped quotes make the key's name a part of the note's text. A plain search for the
        // name would pick up not-this-one, so the expected id is empty.
        QTest::newRow("an id inside another text")
            << QByteArray("{\"note\":\"\\\"melodeck_device_id\\\":\\\"not-this-one\\\"\","
                          "\"x\":1e400}")
            << QString();
    }

    void damagedFileIsKeptAndStartsOver()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, deviceId);
        const test::SmallStack stack;
        test::LogCapture log;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("preferences.json"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();
        const QString key = QStringLiteral("melodeck_device_id");
        // The second argument names the keys to look for if the file does not parse.
        auto store = PreferencesStore::open(path, {key});
        QCOMPARE(store->keys(), deviceId.isEmpty() ? QStringList() : QStringList{key});
        QCOMPARE(store->getString(key),
                 deviceId.isEmpty() ? std::nullopt : std::optional<QString>(deviceId));
        QFile copy(path + QStringLiteral(".unreadable"));
        QVERIFY(copy.open(QIODevice::ReadOnly));
        // The copy must match the damaged file byte for byte.
        QCOMPARE(copy.readAll(), text);
        store->setInt(QStringLiteral("k"), 1);
        // The first write read the damaged file again: told once all the same.
        QCOMPARE(log.count(QStringLiteral("The preferences file does not read")), 1);
        auto reopened = PreferencesStore::open(path, {key});
        QCOMPARE(reopened->getInt(QStringLiteral("k")), std::optional<qint64>(1));
        // k alone makes one key; with a recovered id there are two, which shows that the id was
        // written to the new file too.
        QCOMPARE(reopened->keys().size(), deviceId.isEmpty() ? 1 : 2);
    }

    // An empty file is a first start, not a damaged one.
    void emptyFileStartsWithoutACopy()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("preferences.json"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // White space alone counts as empty.
        file.write(" \n");
        file.close();
        QCOMPARE(PreferencesStore::open(path)->keys().size(), 0);
        QVERIFY(!QFile::exists(path + QStringLiteral(".unreadable")));
    }
};

QTEST_GUILESS_MAIN(PreferencesStoreTest)
#include "preferences_store_test.moc"
