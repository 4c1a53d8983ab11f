/*
 * Checks what happens locally when the user loses access to an organisation: cached ids are
 * collected, a loss notice is published, caches and scope preferences are purged, and the
 * organisation list may be fetched again to reconcile. CleanupFixture plugs in recording ports, so
 * port calls and loss notices land in one ordered log, while a message handler gathers the
 * coordinator's log lines in a global list. Tests trigger a cleanup directly or by publishing
 * events; for events the coordinator has to be read from the container first.
 */
#include "idle_frames.h"
#include "organizations/application/organization_access_cleanup_coordinator.h"
#include "organizations/application/organization_access_loss_notifier.h"
#include "organizations/application/workspace_scope_preferences.h"
#include "organizations/ports/access_revocation_stream.h"
#include "organizations_fixture.h"
#include "recording_cleanup_ports.h"

#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;

namespace {

// Global because a Qt message handler is a plain function and cannot capture a fixture. init()
// empties it, so a test sees just its own lines.
QStringList g_cleanupLog;
QtMessageHandler g_previousHandler = nullptr;

// Lines of the cleanup category are kept and not passed on; the others go to the earlier handler,
// or are dropped if there was none.
void collectCleanupLog(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (qstrcmp(context.category, "melodeck.organization_access_cleanup") == 0)
        g_cleanupLog.append(message);
    else if (g_previousHandler)
        g_previousHandler(type, context, message);
}

// Oldest first, so tests can compare both the number and the order of matching lines.
QStringList linesStartingWith(const QString &prefix)
{
    QStringList lines;
    for (const QString &line : std::as_const(g_cleanupLog)) {
        if (line.startsWith(prefix))
            lines.append(line);
    }
    return lines;
}

// A signed-in registry whose cleanup ports record, with the losses it publishes.
struct CleanupFixture
{
    // The same log object goes to the recording ports and stays in the fixture, so a test can set
    // answers and read calls on it. The subscription is made in the body, once the container
    // exists.
    explicit CleanupFixture(std::shared_ptr<CleanupLog> log = std::make_shared<CleanupLog>())
        : log(log), organizations(recordingCleanupPorts(log))
    {
        lossSubscription = listenForAccessLoss(
            organizations.container(), [this](const OrganizationAccessLoss &loss) {
                // The constructor parameter hides the member of the same name and is not captured,
                // hence this->log below. Noting the loss beside the port calls shows at which step
                // the notice went out.
                losses.append(loss);
                this->log->note(u"loss(%1)"_s.arg(loss.sequence));
            });
    }

    // Tests that publish events call this first and may ignore the result: events published after
    // the provider has been read are handled.
    OrganizationAccessCleanupCoordinator &coordinator()
    {
        return *organizations.container().read(organizationAccessCleanupProvider);
    }
    PreferencesStore &preferences() { return *organizations.registry.preferences; }
    // Settles the registry before each check, since work finished by the event loop may still have
    // to reach the providers. Returns false if the condition does not come true within qWaitFor's
    // default time.
    bool waitUntil(const std::function<bool()> &condition)
    {
        return QTest::qWaitFor([&] {
            organizations.registry.settle();
            return condition();
        });
    }

    // Members are destroyed in reverse order, so the subscription ends before the list and the log
    // that its callback writes to. Keep lossSubscription last.
    std::shared_ptr<CleanupLog> log;
    OrganizationsFixture organizations;
    QList<OrganizationAccessLoss> losses;
    Subscription lossSubscription;
};

} // namespace

class OrganizationAccessCleanupTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Installed once for the whole run. The returned handler is kept for forwarding other messages
    // and for the restore in cleanupTestCase.
    void initTestCase() { g_previousHandler = qInstallMessageHandler(collectCleanupLog); }
    void cleanupTestCase() { qInstallMessageHandler(g_previousHandler); }
    // Runs before each test function and each data row, so counts of log lines start from zero.
    void init() { g_cleanupLog.clear(); }

    // Fixes the full order of a cleanup in two parts: what runs inside the starting call, and what
    // follows once the event loop turns. A step moved in the coordinator shows as a mismatch in
    // the call list.
    void stepsRunInOrder()
    {
        CleanupFixture fixture;
        fixture.organizations.loadOrganizations({5, 6});
        fixture.preferences().setInt(QString::fromLatin1(WorkspaceScopeKeys::songs), 5);
        // Ids differ by source, so the result shows where they came from. Song 11 is returned
        // twice, by the recent and the optimistic list, and has to be handled once: the import
        // step gets [11,12,13,14].
        fixture.log->answers = {
            {u"setlists.cachedSetlistIds"_s, {31, 32}},
            {u"library.cachedSongbookIds"_s, {21}},
            {u"setlists.cachedVenueIds"_s, {51}},
            {u"library.recentlyOpenedSongIds"_s, {11}},
            {u"library.removeOptimisticSongs"_s, {12, 11}},
            {u"library.removeLoadedSongs"_s, {13}},
            {u"setlists.cachedSongIdsOfSetlists"_s, {14}},
            {u"chat.cachedConversationIds"_s, {41}},
            {u"library.removeCachedSongbooks"_s, {22}},
        };
        // The calls that supply ids for the notice come before loss(1); the remaining purges
        // follow it. Setlists 31 and 32 are looked up first, since the song and conversation
        // lookups take them as input.
        const QStringList immediate{
            u"setlists.cachedSetlistIds(5)"_s,
            u"library.cachedSongbookIds(5)"_s,
            u"setlists.cachedVenueIds(5)"_s,
            u"library.recentlyOpenedSongIds(5)"_s,
            u"library.removeOptimisticSongs(5)"_s,
            u"library.removeLoadedSongs(5)"_s,
            u"setlists.cachedSongIdsOfSetlists([31,32])"_s,
            u"chat.cachedConversationIds(5,[31,32])"_s,
            u"loss(1)"_s,
            u"import.removeOrganizationAccess(5,[11,12,13,14])"_s,
            u"chat.removeConversationsLocally(5,[31,32])"_s,
            u"chat.removeResolvedConversations(5)"_s,
            u"setlists.removeCachedSetlists(5)"_s,
            u"library.removeCachedSongbooks(5)"_s,
            u"setlists.revokeSetlistChat(31)"_s,
            u"setlists.revokeSetlistChat(32)"_s,
        };
        // Started, not settled, so the state at the first wait can be examined.
        const auto run =
            start(fixture.coordinator().cleanupLostOrganizationAccess(5, u"self_leave"_s, false));
        // Up to the first wait everything happened inside the starting call.
        QCOMPARE(fixture.log->calls, immediate);
        // At this point organisation 5 is gone from the list while the stored song scope still
        // points to it; the preference is removed in the later part.
        QCOMPARE(fixture.organizations.listedIds(), QList<qint64>{6});
        QCOMPARE(fixture.preferences().getInt(QString::fromLatin1(WorkspaceScopeKeys::songs)),
                 std::optional<qint64>(5));
        QVERIFY(!run->finished);

        QVERIFY(fixture.waitUntil([&] { return run->finished; }));
        QVERIFY(!run->error);
        // Songs are handled in ascending id, each forgotten before its recordings are invalidated.
        // Songbook 22 was reported by the removal step, after the notice, so it is invalidated
        // here along with 21 although the notice lacks it.
        const QStringList later{
            u"media.invalidateOrganizationMedia(5)"_s,
            u"library.invalidateSongLists"_s,
            u"library.forgetSong(11)"_s,
            u"recordings.invalidateSongRecordings(11)"_s,
            u"library.forgetSong(12)"_s,
            u"recordings.invalidateSongRecordings(12)"_s,
            u"library.forgetSong(13)"_s,
            u"recordings.invalidateSongRecordings(13)"_s,
            u"library.forgetSong(14)"_s,
            u"recordings.invalidateSongRecordings(14)"_s,
            u"library.invalidateSongbookLists"_s,
            u"library.invalidateSongbook(21)"_s,
            u"library.invalidateSongbook(22)"_s,
            u"live.invalidateLiveSetlists"_s,
            u"setlists.invalidateSetlist(31)"_s,
            u"live.invalidateSetlistLiveState(31)"_s,
            u"lyrics.invalidateLiveObserver(31)"_s,
            u"media.invalidateMediaUpload(5,31)"_s,
            u"lyrics.invalidatePresentation(31)"_s,
            u"media.invalidateSetlistMedia(5,31)"_s,
            u"setlists.invalidateSetlist(32)"_s,
            u"live.invalidateSetlistLiveState(32)"_s,
            u"lyrics.invalidateLiveObserver(32)"_s,
            u"media.invalidateMediaUpload(5,32)"_s,
            u"lyrics.invalidatePresentation(32)"_s,
            u"media.invalidateSetlistMedia(5,32)"_s,
            u"setlists.invalidateVenues([51])"_s,
            u"setlists.refreshSetlistsSilently"_s,
            u"chat.refreshAllThreads"_s,
            u"chat.refreshUnreadSummary"_s,
        };
        // The log is not cleared in between, so this also proves that no early call is repeated
        // and no extra one is made.
        QCOMPARE(fixture.log->calls, immediate + later);
        QCOMPARE(fixture.preferences().getInt(QString::fromLatin1(WorkspaceScopeKeys::songs)),
                 std::optional<qint64>());
        // The notice holds what was cached before the songbook list was purged.
        const OrganizationAccessLoss &loss = fixture.losses.first();
        QCOMPARE(loss.songIds, (QSet<qint64>{11, 12, 13, 14}));
        QCOMPARE(loss.songbookIds, QSet<qint64>{21});
        QCOMPARE(loss.setlistIds, (QSet<qint64>{31, 32}));
        QCOMPARE(loss.conversationIds, QSet<qint64>{41});
        QCOMPARE(
            linesStartingWith(u"Cleaning"_s),
            QStringList{u"Cleaning organization access | organization_id=5 | reason=self_leave"_s});
        // With the last argument false, the cleanup starts no reconciliation.
        QVERIFY(linesStartingWith(u"Reconciling"_s).isEmpty());
    }

    // Repeated reports for one organisation join the cleanup under way; a report after it has
    // ended starts a new one with its own notice.
    void oneCleanupPerOrganizationAtATime()
    {
        CleanupFixture fixture;
        fixture.organizations.loadOrganizations({5, 6});
        fixture.coordinator();
        // The delay makes sure the reconciliation is still unfinished when the second report comes
        // in.
        fixture.organizations.service.on(
            u"GET"_s, u"/organization"_s,
            FakeReply::json(200, organizationList({5, 6})).after(200ms));
        reportOrgAccessForbidden(5);
        reportOrgAccessForbidden(5);
        // Checked without turning the event loop: the notice and the log line are produced inside
        // the report call.
        QCOMPARE(fixture.losses.size(), 1);
        QCOMPARE(linesStartingWith(u"Cleaning"_s).size(), 1);
        // The two requests are the one from loadOrganizations and the one for the reconciliation.
        // The list check shows 5, dropped by the cleanup, returning from the reply.
        QVERIFY(fixture.waitUntil([&] {
            return fixture.organizations.service.count(u"GET"_s, u"/organization"_s) == 2 &&
                   fixture.organizations.listedIds() == QList<qint64>{5, 6};
        }));
        QCOMPARE(
            linesStartingWith(u"Reconciling"_s),
            QStringList{u"Reconciling organizations | reason=org_access_error_reconciliation"_s});
        // The service still lists it: the reconciliation put it back, and the run is over.
        QVERIFY(fixture.waitUntil(
            [&] { return fixture.log->calls.contains(u"chat.refreshUnreadSummary"_s); }));
        // The unread summary seen above is the last port call of a run, as in stepsRunInOrder.
        // Settling once more lets the run itself finish, otherwise the next report could still
        // join it.
        fixture.organizations.registry.settle();
        reportOrgAccessForbidden(5);
        QCOMPARE(fixture.losses.size(), 2);
        QCOMPARE(fixture.losses.last().sequence, 2);
    }

    void eventsChooseTheirWork_data()
    {
        // An id is what makes a cleanup possible, hence one loss with it and none without. An
        // empty reconciliation means none is expected, otherwise it is the reason that must be
        // logged. Losses that come from the organisation list start no further fetch of that list.
        QTest::addColumn<bool>("withId");
        QTest::addColumn<bool>("fromList");
        QTest::addColumn<int>("losses");
        QTest::addColumn<QString>("reconciliation");
        QTest::newRow("api error with id")
            << true << false << 1 << u"org_access_error_reconciliation"_s;
        QTest::newRow("api error without id")
            << false << false << 0 << u"org_access_error_unknown"_s;
        QTest::newRow("from the organisation list") << true << true << 1 << QString();
        QTest::newRow("from the list without id") << false << true << 0 << QString();
    }
    void eventsChooseTheirWork()
    {
        QFETCH(bool, withId);
        QFETCH(bool, fromList);
        QFETCH(int, losses);
        QFETCH(QString, reconciliation);
        CleanupFixture fixture;
        fixture.organizations.loadOrganizations({5});
        fixture.coordinator();
        // Loading the organisations already made requests, so later counts are compared with this
        // one.
        const int listRequests = fixture.organizations.service.count(u"GET"_s, u"/organization"_s);
        orgAccessForbiddenEvents().publish({withId ? std::optional<qint64>(5) : std::nullopt,
                                            fromList
                                                ? OrgAccessLossSource::authoritativeOrganizationList
                                                : OrgAccessLossSource::apiError});
        // Compared straight after publishing, as the loss notice goes out within the call.
        QCOMPARE(fixture.losses.size(), losses);
        if (reconciliation.isEmpty()) {
            fixture.organizations.registry.settle();
            // The absence of a request cannot be waited for, so the registry is settled and some
            // quiet time passes before the log and the count are compared.
            proveNothingHappensFor(50);
            QVERIFY(linesStartingWith(u"Reconciling"_s).isEmpty());
            QCOMPARE(fixture.organizations.service.count(u"GET"_s, u"/organization"_s),
                     listRequests);
        } else {
            // Waits for a request beyond the baseline, then expects exactly one log line with the
            // row's reason. Without an id this is the whole reaction, as nothing can be cleaned.
            QVERIFY(fixture.waitUntil([&] {
                return fixture.organizations.service.count(u"GET"_s, u"/organization"_s) >
                       listRequests;
            }));
            QCOMPARE(linesStartingWith(u"Reconciling"_s),
                     QStringList{u"Reconciling organizations | reason="_s + reconciliation});
        }
    }

    // Three hints arrive while one reconciliation is running and must share it. The logged reason
    // is that of the first, the chat hint; the set list hint and the second chat hint add neither
    // a line nor a request.
    void hintsJoinARunningReconciliation()
    {
        CleanupFixture fixture;
        fixture.organizations.loadOrganizations({5});
        fixture.coordinator();
        fixture.organizations.service.on(u"GET"_s, u"/organization"_s,
                                         FakeReply::json(200, organizationList({5})).after(200ms));
        const int listRequests = fixture.organizations.service.count(u"GET"_s, u"/organization"_s);
        auto chat = fixture.organizations.container().read(chatAccessRevocationsProvider);
        auto setlists = fixture.organizations.container().read(setlistAccessRevocationsProvider);
        chat->publish(RealtimeAccessRevocation::forConversation(3));
        setlists->publish(RealtimeAccessRevocation::forSetlist(4));
        chat->publish(RealtimeAccessRevocation::forConversation(5));
        QVERIFY(fixture.waitUntil([&] {
            return fixture.organizations.service.count(u"GET"_s, u"/organization"_s) > listRequests;
        }));
        // Waits past the delayed reply, so a second request queued behind the first would be
        // counted too.
        proveNothingHappensFor(300);
        fixture.organizations.registry.settle();
        QCOMPARE(fixture.organizations.service.count(u"GET"_s, u"/organization"_s),
                 listRequests + 1);
        QCOMPARE(linesStartingWith(u"Reconciling"_s),
                 QStringList{u"Reconciling organizations | reason=chat_access_revoked_hint"_s});
        // The hints name a conversation or a set list, not an organisation, so they fetch the list
        // again but cause no loss while 5 is still in it.
        QVERIFY(fixture.losses.isEmpty());
    }

    // Runs the cleanup with ports that have nothing to report: the notice still goes out, with
    // empty id sets, and the organisation and the scopes pointing to it are still removed.
    void nothingCachedStillDropsTheOrganization()
    {
        OrganizationsFixture fixture; // the default ports: nothing of theirs is cached
        QList<OrganizationAccessLoss> losses;
        const Subscription subscription = listenForAccessLoss(
            fixture.container(), [&](const OrganizationAccessLoss &loss) { losses.append(loss); });
        fixture.loadOrganizations({5, 6});
        // Two scopes point to the lost organisation and a third to 6, to show that the stored
        // value decides which keys are removed.
        for (const char *key : {WorkspaceScopeKeys::unified, WorkspaceScopeKeys::songbooks})
            fixture.registry.preferences->setInt(QString::fromLatin1(key), 5);
        fixture.registry.preferences->setInt(QString::fromLatin1(WorkspaceScopeKeys::sets), 6);
        auto coordinator = fixture.container().read(organizationAccessCleanupProvider);
        const auto run =
            settle(coordinator->cleanupLostOrganizationAccess(5, u"self_leave"_s, false));
        QVERIFY(!run.error);
        QCOMPARE(losses.size(), 1);
        QCOMPARE(losses.first().organizationId, 5);
        QVERIFY(losses.first().songIds.isEmpty());
        QVERIFY(losses.first().songbookIds.isEmpty());
        QVERIFY(losses.first().setlistIds.isEmpty());
        QVERIFY(losses.first().conversationIds.isEmpty());
        QCOMPARE(fixture.listedIds(), QList<qint64>{6});
        const PreferencesStore &preferences = *fixture.registry.preferences;
        // The keys themselves must be gone, not just hold another value.
        QVERIFY(!preferences.containsKey(QString::fromLatin1(WorkspaceScopeKeys::unified)));
        QVERIFY(!preferences.containsKey(QString::fromLatin1(WorkspaceScopeKeys::songbooks)));
        QCOMPARE(preferences.getInt(QString::fromLatin1(WorkspaceScopeKeys::sets)),
                 std::optional<qint64>(6));
    }

    // The log keeps the failure's kind and status, never what the reply carried.
    void failedReconciliationIsLoggedWithoutTheReply()
    {
        CleanupFixture fixture;
        fixture.organizations.loadOrganizations({5});
        fixture.organizations.service.on(
            u"GET"_s, u"/organization"_s,
            FakeReply::json(500, Json{{"detail", "secret-body-text"}, {"token", "tok-123"}}));
        // A failed request does not fail the run: reconcileOrganizations finishes without an error
        // and leaves a single failure line as the trace.
        const auto run = settle(fixture.coordinator().reconcileOrganizations(u"app_resumed"_s));
        QVERIFY(!run.error);
        const QStringList failures = linesStartingWith(u"Organization reconciliation failed"_s);
        QCOMPARE(failures.size(), 1);
        QVERIFY(failures.first().startsWith(
            u"Organization reconciliation failed | reason=app_resumed | error="_s));
        // A line longer than the prefix means that some description of the failure follows
        // "error=".
        QVERIFY(failures.first().size() >
                u"Organization reconciliation failed | reason=app_resumed | error="_s.size());
        // Searches all lines gathered in this test, since text from the reply could appear in
        // another line than the failure's.
        const QString everything = g_cleanupLog.join(u'\n');
        QVERIFY(!everything.contains(u"secret-body-text"_s));
        QVERIFY(!everything.contains(u"tok-123"_s));
        // The failed fetch must not empty the list that was loaded before.
        QCOMPARE(fixture.organizations.listedIds(), QList<qint64>{5});
    }

    // Asks for two broad invalidations and nothing else. Both are recorded before the call
    // returns, and neither carries the organisation id.
    void derivedStateIsInvalidated()
    {
        CleanupFixture fixture;
        fixture.coordinator().refreshOrganizationDerivedLibraryState(5);
        QCOMPARE(fixture.log->calls, (QStringList{u"library.invalidateOrganizationDerivedLists"_s,
                                                  u"setlists.invalidateSetlistLists"_s}));
    }

    // The notifications' registration after sign-in asks for it.
    void listeningStartsWhenAsked()
    {
        OrganizationsFixture fixture;
        fixture.loadOrganizations({5, 6});
        QList<OrganizationAccessLoss> losses;
        const Subscription subscription = listenForAccessLoss(
            fixture.container(), [&](const OrganizationAccessLoss &loss) { losses.append(loss); });
        // Published before the coordinator has been read, so it has no effect. It is not replayed
        // later either: the count below reaches 1, not 2.
        reportOrgAccessForbidden(5);
        QVERIFY(losses.isEmpty()); // nobody listens yet
        fixture.container().read(organizationAccessCleanupProvider)->listenForForbiddenEvents();
        // The reply without 5 agrees with the loss, so a reconciliation cannot put the
        // organisation back.
        fixture.service.on(u"GET"_s, u"/organization"_s,
                           FakeReply::json(200, organizationList({6})));
        reportOrgAccessForbidden(5);
        QCOMPARE(losses.size(), 1);
        QCOMPARE(fixture.listedIds(), QList<qint64>{6});
    }
};

// No GUI is needed, as the waits above depend on an event loop alone.
QTEST_GUILESS_MAIN(OrganizationAccessCleanupTest)
#include "test_organization_access_cleanup.moc"
