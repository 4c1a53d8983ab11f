/*
 * Drives the announcement endpoints over requests from an administrator and an ordinary user, then
 * repeats the main steps through the program's own repository. One StandinClient serves the whole
 * run, so announcements and clock changes made by one slot are still there for the next. For that
 * reason the slots work on the id they just created instead of counting entries. Background work
 * moves when a slot calls advance, which lets the tests look at each state between queued and
 * finished.
 */
#include "await.h"
#include "features/admin/data/admin_announcement_repository.h"
#include "standin_registry.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::standin;
using namespace melodeck::standin::test;

namespace {

// A whole create body: every key, null where it has no value.
Json draftInput(const std::string &slug, const std::string &title = "Spring update")
{
    // The body is valid as it stands, so a test that changes one key knows that key caused the
    // refusal. It is a draft (enabled is false) with a start in the past, so publishing it later
    // takes nothing but enabled = true.
    return {{"slug", slug},
            {"kind", "NEWS"},
            {"enabled", false},
            {"starts_at", "2020-01-01T00:00:00.000Z"},
            {"ends_at", nullptr},
            {"priority", 0},
            {"pinned", false},
            {"title", {{"en", title}}},
            {"body", {{"en", "New chords are in."}}},
            {"cta_label", nullptr},
            {"image_url", nullptr},
            {"action", {{"type", "none"}}},
            {"audience", {{"user_ids", nullptr}, {"created_after", nullptr}}},
            {"push_at", nullptr}};
}

// Returns a copy of the body with one place changed. The pointer is a JSON pointer such as
// "/audience/user_ids" and the value is JSON text, so a string needs its own quotes. A value of
// "-" removes the key instead, because null is a legal value here and differs from a missing key.
Json edited(Json json, const QString &pointer, const QString &value)
{
    const Json::json_pointer at(pointer.toStdString());
    if (value == u"-"_s)
        json.at(at.parent_pointer()).erase(at.back());
    else
        json[at] = Json::parse(value.toStdString());
    return json;
}

// Compared as text, so a failure shows both values.
QString dumped(const Json &value)
{
    return QString::fromStdString(value.dump());
}

} // namespace

// The stand-in's admin side of announcements: what it accepts, how its jobs move on its
// clock, what each user's feed then shows, and the program's repository against it.
class StandinAdminAnnouncementsTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<StandinClient> m_client;
    QString m_ada;
    QString m_jonas;
    qint64 m_jonasId = 0;
    // Counts up across the whole run, so that create never sends the same slug twice.
    int m_slugs = 0;

    qint64 userId(const QString &token)
    {
        return m_client->call("GET", u"/user/me"_s, token).body["content"]["id"].get<qint64>();
    }

    // Posts a draft as the administrator and returns the stored announcement. The slug in the
    // input is overwritten, which is why callers pass an empty one.
    Json create(Json input)
    {
        input["slug"] = "slug-" + std::to_string(++m_slugs);
        const Answer answer = m_client->call("POST", u"/admin/announcements"_s, m_ada, input);
        // QCOMPARE returns without a value and so can't be used in a function that returns one.
        // The reply is logged here to show the reason when a caller's check fails later.
        if (answer.status != 201)
            qWarning() << answer.raw;
        return answer.body["content"];
    }

    Json get(qint64 id)
    {
        return m_client->call("GET", u"/admin/announcements/%1"_s.arg(id), m_ada).body["content"];
    }

    // Tells whether the announcement is in the feed of the user who owns the token. This is the
    // public endpoint, not the admin list, so it shows what publishing and testing really do.
    bool inFeed(const QString &token, qint64 id)
    {
        const Json items = m_client->call("GET", u"/announcements"_s, token).body["content"];
        return std::any_of(items.begin(), items.end(),
                           [id](const Json &item) { return item["id"] == id; });
    }

private Q_SLOTS:
    // Runs once before the other slots. The numeric id is fetched here because audiences and
    // previews name users by id, not by token.
    void initTestCase()
    {
        m_client = std::make_unique<StandinClient>();
        m_ada = m_client->accessToken(u"ada@melodeck.test"_s);
        m_jonas = m_client->accessToken(u"jonas@melodeck.test"_s);
        m_jonasId = userId(m_jonas);
    }

    void onlyForAdmins()
    {
        // No token gives 401, while a valid token of an ordinary user gives 403 with a code of its
        // own.
        QCOMPARE(m_client->call("GET", u"/admin/announcements"_s, {}).status, 401);
        const Answer jonas = m_client->call("GET", u"/admin/announcements"_s, m_jonas);
        QCOMPARE(jonas.status, 403);
        QCOMPARE(jonas.code(), u"ADMIN_REQUIRED"_s);
        // The seeded announcements are listed as published ones.
        const Answer ada = m_client->call("GET", u"/admin/announcements"_s, m_ada);
        QCOMPARE(ada.status, 200);
        // No slot has created anything by now, so the first entry is a seeded announcement and not
        // one of the disabled drafts made further down.
        QVERIFY(ada.body["content"].size() >= 9);
        QCOMPARE(dumped(ada.body["content"][0]["enabled"]), dumped(Json(true)));
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("pointer");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("code");
        QTest::newRow("no push_at") << u"/push_at"_s << u"-"_s << u"VALIDATION_ERROR"_s;
        QTest::newRow("an unknown key") << u"/color"_s << u"1"_s << u"VALIDATION_ERROR"_s;
        // English is present here and the title is still refused: it must be the one language
        // given, since the others come from translation.
        QTest::newRow("a German title") << u"/title"_s << u"{\"en\":\"Hi\",\"de\":\"Hallo\"}"_s
                                        << u"ANNOUNCEMENT_ENGLISH_ONLY"_s;
        QTest::newRow("a body without English")
            << u"/body"_s << u"{\"fr\":\"Salut\"}"_s << u"ANNOUNCEMENT_ENGLISH_ONLY"_s;
        QTest::newRow("a French button label")
            << u"/cta_label"_s << u"{\"fr\":\"Aller\"}"_s << u"ANNOUNCEMENT_ENGLISH_ONLY"_s;
        QTest::newRow("an empty audience")
            << u"/audience/user_ids"_s << u"[]"_s << u"ANNOUNCEMENT_AUDIENCE_EMPTY"_s;
        QTest::newRow("an unknown kind") << u"/kind"_s << u"\"SALE\""_s << u"VALIDATION_ERROR"_s;
        QTest::newRow("a time without Z")
            << u"/starts_at"_s << u"\"2026-01-01T10:00:00\""_s << u"VALIDATION_ERROR"_s;
        // The end equals the draft's own start, which shows that it must be strictly later.
        QTest::newRow("an end at the start")
            << u"/ends_at"_s << u"\"2020-01-01T00:00:00.000Z\""_s << u"VALIDATION_ERROR"_s;
        QTest::newRow("an ftp image")
            << u"/image_url"_s << u"\"ftp://x.test/a.png\""_s << u"VALIDATION_ERROR"_s;
        QTest::newRow("a link action without its address")
            << u"/action"_s << u"{\"type\":\"url\"}"_s << u"VALIDATION_ERROR"_s;
        QTest::newRow("an unknown screen")
            << u"/action"_s << u"{\"type\":\"screen\",\"screen\":\"chat\"}"_s
            << u"VALIDATION_ERROR"_s;
    }

    void refusals()
    {
        QFETCH(QString, pointer);
        QFETCH(QString, value);
        QFETCH(QString, code);
        // The fixed slug can be used for each row because a refused body is not stored.
        const Json input = edited(draftInput("refused"), pointer, value);
        const Answer answer = m_client->call("POST", u"/admin/announcements"_s, m_ada, input);
        QCOMPARE(answer.status, 422);
        QCOMPARE(answer.code(), code);
    }

    void unknownAudienceUsers()
    {
        Json input = draftInput("audience");
        input["audience"]["user_ids"] = Json::array({m_jonasId, 99999, 88888});
        const Answer answer = m_client->call("POST", u"/admin/announcements"_s, m_ada, input);
        QCOMPARE(answer.code(), u"ANNOUNCEMENT_AUDIENCE_UNKNOWN_USERS"_s);
        // The reply names just the ids it doesn't know, in the order they were sent: the known
        // user is left out and 99999 stays ahead of 88888.
        QCOMPARE(dumped(answer.body["params"]["user_ids"]), dumped(Json::array({99999, 88888})));
    }

    void patchTakesKnownKeysOnly()
    {
        const qint64 id = create(draftInput(""))["id"].get<qint64>();
        const QString path = u"/admin/announcements/%1"_s.arg(id);
        QCOMPARE(m_client->call("PATCH", path, m_ada, Json{{"colour", "red"}}).status, 422);
        // The patch holds an end but no start, so it can be refused only by comparing it with the
        // stored start in 2020.
        QCOMPARE(
            m_client->call("PATCH", path, m_ada, Json{{"ends_at", "2019-01-01T00:00:00Z"}}).status,
            422);
        const Answer pinned = m_client->call("PATCH", path, m_ada, Json{{"pinned", true}});
        QCOMPARE(pinned.status, 200);
        QCOMPARE(dumped(pinned.body["content"]["pinned"]), dumped(Json(true)));
        // A patch leaves the keys it doesn't name as they were.
        QCOMPARE(dumped(pinned.body["content"]["slug"]), dumped(get(id)["slug"]));
    }

    void translationOnTheClock_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("done") << u"Spring"_s << u"done"_s;
        QTest::newRow("failed") << u"Spring #fail"_s << u"failed"_s;
    }

    void translationOnTheClock()
    {
        QFETCH(QString, title);
        QFETCH(QString, outcome);
        const qint64 id = create(draftInput("", title.toStdString()))["id"].get<qint64>();
        QCOMPARE(dumped(get(id)["translation_status"]), dumped(Json("pending")));
        // The job is still pending after 3 and finishes at 4, so the two calls pin the moment from
        // both sides.
        m_client->advance(3);
        QCOMPARE(dumped(get(id)["translation_status"]), dumped(Json("pending")));
        m_client->advance(1);
        QCOMPARE(dumped(get(id)["translation_status"]), dumped(Json(outcome.toStdString())));
        const QString path = u"/admin/announcements/%1/translate"_s.arg(id);
        // A request with no body gives 400. The call below sends an empty JSON object and is
        // accepted, so the endpoint insists on a body even when it has nothing to say.
        QCOMPARE(
            m_client
                ->send("POST", path, {}, {{"device-id", "test-device"}, {"token", m_ada.toUtf8()}})
                .status,
            400);
        const Answer again = m_client->call("POST", path, m_ada, Json::object());
        // A new request puts the status back to pending whether the last run was done or failed.
        QCOMPARE(dumped(again.body["content"]["translation_status"]), dumped(Json("pending")));
    }

    void testThenPublish()
    {
        const qint64 id = create(draftInput(""))["id"].get<qint64>();
        const QString path = u"/admin/announcements/%1"_s.arg(id);
        // A draft is hidden from the administrator's own feed too, until a test starts.
        QVERIFY(!inFeed(m_ada, id));
        const Answer test = m_client->call("POST", path + u"/test"_s, m_ada, Json{{"push", true}});
        QCOMPARE(test.status, 200);
        QCOMPARE(dumped(test.body["content"]["push_queued"]), dumped(Json(true)));
        QCOMPARE(dumped(test.body["content"]["announcement"]["test_push"]["status"]),
                 dumped(Json("queued")));
        // The push moves one state per step: queued at the start, sending after 1, sent after 2.
        m_client->advance(1);
        QCOMPARE(dumped(get(id)["test_push"]["status"]), dumped(Json("sending")));
        m_client->advance(1);
        const Json sent = get(id)["test_push"];
        QCOMPARE(dumped(sent["status"]), dumped(Json("sent")));
        // Both numbers come from the same reply, so this holds for any number of administrators.
        QCOMPARE(dumped(sent["notified"]), dumped(sent["recipients"]));
        QVERIFY(sent["recipients"].get<int>() >= 1);
        // Under test only administrators see it.
        QVERIFY(inFeed(m_ada, id));
        QVERIFY(!inFeed(m_jonas, id));
        // Stopping the test clears the push record: test_push is null again, which a default-made
        // Json stands for.
        QCOMPARE(
            dumped(m_client->call("DELETE", path + u"/test"_s, m_ada).body["content"]["test_push"]),
            dumped(Json()));

        QCOMPARE(m_client->call("PATCH", path, m_ada, Json{{"enabled", true}}).status, 200);
        QVERIFY(inFeed(m_jonas, id));
        // A published announcement can't be put under test. The 409 marks a conflict with its
        // state, not a bad body.
        QCOMPARE(m_client->call("POST", path + u"/test"_s, m_ada, Json{{"push", false}}).status,
                 409);
        // Returns the queued flag as a copy, so it stays valid after the reply it came from is
        // gone.
        auto push = [&](bool force) {
            return m_client->call("POST", path + u"/send-push"_s, m_ada, Json{{"force", force}})
                .body["content"]["queued"];
        };
        QCOMPARE(dumped(push(false)), dumped(Json(true)));
        // A second push without force is accepted but not queued, which guards users against
        // getting it twice; force overrides that.
        QCOMPARE(dumped(push(false)), dumped(Json(false)));
        QCOMPARE(dumped(push(true)), dumped(Json(true)));

        QCOMPARE(m_client->call("DELETE", path, m_ada).status, 200);
        QVERIFY(!inFeed(m_jonas, id));
        QCOMPARE(m_client->call("GET", path, m_ada).status, 404);
    }

    // Asks why one user would or wouldn't see the announcement, with one obstacle after another. A
    // start in 2030 gives "schedule", an audience without the user gives "audience" and a disabled
    // announcement gives "unpublished".
    void previewReasons()
    {
        Json input = draftInput("");
        input["enabled"] = true;
        input["starts_at"] = "2030-01-01T00:00:00.000Z";
        const qint64 id = create(input)["id"].get<qint64>();
        const QString path = u"/admin/announcements/%1/preview?user_id=%2"_s.arg(id).arg(m_jonasId);
        auto reason = [&](const QString &query) {
            return m_client->call("GET", path + query, m_ada).body["content"];
        };
        QCOMPARE(dumped(reason({})["reason"]), dumped(Json("schedule")));
        const Json later = reason(u"&at=2031-01-01T00:00:00.000Z"_s);
        QCOMPARE(dumped(later["visible"]), dumped(Json(true)));
        // The previewed item has the title as plain text for that user, not the map of languages
        // that was stored.
        QCOMPARE(dumped(later["item"]["title"]), dumped(Json("Spring update")));
        // The preview time needs its Z just as the stored times do.
        QCOMPARE(m_client->call("GET", path + u"&at=2031-01-01T00:00:00"_s, m_ada).status, 422);

        const Json mara = m_client
                              ->call("PATCH", u"/admin/announcements/%1"_s.arg(id), m_ada,
                                     Json{{"audience", {{"user_ids", {userId(m_ada)}}}}})
                              .body;
        QCOMPARE(mara["content"]["audience_users"].size(), 1u);
        QCOMPARE(dumped(reason(u"&at=2031-01-01T00:00:00.000Z"_s)["reason"]),
                 dumped(Json("audience")));
        m_client->call("PATCH", u"/admin/announcements/%1"_s.arg(id), m_ada,
                       Json{{"enabled", false}});
        // The audience still leaves the user out at this point, so this also fixes the order of
        // the reasons: "unpublished" comes before "audience".
        QCOMPARE(dumped(reason(u"&at=2031-01-01T00:00:00.000Z"_s)["reason"]),
                 dumped(Json("unpublished")));
    }

    void theRepositoryPasses()
    {
        const auto registry = signedInRegistry(*m_client, u"ada@melodeck.test"_s);
        const auto repository = registry->container->read(adminAnnouncementRepositoryProvider);
        using melodeck::test::await;
        // The body goes straight to the repository and not through create above, so the slug stays
        // as written.
        const AdminAnnouncement created = await(repository->create(draftInput("repository")));
        QCOMPARE(created.slug, u"repository"_s);
        QCOMPARE(created.translationStatus, std::optional<QString>(u"pending"_s));
        const AdminAnnouncement pinned =
            await(repository->update(created.id, Json{{"pinned", true}}));
        QVERIFY(pinned.pinned);
        QCOMPARE(await(repository->translate(created.id)).id, created.id);
        const AdminAnnouncementTestResult test = await(repository->startTest(created.id, true));
        QVERIFY(test.pushQueued);
        QVERIFY(test.announcement.testPush->isPending());
        QVERIFY(test.announcement.hasPendingJobs());
        QVERIFY(!await(repository->stopTest(created.id)).testRunning());
        // The missing time stands for the present, as when the query leaves out "at". The test has
        // been stopped by now and the announcement was never enabled.
        const AdminAnnouncementPreview hidden =
            await(repository->preview(created.id, std::nullopt, m_jonasId));
        QCOMPARE(hidden.reason, std::optional<QString>(u"unpublished"_s));
        // A first push without force is queued although the announcement is unpublished.
        QVERIFY(await(repository->sendPush(created.id, false)).queued);
        const QList<AdminAnnouncement> all = await(repository->list());
        QCOMPARE(all.first().id, created.id);
        await(repository->remove(created.id));
        // Comparing the first entry is enough, because the announcement was first in the list just
        // before it was removed.
        QCOMPARE(await(repository->list()).first().id == created.id, false);
    }
};

QTEST_GUILESS_MAIN(StandinAdminAnnouncementsTest)
#include "standin_admin_announcements_test.moc"
