/*
 * Drives the organisation list, the member list and the venue and image providers against a
 * scripted HTTP service. Each test builds its own fixture, so no list or reply passes from one
 * test to the next. A test registers replies by method and path, starts an operation, lets it
 * settle, and compares the ids then listed; several also compare the events recorded for lost
 * access. Replies have to be in place before the call that fetches them. start() hands back a
 * handle while the request is still open, which the overlapping cases need, and settle() waits for
 * the outcome.
 */
#include "features/auth/application/user_me_notifier.h"
#include "organization_test_strings.h"
#include "organizations/application/organization_members_notifier.h"
#include "organizations/application/organization_venues.h"
#include "organizations_fixture.h"

#include <QSignalSpy>
#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;

namespace {

// Serialises the rows so that a data table can carry them in a QByteArray column; legacyOwnerRows
// parses them back before it builds the reply.
QByteArray dumped(const Json &json)
{
    return QByteArray::fromStdString(json.dump());
}

} // namespace

// A slot whose name ends in _data fills the table for the slot of the same name without that
// ending, which then runs once for each row.
class OrganizationsStateTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The loaded list is {1, 2, 3} and the reply holds {3, 1, 4}. Organisation 2 is missing, so it
    // gets the one event; 4 is new and gets none. The list takes over the reply's order.
    void refreshReportsWhatVanishedOnce()
    {
        OrganizationsFixture fixture;
        fixture.loadOrganizations({1, 2, 3});
        RecordedForbiddenEvents recorded;
        // The list at the moment of each event: the events come before the new list.
        QList<QList<qint64>> listedAtEvent;
        const auto connection =
            QObject::connect(&orgAccessForbiddenEvents(), &OrgAccessForbiddenEvents::published,
                             [&] { listedAtEvent.append(fixture.listedIds()); });
        fixture.service.on(u"GET"_s, u"/organization"_s,
                           FakeReply::json(200, organizationList({3, 1, 4})));

        const auto refreshed = settle(fixture.organizations().refresh());
        // The lambda refers to fixture and listedAtEvent and the connection has no context object
        // that would end it, so it is cut before those locals go. It stands ahead of the first
        // check because a failed QCOMPARE returns at once.
        QObject::disconnect(connection);
        QCOMPARE(refreshed.value->size(), 3);
        QCOMPARE(fixture.listedIds(), (QList<qint64>{3, 1, 4}));
        QCOMPARE(recorded.events.size(), 1);
        QCOMPARE(recorded.events.first(),
                 (OrgAccessForbiddenEvent{2, OrgAccessLossSource::authoritativeOrganizationList}));
        // A single inner list shows that the event came once, and its content {1, 2, 3} that the
        // old list was still published at that moment.
        QCOMPARE(listedAtEvent, (QList<QList<qint64>>{{1, 2, 3}}));
    }

    // An organisation counts as vanished only against a list already published. The first load,
    // delayed by 100 ms, has published nothing when the refresh answers with {2}, so the absence
    // of 1 is no loss.
    void refreshBeforeAnyListReportsNothing()
    {
        OrganizationsFixture fixture;
        fixture.service.on(u"GET"_s, u"/organization"_s,
                           FakeReply::json(200, organizationList({1})).after(100ms));
        RecordedForbiddenEvents recorded;
        fixture.organizations(); // the first load is on its way
        fixture.service.on(u"GET"_s, u"/organization"_s,
                           FakeReply::json(200, organizationList({2})));
        const auto refreshed = settle(fixture.organizations().refresh());
        QVERIFY(refreshed.value);
        QVERIFY(recorded.events.isEmpty());
    }

    // A 500 says nothing about which organisations are left, so the refresh ends in an error, the
    // old list stays and no access counts as lost.
    void failedRefreshKeepsTheList()
    {
        OrganizationsFixture fixture;
        fixture.loadOrganizations({1, 2});
        RecordedForbiddenEvents recorded;
        fixture.service.on(u"GET"_s, u"/organization"_s,
                           FakeReply::json(500, Json{{"detail", "down"}}));
        const auto refreshed = settle(fixture.organizations().refresh());
        QVERIFY(refreshed.error);
        QVERIFY(recorded.events.isEmpty());
        QCOMPARE(fixture.listedIds(), (QList<qint64>{1, 2}));
    }

    // An older reply that arrives after a newer one was published must not bring back the
    // older list (and with it lose an organisation created meanwhile).
    void olderRefreshArrivingLastIsDropped()
    {
        OrganizationsFixture fixture;
        fixture.loadOrganizations({1, 2});
        RecordedForbiddenEvents recorded;
        // The first request gets the slow reply {1} after 300 ms, the second gets {1, 2, 5} at
        // once, so the answers arrive in the reverse order of the requests.
        fixture.service.onSequence(u"GET"_s, u"/organization"_s,
                                   {FakeReply::json(200, organizationList({1})).after(300ms),
                                    FakeReply::json(200, organizationList({1, 2, 5}))});
        const int sent = static_cast<int>(fixture.service.requests().size());
        const auto older = start(fixture.organizations().refresh());
        // The first request must have reached the service before the second refresh starts, or the
        // two could take each other's reply from the sequence.
        QVERIFY(fixture.service.waitForRequests(sent + 1));
        const auto newer = settle(fixture.organizations().refresh());
        QCOMPARE(fixture.listedIds(), (QList<qint64>{1, 2, 5}));
        QVERIFY(QTest::qWaitFor([&] { return older->finished; }));
        QVERIFY(!older->error);
        QCOMPARE(fixture.listedIds(), (QList<qint64>{1, 2, 5}));
        // The overtaken refresh still ends without an error. Its value has three entries, like the
        // newer list, and not the single entry of its own reply.
        QCOMPARE(older->value->size(), 3);
        // The dropped reply lacked organisation 2, yet that must not be reported as a loss either.
        QVERIFY(recorded.events.isEmpty());
    }

    // A delete takes the organisation off the list at once and keeps its id among the pending
    // removals until the service has answered. A refresh in that time may still be sent the
    // organisation, so the pending ids have to be left out of its result.
    void refreshDuringADeleteLeavesItOut()
    {
        OrganizationsFixture fixture;
        fixture.loadOrganizations({7, 8});
        fixture.service.on(u"DELETE"_s, u"/organization/7"_s,
                           FakeReply::json(200, Json()).after(300ms));
        const auto deleting = start(fixture.organizations().deleteOrganization(7));
        QCOMPARE(fixture.listedIds(), (QList<qint64>{8}));
        QCOMPARE(fixture.organizations().pendingRemovals(), QSet<qint64>{7});
        fixture.service.on(u"GET"_s, u"/organization"_s,
                           FakeReply::json(200, organizationList({7, 8})));
        // This reply has no delay while the delete waits 300 ms, so the refresh meets 7 as still
        // pending: {7, 8} from the service becomes {8}.
        const auto refreshed = settle(fixture.organizations().refresh());
        QCOMPARE(fixture.listedIds(), (QList<qint64>{8}));
        QVERIFY(QTest::qWaitFor([&] { return deleting->finished; }));
        QVERIFY(!deleting->error);
        // The id must leave the pending set when the delete is done; the list stays {8} because
        // the refresh had not brought 7 back.
        QVERIFY(fixture.organizations().pendingRemovals().isEmpty());
        QCOMPARE(fixture.listedIds(), (QList<qint64>{8}));
    }

    // In each row the removed organisation must return to its old place. Deleting 1 from {1, 2}
    // leaves {2}, and appending it would give {2, 1} instead of {1, 2}.
    void failedRemovalPutsItBack_data()
    {
        QTest::addColumn<bool>("leave");
        QTest::addColumn<QList<qint64>>("loaded");
        QTest::addColumn<qint64>("removed");
        QTest::addColumn<QList<qint64>>("droppedMeanwhile");
        QTest::addColumn<QList<qint64>>("expected");
        QTest::newRow("delete of the first of two")
            << false << QList<qint64>{1, 2} << qint64(1) << QList<qint64>{} << QList<qint64>{1, 2};
        QTest::newRow("leave of the second of three") << true << QList<qint64>{1, 2, 3} << qint64(2)
                                                      << QList<qint64>{} << QList<qint64>{1, 2, 3};
        // Leaving 2 turns {1, 2, 3} into {1, 3}, and dropping 3 meanwhile leaves {1}. The refused
        // organisation goes back after 1, giving {1, 2}; putting back the whole earlier list would
        // wrongly revive 3.
        QTest::newRow("leave when the list shrank to one")
            << true << QList<qint64>{1, 2, 3} << qint64(2) << QList<qint64>{3}
            << QList<qint64>{1, 2};
    }
    // Runs one removal that the service refuses, by leaving or by deleting as the row says, and
    // changes the cached list while the refusal is under way.
    void failedRemovalPutsItBack()
    {
        QFETCH(bool, leave);
        QFETCH(QList<qint64>, loaded);
        QFETCH(qint64, removed);
        QFETCH(QList<qint64>, droppedMeanwhile);
        QFETCH(QList<qint64>, expected);
        OrganizationsFixture fixture;
        QVERIFY(settle(fixture.container().notifier(userMeProvider).future()).value);
        fixture.loadOrganizations(loaded);
        // The 100 ms keep the removal open long enough for the entries in droppedMeanwhile to go
        // before the refusal arrives.
        const FakeReply refused = FakeReply::json(500, Json{{"detail", "no"}}).after(100ms);
        fixture.service.on(u"PUT"_s, u"/organization/%1/members/7"_s.arg(removed), refused);
        // Both routes get the refusal, so the set-up is the same for either kind of removal.
        fixture.service.on(u"DELETE"_s, u"/organization/%1"_s.arg(removed), refused);

        const auto removal = start(leave ? fixture.organizations().leaveOrganization(removed, 7)
                                         : fixture.organizations().deleteOrganization(removed));
        for (const qint64 id : droppedMeanwhile)
            fixture.organizations().removeCachedOrganization(id);
        QVERIFY(QTest::qWaitFor([&] { return removal->finished; }));
        QVERIFY(removal->error);
        QCOMPARE(fixture.listedIds(), expected);
        // Leaving is sent as a change of the member's status and not as a DELETE, so the body is
        // checked as well as the path.
        if (leave) {
            const auto sent =
                fixture.service.requests(u"PUT"_s, u"/organization/%1/members/7"_s.arg(removed));
            QCOMPARE(sent.first().body, QByteArray(R"({"status":"LEFT"})"));
        }
    }

    // Creating must work even when there is no list to append to. After the failed load the
    // created organisation 9 becomes a list of its own, and the next one goes behind it: {9}, then
    // {9, 10}.
    void createAppends()
    {
        OrganizationsFixture fixture;
        fixture.service.on(u"POST"_s, u"/organization"_s,
                           FakeReply::json(201, envelope(organizationJson(9))));
        // No list: the first load failed.
        fixture.service.on(u"GET"_s, u"/organization"_s, FakeReply::json(500, Json()));
        QVERIFY(settle(fixture.organizations().future()).error);
        const auto created =
            settle(fixture.organizations().createOrganization(u"New"_s, OrganizationType::band));
        QCOMPARE(created.value->id(), 9);
        QCOMPARE(fixture.listedIds(), QList<qint64>{9});

        // Takes the place of the earlier POST reply, so the second creation answers with id 10.
        fixture.service.on(u"POST"_s, u"/organization"_s,
                           FakeReply::json(201, envelope(organizationJson(10))));
        QVERIFY(
            settle(fixture.organizations().createOrganization(u"Next"_s, OrganizationType::choir))
                .value);
        QCOMPARE(fixture.listedIds(), (QList<qint64>{9, 10}));
    }

    // An update replaces a record where it stands and adds none. Organisation 2 keeps index 1
    // under its new name; the update of 5 succeeds too, but 5 is not listed and stays out.
    void updateReplacesOnlyListedRecords()
    {
        OrganizationsFixture fixture;
        fixture.loadOrganizations({1, 2});
        fixture.service.on(u"PUT"_s, u"/organization/2"_s,
                           FakeReply::json(200, envelope(organizationJson(2, 1, u"Renamed"_s))));
        fixture.service.on(u"PUT"_s, u"/organization/5"_s,
                           FakeReply::json(200, envelope(organizationJson(5))));
        QVERIFY(!settle(fixture.organizations().updateOrganization(2, u"Renamed"_s, std::nullopt))
                     .error);
        QCOMPARE(fixture.organizations().state().value().at(1).name(), u"Renamed"_s);
        QVERIFY(!settle(fixture.organizations().updateOrganization(5, u"X"_s, std::nullopt)).error);
        QCOMPARE(fixture.listedIds(), (QList<qint64>{1, 2}));
    }

    // Signing out must leave an empty list as a value, not an error and not the former user's
    // organisations.
    void signOutEmptiesTheList()
    {
        OrganizationsFixture fixture;
        fixture.loadOrganizations({1});
        fixture.container().notifier(authProvider).logout();
        // Lets the sign-out reach the providers that depend on it before the list is asked for
        // again.
        fixture.registry.settle();
        const auto list = settle(fixture.organizations().future());
        QCOMPARE(list.value->size(), 0);
    }

    // The owner of an organisation may come as an OWNER row, as a MEMBER row, or as both. The
    // member row is hidden only if an owner row for the same user is there too and the
    // organisation list tells who the owner is.
    void legacyOwnerRows_data()
    {
        QTest::addColumn<QByteArray>("rows");
        QTest::addColumn<QList<qint64>>("organizationIds");
        QTest::addColumn<QStringList>("expectedRoles");
        const Json ownerRow = memberJson(1, 1, "OWNER");
        const Json legacyRow = memberJson(1, 1, "MEMBER");
        const Json otherRow = memberJson(1, 8, "MEMBER");
        // User 1 comes twice, as member and as owner. The member row goes and the rows of user 1
        // as owner and user 8 as member remain.
        QTest::newRow("owner row hides the legacy row")
            << dumped({legacyRow, ownerRow, otherRow}) << QList<qint64>{1}
            << QStringList{u"owner"_s, u"member"_s};
        QTest::newRow("legacy row alone stays") << dumped({legacyRow, otherRow}) << QList<qint64>{1}
                                                << QStringList{u"member"_s, u"member"_s};
        // Only organisation 2 is loaded, so the owner of organisation 1 is not known and both rows
        // stay in the order sent.
        QTest::newRow("owner unknown: as sent") << dumped({legacyRow, ownerRow}) << QList<qint64>{2}
                                                << QStringList{u"member"_s, u"owner"_s};
    }
    void legacyOwnerRows()
    {
        QFETCH(QByteArray, rows);
        QFETCH(QList<qint64>, organizationIds);
        QFETCH(QStringList, expectedRoles);
        OrganizationsFixture fixture;
        fixture.loadOrganizations(organizationIds); // organisation 1 is owned by user 1
        fixture.service.on(u"GET"_s, u"/organization/1/members"_s,
                           FakeReply::json(200, envelope(Json::parse(rows.toStdString()))));
        const auto members =
            settle(fixture.container().notifier(organizationMembersApiProvider(1)).future());
        // The roles are turned into text for the comparison; any role other than owner is written
        // as member.
        QStringList roles;
        for (const MemberResponse &row : *members.value)
            roles.append(row.role() == OrganizationRole::owner ? u"owner"_s : u"member"_s);
        QCOMPARE(roles, expectedRoles);
    }

    // These calls change the loaded member list in place, without a reply to wait for, so the
    // state can be checked straight after each one.
    void localMemberChanges()
    {
        OrganizationsFixture fixture;
        fixture.loadOrganizations({1});
        fixture.service.on(u"GET"_s, u"/organization/1/members"_s,
                           FakeReply::json(200, envelope({memberJson(1, 8, "MEMBER", "PENDING"),
                                                          memberJson(1, 9)})));
        auto &members = fixture.container().notifier(organizationMembersApiProvider(1));
        QVERIFY(settle(members.future()).value);
        // Created after the load, so that it counts the local changes alone.
        QSignalSpy published(&members, &NotifierBase::stateChanged);
        members.markStatusLocally(8);
        QCOMPARE(members.state().value().at(0).status(), MemberStatus::canceled);
        members.markStatusLocally(42); // nobody: an equal list, still published
        // One signal for member 8 and one for the unknown member 42. The count is taken before
        // removeLocally, which is not part of it.
        QCOMPARE(published.size(), 2);
        members.removeLocally(8);
        QCOMPARE(members.state().value().size(), 1);
        QCOMPARE(members.state().value().at(0).userId(), 9);
    }

    // The organisation id travels in two ways: as the query item organization_id for venues and as
    // part of the path for background images. The venue reply is registered by path alone, so the
    // query needs a check of its own.
    void venuesAndImagesLoadPerOrganization()
    {
        OrganizationsFixture fixture;
        fixture.service.on(
            u"GET"_s, u"/venue"_s,
            FakeReply::json(200, envelope({Json{{"id", 4},
                                                {"organization_id", 3},
                                                {"name", "Hall"},
                                                {"created_at", "2024-01-01T00:00:00Z"},
                                                {"updated_at", "2024-01-01T00:00:00Z"}}})));
        fixture.service.on(u"GET"_s, u"/organization/3/background-images"_s,
                           FakeReply::json(200, envelope({Json{{"id", 6},
                                                               {"organization_id", 3},
                                                               {"name", "Sky"},
                                                               {"public_url", "u"}}})));
        // The sign-in state settles first; the values follow it.
        settle(fixture.container().notifier(authProvider).future());
        const auto venues =
            settle(fixture.container().notifier(venuesByOrgApiProvider(3)).future());
        QCOMPARE(venues.value->at(0).id(), 4);
        QCOMPARE(fixture.service.requests(u"GET"_s, u"/venue"_s)
                     .first()
                     .query.queryItemValue(u"organization_id"_s),
                 u"3"_s);
        const auto images =
            settle(fixture.container().notifier(organizationBackgroundImagesProvider(3)).future());
        QCOMPARE(images.value->at(0).id(), 6);
    }
};

QTEST_GUILESS_MAIN(OrganizationsStateTest)
#include "test_organizations_state.moc"
