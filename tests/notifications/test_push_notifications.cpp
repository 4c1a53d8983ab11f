// Push registration and handling: this build (no push) only makes the access cleanup listen;
// with the fake facility, the whole registration, its sign-out and renewals, and what
// foreground and opened messages do.
#include "notifications_fixture.h"

#include "components/app_toast_notifier.h"
#include "core/org_access_forbidden_events.h"
#include "fake_push_messaging.h"
#include "features/auth/application/notification_device_registration.h"
#include "features/auth/application/user_me_notifier.h"
#include "notifications/application/app_sound_effects.h"
#include "notifications/application/notification_device_registration_coordinator.h"
#include "notifications/application/notification_tap_navigation_notifier.h"
#include "notifications/notifications_overrides.h"
#include "notifications/ports/notification_chat_port.h"
#include "notifications/ports/notification_live_sessions_port.h"
#include "notifications/ports/notification_setlists_port.h"
#include "organizations/application/organization_access_loss_notifier.h"
#include "organizations/screens/organization_neighbours_port.h"
#include "platform_providers.h"

#include <QLoggingCategory>

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::test;
using namespace std::chrono_literals;

namespace {

const QString GET = u"GET"_s;
const QString PUT = u"PUT"_s;
const QString POST = u"POST"_s;
const QString DELETE = u"DELETE"_s;
// The collection path takes the PUT. A deletion goes to this path plus "/" and the token, for
// example "/user/me/device-tokens/fcm-token-1", so counting PUTs on the bare path never counts a
// deletion.
const QString tokens = u"/user/me/device-tokens"_s;

// Shared by the handler and the tests. A Qt message handler is a plain function pointer and can
// capture nothing, so the lines and the previous handler have to live outside it.
QStringList g_lines;
QtMessageHandler g_previousHandler = nullptr;

// Keeps the text of three logging categories for the tests to compare and passes every message on,
// kept or not, so the normal test output stays complete.
void collectLines(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // A view over the context's own characters, without a copy; it is valid only during this call,
    // which is all the comparison needs.
    const QLatin1StringView category(context.category);
    if (category == "melodeck.notification_devices"_L1 || category == "melodeck.notifications"_L1 ||
        category == "melodeck.auth"_L1)
        g_lines.append(message);
    g_previousHandler(type, context, message);
}

Json deviceTokenReply()
{
    return envelope(Json{{"id", 3},
                         {"platform", "UNKNOWN"},
                         {"device_label", "Melodeck Windows"},
                         {"last_seen_at", "2026-01-01T12:00:00Z"},
                         {"created_at", "2026-01-01T12:00:00Z"}});
}

// A live invitation created `secondsAgo` before the fake clock's start.
Json liveInvite(qint64 id, int secondsAgo)
{
    // The set list id equals the notification id and the session id is 100 higher, so a mix-up of
    // the two would show: invitation 1 belongs to set list 1 and session 101.
    Json invite = notificationJson(id, false, 0, "LIVE_SESSION_INVITE_ALL");
    // Counted back from 12:00:00 UTC on 1 January 2026; an invitation 45 s old gets
    // 2026-01-01T11:59:15Z.
    invite["created_at"] = QDateTime(QDate(2026, 1, 1), QTime(12, 0), Qt::UTC)
                               .addSecs(-secondsAgo)
                               .toString(Qt::ISODate)
                               .toStdString();
    invite["data"] = Json{{"setlist_id", id}, {"session_id", 100 + id}};
    return invite;
}

// Builds a message as the fake facility delivers it. The type travels inside the data under "type"
// and replaces such an entry if the caller passed one; a title or body left out is nullopt, not an
// empty string.
PushMessage message(const QString &type, QHash<QString, QString> data,
                    std::optional<QString> title = std::nullopt,
                    std::optional<QString> body = std::nullopt)
{
    data.insert(u"type"_s, type);
    return PushMessage{std::move(title), std::move(body), std::move(data)};
}

// What the neighbours were asked, by name.
struct Calls
{
    // One log for the set list and live session ports, in call order. Tests compare the whole
    // list, so an extra or misplaced call fails them as well as a missing one.
    QStringList list;
};

// What a test holds on to while the container works with it: shared fakes, and plain values that
// the ports read again at each call. It is a base of its own so that it exists before the
// overrides are built from it.
struct PushParts
{
    std::shared_ptr<FakePushMessaging> push = std::make_shared<FakePushMessaging>();
    std::shared_ptr<CountingHaptics> haptics = std::make_shared<CountingHaptics>();
    std::shared_ptr<Calls> calls = std::make_shared<Calls>();
    QSet<qint64> openDetails;
    std::optional<qint64> activeConversation;
    int activeChatInboxes = 0;
};

// Wires the fakes into the providers. The recording lambdas share ownership of the log, while the
// lambdas that answer questions hold a reference to `parts`, which must therefore outlive the
// container. Without the facility the push provider is left as the notifications' own overrides
// have it.
std::vector<Override> pushOverrides(PushParts &parts, bool withFacility)
{
    std::vector<Override> overrides = notificationsProviderOverrides();
    if (withFacility)
        overrides.push_back(pushMessagingProvider.overrideWithValue(
            std::static_pointer_cast<PushMessaging>(parts.push)));
    overrides.push_back(
        hapticsProvider.overrideWithValue(std::static_pointer_cast<Haptics>(parts.haptics)));
    const auto calls = parts.calls;
    NotificationSetlistsPort setlists;
    // Read at the moment of the call, so a test can set `openDetails` after the fixture is built
    // and even after registration.
    setlists.activeSetlistDetailIds = [&parts](ProviderContainer &) { return parts.openDetails; };
    setlists.refreshSetlist = [calls](ProviderContainer &, qint64 id) {
        calls->list.append(u"setlist.refresh %1"_s.arg(id));
    };
    setlists.markChatUnreadLocally = [calls](ProviderContainer &, qint64 id) {
        calls->list.append(u"setlist.chatUnread %1"_s.arg(id));
    };
    NotificationLiveSessionsPort live;
    // Writes set list, active, session (0 if there is none) and whether the set list's row is
    // refreshed too. "live 3 0 40 1" thus means: set list 3 is no longer live, session 40, refresh
    // the row.
    live.invalidateSetlistLiveOverviewCaches = [calls](ProviderContainer &,
                                                       LiveOverviewRefresh refresh) {
        calls->list.append(u"live %1 %2 %3 %4"_s.arg(refresh.setlistId)
                               .arg(refresh.active)
                               .arg(refresh.sessionId.value_or(0))
                               .arg(refresh.refreshSetlistRow));
    };
    NotificationChatPort chat;
    chat.activeConversationId = [&parts](ProviderContainer &) { return parts.activeConversation; };
    // Stays 0 in these tests; none of them raises it.
    chat.activeChatInboxCount = [&parts](ProviderContainer &) { return parts.activeChatInboxes; };
    overrides.push_back(notificationSetlistsPortProvider.overrideWithValue(setlists));
    overrides.push_back(notificationLiveSessionsPortProvider.overrideWithValue(live));
    overrides.push_back(notificationChatPortProvider.overrideWithValue(chat));
    return overrides;
}

// A signed-in user 7 with the notifications' overrides, push through the fake facility
// unless `withFacility` is false (this build's facility).
struct PushFixture : PushParts, InboxFixture
{
    // The order of the bases matters: PushParts is initialised before InboxFixture, so `*this`
    // already has its fakes when the overrides are made from it. On destruction InboxFixture goes
    // first, and the references held by the port lambdas stay good until then.
    explicit PushFixture(bool withFacility = true, Json inbox = Json::array())
        : InboxFixture(pushOverrides(*this, withFacility))
    {
        // Answers for what a signed-in start asks; `inbox` fills the first inbox page and is empty
        // unless a test passes its own notifications.
        service.on(GET, u"/user/me"_s, FakeReply::json(200, envelope(meJson())));
        service.on(GET, u"/organization"_s, FakeReply::json(200, envelope(Json::array())));
        service.on(
            GET, u"/announcements"_s,
            FakeReply::json(
                200,
                Json{{"content", Json::array()},
                     {"meta", {{"unseen_count", 0}, {"server_time", "2026-01-01T12:00:00Z"}}}}));
        service.on(GET, u"/notification"_s,
                   FakeReply::json(200, inboxPage(std::move(inbox), 1, 3, 3)));
        service.on(GET, u"/notification/unread-count"_s,
                   FakeReply::json(200, envelope({{"count", 3}})));
        // Stands for each registration in a test, whichever token is sent; tests count the PUTs or
        // read their bodies instead of looking at this reply.
        service.on(PUT, tokens, FakeReply::json(200, deviceTokenReply()));
        container().notifier(appToastProvider).attachHost();
        // Reading the provider builds the sound effects now, so their players are there before the
        // first message arrives.
        container().read(appSoundEffectsProvider);
        // Tests begin only once the user is loaded, so that a registration is not started for
        // someone who is not yet known.
        QVERIFY(waitUntil([&] { return coordinatorUser(); }));
    }

    // True only when the load has ended with a value and that value holds a user; an ended load
    // with an empty optional means signed out and gives false.
    bool coordinatorUser()
    {
        const auto user = container().read(userMeProvider);
        return user.hasValue() && user.value().has_value();
    }

    std::shared_ptr<NotificationDeviceRegistration> registration()
    {
        return container().read(notificationDeviceRegistrationProvider);
    }
    std::shared_ptr<NotificationDeviceRegistrationCoordinator> coordinator()
    {
        return container().read(deviceRegistrationCoordinatorProvider);
    }
    // Reads the preference itself, not the coordinator's memory, so tests see what would survive a
    // restart. nullopt means that no token is stored.
    std::optional<QString> storedToken()
    {
        return registry.preferences->getString(
            QString::fromLatin1(NotificationDeviceRegistrationCoordinator::kTokenPreference));
    }
    AppToastNotifier &toasts() { return container().notifier(appToastProvider); }
    // Plays so far of the sounds: sent, received, received in chat, notification.
    QList<int> plays()
    {
        // The counts run on for the whole test and are not reset between messages. A missing
        // player gives -1, which keeps it apart from a player that has not played (0).
        QList<int> counts;
        for (const auto &player : registry.audioPlayers.players())
            counts.append(player ? int(player->calls.count(u"play"_s)) : -1);
        return counts;
    }
};

} // namespace

// Each test builds its own fixture with its own container, fakes and clock, so only the collected
// log lines are shared between tests, and `init` empties those.
class PushNotificationsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Several tests compare debug lines, so debug output has to be on for the same three
        // categories that the handler keeps.
        QLoggingCategory::setFilterRules(u"melodeck.notification_devices.debug=true\n"
                                         "melodeck.notifications.debug=true\n"
                                         "melodeck.auth.debug=true"_s);
        g_previousHandler = qInstallMessageHandler(collectLines);
    }
    // Qt Test runs this before every test function. Without it, the exact comparison of `g_lines`
    // and the counts of filtered lines would include lines from earlier tests.
    void init() { g_lines.clear(); }

    // This build: the access cleanup listens (once, however often it is asked) and the
    // unsupported line is written; nothing is asked, sent or deleted, also at sign-out.
    void thisBuildOnlyListensForLostOrganizations()
    {
        PushFixture f(false);
        // A token left from before, to show that sign-out without push neither sends a deletion
        // nor forgets the token.
        f.registry.preferences->setString(
            QString::fromLatin1(NotificationDeviceRegistrationCoordinator::kTokenPreference),
            u"old-token"_s);
        QList<qint64> losses;
        const Subscription subscription =
            listenForAccessLoss(f.container(), [&](const OrganizationAccessLoss &loss) {
                losses.append(loss.organizationId);
            });
        // Reported before registration: nobody listens yet, so no loss may come out. This proves
        // that the listening below is the registration's doing.
        reportOrgAccessForbidden(5);
        QVERIFY(losses.isEmpty());
        // Remembers how many requests the start has made, so the loop at the end looks only at
        // those that came after.
        const int requests = f.service.requests().size();
        QVERIFY(settle(f.registration()->registerAfterAuthentication()).value);
        QVERIFY(settle(f.registration()->registerAfterAuthentication()).value);
        // The line appears once per call, two in all, and no other line of the three categories
        // may appear beside it.
        QCOMPARE(g_lines,
                 QStringList(2, u"[notification_devices] Push unsupported on this platform"_s));
        reportOrgAccessForbidden(5);
        // Exactly one loss after two registrations: a second listener would have reported
        // organization 5 twice.
        QCOMPARE(losses, QList<qint64>{5});
        QVERIFY(settle(f.registration()->unregisterForLogout()).value);
        f.settle();
        QCOMPARE(f.service.count(PUT, tokens), 0);
        QCOMPARE(f.service.requests(DELETE, tokens + u"/old-token"_s).size(), 0);
        QCOMPARE(f.storedToken(), std::optional<QString>(u"old-token"_s));
        // Catches any request below the token path, whatever its method or token, beyond the two
        // checked by name above.
        for (const RecordedRequest &request : f.service.requests().mid(requests))
            QVERIFY2(!request.path.startsWith(tokens), qPrintable(request.path));
    }

    void registersTheTokenAndRemovesItAtSignOut()
    {
        PushFixture f;
        QVERIFY(settle(f.registration()->registerAfterAuthentication()).value);
        QCOMPARE(f.push->permissionRequests, 1);
        const RecordedRequest put = f.service.requests(PUT, tokens).first();
        // Compared byte by byte, so the order of the keys and the absence of spaces count as well
        // as the values.
        QCOMPARE(put.body, QByteArray(R"({"fcm_token":"fcm-token-1","platform":"UNKNOWN",)"
                                      R"("device_label":"Melodeck Windows"})"));
        QCOMPARE(f.storedToken(), std::optional<QString>(u"fcm-token-1"_s));
        QVERIFY(
            g_lines.contains(u"[notification_devices] Token registered with backend as UNKNOWN"_s));
        // Asked once in the process; a renewal is registered too.
        QVERIFY(settle(f.registration()->registerAfterAuthentication()).value);
        // Both counts stay at 1 after two registrations: the second reuses the first answer
        // instead of asking the user or reading the status again.
        QCOMPARE(f.push->permissionRequests, 1);
        QCOMPARE(f.push->statusReads, 1);
        // The facility announces a new token by itself; no registration call is involved. The
        // stored token changes only after asynchronous work, hence the wait.
        f.push->renew(u"fcm-token-2"_s);
        QVERIFY(f.waitUntil([&] { return f.storedToken() == u"fcm-token-2"_s; }));

        // A 404 means the backend no longer knows the token. It counts as removed, so the stored
        // token is dropped just as after a success; compare the 500 in the next test.
        f.service.on(DELETE, tokens + u"/fcm-token-2"_s,
                     FakeReply::json(404, Json{{"code", "NOT_FOUND"}}));
        QVERIFY(settle(f.registration()->unregisterForLogout()).value);
        QCOMPARE(f.service.count(DELETE, tokens + u"/fcm-token-2"_s), 1);
        QCOMPARE(f.storedToken(), std::nullopt);
        // Renewals after sign-out are not sent.
        const int puts = f.service.count(PUT, tokens);
        f.push->renew(u"fcm-token-3"_s);
        // Lets pending work finish first; otherwise an unchanged count could just mean that the
        // request had not gone out yet.
        f.settle();
        QCOMPARE(f.service.count(PUT, tokens), puts);
    }

    void aFailedDeletionKeepsTheToken()
    {
        PushFixture f;
        QVERIFY(settle(f.registration()->registerAfterAuthentication()).value);
        f.service.on(DELETE, tokens + u"/fcm-token-1"_s, FakeReply::json(500, Json{{"code", "X"}}));
        QVERIFY(settle(f.registration()->unregisterForLogout()).value);
        // After a server error the backend may still hold the token, so it stays stored and a
        // later deletion can still name it.
        QCOMPARE(f.storedToken(), std::optional<QString>(u"fcm-token-1"_s));
        // `value(0)` gives an empty string when no line matches, so a missing line fails the next
        // check rather than reading past the end of the list.
        const QString failure = g_lines.filter(u"Notification device deletion failed"_s).value(0);
        QVERIFY(!failure.isEmpty());
        // The token is part of the request path, so an error text that quoted the path would put
        // it in the log.
        QVERIFY2(!failure.contains(u"fcm-token-1"_s), qPrintable(failure));
    }

    void deniedPermissionDeletesAnEarlierToken()
    {
        PushFixture f;
        f.registry.preferences->setString(
            QString::fromLatin1(NotificationDeviceRegistrationCoordinator::kTokenPreference),
            u"earlier-token"_s);
        // With permission refused, registration does the reverse of its usual work: the token of
        // an earlier run is deleted at the backend and then from the preferences, and no new one
        // is sent.
        f.push->permission = PushAuthorization::denied;
        f.service.on(DELETE, tokens + u"/earlier-token"_s, FakeReply::text(204, {}));
        QVERIFY(settle(f.registration()->registerAfterAuthentication()).value);
        QVERIFY(g_lines.contains(u"[notification_devices] Permission unusable: denied"_s));
        QCOMPARE(f.service.count(DELETE, tokens + u"/earlier-token"_s), 1);
        QCOMPARE(f.storedToken(), std::nullopt);
        QCOMPARE(f.service.count(PUT, tokens), 0);
    }

    void aTokenThatNeverComesEndsAfterEightLookups()
    {
        PushFixture f;
        // The single nullopt answers all eight lookups, so the retries run to their end.
        f.push->tokens = {std::nullopt};
        // Started, not awaited: the retries pause on the fake clock, which only moves when the
        // loop below advances it.
        const auto registering = start(f.registration()->registerAfterAuthentication());
        QVERIFY(f.waitUntil([&] { return f.push->tokenRequests.size() == 1; }));
        Milliseconds waited{0};
        // The 60 s limit keeps a registration that never ends from looping forever; the check
        // after the loop then fails instead.
        while (!registering->finished && waited < 60s) {
            f.registry.clock.advance(1s);
            waited += 1s;
            // Lets the woken task make its lookup and begin its next pause before the clock moves
            // again, so that `waited` is exact to the second.
            f.registry.settle();
        }
        QVERIFY(registering->finished);
        QCOMPARE(f.push->tokenRequests.size(), 8);
        // The sum of all pauses, counted in steps of 1 s. The sign-out test below sees the second
        // lookup after just 1 s, so the pauses are not all alike; a change to their number or
        // length has to be followed here.
        QCOMPARE(waited, 28s);
        QVERIFY(g_lines.contains(u"[notification_devices] No FCM token returned"_s));
        QCOMPARE(f.service.count(PUT, tokens), 0);
    }

    void aSignOutDuringTheWaitSendsNoToken()
    {
        PushFixture f;
        // The first lookup finds nothing and the second gets a token, so the sign-out can be
        // placed exactly in the pause between them.
        f.push->tokens = {std::nullopt, u"late-token"_s};
        const auto registering = start(f.registration()->registerAfterAuthentication());
        QVERIFY(f.waitUntil([&] { return f.push->tokenRequests.size() == 1; }));
        QVERIFY(settle(f.registration()->unregisterForLogout()).value);
        f.registry.clock.advance(1s);
        QVERIFY(f.waitUntil([&] { return registering->finished; }));
        // The second lookup still takes place and returns "late-token", but by then the user has
        // signed out, so the token must be dropped and not sent.
        QCOMPARE(f.push->tokenRequests.size(), 2);
        f.settle();
        QCOMPARE(f.service.count(PUT, tokens), 0);
        // A second registration runs again.
        QVERIFY(settle(f.registration()->registerAfterAuthentication()).value);
        // Counted from the start of the test, so this is also the first PUT: the abandoned
        // registration sent none and does not block the new one.
        QCOMPARE(f.service.count(PUT, tokens), 1);
    }

    // After registering, the two newest of three live invitations from the last 30 s show
    // (not the one of 45 s ago), each only once.
    void missedLiveInvitesSurfaceOnce()
    {
        // Ages of 5, 10, 20 and 45 s. The first three lie within 30 s, and at most two show per
        // registration, so 1 and 2 come first and 3 is left for the next one; 4 is too old
        // throughout.
        PushFixture f(true, Json::array({liveInvite(1, 5), liveInvite(2, 10), liveInvite(3, 20),
                                         liveInvite(4, 45)}));
        QList<QString> shown;
        const Subscription subscription =
            f.container().listen(appToastProvider, [&](const auto &, const AppToastState &next) {
                // The state also changes while one toast is shown or leaves, so dismissing toasts
                // and repeats of the last message are skipped and each toast is listed once.
                if (next.toast && !next.toast->dismissing &&
                    (shown.isEmpty() || shown.last() != next.toast->message))
                    shown.append(next.toast->message);
            });
        QVERIFY(settle(f.registration()->registerAfterAuthentication()).value);
        QCOMPARE(shown, (QList<QString>{u"Notification 1\nSomething happened"_s,
                                        u"Notification 2\nSomething happened"_s}));
        // Each shown invitation also marks its set list as live, here 1 with session 101 and 2
        // with session 102, without refreshing the set list's row.
        QCOMPARE(f.calls->list, (QStringList{u"live 1 1 101 0"_s, u"live 2 1 102 0"_s}));
        QCOMPARE(f.haptics->clicks, 2);
        // A second registration shows the two no more: only the one left within 30 s.
        QVERIFY(settle(f.registration()->registerAfterAuthentication()).value);
        QCOMPARE(shown.size(), 3);
        // The clock has not moved, so invitation 3 is still 20 s old and within the limit.
        QCOMPARE(shown.last(), u"Notification 3\nSomething happened"_s);
    }

    void aLiveEndForAnOpenDetailIsSilent()
    {
        PushFixture f;
        QVERIFY(settle(f.registration()->registerAfterAuthentication()).value);
        // Set list 3 is open on screen, so its detail can show the end itself. The message below
        // names that set list.
        f.openDetails = {3};
        f.service.on(
            GET, u"/notification/9"_s,
            FakeReply::json(200, envelope(notificationJson(9, false, 0, "LIVE_SESSION_ENDED"))));
        f.push->receive(message(
            u"LIVE_SESSION_ENDED"_s,
            {{u"notification_id"_s, u"9"_s}, {u"setlist_id"_s, u"3"_s}, {u"session_id"_s, u"40"_s}},
            u"Live session ended"_s));
        QVERIFY(f.waitUntil([&] { return f.service.count(GET, u"/notification/9"_s) == 1; }));
        // The request for notification 9 shows that the message was taken up; settling then gives
        // a wrong toast or sound time to appear before its absence is checked.
        f.settle();
        // Silent does not mean ignored: the live caches are still told that session 40 has ended,
        // and the row is to be refreshed.
        QCOMPARE(f.calls->list, QStringList{u"live 3 0 40 1"_s});
        QVERIFY(!f.toasts().visible());
        QCOMPARE(f.plays(), (QList<int>{0, 0, 0, 0}));

        // Another set list's end plays the sound and shows the toast.
        f.push->receive(message(u"LIVE_SESSION_ENDED"_s,
                                {{u"notification_id"_s, u"9"_s}, {u"setlist_id"_s, u"4"_s}},
                                u"Live session ended"_s, u"Thursday rehearsal"_s));
        QVERIFY(f.waitUntil([&] { return f.toasts().visible(); }));
        QCOMPARE(f.toasts().message(), u"Live session ended\nThursday rehearsal"_s);
        // Only the last of the four, the notification sound, has played. Retried, because the play
        // may come after the toast is visible.
        QTRY_COMPARE(f.plays(), (QList<int>{0, 0, 0, 1}));
        // One click for two messages: the silent one gave none.
        QCOMPARE(f.haptics->clicks, 1);
    }

    void aDirectMessageInTheOpenConversationOnlySounds()
    {
        PushFixture f;
        QVERIFY(settle(f.registration()->registerAfterAuthentication()).value);
        // The same id as in the message, which makes this the conversation the user is looking at.
        f.activeConversation = 14;
        f.push->receive(
            message(u"DIRECT_MESSAGE"_s, {{u"conversation_id"_s, u"14"_s}}, u"Jonas"_s, u"Hi"_s));
        // The third count is the sound for a message received in the open chat.
        QTRY_COMPARE(f.plays(), (QList<int>{0, 0, 1, 0}));
        QVERIFY(!f.toasts().visible());
        QCOMPARE(f.haptics->clicks, 0);
        // Elsewhere: the received sound and a toast that opens the conversation.
        f.activeConversation.reset();
        f.push->receive(
            message(u"DIRECT_MESSAGE"_s, {{u"conversation_id"_s, u"14"_s}}, u"Jonas"_s, u"Hi"_s));
        // The third count keeps its play from the first message; the second message adds one to
        // the second count, the ordinary received sound.
        QTRY_COMPARE(f.plays(), (QList<int>{0, 1, 1, 0}));
        QCOMPARE(f.toasts().message(), u"Jonas\nHi"_s);
        f.toasts().tap();
        // Moves the clock by the toast's exit time, so the toast is through with leaving before
        // the navigation command is read.
        f.registry.clock.advance(AppToastNotifier::kExit);
        f.registry.settle();
        const auto command = f.container().read(notificationTapNavigationProvider);
        QVERIFY(command);
        QCOMPARE(command->destination.type, NotificationTapDestination::Type::ConversationChat);
        QCOMPARE(command->destination.id, std::optional<qint64>(14));
    }

    void aNewSetListShowsItsTitleAndDate()
    {
        PushFixture f;
        QVERIFY(settle(f.registration()->registerAfterAuthentication()).value);
        f.service.on(
            GET, u"/notification/5"_s,
            FakeReply::json(200, envelope(notificationJson(5, false, 0, "SETLIST_CREATED"))));
        // The date arrives as the text "null", not as a missing entry, and must be treated as no
        // date. The set list's title replaces the message's own title, "New set list".
        f.push->receive(message(u"SETLIST_CREATED"_s,
                                {{u"notification_id"_s, u"5"_s},
                                 {u"setlist_title"_s, u"Sunday service"_s},
                                 {u"performance_date"_s, u"null"_s}},
                                u"New set list"_s));
        QVERIFY(f.waitUntil([&] { return f.toasts().visible(); }));
        QCOMPARE(f.toasts().message(), u"Sunday service"_s);
        f.push->receive(
            message(u"SETLIST_CREATED"_s, {{u"notification_id"_s, u"5"_s},
                                           {u"setlist_title"_s, u"Sunday service"_s},
                                           {u"performance_date"_s, u"2026-03-08T10:30:00"_s}}));
        // A toast is already visible from the first message, so waiting for visibility would end
        // at once; the wait is for the changed text.
        QVERIFY(f.waitUntil([&] { return f.toasts().message() != u"Sunday service"_s; }));
        // The time has no zone and is shown as it came. A narrow no-break space (U+202F) stands
        // before AM, and an ordinary space would not compare equal.
        QCOMPARE(f.toasts().message(), u"Sunday service\nMar 8, 2026 10:30\u202FAM"_s);
    }

    void aRemovalWithoutTheAffectedUserEndsTheAccess()
    {
        PushFixture f;
        QVERIFY(settle(f.registration()->registerAfterAuthentication()).value);
        QList<qint64> losses;
        const Subscription subscription =
            listenForAccessLoss(f.container(), [&](const OrganizationAccessLoss &loss) {
                losses.append(loss.organizationId);
            });
        f.service.on(
            GET, u"/notification/6"_s,
            FakeReply::json(200, envelope(notificationJson(6, false, 0, "ORG_MEMBER_REMOVED"))));
        // The data names no affected user. The removal is then taken to concern the signed-in
        // user, and the loss of organization 5 is reported.
        f.push->receive(message(u"ORG_MEMBER_REMOVED"_s,
                                {{u"notification_id"_s, u"6"_s}, {u"organization_id"_s, u"5"_s}}));
        QVERIFY(f.waitUntil([&] { return !losses.isEmpty(); }));
        QCOMPARE(losses, QList<qint64>{5});
    }

    void theOwnDeletionShowsNoNotice()
    {
        PushFixture f;
        QVERIFY(settle(f.registration()->registerAfterAuthentication()).value);
        const OrganizationDeletionMarks marks =
            f.container().read(organizationDeletionMarksProvider);
        // Marks organization 8 as being deleted by user 7, the signed-in one. The cancel for user
        // 99 must leave that mark alone, since marks belong to an organization and a user
        // together.
        marks.begin(f.container(), 8, 7);
        marks.cancel(f.container(), 8, 99);
        f.service.on(GET, u"/notification/6"_s,
                     FakeReply::json(200, envelope(notificationJson(6, false, 0, "ORG_DELETED"))));
        f.push->receive(message(u"ORG_DELETED"_s,
                                {{u"notification_id"_s, u"6"_s}, {u"organization_id"_s, u"8"_s}},
                                u"Organization deleted"_s));
        QVERIFY(f.waitUntil([&] { return f.service.count(GET, u"/notification/6"_s) == 1; }));
        f.settle();
        QVERIFY(!f.toasts().visible());
        // With the right user's mark gone, the very same message now shows its toast, so the
        // silence before came from the mark and not from the message.
        marks.cancel(f.container(), 8, 7);
        f.push->receive(message(u"ORG_DELETED"_s,
                                {{u"notification_id"_s, u"6"_s}, {u"organization_id"_s, u"8"_s}},
                                u"Organization deleted"_s));
        QVERIFY(f.waitUntil([&] { return f.toasts().visible(); }));
    }

    void anOpenedMessageMarksReadAndLeadsToItsPlace()
    {
        PushFixture f;
        // Set before registration, because this is the message that opened the app, and
        // registering is what picks it up.
        f.push->initial =
            message(u"SONG_CREATED"_s, {{u"notification_id"_s, u"2"_s}, {u"song_id"_s, u"41"_s}});
        f.service.on(POST, u"/notification/2/mark-read"_s,
                     FakeReply::json(200, envelope(notificationJson(2, true))));
        QVERIFY(settle(f.registration()->registerAfterAuthentication()).value);
        QVERIFY(f.waitUntil(
            [&] { return f.service.count(POST, u"/notification/2/mark-read"_s) == 1; }));
        const auto command = f.container().read(notificationTapNavigationProvider);
        QVERIFY(command);
        QCOMPARE(command->destination.type, NotificationTapDestination::Type::Song);
        QCOMPARE(command->destination.id, std::optional<qint64>(41));
        // A bulk copy leads nowhere.
        f.container().notifier(notificationTapNavigationProvider).clear();
        f.service.on(POST, u"/notification/3/mark-read"_s,
                     FakeReply::json(200, envelope(notificationJson(3, true))));
        f.push->open(message(u"BULK_COPY_COMPLETED"_s, {{u"notification_id"_s, u"3"_s}}));
        QVERIFY(f.waitUntil(
            [&] { return f.service.count(POST, u"/notification/3/mark-read"_s) == 1; }));
        // The mark-read request shows that the message was handled, so an empty command means it
        // has no destination, not that it is still waiting.
        QVERIFY(!f.container().read(notificationTapNavigationProvider));
    }

    void aForegroundMessageWithoutItsIdsRecounts()
    {
        PushFixture f;
        QVERIFY(settle(f.registration()->registerAfterAuthentication()).value);
        // The start has already asked for the count, so the test looks for one request more than
        // this and not for a fixed number.
        const int counts = f.service.count(GET, u"/notification/unread-count"_s);
        f.push->receive(message(u"GENERAL"_s, {{u"topic"_s, u"news"_s}}));
        QVERIFY(f.waitUntil(
            [&] { return f.service.count(GET, u"/notification/unread-count"_s) == counts + 1; }));
        QVERIFY(g_lines.filter(u"Foreground notification missing required data: "_s).size() == 1);
        // Without title or body the type's label shows.
        QVERIFY(f.waitUntil([&] { return f.toasts().visible(); }));
        QCOMPARE(f.toasts().message(), u"Notification"_s);
    }

    // Sign-out gives the cleanup 2 s and goes on.
    void signOutWaitsAtMostTwoSeconds()
    {
        // A cleanup that sleeps for an hour on the fake clock, far beyond the 2 s limit. Only the
        // sign-out is replaced.
        class Hanging final : public NotificationDeviceRegistration
        {
        public:
            QCoro::Task<void> unregisterForLogout() override { co_await clock->sleep(1h); }
            Clock *clock = nullptr;
        };
        auto hanging = std::make_shared<Hanging>();
        TestRegistry registry({notificationDeviceRegistrationProvider.overrideWithValue(
            std::static_pointer_cast<NotificationDeviceRegistration>(hanging))});
        // The registry needs the override when it is built and owns the clock, so the pointer can
        // be set only afterwards, and it must be set before the cleanup starts.
        hanging->clock = &registry.clock;
        const auto cleanup = start(unregisterNotificationsForLogout(*registry.container));
        // Checks both sides of the limit: still waiting at 1999 ms, finished at exactly 2000 ms.
        registry.clock.advance(1999ms);
        QVERIFY(!cleanup->finished);
        registry.clock.advance(1ms);
        QVERIFY(cleanup->finished);
        QVERIFY(g_lines.contains(
            u"[auth] Notification cleanup during logout failed: it did not end within 2 s"_s));
        // The abandoned sleep is still pending after the limit. Moving the clock past its hour
        // lets it end while the registry and its clock still exist.
        registry.clock.advance(2h);
    }
};

// Runs on a QCoreApplication, so no display is needed. The moc file is included below because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(PushNotificationsTest)
#include "test_push_notifications.moc"
