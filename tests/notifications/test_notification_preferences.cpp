// The notification preferences against the fake service: the list, an optimistic change,
// a roll-back that touches only the failed group, and this build's push status.
#include "../features/library/library_fixture.h"

#include "notifications/application/notification_preferences_notifier.h"
#include "notifications/application/push_notification_permission.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

// The same path serves the GET that loads the list and the PUT that saves one group.
const QString PREFERENCES = u"/notification/preferences"_s;

Json preferenceJson(const char *group, bool push, bool inbox)
{
    return Json{{"group", group}, {"push_enabled", push}, {"inbox_enabled", inbox}};
}

// A refusal with a server error code, which the notifier must answer by taking back its optimistic
// change.
FakeReply refused()
{
    return FakeReply::json(500, Json{{"code", "INTERNAL_SERVER_ERROR"}, {"detail", "no"}});
}

// Echoes the change as the service saves it.
FakeReply saved(const RecordedRequest &request)
{
    // Reads all three fields, so it suits only requests that send the whole preference and not
    // just the changed switch.
    const Json body = request.json();
    return FakeReply::json(200, envelope(preferenceJson(body["group"].get<std::string>().c_str(),
                                                        body["push_enabled"].get<bool>(),
                                                        body["inbox_enabled"].get<bool>())));
}

// Adds short ways to the notifier and its current list. Each call reads the state afresh, so a
// test can look at it before and after a reply.
struct PreferencesFixture : LibraryFixture
{
    NotificationPreferencesNotifier &preferences()
    {
        return container().notifier(notificationPreferencesProvider);
    }
    // Gives an empty list while nothing is loaded, so it cannot tell "not loaded" from "no
    // preferences". Tests call load() first.
    QList<NotificationPreferenceResponse> list()
    {
        return preferences().state().valueOrNull().value_or(
            QList<NotificationPreferenceResponse>());
    }
    NotificationPreferenceResponse of(NotificationPreferenceGroup group)
    {
        return NotificationPreferencesNotifier::preferenceOf(list(), group);
    }
    void load(Json items)
    {
        // The reply must be in place before the notifier is first read on the next line, because
        // that read starts the loading.
        service.on(u"GET"_s, PREFERENCES, FakeReply::json(200, envelope(std::move(items))));
        preferences();
        QVERIFY(waitUntil([&] { return preferences().state().hasValue(); }));
    }
};

} // namespace

// Every test loads a list first, then starts a change and looks at the state around the service's
// answer. start() leaves the change running, while settle() waits for its result.
class NotificationPreferencesTest : public QObject
{
    Q_OBJECT

private slots:
    void unlistedGroupIsAddedWithInboxOn()
    {
        PreferencesFixture f;
        f.load(Json::array({preferenceJson("MESSAGES", false, true)}));
        // The service listed only the messages group. A group it left out still reads as having
        // push on.
        QVERIFY(f.of(NotificationPreferenceGroup::marketing).pushEnabled());

        f.service.on(u"PUT"_s, PREFERENCES, &saved);
        // The optional switches are inbox first, then push. An empty one keeps its present value,
        // so only push changes here.
        const auto change = start(
            f.preferences().updatePreference(NotificationPreferenceGroup::marketing, {}, false));
        // Shown before the service answers.
        QCOMPARE(f.list().size(), 2);
        // The new group is appended after the listed one, which is why the checks look at the last
        // entry.
        QVERIFY(!f.list().last().pushEnabled());
        QVERIFY(f.waitUntil([&] { return change->finished; }));
        QVERIFY(change->value);
        // The request carries the whole preference. The inbox switch was not given, so it goes out
        // as true, the value assumed for an unlisted group.
        QVERIFY(f.service.requests(u"PUT"_s, PREFERENCES).first().json() ==
                (Json{{"group", "MARKETING"}, {"push_enabled", false}, {"inbox_enabled", true}}));
        QCOMPARE(f.list().last(), NotificationPreferenceResponse(
                                      {NotificationPreferenceGroup::marketing, false, true}));
    }

    void failureAloneRestoresTheList()
    {
        PreferencesFixture f;
        f.load(Json::array(
            {preferenceJson("MESSAGES", true, true), preferenceJson("MARKETING", false, false)}));
        // Taken before the change, to compare order and content after the roll-back.
        const QList<NotificationPreferenceResponse> before = f.list();
        f.service.on(u"PUT"_s, PREFERENCES, refused());
        const auto change = settle(
            f.preferences().updatePreference(NotificationPreferenceGroup::messages, false, {}));
        QVERIFY(change.errorAs<ApiClientError>());
        QCOMPARE(f.list(), before);

        // A group the service never listed leaves again.
        const auto added = settle(
            f.preferences().updatePreference(NotificationPreferenceGroup::asyncResults, {}, false));
        // Undoing this change means removing the entry, not switching its push back on, since the
        // list had no such entry before.
        QVERIFY(added.error);
        QCOMPARE(f.list(), before);
    }

    // Two changes overlap: messages waits for its answer while marketing is saved, and only then
    // is messages refused.
    void failedGroupKeepsAnotherGroupsSuccess()
    {
        PreferencesFixture f;
        f.load(Json::array(
            {preferenceJson("MESSAGES", true, true), preferenceJson("MARKETING", true, true)}));
        // Holds back the answer for messages and answers any other group at once, so the test
        // decides which change ends first.
        f.service.on(u"PUT"_s, PREFERENCES, [](const RecordedRequest &request) {
            return request.json()["group"] == "MESSAGES" ? FakeReply::noAnswer() : saved(request);
        });
        const auto failing = start(
            f.preferences().updatePreference(NotificationPreferenceGroup::messages, {}, false));
        // The load's GET is the first request and the held PUT the second. Waiting for both makes
        // sure that the messages change is under way before the marketing change starts.
        QVERIFY(f.service.waitForRequests(2));
        const auto succeeding = settle(
            f.preferences().updatePreference(NotificationPreferenceGroup::marketing, false, {}));
        QVERIFY(succeeding.value);
        f.service.releaseHeld(refused());
        QVERIFY(f.waitUntil([&] { return failing->finished; }));
        QVERIFY(failing->error);
        QCOMPARE(
            f.of(NotificationPreferenceGroup::messages),
            NotificationPreferenceResponse({NotificationPreferenceGroup::messages, true, true}));
        // Inbox stays off, as saved. Restoring the whole list from before the messages change
        // would have switched it back on.
        QCOMPARE(
            f.of(NotificationPreferenceGroup::marketing),
            NotificationPreferenceResponse({NotificationPreferenceGroup::marketing, true, false}));
    }

    void pushIsUnsupported()
    {
        PreferencesFixture f;
        auto &status = f.container().notifier(pushNotificationPermissionStatusProvider);
        QVERIFY(f.waitUntil([&] { return status.state().hasValue(); }));
        // A default-constructed status already means unsupported, so the notifier's answer equals
        // it.
        QCOMPARE(status.state().value(), PushNotificationPermissionStatus{});
        QCOMPARE(status.state().value().state, PushNotificationPermissionState::unsupported);
        QVERIFY(!status.state().value().canOpenSettings);
        // Returns false, in line with canOpenSettings: this build has no settings page to open.
        QVERIFY(!openSystemNotificationSettings());
    }
};

QTEST_GUILESS_MAIN(NotificationPreferencesTest)
#include "test_notification_preferences.moc"
