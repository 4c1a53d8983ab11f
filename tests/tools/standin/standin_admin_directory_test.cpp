/*
 * Checks the admin lists of users and organisations, the list of unused accounts and the purge,
 * first as raw replies and then through the program's repository. The slots share one client and
 * its generated data. They compare replies with each other or with bounds instead of with fixed
 * totals, so the generator can change without breaking them. One slot really deletes two accounts;
 * a later one therefore reads its totals afresh. The helpers at the top rebuild the server's sort
 * order, so that each page can be checked row by row.
 */
#include "await.h"
#include "features/admin/data/admin_stats_repository.h"
#include "standin_registry.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::standin;
using namespace melodeck::standin::test;

namespace {

// Gives a null string for JSON null or any other type that isn't text, so an optional column can
// be read without an exception.
QString textOf(const Json &value)
{
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

// -1, 0 or 1 as `a` sorts before, with or after `b`; null sorts first, as SQL does.
int compareValues(const Json &a, const Json &b)
{
    // Two nulls are equal, which leaves the decision to the id. One null sorts first in ascending
    // order and so comes last in descending order.
    if (a.is_null() || b.is_null())
        return a.is_null() == b.is_null() ? 0 : (a.is_null() ? -1 : 1);
    // Numbers must be compared as numbers: as text, 10 would sort before 9.
    if (a.is_number())
        return a.get<qint64>() < b.get<qint64>() ? -1 : (a == b ? 0 : 1);
    const QString left = textOf(a), right = textOf(b);
    // Names and e-mail addresses are compared without regard to case, so "anna" and "Anna" tie and
    // their ids decide.
    const int order = QString::compare(left, right, Qt::CaseInsensitive);
    return order < 0 ? -1 : (order == 0 ? 0 : 1);
}

// Logs both values when they differ, since a bare QVERIFY on the result would say no more than
// that it was false.
bool sameJson(const Json &actual, const Json &expected)
{
    if (actual != expected)
        qWarning("%s is not %s", actual.dump().c_str(), expected.dump().c_str());
    return actual == expected;
}

} // namespace

// The stand-in's directories, unused accounts and purge over 10,000 generated users: every
// sort key in both orders with the id as tiebreak, every filter, the strict checks, and the
// program's repository reading each reply.
class StandinAdminDirectoryTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<StandinClient> m_client;
    QString m_ada;
    QString m_jonas;

    // Fetches a path as the administrator and returns the whole reply, meta part included. A
    // failure is logged and gives null, which is why callers check is_object before reading rows.
    Json page(const QString &path)
    {
        const Answer answer = m_client->call("GET", path, m_ada);
        if (answer.status != 200)
            qWarning("%s: %s", qPrintable(path), answer.raw.left(300).constData());
        return answer.status == 200 ? answer.body : Json();
    }

    Answer purge(const Json &body)
    {
        return m_client->call("POST", u"/admin/users/unused/purge"_s, m_ada, body);
    }

private Q_SLOTS:
    void initTestCase()
    {
        StandinOptions options;
        // This many accounts are needed for more than 1,000 unused ones, which the page limit and
        // the purge limit below rely on.
        options.users = 10000;
        m_client = std::make_unique<StandinClient>(options);
        m_ada = m_client->accessToken(u"ada@melodeck.test"_s);
        m_jonas = m_client->accessToken(u"jonas@melodeck.test"_s);
    }

    void access_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::newRow("users") << QByteArray("GET") << u"/admin/stats/users"_s;
        QTest::newRow("organisations") << QByteArray("GET") << u"/admin/stats/organizations"_s;
        QTest::newRow("unused") << QByteArray("GET") << u"/admin/users/unused"_s;
        QTest::newRow("purge") << QByteArray("POST") << u"/admin/users/unused/purge"_s;
    }

    void access()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        // A body the purge would accept, so the refusal can come from the token alone. With
        // dry_run set, nothing would be deleted even if a request got through.
        const Json body{{"all", true}, {"min_age_hours", 24}, {"dry_run", true}};
        const Json sent = method == "POST" ? body : Json();
        QCOMPARE(m_client->call(method, path, {}, sent).status, 401);
        const Answer jonas = m_client->call(method, path, m_jonas, sent);
        QCOMPARE(jonas.status, 403);
        QCOMPARE(jonas.code(), u"ADMIN_REQUIRED"_s);
    }

    // Each row adds one query parameter to a path. The rows that expect 200 sit beside refused
    // ones and mark the edge: a page size of 100 passes and 101 doesn't.
    void refusals_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        const QString users = u"/admin/stats/users?"_s;
        const QString organizations = u"/admin/stats/organizations?"_s;
        // The two directories have separate filters. One that belongs to the other list is refused
        // and not ignored, so a mistyped filter can't return the full list unnoticed.
        QTest::newRow("an organisation filter on users") << users + u"status=active"_s << 422;
        QTest::newRow("a user filter on organisations")
            << organizations + u"include_deleted=false"_s << 422;
        QTest::newRow("a push platform on organisations")
            << organizations + u"platform=IOS"_s << 422;
        QTest::newRow("an unknown user sort") << users + u"sort=name"_s << 422;
        QTest::newRow("an unknown organisation sort") << organizations + u"sort=email"_s << 422;
        QTest::newRow("an unknown order") << users + u"order=up"_s << 422;
        // The window takes certain lengths and not any number: 3 is refused here while 90 passes,
        // as does 7 in activityWindow.
        QTest::newRow("3 days of activity") << users + u"active_within_days=3"_s << 422;
        QTest::newRow("90 days of activity") << users + u"active_within_days=90"_s << 200;
        QTest::newRow("a lower-case type") << organizations + u"organization_type=church"_s << 422;
        QTest::newRow("an upper-case type") << organizations + u"organization_type=CHURCH"_s << 200;
        // Case counts, and it differs by field: statuses are written in lower case, organisation
        // types and platforms in upper case.
        QTest::newRow("an unknown status") << organizations + u"status=ACTIVE"_s << 422;
        QTest::newRow("an unknown push platform") << users + u"platform=LINUX"_s << 422;
        QTest::newRow("page size 0") << users + u"page_size=0"_s << 422;
        QTest::newRow("page size 101") << users + u"page_size=101"_s << 422;
        QTest::newRow("page size 100") << users + u"page_size=100"_s << 200;
        QTest::newRow("include_deleted as 1") << users + u"include_deleted=1"_s << 422;
        // The list of unused accounts allows pages ten times as large as the directories do.
        QTest::newRow("unused page size 1000") << u"/admin/users/unused?page_size=1000"_s << 200;
        QTest::newRow("unused page size 1001") << u"/admin/users/unused?page_size=1001"_s << 422;
        QTest::newRow("unused sorted") << u"/admin/users/unused?sort=email"_s << 422;
    }

    void refusals()
    {
        QFETCH(QString, path);
        QFETCH(int, status);
        const Answer answer = m_client->call("GET", path, m_ada);
        // The start of the reply goes into the failure message, since the status alone wouldn't
        // show which check answered.
        QVERIFY2(answer.status == status, answer.raw.left(300).constData());
        if (status == 422)
            QCOMPARE(answer.code(), u"VALIDATION_ERROR"_s);
    }

    void anUnknownUserIsNotFound()
    {
        const Answer answer = m_client->call("GET", u"/admin/stats/users/999999"_s, m_ada);
        QCOMPARE(answer.status, 404);
        QCOMPARE(answer.code(), u"ADMIN_USER_NOT_FOUND"_s);
    }

    // Builds 26 rows: 6 user keys and 7 organisation keys, each in both orders. The key is also
    // the name of the JSON field to compare, so one test body serves both lists.
    void sortKeys_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("sort");
        QTest::addColumn<QString>("column");
        for (const char *order : {"asc", "desc"}) {
            for (const char *key :
                 {"last_active", "created_at", "email", "songs", "setlists", "live_sessions_30d"})
                QTest::addRow("users by %s %s", key, order)
                    << u"users"_s
                    << u"sort=%1&order=%2"_s.arg(QLatin1StringView(key), QLatin1StringView(order))
                    << QString::fromLatin1(key);
            for (const char *key : {"created_at", "name", "members", "songs", "setlists",
                                    "live_sessions_30d", "last_live_at"})
                QTest::addRow("organisations by %s %s", key, order)
                    << u"organizations"_s
                    << u"sort=%1&order=%2"_s.arg(QLatin1StringView(key), QLatin1StringView(order))
                    << QString::fromLatin1(key);
        }
    }

    void sortKeys()
    {
        QFETCH(QString, kind);
        QFETCH(QString, sort);
        QFETCH(QString, column);
        // The order is the last part of the query text, so its ending tells the direction.
        const bool descending = sort.endsWith(u"desc"_s);
        // Two pages: the order holds across the page boundary too.
        Json rows = Json::array();
        qint64 total = -1;
        for (int p = 1; p <= 2; ++p) {
            const Json reply =
                page(u"/admin/stats/%1?%2&page=%3&page_size=40"_s.arg(kind, sort).arg(p));
            QVERIFY(reply.is_object());
            total = reply["meta"]["total_items"].get<qint64>();
            for (const Json &row : reply["content"])
                rows.push_back(row);
        }
        QVERIFY(total > 0);
        // Two pages of 40 give 80 rows, or fewer if the list is shorter. A short or overfull page
        // would show here.
        QCOMPARE(qint64(rows.size()), std::min<qint64>(total, 80));
        QSet<qint64> ids;
        for (size_t i = 0; i < rows.size(); ++i) {
            ids.insert(rows[i]["id"].get<qint64>());
            if (i == 0)
                continue;
            int order =
                compareValues(rows[i - 1][column.toStdString()], rows[i][column.toStdString()]);
            // Equal values are decided by the id, in the same direction as the sort. For two users
            // with 5 songs each, descending order needs id 9 before id 4.
            if (order == 0)
                order = compareValues(rows[i - 1]["id"], rows[i]["id"]);
            // Zero fails in both directions, so a row that appears twice in succession is caught
            // as well.
            QVERIFY2(descending ? order > 0 : order < 0,
                     qPrintable(u"row %1 out of order"_s.arg(i)));
        }
        // A repeated id makes the set smaller than the list, for example when a row is served on
        // both pages.
        QCOMPARE(ids.size(), qsizetype(rows.size()));
    }

    // A row's push platforms and version chips tell one story: installations on distinct
    // platforms, every push platform among them, and the versions vary between users.
    void generatedInstallationsAgreeWithThePushPlatforms()
    {
        const Json reply = page(u"/admin/stats/users?sort=email&order=asc&page_size=100"_s);
        QVERIFY(reply.is_object());
        QSet<QString> versions;
        for (const Json &row : reply["content"]) {
            QSet<QString> installed;
            for (const Json &client : row["clients"]) {
                const QString platform = textOf(client["platform"]);
                // Two installations on one platform would make the row contradict itself. The
                // e-mail address in the message tells which user it was.
                QVERIFY2(!installed.contains(platform), qPrintable(textOf(row["email"])));
                installed.insert(platform);
                versions.insert(textOf(client["app_version"]));
            }
            for (const Json &platform : row["platforms"])
                QVERIFY2(installed.contains(textOf(platform)), qPrintable(textOf(row["email"])));
        }
        // Without this the checks above could pass on data in which each user has the same
        // version.
        QVERIFY(versions.size() >= 3);
    }

    // The needle is text that must be in the named field of each returned row. For fields that
    // hold lists it is a piece of their compact JSON, so it has no space after the colon.
    void filters_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("needle");
        QTest::newRow("push platform") << u"platform=ANDROID"_s << u"platforms"_s << u"ANDROID"_s;
        QTest::newRow("application platform")
            << u"app_platform=LINUX"_s << u"clients"_s << u"\"platform\":\"LINUX\""_s;
        QTest::newRow("application version")
            << u"app_version=1.5.1"_s << u"clients"_s << u"\"app_version\":\"1.5.1\""_s;
        // The encoded spaces around the search text must be trimmed by the server, or nothing
        // would match.
        QTest::newRow("search") << u"search=%20user0999%20"_s << u"email"_s << u"user0999"_s;
        // An empty key marks the one row where the parameter widens the list, so there is no field
        // to look into.
        QTest::newRow("deleted accounts") << u"include_deleted=true"_s << u""_s << u""_s;
    }

    void filters()
    {
        QFETCH(QString, filter);
        QFETCH(QString, key);
        QFETCH(QString, needle);
        // The unfiltered total is the yardstick. One row per page is enough, because the total in
        // meta doesn't depend on the page size.
        const qint64 all =
            page(u"/admin/stats/users?page_size=1"_s)["meta"]["total_items"].get<qint64>();
        const Json reply =
            page(u"/admin/stats/users?sort=songs&order=desc&page_size=100&"_s + filter);
        QVERIFY(reply.is_object());
        const qint64 total = reply["meta"]["total_items"].get<qint64>();
        QVERIFY(total > 0);
        if (key.isEmpty()) {
            // Deleted accounts are left out by default, so including them must raise the total.
            QVERIFY(total > all);
            return;
        }
        // A filter that was accepted but had no effect would leave the total equal and fail here.
        QVERIFY(total < all);
        for (const Json &row : reply["content"]) {
            // Text fields are compared as they are; a list is turned into JSON text first, so that
            // the needle can be found inside it.
            const QString value = row[key.toStdString()].is_string()
                                      ? textOf(row[key.toStdString()])
                                      : QString::fromStdString(row[key.toStdString()].dump());
            QVERIFY2(value.contains(needle), qPrintable(value));
        }
    }

    void activityWindow()
    {
        const Json reply = page(u"/admin/stats/users?active_within_days=7&page_size=100"_s);
        const QDateTime cutoff = m_client->now().addDays(-7);
        // An empty page would skip the loop and prove nothing; the same guard stands in the next
        // slot.
        QVERIFY(!reply["content"].empty());
        for (const Json &row : reply["content"])
            QVERIFY(QDateTime::fromString(textOf(row["last_active"]), Qt::ISODate) >= cutoff);
    }

    void organisationFilters()
    {
        const Json deleted = page(u"/admin/stats/organizations?status=deleted&page_size=100"_s);
        QVERIFY(!deleted["content"].empty());
        for (const Json &row : deleted["content"])
            QCOMPARE(textOf(row["status"]), u"deleted"_s);
        const Json choirs =
            page(u"/admin/stats/organizations?organization_type=CHOIR&search=ensemble"_s);
        QVERIFY(!choirs["content"].empty());
        for (const Json &row : choirs["content"]) {
            QCOMPARE(textOf(row["organization_type"]), u"CHOIR"_s);
            QVERIFY(textOf(row["name"]).contains(u"Ensemble"_s));
        }
    }

    // Reads each kind of reply through the repository, then checks that different replies agree
    // about the same user. A field renamed on one side would fail here although the raw checks
    // still pass.
    void theRepositoriesReadEveryReply()
    {
        const auto registry = signedInRegistry(*m_client, u"ada@melodeck.test"_s);
        const auto repository = registry->container->read(adminStatsRepositoryProvider);
        AdminDirectoryQuery users;
        users.sort = u"songs"_s;
        const auto userPage = melodeck::test::await(repository->directory(users, 1, 50));
        QCOMPARE(userPage.content().size(), 50);
        // An item holds either a user or an organisation. The query's organizations flag decides
        // which, and the matching accessor has a value.
        QVERIFY(userPage.content().first().user());
        AdminDirectoryQuery organizations;
        organizations.organizations = true;
        organizations.sort = u"members"_s;
        const auto organizationPage =
            melodeck::test::await(repository->directory(organizations, 1, 50));
        QVERIFY(!organizationPage.content().isEmpty());
        QVERIFY(organizationPage.content().first().organization());
        const auto unused = melodeck::test::await(
            repository->unusedAccounts(AdminUnusedQuery{u"trial.melodeck"_s, 24}, 1, 1000));
        // Over a thousand unused accounts share the trial domain.
        QVERIFY(unused.meta().totalItems() > 1000);
        // The page is full at its largest size while the total goes on beyond it.
        QCOMPARE(unused.content().size(), 1000);
        // Starting from an organisation's owner guarantees a user who owns at least one, which the
        // orgs_owned check below needs.
        const qint64 owner = organizationPage.content().first().organization()->owner.id;
        const AdminUserDetail detail = melodeck::test::await(repository->user(owner));
        QVERIFY(!detail.organizations.isEmpty());
        QVERIFY(!detail.devices.isEmpty());
        for (const char *key :
             {"songs", "setlists", "songbooks", "recordings_uploaded", "storage_bytes",
              "live_sessions_30d", "live_sessions_led_30d", "messages_30d", "imports_total",
              "imports_30d", "ai_imports_this_month", "orgs_owned", "orgs_member"})
            QVERIFY2(detail.counts.count(key) >= 0, key);
        QVERIFY(detail.counts.count("orgs_owned") >= 1);
        // The owner's directory row counts the same organisations and imports as the detail.
        AdminDirectoryQuery byEmail;
        byEmail.sort = u"email"_s;
        // Searching by the owner's e-mail address brings the row onto the first page among 10,000
        // users.
        byEmail.search = *detail.user.email;
        const auto ownerPage = melodeck::test::await(repository->directory(byEmail, 1, 50));
        // A search can match more than one address, so the row is picked by id and not by
        // position.
        const auto row = std::find_if(
            ownerPage.content().cbegin(), ownerPage.content().cend(),
            [&](const AdminDirectoryItem &item) { return item.id() == detail.user.id; });
        QVERIFY(row != ownerPage.content().cend());
        for (const char *key : {"orgs_owned", "orgs_member", "ai_imports_this_month"})
            QCOMPARE(row->user()->figures.count(key), detail.counts.count(key));
        // A generated user with counted songs has a last song, after the account was made.
        const qint64 prolific = userPage.content().first().id();
        const AdminUserDetail busy = melodeck::test::await(repository->user(prolific));
        QVERIFY(busy.counts.count("songs") > 0);
        QVERIFY(busy.lastSongCreatedAt);
        QVERIFY(*busy.lastSongCreatedAt >= busy.user.createdAt);
        QVERIFY(*busy.lastSongCreatedAt <= m_client->now());
    }

    // Each row breaks one rule of the purge body. Exactly one of user_ids and all has to be given,
    // and dry_run is required, so leaving it out can't start a real deletion by default.
    void purgeBodies_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QList<qint64> many;
        // One id more than the 1,000 that a purge takes at a time.
        for (qint64 i = 1; i <= 1001; ++i)
            many.append(i);
        Json tooMany = Json::array();
        for (const qint64 id : many)
            tooMany.push_back(id);
        // The bodies travel through the test table as JSON text and are parsed again in
        // purgeBodies.
        const auto row = [](const Json &body) { return QByteArray::fromStdString(body.dump()); };
        QTest::newRow("ids and all")
            << row({{"user_ids", {1}}, {"all", true}, {"min_age_hours", 24}, {"dry_run", true}})
            << 422;
        QTest::newRow("neither") << row({{"min_age_hours", 24}, {"dry_run", true}}) << 422;
        QTest::newRow("no ids")
            << row({{"user_ids", Json::array()}, {"min_age_hours", 24}, {"dry_run", true}}) << 422;
        QTest::newRow("1001 ids")
            << row({{"user_ids", tooMany}, {"min_age_hours", 24}, {"dry_run", true}}) << 422;
        // A false value doesn't count as choosing all, so this body names no accounts.
        QTest::newRow("all false")
            << row({{"all", false}, {"min_age_hours", 24}, {"dry_run", true}}) << 422;
        QTest::newRow("an id as text")
            << row({{"user_ids", {"5"}}, {"min_age_hours", 24}, {"dry_run", true}}) << 422;
        QTest::newRow("no dry run flag") << row({{"all", true}, {"min_age_hours", 24}}) << 422;
        // A search field is refused and not ignored: a caller who expected it to narrow the purge
        // would otherwise hit each unused account.
        QTest::newRow("an unknown field")
            << row({{"all", true}, {"min_age_hours", 24}, {"dry_run", true}, {"search", "x"}})
            << 422;
    }

    void purgeBodies()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        const Answer answer = purge(Json::parse(body.toStdString()));
        QVERIFY2(answer.status == status, answer.raw.left(300).constData());
    }

    void aPurgeDeletesOnlyWhatItWasSentAndStillQualifies()
    {
        const Json unused = page(u"/admin/users/unused?search=trial.melodeck&page_size=3"_s);
        QCOMPARE(unused["content"].size(), size_t(3));
        const qint64 first = unused["content"][0]["id"].get<qint64>();
        const qint64 second = unused["content"][1]["id"].get<qint64>();
        const qint64 untouched = unused["content"][2]["id"].get<qint64>();
        // Mixes two unused accounts with one that is in use (3) and one that doesn't exist, so
        // that a single request covers each outcome.
        const Json ids{first, second, 3, 99999999};

        // The dry run and the real purge send the same ids, so their answers can be compared.
        // Accounts that don't qualify are skipped with a reason and don't make the request fail.
        const Answer dryRun = purge({{"user_ids", ids}, {"min_age_hours", 24}, {"dry_run", true}});
        QCOMPARE(dryRun.status, 200);
        QVERIFY(sameJson(dryRun.body["content"]["deleted"], Json{first, second}));
        QVERIFY(sameJson(dryRun.body["content"]["skipped"],
                         Json{{{"id", 3}, {"reason", "not_unused"}},
                              {{"id", 99999999}, {"reason", "not_found"}}}));
        // The account can still be read, so the dry run has deleted nothing.
        QCOMPARE(m_client->call("GET", u"/admin/stats/users/%1"_s.arg(first), m_ada).status, 200);

        const Answer done = purge({{"user_ids", ids}, {"min_age_hours", 24}, {"dry_run", false}});
        QCOMPARE(done.status, 200);
        QVERIFY(sameJson(done.body["content"]["deleted"], Json{first, second}));
        QCOMPARE(m_client->call("GET", u"/admin/stats/users/%1"_s.arg(first), m_ada).status, 404);
        // The third account was just as unused but wasn't in the request, so it has to survive.
        QCOMPARE(m_client->call("GET", u"/admin/stats/users/%1"_s.arg(untouched), m_ada).status,
                 200);
        QCOMPARE(m_client->call("GET", u"/admin/stats/users/3"_s, m_ada).status, 200);

        const Answer again =
            purge({{"user_ids", Json{first}}, {"min_age_hours", 24}, {"dry_run", false}});
        QVERIFY(sameJson(again.body["content"]["deleted"], Json::array()));
        // A deleted account counts as not found, so repeating a purge does no harm and still gives
        // a normal answer.
        QCOMPARE(textOf(again.body["content"]["skipped"][0]["reason"]), u"not_found"_s);
    }

    void aDryRunOfAllNamesAtMostAThousand()
    {
        // Read afresh, because the slot before this one has deleted two of these accounts for
        // good.
        const qint64 unused =
            page(u"/admin/users/unused?page_size=1"_s)["meta"]["total_items"].get<qint64>();
        // The limit can be seen only with more than 1,000 accounts; otherwise remaining would have
        // nothing to count.
        QVERIFY(unused > 1000);
        // The overview's purgeable accounts are the ones the list holds.
        QCOMPARE(
            page(u"/admin/stats/overview"_s)["content"]["users"]["unused_purgeable"].get<qint64>(),
            unused);
        const Answer dryRun = purge({{"all", true}, {"min_age_hours", 24}, {"dry_run", true}});
        QCOMPARE(dryRun.status, 200);
        QCOMPARE(dryRun.body["content"]["deleted"].size(), size_t(1000));
        // The rest is reported as a number. With 1,200 unused accounts the reply would name 1,000
        // and give 200 as remaining.
        QCOMPARE(dryRun.body["content"]["remaining"].get<qint64>(), unused - 1000);
        // The total after the dry run equals the one before it, so even the form that takes all
        // has left the accounts alone.
        QCOMPARE(page(u"/admin/users/unused?page_size=1"_s)["meta"]["total_items"].get<qint64>(),
                 unused);
    }
};

QTEST_GUILESS_MAIN(StandinAdminDirectoryTest)
#include "standin_admin_directory_test.moc"
