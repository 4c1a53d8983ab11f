/*
 * Checks how the signed-in user's rights in an organisation follow from two service replies, the
 * organisation list and the member rows. Scripted replies go into a fake service, a provider is
 * read through the fixture's container, and its future is settled so the result can be compared.
 * The user has id 7 here, so an owner id or member row with 7 stands for them. Later tests cover
 * the name-sorted lists built from those rights, signing out and in again, failing member
 * requests, and the numbered notices for lost access and screen exits. Routes must be registered
 * before a provider requests them.
 */
#include "features/auth/application/user_me_notifier.h"
#include "organizations/application/organization_access_loss_notifier.h"
#include "organizations/application/organization_access_policy_providers.h"
#include "organizations/application/organization_members_notifier.h"
#include "organizations_fixture.h"

#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// The organisation id in the row is fixed at 4, even where a test serves the row for another
// organisation; the request path decides which organisation it counts for. Flags named here are
// set to true and the rest stay as memberJson made them.
Json rowOf(qint64 userId, const char *status, std::initializer_list<const char *> flags,
           const char *email = nullptr)
{
    Json row = memberJson(4, userId, "MEMBER", status);
    for (const char *flag : flags)
        row[flag] = true;
    // Tests the pointer, not the text: null leaves the row's e-mail as memberJson set it, while ""
    // overwrites it with an empty address, which one of the policy rows depends on.
    if (email)
        row["email"] = email;
    return row;
}

// Given to rows that should grant nothing, or should lose to an earlier row, so a single flag
// getting through changes the result.
const std::initializer_list<const char *> everyFlag{
    "can_edit_organization", "can_edit_songs",     "can_edit_songbooks",
    "can_edit_setlists",     "can_invite_members", "can_copy_out_of_organization"};

// Rows travel through the data table as plain bytes, which QTest can store and fetch, and
// policyForms parses them back.
QByteArray dumped(const Json &json)
{
    return QByteArray::fromStdString(json.dump());
}

// Keeps the order of the input, so comparing the result checks sorting as well as membership.
QList<qint64> idsOf(const QList<OrganizationResponse> &organizations)
{
    QList<qint64> ids;
    for (const auto &organization : organizations)
        ids.append(organization.id());
    return ids;
}

} // namespace

class OrganizationAccessTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void policyForms_data()
    {
        QTest::addColumn<qint64>("ownerId");
        QTest::addColumn<QByteArray>("rows");
        QTest::addColumn<OrganizationAccessPolicy>("expected");
        // Flags not named here keep their defaults, so the comparison also fails if a right other
        // than song editing is granted.
        const OrganizationAccessPolicy member{
            .isOwner = false, .isMember = true, .permissions = {.canEditSongs = true}};
        // Owner id 7 is the user, and ownership is enough: no row, or a row without flags, still
        // gives the full owner policy.
        QTest::newRow("owner without a member row")
            << qint64(7) << dumped(Json::array()) << OrganizationAccessPolicy::owner();
        QTest::newRow("owner with a bare member row")
            << qint64(7) << dumped(Json{rowOf(7, "ACCEPTED", {})})
            << OrganizationAccessPolicy::owner();
        // Flags count once the status is ACCEPTED; the PENDING and LEFT rows have all flags set
        // and both end as no access.
        QTest::newRow("pending row with every flag")
            << qint64(1) << dumped(Json{rowOf(7, "PENDING", everyFlag)})
            << OrganizationAccessPolicy::noAccess();
        QTest::newRow("left row") << qint64(1) << dumped(Json{rowOf(7, "LEFT", everyFlag)})
                                  << OrganizationAccessPolicy::noAccess();
        QTest::newRow("accepted row by user id")
            << qint64(1) << dumped(Json{rowOf(7, "ACCEPTED", {"can_edit_songs"})}) << member;
        // User id 99 is not the user's, so the match has to come from the address, with outer
        // spaces and letter case disregarded.
        QTest::newRow("accepted row matched by e-mail")
            << qint64(1)
            << dumped(Json{rowOf(99, "ACCEPTED", {"can_edit_songs"}, " ANA@example.com ")})
            << member;
        // An empty address must not count as a match, otherwise this accepted row would hand over
        // all its flags.
        QTest::newRow("empty e-mail never matches")
            << qint64(1) << dumped(Json{rowOf(99, "ACCEPTED", everyFlag, "")})
            << OrganizationAccessPolicy::noAccess();
        // Rows are not merged: both belong to user 7, and the result carries song editing alone
        // from the first, not the full set from the second.
        QTest::newRow("first matching row wins")
            << qint64(1)
            << dumped(
                   Json{rowOf(7, "ACCEPTED", {"can_edit_songs"}), rowOf(7, "ACCEPTED", everyFlag)})
            << member;
    }
    void policyForms()
    {
        QFETCH(qint64, ownerId);
        QFETCH(QByteArray, rows);
        QFETCH(OrganizationAccessPolicy, expected);
        OrganizationsFixture fixture;
        // Organisation 4 has to be in the list for its member rows to matter, see
        // unlistedOrganizationHasNoAccess. With owner id 1 the outcome rests on the rows, with 7
        // on ownership.
        fixture.service.on(u"GET"_s, u"/organization"_s,
                           FakeReply::json(200, envelope({organizationJson(4, ownerId)})));
        fixture.service.on(u"GET"_s, u"/organization/4/members"_s,
                           FakeReply::json(200, envelope(Json::parse(rows.toStdString()))));
        const auto policy =
            settle(fixture.container().notifier(organizationAccessPolicyProvider(4)).future());
        QCOMPARE(*policy.value, expected);
    }

    // An accepted row with all flags is served for organisation 4, but the list holds just 1, so
    // the row must not grant anything.
    void unlistedOrganizationHasNoAccess()
    {
        OrganizationsFixture fixture;
        fixture.loadOrganizations({1});
        fixture.service.on(u"GET"_s, u"/organization/4/members"_s,
                           FakeReply::json(200, envelope({rowOf(7, "ACCEPTED", everyFlag)})));
        const auto policy =
            settle(fixture.container().notifier(organizationAccessPolicyProvider(4)).future());
        QCOMPARE(*policy.value, OrganizationAccessPolicy::noAccess());
    }

    void derivedLists()
    {
        OrganizationsFixture fixture;
        // 1 "beta" owned by the user; 2 "Alpha" songs; 3 "gamma" copy-out only;
        // 5 "Delta" set lists and songbooks; 6 "echo" pending with every flag.
        fixture.service.on(u"GET"_s, u"/organization"_s,
                           FakeReply::json(200, envelope({organizationJson(1, 7, u"beta"_s),
                                                          organizationJson(2, 1, u"Alpha"_s),
                                                          organizationJson(3, 1, u"gamma"_s),
                                                          organizationJson(5, 1, u"Delta"_s),
                                                          organizationJson(6, 1, u"echo"_s)})));
        // With no member row at all, organisation 1 must enter the lists through its owner id 7.
        fixture.service.on(u"GET"_s, u"/organization/1/members"_s,
                           FakeReply::json(200, envelope(Json::array())));
        fixture.service.on(
            u"GET"_s, u"/organization/2/members"_s,
            FakeReply::json(200, envelope({rowOf(7, "ACCEPTED", {"can_edit_songs"})})));
        fixture.service.on(
            u"GET"_s, u"/organization/3/members"_s,
            FakeReply::json(200,
                            envelope({rowOf(7, "ACCEPTED", {"can_copy_out_of_organization"})})));
        fixture.service.on(
            u"GET"_s, u"/organization/5/members"_s,
            FakeReply::json(200, envelope({rowOf(7, "ACCEPTED",
                                                 {"can_edit_setlists", "can_edit_songbooks"})})));
        fixture.service.on(u"GET"_s, u"/organization/6/members"_s,
                           FakeReply::json(200, envelope({rowOf(7, "PENDING", everyFlag)})));
        // Waits for the provider's future before taking ids, so a list still loading is not
        // compared. Dereferencing the value relies on the future having succeeded.
        const auto list = [&](const NotifierProvider<DerivedOrganizationsNotifier> &provider) {
            return idsOf(*settle(fixture.container().notifier(provider).future()).value);
        };
        // Order is by name without regard to case: Alpha, beta, Delta, echo, gamma gives 2, 1, 5,
        // 6, 3. The pending organisation 6 is listed as accessible yet is absent from the editing
        // lists below.
        QCOMPARE(list(accessibleOrganizationsProvider), (QList<qint64>{2, 1, 5, 6, 3}));
        QCOMPARE(list(editableSongOrganizationsProvider), (QList<qint64>{2, 1}));
        QCOMPARE(list(editableSongbookOrganizationsProvider), (QList<qint64>{1, 5}));
        QCOMPARE(list(editableSetlistOrganizationsProvider), (QList<qint64>{1, 5}));
        // Equal to the editable song list here because no member request fails;
        // recoverableSkipsFailedRows shows where the two part.
        QCOMPARE(list(recoverableSongOrganizationsProvider), (QList<qint64>{2, 1}));
        // Organisation 3 is in none of the editing lists, so its one right is checked on the
        // policy itself.
        const auto copyOut =
            settle(fixture.container().notifier(organizationAccessPolicyProvider(3)).future());
        QVERIFY(copyOut.value->canCopyOutOfOrganization());

        // The fake service keeps its replies, so empty lists after this must come from the
        // sign-out. The registry is settled first to let that change reach the providers.
        fixture.container().notifier(authProvider).logout();
        fixture.registry.settle();
        for (const auto *provider :
             {&accessibleOrganizationsProvider, &editableSongOrganizationsProvider,
              &editableSongbookOrganizationsProvider, &editableSetlistOrganizationsProvider,
              &recoverableSongOrganizationsProvider})
            QCOMPARE(list(*provider), QList<qint64>());
        // Even the owner of organisation 1 has no access without a session.
        const auto policy =
            settle(fixture.container().notifier(organizationAccessPolicyProvider(1)).future());
        QCOMPARE(*policy.value, OrganizationAccessPolicy::noAccess());
    }

    // Signing out and in again with the same account in one run: the rights come from the
    // new session, for the organisations the user joined and the one they created, whether
    // the screens that watch them stayed or went with the sign-out.
    void signingInAgainLoadsRightsAfresh_data()
    {
        // screensGo ends the subscriptions after sign-out and renews them after sign-in.
        // accountScreenShown adds listeners that read providers from inside their own callbacks,
        // with refreshes started just before the sign-out.
        QTest::addColumn<bool>("screensGo");
        QTest::addColumn<bool>("accountScreenShown");
        QTest::newRow("watched throughout") << false << false;
        QTest::newRow("screens gone while signed out") << true << false;
        QTest::newRow("account screen reading as it listens") << true << true;
    }
    // Takes one container through three states: signed in with organisations 4 and 9, signed out,
    // and signed in again. The checks poll until a state appears, and the rights in the last must
    // equal those in the first.
    void signingInAgainLoadsRightsAfresh()
    {
        QFETCH(bool, screensGo);
        QFETCH(bool, accountScreenShown);
        OrganizationsFixture fixture;
        fixture.service.on(u"GET"_s, u"/organization"_s,
                           FakeReply::json(200, envelope({organizationJson(4, 1, u"Choir"_s)})));
        fixture.service.on(
            u"GET"_s, u"/organization/4/members"_s,
            FakeReply::json(200, envelope({rowOf(7, "ACCEPTED", {"can_edit_songs"})})));
        // Empty rows for the created organisation mean its rights can come from ownership alone.
        fixture.service.on(u"GET"_s, u"/organization/9/members"_s,
                           FakeReply::json(200, envelope(Json::array())));
        fixture.service.on(u"POST"_s, u"/organization"_s,
                           FakeReply::json(201, envelope(organizationJson(9, 7, u"Band"_s))));
        ProviderContainer &container = fixture.container();
        // Screens keep these listened to for the whole run.
        const auto ignore = [](const auto &, const auto &) {};
        std::vector<Subscription> screens;
        // Called again after sign-in when the subscriptions were dropped. They last as long as the
        // vector holds them, so clearing it is what makes the screens go.
        const auto showScreens = [&] {
            screens.push_back(container.listen(editableSongOrganizationsProvider, ignore));
            screens.push_back(container.listen(organizationAccessPolicyProvider(4), ignore));
            screens.push_back(container.listen(organizationAccessPolicyProvider(9), ignore));
        };
        showScreens();
        // Returns -1, an id no reply uses, while there is no finished value. Without it a loading
        // provider would look like an empty list, and the signed-out check for an empty result
        // could pass too early.
        const auto editableIds = [&] {
            const auto &value = container.read(editableSongOrganizationsProvider);
            return value.hasValue() && !value.isLoading() ? idsOf(value.value())
                                                          : QList<qint64>{-1};
        };
        // Empty while no value is held, so a match with noAccess() proves that a policy was worked
        // out and is not still awaited.
        const auto policyOf = [&](qint64 id) {
            return container.read(organizationAccessPolicyProvider(id)).valueOrNull();
        };
        QTRY_COMPARE(editableIds(), QList<qint64>{4});

        QVERIFY(settle(container.notifier(organizationsApiProvider)
                           .createOrganization(u"Band"_s, OrganizationType::band))
                    .value);
        // List requests from here on must include the created organisation, above all those after
        // the second sign-in. Band sorts before Choir, hence 9 before 4 below.
        fixture.service.on(u"GET"_s, u"/organization"_s,
                           FakeReply::json(200, envelope({organizationJson(4, 1, u"Choir"_s),
                                                          organizationJson(9, 7, u"Band"_s)})));
        QTRY_COMPARE(editableIds(), (QList<qint64>{9, 4}));
        QTRY_COMPARE(policyOf(9), std::optional(OrganizationAccessPolicy::owner()));

        // Kept apart from screens because these listeners end at another point, after the
        // signed-out list has loaded.
        std::vector<Subscription> profile;
        if (accountScreenShown) {
            // The account screen listens to the user and the organisations, reading them
            // when either changes, and refreshes.
            const auto readBoth = [&](const auto &, const auto &) {
                // Reads both providers in the middle of a change notification, whichever of the
                // two changed.
                container.read(userMeProvider);
                container.read(accessibleOrganizationsProvider);
            };
            profile.push_back(container.listen(userMeProvider, readBoth));
            profile.push_back(container.listen(accessibleOrganizationsProvider, readBoth));
            // Started without waiting, so the sign-out that follows can overlap with both
            // refreshes.
            start(container.notifier(userMeProvider).refresh());
            start(container.notifier(organizationsApiProvider).refresh());
        }
        QVERIFY(settle(container.notifier(authProvider).logout()).value);
        // Dropped before the registry settles, so in these rows the signed-out state is worked out
        // without the screens' subscriptions.
        if (screensGo)
            screens.clear();
        fixture.registry.settle();
        // The account listeners stay until the signed-out list has finished loading; dropping them
        // earlier would skip their reads during that change.
        QTRY_VERIFY(!container.read(accessibleOrganizationsProvider).isLoading());
        profile.clear();
        QTRY_COMPARE(editableIds(), QList<qint64>());
        QTRY_COMPARE(policyOf(4), std::optional(OrganizationAccessPolicy::noAccess()));

        // Same address with new tokens. Rights carried over from the signed-out state would fail
        // the checks below as no access.
        QVERIFY(settle(container.notifier(authProvider)
                           .login(u"access-2"_s, u"ana@example.com"_s, u"refresh-2"_s))
                    .value);
        if (screensGo)
            showScreens();
        QTRY_COMPARE(editableIds(), (QList<qint64>{9, 4}));
        QTRY_COMPARE(policyOf(9), std::optional(OrganizationAccessPolicy::owner()));
        const OrganizationAccessPolicy songsOnly{
            .isOwner = false, .isMember = true, .permissions = {.canEditSongs = true}};
        // Song editing must come back from the member row, after noAccess() was seen for this same
        // organisation above.
        QTRY_COMPARE(policyOf(4), std::optional(songsOnly));
    }

    // One failing member request must affect the two song lists differently: the recoverable list
    // leaves out organisation 2 and keeps 3, while the editable list fails as a whole.
    void recoverableSkipsFailedRows()
    {
        OrganizationsFixture fixture;
        fixture.service.on(u"GET"_s, u"/organization"_s,
                           FakeReply::json(200, envelope({organizationJson(2, 1, u"a"_s),
                                                          organizationJson(3, 1, u"b"_s)})));
        fixture.service.on(u"GET"_s, u"/organization/2/members"_s,
                           FakeReply::json(500, Json{{"detail", "down"}}));
        fixture.service.on(
            u"GET"_s, u"/organization/3/members"_s,
            FakeReply::json(200, envelope({rowOf(7, "ACCEPTED", {"can_edit_songs"})})));
        const auto recoverable =
            settle(fixture.container().notifier(recoverableSongOrganizationsProvider).future());
        QCOMPARE(idsOf(*recoverable.value), QList<qint64>{3});
        const auto editable =
            settle(fixture.container().notifier(editableSongOrganizationsProvider).future());
        QVERIFY(editable.error);
    }

    // Follows the numbering of loss notices: organisation 4 takes number 1 before anyone listens,
    // the second 4 takes 2, ids 0 and -3 take none, 5 takes 3, and 6 takes 4 after the listener is
    // gone.
    void accessLossNotices()
    {
        OrganizationsFixture fixture;
        auto &losses = fixture.container().notifier(organizationAccessLossProvider);
        losses.publish(4, {1, 1, 2});
        QList<int> heard;
        {
            // The notice held when listening starts is not acted on.
            const Subscription subscription =
                listenForAccessLoss(fixture.container(), [&](const OrganizationAccessLoss &loss) {
                    heard.append(loss.sequence);
                });
            losses.publish(4);
            losses.publish(0); // ignored, and the number stays
            losses.publish(-3);
            losses.publish(5, {}, {}, {8});
        }
        // The subscription ended with the block, so this notice changes the state but is not
        // heard.
        losses.publish(6);
        QCOMPARE(heard, (QList<int>{2, 3}));
        QCOMPARE(losses.state()->sequence, 4);
        QCOMPARE(losses.state()->organizationId, 6);

        // Exit requests are numbered too, but they accept 0: the first is number 1 and goes
        // unheard, the next two arrive as {3, 2} and {0, 3}. Repeating id 3 is still delivered,
        // under a new number.
        auto &exits = fixture.container().notifier(organizationExitNavigationProvider);
        exits.request(3);
        QList<OrganizationExitRequest> requests;
        const Subscription subscription =
            listenForExitRequests(fixture.container(), [&](const OrganizationExitRequest &request) {
                requests.append(request);
            });
        exits.request(3);
        exits.request(0);
        QCOMPARE(requests, (QList<OrganizationExitRequest>{{3, 2}, {0, 3}}));
    }
};

// Runs without a GUI application. The moc include after it is needed because the Q_OBJECT class is
// defined in this source file.
QTEST_GUILESS_MAIN(OrganizationAccessTest)
#include "test_organization_access.moc"
