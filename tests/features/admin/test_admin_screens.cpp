/*
 * Opens the admin console's QML in a window over scripted statistics and checks what it shows, how
 * it scrolls and when it closes. A test scripts the service, loads the admin and opens the
 * dashboard, then finds items by name and waits for them, since pages and sections appear over
 * several frames. Geometry is read after a polish or once an item stands still, and screenshots
 * are taken after the animations have ended. Pages on the navigator are counted with depth(),
 * which is 1 when just the starting page is left. QML warnings are collected during each test, and
 * any that is left at its end fails it.
 */
#include "admin_route_guard_state.h"
#include "admin_screen_fixture.h"
#include "features/admin/application/admin_access.h"
#include "features/admin/application/admin_stats_providers.h"
#include "idle_frames.h"
#include "localization/translator.h"
#include "screen_test_case.h"

#include <QTest>
#include <QtQuickTest/quicktest.h>

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

// The plain successful script. A test that wants another reply calls on() again for the same
// route, which replaces this one. The series is built from the request's own metric and days, so
// it fits whatever range the panel asks for.
void scriptStatistics(FakeService &service)
{
    service.on(u"GET"_s, u"/admin/stats/overview"_s,
               FakeReply::json(200, envelope(adminOverviewJson())));
    service.on(u"GET"_s, u"/admin/stats/timeseries"_s, [](const RecordedRequest &request) {
        const int days = request.query.queryItemValue(u"days"_s).toInt();
        return FakeReply::json(
            200, envelope(adminSeriesJson(request.query.queryItemValue(u"metric"_s), days)));
    });
}

// A page that is no part of the console.
QUrl ordinaryPage()
{
    return QUrl::fromLocalFile(
        QStringLiteral(MELODECK_SOURCE_DIR "/tests/features/admin/OrdinaryPage.qml"));
}

QImage grab(AdminScreenFixture &fixture)
{
    return fixture.view->grabWindow();
}

// Scrolls the overview so that `name` stands at its top.
void scrollTo(AdminScreenFixture &fixture, const QString &name)
{
    // The target is awaited before its place is computed, since sections further down are made
    // after the page has opened.
    QQuickItem *view = fixture.item(u"admin-overview-content"_s);
    QTRY_VERIFY(fixture.item(name));
    QQuickItem *target = fixture.item(name);
    QVERIFY(view && target);
    // Mapping into the view's contentItem gives the coordinates contentY is measured in, so the
    // result does not depend on the present scroll position: a section 900 px down the content
    // gives 900 whether the view stands at 0 or at 300.
    const QPointF at =
        target->mapToItem(view->property("contentItem").value<QQuickItem *>(), QPointF(0, 0));
    view->setProperty("contentY", at.y());
    // Items may be laid out anew after the jump, and callers go on to read positions and click on
    // them.
    QVERIFY(QQuickTest::qWaitForPolish(fixture.view.get()));
}

} // namespace

// The console's screens headless: the dashboard in both layouts, its growth panel, charts and
// sections, and the route guard that closes it.
class AdminScreensTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { setUpScreenTests(); }
    // Warnings from the test before are dropped here, and the shared translator goes back to
    // English after a test that switched it.
    void init()
    {
        qmlWarnings().clear();
        Translator::instance().setLocale(AppLocale::english());
    }
    // Runs after each test and data row. Comparing the joined text instead of a count puts the
    // warnings themselves into the failure message.
    void cleanup() { QCOMPARE(qmlWarnings().join(u'\n'), QString()); }

    void dashboard_data()
    {
        QTest::addColumn<bool>("workspace");
        QTest::addColumn<QString>("state");
        // Two layouts with three states each give six rows, from "workspace loading" to "phone
        // failed". The same two words name the screenshots.
        for (const bool workspace : {true, false}) {
            const QString layout = workspace ? u"workspace"_s : u"phone"_s;
            for (const QString &state : {u"loading"_s, u"loaded"_s, u"failed"_s})
                QTest::newRow(qPrintable(layout + u' ' + state)) << workspace << state;
        }
    }

    void dashboard()
    {
        QFETCH(bool, workspace);
        QFETCH(QString, state);
        AdminScreenFixture fixture(workspace ? QSize(1280, 800) : QSize(420, 860));
        QVERIFY(fixture.view);
        scriptStatistics(fixture.service);
        // Replaces the overview's script before anything is loaded; the time series still
        // succeeds, so the page shows one part waiting or failed beside one that works.
        if (state == u"loading"_s)
            fixture.service.on(u"GET"_s, u"/admin/stats/overview"_s, FakeReply::noAnswer());
        if (state == u"failed"_s)
            fixture.service.on(u"GET"_s, u"/admin/stats/overview"_s,
                               FakeReply::json(500, Json{{"code", "BOOM"}}));
        QCOMPARE(fixture.loadAdmin(), std::optional<qint64>(7));
        fixture.openDashboard(workspace);
        QTRY_VERIFY(fixture.item(u"adminOverviewColumn"_s));
        QQuickItem *frame =
            fixture.item(workspace ? u"adminWorkspaceFrame"_s : u"adminPhoneFrame"_s);
        QVERIFY(frame);
        // Over the whole window, the workspace frame keeps the shell's 32 px side insets.
        if (workspace) {
            // Scene coordinates are the window's: in 1280 px the frame has to run from 32 to 1248.
            const QRectF onWindow = frame->mapRectToScene(frame->boundingRect());
            QCOMPARE(onWindow.left(), 32.0);
            QCOMPARE(onWindow.right(), 1280.0 - 32.0);
        }
        QQuickItem *time = fixture.item(u"adminStatisticsTime"_s);
        if (state == u"loading"_s) {
            // The request has to be open when the text is read, or "Loading…" could still turn
            // into something else.
            QTRY_VERIFY(fixture.service.openHeld() == 1);
            QCOMPARE(time->property("text").toString(), u"Loading…"_s);
        } else if (state == u"loaded"_s) {
            QTRY_VERIFY(time->property("text").toString().startsWith(u"Updated "_s));
        } else {
            QTRY_VERIFY(fixture.item(u"adminLoadError"_s));
            // After a failure with no overview there is no time to tell, so a dash stands in its
            // place.
            QCOMPARE(time->property("text").toString(), u"—"_s);
        }
        fixture.pass();
        QVERIFY(waitUntilSettled(
            *fixture.view)); // the figures' rolls run on the window's own animations
        saveScreenshot(grab(fixture), u"admin-dashboard-%1-%2.png"_s.arg(
                                          workspace ? u"workspace"_s : u"phone"_s, state));
        // Ends the overview request held in the loading rows, after the screenshot has caught that
        // state.
        fixture.service.releaseHeld();
    }

    void growthPanelAndSections()
    {
        // A taller window than elsewhere leaves room for the growth panel, the value card and
        // whole sections in one screenshot.
        AdminScreenFixture fixture({1280, 1600});
        QVERIFY(fixture.view);
        scriptStatistics(fixture.service);
        QCOMPARE(fixture.loadAdmin(), std::optional<qint64>(7));
        fixture.openDashboard(true);
        QTRY_VERIFY(fixture.item(u"adminOverviewColumn"_s));
        // Bars are named by their date, so finding this one shows that the series has arrived and
        // is drawn.
        QTRY_VERIFY(fixture.item(u"admin-chart-bar-2026-12-19"_s));
        fixture.pass();
        QQuickItem *bar = fixture.item(u"admin-chart-bar-2026-12-18"_s);
        QVERIFY(bar);
        // The point to hover is computed once. If the bar were still growing or sliding, its
        // centre would have moved on before the mouse got there.
        QVERIFY(waitUntilStill(bar));
        QTest::mouseMove(fixture.view.get(), centreOf(bar));
        // Waits for full opacity, since the card exists before it has faded in.
        QTRY_COMPARE(fixture.item(u"admin-chart-value-card"_s)->opacity(), 1.0);
        QVERIFY(waitUntilSettled(*fixture.view));
        saveScreenshot(grab(fixture), u"admin-growth-panel-value-card.png"_s);
        // Unfold Windows among the app versions.
        scrollTo(fixture, u"adminAppVersionsSection"_s);
        QQuickItem *windows = fixture.item(u"admin-platform-summary-WINDOWS"_s);
        QVERIFY(windows);
        // Still again for the same reason as the bar: the click goes to where the row stands now.
        QVERIFY(waitUntilStill(windows));
        QTest::mouseClick(fixture.view.get(), Qt::LeftButton, {}, centreOf(windows));
        fixture.pass();
        QTRY_VERIFY(fixture.item(u"admin-distribution-row-1.6.0"_s));
        QVERIFY(waitUntilSettled(*fixture.view));
        saveScreenshot(grab(fixture), u"admin-app-versions-expanded.png"_s);
        scrollTo(fixture, u"adminOrganizationsImportsSection"_s);
        // A value can have a legend entry without a tile, as CHOIR does here, so a tile that
        // cannot be found does not mean that the value is missing from the section.
        QVERIFY(fixture.item(u"admin-distribution-tile-CHOIR"_s) == nullptr);
        QVERIFY(fixture.item(u"admin-distribution-legend-CHOIR"_s));
        QVERIFY(fixture.item(u"admin-distribution-tile-failed"_s));
        QVERIFY(waitUntilSettled(*fixture.view));
        saveScreenshot(grab(fixture), u"admin-distributions.png"_s);
    }

    // Each content figure reads its section's counted text, the number where the language puts
    // it and the words agreeing with what the section counts: Portuguese songs are feminine,
    // set lists masculine; Korean counts songs with 곡 and set lists with 개. The overview opens
    // in English and follows the switch, its titles and its breakdowns' names too.
    void contentFiguresReadTheirSectionsText_data()
    {
        // The sentences stand in the order in which the section shows them, and the whole list is
        // compared, so an added, lost or moved metric fails as well. The figures 20, 300, 4 and 8
        // are the same in both languages; the words and the number's place differ.
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QStringList>("sentences");
        QTest::newRow("Portuguese") << u"pt"_s
                                    << QStringList{u"20 novas em 30 dias"_s, u"300 pessoais"_s,
                                                   u"4 novos em 30 dias"_s, u"8 gravações"_s};
        QTest::newRow("Korean") << u"ko"_s
                                << QStringList{u"30일간 신규 20곡"_s, u"개인 300곡"_s,
                                               u"30일간 신규 4개"_s, u"녹음 8개"_s};
    }
    void contentFiguresReadTheirSectionsText()
    {
        QFETCH(QString, tag);
        QFETCH(QStringList, sentences);
        AdminScreenFixture fixture({1280, 1400});
        QVERIFY(fixture.view);
        scriptStatistics(fixture.service);
        QCOMPARE(fixture.loadAdmin(), std::optional<qint64>(7));
        fixture.openDashboard(true);
        QTRY_VERIFY(fixture.item(u"adminOverviewColumn"_s));
        fixture.pass();
        scrollTo(fixture, u"adminContentSection"_s);
        QVERIFY(waitUntilSettled(*fixture.view));
        // A metric's sentence: its words around the figure's value.
        const auto shownSentences = [&] {
            QStringList shown;
            visitItems(fixture.item(u"adminContentSection"_s), [&](QQuickItem *item) {
                // findItem searches the whole subtree, so every ancestor of a metric finds its
                // figure too. Keeping just the figure's direct parent counts each metric once.
                QQuickItem *figure = findItem(item, u"adminMetricFigure"_s);
                if (!figure || figure->parentItem() != item)
                    return;
                // A side that is hidden or has no text adds nothing. Korean puts words on both
                // sides, "30일간 신규 " and "곡" around 20, while Portuguese starts with the number.
                const auto words = [&](const char *name) {
                    QQuickItem *text = findItem(item, QString::fromLatin1(name));
                    return text && text->isVisible() ? text->property("text").toString()
                                                     : QString();
                };
                // The number is read from the metric's value and not from the digits drawn; 20.0
                // becomes "20", without decimals.
                shown.append(words("adminMetricLeading") +
                             QString::number(item->property("value").toDouble()) +
                             words("adminMetricTrailing"));
            });
            return shown;
        };
        // value(0) gives an empty string when no metric was found, so this fails with a comparison
        // instead of reading past the list's end.
        QCOMPARE(shownSentences().value(0), u"20 new in 30 days"_s);
        QVERIFY(visibleTexts(fixture.item(u"adminContentSection"_s)).contains(u"Content"_s));
        // Switched while the page is open, which is the point of the test: opening it in the new
        // language would not show that existing texts follow.
        QVERIFY(Translator::instance().switchLocale(AppLocale::fromTag(tag)));
        // Retried, because the texts change after the switch has returned. The lambda collects
        // them anew on every try.
        QTRY_COMPARE(shownSentences(), sentences);
        QVERIFY(visibleTexts(fixture.item(u"adminContentSection"_s))
                    .contains(Tr::t(u"admin_dashboard.content"_s)));
        QTRY_VERIFY(visibleTexts(fixture.item(u"adminOrganizationTypes"_s))
                        .contains(Tr::t(u"admin_dashboard.values.church"_s)));
        QVERIFY(waitUntilSettled(*fixture.view));
        saveScreenshot(grab(fixture), u"admin-content-%1.png"_s.arg(tag));
        // init() sets English too, which covers a run that ends before this line.
        Translator::instance().setLocale(AppLocale::english());
    }

    void sectionScrollbars_data()
    {
        QTest::addColumn<bool>("workspace");
        QTest::newRow("workspace") << true;
        QTest::newRow("phone") << false;
    }

    // In the workspace of a desktop platform each section scrolls with a scrollbar of its own,
    // 20 px right of its content; phones keep the plain views.
    void sectionScrollbars()
    {
        QFETCH(bool, workspace);
        AdminScreenFixture fixture(workspace ? QSize(1280, 800) : QSize(420, 860));
        QVERIFY(fixture.view);
        scriptStatistics(fixture.service);
        QCOMPARE(fixture.loadAdmin(), std::optional<qint64>(7));
        fixture.openDashboard(workspace);
        QTRY_VERIFY(fixture.item(u"adminOverviewColumn"_s));
        QTRY_VERIFY(fixture.item(u"adminUsersActivitySection"_s));
        // The widths and edges read below are final after the layout's polish.
        QVERIFY(QQuickTest::qWaitForPolish(fixture.view.get()));
        QQuickItem *overview = fixture.item(u"admin-overview-content"_s);
        QQuickItem *overviewBar = fixture.item(u"admin-overview-content-scrollbar"_s);
        // Without a bar there is no gutter either: the phone's view takes the window's full width.
        if (!workspace) {
            QVERIFY(!overviewBar);
            QCOMPARE(overview->width(), fixture.view->width() * 1.0);
            return;
        }
        QVERIFY(overviewBar);
        const QRectF content = overview->mapRectToScene(overview->boundingRect());
        const QRectF bar = overviewBar->mapRectToScene(overviewBar->boundingRect());
        // Right edge 20 px beyond the content and left edge not before the content's end: the bar
        // lies wholly in the gutter and can be at most 20 px wide.
        QCOMPARE(bar.right(), content.right() + 20);
        QVERIFY(bar.left() >= content.right());
        // Shown at rest, as desktop scrollbars are, not only while the view moves.
        QTRY_VERIFY(overviewBar->property("contentItem").value<QQuickItem *>()->opacity() > 0.5);
        overview->setProperty("contentY", 300);
        // position is a fraction of the content's height, not pixels, so the test asks for more
        // than 0 here and keeps the exact value for the comparison at the end.
        QTRY_VERIFY(overviewBar->property("position").toDouble() > 0);
        const double overviewPosition = overviewBar->property("position").toDouble();
        // The users' list has its own bar, at the top while the overview stays scrolled.
        QMetaObject::invokeMethod(fixture.item(u"admin-navigation-tabs"_s), "sectionSelected",
                                  Q_ARG(QString, u"users"_s));
        QTRY_VERIFY(fixture.item(u"admin-user-list-scrollbar"_s));
        // fixture.item stops finding the bar although it still exists: overviewBar is read again
        // once the overview is back.
        QVERIFY(!fixture.item(u"admin-overview-content-scrollbar"_s));
        QCOMPARE(fixture.item(u"admin-user-list-scrollbar"_s)->property("position").toDouble(),
                 0.0);
        QQuickItem *users = fixture.item(u"admin-user-list"_s);
        // The users' list obeys the same 20 px rule as the overview.
        QCOMPARE(users->mapRectToScene(users->boundingRect()).right() + 20,
                 fixture.item(u"admin-user-list-scrollbar"_s)
                     ->mapRectToScene(fixture.item(u"admin-user-list-scrollbar"_s)->boundingRect())
                     .right());
        QMetaObject::invokeMethod(fixture.item(u"admin-navigation-tabs"_s), "sectionSelected",
                                  Q_ARG(QString, u"overview"_s));
        QTRY_VERIFY(fixture.item(u"admin-overview-content-scrollbar"_s));
        // Read through the pointer from the start of the test: the same bar came back at the same
        // position, so the section was hidden and not built anew.
        QCOMPARE(overviewBar->property("position").toDouble(), overviewPosition);
    }

    void aNonAdminSendsNothingAndCloses()
    {
        // The second argument makes the signed-in user no admin, and loadAdmin then yields no id.
        AdminScreenFixture fixture({1280, 800}, false);
        QVERIFY(fixture.view);
        scriptStatistics(fixture.service);
        QCOMPARE(fixture.loadAdmin(), std::nullopt);
        fixture.openDashboard(true);
        // The denial shows for a while before the page goes, so the screenshot has to come between
        // this wait and the next.
        QTRY_VERIFY(fixture.item(u"adminAccessDenied"_s));
        saveScreenshot(grab(fixture), u"admin-access-denied.png"_s);
        QTRY_COMPARE(fixture.depth(), 1);
        // Counted after the page has closed, so a request sent late on the way out would show too.
        QCOMPARE(fixture.service.count(u"GET"_s, u"/admin/stats/overview"_s), 0);
    }

    // A 403 in the middle of a session takes the console's pages and its dialog away together and
    // leaves the pages opened before it. The stack grows from 1 to 5 here and has to come back to
    // 2: the starting page and the songs page.
    void aForbiddenReplyClosesTheConsole()
    {
        AdminScreenFixture fixture;
        QVERIFY(fixture.view);
        scriptStatistics(fixture.service);
        QCOMPARE(fixture.loadAdmin(), std::optional<qint64>(7));
        auto navigator = fixture.registry.container->read(rootNavigatorProvider);
        // A named page outside the console stops the closing; an unnamed one above the
        // console goes with it.
        navigator->push(fixture.navigator(), ordinaryPage(), {}, u"library/songs"_s);
        fixture.openDashboard(true);
        QTRY_VERIFY(fixture.item(u"adminOverviewColumn"_s));
        // The console's choice dialog, over an ordinary one left open below it.
        QQuickItem *picker = fixture.item(u"admin-growth-metric"_s);
        QVERIFY(picker);
        QVERIFY(QMetaObject::invokeMethod(picker, "openPicker"));
        QTRY_COMPARE(RootNavigator::openDialogRoutes(fixture.navigator()).size(), 1);
        QCOMPARE(RootNavigator::routeNameOf(
                     RootNavigator::openDialogRoutes(fixture.navigator()).first()),
                 u"admin/dialog/choice"_s);
        // A second page of the console, named like the others with "admin/", to show that the
        // closing does not stop after one page.
        navigator->push(fixture.navigator(),
                        QUrl(u"qrc:/Melodeck/Admin/AdminUnusedAccountsScreen.qml"_s),
                        {{u"workspaceLayout"_s, true}}, u"admin/unused-accounts"_s);
        navigator->push(fixture.navigator(), ordinaryPage());
        // The starting page, the songs, the dashboard, the unused accounts and the unnamed page.
        // The open dialog is not counted.
        QCOMPARE(fixture.depth(), 5);

        // Replaced now and not at the start, because the dashboard had to load first. The code in
        // the body is arbitrary: the status alone has to be enough.
        fixture.service.on(u"GET"_s, u"/admin/stats/overview"_s,
                           FakeReply::json(403, Json{{"code", "WHATEVER"}}));
        // Sends the overview's request again, which brings in the 403.
        fixture.registry.container->refresh(adminOverviewProvider);
        // The admin's id is withdrawn from the interface first; the pages close as a consequence,
        // so they are awaited after it.
        QTRY_VERIFY(!fixture.registry.container->read(adminUiUserIdProvider));
        QTRY_COMPARE(fixture.depth(), 2);
        QCOMPARE(RootNavigator::routeNameOf(
                     fixture.navigator()->property("currentItem").value<QQuickItem *>()),
                 u"library/songs"_s);
        QTRY_COMPARE(RootNavigator::openDialogRoutes(fixture.navigator()).size(), 0);
    }

    // An exit that is already scheduled must not happen if the admin is allowed again before it
    // runs.
    void theAdminBackInTimeClosesNothing()
    {
        AdminScreenFixture fixture;
        QVERIFY(fixture.view);
        scriptStatistics(fixture.service);
        QCOMPARE(fixture.loadAdmin(), std::optional<qint64>(7));
        fixture.openDashboard(true);
        QTRY_VERIFY(fixture.item(u"adminOverviewColumn"_s));
        QQuickItem *screen = fixture.item(u"adminDashboardScreen"_s);
        QVERIFY(screen);
        // The guard's state is a child object of the screen, not an item, so it is found by type.
        auto *guardState = screen->findChild<AdminRouteGuardState *>();
        QVERIFY(guardState);
        auto &container = *fixture.registry.container;
        // Refused: one exit is scheduled however often the guard looks again.
        container.notifier(adminRevokedUserProvider).revoke(7);
        QVERIFY(!guardState->present());
        // Each look finds the admin missing again. Without the rule of one exit at a time, three
        // more would be scheduled, and each could close a page.
        for (int i = 0; i < 3; ++i)
            QMetaObject::invokeMethod(guardState, "evaluate");
        QCOMPARE(guardState->scheduledExits(), 1);
        // Back before the frame: the page stays.
        container.invalidate(adminRevokedUserProvider);
        // Nothing between the revocation and this point may run the event loop, or the scheduled
        // exit could go through first. That is why these checks are plain ones and not the
        // retrying kind.
        QCOMPARE(container.read(adminRevokedUserProvider), std::nullopt);
        QCOMPARE(container.read(adminUiUserIdProvider), std::optional<qint64>(7));
        fixture.registry.settle();
        // That nothing closes can be shown just by giving the exit time to happen. A depth of 2 is
        // the starting page with the dashboard on it.
        proveNothingHappensFor(100);
        QCOMPARE(fixture.depth(), 2);
        QTRY_VERIFY(guardState->present());
    }

    void sectionsAndThePhonePicker()
    {
        AdminScreenFixture fixture({420, 860});
        QVERIFY(fixture.view);
        scriptStatistics(fixture.service);
        QCOMPARE(fixture.loadAdmin(), std::optional<qint64>(7));
        fixture.openDashboard(false);
        QTRY_VERIFY(fixture.item(u"adminOverviewColumn"_s));
        // The page slides in before it takes clicks.
        QVERIFY(waitUntilStill(fixture.item(u"adminOverviewColumn"_s)));
        // The directories are made only once chosen.
        QVERIFY(!findItem(fixture.view->contentItem(), u"adminDirectoryScreen"_s));
        auto *state = fixture.item(u"adminDashboardScreen"_s)
                          ->findChild<QObject *>(QString(), Qt::FindChildrenRecursively);
        Q_UNUSED(state);
        auto *tabs = fixture.item(u"admin-navigation-tabs"_s);
        QVERIFY(tabs);
        // Calls the tabs' signal by name, as a choice of a tab would. The argument's type has to
        // match the signal's parameter.
        QMetaObject::invokeMethod(tabs, "sectionSelected", Q_ARG(QString, u"users"_s));
        QTRY_VERIFY(fixture.item(u"adminDirectoryScreen"_s));
        // The overview is out of sight now; fixture.item finds it again after the switch back.
        QVERIFY(!fixture.item(u"adminOverviewColumn"_s));
        QMetaObject::invokeMethod(tabs, "sectionSelected", Q_ARG(QString, u"overview"_s));
        QTRY_VERIFY(fixture.item(u"adminOverviewColumn"_s));
        // Sections made while the overview was hidden stand below the growth panel.
        QTRY_VERIFY(fixture.item(u"adminUsersActivitySection"_s));
        QVERIFY(QQuickTest::qWaitForPolish(fixture.view.get()));
        // The section has to begin where the panel ends or below, with one pixel allowed for
        // rounding: a panel at 100 with a height of 300 ends at 400, so the section must start
        // beyond 399.
        QVERIFY(fixture.item(u"adminUsersActivitySection"_s)->mapToScene(QPointF(0, 0)).y() >
                fixture.item(u"admin-growth-panel"_s)->mapToScene(QPointF(0, 0)).y() +
                    fixture.item(u"admin-growth-panel"_s)->height() - 1);
        // Kept once made.
        QVERIFY(findItem(fixture.view->contentItem(), u"adminDirectoryScreen"_s));
        // A phone's metric picker opens the choice dialog.
        QQuickItem *chip = fixture.item(u"adminChoiceChip"_s);
        QVERIFY(chip);
        QVERIFY(QMetaObject::invokeMethod(chip, "tap"));
        // The dialog is a route of the navigator as well, which makes its name and its closing
        // available here.
        QTRY_COMPARE(RootNavigator::openDialogRoutes(fixture.navigator()).size(), 1);
        QCOMPARE(RootNavigator::routeNameOf(
                     RootNavigator::openDialogRoutes(fixture.navigator()).first()),
                 u"admin/dialog/choice"_s);
        // Without this the screenshot would catch the dialog halfway through its opening.
        letTransitionsRun();
        saveScreenshot(grab(fixture), u"admin-growth-metric-choice-phone.png"_s);
        RootNavigator::closeDialogRoute(
            RootNavigator::openDialogRoutes(fixture.navigator()).first());
        // Closing takes effect later than the call, so the empty list is awaited; the test ends
        // with no dialog left open.
        QTRY_COMPARE(RootNavigator::openDialogRoutes(fixture.navigator()).size(), 0);
    }
};

// Windows are shown and grabbed here, which takes an application object with a GUI.
QTEST_MAIN(AdminScreensTest)
#include "test_admin_screens.moc"
