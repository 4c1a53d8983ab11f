/*
 * Checks how announcement JSON becomes records, what the repository sends and accepts, and how the
 * admin's list behaves when rights are absent, withdrawn or a request fails. The parsing tests
 * work on JSON alone, mostly one valid announcement changed by edited(). The others build a fresh
 * fixture each, script the replies before the call and then drive the event loop and the
 * registry's clock by hand. The moments written as local time rely on the zone that initTestCase()
 * sets.
 */
#include "admin_announcement_fixture.h"
#include "await.h"
#include "core/api_client_error.h"
#include "features/admin/application/admin_announcement_providers.h"
#include "features/admin/data/admin_announcement_repository.h"
#include "features/admin/domain/admin_announcement_records.h"
#include "models/api/iso_date_time.h"
#include "models/api/record_format_error.h"

#include "../../core/client_test_support.h"

#include <QTest>

#include <ctime>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

// Reads the repository from the fixture's container, so its requests reach the fixture's fake
// service. The repository tests use it without calling loadAdmin() first.
std::shared_ptr<AdminAnnouncementRepository> repositoryOf(AdminFixture &fixture)
{
    return fixture.registry.container->read(adminAnnouncementRepositoryProvider);
}

// Returns a changed copy. `value` is JSON source, so a text needs its own quotes: `1` sets a
// number and `"soon"` in quotes a string. A lone `-` removes the key instead.
Json edited(Json json, const QString &pointer, const QString &value)
{
    const Json::json_pointer at(pointer.toStdString());
    // Removal goes through the parent: `/slug` has the root as parent and `slug` as its last part.
    // The parent must exist and be an object, since at() throws on a missing path and erase() by
    // key on an array.
    if (value == u"-"_s)
        json.at(at.parent_pointer()).erase(at.back());
    else
        json[at] = Json::parse(value.toStdString());
    return json;
}

// The default announcement has id 5, so an update or a create answered with this yields id 5
// whatever the request contained.
FakeReply announcementReply(Json json = adminAnnouncementJson())
{
    return FakeReply::json(200, envelope(std::move(json)));
}

} // namespace

// The announcements' records, the repository's requests and the admin's list.
class AdminAnnouncementDataTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The moments below are local times of a zone with summer time.
        qputenv("TZ", "Europe/Zagreb");
        // Makes the C library read TZ again; a zone it had already loaded would otherwise stay in
        // force.
        tzset();
    }

    void records_data()
    {
        QTest::addColumn<QString>("pointer");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("accepted");
        // An empty pointer tells records() to leave the announcement unchanged, which proves that
        // the base of the other rows is valid.
        QTest::newRow("as sent") << QString() << QString() << true;
        QTest::newRow("no slug") << u"/slug"_s << u"-"_s << false;
        QTest::newRow("priority as text") << u"/priority"_s << u"\"1\""_s << false;
        QTest::newRow("enabled as a number") << u"/enabled"_s << u"1"_s << false;
        // The base has no `fr`, so this adds a third language beside two good ones: one bad entry
        // is enough to reject the record.
        QTest::newRow("a title that is no text") << u"/title/fr"_s << u"3"_s << false;
        // The unchanged row already covers null here; this one covers the other accepted form, a
        // map from language to text.
        QTest::newRow("a button label map") << u"/cta_label"_s << u"{\"en\":\"Go\"}"_s << true;
        QTest::newRow("no action") << u"/action"_s << u"-"_s << false;
        QTest::newRow("an end that is no time") << u"/ends_at"_s << u"\"soon\""_s << false;
        QTest::newRow("a test push without requested_at")
            << u"/test_push"_s << u"{\"status\":\"queued\"}"_s << false;
        QTest::newRow("audience ids that are texts")
            << u"/audience"_s << u"{\"user_ids\":[\"3\"]}"_s << false;
        QTest::newRow("an audience user without active")
            << u"/audience_users"_s << u"[{\"id\":3}]"_s << false;
        // A state the client doesn't know must still parse, so that one new word from the service
        // does not make the announcement unreadable.
        QTest::newRow("an unknown translation state")
            << u"/translation_status"_s << u"\"queued\""_s << true;
    }

    void records()
    {
        QFETCH(QString, pointer);
        QFETCH(QString, value);
        QFETCH(bool, accepted);
        const Json json = pointer.isEmpty() ? adminAnnouncementJson()
                                            : edited(adminAnnouncementJson(), pointer, value);
        bool parsed = true;
        // Only RecordFormatError counts as a rejection. Another exception, such as one from the
        // JSON library, escapes and fails the test, so fromJson() has to turn bad input into its
        // own error type.
        try {
            AdminAnnouncement::fromJson(json);
        } catch (const RecordFormatError &) {
            parsed = false;
        }
        QCOMPARE(parsed, accepted);
    }

    // `serial` marks the parse, not the content: equal JSON read twice gives two serials, so it
    // can't be used to tell whether two announcements are equal.
    void everyParseIsANewCopy()
    {
        const AdminAnnouncement first = AdminAnnouncement::fromJson(adminAnnouncementJson());
        const AdminAnnouncement second = AdminAnnouncement::fromJson(adminAnnouncementJson());
        QVERIFY(first.serial != second.serial);
    }

    // The order is the asked language, then English, then a language that is there, and last the
    // slug. With no title at all, id 5 gives `spring-5`.
    void titleFor_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("shown");
        QTest::newRow("German") << u"{\"en\":\"Hello\",\"de\":\"Hallo\"}"_s << u"de"_s
                                << u"Hallo"_s;
        QTest::newRow("French falls back to English")
            << u"{\"en\":\"Hello\",\"de\":\"Hallo\"}"_s << u"fr"_s << u"Hello"_s;
        QTest::newRow("Spanish alone") << u"{\"es\":\"Hola\"}"_s << u"fr"_s << u"Hola"_s;
        QTest::newRow("no title") << u"{}"_s << u"en"_s << u"spring-5"_s;
    }

    void titleFor()
    {
        QFETCH(QString, title);
        QFETCH(QString, language);
        QFETCH(QString, shown);
        const auto item =
            AdminAnnouncement::fromJson(edited(adminAnnouncementJson(), u"/title"_s, title));
        QCOMPARE(item.titleFor(language), shown);
    }

    // Keeps three cases apart: no audience or one without `user_ids` gives nullopt, while an empty
    // `user_ids` gives a list with nobody in it. Code that treats the last two alike would confuse
    // no restriction by user with an empty choice.
    void audience()
    {
        const auto none = AdminAnnouncement::fromJson(adminAnnouncementJson());
        QCOMPARE(none.audienceUserIds(), std::nullopt);
        const auto onlyAge =
            AdminAnnouncement::fromJson(edited(adminAnnouncementJson(), u"/audience"_s,
                                               u"{\"created_after\":\"2026-01-01T00:00:00Z\"}"_s));
        QCOMPARE(onlyAge.audienceUserIds(), std::nullopt);
        QCOMPARE(onlyAge.audienceCreatedAfter(),
                 std::optional<QDateTime>(QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC)));
        const auto empty = AdminAnnouncement::fromJson(
            edited(adminAnnouncementJson(), u"/audience"_s, u"{\"user_ids\":[]}"_s));
        QCOMPARE(empty.audienceUserIds(), std::optional<QList<qint64>>(QList<qint64>{}));
        // The ids keep the order in which they were sent; 9 before 3 is not sorted.
        const auto chosen = AdminAnnouncement::fromJson(
            edited(adminAnnouncementJson(), u"/audience"_s, u"{\"user_ids\":[9,3]}"_s));
        QCOMPARE(chosen.audienceUserIds(), std::optional<QList<qint64>>(QList<qint64>{9, 3}));

        // A missing last name adds nothing and the outer spaces go; when both parts are blank the
        // name is empty, not a space.
        AdminAnnouncementAudienceUser user{3, u"a@x.test"_s, u"  Ana "_s, std::nullopt, true};
        QCOMPARE(user.name(), u"Ana"_s);
        user.firstName = u" "_s;
        user.lastName = u""_s;
        QCOMPARE(user.name(), QString());
    }

    // Translation counts as pending on its own, but a test push counts only while a test is
    // running: a queued push without `test_started_at` is not pending, and a sent one no longer
    // is.
    void pendingJobs_data()
    {
        QTest::addColumn<QString>("translation");
        QTest::addColumn<bool>("testing");
        QTest::addColumn<QString>("push");
        QTest::addColumn<bool>("pending");
        QTest::newRow("translating") << u"pending"_s << false << QString() << true;
        QTest::newRow("done, no test, a queued push") << u"done"_s << false << u"queued"_s << false;
        QTest::newRow("failed, testing, sent") << u"failed"_s << true << u"sent"_s << false;
        QTest::newRow("testing, sending") << QString() << true << u"sending"_s << true;
        QTest::newRow("testing without push") << u"done"_s << true << QString() << false;
    }

    void pendingJobs()
    {
        QFETCH(QString, translation);
        QFETCH(bool, testing);
        QFETCH(QString, push);
        QFETCH(bool, pending);
        Json json = adminAnnouncementJson();
        if (!translation.isEmpty())
            json["translation_status"] = translation.toStdString();
        if (testing)
            json["test_started_at"] = "2026-03-01T09:00:00Z";
        // The temporary byte array lives until the end of this statement, by which time the
        // builder has copied the text into the JSON.
        if (!push.isEmpty())
            json["test_push"] = adminTestPushJson(push.toUtf8().constData());
        QCOMPARE(AdminAnnouncement::fromJson(json).hasPendingJobs(), pending);
    }

    // Zagreb is two hours ahead of UTC in July, so 08:00 becomes 06:00Z. The milliseconds are
    // written even when zero, and the second argument adds three more digits: 45 ms and 120 give
    // `.045120`.
    void utcText()
    {
        const QDateTime local(QDate(2025, 7, 15), QTime(8, 0), Qt::LocalTime);
        QCOMPARE(isoUtcText(local), u"2025-07-15T06:00:00.000Z"_s);
        QCOMPARE(isoUtcText(local.addMSecs(45), 120), u"2025-07-15T06:00:00.045120Z"_s);
    }

    void requests()
    {
        AdminFixture fixture;
        auto &service = fixture.service;
        service.on(u"GET"_s, u"/admin/announcements/5/preview"_s,
                   FakeReply::json(200, envelope({{"visible", false}, {"reason", "schedule"}})));
        service.on(u"POST"_s, u"/admin/announcements/5/translate"_s, announcementReply());
        service.on(u"PATCH"_s, u"/admin/announcements/5"_s, announcementReply());
        // The body is plain text, so remove() has to succeed without parsing JSON.
        service.on(u"DELETE"_s, u"/admin/announcements/5"_s, FakeReply::text(200, "gone"));
        service.on(u"POST"_s, u"/admin/announcements/5/test"_s,
                   FakeReply::json(200, envelope({{"announcement", adminAnnouncementJson()},
                                                  {"push_queued", false}})));
        service.on(u"POST"_s, u"/admin/announcements/5/send-push"_s,
                   FakeReply::json(200, envelope({{"queued", true}, {"push_at", nullptr}})));
        const auto repository = repositoryOf(fixture);

        // Without a moment the query must be exactly `user_id=7`, with no empty `at` left in it.
        const auto hidden = valueOf(settle(repository->preview(5, std::nullopt, 7)));
        QCOMPARE(hidden.reason, std::optional<QString>(u"schedule"_s));
        const QDateTime moment(QDate(2025, 7, 15), QTime(8, 0), Qt::LocalTime);
        valueOf(settle(repository->preview(5, moment, 12)));
        const auto previews = service.requests(u"GET"_s, u"/admin/announcements/5/preview"_s);
        QCOMPARE(previews.at(0).query.toString(), u"user_id=7"_s);
        // Fully decoded, so the comparison holds whether or not the colons of the time were
        // percent-encoded.
        QCOMPARE(previews.at(1).query.queryItemValue(u"at"_s, QUrl::FullyDecoded),
                 u"2025-07-15T06:00:00.000Z"_s);
        QCOMPARE(previews.at(1).query.queryItemValue(u"user_id"_s), u"12"_s);

        valueOf(settle(repository->translate(5)));
        const auto translation = service.requests(u"POST"_s, u"/admin/announcements/5/translate"_s);
        // An empty JSON object is sent, not an empty body.
        QCOMPARE(translation.at(0).body, QByteArray("{}"));

        valueOf(settle(repository->update(5, Json{{"enabled", true}})));
        QVERIFY(service.requests(u"PATCH"_s, u"/admin/announcements/5"_s).at(0).json() ==
                Json({{"enabled", true}}));

        QVERIFY(settle(repository->remove(5)).value);
        // The push was asked for, yet the result is false: it reports what the service answered,
        // not what was requested.
        QCOMPARE(valueOf(settle(repository->startTest(5, true))).pushQueued, false);
        QVERIFY(service.requests(u"POST"_s, u"/admin/announcements/5/test"_s).at(0).json() ==
                Json({{"push", true}}));
        QVERIFY(valueOf(settle(repository->sendPush(5, true))).queued);
        QVERIFY(service.requests(u"POST"_s, u"/admin/announcements/5/send-push"_s).at(0).json() ==
                Json({{"force", true}}));
    }

    void badReplies()
    {
        AdminFixture fixture;
        // The first announcement is good and the second has a null `kind`. The whole list must
        // fail; the bad row is not dropped in silence.
        Json list = Json::array(
            {adminAnnouncementJson(1), edited(adminAnnouncementJson(2), u"/kind"_s, u"null"_s)});
        fixture.service.on(u"GET"_s, u"/admin/announcements"_s,
                           FakeReply::json(200, envelope(list)));
        fixture.service.on(u"GET"_s, u"/admin/announcements/3"_s,
                           FakeReply::json(200, envelope(Json::array())));
        const auto repository = repositoryOf(fixture);
        QVERIFY(settle(repository->list()).errorAs<RecordFormatError>());
        QVERIFY(settle(repository->get(3)).errorAs<RecordFormatError>());
    }

    // A read and a write are left unanswered side by side, so one move of the clock shows that
    // their time limits differ.
    void writesWaitAMinute()
    {
        AdminFixture fixture;
        fixture.service.on(u"POST"_s, u"/admin/announcements"_s, FakeReply::noAnswer());
        fixture.service.on(u"GET"_s, u"/admin/announcements/5"_s, FakeReply::noAnswer());
        const auto repository = repositoryOf(fixture);
        const auto created = start(repository->create(Json{{"slug", "x"}}));
        const auto read = start(repository->get(5));
        // Both must be out before the clock moves, or the 45 seconds would hit the connect limit
        // and give a different error than the one checked below.
        QVERIFY(fixture.waitUntilHeldAndSent(2));
        // Past the limit for reading but short of the one for writing: the read ends with a
        // time-out while the create goes on waiting for its reply.
        fixture.registry.clock.advance(45s);
        QVERIFY(fixture.waitUntil([&] { return read->finished; }));
        QCOMPARE(read->errorAs<ApiClientError>()->kind(), ApiErrorKind::ReceiveTimeout);
        QVERIFY(!created->finished);
        fixture.service.releaseHeld(announcementReply());
        QVERIFY(fixture.waitUntil([&] { return created->finished; }));
        QCOMPARE(valueOf(*created).id, 5);
    }

    void listNeedsAnAdmin()
    {
        AdminFixture fixture(false);
        // Scripted although it must stay unused: the list would be empty either way, so only the
        // request count of 0 proves that nothing was asked.
        fixture.service.on(u"GET"_s, u"/admin/announcements"_s,
                           FakeReply::json(200, envelope(Json::array())));
        QCOMPARE(fixture.loadAdmin(), std::nullopt);
        auto &container = *fixture.registry.container;
        Subscription watching = container.listen(adminAnnouncementsProvider, [](auto &&...) {});
        QVERIFY(fixture.waitUntil(
            [&] { return container.read(adminAnnouncementsProvider).hasValue(); }));
        QVERIFY(container.read(adminAnnouncementsProvider).value().isEmpty());
        QCOMPARE(fixture.service.count(u"GET"_s, u"/admin/announcements"_s), 0);
    }

    // The reply arrives after the admin's rights are gone. Its one announcement must not show up
    // in the list, and no second request may follow.
    void listOfAnAdminWhoLeft()
    {
        AdminFixture fixture;
        fixture.service.on(u"GET"_s, u"/admin/announcements"_s, FakeReply::noAnswer());
        // The admin has to be known before the list is listened to, otherwise no request would go
        // out to be held.
        QCOMPARE(fixture.loadAdmin(), std::optional<qint64>(7));
        auto &container = *fixture.registry.container;
        Subscription watching = container.listen(adminAnnouncementsProvider, [](auto &&...) {});
        QVERIFY(fixture.waitUntil([&] { return fixture.service.openHeld() == 1; }));
        container.notifier(adminRevokedUserProvider).revoke(7);
        fixture.service.releaseHeld(
            FakeReply::json(200, envelope(Json::array({adminAnnouncementJson()}))));
        fixture.registry.settle();
        QVERIFY(fixture.waitUntil(
            [&] { return container.read(adminAnnouncementsProvider).hasValue(); }));
        QVERIFY(container.read(adminAnnouncementsProvider).value().isEmpty());
        // Still the one request from before the revocation; rebuilding the list for nobody sends
        // none.
        QCOMPARE(fixture.service.count(u"GET"_s, u"/admin/announcements"_s), 1);
    }

    void listFailures_data()
    {
        QTest::addColumn<bool>("forbidden");
        QTest::newRow("403 revokes") << true;
        QTest::newRow("a time-out does not") << false;
    }

    void listFailures()
    {
        QFETCH(bool, forbidden);
        AdminFixture fixture;
        fixture.service.on(u"GET"_s, u"/admin/announcements"_s,
                           forbidden ? FakeReply::json(403, Json{{"code", "ADMIN_REQUIRED"}})
                                     : FakeReply::noAnswer());
        QCOMPARE(fixture.loadAdmin(), std::optional<qint64>(7));
        auto &container = *fixture.registry.container;
        Subscription watching = container.listen(adminAnnouncementsProvider, [](auto &&...) {});
        // The first request is the one for the current user made by loadAdmin(), the second the
        // one for the list.
        QVERIFY(fixture.waitUntil([&] { return fixture.service.requests().size() >= 2; }));
        if (!forbidden) {
            // Only the unanswered case needs the clock: the request is confirmed as sent, then 31
            // seconds take it past the limit for reading. The 403 comes back by itself.
            QVERIFY(fixture.waitUntilHeldAndSent(1));
            fixture.registry.clock.advance(31s);
        }
        if (forbidden) {
            // The console closes: the list is rebuilt empty for nobody.
            QVERIFY(fixture.waitUntil([&] { return !container.read(adminUiUserIdProvider); }));
            QCOMPARE(container.read(adminRevokedUserProvider), std::optional<qint64>(7));
            // What follows checks the error left by the time-out, which has no counterpart once
            // the list was rebuilt for nobody.
            return;
        }
        QVERIFY(fixture.waitUntil(
            [&] { return container.read(adminAnnouncementsProvider).hasError(); }));
        // A time-out says nothing about rights, so the user stays an admin and the error stays on
        // the list alone.
        QCOMPARE(container.read(adminRevokedUserProvider), std::nullopt);
        QCOMPARE(container.read(adminUiUserIdProvider), std::optional<qint64>(7));
    }
};

// Runs with a core application only: the tests need an event loop for their waits but no window
// system.
QTEST_GUILESS_MAIN(AdminAnnouncementDataTest)
#include "test_admin_announcement_data.moc"
