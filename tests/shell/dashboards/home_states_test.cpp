/*
 * Checks what the desktop and mobile home states expose for given answers of their sources. A test
 * fills a HomeSourcesFixture, hands it to StatesFixture, which builds the registry and sets the
 * clock, then attaches one or both homes and reads their maps. Members that overrides() reads must
 * be set before StatesFixture is made, while scripts and set lists can change later. Work started
 * by a change is run by settle() before the results are compared. Fixtures are local to each test,
 * so no state passes from one to the next.
 */
#include "home_sources_fixture.h"
#include "shell/dashboards/desktop_home_state.h"
#include "shell/dashboards/mobile_dashboard_state.h"
#include "shell/dashboards/upcoming_sets.h"
#include "shell/ports/notifications_port.h"

#include <QSignalSpy>
#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The homes' states on faked sources, at a local time of the test's choosing.
struct StatesFixture
{
    // Takes the overrides at once, so a later change to `setlistsBuilt` or `setlistDialog` on the
    // sources has no effect on this registry.
    explicit StatesFixture(HomeSourcesFixture &sources, QTime at = QTime(15, 0))
        : registry(sources.overrides())
    {
        const QDateTime start = registry.clock.now();
        // Aims at tomorrow so that the clock moves forward whatever the time is now. From 20:00, a
        // target of 09:00 is 13 hours ahead, while today's 09:00 would already be past.
        const QDateTime target(start.toLocalTime().date().addDays(1), at);
        registry.clock.advance(std::chrono::milliseconds(start.msecsTo(target)));
    }

    // Returns a state that has already taken in whatever the sources can answer. Tests hold it in
    // a local declared after the fixture, so it is destroyed before the container it is attached
    // to.
    template <typename S> std::unique_ptr<S> attach()
    {
        auto state = std::make_unique<S>();
        state->attach(*registry.container);
        registry.settle();
        return state;
    }

    // Needs `setlistsBuilt` for the homes to see the value, since only then does the set lists
    // port watch `heldSetlists`. An empty optional puts back the starting state.
    void setSetlists(std::optional<AsyncValue<QList<SetlistResponse>>> value)
    {
        registry.container->notifier(heldSetlists).set(std::move(value));
        registry.settle();
    }

    QDateTime now() const { return registry.clock.now().toLocalTime(); }

    TestRegistry registry;
};

// Keeps the order of the items, so comparing the result checks the sorting as well as the
// selection. An item without an id reads as 0.
QList<qint64> idsOf(const QVariantList &items)
{
    QList<qint64> ids;
    for (const QVariant &item : items)
        ids.append(item.toMap().value(u"id"_s).toLongLong());
    return ids;
}

// A name the pane does not hold gives an empty map, whose "visible" reads as false.
QVariantMap slot(const DesktopHomeState &home, const QString &name)
{
    return home.leftPane().value(name).toMap();
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills a table, and the slot of
// the same name then runs once for each row, fetching its columns by name.
class HomeStatesTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void greetsByNameAtTheLocalHour_data()
    {
        QTest::addColumn<QTime>("at");
        QTest::addColumn<std::optional<QString>>("firstName");
        QTest::addColumn<QString>("title");
        // The rows sit on the edges: 11:59 is the last minute of the morning, and 16:59 and 17:00
        // hold the change to evening from both sides.
        QTest::newRow("11:59") << QTime(11, 59) << std::optional(u"Mara"_s)
                               << u"Good morning, Mara!"_s;
        QTest::newRow("16:59") << QTime(16, 59) << std::optional(u"Mara"_s)
                               << u"Good afternoon, Mara!"_s;
        QTest::newRow("17:00") << QTime(17, 0) << std::optional(u"Mara"_s)
                               << u"Good evening, Mara!"_s;
        // Written out as std::optional<QString>() because a row's values must have exactly the
        // type of their column.
        QTest::newRow("no first name")
            << QTime(9, 0) << std::optional<QString>() << u"Good morning, Guest!"_s;
    }
    void greetsByNameAtTheLocalHour()
    {
        QFETCH(QTime, at);
        QFETCH(std::optional<QString>, firstName);
        QFETCH(QString, title);
        HomeSourcesFixture sources;
        // Replaces the fixture's default user before the first build, so no invalidation is
        // needed.
        sources.me->value = std::optional(user(1, firstName));
        StatesFixture f(sources, at);
        QCOMPARE(f.attach<DesktopHomeState>()->greetingTitle(), title);
        QCOMPARE(f.attach<MobileDashboardState>()->greetingTitle(), title);
    }

    // `setlistsBuilt` stays false here, so the set lists port keeps its defaults. The homes must
    // then hide the set sections and still count as ready, instead of waiting for set lists that
    // will not come.
    void portsAtTheirDefaultsTakeNoRoomAndNothingWaits()
    {
        HomeSourcesFixture sources;
        StatesFixture f(sources);
        auto desktop = f.attach<DesktopHomeState>();
        QVERIFY(!slot(*desktop, u"nextUp"_s).value(u"visible"_s).toBool());
        QVERIFY(!slot(*desktop, u"setGuidance"_s).value(u"visible"_s).toBool());
        QVERIFY(desktop->quickActionsReady());
        QVERIFY(!desktop->attention().value(u"shown"_s).toBool());
        QCOMPARE(desktop->attention().value(u"digest"_s).toUrl(), QUrl());
        QVERIFY(!desktop->counts().value(u"setsAvailable"_s).toBool());
        // Both flags are off: without a port the sets are not offered at all, which is a different
        // state from offered but not yet known.
        QVERIFY(!desktop->counts().value(u"setsUnknown"_s).toBool());
        QVERIFY(!desktop->canCreateSetlist());
        QCOMPARE(desktop->setlistViews().value(u"liveBadge"_s).toUrl(), QUrl());

        auto mobile = f.attach<MobileDashboardState>();
        QVERIFY(mobile->sections().value(u"quickActions"_s).toBool());
        QVERIFY(!mobile->sections().value(u"upcomingSets"_s).toBool());
        QVERIFY(!mobile->sections().value(u"setsEmpty"_s).toBool());
        QCOMPARE(mobile->inboxUnseenCount(), 0);
    }

    void organisationsLoadingShowTheSkeletonAndHideTheGuidance()
    {
        HomeSourcesFixture sources;
        sources.setlistsBuilt = true;
        // Leaves the accessible organisations on their load, while the other organisation sources
        // still answer with empty lists.
        sources.organizations->value.reset();
        StatesFixture f(sources);
        // The set lists are known and empty, so a loading phase below can only be due to the
        // organisations.
        f.setSetlists(AsyncValue<QList<SetlistResponse>>::data({}));
        auto desktop = f.attach<DesktopHomeState>();
        QVERIFY(slot(*desktop, u"nextUp"_s).value(u"visible"_s).toBool());
        QCOMPARE(desktop->nextUp().value(u"phase"_s).toString(), u"loading"_s);
        QVERIFY(!slot(*desktop, u"setGuidance"_s).value(u"visible"_s).toBool());
        QVERIFY(!desktop->quickActionsReady());
        auto mobile = f.attach<MobileDashboardState>();
        QCOMPARE(mobile->upcomingSets().value(u"key"_s).toString(), u"org-loading"_s);
    }

    void upcomingSetsOnBothHomes_data()
    {
        QTest::addColumn<int>("sets");
        QTest::addColumn<QList<qint64>>("runway");
        QTest::addColumn<QList<qint64>>("phoneTiles");
        // Set 1 is the hero and is left out of both lists. The desktop runway takes the next three
        // sets, so 5 is missing there but still has a tile on the phone.
        QTest::newRow("five") << 5 << QList<qint64>{2, 3, 4} << QList<qint64>{2, 3, 4, 5};
        QTest::newRow("one") << 1 << QList<qint64>{} << QList<qint64>{};
        // The phone stops at nine tiles after the hero: 2 to 10 are shown, 11 and 12 are not.
        QTest::newRow("twelve") << 12 << QList<qint64>{2, 3, 4}
                                << QList<qint64>{2, 3, 4, 5, 6, 7, 8, 9, 10};
    }
    void upcomingSetsOnBothHomes()
    {
        QFETCH(int, sets);
        QFETCH(QList<qint64>, runway);
        QFETCH(QList<qint64>, phoneTiles);
        HomeSourcesFixture sources;
        sources.setlistsBuilt = true;
        StatesFixture f(sources);
        QList<SetlistResponse> list;
        // Given latest first: the homes order them.
        for (int id = sets; id >= 1; --id)
            list.append(setlist(id, f.now().addDays(id)));
        // Took place yesterday. Sorted by date it would come first, so it would become the hero
        // and raise the count if past sets were let through.
        list.append(setlist(99, f.now().addDays(-1)));
        f.setSetlists(AsyncValue<QList<SetlistResponse>>::data(list));

        auto desktop = f.attach<DesktopHomeState>();
        QCOMPARE(desktop->nextUp().value(u"hero"_s).toMap().value(u"id"_s).toLongLong(), 1);
        QCOMPARE(idsOf(desktop->nextUp().value(u"following"_s).toList()), runway);
        // Counts all upcoming sets, not just those shown: with twelve sets the desktop shows four
        // and still reports 12.
        QCOMPARE(desktop->counts().value(u"upcomingSets"_s).toInt(), sets);

        auto mobile = f.attach<MobileDashboardState>();
        const QVariantMap upcoming = mobile->upcomingSets();
        QCOMPARE(upcoming.value(u"next"_s).toMap().value(u"id"_s).toLongLong(), 1);
        QCOMPARE(idsOf(upcoming.value(u"following"_s).toList()), phoneTiles);
        // The key covers the hero as well as the tiles, so it changes when either does.
        QList<qint64> shown{1};
        shown.append(phoneTiles);
        QCOMPARE(upcoming.value(u"key"_s).toString(), u"sets-data-"_s + idsKey(shown));
    }

    void aReloadTellsTheScreenOnlyWhatChanged_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("told");
        // The same records again, as a live session's reloads bring them: the screen would
        // rebuild and cross-fade every section for the same picture.
        QTest::newRow("same records") << u"none"_s << 0;
        QTest::newRow("a session starts") << u"session"_s << 1;
        // Nothing shown differs, but the record the open action hands on does.
        QTest::newRow("a set edited") << u"edited"_s << 1;
    }
    void aReloadTellsTheScreenOnlyWhatChanged()
    {
        QFETCH(QString, change);
        QFETCH(int, told);
        HomeSourcesFixture sources;
        sources.setlistsBuilt = true;
        StatesFixture f(sources);
        // Builds three sets afresh on each call. The "same records" row needs two calls with equal
        // arguments to give equal records, so the test clock must not move between them.
        const auto sets = [&](bool live, int edits) {
            QList<SetlistResponse> list;
            for (qint64 id = 1; id <= 3; ++id) {
                SetlistResponse::Fields fields = setlist(id, f.now().addDays(id)).fields();
                // Only set 1, the hero, can be live, so the change falls on a record both homes
                // show.
                fields.hasActiveSession = live && id == 1;
                // One edit moves the stamp from 3600 to 3599 seconds before now and leaves the
                // other fields alone.
                fields.updatedAt = f.now().addSecs(-3600 + edits);
                list.append(SetlistResponse(fields));
            }
            return AsyncValue<QList<SetlistResponse>>::data(list);
        };
        f.setSetlists(sets(false, 0));
        auto desktop = f.attach<DesktopHomeState>();
        auto mobile = f.attach<MobileDashboardState>();
        // The spies start after both homes have settled, so signals from the first load are not
        // counted.
        QSignalSpy desktopTold(desktop.get(), &HomeScreenState::changed);
        QSignalSpy mobileTold(mobile.get(), &HomeScreenState::changed);

        f.setSetlists(sets(change == u"session"_s, change == u"edited"_s ? 1 : 0));
        QCOMPARE(desktopTold.count(), told);
        QCOMPARE(mobileTold.count(), told);
        // Shows that the new list was really taken in, so the signal count is not judged on stale
        // data.
        QCOMPARE(desktop->nextUp().value(u"hero"_s).toMap().value(u"hasActiveSession"_s).toBool(),
                 change == u"session"_s);
    }

    void aSetOfAnOrganisationOutOfReachIsNeitherCountedNorShown()
    {
        HomeSourcesFixture sources;
        sources.setlistsBuilt = true;
        sources.organizations->value = QList{organization(7)};
        StatesFixture f(sources);
        // Set 1 belongs to organisation 9, which is not in the accessible list, and is due a day
        // before set 2. Without the filter it would be the hero and the count would be 2.
        f.setSetlists(AsyncValue<QList<SetlistResponse>>::data(
            {setlist(1, f.now().addDays(1), 9), setlist(2, f.now().addDays(2), 7)}));
        auto desktop = f.attach<DesktopHomeState>();
        QCOMPARE(desktop->counts().value(u"upcomingSets"_s).toInt(), 1);
        QCOMPARE(desktop->nextUp().value(u"hero"_s).toMap().value(u"id"_s).toLongLong(), 2);
        QCOMPARE(desktop->nextUp().value(u"hero"_s).toMap().value(u"metaLine"_s).toString(),
                 u"Organization 7 • Performance"_s);
    }

    void retryDiscardsEveryHomeSourceInOrder()
    {
        HomeSourcesFixture sources;
        sources.setlistsBuilt = true;
        StatesFixture f(sources);
        f.setSetlists(AsyncValue<QList<SetlistResponse>>::data({}));
        auto home = f.attach<DesktopHomeState>();
        // Only a source that has been built logs a disposal, so this read makes sure that
        // "recentSongs" has one to log.
        f.registry.container->read(recentlyOpenedSongsApiProvider);
        // Drops whatever was logged while the home was attaching.
        sources.disposals->clear();
        home->retry();
        // Taken before settle(), so the discards have to happen within retry() itself, not in work
        // it leaves for later.
        QStringList order = *sources.disposals;
        // Keeps the first entry of each name, so a source disposed of twice counts at its earliest
        // place.
        order.removeDuplicates();
        // "setlists" is written by the port's callback, the others by disposed notifiers. The
        // user, the invitations and the editable organisations are absent, so retry() must leave
        // them alone.
        QCOMPARE(order,
                 (QStringList{u"songbooks"_s, u"visited"_s, u"recentPage"_s, u"recentSongs"_s,
                              u"setlists"_s, u"accessible"_s, u"organizations"_s}));
        f.registry.settle();
        // One build from attaching and one from the retry. A count of 3 would mean that a source
        // was loaded twice for a single retry.
        QCOMPARE(sources.songbooks->builds, 2);
        QCOMPARE(sources.recentPage->builds, 2);
        QCOMPARE(sources.organizations->builds, 2);
    }

    void failuresSayOfflineOrSomethingElse_data()
    {
        QTest::addColumn<bool>("offline");
        QTest::newRow("offline") << true;
        QTest::newRow("500") << false;
    }
    void failuresSayOfflineOrSomethingElse()
    {
        QFETCH(bool, offline);
        HomeSourcesFixture sources;
        const auto failure = offline ? offlineFailure() : serverFailure();
        // The default values stay in the scripts, as an error takes precedence over them.
        sources.recentPage->error = failure;
        // The list of all songbooks still answers, so the failed visited list alone must be enough
        // to put the shelf in error.
        sources.visitedSongbooks->error = failure;
        sources.organizations->error = failure;
        StatesFixture f(sources);
        auto desktop = f.attach<DesktopHomeState>();
        QCOMPARE(desktop->recentSongs().value(u"phase"_s).toString(), u"error"_s);
        // The key is the same in both rows; only the "offline" flag tells the two kinds of failure
        // apart.
        QCOMPARE(desktop->recentSongs().value(u"key"_s).toString(),
                 u"desktop-recent-songs-error"_s);
        QCOMPARE(desktop->recentSongs().value(u"offline"_s).toBool(), offline);
        QCOMPARE(desktop->songbooks().value(u"key"_s).toString(), u"desktop-songbooks-error"_s);
        QCOMPARE(desktop->songbooks().value(u"offline"_s).toBool(), offline);
        QCOMPARE(desktop->organizations().value(u"offline"_s).toBool(), offline);
        QVERIFY(!desktop->organizations().value(u"errorMessage"_s).toString().isEmpty());
        auto mobile = f.attach<MobileDashboardState>();
        QCOMPARE(mobile->recentSongs().value(u"key"_s).toString(), u"recent-songs-error"_s);
        QCOMPARE(mobile->songbooks().value(u"key"_s).toString(), u"songbooks-error"_s);
        QCOMPARE(mobile->songbooks().value(u"offline"_s).toBool(), offline);
    }

    void aRetryKeepsTheMobileContentUntilTheResult()
    {
        HomeSourcesFixture sources;
        sources.recentPage->value = songPage({song(3), song(4)}, 2);
        StatesFixture f(sources);
        auto mobile = f.attach<MobileDashboardState>();
        QCOMPARE(mobile->recentSongs().value(u"key"_s).toString(), u"recent-songs-data-3-4"_s);
        // The next build finds neither value nor error and stays on its load, which holds the
        // retry open for the checks below.
        sources.recentPage->value.reset();
        mobile->retry();
        f.registry.settle();
        QCOMPARE(mobile->recentSongs().value(u"key"_s).toString(), u"recent-songs-data-3-4"_s);
        // This home was attached during the reload and has not seen the first result itself, so
        // the data it shows must come from what the provider kept.
        auto desktop = f.attach<DesktopHomeState>();
        QCOMPARE(desktop->recentSongs().value(u"phase"_s).toString(), u"data"_s);
    }

    void createDialogsStartWithTheirScope_data()
    {
        QTest::addColumn<QList<OrganizationResponse>>("editable");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<QVariant>("preset");
        // An empty lookup passes -1 as the scope. In the other rows the invalid QVariant stands
        // for a property that is left out, so a failed lookup still opens the dialog but without a
        // preset.
        QTest::newRow("no organisation") << QList<OrganizationResponse>{} << false << QVariant(-1);
        QTest::newRow("one organisation") << QList{organization(7)} << false << QVariant();
        QTest::newRow("the lookup fails") << QList<OrganizationResponse>{} << true << QVariant();
    }
    void createDialogsStartWithTheirScope()
    {
        QFETCH(QList<OrganizationResponse>, editable);
        QFETCH(bool, fails);
        QFETCH(QVariant, preset);
        HomeSourcesFixture sources;
        sources.setlistsBuilt = true;
        sources.setlistDialog = QUrl(u"qrc:/Sets/CreateEditSetlistDialog.qml"_s);
        sources.editableSetlists->value = editable;
        sources.editableSongbooks->value = editable;
        // The values set above remain, but the build throws because the error is checked first.
        if (fails) {
            sources.editableSetlists->error = serverFailure();
            sources.editableSongbooks->error = serverFailure();
        }
        StatesFixture f(sources);
        auto home = f.attach<DesktopHomeState>();
        QSignalSpy requests(home.get(), &HomeScreenState::dialogRequested);
        home->showCreateSetlist();
        // The request follows the lookup of editable organisations, so the signal comes later and
        // the check has to run the event loop until it does.
        QTRY_COMPARE(requests.size(), 1);
        QCOMPARE(requests.at(0).at(0).toUrl(), sources.setlistDialog);
        QCOMPARE(requests.at(0).at(1).toMap().value(u"initialOrganizationId"_s), preset);
        // value() gives the same invalid QVariant for a missing key as for a key holding one, so
        // contains() is needed to prove that the key is absent.
        QCOMPARE(requests.at(0).at(1).toMap().contains(u"initialOrganizationId"_s),
                 preset.isValid());

        home->showCreateSongbook();
        QTRY_COMPARE(requests.size(), 2);
        QCOMPARE(requests.at(1).at(0).toUrl().fileName(), u"CreateEditSongbookDialog.qml"_s);
        QCOMPARE(requests.at(1).at(1).toMap().value(u"initialOrganizationId"_s), preset);

        home->showCreateOrganization();
        // Compared at once, without a retry loop: this dialog has no scope to look up, so its
        // request must be sent within the call.
        QCOMPARE(requests.size(), 3);
        QCOMPARE(requests.at(2).at(0).toUrl().fileName(), u"CreateOrganizationDialog.qml"_s);
    }

    void aHomeGoneDuringTheWaitOpensNothing()
    {
        HomeSourcesFixture sources;
        sources.setlistsBuilt = true;
        sources.setlistDialog = QUrl(u"qrc:/Sets/CreateEditSetlistDialog.qml"_s);
        // Leaves the lookup waiting, so the home can be destroyed between the request and its
        // answer.
        sources.editableSetlists->value.reset();
        StatesFixture f(sources);
        auto home = f.attach<MobileDashboardState>();
        int opened = 0;
        QObject receiver;
        QObject::connect(home.get(), &HomeScreenState::dialogRequested, &receiver,
                         [&] { ++opened; });
        home->showCreateSetlist();
        f.registry.settle();
        // Proves that the request is still waiting; otherwise the home would not be gone during
        // the wait.
        QCOMPARE(opened, 0);
        home.reset();
        // The answer has to be in place before the clock moves, because a build that wakes reads
        // the script straight away.
        sources.editableSetlists->value = QList<OrganizationResponse>{};
        f.registry.container->invalidate(editableSetlistOrganizationsProvider);
        // Passes the 24 hours a source without an answer sleeps, so a build still waiting from
        // before is woken too.
        f.registry.clock.advance(25h);
        f.registry.settle();
        QCOMPARE(opened, 0);
    }

    void theSongbookShelfShowsTheFirstSixVisited()
    {
        HomeSourcesFixture sources;
        QList<SongbookResponse> books;
        // Seven books, one more than the desktop shelf holds. Only book 2 has an organisation, so
        // the name lookup is tried both with and without an id.
        for (int id = 1; id <= 7; ++id)
            books.append(songbook(id, {}, id == 2 ? std::optional<qint64>(7) : std::nullopt));
        sources.visitedSongbooks->value = books;
        sources.songbooks->value = books;
        // The name comes from the known organisations; the accessible ones stay empty here and are
        // not enough to find it.
        sources.knownOrganizations->value = QList{organization(7, u"Choir"_s)};
        StatesFixture f(sources);
        auto desktop = f.attach<DesktopHomeState>();
        const QVariantList items = desktop->songbooks().value(u"items"_s).toList();
        QCOMPARE(idsOf(items), (QList<qint64>{1, 2, 3, 4, 5, 6}));
        QCOMPARE(items.at(1).toMap().value(u"organizationName"_s).toString(), u"Choir"_s);
        QCOMPARE(items.at(0).toMap().value(u"organizationName"_s).toString(), QString());

        auto mobile = f.attach<MobileDashboardState>();
        // The limit of six applies to the desktop only; the phone shows all seven.
        QCOMPARE(idsOf(mobile->songbooks().value(u"items"_s).toList()).size(), 7);
        QCOMPARE(mobile->songbooks().value(u"key"_s).toString(), u"songbooks-data-1-2-3-4-5-6-7"_s);

        // None visited while the songbooks are still unknown says nothing yet.
        HomeSourcesFixture unknown;
        // The visited list remains known and empty, so the loading phase has to come from the list
        // of all songbooks.
        unknown.songbooks->value.reset();
        StatesFixture g(unknown);
        QCOMPARE(g.attach<DesktopHomeState>()->songbooks().value(u"phase"_s).toString(),
                 u"loading"_s);
        QCOMPARE(g.attach<MobileDashboardState>()->songbooks().value(u"phase"_s).toString(),
                 u"loading"_s);
    }

    void attentionFollowsTheNotificationsPort()
    {
        HomeSourcesFixture sources;
        // Builds the registry by hand, because StatesFixture takes only the sources' own overrides
        // and this test adds one for the notifications port.
        auto overrides = sources.overrides();
        NotificationsPort port;
        port.homeAttentionDigest = QUrl(u"qrc:/Attention/Digest.qml"_s);
        port.homeAttentionNotifications = [](Ref &, const QSet<qint64> &) {
            return std::optional(HomeAttentionNotifications{{QVariant(u"a"_s)}, {5}, false});
        };
        // The port decides whether attention is shown. It agrees only if the notifications given
        // above arrive unchanged, so "shown" also proves that the home passes them on.
        port.hasRenderableHomeAttention = [](const HomeAttentionInputs &inputs) {
            return inputs.notifications.items.size() == 1 && inputs.notifications.importIds[0] == 5;
        };
        overrides.push_back(notificationsPortProvider.overrideWithValue(port));
        TestRegistry registry(overrides);
        DesktopHomeState home;
        home.attach(*registry.container);
        registry.settle();
        QVERIFY(home.attention().value(u"shown"_s).toBool());
        QCOMPARE(home.attention().value(u"notifications"_s).toList(), QVariantList{u"a"_s});
        QCOMPARE(home.attention().value(u"digest"_s).toUrl(), port.homeAttentionDigest);
    }
};

// The generated include below is needed because the Q_OBJECT class is defined in a .cpp, and it
// must come after the class.
QTEST_MAIN(HomeStatesTest)
#include "home_states_test.moc"
