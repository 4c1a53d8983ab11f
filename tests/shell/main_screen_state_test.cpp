/*
 * Drives MainScreenState over faked neighbours and checks the state it shows and the neighbour
 * calls it makes. A fixture builds the registry, attaches the screen, lets its start settle and
 * then clears the recorded calls, so that a test sees just its own. Tests act through the screen's
 * methods, or set a value on the notification, attachment or access-loss holder and settle the
 * registry so the screen reacts. The signals are counters: comparing the count tells whether
 * something happened once, again or not at all.
 */
#include "core/app_config.h"
#include "fake_neighbours.h"
#include "models/api/song_response.h"
#include "organizations/application/organization_access_loss_notifier.h"
#include "settle.h"
#include "shell/main_screen/main_screen_state.h"
#include "shell/ports/dashboards_port.h"

#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;
using State = AppLifecycle::State;
using Type = NotificationTapDestination::Type;

namespace {

// Global because a Qt message handler is a plain function pointer and cannot carry state of its
// own. It outlives a test row, so it is cleared before each collection.
QStringList g_reconciliations;
QtMessageHandler g_previousHandler = nullptr;

// The organisation reconciliations the cleanup logs.
void collectReconciliations(QtMsgType type, const QMessageLogContext &context,
                            const QString &message)
{
    // The whole message is kept, so the comparison also covers the reason at its end.
    if (message.startsWith(u"Reconciling organizations"_s))
        g_reconciliations.append(message);
    // Passed on, matching or not, so messages still reach the handler that was there before.
    g_previousHandler(type, context, message);
}

// A main screen over faked neighbours, in a window of the given size.
struct MainScreenFixture
{
    // The registry's initialiser calls neighbours.overrides(), so `neighbours` must be declared,
    // and thereby built, before `registry`.
    explicit MainScreenFixture(double width = 1280, double height = 720)
        : registry(withConfig(neighbours.overrides()))
    {
        // The size is set before attaching, so the screen starts with the layout the test asked
        // for.
        screen.setWindowSize(width, height);
        screen.attach(*registry.container);
        registry.settle();
        // Attaching records "live.coordinator" and "live.connect"; they are dropped here so tests
        // can compare exact lists.
        neighbours.calls.clear();
    }

    ~MainScreenFixture()
    {
        // The user's refresh talks to a closed port; its refusal arrives before teardown.
        QVERIFY(settleRegistry(registry));
    }

    // The faked neighbours with one of them replaced.
    std::vector<Override> replacing(Override replacement)
    {
        // The faked override of the same provider is taken out before the new one goes in, so the
        // provider has a single override. The others still record into this fixture's `calls`,
        // even when the result goes to a second registry.
        auto overrides = withConfig(neighbours.overrides());
        std::erase_if(overrides,
                      [&](const Override &o) { return o.provider == replacement.provider; });
        overrides.push_back(std::move(replacement));
        return overrides;
    }

    // Static because the constructor needs it before the registry exists, and because some tests
    // build a registry without a fixture.
    static std::vector<Override> withConfig(std::vector<Override> overrides)
    {
        // Nothing listens there: the user's refresh fails, which the tabs ignore.
        overrides.push_back(appConfigProvider.overrideWithValue(
            AppConfig({{u"API_BASE_URL"_s, u"http://127.0.0.1:9"_s}})));
        return overrides;
    }

    void publish(Type type, std::optional<qint64> id = std::nullopt, const QString &section = {})
    {
        NotificationTapDestination destination;
        destination.type = type;
        destination.id = id;
        destination.accountSection = section;
        // The screen ignores a command id it has already taken, so each call needs a new one. The
        // ids start at 1, so a test that also publishes its own commands must choose ids that do
        // not collide.
        publish(NotificationTapCommand{++commandId, destination});
    }
    void publish(const NotificationTapCommand &command)
    {
        registry.container->notifier(testNotificationChannel).set(command);
        // Settled before returning, so most effects can be checked at once. Destinations whose
        // load has to fail first still need a QTRY check.
        registry.settle();
    }

    // Destruction runs in reverse order: the screen goes first, then the registry, and last the
    // neighbours their callbacks point into. Reordering these members breaks both that and the
    // construction.
    FakeNeighbours neighbours;
    TestRegistry registry;
    MainScreenState screen;
    int commandId = 0;
};

} // namespace

// QtTest runs each private slot as a test, and a slot ending in _data supplies the rows for its
// namesake. Shared steps therefore belong in the fixture and not among the slots.
class MainScreenStateTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void startsConnectedOnTheHomeTab()
    {
        // Built without the fixture, which would clear the very calls this test checks.
        FakeNeighbours neighbours;
        TestRegistry registry(MainScreenFixture::withConfig(neighbours.overrides()));
        MainScreenState screen;
        screen.attach(*registry.container);
        // Checked without settling: both calls are made while attach() runs, the coordinator
        // before the connection.
        QCOMPARE(neighbours.calls, (QStringList{u"live.coordinator"_s, u"live.connect"_s}));
        QCOMPARE(screen.selectedTab(), 0);
        QCOMPARE(screen.visitedTabs(), QVariantList{0});
    }

    void firstVisitBuildsSecondHydrates()
    {
        MainScreenFixture f;
        f.screen.selectTab(3);
        QCOMPARE(f.screen.selectedTab(), 3);
        QCOMPARE(f.screen.visitedTabs(), (QVariantList{0, 3}));
        // A first visit adds the tab to the visited ones and refreshes nothing; coming back to it
        // does.
        QCOMPARE(f.neighbours.calls, QStringList());
        f.screen.selectTab(1);
        // Tab 1 was new as well and stayed silent, so the one refresh recorded comes from the
        // return to tab 3.
        f.screen.selectTab(3);
        QCOMPARE(f.neighbours.calls, QStringList{u"songbooks.refresh"_s});

        // The set lists the home loaded may be old by the time their tab is first shown.
        f.neighbours.calls.clear();
        f.screen.selectTab(2);
        // Kept in tab order, not in the order of visits, which was 0, 3, 1, 2.
        QCOMPARE(f.screen.visitedTabs(), (QVariantList{0, 1, 2, 3}));
        QCOMPARE(f.neighbours.calls, QStringList{u"setlists.refresh"_s});
        f.screen.selectTab(3);
        f.neighbours.calls.clear();
        f.screen.selectTab(2);
        QCOMPARE(f.neighbours.calls, QStringList{u"setlists.refresh"_s});

        // Re-tapping the tab on show refreshes it and changes nothing else.
        f.neighbours.calls.clear();
        // A copy, so it keeps the values from before the second tap.
        const MainScreenFields before = f.screen.fields();
        f.screen.selectTab(2);
        QCOMPARE(f.neighbours.calls, QStringList{u"setlists.refresh"_s});
        QCOMPARE(f.screen.selectionResetSignal(), before.selectionResetSignal);
    }

    void hydrationByTab_data()
    {
        // The calls are listed in the order they are made, as the test compares whole lists.
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("home") << 0
                              << QStringList{u"recentSongs.discard"_s,
                                             u"setlists.refresh"_s,
                                             u"songbooks.refresh"_s,
                                             u"notifications.refresh"_s,
                                             u"announcements.refresh"_s,
                                             u"chat.threads"_s,
                                             u"chat.unread"_s};
        QTest::newRow("songs") << 1 << QStringList{u"songs.refresh"_s};
        QTest::newRow("songbooks") << 3 << QStringList{u"songbooks.refresh"_s};
        QTest::newRow("import") << 5 << QStringList{u"imports.refresh"_s};
        QTest::newRow("notifications")
            << 6 << QStringList{u"notifications.refresh"_s, u"announcements.refresh"_s};
        QTest::newRow("chats") << 7 << QStringList{u"chat.threads"_s, u"chat.unread"_s};
    }
    void hydrationByTab()
    {
        QFETCH(int, tab);
        QFETCH(QStringList, calls);
        MainScreenFixture f;
        // Called directly, so neither an earlier visit nor the current selection plays a part.
        f.screen.hydrateTab(tab);
        QCOMPARE(f.neighbours.calls, calls);
    }

    void tabSwitchOnAShortWideWindow()
    {
        // Wide enough for the large shell, but phone-sized by its shortest side.
        MainScreenFixture f(1100, 580);
        f.screen.openHomeOrganization(5);
        QCOMPARE(f.screen.accountOrganizationId(), 5);
        f.screen.selectTab(1);
        // The shortest side, 580, makes this window phone-sized, and there a tab switch clears the
        // selection. At 1280 by 720 the count stays at 0.
        QCOMPARE(f.screen.selectionResetSignal(), 1);
        // Compared by difference, because openHomeOrganization may already have raised the
        // counter.
        const int sectionSignal = f.screen.accountSectionSignal();
        // Entering the account tab by selecting it leaves organisation 5 and returns to the
        // profile section; -1 means no organisation.
        f.screen.selectTab(4);
        QCOMPARE(f.screen.selectionResetSignal(), 2);
        QCOMPARE(f.screen.accountSection(), u"profile"_s);
        QCOMPARE(f.screen.accountOrganizationId(), -1);
        QCOMPARE(f.screen.accountSectionSignal(), sectionSignal + 1);

        // On a phone-sized window the song opens as a pushed screen, so the tab underneath stays
        // selected.
        f.publish(Type::Song, 42);
        QCOMPARE(f.neighbours.navigator->pushes, QStringList{u"SongViewerPlaceholder songId=42"_s});
        QCOMPARE(f.screen.selectedTab(), 4);
    }

    void tabSwitchOnALargeWindowKeepsTheSelection()
    {
        MainScreenFixture f(1280, 720);
        f.screen.selectTab(1);
        f.screen.selectTab(4);
        QCOMPARE(f.screen.selectionResetSignal(), 0);
        // On a large window the song is shown inside the songs tab: the screen selects tab 1 and
        // leaves id 42 pending, and nothing is pushed.
        f.publish(Type::Song, 42);
        QCOMPARE(f.neighbours.navigator->pushes, QStringList());
        QCOMPARE(f.screen.selectedTab(), 1);
        QCOMPARE(f.screen.pendingSongId(), 42);
        QCOMPARE(f.screen.externalSelectionSignal(), 1);
    }

    void lifecycle_data()
    {
        QTest::addColumn<QList<State>>("states");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<bool>("reconciles");
        // Hiding disconnects. Coming back from hidden reconnects and also reloads the live
        // sessions, refreshes the unread count and reconciles the organisations.
        QTest::newRow("hidden and back")
            << QList<State>{State::Hidden, State::Resumed}
            << QStringList{u"live.disconnect"_s, u"announcements.refresh"_s, u"live.connect"_s,
                           u"live.reload"_s, u"chat.unread"_s}
            << true;
        // The window was never hidden, so the return brings neither a reload nor a reconciliation.
        // The first connect belongs to Inactive, the second to Resumed.
        QTest::newRow("focus only")
            << QList<State>{State::Inactive, State::Resumed}
            << QStringList{u"live.connect"_s, u"announcements.refresh"_s, u"live.connect"_s}
            << false;
        // Passing through Inactive does not make the screen forget that it was hidden: Resumed
        // still reloads and reconciles.
        QTest::newRow("hidden, then inactive, then back")
            << QList<State>{State::Hidden, State::Inactive, State::Resumed}
            << QStringList{u"live.disconnect"_s, u"live.connect"_s, u"announcements.refresh"_s,
                           u"live.connect"_s,    u"live.reload"_s,  u"chat.unread"_s}
            << true;
    }
    void lifecycle()
    {
        QFETCH(QList<State>, states);
        QFETCH(QStringList, calls);
        QFETCH(bool, reconciles);
        MainScreenFixture f;
        g_reconciliations.clear();
        // Installed after the fixture has settled, so messages from its start are not collected.
        g_previousHandler = qInstallMessageHandler(collectReconciliations);
        for (State state : states)
            f.neighbours.lifecycle->moveTo(state);
        // Settled while the handler is still installed, so a reconciliation logged at this point
        // is collected.
        f.registry.settle();
        // Restored before the comparisons: a failing QCOMPARE returns from the test at once and
        // would leave the collecting handler installed.
        qInstallMessageHandler(g_previousHandler);
        QCOMPARE(f.neighbours.calls, calls);
        QCOMPARE(g_reconciliations,
                 reconciles ? QStringList{u"Reconciling organizations | reason=app_resumed"_s}
                            : QStringList());
    }

    void aCommandSeenTwiceActsOnce()
    {
        MainScreenFixture f;
        NotificationTapDestination destination;
        destination.type = Type::Setlist;
        destination.id = 9;
        const NotificationTapCommand command{1, destination};
        // Both calls come before the channel holds anything; publish() then fills it and settles.
        // All three carry id 1, and the signal rises once.
        f.screen.scheduleNotificationTapCommand(command);
        f.screen.scheduleNotificationTapCommand(command);
        f.publish(command);
        QCOMPARE(f.screen.selectedTab(), 2);
        QCOMPARE(f.screen.externalSelectionSignal(), 1);
        // Seen again after a rebuild: the channel is empty, the id already taken.
        f.screen.scheduleNotificationTapCommand(command);
        f.registry.settle();
        QCOMPARE(f.screen.externalSelectionSignal(), 1);
    }

    void aCommandClearedBeforeTheFrameIsDropped()
    {
        MainScreenFixture f;
        NotificationTapDestination destination;
        destination.type = Type::Sets;
        Scheduler &scheduler = f.registry.container->scheduler();
        // With frames reported, the action waits for frameRendered(), which lets the test empty
        // the channel in between.
        scheduler.setFramesReported(true);
        auto &channel = f.registry.container->notifier(testNotificationChannel);
        channel.set(NotificationTapCommand{1, destination});
        f.registry.settle();
        // The id is taken as soon as the command is seen, even though its action still waits for
        // the frame.
        QCOMPARE(f.screen.lastNotificationCommandId(), 1);
        // Sign-out empties the channel before the frame.
        channel.set(std::nullopt);
        f.registry.settle();
        scheduler.frameRendered();
        f.registry.settle();
        // By the frame the channel is empty, so consumeTapCommand finds nothing held and returns
        // false; the screen stays on the home tab.
        QCOMPARE(f.screen.selectedTab(), 0);
        QCOMPARE(f.screen.externalSelectionSignal(), 0);
    }

    void aChatAttachmentForASetListOpensTheSetListsTab()
    {
        MainScreenFixture f;
        f.screen.openChatsWorkspace();
        QCOMPARE(f.screen.selectedTab(), 7);
        ChatAttachment attachment{ChatAttachment::Type::Setlist, 31, 4};
        f.registry.container->notifier(testAttachmentChannel)
            .set(ChatAttachmentCommand{1, attachment});
        f.registry.settle();
        QCOMPARE(f.screen.selectedTab(), 2);
        QCOMPARE(f.screen.pendingSetlistId(), 31);
        // An attachment carries just the id, so there is no set list record to hand over, unlike
        // when a set list is opened from the home.
        QCOMPARE(f.screen.pendingSetlist(), QVariant());
        // The same command again changes nothing.
        f.screen.selectTab(0);
        f.registry.container->notifier(testAttachmentChannel)
            .set(ChatAttachmentCommand{1, attachment});
        f.registry.settle();
        QCOMPARE(f.screen.selectedTab(), 0);
    }

    void accountNotificationsSection_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<QStringList>("pushes");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("section");
        // The shortest side decides again: at 550 the settings are pushed as a screen and the
        // account tab is left untouched, while at 720 the tab itself opens on the section.
        QTest::newRow("phone-sized")
            << 1000.0 << 550.0 << QStringList{u"SettingsPlaceholder section=preferences"_s} << 0
            << u"profile"_s;
        QTest::newRow("large") << 1280.0 << 720.0 << QStringList() << 4 << u"notifications"_s;
    }
    void accountNotificationsSection()
    {
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(QStringList, pushes);
        QFETCH(int, tab);
        QFETCH(QString, section);
        MainScreenFixture f(width, height);
        f.publish(Type::Account, std::nullopt, u"notifications"_s);
        QCOMPARE(f.neighbours.navigator->pushes, pushes);
        QCOMPARE(f.screen.selectedTab(), tab);
        QCOMPARE(f.screen.accountSection(), section);
    }

    void chatAttachmentShownClearsItOnce()
    {
        MainScreenFixture f;
        // An attachment also counts as a new chat target, so both signals rise.
        f.screen.openChatsWorkspace(std::nullopt, std::nullopt, std::nullopt,
                                    ChatAttachment{ChatAttachment::Type::Song, 3, std::nullopt});
        QCOMPARE(f.screen.chatAttachmentSignal(), 1);
        QCOMPARE(f.screen.chatTargetSignal(), 1);
        QCOMPARE(f.screen.chatAttachment().value(u"type"_s).toString(), u"song"_s);
        f.screen.chatAttachmentShown();
        QCOMPARE(f.screen.chatAttachment(), QVariantMap());
        // Clearing the attachment does not raise the signal, so it cannot be taken for a new
        // attachment.
        QCOMPARE(f.screen.chatAttachmentSignal(), 1);
    }

    void homeAttentionTap_data()
    {
        QTest::addColumn<bool>("importIssue");
        QTest::addColumn<bool>("markReadFails");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<int>("dispatched");
        QTest::addColumn<int>("importResultsSignal");
        // An import issue goes straight to the import results: it is neither marked read nor
        // dispatched.
        QTest::newRow("import issue") << true << false << QStringList() << 0 << 1;
        QTest::newRow("marked read")
            << false << false << QStringList{u"notifications.markRead 77"_s} << 1 << 0;
        // The mark-read call is made and fails, and the destination is then not opened.
        QTest::newRow("refused") << false << true << QStringList{u"notifications.markRead 77"_s}
                                 << 0 << 0;
    }
    void homeAttentionTap()
    {
        QFETCH(bool, importIssue);
        QFETCH(bool, markReadFails);
        QFETCH(QStringList, calls);
        QFETCH(int, dispatched);
        QFETCH(int, importResultsSignal);
        MainScreenFixture f;
        // Set after the fixture is built, which works because the fake reads the flag when it is
        // called.
        f.neighbours.markReadFails = markReadFails;
        HomeAttentionNotification notification;
        notification.id = 77;
        notification.importId = 5;
        notification.importIssue = importIssue;
        notification.destination.type = Type::Imports;
        notification.destination.id = 5;
        f.screen.onHomeAttentionNotificationTap(notification);
        // The destination is dispatched after the mark-read task, so let that finish first.
        f.registry.settle();
        QCOMPARE(f.neighbours.calls, calls);
        QCOMPARE(f.neighbours.dispatched.size(), dispatched);
        QCOMPARE(f.screen.importResultsSignal(), importResultsSignal);
    }

    void accessLossDropsOnlyWhatItAffects()
    {
        MainScreenFixture f(1280, 720);
        SetlistResponse::Fields fields;
        fields.id = 31;
        fields.organizationId = 4;
        // The screen now holds the record of set list 31, which belongs to organisation 4.
        f.screen.openDashboardSet(SetlistResponse(fields));
        auto &losses = f.registry.container->notifier(organizationAccessLossProvider);

        // Another organisation's loss keeps the set list but still clears selections.
        losses.publish(9, {}, {}, {31 + 1});
        f.registry.settle();
        QCOMPARE(f.screen.selectionResetSignal(), 1);
        QCOMPARE(f.screen.pendingSetlistId(), 31);

        // No set list is listed this time: the held record is dropped because its own organisation
        // is 4.
        losses.publish(4);
        f.registry.settle();
        QCOMPARE(f.screen.selectionResetSignal(), 2);
        QCOMPARE(f.screen.pendingSetlistId(), -1);
        QCOMPARE(f.screen.pendingSetlist(), QVariant());
        // Losing the record does not move the user off the set lists tab.
        QCOMPARE(f.screen.selectedTab(), 2);

        // The same notice seen again does nothing.
        f.screen.handleOrganizationAccessLoss(*losses.state());
        QCOMPARE(f.screen.selectionResetSignal(), 2);
    }

    void accessLossClearsAChatTargetOfItsSetLists()
    {
        MainScreenFixture f(1280, 720);
        f.screen.openChatsWorkspace(31, 8, 100);
        QCOMPARE(f.screen.chatTargetSignal(), 1);
        // The chat target names set list 31 but no organisation, so listing 31 in the loss is what
        // matches it.
        f.registry.container->notifier(organizationAccessLossProvider).publish(4, {}, {}, {31});
        f.registry.settle();
        QCOMPARE(f.screen.chatConversationId(), -1);
        QCOMPARE(f.screen.chatSetlistId(), -1);
        QCOMPARE(f.screen.chatFocusMessageId(), -1);
        // Clearing the target counts as a change of target, so the signal goes from 1 to 2, and
        // the chats tab stays selected.
        QCOMPARE(f.screen.chatTargetSignal(), 2);
        QCOMPARE(f.screen.selectedTab(), 7);
    }

    void aNoticeHeldBeforeTheScreenStartsIsNotItsOwn()
    {
        FakeNeighbours neighbours;
        TestRegistry registry(MainScreenFixture::withConfig(neighbours.overrides()));
        // Published before attach(), so the holder already has a notice when the screen starts.
        // The screen must take it as already seen and not clear any selection.
        registry.container->notifier(organizationAccessLossProvider).publish(4);
        MainScreenState screen;
        screen.attach(*registry.container);
        registry.settle();
        QCOMPARE(screen.selectionResetSignal(), 0);
    }

    void organisationMembersWhenTheListCannotLoad()
    {
        MainScreenFixture f(1280, 720);
        NotificationTapDestination destination;
        destination.type = Type::OrganizationMembers;
        destination.organizationId = 4;
        f.publish(NotificationTapCommand{1, destination});
        // The request for the organisations is refused by the closed port some time after
        // publish() returns, hence the wait.
        QTRY_COMPARE(f.screen.selectedTab(), 4);
        QCOMPARE(f.screen.accountSection(), u"organizations"_s);
        // The command named organisation 4, but without the list the screen opens the section with
        // none chosen.
        QCOMPARE(f.screen.accountOrganizationId(), -1);
        QCOMPARE(f.neighbours.navigator->pops, 1);
    }

    void aSongbookThatCannotBeFetchedShowsTheSongbooksTab()
    {
        MainScreenFixture f;
        f.publish(Type::Songbook, 8);
        QCOMPARE(f.screen.selectedTab(), 3);
        // No record can be had, so the tab opens without one; the selection signal still rises.
        QCOMPARE(f.screen.pendingSongbook(), QVariant());
        QCOMPARE(f.screen.externalSelectionSignal(), 1);
    }

    void theHomeComesFromItsPort()
    {
        MainScreenFixture f;
        // Without an override of the home port the screen falls back to placeholders, the flag
        // choosing between the wide and the narrow one.
        QCOMPARE(f.screen.tabScreen(0, true).fileName(), u"DesktopHomePlaceholder.qml"_s);
        QCOMPARE(f.screen.tabScreen(0, false).fileName(), u"MobileDashboardPlaceholder.qml"_s);

        auto overrides = MainScreenFixture::withConfig(f.neighbours.overrides());
        // Appending is enough here: the faked neighbours do not override this provider, so there
        // is nothing to take out first.
        overrides.push_back(homeScreensPortProvider.overrideWithValue(
            {QUrl(u"qrc:/Home/Wide.qml"_s), QUrl(u"qrc:/Home/Narrow.qml"_s)}));
        TestRegistry registry(overrides);
        MainScreenState screen;
        screen.attach(*registry.container);
        QCOMPARE(screen.tabScreen(0, true), QUrl(u"qrc:/Home/Wide.qml"_s));
        QCOMPARE(screen.tabScreen(0, false), QUrl(u"qrc:/Home/Narrow.qml"_s));
    }

    void homeRecordsOpenTheirTabs()
    {
        MainScreenFixture f;
        SetlistResponse::Fields set;
        set.id = 31;
        f.screen.openHomeSet(QVariant::fromValue(SetlistResponse(set)));
        QCOMPARE(f.screen.selectedTab(), 2);
        QCOMPARE(f.screen.pendingSetlistId(), 31);
        // Opened from a record, the set list is passed on whole along with its id.
        QVERIFY(f.screen.pendingSetlist().isValid());

        SongbookResponse::Fields songbook;
        songbook.id = 4;
        f.screen.openHomeSongbook(QVariant::fromValue(SongbookResponse(songbook)));
        QCOMPARE(f.screen.selectedTab(), 3);
        QCOMPARE(f.screen.pendingSongbook().value<SongbookResponse>().id(), 4);

        SongResponse::Fields song;
        song.id = 9;
        f.screen.openHomeSong(QVariant::fromValue(SongResponse(song)));
        QCOMPARE(f.screen.selectedTab(), 1);
        QCOMPARE(f.screen.pendingSongId(), 9);

        // What is not a record opens nothing.
        const int signal = f.screen.externalSelectionSignal();
        // A bare id, a map with an id and an empty variant are all turned down: the signal and the
        // tab stay as the last song left them.
        f.screen.openHomeSet(QVariant(31));
        f.screen.openHomeSongbook(QVariantMap{{u"id"_s, 4}});
        f.screen.openHomeSong(QVariant());
        QCOMPARE(f.screen.externalSelectionSignal(), signal);
        QCOMPARE(f.screen.selectedTab(), 1);
    }

    void anAttentionItemOpensAsTheNotificationsReadIt()
    {
        MainScreenFixture f;
        // The faked port does not set homeAttentionNotification, so the item cannot be read and
        // nothing is marked or opened.
        f.screen.openHomeAttentionNotification(QVariantMap{{u"id"_s, 77}});
        f.registry.settle();
        QCOMPARE(f.neighbours.calls, QStringList());

        // Starts from a copy of the faked port and changes one callback, so markRead and dispatch
        // still record in this fixture.
        NotificationsPort notifications = f.registry.container->read(notificationsPortProvider);
        notifications.homeAttentionNotification = [](ProviderContainer &, const QVariant &item) {
            HomeAttentionNotification read;
            read.id = item.toMap().value(u"id"_s).toLongLong();
            read.destination.type = Type::Sets;
            // Wrapped so that the lambda returns an optional; an item the port cannot read would
            // be an empty one.
            return std::optional(read);
        };
        TestRegistry registry(
            f.replacing(notificationsPortProvider.overrideWithValue(notifications)));
        MainScreenState screen;
        screen.attach(*registry.container);
        registry.settle();
        // The second screen shares these neighbours, so its own start has been recorded here too.
        f.neighbours.calls.clear();
        screen.openHomeAttentionNotification(QVariantMap{{u"id"_s, 77}});
        registry.settle();
        QCOMPARE(f.neighbours.calls, QStringList{u"notifications.markRead 77"_s});
        QCOMPARE(f.neighbours.dispatched.size(), 1);
        // This registry's own refresh of the user talks to the closed port too.
        QVERIFY(settleRegistry(registry));
    }

    void aSetListSongCountFollowsItsOwner()
    {
        MainScreenFixture f;
        // The faked set lists port has no songCount, so the count falls back to 0.
        QCOMPARE(f.registry.container->read(setlistSongCountPortProvider(5)), 0);
        QCOMPARE(f.registry.container->read(setlistsApiPortProvider), std::nullopt);

        SetlistsPort setlists;
        setlists.songCount = [](Ref &ref, qint64 id) {
            // Id 5 gives 50 plus the id of the watched command: 50 while the channel is empty, 53
            // once command 3 is set. The watch is what makes the count recompute.
            return static_cast<int>(id) * 10 +
                   ref.watch(testNotificationChannel).value_or(NotificationTapCommand{}).id;
        };
        TestRegistry registry(f.replacing(setlistsPortProvider.overrideWithValue(setlists)));
        // The subscription is kept in a variable so the count stays listened to while the channel
        // changes.
        const auto count =
            registry.container->listen(setlistSongCountPortProvider(5), [](auto, auto) {});
        QCOMPARE(registry.container->read(setlistSongCountPortProvider(5)), 50);
        registry.container->notifier(testNotificationChannel).set(NotificationTapCommand{3, {}});
        registry.settle();
        QCOMPARE(registry.container->read(setlistSongCountPortProvider(5)), 53);
    }

    void aLiveSetListThatCannotLoadShowsItsDetail()
    {
        MainScreenFixture f;
        f.publish(Type::LiveSetlist, 12);
        // The load has to fail before the screen falls back to the set lists tab with id 12
        // pending, so the check waits.
        QTRY_COMPARE(f.screen.selectedTab(), 2);
        QCOMPARE(f.screen.pendingSetlistId(), 12);
    }
};

// The class with Q_OBJECT is defined in a source file, so its moc output must be included after
// it; without that its meta-object is missing at link time.
QTEST_MAIN(MainScreenStateTest)
#include "main_screen_state_test.moc"
