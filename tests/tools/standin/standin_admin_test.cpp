#include "await.h"
#include "features/admin/data/admin_stats_repository.h"
#include "standin_registry.h"

#include <QDate>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::standin;
using namespace melodeck::standin::test;

// The stand-in's admin statistics: open to the fixture admin only, strict about their
// parameters, and read by the program's own repository.
class StandinAdminTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<StandinClient> m_client;
    QString m_ada;
    QString m_jonas;

private Q_SLOTS:
    void initTestCase()
    {
        StandinOptions options;
        // These come on top of the four fixed accounts. The totals of 44 and the id range 1 to 44
        // in the tests below depend on this number.
        options.users = 40;
        m_client = std::make_unique<StandinClient>(options);
        m_ada = m_client->accessToken(u"ada@melodeck.test"_s);
        m_jonas = m_client->accessToken(u"jonas@melodeck.test"_s);
    }

    void access_data()
    {
        QTest::addColumn<QString>("path");
        // Each path is valid as it stands, so the caller alone decides between 401, 403 and 200.
        QTest::newRow("overview") << u"/admin/stats/overview"_s;
        QTest::newRow("time series") << u"/admin/stats/timeseries?metric=songs&days=7"_s;
        QTest::newRow("user detail") << u"/admin/stats/users/1"_s;
    }

    void access()
    {
        QFETCH(QString, path);
        // The empty argument is the token. Without one the answer is 401; a valid token of an
        // ordinary user gets as far as the role check and gives 403.
        const Answer anonymous = m_client->call("GET", path, {});
        QCOMPARE(anonymous.status, 401);
        const Answer jonas = m_client->call("GET", path, m_jonas);
        QCOMPARE(jonas.status, 403);
        QCOMPARE(jonas.code(), u"ADMIN_REQUIRED"_s);
        const Answer ada = m_client->call("GET", path, m_ada);
        QVERIFY2(ada.status == 200, ada.raw.left(300).constData());
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        // The time series accepts days=7, but the overview refuses it instead of ignoring it.
        QTest::newRow("an overview parameter") << u"/admin/stats/overview?days=7"_s << 422;
        QTest::newRow("another metric") << u"/admin/stats/timeseries?metric=likes&days=7"_s << 422;
        QTest::newRow("no metric") << u"/admin/stats/timeseries?days=7"_s << 422;
        QTest::newRow("no days") << u"/admin/stats/timeseries?metric=songs"_s << 422;
        // The bounds are inclusive: 0 and 366 are refused, 365 passes further down and the last
        // test uses 1.
        QTest::newRow("0 days") << u"/admin/stats/timeseries?metric=songs&days=0"_s << 422;
        QTest::newRow("366 days") << u"/admin/stats/timeseries?metric=songs&days=366"_s << 422;
        QTest::newRow("days as a word")
            << u"/admin/stats/timeseries?metric=songs&days=week"_s << 422;
        QTest::newRow("an unknown parameter")
            << u"/admin/stats/timeseries?metric=songs&days=7&tz=UTC"_s << 422;
        QTest::newRow("365 days") << u"/admin/stats/timeseries?metric=messages&days=365"_s << 200;
        // A well-formed id that matches nobody is 404 and not 422.
        QTest::newRow("an unknown user") << u"/admin/stats/users/999999"_s << 404;
    }

    void refusals()
    {
        QFETCH(QString, path);
        QFETCH(int, status);
        const Answer answer = m_client->call("GET", path, m_ada);
        QVERIFY2(answer.status == status, answer.raw.left(300).constData());
        // Only the 422 rows pin the error code; the 200 and 404 rows are judged by status alone.
        if (status == 422)
            QCOMPARE(answer.code(), u"VALIDATION_ERROR"_s);
    }

    void theRepositoryReadsEveryReply()
    {
        const auto registry = signedInRegistry(*m_client, u"ada@melodeck.test"_s);
        const auto repository = registry->container->read(adminStatsRepositoryProvider);
        const AdminStatsOverview overview = melodeck::test::await(repository->overview());
        // Mara, Jonas, Ada, the chat's deactivated Ines and the 40 generated users.
        QCOMPARE(overview.users().count("total"), 44);
        // Only a lower bound, because the split of the generated users is not fixed here.
        QVERIFY(overview.users().count("never_active") > 0);
        QVERIFY(overview.users().count("deleted") > 0);
        QVERIFY(!overview.platforms().isEmpty());
        QVERIFY(!overview.clients().isEmpty());
        // The three groups must split the users between them: someone counted twice or left out
        // moves the sum away from 44.
        QCOMPARE(overview.loginProviders().count("google") +
                     overview.loginProviders().count("apple") +
                     overview.loginProviders().count("otp_only"),
                 44);

        const AdminTimeSeries series =
            melodeck::test::await(repository->timeSeries(u"signups"_s, 90));
        QCOMPARE(series.metric, u"signups"_s);
        // Days without sign-ups get a point as well, so 90 days give exactly 90 points, the last
        // one being today in UTC by the client's clock.
        QCOMPARE(series.points.size(), 90);
        QCOMPARE(series.points.last().date, m_client->now().toUTC().date().toString(Qt::ISODate));
        qint64 sum = 0;
        int zeros = 0;
        for (const AdminSeriesPoint &point : series.points) {
            sum += point.count;
            zeros += point.count == 0;
        }
        QCOMPARE(series.total, sum);
        // Rules out a flat series: 90 zeros would pass the sum check above as 0 = 0.
        QVERIFY(zeros > 0 && zeros < 90);

        const AdminUserDetail detail = melodeck::test::await(repository->user(3));
        QCOMPARE(detail.user.email, std::optional<QString>(u"ada@melodeck.test"_s));
        QVERIFY(detail.user.admin);
    }

    // The figures tell one story: the growth series count the rows the overview counts, and
    // a user's activity lies between the sign-up and the last active time.
    void theFiguresAgreeWithTheData()
    {
        const Answer overview = m_client->call("GET", u"/admin/stats/overview"_s, m_ada);
        // A reference into overview.body, so overview has to live as long as users is read.
        const Json &users = overview.body["content"]["users"];
        // Uses the longest window allowed. A 365-day total can only equal an overview count if no
        // seeded row is older than that, so fixture dates must stay within the window.
        const auto seriesTotal = [&](const char *metric) {
            const Answer answer = m_client->call(
                "GET",
                u"/admin/stats/timeseries?metric=%1&days=365"_s.arg(QLatin1StringView(metric)),
                m_ada);
            return answer.body["content"]["total"].get<qint64>();
        };
        QCOMPARE(seriesTotal("signups"), users["total"].get<qint64>());
        QCOMPARE(seriesTotal("setlists"),
                 overview.body["content"]["content"]["setlists"].get<qint64>());
        // Signed in a moment ago, Ada is active today.
        QVERIFY(users["active_1d"].get<qint64>() >= 1);
        // Each longer window contains the shorter one, so the counts can only stay equal or grow.
        QVERIFY(users["active_1d"].get<qint64>() <= users["active_7d"].get<qint64>());
        QVERIFY(users["active_7d"].get<qint64>() <= users["active_30d"].get<qint64>());

        // Parsing the texts makes the comparisons below go by instant and not by spelling.
        const auto time = [](const Json &value) {
            return QDateTime::fromString(QString::fromStdString(value.get<std::string>()),
                                         Qt::ISODateWithMs);
        };
        for (qint64 id = 1; id <= 44; ++id) {
            const Answer answer = m_client->call("GET", u"/admin/stats/users/%1"_s.arg(id), m_ada);
            const Json &detail = answer.body["content"];
            // Without a last active time there is no upper bound to hold the other times against.
            if (detail["last_active"].is_null())
                continue;
            const QDateTime created = time(detail["created_at"]);
            const QDateTime active = time(detail["last_active"]);
            const QString who = u"user %1"_s.arg(id);
            QVERIFY2(created <= active, qPrintable(who));
            for (const Json &client : detail["clients"]) {
                QVERIFY2(time(client["first_seen_at"]) >= created, qPrintable(who));
                QVERIFY2(time(client["last_seen_at"]) <= active, qPrintable(who));
            }
            for (const Json &device : detail["devices"]) {
                // A device may have no last seen time. The client times above are read without
                // this check, so they must be strings.
                if (!device["last_seen_at"].is_null())
                    QVERIFY2(time(device["last_seen_at"]) <= active, qPrintable(who));
            }
        }
        const Answer ada = m_client->call("GET", u"/admin/stats/users/3"_s, m_ada);
        QCOMPARE(time(ada.body["content"]["last_active"]).date(), m_client->now().toUTC().date());
    }

    void aSongCreatedTodayCountsToday()
    {
        // With days=1 the series has a single point, and index 0 is today.
        const auto today = [&] {
            const Answer answer =
                m_client->call("GET", u"/admin/stats/timeseries?metric=songs&days=1"_s, m_ada);
            return answer.body["content"]["points"][0]["count"].get<qint64>();
        };
        // Compared as a difference, since seeded songs may already count for today.
        const qint64 before = today();
        const Answer created = m_client->call(
            "POST", u"/song"_s, m_ada,
            {{"title", "Admin's tune"}, {"content", "[C]La"}, {"tags", Json::array()}},
            {{"X-Chord-Schema-Version", "1"}});
        QVERIFY2(created.status == 201 || created.status == 200, created.raw.left(300).constData());
        QCOMPARE(today(), before + 1);
    }
};

QTEST_GUILESS_MAIN(StandinAdminTest)
#include "standin_admin_test.moc"
