#include "components/app_toast_notifier.h"
#include "core/app_config.h"
#include "fake_neighbours.h"
#include "features/auth/application/auth_screen_hooks.h"
#include "preferences/preferences_store.h"
#include "settle.h"
#include "shell/deep_links/deep_link_notifier.h"
#include "shell/main_screen/main_screen_state.h"
#include "shell/shell_overrides.h"
#include "single_instance/single_instance.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;

namespace {

const QStringList kWebHosts{u"melodeck.example"_s, u"app.melodeck.example"_s};

// A registry whose incoming links the test delivers, with the configured web hosts.
struct LinksFixture
{
    explicit LinksFixture(std::optional<QUrl> initial = std::nullopt)
        : links(std::make_shared<ProcessIncomingLinks>(initial)), registry(overrides())
    {
    }
    ~LinksFixture()
    {
        // The user's refresh talks to a closed port; its refusal arrives before teardown.
        QVERIFY(settleRegistry(registry));
    }
    std::vector<Override> overrides()
    {
        std::vector<Override> all = neighbours.overrides();
        for (Override &override : shellProviderOverrides())
            all.push_back(std::move(override));
        all.push_back(incomingLinksProvider.overrideWithValue(links));
        all.push_back(appConfigProvider.overrideWithValue(
            AppConfig({{u"API_BASE_URL"_s, u"http://127.0.0.1:9"_s},
                       {u"WEB_LINK_HOST"_s, kWebHosts[0]},
                       {u"WEB_APP_LINK_HOST"_s, kWebHosts[1]}})));
        return all;
    }
    DeepLinkState state() { return registry.container->read(deepLinkProvider); }
    // What the start screen queues when it starts.
    void startScreenStarts()
    {
        registry.container->read(startScreenHookProvider)(*registry.container);
    }

    FakeNeighbours neighbours;
    std::shared_ptr<ProcessIncomingLinks> links;
    TestRegistry registry;
};

// An instance running in this process, and what it reports.
struct RunningInstance
{
    explicit RunningInstance(const QString &name, SingleInstance::Limits limits = {})
        : instance(limits), listening(instance.listen(name))
    {
    }

    SingleInstance instance;
    bool listening;
    QSignalSpy received{&instance, &SingleInstance::linkReceived};
    QSignalSpy refused{&instance, &SingleInstance::linkRefused};
    QSignalSpy activated{&instance, &SingleInstance::activationRequested};
};

// Whether an instance listens on the name and takes an empty message.
bool answersOn(const QString &name)
{
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(1000))
        return false;
    socket.write("\n");
    QByteArray reply;
    QTest::qWaitFor(
        [&] {
            reply += socket.readAll();
            return reply.endsWith('\n') || socket.state() == QLocalSocket::UnconnectedState;
        },
        5000);
    return reply == "ok\n";
}

// The program names its socket after the preferences file in its data folder.
QString programSocketName(const QString &dataFolder)
{
    qputenv("XDG_DATA_HOME", dataFolder.toUtf8());
    QCoreApplication::setOrganizationName(u"Melodeck"_s);
    QCoreApplication::setApplicationName(u"Melodeck"_s);
    return SingleInstance::serverName(PreferencesStore::defaultPath());
}

// A start of the real program with the link, on the data folder and the example
// configuration, so that a start that took over would run as the main instance.
void startProgram(QProcess &process, const QString &dataFolder, const QString &link)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"XDG_DATA_HOME"_s, dataFolder);
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    environment.insert(u"MELODECK_CONFIG"_s,
                       QStringLiteral(MELODECK_SOURCE_DIR "/config/melodeck.env.example"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(MELODECK_BINARY_DIR "/host/melodeck"), {link});
}

} // namespace

class DeepLinksTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void parsing_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("profile");
        QTest::newRow("web profile") << u"https://melodeck.example/profile"_s << true;
        QTest::newRow("web app profile") << u"https://app.melodeck.example/app/profile"_s << true;
        QTest::newRow("case and slash") << u"https://MELODECK.example/APP/Profile/"_s << true;
        QTest::newRow("padded segment") << u"https://melodeck.example/%20profile%20"_s << true;
        QTest::newRow("query") << u"https://melodeck.example/profile?from=mail"_s << true;
        QTest::newRow("deeper path") << u"https://melodeck.example/profile/settings"_s << false;
        QTest::newRow("extra segment") << u"https://melodeck.example/app/profile/extra"_s << false;
        QTest::newRow("app alone") << u"https://melodeck.example/app"_s << false;
        QTest::newRow("root") << u"https://melodeck.example/"_s << false;
        QTest::newRow("plain http") << u"http://melodeck.example/profile"_s << false;
        QTest::newRow("ftp") << u"ftp://melodeck.example/profile"_s << false;
        QTest::newRow("other host") << u"https://example.org/profile"_s << false;
        QTest::newRow("scheme profile") << u"melodeckapp://profile"_s << true;
        QTest::newRow("upper case") << u"MELODECKAPP://PROFILE"_s << true;
        QTest::newRow("scheme profile slash") << u"melodeckapp://profile/"_s << true;
        QTest::newRow("scheme profile query") << u"melodeckapp://profile?from=mail"_s << true;
        QTest::newRow("scheme profile x") << u"melodeckapp://profile/x"_s << false;
        QTest::newRow("scheme app profile") << u"melodeckapp://app/profile"_s << true;
        QTest::newRow("scheme other host") << u"melodeckapp://open/profile"_s << true;
        QTest::newRow("scheme app alone") << u"melodeckapp://app"_s << false;
        QTest::newRow("scheme empty host") << u"melodeckapp:///profile"_s << true;
    }
    void parsing()
    {
        QFETCH(QString, link);
        QFETCH(bool, profile);
        QCOMPARE(parseMelodeckDeepLink(QUrl(link), kWebHosts).has_value(), profile);
    }

    void linksBeforeSignInOpenTheProfileOnce()
    {
        LinksFixture f(QUrl(u"melodeckapp://profile"_s));
        f.startScreenStarts();
        f.startScreenStarts();
        QCOMPARE(f.state().isInitialized, true);
        QCOMPARE(f.state().sequence, 1);
        QCOMPARE(f.state().pendingIsInitialLink, true);
        f.links->deliver(QUrl(u"https://melodeck.example/profile"_s));
        f.links->deliver(QUrl(u"https://melodeck.example/songs"_s));
        QCOMPARE(f.state().sequence, 2);
        QCOMPARE(f.state().pendingIsInitialLink, false);

        auto screen = std::make_unique<MainScreenState>();
        screen->attach(*f.registry.container);
        f.registry.settle();
        QCOMPARE(screen->selectedTab(), 4);
        QCOMPARE(screen->accountSectionSignal(), 1);
        QCOMPARE(screen->lastDeepLinkSequence(), 2);
        QCOMPARE(f.state().pendingDestination.has_value(), false);

        // The next main screen (after a sign-out) does not open a consumed link again.
        screen = std::make_unique<MainScreenState>();
        screen->attach(*f.registry.container);
        f.registry.settle();
        QCOMPARE(screen->selectedTab(), 0);

        // A link while the account tab shows brings it back to the profile section.
        screen->selectTab(4);
        screen->openHomeOrganization(3);
        f.links->deliver(QUrl(u"melodeckapp://profile"_s));
        QCOMPARE(screen->accountSection(), u"profile"_s);
        QCOMPARE(screen->accountOrganizationId(), -1);
        QCOMPARE(screen->accountSectionSignal(), 2);
    }

    void singleInstanceTakesOneLinkAndRefusesTheRest_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<int>("links");
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("a link") << QByteArray("melodeckapp://profile\n") << 1 << QByteArray("ok\n");
        QTest::newRow("no link") << QByteArray("\n") << 0 << QByteArray("ok\n");
        QTest::newRow("3 KB") << QByteArray("melodeckapp://") + QByteArray(3072, 'a') + '\n'
                              << 0 << QByteArray("refused\n");
        QTest::newRow("3 KB without a line end")
            << QByteArray("melodeckapp://") + QByteArray(3072, 'a') << 0 << QByteArray("refused\n");
        QTest::newRow("two links") << QByteArray("melodeckapp://profile melodeckapp://x\n") << 0
                                   << QByteArray("refused\n");
        QTest::newRow("not a link") << QByteArray("profile\n") << 0 << QByteArray("refused\n");
    }
    void singleInstanceTakesOneLinkAndRefusesTheRest()
    {
        QFETCH(QByteArray, message);
        QFETCH(int, links);
        QFETCH(QByteArray, answer);
        QTemporaryDir dir;
        const QString name = SingleInstance::serverName(dir.filePath(u"preferences.json"_s));
        RunningInstance running(name);
        QVERIFY(running.listening);
        QLocalSocket socket;
        socket.connectToServer(name);
        QVERIFY(socket.waitForConnected(1000));
        socket.write(message);
        QByteArray reply;
        QTRY_VERIFY((reply += socket.readAll(), socket.state() == QLocalSocket::UnconnectedState));
        QCOMPARE(reply + socket.readAll(), answer);
        QCOMPARE(running.received.size(), links);
        QCOMPARE(running.refused.size(), answer == "ok\n" ? 0 : 1);
        // The window comes forward either way, to show the link or the refusal.
        QCOMPARE(running.activated.size(), 1);
    }

    // A link the running instance refused is told to its user.
    void aRefusedLinkIsShown()
    {
        LinksFixture f;
        f.startScreenStarts();
        f.registry.settle();
        auto &toasts = f.registry.container->notifier(appToastProvider);
        toasts.attachHost();
        f.links->refuse();
        QCOMPARE(toasts.message(), u"A link from another start of Melodeck could not be opened: "
                                   u"it is too long or not a link."_s);
        QCOMPARE(toasts.kind(), int(AppToast::Error));
        QVERIFY(!f.state().pendingDestination);
    }

    // A second start that reaches the running instance leaves, whatever the answer: a link
    // refused is told in the running window, and one it was too busy to read waits for it.
    void aSecondStartNeverTakesTheRunningInstancesPlace_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("busy");
        QTest::addColumn<int>("links");
        QTest::addColumn<int>("refusals");
        QTest::newRow("a link past 2 KB")
            << u"melodeckapp://profile?x="_s + QString(3000, u'a') << false << 0 << 1;
        QTest::newRow("a busy main thread") << u"melodeckapp://profile"_s << true << 1 << 0;
    }
    void aSecondStartNeverTakesTheRunningInstancesPlace()
    {
        QFETCH(QString, link);
        QFETCH(bool, busy);
        QFETCH(int, links);
        QFETCH(int, refusals);
        QTemporaryDir data;
        const QString name = programSocketName(data.path());
        RunningInstance running(name);
        QVERIFY(running.listening);

        QProcess second;
        startProgram(second, data.path(), link);
        QVERIFY(second.waitForStarted());
        // This thread is the running instance's main thread: it answers nothing while it
        // waits here for the second start to end.
        if (busy)
            second.waitForFinished(20000);
        QTRY_COMPARE_WITH_TIMEOUT(second.state(), QProcess::NotRunning, 20000);
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QTRY_COMPARE(running.received.size(), links);
        QCOMPARE(running.refused.size(), refusals);
        // The socket is still this instance's.
        QVERIFY(answersOn(name));
        QCOMPARE(running.activated.size(), 2);
        qunsetenv("XDG_DATA_HOME");
    }

    // Only a socket file that nothing accepts on is taken over: a crashed instance's, never
    // a running one's.
    void aSocketIsStaleOnlyWhenNothingAcceptsOnIt_data()
    {
        QTest::addColumn<bool>("crashed");
        QTest::newRow("a crashed instance's") << true;
        QTest::newRow("a running instance's") << false;
    }
    void aSocketIsStaleOnlyWhenNothingAcceptsOnIt()
    {
        QFETCH(bool, crashed);
        QTemporaryDir dir;
        const QString name = SingleInstance::serverName(dir.filePath(u"preferences.json"_s));
        QProcess holder;
        holder.start(QStringLiteral(MELODECK_BINARY_DIR "/tests/shell/single_instance_holder"),
                     {name});
        QVERIFY(holder.waitForReadyRead(10000));
        QCOMPARE(holder.readAll(), QByteArray("listening\n"));
        if (crashed) {
            holder.kill();
            QVERIFY(holder.waitForFinished());
        }
        RunningInstance running(name);
        QCOMPARE(running.listening, crashed);
        QVERIFY(answersOn(name));
        QCOMPARE(running.activated.size(), crashed ? 1 : 0);
    }

    // A later start sends its line at once: a connection that sends none, or half of one, in
    // time is closed unanswered, and the name goes on taking hand-overs.
    void aSilentHandOverIsClosed_data()
    {
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("nothing") << QByteArray();
        QTest::newRow("half a link") << QByteArray("melodeckapp://prof");
    }
    void aSilentHandOverIsClosed()
    {
        QFETCH(QByteArray, written);
        QTemporaryDir dir;
        const QString name = SingleInstance::serverName(dir.filePath(u"preferences.json"_s));
        RunningInstance running(name, {.lineWait = std::chrono::milliseconds(100)});
        QVERIFY(running.listening);
        QLocalSocket socket;
        socket.connectToServer(name);
        QVERIFY(socket.waitForConnected(1000));
        socket.write(written);
        QTRY_COMPARE(socket.state(), QLocalSocket::UnconnectedState);
        QCOMPARE(socket.readAll(), QByteArray());
        QCOMPARE(running.activated.size(), 0);
        QVERIFY(answersOn(name));
    }

    // Hand-overs beyond those held at once are closed as they come; one that ends makes room.
    void handOversHeldAtOnceAreCapped()
    {
        QTemporaryDir dir;
        const QString name = SingleInstance::serverName(dir.filePath(u"preferences.json"_s));
        RunningInstance running(name, {.lineWait = std::chrono::minutes(1), .connections = 2});
        QVERIFY(running.listening);
        std::vector<std::unique_ptr<QLocalSocket>> sockets;
        for (int i = 0; i < 3; ++i) {
            sockets.push_back(std::make_unique<QLocalSocket>());
            sockets.back()->connectToServer(name);
            QVERIFY(sockets.back()->waitForConnected(1000));
        }
        QTRY_COMPARE(sockets[2]->state(), QLocalSocket::UnconnectedState);
        QCOMPARE(sockets[0]->state(), QLocalSocket::ConnectedState);
        QCOMPARE(sockets[1]->state(), QLocalSocket::ConnectedState);
        sockets[0]->write("\n");
        QTRY_COMPARE(sockets[0]->state(), QLocalSocket::UnconnectedState);
        QVERIFY(answersOn(name));
        QCOMPARE(running.activated.size(), 2);
    }

    // A flood of hand-overs takes the running instance to its open-file limit, where Qt closes
    // a server whose accept failed: once the held ones are closed, it listens again, and a later
    // start hands over and leaves instead of becoming a second main instance.
    void aFloodPastTheOpenFileLimitLeavesTheNameServed()
    {
        QTemporaryDir dir;
        const QString name = SingleInstance::serverName(dir.filePath(u"preferences.json"_s));
        QProcess holder;
        holder.start(QStringLiteral(MELODECK_BINARY_DIR "/tests/shell/single_instance_holder"),
                     {name, u"6"_s});
        QVERIFY(holder.waitForReadyRead(10000));
        QCOMPARE(holder.readAll(), QByteArray("listening\n"));
        std::vector<std::unique_ptr<QLocalSocket>> flood;
        for (int i = 0; i < 40; ++i) {
            flood.push_back(std::make_unique<QLocalSocket>());
            flood.back()->connectToServer(name);
        }
        // The limit was met: the server was closed, its file gone.
        QTRY_VERIFY(!QFile::exists(QDir::temp().filePath(name)));
        QTRY_VERIFY_WITH_TIMEOUT(answersOn(name), 20000);
        QCOMPARE(SingleInstance::forward(name, QUrl(u"melodeckapp://profile"_s)),
                 SingleInstance::Handover::Accepted);
        QCOMPARE(holder.state(), QProcess::Running);
        holder.kill();
        QVERIFY(holder.waitForFinished());
    }

    void aSecondStartHandsItsLinkToTheRunningWindow()
    {
        QTemporaryDir data;
        const QString name = programSocketName(data.path());

        LinksFixture f;
        SingleInstance instance;
        QVERIFY(instance.listen(name));
        connect(&instance, &SingleInstance::linkReceived, f.links.get(),
                &ProcessIncomingLinks::deliver);
        f.startScreenStarts();
        MainScreenState screen;
        screen.attach(*f.registry.container);
        f.registry.settle();

        QProcess second;
        startProgram(second, data.path(), u"melodeckapp://profile"_s);
        QVERIFY(second.waitForStarted());
        QTRY_COMPARE_WITH_TIMEOUT(second.state(), QProcess::NotRunning, 10000);
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        f.registry.settle();
        QCOMPARE(screen.selectedTab(), 4);
        QCOMPARE(screen.accountSection(), u"profile"_s);
        qunsetenv("XDG_DATA_HOME");
    }
};

QTEST_MAIN(DeepLinksTest)
#include "deep_links_test.moc"
