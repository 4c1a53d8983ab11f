// Installing an offer: the update action over Updates 1's channel service with a recording
// updater (platform windows), the busy rule of the recordings, and the platform's install
// reports.
#include "../../core/client_test_support.h"
#include "await.h"
#include "fake_recording_platform.h"
#include "fake_url_opener.h"
#include "features/app_updates/application/app_install_notifier.h"
#include "features/app_updates/application/app_update_notifier.h"
#include "features/app_updates/application/app_update_providers.h"
#include "features/app_updates/application/linux_install_environment.h"
#include "features/app_updates/application/run_app_update.h"
#include "features/app_updates/data/update_channel.h"
#include "features/song_recordings/session/recording_session_controller.h"
#include "features/song_recordings/upload/song_recording_upload_notifier.h"
#include "method_channel/in_process_messenger.h"
#include "recording_feed_updater.h"
#include "updates/update_channel_service.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace melodeck;
using namespace melodeck::test;
using Json = nlohmann::ordered_json;

namespace {

const AppUpdate kOffer{AppUpdatePlatform::windows, u"1.9.0"_s, 90};
const QString kChannel = QString::fromLatin1(kAppUpdatesChannelName);

// The process's messenger as the application sees it, recording every call it sends.
class RecordingMessenger final : public MethodMessenger
{
public:
    void setMethodCallHandler(const QString &channel, MethodCallHandler handler) override
    {
        m_inner.setMethodCallHandler(channel, std::move(handler));
    }
    void send(const QString &channel, const MethodCall &call, MethodReplyCallback reply) override
    {
        // Recorded before it is forwarded, so a call counts even while its reply is still
        // outstanding. Calls made through sendToApplication are not recorded.
        sent.append(call);
        m_inner.send(channel, call, std::move(reply));
    }
    void setApplicationCallHandler(const QString &channel, MethodCallHandler handler) override
    {
        m_inner.setApplicationCallHandler(channel, std::move(handler));
    }
    void sendToApplication(const QString &channel, const MethodCall &call,
                           MethodReplyCallback reply) override
    {
        m_inner.sendToApplication(channel, call, std::move(reply));
    }
    // Matches by method name alone, whatever the channel, so two channels that both use "start"
    // would be added together.
    int count(const QString &method) const
    {
        return int(std::count_if(sent.cbegin(), sent.cend(),
                                 [&](const MethodCall &call) { return call.method == method; }));
    }

    QList<MethodCall> sent;

private:
    InProcessMessenger m_inner;
};

// The screen's side of the action: toasts, the confirmation's answer and the blocking route.
class RecordingView final : public AppUpdateActionView
{
public:
    // Fixed to true, so these tests do not cover a screen that goes away while the action is
    // running.
    bool mounted() const override { return true; }
    void showErrorToast(const QString &message) override { toasts.append(message); }
    // The label is noted before the answer is given, so a refused confirmation is recorded too. A
    // test sets confirms to false before the tap to refuse.
    QCoro::Task<bool> confirm(QString buttonLabel) override
    {
        confirmations.append(buttonLabel);
        co_return confirms;
    }
    // routes keeps the history and open the present state, so a test can tell a route that was
    // pushed and removed from one that never appeared.
    bool pushBlockingRoute(bool progress) override
    {
        routes.append(progress ? u"progress"_s : u"box"_s);
        open = true;
        return true;
    }
    void removeBlockingRoute() override { open = false; }

    QStringList toasts;
    QStringList confirmations;
    QStringList routes;
    bool open = false;
    bool confirms = true;
};

// A registry whose update channel is served by the host's service over a recording updater.
struct InstallFixture
{
    // The registry is built first, from overrides(), and the channel service only in the body,
    // over the same messenger that the registry hands to the application. That shared messenger
    // joins the two sides: a call sent by the action reaches the service inside this process.
    explicit InstallFixture(AppUpdatePlatform platform = AppUpdatePlatform::windows,
                            std::vector<Override> extra = {})
        : registry(overrides(platform, std::move(extra)))
    {
        host::UpdateChannelSettings settings;
        settings.installedFeedUrl = "https://downloads.example/melodeck/appcast-windows.xml";
        settings.portableFeedUrl =
            "https://downloads.example/melodeck/appcast-windows-portable.xml";
        settings.publicKey = "Gb9ECWmEzf6FQbrBZ9w7lshQhqowtrbLDFw4rXAxZuE=";
        settings.buildVersion = u"1"_s;
        service = std::make_unique<host::UpdateChannelService>(
            host::UpdateChannelService::Parts{*messenger, window, updater, location, settings,
                                              dir.path(), [](const QString &) { return 1; }});
    }
    // The service was given the messenger, window, updater and location, so it goes before any of
    // them. As the last member it would do so anyway; the explicit reset keeps that order if the
    // members are moved.
    ~InstallFixture() { service.reset(); }

    // Runs while registry is being initialised, so it may use only members declared above
    // registry; here these are messenger and opener. The caller's entries stay ahead of the
    // fixture's. When a caller passes appConfigProvider as well, the list holds two entries for
    // it, the caller's first.
    std::vector<Override> overrides(AppUpdatePlatform platform, std::vector<Override> extra)
    {
        extra.push_back(appUpdatePlatformProvider.overrideWithValue(platform));
        extra.push_back(methodMessengerProvider.overrideWithValue(
            std::static_pointer_cast<MethodMessenger>(messenger)));
        extra.push_back(
            urlOpenerProvider.overrideWithValue(std::static_pointer_cast<UrlOpener>(opener)));
        extra.push_back(appConfigProvider.overrideWithValue(
            AppConfig({{u"WEBSITE_BASE_URL"_s, u"https://melodeck.example"_s}})));
        return extra;
    }

    // Hands back the task without awaiting it, so a test can inspect the view and the notifier
    // while the action is pending. Where an updater window opens, the test itself has to dismiss
    // it before the task can end.
    QCoro::Task<> tap(AppUpdate update = kOffer)
    {
        return runAppUpdate(*registry.container, update, view);
    }
    // One pass may deliver an event whose handler queues another, so several passes are made.
    // Their number is bounded: the call returns even when the action is waiting for a dismissal.
    static void turn()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    AppUpdateNotifier &updates() { return registry.container->notifier(appUpdateProvider); }

    QTemporaryDir dir;
    std::shared_ptr<RecordingMessenger> messenger = std::make_shared<RecordingMessenger>();
    std::shared_ptr<FakeUrlOpener> opener = std::make_shared<FakeUrlOpener>();
    std::shared_ptr<RecordingView> view = std::make_shared<RecordingView>();
    QWindow window;
    RecordingFeedUpdater updater;
    FixedInstallLocation location;
    TestRegistry registry;
    std::unique_ptr<host::UpdateChannelService> service;
};

// The raw pointer is written when the provider builds its session, not when the override is made;
// until then *platform keeps its old value. The session owns the fake, so the pointer must not be
// used after the session is gone, and the caller's variable has to be alive when the provider is
// first read.
Override fakeRecordingSession(FakeRecordingPlatform **platform)
{
    return songRecordingSessionProvider.overrideWith([platform](Ref &ref) {
        auto owned = std::make_unique<FakeRecordingPlatform>();
        *platform = owned.get();
        auto player = std::make_unique<RecordingPlayerController>(
            nullptr, ref.read(audioPlayerFactoryProvider)());
        auto made = std::make_unique<RecordingSessionController>(
            ref, RecordingInputDevice::systemDefault(), std::move(owned), std::move(player));
        made->player().initialize();
        return made;
    });
}

} // namespace

Q_DECLARE_METATYPE(QVariant)

class AppUpdateInstallTest : public QObject
{
    Q_OBJECT

private slots:
    // The tap stays pending while the updater's window is open, so the checks fall into two
    // halves: before the dismissal the route is open and isOpening is set, after it both are
    // cleared and no toast was shown.
    void onWindowsStartGoesWithoutArgumentsAndADismissalEndsTheRoute()
    {
        InstallFixture f;
        auto tapping = f.tap();
        f.turn();
        QCOMPARE(f.messenger->count(u"start"_s), 1);
        // An invalid QVariant means no arguments at all, as opposed to an empty map.
        QVERIFY(!f.messenger->sent.constFirst().arguments.isValid());
        QVERIFY(f.updater.calls().contains(u"check with window"_s));
        QVERIFY(f.updates().state().isOpening);
        QCOMPARE(f.view->routes, QStringList{u"box"_s});
        QVERIFY(f.view->confirmations.isEmpty());
        QVERIFY(f.view->open);
        // dismissed() returns a callable and the second pair of parentheses calls it. Awaiting the
        // tap before this line would wait for an end that nothing brings about.
        f.updater.dismissed()();
        await(std::move(tapping));
        QCOMPARE(f.view->toasts, QStringList());
        QVERIFY(!f.view->open);
        QVERIFY(!f.updates().state().isOpening);
    }

    // The first start goes straight to the channel, past runAppUpdate, so the application does not
    // know of it and lets the tap through. The tap reaches the host, and the refusal it gets there
    // becomes the toast.
    void aBusyHostShowsInstallFailedAndTheRouteGoes()
    {
        InstallFixture f;
        // The updater's window is open already: the host answers "busy".
        auto first = invokeMethod(*f.messenger, kChannel, MethodCall{u"start"_s, {}});
        f.turn();
        await(f.tap());
        QCOMPARE(f.view->toasts,
                 QStringList{u"The update could not be started. Try again later."_s});
        QVERIFY(!f.view->open);
        QVERIFY(!f.updates().state().isOpening);
        // Ends the first call, whose reply is still outstanding, before the fixture goes.
        f.updater.dismissed()();
        await(std::move(first));
    }

    // The second tap is stopped in the application and never reaches the host, so unlike the busy
    // host it produces no toast.
    void twoQuickTapsSendOneStart()
    {
        InstallFixture f;
        auto first = f.tap();
        auto second = f.tap();
        f.turn();
        // Awaited while the first tap is still open: the second has to finish by itself, without
        // the dismissal.
        await(std::move(second));
        QCOMPARE(f.messenger->count(u"start"_s), 1);
        f.updater.dismissed()();
        await(std::move(first));
        // Counted again after the dismissal, in case the second start was merely put off until the
        // first had ended.
        QCOMPARE(f.messenger->count(u"start"_s), 1);
        QCOMPARE(f.view->toasts, QStringList());
    }

    void busyRecordingsHoldTheUpdateBack_data()
    {
        QTest::addColumn<QString>("busy");
        QTest::newRow("a recording preparing") << u"preparing"_s;
        QTest::newRow("a recording running") << u"recording"_s;
        QTest::newRow("a take not yet saved") << u"take"_s;
        QTest::newRow("a failed upload") << u"failed upload"_s;
    }
    void busyRecordingsHoldTheUpdateBack()
    {
        QFETCH(QString, busy);
        FakeRecordingPlatform *platform = nullptr;
        FakeService service;
        InstallFixture f(AppUpdatePlatform::windows,
                         {fakeRecordingSession(&platform),
                          appConfigProvider.overrideWithValue(AppConfig(
                              {{u"API_BASE_URL"_s, service.baseUrl().toString()},
                               {u"WEBSITE_BASE_URL"_s, u"https://melodeck.example"_s}}))});
        // Fetching the notifier creates the session and fills platform, so it has to come before
        // platform is used below.
        auto &session = f.registry.container->notifier(songRecordingSessionProvider);
        std::optional<QCoro::Task<>> starting;
        if (busy == u"preparing"_s) {
            // Set before start(), which then hangs in its preparing phase until release(). The
            // pending task is kept in starting so that it can be finished at the end.
            platform->holdStart = true;
            starting = session.start();
            f.turn();
        } else if (busy == u"recording"_s) {
            await(session.start());
        } else if (busy == u"take"_s) {
            await(session.start());
            await(session.stop());
        } else {
            // The folder lives only in this branch and is deleted before the tap. By then the job
            // has already failed, and that failed job alone must hold the update back.
            QTemporaryDir folder;
            const QString path = folder.filePath(u"take.wav"_s);
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(2048, 'x'));
            file.close();
            service.on(u"POST"_s, u"/song/5/recordings/wav"_s,
                       FakeReply::json(500, Json::object()));
            // Has to be registered before the upload runs. QTest also fails the test if the
            // expected warning never comes.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"Recording upload failed"_s));
            auto &queue = f.registry.container->notifier(songRecordingUploadProvider);
            queue.enqueueFile(3, path, true, u"Take"_s, 5, u"Song"_s);
            QVERIFY(QTest::qWaitFor(
                [&] {
                    // The emptiness check comes first because constFirst() must not be called on
                    // an empty list.
                    const auto jobs = f.registry.container->read(songRecordingUploadProvider);
                    return !jobs.isEmpty() &&
                           jobs.constFirst().status == SongRecordingUploadStatus::failed;
                },
                10000));
        }
        // In the failed upload row the session was never started, so there the refusal has to come
        // from the upload queue.
        QVERIFY(session.state().isBusy() || busy == u"failed upload"_s);
        // Can be awaited outright: with no start sent there is no updater window to dismiss.
        await(f.tap());
        QCOMPARE(f.view->toasts, QStringList{u"Finish or save your recording and wait for uploads "
                                             "to end before updating."_s});
        QCOMPARE(f.messenger->count(u"start"_s), 0);
        QVERIFY(f.view->routes.isEmpty());
        // Lets the held start finish before the fixture and its session are destroyed, so that no
        // coroutine is left waiting on them.
        if (starting) {
            platform->release();
            await(std::move(*starting));
        }
    }

    // Reading a provider creates it, so a busy check that simply read both would build a recording
    // session for a user who never recorded. The tap has to get past the check and send its start
    // while neither provider exists.
    void withoutARecordingTheProvidersStayUncreated()
    {
        InstallFixture f;
        auto tapping = f.tap();
        f.turn();
        QCOMPARE(f.messenger->count(u"start"_s), 1);
        QVERIFY(!f.registry.container->exists(songRecordingSessionProvider));
        QVERIFY(!f.registry.container->exists(songRecordingUploadProvider));
        f.updater.dismissed()();
        await(std::move(tapping));
    }

    void aCopyThatCannotInstallOpensTheDownloadPageWithoutClosing()
    {
        // Not started from an AppImage nor from the package's place: nothing to replace, so
        // nothing announces that the program will close, and nothing blocks the window.
        LinuxInstallEnvironment system = LinuxInstallEnvironment::system();
        // The machine that runs the tests may have this variable set itself, so it is removed
        // explicitly.
        system.environment.remove(u"APPIMAGE"_s);
        InstallFixture f(AppUpdatePlatform::linux,
                         {linuxInstallEnvironmentProvider.overrideWithValue(system)});
        const AppUpdate offer{AppUpdatePlatform::linux, u"1.9.0"_s, 90};
        await(f.tap(offer));
        QCOMPARE(f.view->confirmations, QStringList());
        QCOMPARE(f.view->routes, QStringList());
        QCOMPARE(f.opener->opened, QList<QUrl>{QUrl(u"https://melodeck.example/download"_s)});
        QCOMPARE(f.view->toasts, QStringList());
        // The fallback is an empty object, so a preference that was never written fails in the
        // comparison below and does not make the parser throw.
        const auto stored = Json::parse(
            f.registry.preferences->getString(u"app_updates.v1"_s).value_or(u"{}"_s).toStdString());
        QCOMPARE(stored.value("snoozed", std::string()), offer.id().toStdString());
    }

    // An existing file named by APPIMAGE is enough to count as an AppImage, even with no content.
    // The refused confirmation must end the action there: neither a blocking route nor the
    // download page follows.
    void anAppImageAsksBeforeItCloses()
    {
        QTemporaryDir folder;
        const QString appImage = folder.filePath(u"Melodeck.AppImage"_s);
        QFile file(appImage);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        LinuxInstallEnvironment system = LinuxInstallEnvironment::system();
        system.environment.insert(u"APPIMAGE"_s, appImage);
        InstallFixture f(AppUpdatePlatform::linux,
                         {linuxInstallEnvironmentProvider.overrideWithValue(system)});
        f.view->confirms = false;
        await(f.tap(AppUpdate{AppUpdatePlatform::linux, u"1.9.0"_s, 90}));
        QCOMPARE(f.view->confirmations, QStringList{u"Update"_s});
        QVERIFY(f.view->routes.isEmpty());
        QVERIFY(f.opener->opened.isEmpty());
    }

    // The first rows cover the arithmetic: 50 of 200 gives 0.25, a total of 0 gives no progress
    // since there is nothing to divide by, and 300 of 200 would be 1.5 but is capped at 1.0. The
    // others are reports that must leave the state idle.
    void installReportsBecomeTheInstallState_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QVariant>("arguments");
        QTest::addColumn<QString>("status");
        QTest::addColumn<double>("progress"); // -1: none
        QTest::newRow("50 of 200")
            << u"installState"_s
            << QVariant(QVariantMap{
                   {u"status"_s, u"downloading"_s}, {u"downloaded"_s, 50}, {u"total"_s, 200}})
            << u"downloading"_s << 0.25;
        QTest::newRow("total 0") << u"installState"_s
                                 << QVariant(QVariantMap{{u"status"_s, u"downloading"_s},
                                                         {u"downloaded"_s, 50},
                                                         {u"total"_s, 0}})
                                 << u"downloading"_s << -1.0;
        QTest::newRow("more than the total")
            << u"installState"_s
            << QVariant(QVariantMap{
                   {u"status"_s, u"ready"_s}, {u"downloaded"_s, 300}, {u"total"_s, 200}})
            << u"ready"_s << 1.0;
        QTest::newRow("no status")
            << u"installState"_s << QVariant(QVariantMap{}) << u"idle"_s << -1.0;
        // The status in this map is one that another row accepts, so only the method name can keep
        // the state at idle.
        QTest::newRow("another method")
            << u"progress"_s << QVariant(QVariantMap{{u"status"_s, u"ready"_s}}) << u"idle"_s
            << -1.0;
        QTest::newRow("not a map")
            << u"installState"_s << QVariant(u"ready"_s) << u"idle"_s << -1.0;
        // The number 5 must not be converted to the text "5" and shown as a status.
        QTest::newRow("wrong kinds")
            << u"installState"_s << QVariant(QVariantMap{{u"status"_s, 5}}) << u"idle"_s << -1.0;
    }
    void installReportsBecomeTheInstallState()
    {
        QFETCH(QString, method);
        QFETCH(QVariant, arguments);
        QFETCH(QString, status);
        QFETCH(double, progress);
        InstallFixture f;
        auto &install = f.registry.container->notifier(appInstallProvider);
        std::optional<MethodResult> reply;
        // No event loop turn follows, so the reply must arrive before sendToApplication returns.
        // Malformed reports get the same empty success as good ones, so the sender is not told
        // that a report was ignored.
        f.messenger->sendToApplication(kChannel, MethodCall{method, arguments},
                                       [&](const MethodResult &result) { reply = result; });
        QVERIFY(reply);
        QCOMPARE(reply->kind, MethodResult::Kind::Success);
        QVERIFY(reply->value.isNull());
        QCOMPARE(install.state().status, status);
        // An absent progress is mapped to -1.0 so that a single double column can express it; no
        // real fraction is negative.
        QCOMPARE(install.state().progress.value_or(-1.0), progress);
    }
};

// The fixture holds a QWindow, so this test needs a GUI application object, which a guiless main
// would not create.
QTEST_MAIN(AppUpdateInstallTest)
#include "test_app_update_install.moc"
