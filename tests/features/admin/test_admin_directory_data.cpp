/*
 * Runs the directory lists, the list of unused accounts and the purge against the fake service,
 * checking both the exact requests and the state they leave behind. init() builds a fresh fixture
 * with admin 7 for every slot and data row, and cleanup() takes it down. A query value is the key
 * of its list, so watch() and stateOf() reach the same holder when given equal queries. A purge
 * takes two calls: preview() sends a dry run and returns a plan, and confirm() turns that plan
 * into the real request and makes the watched lists reload.
 */
#include "admin_fixture.h"
#include "await.h"
#include "core/state_error.h"
#include "features/admin/application/admin_directory_notifier.h"
#include "features/admin/application/admin_stats_providers.h"
#include "features/admin/application/admin_unused_accounts_notifier.h"
#include "features/admin/application/admin_unused_actions.h"
#include "idle_frames.h"

#include "../../core/client_test_support.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

// The id also serves as the default email, the last name and the songs figure, so an entry can be
// told from its neighbours after pages are merged.
Json userJson(qint64 id, const QString &email = {})
{
    return {{"id", id},
            {"email", (email.isEmpty() ? u"user%1@example.com"_s.arg(id) : email).toStdString()},
            {"first_name", "User"},
            {"last_name", std::to_string(id)},
            {"created_at", "2026-01-02T10:00:00Z"},
            {"last_active", nullptr},
            {"active", true},
            {"admin", false},
            {"platforms", Json::array()},
            {"login_providers", Json::array()},
            {"clients", Json::array()},
            {"songs", id}};
}

// The page size and total are what the service claims; they need not fit the items, and one test
// uses that to report a total of 9 with only five users.
Json pageJson(const Json &items, qint64 page, qint64 pageSize, qint64 total)
{
    return {{"meta", {{"page", page}, {"page_size", pageSize}, {"total_items", total}}},
            {"content", items}};
}

Json usersOf(qint64 first, qint64 last)
{
    Json items = Json::array();
    for (qint64 id = first; id <= last; ++id)
        items.push_back(userJson(id));
    return items;
}

// Keeps the iteration order and adds no percent-encoding, so a comparison pins the order of the
// parameters too.
QString joined(const AdminQueryParameters &parameters)
{
    QStringList parts;
    for (const auto &[key, value] : parameters)
        parts.append(key + u'=' + value);
    return parts.join(u'&');
}

QList<qint64> idsOf(const QList<AdminDirectoryItem> &items)
{
    QList<qint64> ids;
    for (const AdminDirectoryItem &item : items)
        ids.append(item.id());
    return ids;
}

Json unusedAccount(qint64 id)
{
    return {{"id", id},
            {"email", u"trial%1@example.com"_s.arg(id).toStdString()},
            {"language_code", nullptr},
            {"created_at", "2026-01-02T10:00:00Z"},
            {"otp_requested_at", nullptr}};
}

Json purgeReply(bool dryRun, const Json &deleted, const Json &skipped = Json::array(),
                const Json &remaining = nullptr)
{
    return envelope({{"dry_run", dryRun},
                     {"min_age_hours", 24},
                     {"deleted", deleted},
                     {"skipped", skipped},
                     {"remaining", remaining}});
}

} // namespace

// The macro specialises a Qt template and must stand outside any other namespace, so the unnamed
// one is closed before it and opened again after. It lets the query be a test data column.
Q_DECLARE_METATYPE(melodeck::AdminDirectoryQuery)

namespace {

const QString kUsers = u"/admin/stats/users"_s;
const QString kUnused = u"/admin/users/unused"_s;
const QString kPurge = u"/admin/users/unused/purge"_s;

} // namespace

// The directory's and the unused accounts' pages and the purge against the fake service.
class AdminDirectoryDataTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AdminFixture> m_fixture;
    // Holds one subscription at a time. Declared after the fixture, it is also destroyed first if
    // cleanup() does not run.
    std::optional<Subscription> m_watch;

    ProviderContainer &container() { return *m_fixture->registry.container; }

    // Watches the query's holder, as a screen does, and returns it.
    AdminDirectoryNotifier &watch(const AdminDirectoryQuery &query)
    {
        // Listening first keeps the holder alive for the returned reference. Another call replaces
        // m_watch, so a reference from an earlier call may not outlast it.
        m_watch =
            container().listen(adminDirectoryProvider(query), [](const auto &, const auto &) {});
        return container().notifier(adminDirectoryProvider(query));
    }
    // Returns a copy, so a stored page does not follow later changes; waiting conditions have to
    // call this again each time.
    AdminDirectoryPage stateOf(const AdminDirectoryQuery &query)
    {
        return container().read(adminDirectoryProvider(query));
    }
    static AdminDirectoryQuery users()
    {
        AdminDirectoryQuery query;
        query.sort = u"last_active"_s;
        return query;
    }

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<AdminFixture>();
        QCOMPARE(m_fixture->loadAdmin(), std::optional<qint64>(7));
    }
    void cleanup()
    {
        // The subscription belongs to the container inside the fixture, so it has to go first.
        m_watch.reset();
        m_fixture.reset();
    }

    void parameters_data()
    {
        QTest::addColumn<AdminDirectoryQuery>("query");
        QTest::addColumn<QString>("sent");
        AdminDirectoryQuery ann = users();
        ann.search = u" ann "_s;
        // Shows the defaults as well: order=desc and include_deleted=false are sent though users()
        // sets neither, and the search is trimmed to "ann".
        QTest::newRow("a search with blanks")
            << ann
            << u"page=1&page_size=50&sort=last_active&order=desc&search=ann&include_deleted=false"_s;
        AdminDirectoryQuery blank = users();
        blank.search = u"   "_s;
        blank.appVersion = u" 1.6.0 "_s;
        blank.activeWithinDays = 7;
        blank.platform = u"IOS"_s;
        blank.appPlatform = u"WINDOWS"_s;
        blank.includeDeleted = true;
        blank.status = u"deleted"_s;
        // A search of blanks alone disappears from the request, and so does status, which is sent
        // for organisations only.
        QTest::newRow("every user filter")
            << blank
            << u"page=1&page_size=50&sort=last_active&order=desc&platform=IOS&app_platform=WINDOWS&app_version=1.6.0&active_within_days=7&include_deleted=true"_s;
        AdminDirectoryQuery organizations;
        organizations.organizations = true;
        organizations.sort = u"name"_s;
        organizations.order = u"asc"_s;
        organizations.status = u"deleted"_s;
        organizations.platform = u"IOS"_s;
        organizations.includeDeleted = true;
        // platform and includeDeleted are set but not sent, because they filter users only.
        QTest::newRow("an organisation status")
            << organizations << u"page=1&page_size=50&sort=name&order=asc&status=deleted"_s;
        organizations.organizationType = u"CHURCH"_s;
        organizations.status.clear();
        QTest::newRow("an organisation type")
            << organizations
            << u"page=1&page_size=50&sort=name&order=asc&organization_type=CHURCH"_s;
    }

    void parameters()
    {
        QFETCH(AdminDirectoryQuery, query);
        QFETCH(QString, sent);
        QCOMPARE(joined(query.parameters(1, 50)), sent);
    }

    // The query is used as a provider key. Equal queries must hash alike or a lookup would miss
    // the existing holder, and a differing field must make them unequal or two lists would share
    // one.
    void everyFieldMakesAnotherKey()
    {
        AdminDirectoryQuery a = users();
        AdminDirectoryQuery b = users();
        QCOMPARE(a, b);
        QCOMPARE(qHash(a), qHash(b));
        b.includeDeleted = true;
        QVERIFY(a != b);
        b = users();
        b.status = u"active"_s;
        QVERIFY(a != b);
    }

    void theFirstPageLoadsOnTheNextTurnAndPagesMergeInPlace()
    {
        m_fixture->service.on(u"GET"_s, kUsers, [](const RecordedRequest &request) {
            const int page = request.query.queryItemValue(u"page"_s).toInt();
            // Page 2 repeats user 3 with newer figures.
            Json items = page == 1 ? usersOf(1, 3) : usersOf(3, 5);
            if (page == 2)
                items[0]["songs"] = 99;
            // Beyond page 2 there are no entries although the total stays 9, more than the five
            // distinct users the service gives out.
            return FakeReply::json(200, pageJson(page > 2 ? Json::array() : items, page, 3, 9));
        });
        AdminDirectoryQuery query = users();
        query.search = u" ann "_s;
        AdminDirectoryNotifier &holder = watch(query);
        // This check and the next hold only before the event loop runs: the holder already reports
        // loading, but its first request is sent on a later turn.
        QVERIFY(stateOf(query).list.isInitialLoading());
        QCOMPARE(m_fixture->service.count(u"GET"_s, kUsers), 0);
        QVERIFY(m_fixture->waitUntil([&] { return !stateOf(query).list.isInitialLoading(); }));
        const RecordedRequest first = m_fixture->service.requests(u"GET"_s, kUsers).first();
        QCOMPARE(
            first.query.toString(QUrl::FullyDecoded),
            u"page=1&page_size=50&sort=last_active&order=desc&search=ann&include_deleted=false"_s);
        QCOMPARE(idsOf(stateOf(query).list.items()), (QList<qint64>{1, 2, 3}));

        await(holder.loadMore());
        AdminDirectoryPage state = stateOf(query);
        // Users 1, 2, 3 and 3, 4, 5 make five entries, not six. User 3 keeps index 2 and takes the
        // newer songs figure of 99.
        QCOMPARE(idsOf(state.list.items()), (QList<qint64>{1, 2, 3, 4, 5}));
        QCOMPARE(state.list.items().at(2).user()->figures.count("songs"), 99);
        // The first reply said a page holds 3 entries, and later requests use that size instead of
        // the 50 first asked for.
        QCOMPARE(m_fixture->service.requests(u"GET"_s, kUsers)
                     .last()
                     .query.queryItemValue(u"page_size"_s),
                 u"3"_s);
        QVERIFY(state.hasMore());

        // An empty page ends the list below the total.
        await(holder.loadMore());
        // 5 of 9 entries are loaded, so the total alone would promise more forever. An empty page
        // is what ends the list, and the next loadMore() sends nothing.
        state = stateOf(query);
        QCOMPARE(state.list.lastPageItemCount(), 0);
        QCOMPARE(state.list.items().size(), 5);
        QCOMPARE(state.list.totalItems(), std::optional<qint64>(9));
        QVERIFY(!state.hasMore());
        const int asked = m_fixture->service.count(u"GET"_s, kUsers);
        await(holder.loadMore());
        QCOMPARE(m_fixture->service.count(u"GET"_s, kUsers), asked);
    }

    void loadMoreDuringALoadSendsNothingAndARefreshDropsTheLatePage()
    {
        m_fixture->service.on(u"GET"_s, kUsers, [](const RecordedRequest &request) {
            const int page = request.query.queryItemValue(u"page"_s).toInt();
            if (page == 2)
                return FakeReply::noAnswer();
            return FakeReply::json(200, pageJson(usersOf(1, 50), 1, 50, 120));
        });
        const AdminDirectoryQuery query = users();
        AdminDirectoryNotifier &holder = watch(query);
        QVERIFY(m_fixture->waitUntil([&] { return stateOf(query).list.lastLoadedPage() == 1; }));
        // Neither task is awaited, as page 2 is held and the load could not finish. The loading
        // flag is set by the time loadMore() returns, and the second call then adds no request.
        auto more = holder.loadMore();
        QVERIFY(stateOf(query).list.isLoadingMore());
        auto again = holder.loadMore();
        QVERIFY(m_fixture->waitUntil([&] { return m_fixture->service.openHeld() == 1; }));
        m_fixture->registry.settle();
        QCOMPARE(m_fixture->service.count(u"GET"_s, kUsers), 2);

        auto refreshing = holder.refresh();
        QVERIFY(m_fixture->waitUntil([&] {
            return stateOf(query).list.lastLoadedPage() == 1 &&
                   !stateOf(query).list.isInitialLoading();
        }));
        // The late page 2 changes nothing.
        m_fixture->service.releaseHeld(
            FakeReply::json(200, pageJson(usersOf(51, 100), 2, 50, 120)));
        m_fixture->registry.settle();
        // That nothing changes can only be shown by giving it time, so the test idles between two
        // settle() calls. A merged page 2 would give 100 items and a last page of 2.
        proveNothingHappensFor(50);
        m_fixture->registry.settle();
        QCOMPARE(stateOf(query).list.items().size(), 50);
        QCOMPARE(stateOf(query).list.lastLoadedPage(), 1);
        QVERIFY(!stateOf(query).list.error());
    }

    void aFailedPageKeepsThePagesBeforeAndIsAskedAgain()
    {
        int failures = 1;
        m_fixture->service.on(u"GET"_s, kUsers, [&failures](const RecordedRequest &request) {
            const int page = request.query.queryItemValue(u"page"_s).toInt();
            // The counter is touched for page 3 only. The first try finds it at 1 and fails; the
            // second finds 0, so the page is served.
            if (page == 3 && failures-- > 0)
                return FakeReply::json(500, Json{{"code", "BOOM"}});
            return FakeReply::json(200, pageJson(usersOf(page * 10 - 9, page * 10), page, 10, 40));
        });
        const AdminDirectoryQuery query = users();
        AdminDirectoryNotifier &holder = watch(query);
        QVERIFY(m_fixture->waitUntil([&] { return stateOf(query).list.lastLoadedPage() == 1; }));
        await(holder.loadMore());
        // loadMore() does not throw on the 500; the error lands in the list's state, next to the
        // 20 users of pages 1 and 2.
        await(holder.loadMore());
        AdminDirectoryPage state = stateOf(query);
        QVERIFY(state.list.error());
        QCOMPARE(state.list.items().size(), 20);
        QCOMPARE(state.list.lastLoadedPage(), 2);
        // A list with an error is no page of its own: it still has more.
        QVERIFY(state.hasMore());
        await(holder.loadMore());
        state = stateOf(query);
        QVERIFY(!state.list.error());
        QCOMPARE(state.list.items().size(), 30);
        // The next attempt asks for page 3 again, not 4, because the failed page did not raise
        // lastLoadedPage().
        QCOMPARE(
            m_fixture->service.requests(u"GET"_s, kUsers).last().query.queryItemValue(u"page"_s),
            u"3"_s);
    }

    void aReplyAfterTheAdminLeftIsDropped()
    {
        m_fixture->service.on(u"GET"_s, kUsers, FakeReply::noAnswer());
        const AdminDirectoryQuery query = users();
        watch(query);
        QVERIFY(m_fixture->waitUntil([&] { return m_fixture->service.openHeld() == 1; }));
        m_fixture->setMe(false);
        static_cast<void>(await(container().notifier(userMeProvider).refresh()));
        m_fixture->registry.settle();
        QCOMPARE(container().read(adminUiUserIdProvider), std::nullopt);
        m_fixture->service.releaseHeld(FakeReply::json(200, pageJson(usersOf(1, 5), 1, 50, 5)));
        // The reply for the lost rights changes nothing.
        proveNothingHappensFor(50);
        m_fixture->registry.settle();
        const AdminDirectoryPage state = stateOf(query);
        // The list must be at rest: no users, but also neither an error nor a loading state that
        // would never end.
        QVERIFY(state.list.items().isEmpty());
        QVERIFY(!state.list.error());
        QVERIFY(!state.list.isInitialLoading());
    }

    void theUnusedListAsksItsQuery()
    {
        m_fixture->service.on(u"GET"_s, kUnused,
                              FakeReply::json(200, pageJson(Json{unusedAccount(4)}, 1, 50, 1)));
        const AdminUnusedQuery query{u""_s, 24};
        QCOMPARE(query, (AdminUnusedQuery{u""_s, 24}));
        m_watch = container().listen(adminUnusedAccountsProvider(query),
                                     [](const auto &, const auto &) {});
        QVERIFY(m_fixture->waitUntil([&] {
            return container().read(adminUnusedAccountsProvider(query)).list.lastLoadedPage() == 1;
        }));
        QCOMPARE(m_fixture->service.requests(u"GET"_s, kUnused).first().query.toString(),
                 u"page=1&page_size=50&min_age_hours=24"_s);
        QCOMPARE(container().read(adminUnusedAccountsProvider(query)).list.items().first().email,
                 u"trial4@example.com"_s);
    }

    void previewCollectsASearchUpToAThousandIds()
    {
        // The service claims 2500 matches at 1000 a page, so a preview that went on would find
        // more pages to ask for.
        m_fixture->service.on(u"GET"_s, kUnused, [](const RecordedRequest &request) {
            Json items = Json::array();
            for (qint64 id = 1; id <= 1000; ++id)
                items.push_back(unusedAccount(id));
            const int page = request.query.queryItemValue(u"page"_s).toInt();
            return FakeReply::json(200, pageJson(items, page, 1000, 2500));
        });
        m_fixture->service.on(u"POST"_s, kPurge, [](const RecordedRequest &request) {
            return FakeReply::json(200, purgeReply(true, request.json()["user_ids"]));
        });
        const auto actions = container().read(adminUnusedActionsProvider);
        // nullopt means that no accounts were picked by hand. The search term then has to be
        // turned into ids first, as the purge body carries ids and not the term.
        const auto plan = await(actions->preview(AdminUnusedQuery{u"trial"_s, 24}, std::nullopt));
        QVERIFY(plan);
        // One page of 1000 fills the largest purge allowed, so no second page is fetched.
        QCOMPARE(m_fixture->service.count(u"GET"_s, kUnused), 1);
        const RecordedRequest listed = m_fixture->service.requests(u"GET"_s, kUnused).first();
        QCOMPARE(listed.query.toString(), u"page=1&page_size=1000&min_age_hours=24&search=trial"_s);
        const Json sent = m_fixture->service.requests(u"POST"_s, kPurge).first().json();
        QCOMPARE(sent["user_ids"].size(), size_t(1000));
        QVERIFY(sent["dry_run"].get<bool>());
        QVERIFY(!sent.contains("all"));
        // The reply's own remaining is null here, so the 1500 comes from the list: 2500 matches
        // less the 1000 ids sent.
        QCOMPARE(plan->remaining, 1500);
        QVERIFY(!plan->fromSelection);
        QCOMPARE(plan->adminId, 7);
    }

    void previewWithoutASearchSendsAll_data()
    {
        QTest::addColumn<QByteArray>("remaining");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("null") << QByteArray("null") << qint64(0);
        QTest::newRow("40") << QByteArray("40") << qint64(40);
    }

    void previewWithoutASearchSendsAll()
    {
        QFETCH(QByteArray, remaining);
        QFETCH(qint64, expected);
        m_fixture->service.on(
            u"POST"_s, kPurge,
            FakeReply::json(200, purgeReply(true, Json{1, 2}, Json::array(),
                                            Json::parse(remaining.toStdString()))));
        const auto actions = container().read(adminUnusedActionsProvider);
        const auto plan = await(actions->preview(AdminUnusedQuery{u""_s, 72}, std::nullopt));
        QVERIFY(plan);
        // No ids are collected, so the list is not asked at all and the service itself chooses the
        // accounts.
        QCOMPARE(m_fixture->service.count(u"GET"_s, kUnused), 0);
        const Json sent = m_fixture->service.requests(u"POST"_s, kPurge).first().json();
        QCOMPARE(QString::fromStdString(sent.dump()),
                 u"{\"all\":true,\"min_age_hours\":72,\"dry_run\":true}"_s);
        QCOMPARE(plan->remaining, expected);
    }

    void aSearchThatMatchesNothingSendsNoPurge()
    {
        m_fixture->service.on(u"GET"_s, kUnused,
                              FakeReply::json(200, pageJson(Json::array(), 1, 1000, 0)));
        const auto actions = container().read(adminUnusedActionsProvider);
        const auto plan = await(actions->preview(AdminUnusedQuery{u"nobody"_s, 24}, std::nullopt));
        // An empty result, not an exception, reports that nothing matched. No dry run is sent for
        // it, as a purge needs ids or all.
        QVERIFY(!plan);
        QCOMPARE(m_fixture->service.count(u"POST"_s, kPurge), 0);
    }

    void confirmPurgesExactlyTheDryRunsIdsAndReloadsTheLists()
    {
        m_fixture->service.on(u"GET"_s, kUnused,
                              FakeReply::json(200, pageJson(Json{unusedAccount(4)}, 1, 50, 1)));
        // The two steps get different answers: the dry run clears 4 and 6 and skips 5, and the
        // real run then deletes 4 but no longer finds 6.
        m_fixture->service.on(u"POST"_s, kPurge, [](const RecordedRequest &request) {
            const Json body = request.json();
            if (body["dry_run"].get<bool>())
                return FakeReply::json(
                    200, purgeReply(true, Json{4, 6}, Json{{{"id", 5}, {"reason", "not_unused"}}}));
            return FakeReply::json(
                200, purgeReply(false, Json{4}, Json{{{"id", 6}, {"reason", "not_found"}}}));
        });
        const AdminUnusedQuery query{u""_s, 24};
        m_watch = container().listen(adminUnusedAccountsProvider(query),
                                     [](const auto &, const auto &) {});
        // Waits for the first load, so that the second GET at the end can be put down to
        // confirm().
        QVERIFY(
            m_fixture->waitUntil([&] { return m_fixture->service.count(u"GET"_s, kUnused) == 1; }));
        const auto actions = container().read(adminUnusedActionsProvider);
        const auto plan = await(actions->preview(query, QList<qint64>{4, 5, 6}));
        QVERIFY(plan);
        QVERIFY(plan->fromSelection);
        QCOMPARE(plan->remaining, 0);
        QCOMPARE(QString::fromStdString(
                     m_fixture->service.requests(u"POST"_s, kPurge).first().json().dump()),
                 u"{\"user_ids\":[4,5,6],\"min_age_hours\":24,\"dry_run\":true}"_s);
        const AdminUnusedPurgeResult result = await(actions->confirm(*plan));
        // The ids come from the dry run's deleted list, not from the selection: 4, 5 and 6 were
        // picked, 5 was skipped, so 4 and 6 are sent.
        QCOMPARE(QString::fromStdString(
                     m_fixture->service.requests(u"POST"_s, kPurge).last().json().dump()),
                 u"{\"user_ids\":[4,6],\"min_age_hours\":24,\"dry_run\":false}"_s);
        QCOMPARE(result.deleted, (QList<qint64>{4}));
        QVERIFY(
            m_fixture->waitUntil([&] { return m_fixture->service.count(u"GET"_s, kUnused) == 2; }));
    }

    void confirmRefusesAPlanOfAnotherAdmin()
    {
        const auto actions = container().read(adminUnusedActionsProvider);
        // Built by hand, since a preview run by admin 7 would not give a plan with the id 8.
        AdminUnusedPurgePlan plan;
        plan.adminId = 8;
        plan.result.dryRun = true;
        plan.result.deleted = {1};
        // A try block instead of the macro used below, because the message is compared too.
        try {
            await(actions->confirm(plan));
            QFAIL("confirmed");
        } catch (const StateError &error) {
            QCOMPARE(QString::fromUtf8(error.what()),
                     u"A nonempty preview by the same admin is required."_s);
        }
        // Now the admin fits, and only the empty list of ids is left as the reason to refuse.
        plan.adminId = 7;
        plan.result.deleted.clear();
        QVERIFY_THROWS_EXCEPTION(StateError, await(actions->confirm(plan)));
        QCOMPARE(m_fixture->service.count(u"POST"_s, kPurge), 0);
    }

    void aFailedPurgeStillReloadsTheLists()
    {
        m_fixture->service.on(u"GET"_s, kUnused,
                              FakeReply::json(200, pageJson(Json{unusedAccount(4)}, 1, 50, 1)));
        m_fixture->service.on(u"POST"_s, kPurge, FakeReply::noAnswer());
        // The statistics and the directory are shown too, and reload with the list.
        const QString overview = u"/admin/stats/overview"_s;
        m_fixture->service.on(u"GET"_s, overview,
                              FakeReply::json(200, envelope(adminOverviewJson())));
        m_fixture->service.on(u"GET"_s, kUsers,
                              FakeReply::json(200, pageJson(usersOf(1, 3), 1, 50, 3)));
        // This subscription and the next end with the slot, before cleanup() destroys the fixture
        // they depend on.
        const Subscription overviewWatch =
            container().listen(adminOverviewProvider, [](const auto &, const auto &) {});
        const Subscription directoryWatch =
            container().listen(adminDirectoryProvider(users()), [](const auto &, const auto &) {});
        const AdminUnusedQuery query{u""_s, 24};
        m_watch = container().listen(adminUnusedAccountsProvider(query),
                                     [](const auto &, const auto &) {});
        // All three lists have to be loaded once first; otherwise a count of 2 at the end would
        // not prove a reload.
        QVERIFY(m_fixture->waitUntil([&] {
            return m_fixture->service.count(u"GET"_s, kUnused) == 1 &&
                   m_fixture->service.count(u"GET"_s, overview) == 1 &&
                   m_fixture->service.count(u"GET"_s, kUsers) == 1;
        }));
        const auto actions = container().read(adminUnusedActionsProvider);
        AdminUnusedPurgePlan plan;
        plan.adminId = 7;
        plan.query = query;
        plan.result.dryRun = true;
        plan.result.deleted = {4};
        std::exception_ptr failure;
        bool done = false;
        // The lambda is a coroutine, and its captures live in the lambda object, so it needs a
        // name that lasts until the coroutine has ended; a temporary would leave them dangling.
        // done is set after success and failure alike.
        auto confirming = [&]() -> QCoro::Task<> {
            try {
                co_await actions->confirm(plan);
            } catch (...) {
                failure = std::current_exception();
            }
            done = true;
        };
        auto running = confirming();
        QVERIFY(m_fixture->waitUntil([&] { return m_fixture->service.openHeld() == 1; }));
        // The network layer sends a request again once when its connection drops unanswered.
        QVERIFY(m_fixture->waitUntil([&] {
            // Closing inside the polled condition also hits the repeated request, which arrives
            // only after the first connection is gone.
            m_fixture->service.closeHeld();
            return done;
        }));
        QVERIFY(failure);
        // A lost connection does not tell whether the service deleted anything, so the lists on
        // show reload after a failure too.
        QVERIFY(m_fixture->waitUntil([&] {
            return m_fixture->service.count(u"GET"_s, kUnused) == 2 &&
                   m_fixture->service.count(u"GET"_s, overview) == 2 &&
                   m_fixture->service.count(u"GET"_s, kUsers) == 2;
        }));
    }
};

QTEST_GUILESS_MAIN(AdminDirectoryDataTest)
#include "test_admin_directory_data.moc"
