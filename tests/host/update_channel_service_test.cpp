#include "await.h"
#include "method_channel/in_process_messenger.h"
#include "recording_feed_updater.h"
#include "updates/update_channel_service.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <thread>

using namespace melodeck;
using namespace melodeck::host;
using namespace Qt::StringLiterals;

namespace {

const QString kChannel = QString::fromLatin1(kAppUpdatesChannel);
const QString kInstalledFeed = u"https://downloads.example/melodeck/appcast-windows.xml"_s;
const QString kPortableFeed = u"https://downloads.example/melodeck/appcast-windows-portable.xml"_s;
const QString kKey = u"Gb9ECWmEzf6FQbrBZ9w7lshQhqowtrbLDFw4rXAxZuE="_s;

// Calls the updater's callback as the updater does: on a thread of its own.
template <typename F> void callFromAnotherThread(const F &callback)
{
    QVERIFY(callback);
    std::thread updaterThread([callback] { callback(); });
    updaterThread.join();
}

// Records the updater's notices that reach the window itself.
class NoticeRecorder : public QObject
{
public:
    QList<QEvent::Type> notices;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == kUpdaterDismissedEvent || event->type() == kShutdownRequestEvent)
            notices.append(event->type());
        return false;
    }
};

} // namespace

// The host's side of the update channel over a recording updater: which feed a copy gets, the
// one configuration, the waiting "start", its answers, and the end of the program.
class UpdateChannelServiceTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_programFolder;
    std::unique_ptr<InProcessMessenger> m_messenger;
    std::unique_ptr<QWindow> m_window;
    std::unique_ptr<test::RecordingFeedUpdater> m_updater;
    std::unique_ptr<test::FixedInstallLocation> m_location;
    std::unique_ptr<UpdateChannelService> m_service;
    QStringList m_handedOver;

    void makeService()
    {
        UpdateChannelSettings settings;
        settings.installedFeedUrl = kInstalledFeed.toUtf8();
        settings.portableFeedUrl = kPortableFeed.toUtf8();
        settings.publicKey = kKey.toLatin1();
        settings.buildVersion = u"73"_s;
        m_service = std::make_unique<UpdateChannelService>(
            UpdateChannelService::Parts{*m_messenger, *m_window, *m_updater, *m_location, settings,
                                        m_programFolder, [this](const QString &file) {
                                            m_handedOver.append(file);
                                            return 1;
                                        }});
    }
    QCoro::Task<MethodResult> call(const QString &method)
    {
        return invokeMethod(*m_messenger, kChannel, MethodCall{method, {}});
    }
    MethodResult answer(const QString &method) { return test::await(call(method)); }
    static void turn()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_programFolder = m_dir.filePath(u"Melodeck App"_s);
        QDir(m_programFolder).removeRecursively();
        QVERIFY(QDir().mkpath(m_programFolder));
        m_messenger = std::make_unique<InProcessMessenger>();
        m_window = std::make_unique<QWindow>();
        m_updater = std::make_unique<test::RecordingFeedUpdater>();
        m_location = std::make_unique<test::FixedInstallLocation>();
        m_handedOver.clear();
        makeService();
    }
    void cleanup()
    {
        m_service.reset();
        m_window.reset();
    }

    void theDeploymentNamesTheFeedsKeyAndInstaller_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<bool>("feeds");
        QTest::newRow("an https origin") << u"https://downloads.example"_s << true;
        QTest::newRow("with a closing slash") << u"https://downloads.example/"_s << true;
        QTest::newRow("with a port") << u"https://downloads.example:8443"_s << true;
        QTest::newRow("plain http") << u"http://downloads.example"_s << false;
        QTest::newRow("with a path") << u"https://downloads.example/other"_s << false;
        QTest::newRow("with a query") << u"https://downloads.example?x=1"_s << false;
        QTest::newRow("with user information") << u"https://me@downloads.example"_s << false;
        QTest::newRow("absent") << QString() << false;
    }
    void theDeploymentNamesTheFeedsKeyAndInstaller()
    {
        QFETCH(QString, server);
        QFETCH(bool, feeds);
        const QMap<QString, QString> file{
            {u"RELEASE_DOWNLOAD_BASE_URL"_s, server},
            {u"UPDATE_PUBLIC_KEY"_s, u" "_s + kKey + u"\n"_s},
            {u"WINDOWS_INSTALLER_ID"_s, u"{2F0C6B1E-55A4-4C52-9C55-5A1D3B7E9F10}"_s}};
        const auto settings = UpdateChannelSettings::fromDeployment(
            [&](const QString &key) { return file.value(key); });
        const QString origin = server.endsWith(u'/') ? server.chopped(1) : server;
        QCOMPARE(QString::fromUtf8(settings.installedFeedUrl),
                 feeds ? origin + u"/melodeck/appcast-windows.xml"_s : QString());
        QCOMPARE(QString::fromUtf8(settings.portableFeedUrl),
                 feeds ? origin + u"/melodeck/appcast-windows-portable.xml"_s : QString());
        QCOMPARE(QString::fromLatin1(settings.publicKey), kKey);
        QCOMPARE(settings.installerId, u"{2F0C6B1E-55A4-4C52-9C55-5A1D3B7E9F10}"_s);
        QCOMPARE(settings.buildVersion, QStringLiteral(MELODECK_BUILD_NUMBER));
    }

    void theRecordedFolderChoosesTheFeed_data()
    {
        QTest::addColumn<std::optional<QString>>("location");
        QTest::addColumn<bool>("installed");
        const QString program = u"{program}"_s;
        QTest::newRow("the program folder") << std::optional(program) << true;
        QTest::newRow("with a trailing separator") << std::optional(program + u'/') << true;
        QTest::newRow("through a link") << std::optional(u"{link}"_s) << true;
        QTest::newRow("through \"..\"") << std::optional(program + u"/sub/.."_s) << true;
        QTest::newRow("no value") << std::optional<QString>() << false;
        // The program folder in 32,768 characters: with the NUL, 65,538 bytes.
        QTest::newRow("past 65,536 bytes") << std::optional(u"{long}"_s) << false;
        QTest::newRow("another folder") << std::optional(u"{other}"_s) << false;
        QTest::newRow("a folder that is gone") << std::optional(u"{gone}"_s) << false;
    }
    void theRecordedFolderChoosesTheFeed()
    {
        QFETCH(std::optional<QString>, location);
        QFETCH(bool, installed);
        QVERIFY(QDir().mkpath(m_programFolder + u"/sub"_s));
        QVERIFY(QDir().mkpath(m_dir.filePath(u"other"_s)));
        QFile::remove(m_dir.filePath(u"link"_s));
        QVERIFY(QFile::link(m_programFolder, m_dir.filePath(u"link"_s)));
        if (location) {
            QString path = *location;
            if (path.startsWith(u"{program}"_s))
                path.replace(0, 9, m_programFolder);
            path.replace(u"{link}"_s, m_dir.filePath(u"link"_s));
            path.replace(u"{other}"_s, m_dir.filePath(u"other"_s));
            path.replace(u"{gone}"_s, m_dir.filePath(u"gone"_s));
            if (path == u"{long}"_s) {
                path = m_programFolder;
                while (path.size() < 32768)
                    path += u"/."_s;
                path.truncate(32768);
            }
            m_location->value = path;
        }

        auto waiting = call(u"start"_s);
        turn();
        QVERIFY(!waiting.isReady());
        QStringList expected{u"feed "_s + (installed ? kInstalledFeed : kPortableFeed),
                             u"key "_s + kKey,
                             u"build 73"_s,
                             u"automatic checks off"_s,
                             u"dismissed callback"_s,
                             u"can-shutdown callback"_s,
                             u"shutdown-request callback"_s};
        if (!installed)
            expected.append(u"run-installer callback"_s);
        expected << u"start"_s << u"check with window"_s;
        QCOMPARE(m_updater->calls(), expected);
        QCOMPARE(m_updater->canShutdown()(), 1);
        if (!installed) {
            QCOMPARE(m_updater->runInstaller()(u"/downloads/Melodeck 1.5.2.zip"_s), 1);
            QCOMPARE(m_handedOver, QStringList{u"/downloads/Melodeck 1.5.2.zip"_s});
        }
    }

    void aRejectedKeyLeavesTheUpdaterUnconfigured()
    {
        m_updater->acceptsKey = false;
        MethodResult result = answer(u"start"_s);
        QCOMPARE(result,
                 MethodResult::error(u"configuration"_s, u"Invalid update signing identity"_s));
        QCOMPARE(m_updater->calls(), (QStringList{u"feed "_s + kPortableFeed, u"key "_s + kKey}));

        // The next start configures again, the choice of feed included.
        m_location->value = m_programFolder;
        result = answer(u"start"_s);
        QCOMPARE(result.code, u"configuration"_s);
        QCOMPARE(m_updater->calls().mid(2),
                 (QStringList{u"feed "_s + kInstalledFeed, u"key "_s + kKey}));

        m_service.reset();
        QVERIFY(!m_updater->calls().contains(u"clean-up"_s));
    }

    void aStartAfterARejectedKeyCanSucceed()
    {
        m_updater->acceptsKey = false;
        QCOMPARE(answer(u"start"_s).code, u"configuration"_s);
        m_updater->acceptsKey = true;
        auto waiting = call(u"start"_s);
        turn();
        QVERIFY(!waiting.isReady());
        QCOMPARE(m_updater->calls().count(u"start"_s), 1);
        m_service.reset();
        QCOMPARE(m_updater->calls().last(), u"clean-up"_s);
    }

    void aSecondStartIsBusyAndTheFirstIsHandledOnDismissal()
    {
        auto first = call(u"start"_s);
        turn();
        QVERIFY(!first.isReady());
        QCOMPARE(answer(u"start"_s), MethodResult::error(u"busy"_s, u"Updater is already open"_s));
        QVERIFY(!first.isReady());

        callFromAnotherThread(m_updater->dismissed());
        QCOMPARE(test::await(std::move(first)), MethodResult::success(u"handled"_s));
        QCOMPARE(m_updater->calls().count(u"check with window"_s), 1);
    }

    void aStartAfterADismissalOpensTheWindowAgainWithoutConfiguring()
    {
        auto first = call(u"start"_s);
        callFromAnotherThread(m_updater->dismissed());
        QCOMPARE(test::await(std::move(first)).value, QVariant(u"handled"_s));

        m_location->value = m_programFolder; // read once: the portable feed stays
        auto second = call(u"start"_s);
        turn();
        QVERIFY(!second.isReady());
        const QStringList calls = m_updater->calls();
        QCOMPARE(calls.count(u"start"_s), 1);
        QCOMPARE(calls.filter(u"feed "_s), QStringList{u"feed "_s + kPortableFeed});
        QCOMPARE(calls.count(u"check with window"_s), 2);
        QCOMPARE(calls.last(), u"check with window"_s);
    }

    void aDismissalWithNothingPendingChangesNothing()
    {
        auto first = call(u"start"_s);
        callFromAnotherThread(m_updater->dismissed());
        QCOMPARE(test::await(std::move(first)).value, QVariant(u"handled"_s));

        callFromAnotherThread(m_updater->dismissed());
        turn();
        // The stray notice answers no later call.
        auto second = call(u"start"_s);
        turn();
        QVERIFY(!second.isReady());
        callFromAnotherThread(m_updater->dismissed());
        QCOMPARE(test::await(std::move(second)).value, QVariant(u"handled"_s));
    }

    void aShutdownRequestClosesTheMainWindowAndLeavesTheCallUnanswered()
    {
        QGuiApplication::setQuitOnLastWindowClosed(false);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        auto waiting = call(u"start"_s);
        callFromAnotherThread(m_updater->shutdownRequest());
        QTRY_VERIFY(!m_window->isVisible());
        turn();
        QVERIFY(!waiting.isReady());
        m_service.reset();
        turn();
        QVERIFY(!waiting.isReady());
        QCOMPARE(m_updater->calls().last(), u"clean-up"_s);
    }

    void otherMethodsAreNotImplementedEveryTime_data()
    {
        QTest::addColumn<QString>("method");
        for (const QString &method :
             {u"check"_s, u"complete"_s, u"installState"_s, u"storeContext"_s, u"configuration"_s,
              u"Start"_s, u"start "_s, QString()})
            QTest::newRow(qPrintable(u'"' + method + u'"')) << method;
    }
    void otherMethodsAreNotImplementedEveryTime()
    {
        QFETCH(QString, method);
        QCOMPARE(answer(method).kind, MethodResult::Kind::NotImplemented);
        QCOMPARE(answer(method).kind, MethodResult::Kind::NotImplemented);
        QCOMPARE(m_updater->calls(), QStringList());
    }

    void theCleanUpCallsTheUpdatersBeforeItForgetsTheWindow()
    {
        NoticeRecorder recorder;
        m_window->installEventFilter(&recorder);
        auto waiting = call(u"start"_s);
        turn();
        // The updater may still say its window closed while it is cleaned up.
        m_updater->onCleanUp = [this] { callFromAnotherThread(m_updater->dismissed()); };
        m_service.reset();
        turn();
        QCOMPARE(recorder.notices, QList<QEvent::Type>{kUpdaterDismissedEvent});
        QVERIFY(!waiting.isReady());
        // The channel went with the service.
        QCOMPARE(answer(u"start"_s).kind, MethodResult::Kind::NotImplemented);
        QCOMPARE(m_updater->calls().count(u"clean-up"_s), 1);
    }

    void noticesAfterTheCleanUpGoNowhere()
    {
        NoticeRecorder recorder;
        m_window->installEventFilter(&recorder);
        auto waiting = call(u"start"_s);
        const auto dismissed = m_updater->dismissed();
        m_service.reset();
        callFromAnotherThread(dismissed);
        turn();
        QVERIFY(recorder.notices.isEmpty());
    }
};

QTEST_MAIN(UpdateChannelServiceTest)
#include "update_channel_service_test.moc"
