/*
 * Runs the organisation and venue repositories against a fake service and checks both the requests
 * they send and what they make of the replies. A test registers replies by method and path, starts
 * a repository coroutine, lets settle() turn it into an outcome holding a value or an error, and
 * then reads back the recorded requests. The fixture is built anew for each run, so replies,
 * tokens and recorded requests never pass from one case to the next. Stored tokens have to be in
 * place before the repository is used.
 */
#include "client_test_support.h"
#include "core/api_client_error.h"
#include "models/api/record_format_error.h"
#include "organization_test_strings.h"
#include "organizations/data/organization_repository.h"
#include "organizations/data/venue_repository.h"

#include <QTemporaryDir>
#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;

namespace {

using Json = nlohmann::ordered_json;

// Successful replies carry their record or list under "content", next to a "meta" object. Most
// replies registered below need this wrapping.
Json envelope(Json content)
{
    return Json{{"meta", {{"message", "ok"}}}, {"content", std::move(content)}};
}

// The type is always CHOIR, which listsParseInOrder relies on when it checks the parsed type.
Json organizationJson(qint64 id, const char *name = "Choir")
{
    return Json{{"id", id},
                {"name", name},
                {"owner_id", 1},
                {"organization_type", "CHOIR"},
                {"created_at", "2024-01-01T00:00:00Z"},
                {"updated_at", "2024-01-02T00:00:00Z"}};
}

// Has only the keys a member row must have. The flags and id are left out, which the parser
// accepts.
Json memberJson(qint64 userId)
{
    return Json{
        {"organization_id", 7}, {"user_id", userId}, {"status", "PENDING"}, {"role", "MEMBER"}};
}

Json backgroundJson(qint64 id)
{
    return Json{
        {"id", id}, {"organization_id", 7}, {"name", "Sky"}, {"public_url", "https://x/sky.png"}};
}

} // namespace

// Qt Test calls init() and cleanup() around every test slot, and around every table row of the
// slots that have a _data partner.
class OrganizationRepositoryTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        // A new fixture means an empty request log, which the exact request counts below depend
        // on.
        fixture = std::make_unique<ClientFixture>();
        fixture->storeTokens(u"access"_s, u"refresh"_s);
        repository = fixture->registry.container->read(organizationRepositoryProvider);
    }
    void cleanup()
    {
        // The repository came from the fixture's container, so this reference is dropped before
        // the fixture goes.
        repository.reset();
        fixture.reset();
    }

    // The operation column selects the call made in the slot below; the other columns state the
    // single request it must cause. Bodies are compared as text, so key order and spacing count
    // too.
    void requestsCarryTheirBodies_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("body");

        QTest::newRow("status left goes to the user's path")
            << u"status"_s << u"PUT"_s << u"/organization/7/members/42"_s
            << uR"({"status":"LEFT"})"_s;
        QTest::newRow("invite normalises the e-mail, then six keys in order")
            << u"invite"_s << u"POST"_s << u"/organization/7/members"_s
            << uR"({"email":"ann@x.com","can_edit_organization":false,"can_edit_songs":true,"can_edit_songbooks":false,"can_edit_setlists":true,"can_invite_members":false,"can_copy_out_of_organization":false})"_s;
        QTest::newRow("permissions in order")
            << u"permissions"_s << u"PUT"_s << u"/organization/7/members/42/permissions"_s
            << uR"({"can_edit_organization":true,"can_edit_songs":false,"can_edit_songbooks":false,"can_edit_setlists":false,"can_invite_members":false,"can_copy_out_of_organization":true})"_s;
        // An absent argument leaves its key out of the body. It is not sent as null, so the
        // request mentions only what the caller wants changed.
        QTest::newRow("update with a name only")
            << u"rename"_s << u"PUT"_s << u"/organization/7"_s << uR"({"name":"Brass"})"_s;
        QTest::newRow("update with a type only") << u"retype"_s << u"PUT"_s << u"/organization/7"_s
                                                 << uR"({"organization_type":"STUDIO"})"_s;
        // With neither argument the request is still made, with an empty object as its body.
        QTest::newRow("update with nothing")
            << u"update"_s << u"PUT"_s << u"/organization/7"_s << u"{}"_s;
        QTest::newRow("create") << u"create"_s << u"POST"_s << u"/organization"_s
                                << uR"({"name":"Brass","organization_type":"BAND"})"_s;
    }
    void requestsCarryTheirBodies()
    {
        QFETCH(QString, operation);
        QFETCH(QString, method);
        QFETCH(QString, path);
        QFETCH(QString, body);
        // Picks the kind of record for the reply. Calls under "members" need a member row, the
        // others an organisation, since a record of the wrong kind would lack required keys.
        const bool member = path.contains(u"members"_s);
        fixture->service.on(
            method, path,
            FakeReply::json(200, envelope(member ? memberJson(42) : organizationJson(7))));
        // The coroutine reaches its captured variables through this lambda object. It is therefore
        // kept in a named variable that lives until settle() has finished with the task.
        const auto run = [&]() -> QCoro::Task<void> {
            if (operation == u"status"_s)
                co_await repository->updateMemberStatus(7, 42, MemberStatus::left);
            else if (operation == u"invite"_s)
                co_await repository->inviteMember(7, u" Ann@X.COM "_s,
                                                  {.canEditSongs = true, .canEditSetlists = true});
            else if (operation == u"permissions"_s)
                co_await repository->updateMemberPermissions(
                    7, 42, {.canEditOrganization = true, .canCopyOutOfOrganization = true});
            else if (operation == u"rename"_s)
                co_await repository->updateOrganization(7, u"Brass"_s, std::nullopt);
            else if (operation == u"retype"_s)
                co_await repository->updateOrganization(7, std::nullopt, OrganizationType::studio);
            else if (operation == u"update"_s)
                co_await repository->updateOrganization(7, std::nullopt, std::nullopt);
            else
                co_await repository->createOrganization(u"Brass"_s, OrganizationType::band);
        };
        const auto outcome = settle(run());
        QVERIFY(!outcome.error);
        const auto sent = fixture->service.requests(method, path);
        // Exactly one request also rules out a silent retry, and makes the call to first() below
        // valid.
        QCOMPARE(sent.size(), 1);
        QCOMPARE(QString::fromUtf8(sent.first().body), body);
    }

    void listsParseInOrder()
    {
        // Braces around two objects build a JSON array. Id 3 with name "B" comes first on purpose:
        // sorting by either id or name would swap the two.
        fixture->service.on(
            u"GET"_s, u"/organization"_s,
            FakeReply::json(200, envelope({organizationJson(3, "B"), organizationJson(1, "A")})));
        fixture->service.on(u"GET"_s, u"/organization/7/members"_s,
                            FakeReply::json(200, envelope({memberJson(5), memberJson(6)})));
        fixture->service.on(u"GET"_s, u"/organization/7/background-images"_s,
                            FakeReply::json(200, envelope({backgroundJson(9)})));
        fixture->service.on(
            u"GET"_s, u"/venue"_s,
            FakeReply::json(200, envelope({Json{{"id", 4},
                                                {"organization_id", 7},
                                                {"name", "Hall"},
                                                {"created_at", "2024-01-01T00:00:00Z"},
                                                {"updated_at", "2024-01-01T00:00:00Z"}}})));
        const auto organizations = settle(repository->listOrganizations());
        QCOMPARE(organizations.value->size(), 2);
        QCOMPARE(organizations.value->at(0).id(), 3);
        QCOMPARE(organizations.value->at(1).organizationType(), OrganizationType::choir);
        const auto members = settle(repository->listMembers(7));
        QCOMPARE(members.value->at(1).userId(), 6);
        const auto images = settle(repository->listBackgroundImages(7));
        QCOMPARE(images.value->at(0).id(), 9);
        // The venue repository is read from the same container, so its requests reach the same
        // fake service.
        auto venues = fixture->registry.container->read(venueRepositoryProvider);
        const auto venueList = settle(venues->listVenues(7));
        QCOMPARE(venueList.value->at(0).name(), u"Hall"_s);
        // Venues are filtered by a query parameter and not by a path segment, so the recorded path
        // is plain /venue and the id is found in the query as text.
        QCOMPARE(fixture->service.requests(u"GET"_s, u"/venue"_s)
                     .first()
                     .query.queryItemValue(u"organization_id"_s),
                 u"7"_s);
    }

    // Every reply has status 200, so the failure can only come from reading the body. The cases
    // move outwards from a wrong flag to a wrong element, wrong content and a wrong body.
    void malformedRepliesFail_data()
    {
        QTest::addColumn<QByteArray>("body");
        // The first member is valid and only the second has a bad flag. The whole call must fail
        // instead of returning a shortened list.
        QTest::newRow("one member flag as text") << QByteArray(
            R"({"meta":{"message":"ok"},"content":[{"organization_id":7,"user_id":5,"status":"ACCEPTED","role":"MEMBER"},{"organization_id":7,"user_id":6,"status":"ACCEPTED","role":"MEMBER","can_edit_songs":"true"}]})");
        QTest::newRow("member flag as 1") << QByteArray(
            R"({"meta":{"message":"ok"},"content":[{"organization_id":7,"user_id":6,"status":"ACCEPTED","role":"MEMBER","can_edit_songs":1}]})");
        QTest::newRow("content not a list")
            << QByteArray(R"({"meta":{"message":"ok"},"content":{"organization_id":7}})");
        QTest::newRow("element not an object")
            << QByteArray(R"({"meta":{"message":"ok"},"content":[3]})");
        QTest::newRow("body not an object") << QByteArray(R"([1,2])");
    }
    void malformedRepliesFail()
    {
        QFETCH(QByteArray, body);
        // Sends the bytes exactly as written in the table, without passing them through the JSON
        // library first.
        fixture->service.on(u"GET"_s, u"/organization/7/members"_s,
                            FakeReply::text(200, body, "application/json"));
        const auto outcome = settle(repository->listMembers(7));
        // Asks for the type of the error as well. A reply that cannot be read is a
        // RecordFormatError, while a refused request, as in the next slot, is an ApiClientError.
        QVERIFY(outcome.errorAs<RecordFormatError>().has_value());
    }

    // Removal takes two requests: a PUT that sets the status to REMOVED, then a DELETE. The second
    // may only follow if the first succeeded.
    void removeAcceptedMemberStopsWhenTheStatusChangeFails()
    {
        fixture->service.on(u"PUT"_s, u"/organization/7/members/42"_s,
                            FakeReply::json(500, Json{{"detail", "no"}}));
        // The DELETE would succeed if it were sent, so the count of 0 below shows that the
        // repository stopped by itself.
        fixture->service.on(u"DELETE"_s, u"/organization/7/members/42"_s,
                            FakeReply::json(200, envelope(nullptr)));
        const auto failed = settle(repository->removeAcceptedMember(7, 42));
        QVERIFY(failed.errorAs<ApiClientError>().has_value());
        QCOMPARE(fixture->service.count(u"DELETE"_s, u"/organization/7/members/42"_s), 0);

        // Registering the same method and path again puts this reply in place of the earlier 500.
        fixture->service.on(u"PUT"_s, u"/organization/7/members/42"_s,
                            FakeReply::json(200, envelope(memberJson(42))));
        const auto done = settle(repository->removeAcceptedMember(7, 42));
        QVERIFY(!done.error);
        // The log still holds the PUT from the failed attempt, so the newest one is taken with
        // last().
        QCOMPARE(fixture->service.requests(u"PUT"_s, u"/organization/7/members/42"_s).last().body,
                 QByteArray(R"({"status":"REMOVED"})"));
        // The count covers both attempts: none from the first and one from the second.
        QCOMPARE(fixture->service.count(u"DELETE"_s, u"/organization/7/members/42"_s), 1);
    }

    // When both bytes and a path are given, the file's content is sent and the bytes are ignored.
    // Without a path the bytes are sent. The two different texts show which source was used.
    void backgroundImageFromAPathSendsTheFile()
    {
        // The directory and its file are deleted when this object is destroyed, so it has to
        // outlive the upload.
        QTemporaryDir dir;
        const QString path = dir.filePath(u"sky.png"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("FILE-CONTENT");
        // Closing flushes the buffered text to disk. Without it the upload could read an empty
        // file.
        file.close();
        fixture->service.on(u"POST"_s, u"/organization/7/background-images"_s,
                            FakeReply::json(200, envelope(backgroundJson(9))));

        const auto fromPath = settle(repository->uploadBackgroundImage(
            7, QByteArray("GIVEN-BYTES"), path, u"sky.png"_s, u"Sky"_s));
        QCOMPARE(fromPath.value->id(), 9);
        const auto fromBytes = settle(repository->uploadBackgroundImage(
            7, QByteArray("GIVEN-BYTES"), std::nullopt, u"sky.png"_s, u"Sky"_s));
        QVERIFY(!fromBytes.error);

        const auto sent =
            fixture->service.requests(u"POST"_s, u"/organization/7/background-images"_s);
        // Requests are logged in the order they were sent: index 0 is the upload from the path,
        // index 1 the one from bytes.
        QVERIFY(sent.at(0).body.contains("FILE-CONTENT"));
        QVERIFY(!sent.at(0).body.contains("GIVEN-BYTES"));
        // In a multipart body an empty line separates the part's headers from its value, so this
        // text ties "Sky" to the field called "name".
        QVERIFY(sent.at(0).body.contains("name=\"name\"\r\n\r\nSky\r\n"));
        QVERIFY(sent.at(0).body.contains("filename=\"sky.png\""));
        QVERIFY(sent.at(1).body.contains("GIVEN-BYTES"));
    }

    // The first upload is answered with 401, the client fetches new tokens, and the upload is sent
    // again. The second body must be as complete as the first.
    void logoIsResentWholeAfterATokenRefresh()
    {
        const QString fresh = jwtExpiringAt(fixture->now().addSecs(7200), u"new"_s);
        // The old token is still valid for an hour by the fixture's clock, so its expiry time
        // gives no reason to refresh early. The refresh is set off by the service's 401.
        fixture->storeTokens(jwtExpiringAt(fixture->now().addSecs(3600)), u"refresh-1"_s);
        // The handler is kept by the fixture, which outlives this slot's local variables, so the
        // token is captured by value.
        fixture->service.on(u"POST"_s, u"/organization/7/logo"_s,
                            [fresh](const RecordedRequest &request) {
                                if (QString::fromUtf8(request.header("token")) == fresh)
                                    return FakeReply::json(200, envelope(organizationJson(7)));
                                return FakeReply::json(401, Json{{"code", "AUTH_TOKEN_EXPIRED"}});
                            });
        fixture->service.on(u"POST"_s, u"/auth/refresh-token"_s,
                            FakeReply::json(200, envelope({{"access_token", fresh.toStdString()},
                                                           {"refresh_token", "refresh-2"}})));

        const auto outcome =
            settle(repository->uploadImage(7, QByteArray("LOGO-BYTES"), u"logo.png"_s));
        QCOMPARE(outcome.value->id(), 7);
        const auto sent = fixture->service.requests(u"POST"_s, u"/organization/7/logo"_s);
        // One refused upload and one accepted one. A refresh before the first upload would leave
        // only a single request here.
        QCOMPARE(sent.size(), 2);
        for (const auto &request : sent) {
            // Checked for both requests, because a body already consumed by the first attempt
            // could go out empty in the second.
            QVERIFY(request.body.contains("name=\"file\"; filename=\"logo.png\""));
            QVERIFY(request.body.contains("LOGO-BYTES"));
        }
    }

    void deletesUseTheirPaths()
    {
        // Json() is a bare null without the envelope, so the deletes must succeed without reading
        // any content. Only the logo delete is given an organisation to return.
        fixture->service.on(u"DELETE"_s, u"/organization/7"_s, FakeReply::json(200, Json()));
        fixture->service.on(u"DELETE"_s, u"/organization/7/background-images/9"_s,
                            FakeReply::json(200, Json()));
        fixture->service.on(u"DELETE"_s, u"/venue/4"_s, FakeReply::json(200, Json()));
        fixture->service.on(u"DELETE"_s, u"/organization/7/logo"_s,
                            FakeReply::json(200, envelope(organizationJson(7))));
        QVERIFY(!settle(repository->deleteOrganization(7)).error);
        QVERIFY(!settle(repository->deleteBackgroundImage(7, 9)).error);
        QVERIFY(!settle(repository->deleteLogo(7)).error);
        auto venues = fixture->registry.container->read(venueRepositoryProvider);
        QVERIFY(!settle(venues->deleteVenue(4)).error);
        // Counts requests on all paths: four calls, four requests, and nothing extra such as
        // reloading a list after a delete.
        QCOMPARE(fixture->service.requests().size(), 4);
    }

private:
    // Members are destroyed in reverse order of declaration, so with the fixture declared first
    // the repository is released before it here as well.
    std::unique_ptr<ClientFixture> fixture;
    std::shared_ptr<OrganizationRepository> repository;
};

QTEST_GUILESS_MAIN(OrganizationRepositoryTest)
#include "test_organization_repository.moc"
