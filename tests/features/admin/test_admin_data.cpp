/*
 * Checks the admin statistics at three levels: parsing of JSON records, requests sent by the
 * repository, and the providers that decide whether the signed-in user may see anything. Record
 * tests need only JSON, while the others build an AdminFixture, whose fake service gives scripted
 * replies and counts what it was asked. Provider tests start with loadAdmin(), which gives 7 for
 * an admin, and a Subscription then keeps the watched provider alive. A reply has to be registered
 * before the step that triggers its request, and the event loop must run before the outcome can be
 * read.
 */
#include "admin_fixture.h"
#include "await.h"
#include "core/api_client_error.h"
#include "features/admin/application/admin_stats_providers.h"
#include "features/admin/data/admin_stats_repository.h"
#include "features/admin/domain/admin_stats_records.h"
#include "features/admin/domain/admin_user_records.h"
#include "features/auth/application/auth_notifier.h"
#include "models/api/record_format_error.h"

#include "../../core/client_test_support.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

// A complete user detail that parses as it stands; records() then changes one field of it per row.
// The id 42 matches the path /admin/stats/users/42 that requests() answers with it.
Json userRecord()
{
    return {{"id", 42},
            {"email", "ana@example.com"},
            {"first_name", " Ana "},
            {"last_name", nullptr},
            {"created_at", "2026-01-02T10:00:00Z"},
            {"last_active", nullptr},
            {"active", true},
            {"admin", false},
            {"platforms", Json::array({"IOS"})},
            {"login_providers", Json::array({"google"})},
            {"clients", Json::array({{{"platform", "WINDOWS"},
                                      {"app_version", "1.6.0"},
                                      {"app_build", 57},
                                      {"first_seen_at", "2026-01-02T10:00:00Z"},
                                      {"last_seen_at", "2026-02-02T10:00:00Z"},
                                      {"version_changed_at", "2026-01-20T10:00:00Z"}}})},
            {"songs", 12},
            {"organizations", Json::array()},
            {"devices", Json::array()},
            {"identities", Json::array({{{"provider", "google"}}})}};
}

// Builds the error a provider would receive. A response is attached only when a status is given,
// so kinds such as a time-out, where no reply came, carry none.
ApiClientError failure(ApiErrorKind kind, std::optional<int> status = std::nullopt)
{
    std::optional<ApiResponse> response;
    // This tests whether a status is present, not its value, so a 0 passed in would still make a
    // response; reportsThatChangeNothing() turns its 0 into nullopt first.
    if (status)
        response = ApiResponse{*status, {}, Json{{"code", "ADMIN_GONE"}}, {}};
    return ApiClientError(kind, ApiRequest{}, response);
}

std::shared_ptr<AdminStatsRepository> repositoryOf(AdminFixture &fixture)
{
    return fixture.registry.container->read(adminStatsRepositoryProvider);
}

// An exception_ptr cannot be examined directly, so the stored exception is thrown again and caught
// by type. Classes derived from E match too.
template <typename E> bool failsWith(const std::exception_ptr &error)
{
    try {
        // Rethrowing a null exception_ptr is undefined behaviour; with this check, no error at all
        // simply counts as no match.
        if (error)
            std::rethrow_exception(error);
    } catch (const E &) {
        return true;
    } catch (...) {
    }
    return false;
}

} // namespace

// The admin statistics' records, requests and providers, and who may see them.
class AdminDataTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row changes at most one place of a valid record. An empty pointer leaves it whole, "-"
    // as the value removes the field, and other values are parsed as JSON text, so a JSON string
    // needs its own inner quotes.
    void records_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("pointer");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("a whole overview") << u"overview"_s << QString() << QString() << true;
        QTest::newRow("an overview without chat") << u"overview"_s << u"/chat"_s << u"-"_s << false;
        QTest::newRow("an extra group") << u"overview"_s << u"/billing"_s << u"{}"_s << true;
        QTest::newRow("latest_version null")
            << u"overview"_s << u"/clients/0/latest_version"_s << u"null"_s << true;
        QTest::newRow("a version without users")
            << u"overview"_s << u"/clients/0/versions/0/users"_s << u"-"_s << false;
        QTest::newRow("a platform count as text")
            << u"overview"_s << u"/platforms/0/users"_s << u"\"30\""_s << false;
        QTest::newRow("an unparsable generation time")
            << u"overview"_s << u"/generated_at"_s << u"\"yesterday\""_s << false;
        QTest::newRow("a series without days") << u"series"_s << u"/days"_s << u"-"_s << false;
        QTest::newRow("a series point count as text")
            << u"series"_s << u"/points/0/count"_s << u"\"1\""_s << false;
        QTest::newRow("a user detail") << u"detail"_s << QString() << QString() << true;
        QTest::newRow("no devices") << u"detail"_s << u"/devices"_s << u"-"_s << false;
        QTest::newRow("app_build null")
            << u"detail"_s << u"/clients/0/app_build"_s << u"null"_s << true;
        QTest::newRow("app_build as text")
            << u"detail"_s << u"/clients/0/app_build"_s << u"\"57\""_s << false;
        QTest::newRow("a last activity that is no date")
            << u"detail"_s << u"/last_active"_s << u"12"_s << false;
        // The value is a proper array, so this row is refused only if the entries themselves are
        // checked.
        QTest::newRow("an organisation entry that is no object")
            << u"detail"_s << u"/organizations"_s << u"[1]"_s << false;
    }

    void records()
    {
        QFETCH(QString, record);
        QFETCH(QString, pointer);
        QFETCH(QString, value);
        QFETCH(bool, accepted);
        Json json = record == u"overview"_s ? adminOverviewJson()
                    : record == u"series"_s ? adminSeriesJson(u"songs"_s, 7)
                                            : userRecord();
        if (!pointer.isEmpty()) {
            const Json::json_pointer at(pointer.toStdString());
            // Erasing works on the containing object: for /clients/0/versions/0/users the parent
            // is /clients/0/versions/0 and the key is users. at() throws when that parent does not
            // exist, whereas the json[at] branch creates a field that is not there yet, which the
            // /billing row relies on.
            if (value == u"-"_s)
                json.at(at.parent_pointer()).erase(at.back());
            else
                json[at] = Json::parse(value.toStdString());
        }
        // Only a RecordFormatError counts as a refusal. Another exception escapes the slot instead
        // of passing as a rejected record.
        bool parsed = true;
        try {
            if (record == u"overview"_s)
                AdminStatsOverview::fromJson(json);
            else if (record == u"series"_s)
                AdminTimeSeries::fromJson(json);
            else
                AdminUserDetail::fromJson(json);
        } catch (const RecordFormatError &) {
            parsed = false;
        }
        QCOMPARE(parsed, accepted);
    }

    void groupsAndNames()
    {
        Json json = adminOverviewJson();
        // fromJson() accepts this text count; the error comes only when count("total") is called.
        // Groups therefore check a figure on reading, unlike the platform counts in
        // records_data(), which are refused while parsing.
        json["users"]["total"] = "12";
        const AdminStatsOverview overview = AdminStatsOverview::fromJson(json);
        QVERIFY_THROWS_EXCEPTION(RecordFormatError, overview.users().count("total"));
        QVERIFY_THROWS_EXCEPTION(RecordFormatError, overview.users().count("missing"));
        QCOMPARE(overview.users().count("new_7d"), 9);
        QCOMPARE(overview.organizations().breakdown("by_type"),
                 QList<AdminBreakdown>{AdminBreakdown(u"CHOIR"_s, 3)});
        QCOMPARE(overview.clients().at(0).versions.at(0), AdminBreakdown(u"1.6.0"_s, 4));

        const AdminUserDetail detail = AdminUserDetail::fromJson(userRecord());
        // The record has " Ana " and a null last name, so the blanks are trimmed and no separator
        // is left behind for the absent part.
        QCOMPARE(detail.user.name(), u"Ana"_s);
        QCOMPARE(detail.counts.count("songs"), 12);
        QCOMPARE(detail.user.clients.at(0).appBuild, std::optional<qint64>(57));
        // Parts are trimmed before they are joined: blanks alone give an empty name, and "Ana"
        // with " Lind" gets one space, not two.
        QCOMPARE(adminPersonName(u"  "_s, u" "_s), QString());
        QCOMPARE(adminPersonName(u"Ana"_s, u" Lind"_s), u"Ana Lind"_s);
    }

    // No admin is loaded here, yet the requests go out: the repository itself does not ask for
    // rights, which adminFlag() shows to be the providers' part.
    void requests()
    {
        AdminFixture fixture;
        fixture.service.on(u"GET"_s, u"/admin/stats/timeseries"_s,
                           FakeReply::json(200, envelope(adminSeriesJson(u"signups"_s, 30))));
        fixture.service.on(u"GET"_s, u"/admin/stats/users/42"_s,
                           FakeReply::json(200, envelope(userRecord())));
        fixture.service.on(u"GET"_s, u"/admin/stats/overview"_s,
                           FakeReply::json(200, envelope(Json::array())));
        const auto repository = repositoryOf(fixture);
        const AdminTimeSeries series = valueOf(settle(repository->timeSeries(u"signups"_s, 30)));
        QCOMPARE(series.points.size(), 30);
        const auto sent = fixture.service.requests(u"GET"_s, u"/admin/stats/timeseries"_s);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.at(0).query.toString(), u"metric=signups&days=30"_s);
        QCOMPARE(valueOf(settle(repository->user(42))).user.id, 42);
        // A content that is not an object fails the reply.
        QVERIFY(settle(repository->overview()).errorAs<RecordFormatError>());
    }

    // An empty body marks a selection that must be refused. The rows keep "no list" (-1) apart
    // from "an empty list" (0), and put the limit between 1000 and 1001 ids.
    void purgeSelection_data()
    {
        QTest::addColumn<bool>("all");
        QTest::addColumn<int>("ids"); // -1: no list
        QTest::addColumn<QByteArray>("body");
        QList<qint64> thousand;
        QTest::newRow("all and ids") << true << 2 << QByteArray();
        QTest::newRow("neither") << false << -1 << QByteArray();
        QTest::newRow("an empty list") << false << 0 << QByteArray();
        QTest::newRow("1001 ids") << false << 1001 << QByteArray();
        QTest::newRow("all alone")
            << true << -1 << QByteArray(R"({"all":true,"min_age_hours":48,"dry_run":true})");
        QTest::newRow("two ids") << false << 2
                                 << QByteArray(
                                        R"({"user_ids":[1,2],"min_age_hours":48,"dry_run":true})");
        // "1000" is no body but a marker: purgeSelection() then checks only the number of ids
        // sent.
        QTest::newRow("1000 ids") << false << 1000 << QByteArray("1000");
    }

    void purgeSelection()
    {
        QFETCH(bool, all);
        QFETCH(int, ids);
        QFETCH(QByteArray, body);
        AdminFixture fixture;
        fixture.service.on(u"POST"_s, u"/admin/users/unused/purge"_s,
                           FakeReply::json(200, envelope({{"dry_run", true},
                                                          {"min_age_hours", 48},
                                                          {"deleted", Json::array({1, 2})},
                                                          {"skipped", Json::array()},
                                                          {"remaining", nullptr}})));
        AdminPurgeSelection selection{all, std::nullopt};
        // -1 leaves userIds without a value, 0 gives it an empty list, and 2 gives the ids 1 and
        // 2.
        if (ids >= 0) {
            selection.userIds = QList<qint64>();
            for (int i = 1; i <= ids; ++i)
                selection.userIds->append(i);
        }
        const auto outcome =
            settle(repositoryOf(fixture)->purgeUnusedAccounts(selection, 48, true));
        const auto sent = fixture.service.requests(u"POST"_s, u"/admin/users/unused/purge"_s);
        // The refusal must come from a check of the arguments before sending: it is an
        // invalid_argument with this exact text, and the service has seen no request.
        if (body.isEmpty()) {
            QCOMPARE(QString::fromUtf8(outcome.errorAs<std::invalid_argument>()->what()),
                     u"Supply either 1–1000 user IDs or all."_s);
            QCOMPARE(sent.size(), 0);
            return;
        }
        QCOMPARE(valueOf(outcome).deleted, (QList<qint64>{1, 2}));
        QCOMPARE(sent.size(), 1);
        if (body == "1000")
            QCOMPARE(Json::parse(sent.at(0).body.toStdString())["user_ids"].size(), 1000u);
        else
            QCOMPARE(sent.at(0).body, body);
    }

    // The flag is JSON text, so the quoted row is the string "true". Only a real boolean true
    // makes an admin; the number 1, that string and null do not.
    void adminFlag_data()
    {
        QTest::addColumn<QByteArray>("flag");
        QTest::addColumn<bool>("admin");
        QTest::newRow("true") << QByteArray("true") << true;
        QTest::newRow("false") << QByteArray("false") << false;
        QTest::newRow("1") << QByteArray("1") << false;
        QTest::newRow("\"true\"") << QByteArray("\"true\"") << false;
        QTest::newRow("missing") << QByteArray("null") << false;
    }

    void adminFlag()
    {
        QFETCH(QByteArray, flag);
        QFETCH(bool, admin);
        AdminFixture fixture(Json::parse(flag.toStdString()));
        QCOMPARE(fixture.loadAdmin(), admin ? std::optional<qint64>(7) : std::nullopt);
        if (admin)
            return;
        // Without an admin nothing is asked.
        const auto outcome =
            settle(fixture.registry.container->notifier(adminOverviewProvider).future());
        QVERIFY(failsWith<AdminAccessDenied>(outcome.error));
        // The denial alone could also follow from a reply. The zero count proves it was decided
        // before anything was sent.
        QCOMPARE(fixture.service.count(u"GET"_s, u"/admin/stats/overview"_s), 0);
    }

    // A failed overview stays failed until it is refreshed; no timer asks for it again, and a 500
    // does not touch the admin's rights.
    void failedOverviewWaitsForARefresh()
    {
        AdminFixture fixture;
        fixture.service.on(u"GET"_s, u"/admin/stats/overview"_s,
                           FakeReply::json(500, Json{{"code", "BOOM"}}));
        QCOMPARE(fixture.loadAdmin(), std::optional<qint64>(7));
        auto &container = *fixture.registry.container;
        // Without a watcher the provider would be dropped, and its error with it, so the
        // subscription has to live to the end of the test.
        Subscription watching = container.listen(adminOverviewProvider, [](auto &&...) {});
        QVERIFY(
            fixture.waitUntil([&] { return container.read(adminOverviewProvider).hasError(); }));
        // Moves the fake clock far enough for a retry scheduled within two minutes to come due,
        // and settle() lets it run. The count staying at 1 shows there was none.
        fixture.registry.clock.advance(std::chrono::minutes(2));
        fixture.registry.settle();
        QCOMPARE(fixture.service.count(u"GET"_s, u"/admin/stats/overview"_s), 1);
        QCOMPARE(container.read(adminUiUserIdProvider), std::optional<qint64>(7));
        // Registering the same path again replaces the 500, so this has to happen before
        // refresh().
        fixture.service.on(u"GET"_s, u"/admin/stats/overview"_s,
                           FakeReply::json(200, envelope(adminOverviewJson())));
        container.refresh(adminOverviewProvider);
        QVERIFY(
            fixture.waitUntil([&] { return container.read(adminOverviewProvider).hasValue(); }));
        QCOMPARE(fixture.service.count(u"GET"_s, u"/admin/stats/overview"_s), 2);
    }

    void droppingTheLastWatcherAbortsTheRequest()
    {
        AdminFixture fixture;
        fixture.service.on(u"GET"_s, u"/admin/stats/overview"_s, FakeReply::noAnswer());
        QCOMPARE(fixture.loadAdmin(), std::optional<qint64>(7));
        auto &container = *fixture.registry.container;
        {
            Subscription watching = container.listen(adminOverviewProvider, [](auto &&...) {});
            // The first of the two requests is the /user/me load made by loadAdmin(); the second
            // is the overview.
            QVERIFY(fixture.service.waitForRequests(2));
            QVERIFY(fixture.waitUntil([&] { return fixture.service.openHeld() == 1; }));
        }
        // The end of the block destroyed the only subscription. The held request can now go only
        // because the client broke it off, since the service never answers.
        QVERIFY(fixture.waitUntil([&] { return fixture.service.openHeld() == 0; }));
        QVERIFY(!container.exists(adminOverviewProvider));
    }

    void aReplyAfterSignOutIsRefused()
    {
        AdminFixture fixture;
        fixture.service.on(u"GET"_s, u"/admin/stats/timeseries"_s, FakeReply::noAnswer());
        QCOMPARE(fixture.loadAdmin(), std::optional<qint64>(7));
        auto &container = *fixture.registry.container;
        const auto &series = adminTimeSeriesProvider({30, u"signups"_s});
        Subscription watching = container.listen(series, [](auto &&...) {});
        QVERIFY(fixture.waitUntil([&] { return fixture.service.openHeld() == 1; }));
        static_cast<void>(await(container.notifier(authProvider).logout()));
        // No reply has been released yet, so it is the sign-out that ends the loading state.
        QVERIFY(fixture.waitUntil([&] { return !container.read(series).isLoading(); }));
        QVERIFY(failsWith<AdminAccessDenied>(container.read(series).error()));
        QVERIFY(!container.read(series).hasValue());
        // The late answer carries valid data. Had it been taken, the state would show a value in
        // place of the denial.
        fixture.service.releaseHeld(
            FakeReply::json(200, envelope(adminSeriesJson(u"signups"_s, 30))));
        fixture.registry.settle();
        QVERIFY(failsWith<AdminAccessDenied>(container.read(series).error()));
    }

    void anyForbiddenReplyRevokes()
    {
        AdminFixture fixture;
        // The status alone decides: the body has an arbitrary code and the admin is still revoked.
        fixture.service.on(u"GET"_s, u"/admin/stats/users/42"_s,
                           FakeReply::json(403, Json{{"code", "SOMETHING_ELSE"}}));
        QCOMPARE(fixture.loadAdmin(), std::optional<qint64>(7));
        auto &container = *fixture.registry.container;
        Subscription watching = container.listen(adminUserDetailProvider(42), [](auto &&...) {});
        QVERIFY(fixture.waitUntil([&] { return !container.read(adminUiUserIdProvider); }));
        QCOMPARE(container.read(adminRevokedUserProvider), std::optional<qint64>(7));
        // The current user is asked again, and still being an admin does not lift the refusal.
        QVERIFY(
            fixture.waitUntil([&] { return fixture.service.count(u"GET"_s, u"/user/me"_s) == 2; }));
        // Lets the second /user/me answer be taken in before the final check; the count rises when
        // the request arrives, which is earlier.
        fixture.registry.settle();
        QCOMPARE(container.read(adminUiUserIdProvider), std::nullopt);
    }

    // The kind is stored as an int and cast back in the test, and a status of 0 stands for an
    // error without a response.
    void reportsThatChangeNothing_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("status");
        QTest::addColumn<qint64>("adminId");
        QTest::newRow("a 403 for another admin")
            << int(ApiErrorKind::BadResponse) << 403 << qint64(99);
        QTest::newRow("a 401") << int(ApiErrorKind::BadResponse) << 401 << qint64(7);
        QTest::newRow("a 500") << int(ApiErrorKind::BadResponse) << 500 << qint64(7);
        QTest::newRow("a time-out") << int(ApiErrorKind::ReceiveTimeout) << 0 << qint64(7);
        QTest::newRow("a connection error") << int(ApiErrorKind::ConnectionError) << 0 << qint64(7);
        QTest::newRow("a cancellation") << int(ApiErrorKind::Cancelled) << 0 << qint64(7);
    }

    void reportsThatChangeNothing()
    {
        QFETCH(int, kind);
        QFETCH(int, status);
        QFETCH(qint64, adminId);
        AdminFixture fixture;
        QCOMPARE(fixture.loadAdmin(), std::optional<qint64>(7));
        auto &container = *fixture.registry.container;
        const auto error = std::make_exception_ptr(
            failure(ApiErrorKind(kind), status ? std::optional<int>(status) : std::nullopt));
        // The flag says whether the provider build that made the request is still the current one;
        // true leaves only the error and the id to decide.
        const AdminProviderLife live = std::make_shared<const bool>(true);
        handleAdminStatsError(container, live, error, adminId);
        QCOMPARE(container.read(adminRevokedUserProvider), std::nullopt);
        QCOMPARE(container.read(adminUiUserIdProvider), std::optional<qint64>(7));
        // A 403 from a provider that was rebuilt meanwhile changes nothing either.
        const auto forbidden = std::make_exception_ptr(failure(ApiErrorKind::BadResponse, 403));
        // Status and user id would both justify a revocation here, so only the false life flag can
        // prevent it.
        reportAdminAccessError(container, std::make_shared<const bool>(false), forbidden, 7);
        QCOMPARE(container.read(adminRevokedUserProvider), std::nullopt);
    }

    void refusalEndsWithTheSessionOrTheFlag()
    {
        AdminFixture fixture;
        QCOMPARE(fixture.loadAdmin(), std::optional<qint64>(7));
        auto &container = *fixture.registry.container;
        // Signing out and in again as the same admin.
        container.notifier(adminRevokedUserProvider).revoke(7);
        QCOMPARE(container.read(adminUiUserIdProvider), std::nullopt);
        // The sign-out has to finish before the sign-in starts, or no session would end in
        // between.
        static_cast<void>(await(container.notifier(authProvider).logout()));
        static_cast<void>(await(container.notifier(authProvider)
                                    .login(u"access"_s, u"ana@example.com"_s, u"refresh"_s)));
        QVERIFY(fixture.waitUntil(
            [&] { return container.read(adminUiUserIdProvider) == std::optional<qint64>(7); }));

        // The same user's record turning admin again.
        container.notifier(adminRevokedUserProvider).revoke(7);
        // Both steps are needed. Loading an unchanged admin record does not lift a refusal, as
        // anyForbiddenReplyRevokes() shows, so the record first has to lose the flag and then
        // regain it.
        fixture.setMe(false);
        static_cast<void>(await(container.notifier(userMeProvider).refresh()));
        fixture.setMe(true);
        static_cast<void>(await(container.notifier(userMeProvider).refresh()));
        fixture.registry.settle();
        QCOMPARE(container.read(adminRevokedUserProvider), std::nullopt);
        QCOMPARE(container.read(adminUiUserIdProvider), std::optional<qint64>(7));
    }

    void aRefreshKeepsTheIdAndItsWatchers()
    {
        AdminFixture fixture;
        QCOMPARE(fixture.loadAdmin(), std::optional<qint64>(7));
        auto &container = *fixture.registry.container;
        int changes = 0;
        // Counts each notification, so even a short change to empty and back during the refresh
        // would show.
        Subscription watching =
            container.listen(adminUiUserIdProvider, [&](auto &&...) { ++changes; });
        // Replaces the earlier answer for /user/me, so the refresh stays open and the state in
        // between can be examined.
        fixture.service.on(u"GET"_s, u"/user/me"_s, FakeReply::noAnswer());
        auto refreshing = start(container.notifier(userMeProvider).refresh());
        QVERIFY(fixture.waitUntil([&] { return fixture.service.openHeld() == 1; }));
        QCOMPARE(container.read(adminUiUserIdProvider), std::optional<qint64>(7));
        fixture.service.releaseHeld(FakeReply::json(200, envelope([] {
                                                        Json user = userJson(u"Ana"_s, u"Lind"_s);
                                                        user["admin"] = true;
                                                        return user;
                                                    }())));
        QVERIFY(fixture.waitUntil([&] { return refreshing->finished; }));
        QCOMPARE(changes, 0);
    }
};

// The class is declared in a .cpp file, so the moc output has to be included after it. No GUI is
// needed, and the macro creates a QCoreApplication for the event loop.
QTEST_GUILESS_MAIN(AdminDataTest)
#include "test_admin_data.moc"
