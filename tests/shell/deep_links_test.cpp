#include "core/app_config.h"
#include "fake_neighbours.h"
#include "features/auth/application/auth_screen_hooks.h"
#include "preferences/preferences_store.h"
#include "shell/deep_links/deep_link_notifier.h"
#include "shell/main_screen/main_screen_state.h"
#include "shell/shell_overrides.h"
#include "single_instance/single_instance.h"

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
        QTest::qWait(100);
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

    void singleInstanceTakesOneLinkAndDropsTheRest_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<int>("links");
        QTest::addColumn<int>("activations");
        QTest::newRow("a link") << QByteArray("melodeckapp://profile\n") << 1 << 1;
        QTest::newRow("no link") << QByteArray("\n") << 0 << 1;
        QTest::newRow("3 KB") << QByteArray("melodeckapp://") + QByteArray(3072, 'a') + '\n'
                              << 0 << 0;
        QTest::newRow("two links")
            << QByteArray("melodeckapp://profile melodeckapp://x\n") << 0 << 0;
        QTest::newRow("not a link") << QByteArray("profile\n") << 0 << 0;
    }
    void singleInstanceTakesOneLinkAndDropsTheRest()
    {
        QFETCH(QByteArray, message);
        QFETCH(int, links);
        QFETCH(int, activations);
        QTemporaryDir dir;
        const QString name = SingleInstance::serverName(dir.filePath(u"preferences.json"_s));
        SingleInstance instance;
        QVERIFY(instance.listen(name));
        QSignalSpy received(&instance, &SingleInstance::linkReceived);
        QSignalSpy activated(&instance, &SingleInstance::activationRequested);
        QLocalSocket socket;
        socket.connectToServer(name);
        QVERIFY(socket.waitForConnected(1000));
        socket.write(message);
        QTRY_VERIFY(socket.state() == QLocalSocket::UnconnectedState);
        QCOMPARE(received.size(), links);
        QCOMPARE(activated.size(), activations);
    }

    void aSecondStartHandsItsLinkToTheRunningWindow()
    {
        // The program names its socket after the preferences file in its data folder.
        QTemporaryDir data;
        qputenv("XDG_DATA_HOME", data.path().toUtf8());
        QCoreApplication::setOrganizationName(u"Melodeck"_s);
        QCoreApplication::setApplicationName(u"Melodeck"_s);
        const QString name = SingleInstance::serverName(PreferencesStore::defaultPath());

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
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"XDG_DATA_HOME"_s, data.path());
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        second.setProcessEnvironment(environment);
        second.start(QStringLiteral(MELODECK_BINARY_DIR "/host/melodeck"),
                     {u"melodeckapp://profile"_s});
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
