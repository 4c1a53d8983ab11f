/*
 * Checks the signed-in user's record and invitations as their notifiers load, refresh and change
 * them. A test stores a session, scripts the service's replies by method and path, and then reads
 * the notifier's state, the recorded requests, the cached copy and the applied settings. The
 * session and the replies must be in place before a notifier is first asked for, since that starts
 * its load. The two notifiers treat a failed refresh alike once something has loaded, keeping it,
 * but differ when nothing has.
 */
#include "auth_fixture.h"
#include "core/api_client_error.h"
#include "core/offline_error.h"
#include "features/auth/application/user_invitations_notifier.h"
#include "features/auth/application/user_me_notifier.h"
#include "theme/button_theme_notifier.h"

#include <QTest>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace melodeck::test {
namespace {

// Waits on the state and not on the future, so a failed load comes back as a state to inspect and
// does not throw. The wait's result is dropped: after ten seconds the state is returned still
// loading, and the caller's checks have to catch that.
AsyncValue<std::optional<UserResponse>> settledUser(AuthFixture &f)
{
    auto &holder = f.registry.container->notifier(userMeProvider);
    (void)QTest::qWaitFor([&] { return !holder.state().isLoading(); }, 10000);
    return holder.state();
}

// Builds an invitation as the service sends it, with the status as upper-case text. Tests tell
// invitations apart by organization and user, so the argument order id, organization, user matters
// when reading them.
Json invitationJson(qint64 id, qint64 organizationId, qint64 userId, const char *status)
{
    return {{"id", id},
            {"organization_id", organizationId},
            {"organization_name", "Band"},
            {"user_id", userId},
            {"status", status}};
}

// Keeps the list's order, so the comparisons below check positions as well as membership.
QList<qint64> idsOf(const QList<InvitationResponse> &invitations)
{
    QList<qint64> ids;
    for (const auto &invitation : invitations)
        ids.append(invitation.id());
    return ids;
}

QList<MemberStatus> statusesOf(const QList<InvitationResponse> &invitations)
{
    QList<MemberStatus> statuses;
    for (const auto &invitation : invitations)
        statuses.append(invitation.status());
    return statuses;
}

} // namespace

// The tests share no fields; each builds its own AuthFixture with its own service, preferences and
// recorded requests.
class CurrentUserTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void signedOutHasNoUserAndSendsNothing()
    {
        AuthFixture f;
        const auto state = settledUser(f);
        QCOMPARE(state.hasError(), false);
        QCOMPARE(state.value().has_value(), false);
        // Being signed out is a normal result, a value holding no user, and it is reached without
        // asking the service.
        QCOMPARE(f.service.requests().size(), 0);
    }

    void loadsTheUserAndKeepsAnOfflineCopy()
    {
        AuthFixture f;
        f.storeSession(u"Ana@Example.com"_s);
        f.service.on(u"GET"_s, u"/user/me"_s,
                     FakeReply::json(200, envelope(userJson(u"Ana"_s, u"Horvat"_s, u"hr"_s,
                                                            u"FF0000-00FF00"_s))));
        const auto state = settledUser(f);
        QVERIFY(state.hasValue() && state.value());
        QCOMPARE(state.value()->firstName(), std::optional(u"Ana"_s));
        // The theme index is applied as a whole, while the button theme takes its primary colour
        // from the first half: "FF0000-00FF00" gives #FF0000.
        QCOMPARE(f.settings->applied, QStringList{u"FF0000-00FF00"_s});
        QCOMPARE(f.registry.container->notifier(buttonThemeProvider).primary(),
                 QColor(u"#FF0000"_s));
        // The cached text is the bare user record without the reply's envelope, so fromJson()
        // reads it directly. The offline start depends on that form.
        const auto cached = f.registry.preferences->getString(f.cacheKey());
        QVERIFY(cached);
        QCOMPARE(UserResponse::fromJson(Json::parse(cached->toStdString())).lastName(),
                 std::optional(u"Horvat"_s));
        QCOMPARE(f.service.requests().constFirst().header("token"), "access"_ba);
    }

    void offlineStartUsesTheCachedUser()
    {
        // Passing false makes the service unreachable, so the record can come only from the
        // preferences.
        AuthFixture f(false);
        f.storeSession();
        UserResponse cached =
            UserResponse::fromJson(userJson(u"Ana"_s, u"Cached"_s, u"de"_s, u"111111-222222"_s));
        f.registry.preferences->setString(f.cacheKey(),
                                          QString::fromStdString(cached.toJson().dump()));
        const auto state = settledUser(f);
        QVERIFY(state.hasValue() && state.value());
        QCOMPARE(state.value()->lastName(), std::optional(u"Cached"_s));
        // Settings from the cached copy are applied just like those from the service, so an
        // offline start still gets the user's theme.
        QCOMPARE(f.settings->applied, QStringList{u"111111-222222"_s});
        QCOMPARE(f.registry.container->notifier(buttonThemeProvider).primary(),
                 QColor(u"#111111"_s));
    }

    void failuresWithoutAUsableCopy_data()
    {
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<QString>("cache");
        QTest::addColumn<bool>("offline");
        const QString valid = QString::fromStdString(userJson(u"Ana"_s, u"C"_s).dump());
        QTest::newRow("offline without cache") << false << QString() << true;
        QTest::newRow("offline with an empty entry") << false << u""_s << true;
        // A damaged entry must count as no entry: the parse failure stays inside, and the caller
        // sees the offline error that led to the cache.
        QTest::newRow("offline with text that is not JSON") << false << u"{not json"_s << true;
        QTest::newRow("offline with a JSON list") << false << u"[1]"_s << true;
        QTest::newRow("offline with a record without id")
            << false << u"{\"language_code\":\"en\"}"_s << true;
        // A service that answers with an error is not offline. The stored copy is readable here,
        // yet it is not used, and the error is reported as it is.
        QTest::newRow("server error with a cache") << true << valid << false;
    }
    void failuresWithoutAUsableCopy()
    {
        QFETCH(bool, reachable);
        QFETCH(QString, cache);
        QFETCH(bool, offline);
        AuthFixture f(reachable);
        f.storeSession();
        f.service.on(u"GET"_s, u"/user/me"_s,
                     FakeReply::json(500, Json{{"code", "INTERNAL_SERVER_ERROR"}}));
        // A null string means the row stores no entry at all; any other text is stored as it
        // stands, however unreadable.
        if (!cache.isNull())
            f.registry.preferences->setString(f.cacheKey(), cache);
        const auto state = settledUser(f);
        QCOMPARE(state.hasError(), true);
        QCOMPARE(isOfflineError(state.error()), offline);
        QCOMPARE(f.settings->applied, QStringList());
    }

    void refreshKeepsTheRecordWhenItFails()
    {
        AuthFixture f;
        f.storeSession();
        // The first reply serves the load and the second the refresh, so the failure meets a
        // record that is already held.
        f.service.onSequence(u"GET"_s, u"/user/me"_s,
                             {FakeReply::json(200, envelope(userJson(u"Ana"_s, u"Horvat"_s))),
                              FakeReply::json(500, Json::object())});
        QVERIFY(settledUser(f).value());
        auto &holder = f.registry.container->notifier(userMeProvider);
        // A failed refresh does not throw: it returns the record held before and leaves the state
        // without an error, so a screen showing the user keeps its content.
        const auto kept = await(holder.refresh());
        QCOMPARE(kept->lastName(), std::optional(u"Horvat"_s));
        QCOMPARE(holder.state().hasError(), false);
        QCOMPARE(holder.state().value()->lastName(), std::optional(u"Horvat"_s));
    }

    void refreshBeforeAnyLoadPublishesTheError()
    {
        AuthFixture f;
        f.storeSession();
        // The same reply answers both the load and the refresh, so no record ever exists.
        // refresh() then returns nullopt, and the error stays visible in the state.
        f.service.on(u"GET"_s, u"/user/me"_s, FakeReply::json(500, Json::object()));
        auto &holder = f.registry.container->notifier(userMeProvider);
        QCOMPARE(settledUser(f).hasError(), true);
        // The failed build kept no value: refresh has nothing to keep either.
        QCOMPARE(await(holder.refresh()), std::nullopt);
        QCOMPARE(holder.state().hasError(), true);
    }

    void updateSendsOnlyTheGivenNames()
    {
        AuthFixture f;
        f.storeSession();
        f.service.on(
            u"GET"_s, u"/user/me"_s,
            FakeReply::json(200, envelope(userJson(u""_s, u""_s, u"en"_s, u"AAAAAA-BBBBBB"_s))));
        f.service.on(u"PUT"_s, u"/user/me"_s,
                     FakeReply::json(200, envelope(userJson(u"Ana"_s, u""_s))));
        QVERIFY(settledUser(f).value());
        auto &holder = f.registry.container->notifier(userMeProvider);
        const UserResponse updated = await(holder.updateMe(u"Ana"_s));
        // The body holds the first name alone. The last name was not passed, so it is left out and
        // not sent as empty or null.
        QCOMPARE(f.service.requests(u"PUT"_s, u"/user/me"_s).constFirst().json().dump(),
                 Json({{"first_name", "Ana"}}).dump());
        // The reply had no app settings: the current ones stay, and are not applied again.
        QVERIFY(updated.appSettings());
        QCOMPARE(updated.appSettings()->appThemeIndex(), u"AAAAAA-BBBBBB"_s);
        // The single entry dates from the load. A second one would mean the update had applied the
        // carried-over settings again.
        QCOMPARE(f.settings->applied.size(), 1);
        QCOMPARE(holder.state().value()->firstName(), std::optional(u"Ana"_s));
        // The update also rewrites the offline copy, otherwise the next offline start would bring
        // back the old name.
        const auto cached = f.registry.preferences->getString(f.cacheKey());
        QCOMPARE(UserResponse::fromJson(Json::parse(cached->toStdString())).firstName(),
                 std::optional(u"Ana"_s));
    }

    void photoUploadSendsAFormAndKeepsTheSettings()
    {
        AuthFixture f;
        f.storeSession();
        f.service.on(u"GET"_s, u"/user/me"_s,
                     FakeReply::json(
                         200, envelope(userJson(u"Ana"_s, u"H"_s, u"en"_s, u"AAAAAA-BBBBBB"_s))));
        // Like the reply to a name update, this one has no app settings, so the theme index
        // checked below can come only from the record already held.
        f.service.on(u"POST"_s, u"/user/me/photo"_s,
                     FakeReply::json(200, envelope(userJson(u"Ana"_s, u"H"_s))));
        QVERIFY(settledUser(f).value());
        auto &holder = f.registry.container->notifier(userMeProvider);
        const UserResponse updated = await(holder.uploadProfilePhoto("PNGDATA"_ba, u"me.png"_s));
        QCOMPARE(updated.appSettings()->appThemeIndex(), u"AAAAAA-BBBBBB"_s);
        const RecordedRequest upload =
            f.service.requests(u"POST"_s, u"/user/me/photo"_s).constFirst();
        QVERIFY(upload.header("Content-Type").startsWith("multipart/form-data"));
        // The service finds the image by the form field name "file"; the file name passed in goes
        // along unchanged.
        QVERIFY(upload.body.contains("name=\"file\"; filename=\"me.png\""));
        QVERIFY(upload.body.contains("PNGDATA"));
    }

    void signOutLeavesNoUser()
    {
        AuthFixture f;
        f.storeSession();
        f.service.on(u"GET"_s, u"/user/me"_s,
                     FakeReply::json(200, envelope(userJson(u"Ana"_s, u"H"_s))));
        auto subscription = f.registry.container->subscribe(userMeProvider, [] {});
        QVERIFY(settledUser(f).value());
        await(f.registry.container->notifier(authProvider).logout());
        // The user may still be reloading when logout() finishes, so the state is polled before it
        // is read.
        QTRY_VERIFY(!f.registry.container->notifier(userMeProvider).state().isLoading());
        QCOMPARE(f.registry.container->notifier(userMeProvider).state().value(), std::nullopt);
        // The count stays at one: the reload after signing out sees no session and sends no
        // request.
        QCOMPARE(f.service.count(u"GET"_s, u"/user/me"_s), 1);
    }

    void invitationsOfASignedOutUserAreEmpty()
    {
        AuthFixture f;
        auto &holder = f.registry.container->notifier(userInvitationsProvider);
        QCOMPARE(await(holder.future()).size(), 0);
        QCOMPARE(f.service.requests().size(), 0);
    }

    void invitationsKeepLocallyDeclinedOnes()
    {
        AuthFixture f;
        f.storeSession();
        const Json first = envelope(
            Json::array({invitationJson(1, 10, 7, "PENDING"), invitationJson(2, 20, 7, "PENDING"),
                         invitationJson(3, 30, 7, "PENDING")}));
        // The second reply lists only invitation 2, again as pending. With 1 and 2 declined
        // locally, the refresh meets three cases: declined and gone, declined but still listed,
        // and untouched but gone.
        const Json second = envelope(Json::array({invitationJson(2, 20, 7, "PENDING")}));
        f.service.onSequence(u"GET"_s, u"/user/me/invitations"_s,
                             {FakeReply::json(200, first), FakeReply::json(200, second)});
        auto &holder = f.registry.container->notifier(userInvitationsProvider);
        QCOMPARE(idsOf(await(holder.future())), (QList<qint64>{1, 2, 3}));
        const RecordedRequest request = f.service.requests().constLast();
        // One request asks for the first page with up to 50 entries.
        QCOMPARE(request.query.queryItemValue(u"page"_s), u"1"_s);
        QCOMPARE(request.query.queryItemValue(u"page_size"_s), u"50"_s);

        // An invitation is picked by organization and user, not by its id: (10, 7) is invitation 1
        // and (20, 7) is invitation 2.
        holder.markDeclined(10, 7);
        holder.markDeclined(20, 7);
        QCOMPARE(statusesOf(holder.state().value()),
                 (QList<MemberStatus>{MemberStatus::declined, MemberStatus::declined,
                                      MemberStatus::pending}));
        // Declining also stamps joinedAt with the registry's clock, in local time. An exact
        // comparison works only because the time comes from that clock.
        QCOMPARE(holder.state().value().constFirst().joinedAt(),
                 std::optional(f.registry.clock.now().toLocalTime()));

        const auto refreshed = await(holder.refresh());
        // 2 as the service returns it; 1 kept at the end; 3 (still pending here) dropped.
        QCOMPARE(idsOf(refreshed), (QList<qint64>{2, 1}));
        // The service's answer wins over a local mark: 2 is pending again although it was declined
        // here. Only a declined invitation absent from the reply is carried over.
        QCOMPARE(statusesOf(refreshed),
                 (QList<MemberStatus>{MemberStatus::pending, MemberStatus::declined}));
    }

    void invitationRefreshFailures()
    {
        AuthFixture f;
        f.storeSession();
        f.service.on(u"GET"_s, u"/user/me/invitations"_s, FakeReply::json(500, Json::object()));
        auto &holder = f.registry.container->notifier(userInvitationsProvider);
        (void)QTest::qWaitFor([&] { return !holder.state().isLoading(); });
        // With nothing loaded, a failed refresh gives an empty list, and the state holds that list
        // as its value. The user notifier differs: there the error stays in the state.
        QCOMPARE(await(holder.refresh()).size(), 0);
        QCOMPARE(holder.state().value().size(), 0);

        // Scripting the same method and path again replaces the earlier reply, so the test can
        // switch between failure and success.
        f.service.on(
            u"GET"_s, u"/user/me/invitations"_s,
            FakeReply::json(200, envelope(Json::array({invitationJson(1, 10, 7, "PENDING")}))));
        QCOMPARE(await(holder.refresh()).size(), 1);
        f.service.on(u"GET"_s, u"/user/me/invitations"_s, FakeReply::json(500, Json::object()));
        // Once a list has loaded, a failed refresh returns it unchanged and keeps it in the state.
        QCOMPARE(idsOf(await(holder.refresh())), QList<qint64>{1});
        QCOMPARE(idsOf(holder.state().value()), QList<qint64>{1});
    }

    void localInvitationChanges()
    {
        AuthFixture f;
        f.storeSession();
        f.service.on(
            u"GET"_s, u"/user/me/invitations"_s,
            FakeReply::json(200, envelope(Json::array({invitationJson(1, 10, 7, "PENDING"),
                                                       invitationJson(2, 10, 8, "PENDING"),
                                                       invitationJson(3, 30, 7, "PENDING")}))));
        auto &holder = f.registry.container->notifier(userInvitationsProvider);
        const auto loaded = await(holder.future());
        // Cancelling goes by organization alone, so invitations 1 and 2 both change although they
        // belong to users 7 and 8. Invitation 3 is in organization 30 and stays pending.
        holder.markCanceledForOrganization(10);
        QCOMPARE(statusesOf(holder.state().value()),
                 (QList<MemberStatus>{MemberStatus::canceled, MemberStatus::canceled,
                                      MemberStatus::pending}));

        const InvitationResponse third = loaded.at(2);
        holder.removeLocally(3);
        QCOMPARE(idsOf(holder.state().value()), (QList<qint64>{1, 2}));
        // An index past the end is limited to the end: 99 on a list of two appends.
        holder.restoreLocally(third, 99);
        QCOMPARE(idsOf(holder.state().value()), (QList<qint64>{1, 2, 3}));
        // A negative index is limited to the front. Invitation 3 is already in the list, so it is
        // moved and not added twice: 1, 2, 3 becomes 3, 1, 2.
        holder.restoreLocally(third, -1);
        QCOMPARE(idsOf(holder.state().value()), (QList<qint64>{3, 1, 2}));
        // Without an index the invitation goes to the end, again moved from where it was.
        holder.restoreLocally(third);
        QCOMPARE(idsOf(holder.state().value()), (QList<qint64>{1, 2, 3}));
    }
};

} // namespace melodeck::test

// No GUI application is needed even though colours are compared, because QColor is a plain value
// type.
QTEST_GUILESS_MAIN(melodeck::test::CurrentUserTest)
#include "test_current_user.moc"
