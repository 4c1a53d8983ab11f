/*
 * Runs the main screen's QML in a window against a provider container with faked network replies
 * and placeholder screens, and checks which layout, tab or pushed page shows at given window
 * sizes. A test builds a ShellScreenFixture, calls show() with a root URL and a size, then acts
 * through the state object's invokable methods, real mouse clicks, the shell navigator or a
 * resize. Results are read back from items found by object name and from the state's properties,
 * with the QTRY macros where a change arrives after a later frame or an animation. The fixture
 * must be complete before show(), since overrides, session and replies have to be in place when
 * the QML loads. Warnings collected from QML during a test fail it in cleanup().
 */
#include "../features/auth/auth_fixture.h"
#include "components/app_toast_notifier.h"
#include "components/page_preparation.h"
#include "features/auth/application/auth_overrides.h"
#include "features/auth/presentation/root_navigator.h"
#include "idle_frames.h"
#include "localization/translator.h"
#include "qml_warnings.h"
#include "quick_items.h"
#include "screen_test_case.h"
#include "screen_view.h"
#include "settle.h"
#include "shell/main_screen/shell_navigator.h"
#include "shell/ports/account_port.h"
#include "shell/ports/chat_port.h"
#include "shell/ports/import_port.h"
#include "shell/ports/notifications_port.h"
#include "shell/ports/setlists_port.h"
#include "shell/shell_overrides.h"
#include "test_host_view.h"

#include <QJSValue>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;

namespace {

// The main screen of a signed-in user, with unread chats, in an offscreen window; every
// later area is its placeholder.
struct ShellScreenFixture
{
    // The defaults leave the chats badge lit and the notifications badge dark. Overrides go in
    // while the auth member is constructed; the session and the reply for the user follow in the
    // body, before show() can load a screen that asks for them.
    explicit ShellScreenFixture(int chatUnread = 3, int inboxUnseen = 0,
                                std::vector<Override> extra = {})
        : auth(true, withCounts(std::move(extra), chatUnread, inboxUnseen))
    {
        auth.storeSession();
        auth.service.on(u"GET"_s, u"/user/me"_s,
                        FakeReply::json(200, envelope(userJson(u"Ana"_s, u"Lopez"_s, u"en"_s,
                                                               u"303CFB-A950FB"_s))));
    }
    // The window with its QML engine goes first, while the container that its screens read is
    // still alive. The declaration order of auth and view gives the same sequence, so keep view
    // after auth if the members are rearranged.
    ~ShellScreenFixture() { view.reset(); }

    // Takes the list by value, so the caller's extra overrides are moved in and the two counts are
    // appended behind them.
    static std::vector<Override> withCounts(std::vector<Override> overrides, int chatUnread,
                                            int inboxUnseen)
    {
        overrides.push_back(chatUnreadCountProvider.overrideWithValue(chatUnread));
        overrides.push_back(inboxUnseenCountProvider.overrideWithValue(inboxUnseen));
        return overrides;
    }

    // Loads the root into a fresh window. The navigator gets the engine before the screen loads,
    // so a page pushed while loading already has one to be created with.
    void show(const QString &root, int width, int height)
    {
        view = std::make_unique<ScreenView>();
        // The start screen tells the root navigator its engine in the program.
        auth.registry.container->read(rootNavigatorProvider)->setEngine(view->engine());
        // The container owns the notifier. Without this mark the QML engine could take a
        // parentless object handed to it for its own and delete it at garbage collection.
        QQmlEngine::setObjectOwnership(&auth.registry.container->notifier(appToastProvider),
                                       QQmlEngine::CppOwnership);
        QVERIFY(showScreen(*view, *auth.registry.container, QUrl(root), {width, height}));
    }
    // Waits for the layout to come to rest, so geometry read right after a resize belongs to the
    // new size.
    void resize(int width, int height)
    {
        view->resize(width, height);
        QVERIFY(waitUntilSettled(*view));
    }
    // A null item ends the helper before its centre is computed, so a wrong object name shows up
    // as a failed check and not as a crash. The click goes through the window, so whatever lies on
    // top at that point receives it.
    void click(QQuickItem *item)
    {
        QVERIFY(item);
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, centreOf(item));
        settle();
    }
    // Searches below the root object only. The toast test searches from the window's content item
    // instead, which also covers items outside the root.
    QQuickItem *find(const QString &name) const { return findItem(view->rootObject(), name); }
    // The state is a plain QObject found by its objectName at any depth, so it is looked up with
    // findChild and not with the item search.
    QObject *state() const
    {
        return view->rootObject()->findChild<QObject *>(u"mainScreenState"_s);
    }
    // Calls an invokable method of the state by name. A misspelt name or an argument of the wrong
    // type makes invokeMethod return false and fails the check; this is why ids are passed as
    // qint64 and tabs as int.
    void call(const char *method, QGenericArgument first = QGenericArgument(),
              QGenericArgument second = QGenericArgument())
    {
        QVERIFY(QMetaObject::invokeMethod(state(), method, first, second));
        settle();
    }
    void settle() { QVERIFY(settleRegistry(auth.registry, &auth.service)); }
    void screenshot(const QString &name)
    {
        QVERIFY(waitUntilSettled(*view)); // animations settle
        saveScreenshot(view->grabWindow(), name);
    }

    AuthFixture auth;
    std::unique_ptr<QQuickView> view;
};

// MELODECK_SOURCE_DIR is joined to its neighbours as a string literal, so the build must define it
// with quotes, and the test needs the source tree at that path when it runs.
const QString kRoot =
    QStringLiteral("file://" MELODECK_SOURCE_DIR "/tests/shell/ShellTestRoot.qml");

} // namespace

// Qt Test runs the private slots as tests, with init() before and cleanup() after each data row. A
// slot ending in _data supplies the rows for the slot of the same name without the suffix.
class MainScreenTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        setUpScreenTests({u"/Melodeck/Shell/"_s, u"ShellTestRoot"_s});
        registerAuthQmlHolders();
        Translator::instance().setLocale(AppLocale::english());
    }
    void cleanupTestCase() { uninstallQmlWarningCollector(); }
    // Empties the shared list, so a warning left by an earlier row is not charged to the next one.
    void init() { qmlWarnings().clear(); }
    // The locale is restored first because a failing QCOMPARE returns at once and would leave the
    // next test in another language. The test's local fixture is already destroyed here, so
    // warnings raised while its window closes count too.
    void cleanup()
    {
        Translator::instance().setLocale(AppLocale::english());
        QCOMPARE(qmlWarnings().join(u'\n'), QString());
    }

    void largeShellShowsEachTab()
    {
        // Three unread chats and no unseen notifications: the first badge dot below must show and
        // the second must not.
        ShellScreenFixture f(3, 0);
        f.show(kRoot, 1280, 720);
        QTRY_VERIFY(f.find(u"largeScreenAppShell"_s));
        QTRY_VERIFY(f.find(u"desktopHomePlaceholder"_s));
        // The user comes from the faked reply and arrives some time after the shell appears, hence
        // the retrying check.
        QTRY_COMPARE(f.state()->property("user").toMap().value(u"loaded"_s).toBool(), true);
        auto *chats = f.find(u"chatsButton"_s);
        auto *notifications = f.find(u"notificationsButton"_s);
        QCOMPARE(findItem(chats, u"badgeDot"_s)->isVisible(), true);
        QCOMPARE(findItem(notifications, u"badgeDot"_s)->isVisible(), false);
        f.screenshot(u"shell_large_home.png"_s);

        // A request reaches the songs workspace once, after the frame.
        f.call("openSongByIdEntryPoint", Q_ARG(qint64, 42));
        auto *songs = f.find(u"songsWorkspacePlaceholder"_s);
        QVERIFY(songs);
        // Retry until the request has arrived, then compare the count exactly: a second delivery
        // of the same request would make it 2.
        QTRY_COMPARE(songs->property("lastRequest").toString(), u"Opening song 42"_s);
        QCOMPARE(songs->property("handledCount").toInt(), 1);
        // Every tab but home is inset; 32 on a 1280-wide content area.
        QCOMPARE(f.find(u"tab1"_s)->x(), 32.0);
        QCOMPARE(f.find(u"tab0"_s)->x(), 0.0);
        f.screenshot(u"shell_large_songs.png"_s);

        // Home and songs (0 and 1) were shown above, and 4 is reached below through the
        // organisations entry point. Chats must stay last, because the checks after the loop look
        // at the highlight it leaves behind.
        const QList<std::pair<int, QString>> tabs{{2, u"sets"_s},
                                                  {3, u"songbooks"_s},
                                                  {5, u"import"_s},
                                                  {6, u"notifications"_s},
                                                  {7, u"chats"_s}};
        for (const auto &[tab, name] : tabs) {
            f.call("selectTab", Q_ARG(int, tab));
            f.screenshot(u"shell_large_"_s + name + u".png"_s);
        }
        // Still 1 after the tour of the other tabs: leaving the songs workspace does not hand it
        // the old request again.
        QCOMPARE(songs->property("handledCount").toInt(), 1);
        // Chats on show: no top tab is highlighted, the chats button is.
        QCOMPARE(f.find(u"topTabs"_s)->property("selectedValue").toInt(), -1);
        QCOMPARE(findItem(chats, u"underline"_s)->opacity(), 1.0);

        f.call("openOrganizationsWorkspaceWithoutInvitation");
        QTRY_VERIFY(f.find(u"organizationsSectionPlaceholder"_s));
        // The name is put together from the first and last name in the fixture's reply.
        QTRY_COMPARE(f.find(u"signedInName"_s)->property("text").toString(), u"Ana Lopez"_s);
        f.screenshot(u"shell_large_account.png"_s);
    }

    // A toast drops in below the top bar, not over the navigation; also over a page pushed
    // on top of the main screen.
    void toastsKeepClearOfTheTopBar()
    {
        ShellScreenFixture f(0, 0);
        f.show(kRoot, 1280, 720);
        QTRY_VERIFY(f.find(u"largeScreenAppShell"_s));
        QQuickItem *bar = f.find(u"topBar"_s);
        // The bar's lower edge in scene coordinates, so it can be compared with a toast card that
        // has a different parent.
        const qreal barBottom = bar->mapToScene(QPointF(0, bar->height())).y();
        auto &toasts = f.auth.registry.container->notifier(appToastProvider);
        toasts.showErrorToast(u"Could not save the song"_s);
        QTRY_VERIFY(findVisibleItem(f.view->contentItem(), u"toastCard"_s));
        QQuickItem *card = findVisibleItem(f.view->contentItem(), u"toastCard"_s);
        // The card animates into place, so its position is retried until it rests 12 below the
        // bar.
        QTRY_COMPARE(card->mapToScene(QPointF(0, 0)).y(), barBottom + 12);
        f.screenshot(u"shell_toast_below_top_bar.png"_s);

        RootNavigator().push(f.find(u"rootNavigator"_s),
                             QUrl(u"qrc:/Melodeck/Shell/ComingScreen.qml"_s), {});
        toasts.showSuccessToast(u"Song copied"_s);
        // Waiting for the new text first makes sure that the card measured next belongs to the
        // second toast and is not the first one still on show.
        QTRY_COMPARE(
            findVisibleItem(f.view->contentItem(), u"toastMessage"_s)->property("text").toString(),
            u"Song copied"_s);
        // Looked up afresh, since the earlier pointer may belong to a card that has gone.
        card = findVisibleItem(f.view->contentItem(), u"toastCard"_s);
        QTRY_COMPARE(card->mapToScene(QPointF(0, 0)).y(), barBottom + 12);
    }

    void wordmarkFollowsTheWindowWidth()
    {
        ShellScreenFixture f;
        // 979 and 980 are the two sides of the switch: one pixel more brings the wordmark in and
        // widens the gap beside the brand from 18 to 34.
        f.show(kRoot, 979, 700);
        QTRY_VERIFY(f.find(u"brand"_s));
        QTRY_COMPARE(f.find(u"wordmark"_s)->width(), 0.0);
        QCOMPARE(f.find(u"brandGap"_s)->implicitWidth(), 18.0);
        f.resize(980, 700);
        QTRY_VERIFY(f.find(u"wordmark"_s)->width() > 50);
        QCOMPARE(f.find(u"brandGap"_s)->implicitWidth(), 34.0);
        // The bar's content stays 1320 wide on very wide windows.
        f.resize(1600, 800);
        QTRY_COMPARE(f.find(u"topBarContent"_s)->width(), 1320.0);
    }

    void aShortWideWindowShowsTheLargeShellButPushesLikeAPhone()
    {
        ShellScreenFixture f;
        // The width is enough for the large shell, but the height of 580 still counts as
        // phone-sized. So switching from home to tab 1 raises the selection reset counter to 1,
        // and opening a song pushes a viewer where the 1280 by 720 window uses the songs
        // workspace.
        f.show(kRoot, 1100, 580);
        QTRY_VERIFY(f.find(u"largeScreenAppShell"_s));
        f.call("selectTab", Q_ARG(int, 1));
        QCOMPARE(f.state()->property("selectionResetSignal").toInt(), 1);
        f.call("openSongByIdEntryPoint", Q_ARG(qint64, 42));
        QTRY_VERIFY(f.find(u"songViewerPlaceholder"_s));
        f.screenshot(u"shell_short_wide_song_viewer.png"_s);
        // The push transition must be over before the click, because the click is aimed at where
        // the back button is at that moment.
        QTRY_COMPARE(f.find(u"rootNavigator"_s)->property("busy").toBool(), false);
        f.click(findItem(f.find(u"songViewerPlaceholder"_s), u"comingBackButton"_s));
        // Depth 1 is the main screen alone, so the viewer has been popped.
        QTRY_COMPARE(f.find(u"rootNavigator"_s)->property("depth").toInt(), 1);
    }

    void phoneLayoutShowsEachTab()
    {
        ShellScreenFixture f(3, 2);
        f.show(kRoot, 420, 860);
        QTRY_VERIFY(f.find(u"mobileScaffold"_s));
        QTRY_VERIFY(f.find(u"mobileDashboardPlaceholder"_s));
        QTRY_COMPARE(f.state()->property("user").toMap().value(u"loaded"_s).toBool(), true);
        f.screenshot(u"shell_phone_home.png"_s);
        // These are tab numbers in the order of the bottom bar, where 3 stands before 2.
        const QList<std::pair<int, QString>> tabs{
            {1, u"songs"_s}, {3, u"songbooks"_s}, {2, u"sets"_s}, {4, u"account"_s}};
        for (const auto &[tab, name] : tabs) {
            f.click(f.find(u"navItem"_s + QString::number(tab)));
            QTRY_COMPARE(f.state()->property("selectedTab").toInt(), tab);
            f.screenshot(u"shell_phone_"_s + name + u".png"_s);
        }
        // Phone-sized: each switch clears the selection, which the tab shows once.
        QTRY_COMPARE(f.find(u"setsPlaceholder"_s)->property("lastRequest").toString(),
                     u"Selection cleared"_s);
        // Phone-sized windows push the viewer for a song.
        f.call("openSongByIdEntryPoint", Q_ARG(qint64, 7));
        QTRY_VERIFY(f.find(u"songViewerPlaceholder"_s));
        f.screenshot(u"shell_phone_song_viewer.png"_s);
    }

    void unopenedTabScreensAreCompiledOnceTheMainScreenShows_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("large");
        QTest::newRow("large") << QSize(1280, 720) << true;
        QTest::newRow("phone") << QSize(420, 860) << false;
    }

    // Home is made at once; the screens of the other tabs of the layout on show are compiled
    // after its first frame, none made, so each tab's first open finds its types loaded: also
    // the songs tab's import area, which the import area lends it by address.
    void unopenedTabScreensAreCompiledOnceTheMainScreenShows()
    {
        QFETCH(QSize, size);
        QFETCH(bool, large);
        // The import area lends its card by URL through this port. Overriding the port with a
        // known URL lets the test ask the engine for exactly that page at the end.
        ImportPort import;
        import.songsImportActivityCard = shellScreenUrl(u"ImportHistoryPlaceholder"_s);
        ShellScreenFixture f(3, 0, {importPortProvider.overrideWithValue(import)});
        f.show(kRoot, size.width(), size.height());
        QTRY_VERIFY(f.find(large ? u"desktopHomePlaceholder"_s : u"mobileDashboardPlaceholder"_s));
        QQmlEngine &engine = *f.view->engine();
        // Asks the state which screen a tab uses in the given layout. The URL stays empty if the
        // tab has none there.
        const auto screen = [&](int tab) {
            QUrl url;
            QMetaObject::invokeMethod(f.state(), "tabScreen", Q_RETURN_ARG(QUrl, url),
                                      Q_ARG(int, tab), Q_ARG(bool, large));
            return url;
        };
        // Starts at 1 because home is created directly. Tabs without a screen in this layout are
        // skipped, so the same loop serves both rows.
        for (int tab = 1; tab < 8; ++tab) {
            const QUrl url = screen(tab);
            if (url.isEmpty())
                continue;
            // Preparation happens after the first frame, so there may be no prepared page yet; the
            // null test has to come before isReady().
            QTRY_VERIFY2(preparedPage(engine, url) && preparedPage(engine, url)->isReady(),
                         qPrintable(url.toString()));
            // The tab's slot has no item yet: the screen is compiled but not created.
            QVERIFY(!f.find(u"tab"_s + QString::number(tab))->property("item").value<QObject *>());
        }
        QVERIFY(!preparedPage(engine, screen(0)));
        QTRY_VERIFY(preparedPage(engine, import.songsImportActivityCard) &&
                    preparedPage(engine, import.songsImportActivityCard)->isReady());
    }

    void theTabOnShowStaysAcrossTheLayoutSwitch_data()
    {
        // One row for each tab from 0 to 7, including those the phone's bottom bar has no button
        // for, such as import (5) and chats (7).
        QTest::addColumn<int>("tab");
        for (int tab = 0; tab < 8; ++tab)
            QTest::addRow("tab %d", tab) << tab;
    }

    // Narrowed to a phone's width and widened again, the window keeps showing the tab it
    // showed, in the form of each layout.
    void theTabOnShowStaysAcrossTheLayoutSwitch()
    {
        QFETCH(int, tab);
        ShellScreenFixture f;
        f.show(kRoot, 1280, 720);
        QTRY_VERIFY(f.find(u"largeScreenAppShell"_s));
        f.call("selectTab", Q_ARG(int, tab));
        const QString name = u"tab"_s + QString::number(tab);
        // A tab counts as shown when its slot is visible and holds a page with a real height; a
        // page that is loaded but collapsed to nothing does not. The slot is found anew on each
        // call, so the test holds no pointer across a layout switch.
        const auto shown = [&] {
            QQuickItem *slot = f.find(name);
            auto *page = slot ? slot->property("item").value<QQuickItem *>() : nullptr;
            return slot && slot->isVisible() && page && page->height() > 0;
        };
        QTRY_VERIFY(shown());
        f.resize(412, 860);
        QTRY_VERIFY(f.find(u"mobileScaffold"_s));
        QTRY_VERIFY(shown());
        QCOMPARE(f.state()->property("selectedTab").toInt(), tab);
        // A screen the phone otherwise pushes shows here without a way back.
        QCOMPARE(countVisible(f.find(name), u"comingBackButton"_s), 0);
        f.screenshot(u"shell_phone_after_tab_%1.png"_s.arg(tab));
        f.resize(1280, 720);
        QTRY_VERIFY(f.find(u"largeScreenAppShell"_s));
        QTRY_VERIFY(shown());
    }

    // Every label of the bottom bar shows whole from the narrowest phone width, the bolder
    // selected one too, with some room between neighbours; a language's longer label
    // ("Liste de cântece") takes a second line rather than running into its neighbour.
    void phoneBarLabelsShowWhole_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("width");
        // The smallest pixel size a label may shrink to: a single long word ("Daloskönyvek")
        // has no second line to go to on the narrowest phone.
        QTest::addColumn<int>("smallest");
        for (const QString &language : {u"en"_s, u"hu"_s, u"ro"_s, u"tr"_s}) {
            for (const int width : {360, 420}) {
                // Four languages at two widths give eight rows. Only "hu 360" accepts 9 pixels;
                // "hu 420" and the others must keep at least 10.
                QTest::addRow("%s %d", qPrintable(language), width)
                    << language << width << (language == u"hu"_s && width == 360 ? 9 : 10);
            }
        }
    }
    void phoneBarLabelsShowWhole()
    {
        QFETCH(QString, language);
        QFETCH(int, width);
        QFETCH(int, smallest);
        // Set before the window loads, so the labels are created in this language. cleanup()
        // brings English back.
        Translator::instance().setLocale(AppLocale::fromTag(language));
        ShellScreenFixture f;
        f.show(kRoot, width, 800);
        QTRY_VERIFY(f.find(u"mobileScaffold"_s));
        // Selects songbooks, so that its label is measured in the bolder selected form, the wider
        // one.
        f.call("selectTab", Q_ARG(int, 3));
        QTRY_COMPARE(f.state()->property("selectedTab").toInt(), 3);
        f.screenshot(u"shell_phone_bar_%1_%2.png"_s.arg(language).arg(width));
        const QQuickItem *bar = f.find(u"bottomBar"_s);
        // Starting from 0 makes the first label keep 4 pixels from the window's left edge, by the
        // same rule that spaces neighbours.
        qreal previousRight = 0;
        // Left to right as drawn, not by number. The comparison with previousRight only works in
        // this order.
        for (const int tab : {0, 1, 3, 2, 4}) {
            QQuickItem *label =
                findItem(f.find(u"navItem"_s + QString::number(tab)), u"navItemLabel"_s);
            QVERIFY(label);
            const QString text = label->property("text").toString();
            QVERIFY2(label->property("contentWidth").toReal() <= label->width(), qPrintable(text));
            QVERIFY2(!label->property("truncated").toBool(), qPrintable(text));
            // fontInfo describes the font really used for drawing, after any shrinking to fit,
            // whereas the font property would give the size asked for.
            QVERIFY2(
                label->property("fontInfo").value<QJSValue>().property(u"pixelSize"_s).toInt() >=
                    smallest,
                qPrintable(text));
            // What is drawn: the text's own width, centred in the label.
            const qreal drawn = label->property("contentWidth").toReal();
            // For a label 72 wide with 60 drawn, the rectangle starts at (72 - 60) / 2 = 6 and
            // ends at 66 before it is mapped to the scene.
            const QRectF shown = label->mapRectToScene(
                QRectF((label->width() - drawn) / 2, 0, drawn, label->height()));
            // With the previous text ending at 70, this one must start at 74 or later. The extra
            // 0.5 at the right edge allows for fractional positions.
            QVERIFY2(shown.left() >= previousRight + 4 && shown.right() <= width + 0.5,
                     qPrintable(text));
            // A label that wraps onto a second line must still end inside the bar.
            QVERIFY2(shown.bottom() <= bar->mapToScene({0, bar->height()}).y() + 0.5,
                     qPrintable(text));
            previousRight = shown.right();
        }
    }

    void phoneEntryPointsPushTheirScreens_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("screen");
        QTest::newRow("notifications")
            << u"openMobileNotificationsScreen"_s << u"notificationsPlaceholder"_s;
        QTest::newRow("chat threads")
            << u"openMobileChatThreadsScreen"_s << u"chatThreadsPlaceholder"_s;
        QTest::newRow("import history")
            << u"openImportsEntryPoint"_s << u"importHistoryPlaceholder"_s;
        QTest::newRow("organisations")
            << u"openOrganizationsWorkspaceWithoutInvitation"_s << u"accountWorkspacePlaceholder"_s;
    }
    void phoneEntryPointsPushTheirScreens()
    {
        QFETCH(QString, method);
        QFETCH(QString, screen);
        ShellScreenFixture f;
        f.show(kRoot, 420, 860);
        QTRY_VERIFY(f.find(u"mobileScaffold"_s));
        // The byte array from toLatin1() lives until the end of this full expression, so the
        // pointer into it stays valid for the whole call.
        QVERIFY(QMetaObject::invokeMethod(f.state(), method.toLatin1().constData()));
        f.settle();
        // Depth 2 is the main screen with exactly one page on top.
        QTRY_COMPARE(f.find(u"rootNavigator"_s)->property("depth").toInt(), 2);
        QTRY_VERIFY(f.find(u"rootNavigator"_s)
                        ->property("currentItem")
                        .value<QQuickItem *>()
                        ->objectName() == screen);
        f.screenshot(u"shell_phone_pushed_"_s + screen + u".png"_s);
        // The account workspace hosts several sections, so its own name does not prove that the
        // organisations were opened; the section is checked as well.
        if (screen == u"accountWorkspacePlaceholder"_s) {
            QTRY_VERIFY(f.find(u"organizationsSectionPlaceholder"_s));
            // Named for the way back to the large form when the window widens.
            QCOMPARE(f.auth.registry.container->read(shellNavigatorProvider)->topRouteName(),
                     u"account/organizations"_s);
        }
    }

    void aPhonePageGivesWayToItsLargeForm_data()
    {
        QTest::addColumn<QString>("routeName");
        QTest::addColumn<bool>("covered");
        // The tab that shows the page in the large form (-1: the page stays), its placeholder
        // and the set list or conversation it is given (-1: none).
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("placeholder");
        QTest::addColumn<qint64>("target");
        const QString sets = u"setsWorkspacePlaceholder"_s;
        const QString chats = u"chatsWorkspacePlaceholder"_s;
        const QString account = u"accountWorkspacePlaceholder"_s;
        // The target is the id carried in the route name: 7 from setlist-7, 5 from
        // chat-conversation-5 and 4 from account/organizations/4/members.
        QTest::newRow("a set's page") << u"setlist-7"_s << false << 2 << sets << qint64(7);
        QTest::newRow("a set's page under another")
            << u"setlist-7"_s << true << 2 << sets << qint64(7);
        QTest::newRow("a conversation")
            << u"chat-conversation-5"_s << false << 7 << chats << qint64(5);
        QTest::newRow("a conversation under its information")
            << u"chat-conversation-5"_s << true << 7 << chats << qint64(5);
        QTest::newRow("the conversations")
            << u"chat-threads"_s << false << 7 << chats << qint64(-1);
        // The phone's stand-alone account pages have no way back in the large form.
        QTest::newRow("the organisations")
            << u"account/organizations"_s << false << 4 << account << qint64(-1);
        QTest::newRow("an organisation's members")
            << u"account/organizations/4/members"_s << false << 4 << account << qint64(4);
        QTest::newRow("the preferences under another")
            << u"account/preferences"_s << true << 4 << account << qint64(-1);
        // A number at the end of the name is not enough to give way: this route has no large form,
        // so the page stays.
        QTest::newRow("another page")
            << u"import-results-7"_s << false << -1 << QString() << qint64(-1);
        QTest::newRow("an unnamed page") << QString() << false << -1 << QString() << qint64(-1);
    }

    // Widened while a set's page, a chat page or an account page shows in the phone's form,
    // or with it under another page that then closes (a live viewer, the conversation's
    // information), the window shows that set on the set lists tab, the conversation in the
    // chats workspace or the account's section on its tab, in the large form; other pages stay
    // as they are.
    void aPhonePageGivesWayToItsLargeForm()
    {
        QFETCH(QString, routeName);
        QFETCH(bool, covered);
        QFETCH(int, tab);
        QFETCH(QString, placeholder);
        QFETCH(qint64, target);
        ShellScreenFixture f;
        f.show(kRoot, 420, 800);
        QTRY_VERIFY(f.find(u"mobileScaffold"_s));
        ProviderContainer &container = *f.auth.registry.container;
        // Every row pushes the same page with setlistId 7 and differs only in the route name. A
        // conversation row expects 5 although the arguments say 7, so the large form has to be
        // chosen from the name.
        container.read(shellNavigatorProvider)
            ->pushNamed(container.read(setlistsPortProvider).detailScreen, {{u"setlistId"_s, 7}},
                        routeName);
        f.settle();
        QQuickItem *navigator = f.find(u"rootNavigator"_s);
        QTRY_COMPARE(navigator->property("depth").toInt(), 2);
        QTRY_VERIFY(!navigator->property("busy").toBool());
        // The covering page has no route name and carries set 8, so a result of 8 in place of 7
        // would show that the wrong page was read.
        if (covered) {
            container.read(shellNavigatorProvider)
                ->push(container.read(setlistsPortProvider).detailScreen, {{u"setlistId"_s, 8}});
            QTRY_COMPARE(navigator->property("depth").toInt(), 3);
            QTRY_VERIFY(!navigator->property("busy").toBool());
        }
        f.resize(1280, 800);
        QTRY_VERIFY(f.find(u"largeScreenAppShell"_s));
        f.settle();
        // Widening alone must not touch the stack while another page is on top. The named page
        // gives way only when it comes to the top again, which popping the cover brings about.
        if (covered) {
            QCOMPARE(navigator->property("depth").toInt(), 3);
            QVERIFY(RootNavigator::popPage(navigator));
        }
        // Pages without a large form stay pushed: the main screen plus the page make 2.
        if (tab < 0) {
            QCOMPARE(navigator->property("depth").toInt(), 2);
            return;
        }
        QTRY_COMPARE(navigator->property("depth").toInt(), 1);
        QCOMPARE(f.state()->property("selectedTab").toInt(), tab);
        // The rows use tabs 2, 4 and 7 only, so the last branch stands for the chats tab. A target
        // of -1 means that the property must report nothing chosen.
        const char *given = tab == 2   ? "pendingSetlistId"
                            : tab == 4 ? "accountOrganizationId"
                                       : "chatConversationId";
        QCOMPARE(f.state()->property(given).toLongLong(), target);
        // Limited to the account rows because the result of accountRouteOf is dereferenced, which
        // needs a name that is an account route.
        if (tab == 4)
            QCOMPARE(f.state()->property("accountSection").toString(),
                     accountRouteOf(routeName)->section);
        QTRY_VERIFY(findVisibleItem(f.find(u"tab%1"_s.arg(tab)), placeholder));
    }

    void aNarrowedWindowKeepsThePageOnTop_data()
    {
        QTest::addColumn<bool>("covered");
        QTest::newRow("a set on the set lists tab") << false;
        QTest::newRow("a live viewer over it") << true;
    }

    // Narrowed with a page over the main screen (a live viewer), the phone's set lists tab does
    // not open the large form's set as its page on top of it; without one the set stays chosen.
    void aNarrowedWindowKeepsThePageOnTop()
    {
        QFETCH(bool, covered);
        ShellScreenFixture f;
        f.show(kRoot, 1280, 800);
        QTRY_VERIFY(f.find(u"largeScreenAppShell"_s));
        // Choosing the set in the large form pushes nothing; it is held in pendingSetlistId, which
        // the steps below follow through the resize.
        QVERIFY(QMetaObject::invokeMethod(f.state(), "openDashboardSetById", Q_ARG(qint64, 7)));
        f.settle();
        QCOMPARE(f.state()->property("pendingSetlistId").toLongLong(), 7);
        ProviderContainer &container = *f.auth.registry.container;
        QQuickItem *navigator = f.find(u"rootNavigator"_s);
        if (covered) {
            container.read(shellNavigatorProvider)
                ->push(container.read(setlistsPortProvider).detailScreen, {{u"setlistId"_s, 8}});
            QTRY_COMPARE(navigator->property("depth").toInt(), 2);
            QTRY_VERIFY(!navigator->property("busy").toBool());
        }
        f.resize(420, 800);
        QTRY_VERIFY(f.find(u"mobileScaffold"_s));
        f.settle();
        // Uncovered, the set stays chosen (7) and the stack at 1. Covered, it is let go (-1) and
        // the stack stays at 2, so no page for set 7 lands on top of the one being viewed.
        QCOMPARE(f.state()->property("pendingSetlistId").toLongLong(), covered ? -1 : 7);
        QCOMPARE(navigator->property("depth").toInt(), covered ? 2 : 1);
        if (!covered)
            return;
        // Once the page over it closes, the set is chosen again, for its phone page.
        QVERIFY(RootNavigator::popPage(navigator));
        QTRY_COMPARE(f.state()->property("pendingSetlistId").toLongLong(), 7);
        QCOMPARE(f.state()->property("selectedTab").toInt(), 2);
    }

    // Narrowed under a live viewer and widened again before it closes, the set is the large
    // form's again.
    void aSetLetGoUnderAPageComesBackWhenWidened()
    {
        ShellScreenFixture f;
        f.show(kRoot, 1280, 800);
        QTRY_VERIFY(f.find(u"largeScreenAppShell"_s));
        QVERIFY(QMetaObject::invokeMethod(f.state(), "openDashboardSetById", Q_ARG(qint64, 7)));
        f.settle();
        ProviderContainer &container = *f.auth.registry.container;
        QQuickItem *navigator = f.find(u"rootNavigator"_s);
        container.read(shellNavigatorProvider)
            ->push(container.read(setlistsPortProvider).detailScreen, {{u"setlistId"_s, 8}});
        QTRY_COMPARE(navigator->property("depth").toInt(), 2);
        QTRY_VERIFY(!navigator->property("busy").toBool());
        f.resize(420, 800);
        QTRY_VERIFY(f.find(u"mobileScaffold"_s));
        f.settle();
        // Confirms that the set really was let go while narrow; otherwise the 7 expected after
        // widening could simply be the old value.
        QCOMPARE(f.state()->property("pendingSetlistId").toLongLong(), -1);
        f.resize(1280, 800);
        QTRY_VERIFY(f.find(u"largeScreenAppShell"_s));
        QTRY_COMPARE(f.state()->property("pendingSetlistId").toLongLong(), 7);
        // The covering page is still there, so it was the widening and not a pop that brought the
        // set back.
        QCOMPARE(navigator->property("depth").toInt(), 2);
    }

    void phoneEntryPointsWithArgumentsPushTheirScreens()
    {
        ShellScreenFixture f;
        f.show(kRoot, 420, 860);
        QTRY_VERIFY(f.find(u"mobileScaffold"_s));
        // Gives an empty name while there is no current item, so the checks below simply retry.
        // The pages pile up without being popped, and a search by name could also find one further
        // down; the current item is the one on top.
        const auto current = [&] {
            auto *item = f.find(u"rootNavigator"_s)->property("currentItem").value<QQuickItem *>();
            return item ? item->objectName() : QString();
        };
        f.call("openAnnouncementAccountSection", Q_ARG(QString, u"notifications"_s));
        QTRY_COMPARE(current(), u"settingsPlaceholder"_s);
        f.screenshot(u"shell_phone_pushed_settings.png"_s);
        f.call("openHomeOrganization", Q_ARG(qint64, 12));
        QTRY_COMPARE(current(), u"organizationScreenPlaceholder"_s);
        f.screenshot(u"shell_phone_pushed_organization.png"_s);
        // Both ids are needed to choose the page, which is what the second argument of call()
        // serves.
        f.call("openImportAttention", Q_ARG(qint64, 5), Q_ARG(qint64, 9));
        QTRY_COMPARE(current(), u"importResultsPlaceholder"_s);
        f.screenshot(u"shell_phone_pushed_import_results.png"_s);
    }

    // A bottom element that comes and goes leaves no gap under the title.
    void headerBottomElementLeavesNoGap()
    {
        ShellScreenFixture f;
        // The gallery only supplies a window and an engine here; the header under test is built
        // from the inline QML below.
        f.show(u"qrc:/Melodeck/Shell/ShellGallery.qml"_s, 1280, 900);
        QQmlComponent component(f.view->engine());
        component.setData("import QtQuick\nimport Melodeck.Shell\n"
                          "WorkspaceHeader { width: 800; title: 'Songs'; subtitle: '3 songs'\n"
                          "  function drop() { bottomElement = null }\n"
                          "  property Component chip: Component {\n"
                          "    Rectangle { implicitWidth: 100; implicitHeight: 34 } } }",
                          QUrl(u"file:///header_page.qml"_s));
        // Declared after the fixture and the component, so the header is destroyed before the
        // engine that created it.
        std::unique_ptr<QObject> header(component.create());
        QVERIFY2(header, qPrintable(component.errorString()));
        // Sets the visual parent only; the unique_ptr still owns the header. An item takes part in
        // layout polishing only when it belongs to a window.
        qobject_cast<QQuickItem *>(header.get())->setParentItem(f.view->contentItem());
        const qreal plain = header->property("implicitHeight").toReal();
        header->setProperty("bottomElement", header->property("chip"));
        // The chip adds its own 34 and a spacing of 12, so the header grows by 46.
        QTRY_COMPARE(header->property("implicitHeight").toReal(), plain + 12 + 34);
        QVERIFY(QMetaObject::invokeMethod(header.get(), "drop"));
        // Both parts must go again: if the spacing were left behind, the height would stay 12
        // above the plain one.
        QTRY_COMPARE(header->property("implicitHeight").toReal(), plain);
    }

    void galleryOfChromeAndSelectionControls()
    {
        ShellScreenFixture f;
        f.show(u"qrc:/Melodeck/Shell/ShellGallery.qml"_s, 1280, 900);
        f.screenshot(u"shell_chrome_gallery.png"_s);
        auto *controls = f.find(u"galleryCollapsedControls"_s);
        QVERIFY(controls);
        auto *pill = findItem(controls, u"selectionPill"_s);
        // Two presses on the same pill take the controls into selecting. The pointer is used for
        // both, so the pill has to survive the first press.
        f.click(pill);
        f.click(pill);
        QTRY_COMPARE(f.view->rootObject()->property("selecting").toBool(), true);
        // Retried because the slot may still be growing when selecting turns true.
        QTRY_VERIFY(findItem(controls, u"selectAllSlot"_s)->width() > 40);
        f.screenshot(u"shell_chrome_gallery_selecting.png"_s);
        f.resize(560, 900);
        f.screenshot(u"shell_chrome_gallery_narrow.png"_s);
    }
};

// The class with Q_OBJECT lives in this .cpp file, so the code that moc generates for it is
// included below; without that its meta-object would be missing at link time.
QTEST_MAIN(MainScreenTest)
#include "main_screen_test.moc"
