// The update card, the about panel's update row and the update action's dialogs, drawn
// offscreen over a root navigator.
#include "await.h"
#include "features/app_updates/app_updates_overrides.h"
#include "features/app_updates/application/app_install_notifier.h"
#include "features/app_updates/application/app_update_notifier.h"
#include "features/app_updates/application/app_update_providers.h"
#include "features/app_updates/application/linux_install_environment.h"
#include "features/app_updates/domain/app_update_errors.h"
#include "features/app_updates/screens/app_update_screens.h"
#include "features/auth/presentation/root_navigator.h"
#include "notifications/ports/home_attention_ports.h"
#include "qml_warnings.h"
#include "quick_items.h"
#include "screen_test_case.h"
#include "screen_view.h"
#include "test_host_view.h"
#include "test_registry.h"

#include <QFile>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTest>
#include <QtQuickTest/quicktest.h>

#include <deque>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

// Drives the update card, the settings row and the update dialogs offscreen against a scripted
// update source, then checks their texts, enabled states, geometry and screenshots. A test builds
// a fixture, shows the host QML, and either runs a check that takes the next scripted outcome or
// feeds an install status straight into the install notifier; after settling, it finds items by
// object name. Time comes from the registry's test clock, so a slow check or a running installer
// stays pending until the test advances that clock. The order is therefore fixed: script the
// outcome, start the check, settle, then look.
const AppVersionInfo kInstalled{u"1.4.2"_s, u"57"_s};

// The StackView publishes itself as the navigator while it lives and clears the key when
// destroyed. The fixture writes offer and panelWidth from C++, so those names must match the
// setProperty calls. The settingsFrame rectangle takes its height from the row inside it, which
// lets a test measure the row through its frame.
const QByteArray kHost = R"(
import QtQuick
import QtQuick.Controls
import Melodeck.Components
import Melodeck.AppUpdates

StackView {
    id: nav
    property var offer: null
    property real panelWidth: 560
    Component.onCompleted: NavigatorKey.navigator = nav
    Component.onDestruction: NavigatorKey.navigator = null
    initialItem: Rectangle {
        color: "#0D0D1A"
        Column {
            x: 24
            y: 24
            spacing: 24
            width: nav.panelWidth
            AppUpdateCard { update: nav.offer }
            Rectangle {
                objectName: "settingsFrame"
                width: parent.width
                height: settingsRow.height
                radius: 16
                color: Qt.rgba(1, 1, 1, 0.055)
                AppUpdateSettings { id: settingsRow; width: parent.width }
            }
        }
    }
}
)";

// The defaults describe a check that finishes at once and finds nothing. Tests fill this by
// position, so the field order matters: {std::nullopt, true, true} is no offer, failing, slow.
struct Outcome
{
    std::optional<AppUpdate> offer;
    bool fails = false;
    bool slow = false;
};

// Answers each check with the next scripted outcome.
class ScriptedSource final : public AppUpdateSource
{
public:
    explicit ScriptedSource(AppUpdatePlatform platform)
        : AppUpdateSource(platform, nullptr, nullptr, {})
    {
    }
    // The outcome is copied and popped before the coroutine can suspend, so a check started while
    // a slow one waits takes the next entry, not the same one. An empty queue answers with no
    // update.
    QCoro::Task<std::optional<AppUpdate>> check(AppVersionInfo) override
    {
        const Outcome outcome = outcomes.empty() ? Outcome{} : outcomes.front();
        if (!outcomes.empty())
            outcomes.pop_front();
        // The wait comes before the throw, so an outcome that is both slow and failing shows the
        // checking state first and fails only after 11 seconds of test time.
        if (outcome.slow)
            co_await clock->sleep(11s);
        if (outcome.fails)
            throw AppUpdateFormatError("down");
        co_return outcome.offer;
    }
    std::deque<Outcome> outcomes;
    // Borrowed from the fixture's registry and set in the fixture's constructor body. It must be
    // set before a slow outcome is played, because check() uses it without a null test.
    Clock *clock = nullptr;
};

struct ScreenFixture
{
    // The overrides are built while the registry is being constructed, before installs and view
    // exist. That works because the lambdas only capture this and use members when a provider is
    // read. The clock belongs to the registry, so it can be handed to the source only in the body.
    explicit ScreenFixture(AppUpdatePlatform platform = AppUpdatePlatform::windows,
                           bool versionLoads = true)
        : source(std::make_shared<ScriptedSource>(platform)),
          registry(overrides(platform, versionLoads))
    {
        source->clock = &registry.clock;
    }

    std::vector<Override> overrides(AppUpdatePlatform platform, bool versionLoads)
    {
        std::vector<Override> list = appUpdatesScreensProviderOverrides();
        for (Override &override : appOverrides(platform, versionLoads))
            list.push_back(std::move(override));
        return list;
    }
    // Several of these lambdas capture the fixture's address, so a fixture must stay where it was
    // built and not be copied or moved.
    std::vector<Override> appOverrides(AppUpdatePlatform platform, bool versionLoads)
    {
        return {appUpdatePlatformProvider.overrideWithValue(platform),
                appVersionInfoProvider.overrideWith([versionLoads](Ref &ref) {
                    return std::make_unique<FutureNotifier<AppVersionInfo>>(
                        ref, [versionLoads](Ref &r) -> QCoro::Task<AppVersionInfo> {
                            if (!versionLoads) {
                                Clock &clock = r.clock();
                                // A thousand hours on the test clock keeps the version loading for
                                // a whole test, as the tests advance it by 12 seconds at most.
                                co_await clock.sleep(std::chrono::hours(1000));
                            }
                            co_return kInstalled;
                        });
                }),
                appUpdateSourceProvider.overrideWith(
                    [this](Ref &) { return std::static_pointer_cast<AppUpdateSource>(source); }),
                // Started from an AppImage, so a Linux copy can put a release in place.
                linuxInstallEnvironmentProvider.overrideWith([this](Ref &) {
                    // Starts from the real environment and sets only APPIMAGE, so the path points
                    // into the fixture's temporary folder even when the tests themselves run from
                    // an AppImage.
                    LinuxInstallEnvironment system = LinuxInstallEnvironment::system();
                    system.environment.insert(u"APPIMAGE"_s, appImage());
                    return system;
                }),
                // An installer that runs until the test ends.
                appUpdateInstallerProvider.overrideWith([this](Ref &ref) -> AppUpdateInstaller {
                    Clock *clock = &ref.clock();
                    return [this, clock](AppUpdate) -> QCoro::Task<QString> {
                        // QCoro tasks start eagerly, so the count rises as soon as the installer
                        // is called, not when it finishes. The captures are used only before the
                        // coroutine suspends.
                        ++installs;
                        co_await clock->sleep(std::chrono::hours(1000));
                        co_return u"handled"_s;
                    };
                })};
    }

    // The view must load first, since the navigator needs its engine and panelWidth needs its root
    // object. The window is always 640 wide; width sets only the panel inside it. Callers must
    // stop on false, as there may be no root object to use.
    bool show(int width = 560)
    {
        if (!showScreenQml(view, *registry.container, kHost, u"AppUpdatesHost.qml"_s, {640, 720}))
            return false;
        registry.container->read(rootNavigatorProvider)->setEngine(view.engine());
        view.rootObject()->setProperty("panelWidth", width);
        return true;
    }
    // Expects an empty outcome queue, otherwise the check would take an older entry. The result is
    // copied into the host's offer property once, so later changes in the notifier do not reach
    // that property by themselves.
    void offer(const AppUpdate &update)
    {
        source->outcomes.push_back({update});
        await(updates().check(true));
        view.rootObject()->setProperty("offer", updates().updateValue());
        settle();
    }
    // Pending provider work runs first because it can change QML properties; the polish wait then
    // lets the layout catch up, so sizes and positions read afterwards are current.
    void settle()
    {
        registry.settle();
        QQuickTest::qWaitForPolish(&view);
    }
    AppUpdateNotifier &updates() { return registry.container->notifier(appUpdateProvider); }
    AppInstallNotifier &install() { return registry.container->notifier(appInstallProvider); }
    QQuickItem *item(const char *name)
    {
        // Dialogs live in the window's overlay, beside the root.
        return findVisibleItem(view.contentItem(), QString::fromLatin1(name));
    }
    // A missing item gives a marker instead of an empty string, so a failed comparison tells an
    // absent item from one with no text.
    QString text(const char *name)
    {
        QQuickItem *found = item(name);
        return found ? found->property("text").toString() : u"<missing>"_s;
    }
    // QQuickItem::isEnabled() also takes disabled parents into account. A missing item counts as
    // not enabled, so a negated check alone does not prove that the button is there.
    bool enabled(const char *name)
    {
        QQuickItem *found = item(name);
        return found && found->isEnabled();
    }
    void shot(const QString &name) { saveScreenshot(view.grabWindow(), name); }
    // Creates an empty file on first use, so APPIMAGE names a path that exists; later calls return
    // the same path.
    QString appImage()
    {
        const QString path = folder.filePath(u"Melodeck.AppImage"_s);
        QFile file(path);
        if (!file.exists() && file.open(QIODevice::WriteOnly))
            file.close();
        return path;
    }
    // Fully faded in: every item up to the window's is opaque.
    bool opaque(const char *name)
    {
        QQuickItem *found = item(name);
        // Opacity is stored per item and not inherited as a value: a dialog at 1.0 inside a popup
        // at 0.5 is still fading, so the whole parent chain is checked.
        for (QQuickItem *at = found; at; at = at->parentItem()) {
            if (at->opacity() < 1.0)
                return false;
        }
        return found != nullptr;
    }

    // Declaration order matters. Members are destroyed in reverse, so the view goes before the
    // registry its QML reads from, and the registry before the source and folder its overrides
    // use.
    QTemporaryDir folder;
    std::shared_ptr<ScriptedSource> source;
    TestRegistry registry;
    int installs = 0;
    ScreenView view;
};

// Newer than kInstalled in both version and build: 1.9.0 against 1.4.2, 90 against 57.
const AppUpdate kOffer{AppUpdatePlatform::windows, u"1.9.0"_s, 90};

} // namespace

class AppUpdateScreensTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        setUpScreenTests();
        registerAppUpdatesQmlHolders();
    }
    void init() { qmlWarnings().clear(); }
    // Runs after each test and each data row, once the local fixture is gone, so QML warnings
    // raised during teardown count too. Joining the list puts the warning texts into the failure
    // message.
    void cleanup() { QCOMPARE(qmlWarnings().join(u'\n'), QString()); }

    void theCardOffersUpdateLaterAndSkip()
    {
        ScreenFixture f;
        QVERIFY(f.show());
        f.offer(kOffer);
        QCOMPARE(f.text("appUpdateTitle"), u"Melodeck 1.9.0 is available"_s);
        QCOMPARE(f.text("appUpdateInstalled"), u"Installed: 1.4.2 (57)"_s);
        QVERIFY(f.enabled("app-update-open") && f.enabled("app-update-later") &&
                f.enabled("app-update-skip"));
        QVERIFY(!f.item("appUpdateDownloading"));
        f.shot(u"app_update_card_offered.png"_s);

        // The status map goes directly to the install notifier, so no installer runs. 50 of 200 is
        // a quarter downloaded; only the open button is locked meanwhile.
        f.install().accept(
            {{u"status"_s, u"downloading"_s}, {u"downloaded"_s, 50}, {u"total"_s, 200}});
        f.settle();
        QVERIFY(f.item("appUpdateDownloading"));
        QVERIFY(!f.enabled("app-update-open"));
        QVERIFY(f.enabled("app-update-later") && f.enabled("app-update-skip"));
        f.shot(u"app_update_card_downloading.png"_s);

        f.install().accept({{u"status"_s, u"ready"_s}});
        f.settle();
        QCOMPARE(f.item("app-update-open")->property("label").toString(), u"Restart"_s);
        QCOMPARE(f.text("appUpdateDescription"),
                 u"The update is downloaded. Restart Melodeck to finish installing it."_s);
        f.shot(u"app_update_card_ready.png"_s);
    }

    void whileOpeningEveryCardButtonIsDisabled()
    {
        ScreenFixture f;
        QVERIFY(f.show());
        f.offer(kOffer);
        // The scripted installer does not return during the test, so the opening state holds
        // steady for the checks below.
        QTest::mouseClick(&f.view, Qt::LeftButton, {}, centreOf(f.item("app-update-open")));
        QTRY_VERIFY(f.updates().isOpening());
        f.settle();
        QCOMPARE(f.installs, 1);
        QVERIFY(!f.enabled("app-update-open") && !f.enabled("app-update-later") &&
                !f.enabled("app-update-skip"));
        // The window takes no input: the blocking route refuses Escape.
        QVERIFY(f.item("appUpdateBlockingBox"));
        QTest::keyClick(&f.view, Qt::Key_Escape);
        f.settle();
        QVERIFY(f.item("appUpdateBlockingBox"));
        f.shot(u"app_update_card_opening.png"_s);
    }

    void beforeTheVersionLoadsThereIsNoInstalledLine()
    {
        ScreenFixture f(AppUpdatePlatform::windows, false);
        QVERIFY(f.show());
        // The source's check() takes the installed version, which does not arrive here, so the
        // offer is put into the host by hand as a map instead of through f.offer().
        f.view.rootObject()->setProperty("offer", QVariantMap{{u"platform"_s, u"windows"_s},
                                                              {u"version"_s, u"1.9.0"_s},
                                                              {u"build"_s, 90},
                                                              {u"id"_s, kOffer.id()}});
        f.settle();
        QVERIFY(f.item("appUpdateCard"));
        QVERIFY(!f.item("appUpdateInstalled"));
    }

    void laterAndSkipHideTheCardsOffer()
    {
        ScreenFixture f;
        QVERIFY(f.show());
        f.offer(kOffer);
        QTest::mouseClick(&f.view, Qt::LeftButton, {}, centreOf(f.item("app-update-skip")));
        // The notifier is asked because the host's offer property is set only by the fixture and
        // does not follow a skip.
        QTRY_VERIFY(!f.updates().visible());
        // The row still offers the skipped release.
        QCOMPARE(f.text("appUpdateStatusText"), u"Melodeck 1.9.0 is available"_s);
        QCOMPARE(f.item("appUpdateButton")->property("label").toString(), u"Update"_s);
    }

    // The status column also steers the test body, which picks its setup by that string; for
    // downloading and ready it is sent to the install notifier as it stands.
    void theSettingsRowFollowsTheCheck_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("buttonEnabled");
        QTest::newRow("idle") << u"idle"_s
                              << u"Check whether a newer version of Melodeck is available."_s
                              << u"Check for updates"_s << true;
        QTest::newRow("checking") << u"checking"_s << u"Checking for updates…"_s
                                  << u"Check for updates"_s << false;
        QTest::newRow("available")
            << u"available"_s << u"Melodeck 1.9.0 is available"_s << u"Update"_s << true;
        QTest::newRow("up to date")
            << u"upToDate"_s << u"Melodeck is up to date."_s << u"Check for updates"_s << true;
        QTest::newRow("unavailable")
            << u"unavailable"_s << u"Updates could not be checked. Try again later."_s
            << u"Check for updates"_s << true;
        QTest::newRow("downloading")
            << u"downloading"_s << u"Downloading the update…"_s << u"Update"_s << false;
        QTest::newRow("ready") << u"ready"_s
                               << u"The update is downloaded. Restart Melodeck to finish "
                                  "installing it."_s
                               << u"Restart"_s << true;
    }
    void theSettingsRowFollowsTheCheck()
    {
        QFETCH(QString, status);
        QFETCH(QString, message);
        QFETCH(QString, button);
        QFETCH(bool, buttonEnabled);
        // Each row runs four times, for two widths and two text scales, with a fresh fixture each
        // time so no state carries over.
        for (const int width : {640, 400}) {
            for (const double scale : {1.0, 1.5}) {
                ScreenFixture f;
                f.registry.desktopAccessibility->set({true, scale});
                QVERIFY(f.show(width - 48));
                if (status == u"checking"_s) {
                    f.source->outcomes.push_back({std::nullopt, false, true});
                    // Not awaited, because the check cannot finish until the clock moves; the row
                    // is examined while it is pending.
                    f.updates().check(true);
                } else if (status == u"available"_s || status == u"downloading"_s ||
                           status == u"ready"_s) {
                    f.offer(kOffer);
                } else if (status == u"upToDate"_s) {
                    // With nothing scripted, the source answers with no update, which gives the up
                    // to date status.
                    await(f.updates().check(true));
                } else if (status == u"unavailable"_s) {
                    f.source->outcomes.push_back({std::nullopt, true});
                    await(f.updates().check(true));
                }
                if (status == u"downloading"_s || status == u"ready"_s)
                    f.install().accept({{u"status"_s, status}});
                f.settle();
                QCOMPARE(f.text("appUpdateStatusText"), message);
                QQuickItem *action = f.item("appUpdateButton");
                QVERIFY(action);
                QCOMPARE(action->property("label").toString(), button);
                QCOMPARE(action->isEnabled(), buttonEnabled);
                QQuickItem *text = f.item("appUpdateStatusText");
                // The button drops below the text in a narrow window or above a scale of 18/14,
                // about 1.29. So 640 at 1.0 stays side by side, while 640 at 1.5 and 400 at either
                // scale stack. The width compared is the window-like 640 or 400, not the panel's
                // 592 or 352.
                const bool stacked = width < 520 || scale > 18.0 / 14.0;
                const QPointF buttonAt = action->mapToItem(nullptr, {0, 0});
                const QPointF textAt = text->mapToItem(nullptr, {0, 0});
                // Both positions are in scene coordinates. One pixel of slack absorbs rounding:
                // text at y 100 with height 20 counts as above a button whose top lies past 119.
                QCOMPARE(buttonAt.y() > textAt.y() + text->height() - 1, stacked);
                f.shot(u"app_update_settings_%1_%2_%3.png"_s.arg(status).arg(width).arg(
                    scale > 1 ? u"large"_s : u"normal"_s));
                if (status == u"checking"_s) {
                    // Twelve seconds passes the source's 11-second wait, so the pending check ends
                    // before the fixture is destroyed.
                    f.registry.clock.advance(12s);
                    f.settle();
                }
            }
        }
    }

    void theRowKeepsItsHeightAsTheMessageChanges()
    {
        ScreenFixture f;
        QVERIFY(f.show(352));
        // Slow and failing together let one check show two messages in turn. The panel is 352
        // wide, the narrow stacked case.
        f.source->outcomes.push_back({std::nullopt, true, true});
        auto checking = f.updates().check(true);
        f.settle();
        QQuickItem *frame = f.item("settingsFrame");
        // Copied as a number, since the frame item is live and its height would follow the second
        // message.
        const qreal checkingHeight = frame->height();
        QCOMPARE(f.text("appUpdateStatusText"), u"Checking for updates…"_s);
        f.registry.clock.advance(12s);
        await(std::move(checking));
        f.settle();
        QCOMPARE(f.text("appUpdateStatusText"),
                 u"Updates could not be checked. Try again later."_s);
        QCOMPARE(frame->height(), checkingHeight);
        QVERIFY(f.enabled("appUpdateButton"));
    }

    void aLinuxUpdateAsksFirstThenShowsItsProgress()
    {
        ScreenFixture f(AppUpdatePlatform::linux);
        QVERIFY(f.show());
        f.offer(AppUpdate{AppUpdatePlatform::linux, u"1.9.0"_s, 90});
        QTest::mouseClick(&f.view, Qt::LeftButton, {}, centreOf(f.item("app-update-open")));
        // Waits for the fade to end before the screenshot and the Return key that accepts the
        // dialog.
        QTRY_VERIFY(f.opaque("appUpdateConfirmDialog"));
        f.settle();
        f.shot(u"app_update_confirm_dialog.png"_s);
        QTest::keyClick(&f.view, Qt::Key_Return);
        QTRY_VERIFY(f.opaque("appUpdateProgressDialog"));
        f.install().accept(
            {{u"status"_s, u"downloading"_s}, {u"downloaded"_s, 30}, {u"total"_s, 100}});
        f.settle();
        QCOMPARE(f.text("appUpdateProgressText"), u"Downloading the update…"_s);
        QVERIFY(f.item("appUpdateCancel"));
        f.shot(u"app_update_progress_dialog.png"_s);
        // Escape must not dismiss the progress dialog; leaving is offered through its cancel
        // button, which disappears once installing begins.
        QTest::keyClick(&f.view, Qt::Key_Escape);
        f.settle();
        QVERIFY(f.item("appUpdateProgressDialog"));
        f.install().accept({{u"status"_s, u"installing"_s}});
        f.settle();
        QCOMPARE(f.text("appUpdateProgressText"), u"Installing the update…"_s);
        QVERIFY(!f.item("appUpdateCancel"));
    }

    // The homes' digest shows the card of the offered update under its id, and nothing once
    // it is put off till later.
    void theHomeDigestGetsTheCardOfTheOffer()
    {
        ScreenFixture f;
        QVERIFY(f.show());
        ProviderContainer &container = *f.registry.container;
        // Holding the subscription keeps the provider listened to for the whole test. The callback
        // is empty because the values are read directly.
        auto slot = container.listen(homeAttentionUpdateProvider, [](auto &, auto &) {});
        QVERIFY(!container.read(homeAttentionUpdateProvider));
        f.offer(kOffer);
        const auto offered = container.read(homeAttentionUpdateProvider);
        QVERIFY(offered);
        QCOMPARE(offered->id, kOffer.id());
        QCOMPARE(offered->update, f.updates().updateValue());
        QCOMPARE(offered->card, appUpdatesScreenUrl(u"AppUpdateCard"_s));
        await(f.updates().later(kOffer));
        f.settle();
        QVERIFY(!container.read(homeAttentionUpdateProvider));
    }

    void nothingShowsWithoutUpdateSupport()
    {
        ScreenFixture f(AppUpdatePlatform::unsupported);
        QVERIFY(f.show());
        // The offer is forced into the host so that the card's absence comes from the unsupported
        // platform and not from a null offer.
        f.view.rootObject()->setProperty(
            "offer", QVariantMap{{u"platform"_s, u"windows"_s}, {u"version"_s, u"1.9.0"_s}});
        f.settle();
        QVERIFY(!f.item("appUpdateCard"));
        QVERIFY(!f.item("appUpdateSettings"));
    }
};

QTEST_MAIN(AppUpdateScreensTest)
#include "test_app_update_screens.moc"
