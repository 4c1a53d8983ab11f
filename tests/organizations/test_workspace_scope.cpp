/*
 * Checks how the chosen workspace scope is read, written and cleared in a preferences store. Three
 * areas have a key each and a fourth key holds the unified scope; a boolean flag tells which of
 * them count. With the flag off an area uses its own key, with it on reads take the unified key
 * and writes go to all four. The tests set keys directly, call the function under test and compare
 * what scopeKeys() finds afterwards.
 */
#include "organizations/application/workspace_scope_preferences.h"
#include "test_registry.h"

#include <QTemporaryDir>
#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;

namespace {

const QString unifiedFlag = QString::fromLatin1(WorkspaceScopeKeys::unifiedFlag);
const QString unified = QString::fromLatin1(WorkspaceScopeKeys::unified);
const QString songs = QString::fromLatin1(WorkspaceScopeKeys::songs);
const QString songbooks = QString::fromLatin1(WorkspaceScopeKeys::songbooks);
const QString sets = QString::fromLatin1(WorkspaceScopeKeys::sets);

using Stored = QMap<QString, qint64>;

} // namespace

class WorkspaceScopeTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs before each test and each data row. The file stays in the same directory throughout, so
    // without clear() the keys of the row before would still be there.
    void init()
    {
        store = PreferencesStore::open(dir.filePath(u"preferences.json"_s));
        store->clear();
    }

    void nothingStoredReadsAllAccessible()
    {
        QCOMPARE(useUnifiedWorkspaceScope(*store), false);
        // An absent key reads as no value, which differs from the stored -1 used in the tables
        // below.
        for (const QString &area : {songs, songbooks, sets})
            QCOMPARE(readWorkspaceScopePreference(*store, area), std::optional<qint64>());
    }

    // From {songs 3, songbooks -1, sets 9}, writing 7 for songs changes that key alone. In unified
    // mode a write of 7 for songbooks overwrites all three and adds the unified key. Writing no
    // value removes keys instead of storing a marker.
    void writes_data()
    {
        QTest::addColumn<bool>("unifiedOn");
        QTest::addColumn<Stored>("before");
        QTest::addColumn<QString>("area");
        QTest::addColumn<std::optional<qint64>>("value");
        QTest::addColumn<Stored>("after");
        const Stored mixed{{songs, 3}, {songbooks, -1}, {sets, 9}};
        QTest::newRow("separate: only the area's key")
            << false << mixed << songs << std::optional<qint64>(7)
            << Stored{{songs, 7}, {songbooks, -1}, {sets, 9}};
        QTest::newRow("separate: none removes the area's key")
            << false << mixed << sets << std::optional<qint64>()
            << Stored{{songs, 3}, {songbooks, -1}};
        QTest::newRow("unified: all four keys")
            << true << mixed << songbooks << std::optional<qint64>(7)
            << Stored{{unified, 7}, {songs, 7}, {songbooks, 7}, {sets, 7}};
        QTest::newRow("unified: none removes all four")
            << true << Stored{{unified, 7}, {songs, 7}, {songbooks, 7}, {sets, 7}} << sets
            << std::optional<qint64>() << Stored{};
    }
    void writes()
    {
        QFETCH(bool, unifiedOn);
        QFETCH(Stored, before);
        QFETCH(QString, area);
        QFETCH(std::optional<qint64>, value);
        QFETCH(Stored, after);
        store->setBool(unifiedFlag, unifiedOn);
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            store->setInt(it.key(), it.value());
        await(writeWorkspaceScopePreference(*store, area, value));
        QCOMPARE(scopeKeys(), after);
    }

    // The two keys differ on purpose, 7 and 3. Switching the flag changes the answer from 7 to 3,
    // so the area's own value is kept while it is ignored.
    void unifiedReadIgnoresTheAreaKey()
    {
        store->setBool(unifiedFlag, true);
        store->setInt(unified, 7);
        store->setInt(songbooks, 3);
        QCOMPARE(readWorkspaceScopePreference(*store, songbooks), std::optional<qint64>(7));
        store->setBool(unifiedFlag, false);
        QCOMPARE(readWorkspaceScopePreference(*store, songbooks), std::optional<qint64>(3));
    }

    // Clearing removes each of the four keys whose value equals the given id. Here 7 stands under
    // songs and unified, so both go; -1 stands under songbooks alone.
    void clearing_data()
    {
        QTest::addColumn<qint64>("organization");
        QTest::addColumn<Stored>("after");
        QTest::newRow("organisation 7") << qint64(7) << Stored{{songbooks, -1}, {sets, 9}};
        QTest::newRow("personal only by -1")
            << qint64(-1) << Stored{{unified, 7}, {songs, 7}, {sets, 9}};
    }
    void clearing()
    {
        QFETCH(qint64, organization);
        QFETCH(Stored, after);
        // Unified mode is off: clearing does not consult it.
        store->setInt(songs, 7);
        store->setInt(songbooks, -1);
        store->setInt(sets, 9);
        store->setInt(unified, 7);
        await(clearWorkspaceScopePreferenceForOrganization(*store, organization));
        QCOMPARE(scopeKeys(), after);
    }

private:
    // Keys without a value are left out of the map, so a removed key and a key with some number
    // compare as different.
    Stored scopeKeys() const
    {
        Stored stored;
        for (const QString &key : {unified, songs, songbooks, sets}) {
            if (const auto value = store->getInt(key))
                stored.insert(key, *value);
        }
        return stored;
    }

    QTemporaryDir dir;
    // Declared after dir, so the store is destroyed before its directory is removed.
    std::unique_ptr<PreferencesStore> store;
};

QTEST_GUILESS_MAIN(WorkspaceScopeTest)
#include "test_workspace_scope.moc"
