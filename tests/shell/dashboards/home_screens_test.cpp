/*
 * Opens the desktop home and the phone dashboard in a real window and checks what they show and
 * which action each click reports. A test first fills a set of fake sources, then sets the flags
 * it needs, and then calls the helper that builds the provider registry, the clock, the window and
 * the page. Results come back along two paths: callbacks recorded by the QML host, and pushes
 * recorded by a fake navigator. The order matters, because sources and flags are read while the
 * page is being built. Screenshots are saved along the way, and a QML warning left at the end of a
 * test fails it.
 */
#include "features/library/library_overrides.h"
#include "features/songbooks/songbooks_overrides.h"
#include "home_sources_fixture.h"
#include "idle_frames.h"
#include "organizations/application/organizations_qml_holders.h"
#include "quick_items.h"
#include "screen_test_case.h"
#include "shell/dashboards/home_geometry.h"
#include "shell/main_screen/shell_navigator.h"
#include "shell/ports/live_sessions_port.h"
#include "shell/ports/notifications_port.h"
#include "test_host_view.h"

#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <QtMath>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;

namespace {

// A root navigator like the program's with a home pushed on it; each action the home calls
// is recorded by name, with its argument.
const QByteArray hostQml = navigatorHostQml("import Melodeck.Dashboards\n", R"(
    property var calls: []
    property var lastArgument
    function record(name, argument) {
        lastArgument = argument
        calls = calls.concat([name])
    }
    function actions(large) {
        const a = {
            openSets: () => record("openSets"), openSongs: () => record("openSongs"),
            openSongbooks: () => record("openSongbooks"), openChats: () => record("openChats"),
            openOrganizations: () => record("openOrganizations"),
            openOrganization: id => record("openOrganization", id),
            writeSong: () => record("writeSong"), addSong: () => record("addSong"),
            openLiveSet: id => record("openLiveSet", id),
            openAttentionNotification: n => record("openAttentionNotification", n)
        }
        if (large) {
            a.openImportResults = (id, name, notification) => record("openImportResults", id)
            a.openSong = song => record("openSong", song)
            a.openSet = set => record("openSet", set)
            a.openSongbook = songbook => record("openSongbook", songbook)
        } else {
            a.openNotifications = () => record("openNotifications")
        }
        return a
    }
    function openDesktop() { return nav.push("qrc:/Melodeck/Dashboards/HomeWorkspaceScreen.qml", actions(true)) }
    function openMobile() { return nav.push("qrc:/Melodeck/Dashboards/DashboardScreen.qml", actions(false)) }
)");

const QString kTestsDir = QStringLiteral(MELODECK_SOURCE_DIR "/tests/shell/dashboards/");

// Takes the place of the shell's navigator and notes what a home asks it to open, so a test can
// check the target without loading that screen.
class RecordingNavigator final : public ShellNavigator
{
public:
    // The caller gets null because no page is created.
    QObject *push(const QUrl &screen, const QVariantMap &properties) override
    {
        // A key that is absent gives an empty string, so just the id that was passed shows up:
        // opening set 1 is noted as "SetlistDetailPlaceholder.qml 1", opening a song as its file
        // name and the song's id.
        pushes.append(screen.fileName() + u' ' + properties.value(u"songbookId"_s).toString() +
                      properties.value(u"setlistId"_s).toString() +
                      properties.value(u"songId"_s).toString());
        return nullptr;
    }
    // A named push goes through push() as well, so it adds an entry to both lists. A plain push
    // leaves routeNames alone, so the two lists need not have the same length.
    QObject *pushNamed(const QUrl &screen, const QVariantMap &properties,
                       const QString &routeName) override
    {
        routeNames.append(routeName);
        return push(screen, properties);
    }
    // Going back to the root is ignored and leaves no trace in the lists.
    void popToFirst() override {}
    QStringList pushes;
    QStringList routeNames;
};

// A song with no organization is made by passing std::nullopt. The author is the same for them
// all, so tests can tell songs apart by id, title or key.
SongResponse orgSong(qint64 id, const QString &title, std::optional<qint64> organization,
                     const QString &key)
{
    SongResponse::Fields fields;
    fields.id = id;
    fields.title = title;
    fields.organizationId = organization;
    fields.originalKey = key;
    fields.author = u"Traditional"_s;
    return SongResponse(fields);
}

// The colour string may hold two colours split by a semicolon, as in "#1E3A8A;#7C3AED";
// std::nullopt leaves the book without a colour of its own.
SongbookResponse coloured(qint64 id, const QString &name, std::optional<QString> color,
                          std::optional<qint64> organization = std::nullopt)
{
    SongbookResponse::Fields fields;
    fields.id = id;
    fields.name = name;
    fields.coverColor = color;
    fields.organizationId = organization;
    return SongbookResponse(fields);
}

// One number serves as both the participant's id and the user's id, so a test cannot tell from it
// which of the two a screen used.
ParticipantResponse person(qint64 id, const QString &first, const QString &theme)
{
    ParticipantResponse::Fields fields;
    fields.id = id;
    fields.userId = id;
    fields.firstName = first;
    fields.appThemeIndex = theme;
    return ParticipantResponse(fields);
}

} // namespace

// One object runs all the slots, so state kept in its members would pass from one test to the
// next; init() resets the flags and cleanup() drops the view, the registry and the sources. A test
// must therefore create its own sources before it calls withAreas() or show(), which both
// dereference them.
class HomeScreensTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The holders are registered once, ahead of the first test, because the pages loaded later
    // need their types.
    void initTestCase()
    {
        setUpScreenTests();
        registerLibraryQmlHolders();
        registerOrganizationsQmlHolders();
    }
    void cleanupTestCase() { uninstallQmlWarningCollector(); }
    // The flags go back to their defaults before each test, so one that wants a variation sets it
    // after this and before show().
    void init()
    {
        qmlWarnings().clear();
        m_withAreas = false;
        m_noSets = false;
        m_setsLoading = false;
        m_revealWrapper = false;
        m_untimedSet = false;
    }
    void cleanup()
    {
        // The view goes first because its QML still uses the registry's container, and the
        // registry goes before the sources its overrides came from.
        m_view.reset();
        m_registry.reset();
        m_sources.reset();
        // Checked after the teardown, so a warning raised while the page is destroyed counts too.
        // Joining the list puts the warnings' text in the failure message.
        QCOMPARE(qmlWarnings().join(u'\n'), QString());
    }

    void desktopHomeWithEverySource()
    {
        fullLibrary();
        withAreas();
        // The size must give the wide layout; the QTRY checks that follow poll because the
        // sections appear after the page itself.
        QQuickItem *home = show(true, 1280, 800);
        QTRY_VERIFY(findVisibleItem(home, u"homeNextUpHero"_s));
        QTRY_VERIFY(findVisibleItem(home, u"fakeAttentionDigest"_s));
        QTRY_VERIFY(findVisibleItem(home, u"homeCreationDock"_s));
        QCOMPARE(findItem(home, u"homeNextUpTitle"_s)->property("text").toString(),
                 u"Evensong at St. Mary's"_s);
        QCOMPARE(findItem(home, u"homeGreeting"_s)->property("title").toString(),
                 u"Good morning, Mara!"_s);
        settleAndSave(u"home_desktop_full.png"_s);

        // The ids expected below follow from the fixture: 101 is the first recent song, set 1 is
        // tonight's and so fills the hero, set 2 is the next one along the runway, and 11 is the
        // first songbook.
        click(findVisibleItem(home, u"desktopRecentSong"_s));
        QCOMPARE(lastCall(), u"openSong"_s);
        QCOMPARE(lastArgument().value<SongResponse>().id(), 101);
        click(findVisibleItem(home, u"homeNextUpHeroTap"_s));
        QCOMPARE(lastCall(), u"openSet"_s);
        QCOMPARE(lastArgument().value<SetlistResponse>().id(), 1);
        click(findVisibleItem(home, u"homeRunwayTile"_s));
        QCOMPARE(lastArgument().value<SetlistResponse>().id(), 2);
        click(findVisibleItem(home, u"homeSongbookSpine"_s));
        QCOMPARE(lastCall(), u"openSongbook"_s);
        QCOMPARE(lastArgument().value<SongbookResponse>().id(), 11);
        click(findVisibleItem(home, u"runwayViewAll"_s));
        QCOMPARE(lastCall(), u"openSets"_s);
        // Set 3 is the one with an active session, in both upcomingSets() and the live session
        // list.
        click(findVisibleItem(home, u"fakeAttentionDigest"_s));
        QCOMPARE(lastCall(), u"openLiveSet"_s);
        QCOMPARE(lastArgument().toLongLong(), 3);

        click(findVisibleItem(home, u"dockCreateOrganization"_s));
        // The dialog is looked up from the window's content item, since a popup is shown in the
        // window's overlay and not inside the page.
        QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"createOrganizationDialog"_s));
        saveScreenshot(m_view->grabWindow(), u"home_desktop_create_organization.png"_s);
    }

    void drawsNothingAtRest_data()
    {
        QTest::addColumn<bool>("large");
        QTest::newRow("desktop home") << true;
        QTest::newRow("mobile dashboard") << false;
    }

    // A home that has shown its sources and on which nothing moves draws no frame.
    void drawsNothingAtRest()
    {
        QFETCH(bool, large);
        fullLibrary();
        withAreas();
        QQuickItem *home = large ? show(true, 1280, 800) : show(false, 412, 860);
        QVERIFY(home);
        QTRY_VERIFY(findVisibleItem(home, u"fakeAttentionDigest"_s));
        // Work still pending in the registry could cause a late repaint, so it is finished before
        // frames are counted.
        m_registry->settle();
        // On failure the message lists the animations still running, which points to the item that
        // keeps the window drawing.
        QVERIFY2(framesAtRest(*m_view) == 0, qPrintable(runningAnimations(home).join(u'\n')));
    }

    void anUntimedSetShowsItsDayAlone_data()
    {
        QTest::addColumn<bool>("large");
        QTest::newRow("desktop home") << true;
        QTest::newRow("mobile dashboard") << false;
    }

    // A set list saved without a time shows its day and no time, as the board does; the
    // others keep their time.
    void anUntimedSetShowsItsDayAlone()
    {
        QFETCH(bool, large);
        fullLibrary();
        withAreas();
        // Has to come before show(), which builds the sets and reads this flag while doing so.
        m_untimedSet = true;
        QQuickItem *home = large ? show(true, 1280, 800) : show(false, 412, 860);
        QVERIFY(home);
        // Collects the texts anew at each call, so the QTRY check below sees the labels as they
        // are at that moment and not as they were when the page opened.
        const auto whenTexts = [&] {
            QStringList texts;
            visitItems(home, [&](QQuickItem *item) {
                if (item->objectName() == u"homeSetWhen"_s)
                    texts.append(item->property("text").toString());
            });
            return texts;
        };
        // This compares whole labels: "Tomorrow" followed by a time would not match.
        QTRY_VERIFY(whenTexts().contains(u"Tomorrow"_s));
        // The joined text is searched for parts of labels. Midnight would read as 12:00 on a
        // twelve-hour clock, while the other sets, at 19:30, still have to show 7:30.
        QVERIFY(!whenTexts().join(u'|').contains(u"12:00"_s));
        QVERIFY(whenTexts().join(u'|').contains(u"7:30"_s));
        settleAndSave(large ? u"home_desktop_untimed_set.png"_s : u"home_mobile_untimed_set.png"_s);
    }

    void desktopHomeOfAnEmptyLibrary()
    {
        m_sources = std::make_unique<HomeSourcesFixture>();
        withAreas();
        // With the areas present but the list of sets empty, the home gives guidance about sets
        // instead of the next-up panel.
        m_noSets = true;
        QQuickItem *home = show(true, 1280, 800);
        QTRY_VERIFY(findVisibleItem(home, u"songsGuidance"_s));
        QTRY_VERIFY(findVisibleItem(home, u"songbooksGuidance"_s));
        QTRY_VERIFY(findVisibleItem(home, u"setGuidance"_s));
        QTRY_VERIFY(findVisibleItem(home, u"organizationsGuidance"_s));
        QVERIFY(!findVisibleItem(home, u"homeNextUpPanel"_s));
        // The description's object name is not tied to one section, so the search starts from the
        // set guidance itself.
        QCOMPARE(findItem(findItem(home, u"setGuidance"_s), u"homeGuidanceDescription"_s)
                     ->property("text")
                     .toString(),
                 u"Plan a set list for yourself, or create an organization to plan together."_s);
        settleAndSave(u"home_desktop_empty.png"_s);
        click(findVisibleItem(findItem(home, u"songsGuidance"_s), u"homeGuidanceAction"_s));
        // Either way of starting a first song is accepted here; the phone test below is stricter
        // and expects writeSong.
        QVERIFY(lastCall() == u"writeSong"_s || lastCall() == u"addSong"_s);
    }

    void desktopHomeWithFailingSections()
    {
        m_sources = std::make_unique<HomeSourcesFixture>();
        // One offline failure and three server failures, which the titles below must reflect: one
        // "You are offline" and three "This could not be loaded".
        m_sources->recentPage->error = offlineFailure();
        m_sources->visitedSongbooks->error = serverFailure();
        m_sources->songbooks->error = serverFailure();
        m_sources->organizations->error = serverFailure();
        withAreas();
        QQuickItem *home = show(true, 1280, 800);
        QTRY_VERIFY(findVisibleItem(home, u"homeNextUpPanel"_s));
        settleAndSave(u"home_desktop_failing.png"_s);
        QTRY_COMPARE(errorTitles(home).size(), 4);
        QStringList titles = errorTitles(home);
        // Sorting makes the comparison independent of where the sections stand on the page.
        titles.sort();
        QCOMPARE(titles, (QStringList{u"This could not be loaded"_s, u"This could not be loaded"_s,
                                      u"This could not be loaded"_s, u"You are offline"_s}));

        // Emptied just before the click, so the names found afterwards were noted because of the
        // retry and not while the page loaded.
        m_sources->disposals->clear();
        click(findVisibleItem(home, u"homeSectionRetry"_s));
        QVERIFY(m_sources->disposals->contains(u"songbooks"_s));
        QVERIFY(m_sources->disposals->contains(u"accessible"_s));
    }

    // The widths 899 and 900 stand on either side of a layout step: the bleed goes from 24 to 32
    // and the error's own inset drops from 20 to 0. At 1400 the bleed has grown to 40 and the
    // inset stays 0.
    void desktopInsetsFollowTheWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<double>("bleed");
        QTest::addColumn<double>("errorInset");
        QTest::newRow("899") << 899 << 24.0 << 20.0;
        QTest::newRow("900") << 900 << 32.0 << 0.0;
        QTest::newRow("1400") << 1400 << 40.0 << 0.0;
    }
    void desktopInsetsFollowTheWidth()
    {
        QFETCH(int, width);
        QFETCH(double, bleed);
        QFETCH(double, errorInset);
        m_sources = std::make_unique<HomeSourcesFixture>();
        // A failing section is needed because the padding is read from its error item.
        m_sources->recentPage->error = serverFailure();
        QQuickItem *home = show(true, width, 800);
        QTRY_VERIFY(findVisibleItem(home, u"homeSectionError"_s));
        QCOMPARE(findItem(home, u"homeDesktopDashboard"_s)->x(), bleed);
        QCOMPARE(
            findVisibleItem(home, u"homeSectionError"_s)->property("horizontalPadding").toDouble(),
            errorInset);
    }

    void mobileDashboardWithEverySource()
    {
        fullLibrary();
        withAreas();
        QQuickItem *home = show(false, 390, 844);
        QTRY_VERIFY(findVisibleItem(home, u"mobileNextSetHero"_s));
        QTRY_VERIFY(findVisibleItem(home, u"jumpBackInTile"_s));
        QTRY_VERIFY(findVisibleItem(home, u"songbookPortraitCard"_s));
        QCOMPARE(findItem(home, u"dashboardGreeting"_s)
                     ->property("text")
                     .toString()
                     .endsWith(u", Mara!"_s),
                 true);
        settleAndSave(u"home_mobile_full.png"_s);
        // The list is scrolled by hand to picture its lower part, then put back to the top before
        // the clicks.
        auto *list = qobject_cast<QQuickItem *>(findItem(home, u"dashboardList"_s));
        list->setProperty("contentY", 900);
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(m_view->grabWindow(), u"home_mobile_full_lower.png"_s);
        list->setProperty("contentY", 0);

        click(findVisibleItem(home, u"mobileNextSetHero"_s));
        // value(0) gives an empty string while the list is empty, so the check can poll until the
        // push arrives. The phone home is given no openSet callback, so the set is looked for in
        // the navigator.
        QTRY_COMPARE(m_navigator->pushes.value(0), u"SetlistDetailPlaceholder.qml 1"_s);
        // Named as a set's phone page, so a widened window shows the set in its large form.
        QCOMPARE(m_navigator->routeNames, QStringList{u"setlist-1"_s});
        click(findVisibleItem(home, u"dashboardNotificationsButton"_s));
        QCOMPARE(lastCall(), u"openNotifications"_s);
    }

    // The hero stays on screen while it fades out, after its set list has gone.
    void theNextSetLeavesQuietlyWhenTheSetsEmpty_data()
    {
        QTest::addColumn<bool>("large");
        QTest::addColumn<QString>("hero");
        QTest::newRow("desktop") << true << u"homeNextUpHero"_s;
        QTest::newRow("mobile") << false << u"mobileNextSetHero"_s;
    }
    void theNextSetLeavesQuietlyWhenTheSetsEmpty()
    {
        QFETCH(bool, large);
        QFETCH(QString, hero);
        fullLibrary();
        withAreas();
        QQuickItem *home = large ? show(true, 1280, 800) : show(false, 390, 844);
        QTRY_VERIFY(findVisibleItem(home, hero));
        // Replaces the held sets while the page is open, so the hero has to cope with losing its
        // set and not merely with starting without one.
        m_registry->container->notifier(heldSetlists)
            .set(AsyncValue<QList<SetlistResponse>>::data(QList<SetlistResponse>()));
        QTRY_VERIFY(!findVisibleItem(home, hero));
    }

    void attentionBlockShowsThroughTheRevealWrapper_data()
    {
        QTest::addColumn<bool>("large");
        QTest::newRow("desktop") << true;
        QTest::newRow("mobile") << false;
    }
    // The wrapper and the digest load once the home's state names them, after both homes
    // have built their sections.
    void attentionBlockShowsThroughTheRevealWrapper()
    {
        QFETCH(bool, large);
        fullLibrary();
        withAreas();
        // Adds the wrapper's URL to the notifications port; without the flag the digest is shown
        // with no wrapper named.
        m_revealWrapper = true;
        QQuickItem *home = large ? show(true, 1280, 800) : show(false, 390, 844);
        QTRY_VERIFY(findVisibleItem(home, u"homeAttentionVisibility"_s));
        QTRY_VERIFY(findVisibleItem(home, u"fakeAttentionDigest"_s));
        // A visible digest inside a collapsed block would pass the checks above, so the block's
        // height is measured too. It may still be growing, hence the polling.
        QTRY_VERIFY(findItem(home, u"homeAttention"_s)->height() > 60);
    }

    void mobileDashboardOfAnEmptyLibrary()
    {
        m_sources = std::make_unique<HomeSourcesFixture>();
        withAreas();
        m_noSets = true;
        QQuickItem *home = show(false, 390, 844);
        QTRY_VERIFY(findVisibleItem(home, u"mobileQuickActions"_s));
        QTRY_VERIFY(findVisibleItem(home, u"songsPrompt"_s));
        QTRY_VERIFY(findVisibleItem(home, u"mobileUpcomingSetsEmpty"_s));
        QVERIFY(!findVisibleItem(home, u"mobileNextSetHero"_s));
        settleAndSave(u"home_mobile_empty.png"_s);
        click(findVisibleItem(findItem(home, u"songsPrompt"_s), u"dashboardPromptPrimary"_s));
        QCOMPARE(lastCall(), u"writeSong"_s);
        click(findVisibleItem(home, u"quickAction-import"_s));
        QCOMPARE(lastCall(), u"addSong"_s);
    }

    // While the recent songs load, the dashboard shows their placeholder rail: 4 tiles on a
    // phone and 8 wider, two to a column, rounded by 12, scrolling sideways where it runs past.
    void recentSongsPlaceholderFollowsTheWidth_data()
    {
        QTest::addColumn<bool>("large");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("tiles");
        QTest::newRow("phone dashboard") << false << 390 << 4;
        QTest::newRow("tablet dashboard") << false << 800 << 8;
    }
    void recentSongsPlaceholderFollowsTheWidth()
    {
        QFETCH(bool, large);
        QFETCH(int, width);
        QFETCH(int, tiles);
        fullLibrary();
        // Taking the value away without setting an error leaves the recent songs loading, while
        // the songbooks and organizations keep theirs.
        m_sources->recentPage->value.reset();
        QQuickItem *home = show(large, width, 860);
        QQuickItem *skeleton = nullptr;
        // The assignment inside the check keeps the item found by the successful poll. The extra
        // brackets mark it as meant.
        QTRY_VERIFY((skeleton = findVisibleItem(home, u"recentSongsSkeleton"_s)));
        const auto tilesOf = [](QQuickItem *rail) {
            QList<QQuickItem *> boxes;
            visitItems(rail, [&](QQuickItem *item) {
                if (item->objectName() == u"recentSongsSkeletonTile"_s && item->isVisible())
                    boxes.append(item);
            });
            return boxes;
        };
        // The window takes its size after the page is made.
        QTRY_COMPARE(tilesOf(skeleton).size(), tiles);
        // Read again once the count is right, so the list holds the tiles of the final width.
        const QList<QQuickItem *> boxes = tilesOf(skeleton);
        for (QQuickItem *box : std::as_const(boxes)) {
            QCOMPARE(box->property("radius").toReal(), 12.0);
            // The expected width comes from the same geometry function the program has, fed with
            // the rail's width and the window's width.
            QCOMPARE(box->width(), recentSongsColumnWidth(skeleton->width(), width));
        }
        const qreal contentWidth = skeleton->property("contentWidth").toReal();
        // The rail may be dragged exactly when its content is wider than itself. Eight tiles must
        // overflow at this width, while for four the test accepts either case.
        QCOMPARE(skeleton->property("interactive").toBool(), contentWidth > skeleton->width());
        if (tiles == 8)
            QVERIFY(contentWidth > skeleton->width());
        settleAndSave(u"home_recent_songs_placeholder_%1.png"_s.arg(width));
        // Its columns out of view paint nothing beside it: the window right of the rail looks
        // the same drawn afresh without the rail. Hiding the page first repaints all of it.
        const QRectF rail =
            skeleton->mapRectToScene(QRectF(0, 0, skeleton->width(), skeleton->height()));
        // Rounding outward keeps a partly covered pixel column out of the strip: a rail ending at
        // 382.5 gives a strip from 383. QRect takes its second corner as included, hence width
        // minus 1.
        const QRect beside(QPoint(qCeil(rail.right()), qFloor(rail.top())),
                           QPoint(m_view->width() - 1, qCeil(rail.bottom())));
        // When the rail reaches the window's right edge there is no strip: an edge at 390 in a
        // window 390 wide gives left 390 and right 389, which is not valid.
        if (beside.isValid()) {
            const QImage with = m_view->grabWindow().copy(beside);
            skeleton->setVisible(false);
            home->setVisible(false);
            // This picture is thrown away. Grabbing draws a frame with the page hidden; without it
            // the hide and show would cancel out before anything was drawn.
            m_view->grabWindow();
            home->setVisible(true);
            QCOMPARE(m_view->grabWindow().copy(beside), with);
        }
    }

    void desktopRecentSongsPlaceholderIsTheGrid_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        QTest::newRow("three columns") << 1600 << 3;
        QTest::newRow("two columns") << 1000 << 2;
    }

    // The desktop home's placeholder of its recent songs is six blocks where the grid's six
    // tiles will stand: its columns, 79 high, 12 apart.
    void desktopRecentSongsPlaceholderIsTheGrid()
    {
        QFETCH(int, width);
        QFETCH(int, columns);
        fullLibrary();
        // As on the dashboard, a page with neither value nor error keeps the placeholder up.
        m_sources->recentPage->value.reset();
        QQuickItem *home = show(true, width, 900);
        QQuickItem *skeleton = nullptr;
        QTRY_VERIFY((skeleton = findVisibleItem(home, u"desktopRecentSongsSkeleton"_s)));
        QVERIFY(!findVisibleItem(home, u"recentSongsSkeleton"_s));
        // Positions are taken relative to the root passed in, so they can be compared with the
        // grid sum below wherever the placeholder stands in the window.
        const auto placesOf = [](QQuickItem *root, const QString &name) {
            QList<QRectF> places;
            visitItems(root, [&](QQuickItem *item) {
                if (item->objectName() == name && item->isVisible())
                    places.append(item->mapRectToItem(root, {0, 0, item->width(), item->height()}));
            });
            return places;
        };
        QTRY_COMPARE(placesOf(skeleton, u"desktopRecentSongsSkeletonBlock"_s).size(), 6);
        // Six blocks may exist before the layout has its final width, so positions are read after
        // the page has settled.
        QVERIFY(waitUntilSettled(*m_view));
        const QList<QRectF> blocks = placesOf(skeleton, u"desktopRecentSongsSkeletonBlock"_s);
        // The gaps are taken off first: two of 12 for three columns, one for two. What is left is
        // shared equally.
        const double blockWidth = (skeleton->width() - (columns - 1) * 12) / columns;
        for (int i = 0; i < blocks.size(); ++i) {
            QCOMPARE(blocks.at(i).size(), QSizeF(blockWidth, 79));
            // Blocks fill row by row. With three columns, block 4 is in column 1 of row 1, at x =
            // blockWidth + 12 and y = 91; with two columns it is in column 0 of row 2, at y = 182.
            QCOMPARE(blocks.at(i).topLeft(),
                     QPointF((i % columns) * (blockWidth + 12), (i / columns) * (79 + 12)));
        }
        saveScreenshot(m_view->grabWindow(),
                       u"home_desktop_recent_songs_placeholder_%1.png"_s.arg(width));
    }

    // While the upcoming sets load on a tablet-wide dashboard, their placeholder is a rail of
    // three cards wider than the screen that a drag moves sideways.
    void setsPlaceholderRailScrollsSideways()
    {
        fullLibrary();
        withAreas();
        // show() then holds a loading state in place of the list of sets, which is what brings up
        // this rail.
        m_setsLoading = true;
        QQuickItem *home = show(false, 800, 860);
        QQuickItem *rail = nullptr;
        QTRY_VERIFY((rail = findVisibleItem(home, u"setsSkeletonRail"_s)));
        QTRY_VERIFY(rail->property("contentWidth").toReal() > rail->width());
        QVERIFY(rail->property("interactive").toBool());
        // The rail must be inside the window and at rest before its centre is taken, or the press
        // would land elsewhere.
        reveal(rail);
        QVERIFY(waitUntilStill(rail));
        const QPoint from = centreOf(rail);
        // Ten moves of 30, 16 ms apart, make a drag of 300 to the left. Small steps over time are
        // read as a drag, and the release is at the point of the last move.
        QTest::mousePress(m_view.get(), Qt::LeftButton, {}, from);
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(m_view.get(), from - QPoint(step * 30, 0), 16);
        QTest::mouseRelease(m_view.get(), Qt::LeftButton, {}, from - QPoint(300, 0), 16);
        QTRY_VERIFY(rail->property("contentX").toReal() > 0);
        // The rail can glide on after the release, so the picture waits for it to stop.
        QVERIFY(waitUntilStill(rail));
        settleAndSave(u"home_sets_placeholder_scrolled.png"_s);
    }

    // withAreas() is left out here, so no sets are put in and neither the notifications nor the
    // live sessions port is overridden. The parts about sets must be absent, not shown empty.
    void bothHomesAsTheAppShowsThemBeforeTheirNeighboursLand()
    {
        fullLibrary();
        QQuickItem *desktop = show(true, 1280, 800);
        QTRY_VERIFY(findVisibleItem(desktop, u"homeCreationDock"_s));
        QVERIFY(!findVisibleItem(desktop, u"homeNextUpPanel"_s));
        QVERIFY(!findVisibleItem(desktop, u"setGuidance"_s));
        QVERIFY(!findVisibleItem(desktop, u"dockCreateSet"_s));
        QVERIFY(!findVisibleItem(desktop, u"pulseSets"_s));
        // The attention block must take up no room when it has nothing to show.
        QCOMPARE(findItem(desktop, u"homeAttention"_s)->height(), 0.0);
        settleAndSave(u"home_desktop_unlanded.png"_s);
    }

    // The same bare setup on the phone, where the songs must still open through the navigator.
    void theMobileDashboardBeforeItsNeighboursLand()
    {
        fullLibrary();
        QQuickItem *mobile = show(false, 390, 844);
        QTRY_VERIFY(findVisibleItem(mobile, u"mobileQuickActions"_s));
        QVERIFY(!findVisibleItem(mobile, u"mobileUpcomingSets"_s));
        QVERIFY(!findVisibleItem(mobile, u"overviewSets"_s));
        QVERIFY(!findVisibleItem(mobile, u"quickAction-set"_s));
        QTRY_VERIFY(findVisibleItem(mobile, u"jumpBackInTile"_s));
        settleAndSave(u"home_mobile_unlanded.png"_s);
        click(findVisibleItem(mobile, u"jumpBackInTile"_s));
        QTRY_VERIFY(!m_navigator->pushes.isEmpty());
        QVERIFY(m_navigator->pushes.first().startsWith(u"SongViewerPlaceholder.qml"_s));
    }

private:
    // Replaces the sources with a fresh fixture, so changes to them must come after this call. It
    // says nothing about sets; withAreas() does that.
    void fullLibrary()
    {
        m_sources = std::make_unique<HomeSourcesFixture>();
        QList<SongResponse> songs{orgSong(101, u"Amazing Grace"_s, std::nullopt, u"G"_s),
                                  orgSong(102, u"Be Thou My Vision"_s, 7, u"D"_s),
                                  orgSong(103, u"Shenandoah"_s, std::nullopt, u"C"_s),
                                  orgSong(104, u"Danny Boy"_s, 7, u"Eb"_s),
                                  orgSong(105, u"Scarborough Fair"_s, std::nullopt, u"Am"_s),
                                  orgSong(106, u"Down to the River"_s, std::nullopt, u"A"_s),
                                  orgSong(107, u"Simple Gifts"_s, std::nullopt, u"F"_s)};
        m_sources->recentPage->value = songPage(songs, 41);
        const QList<SongbookResponse> books{
            coloured(11, u"Sunday Service"_s, u"#1E3A8A;#7C3AED"_s, 7),
            coloured(12, u"Campfire"_s, std::nullopt), coloured(13, u"Folk Night"_s, std::nullopt),
            coloured(14, u"Christmas"_s, u"#7F1D1D;#F59E0B"_s)};
        m_sources->songbooks->value = books;
        m_sources->visitedSongbooks->value = books;
        // Gives each book a different count, so a mixed-up count would show: book 11 gets 3, book
        // 14 gets 6.
        for (const SongbookResponse &b : books)
            m_sources->songbookCounts.insert(b.id(), b.id() - 8);
        // Id 7 is the organization that some of the songs, books and sets refer to.
        m_sources->organizations->value = QList{organization(7, u"St. Mary's Choir"_s)};
        m_sources->knownOrganizations->value = QList{organization(7, u"St. Mary's Choir"_s)};
    }

    // Marks the set lists as present and makes show() add the notifications and live sessions
    // ports. Call it after the sources exist and before show().
    void withAreas()
    {
        m_sources->setlistsBuilt = true;
        m_sources->setlistDialog = QUrl(u"file://"_s + kTestsDir + u"FakeSetlistDialog.qml"_s);
        m_withAreas = true;
    }

    // Builds everything anew from the sources and flags, pushes the desktop home or the phone
    // dashboard, and returns that page. It returns null if the view could not be made.
    QQuickItem *show(bool large, int width, int height)
    {
        // A second call in one test drops the old view before the registry whose container it
        // uses.
        m_view.reset();
        m_registry.reset();
        // A new navigator for each call, so its lists start empty. The test keeps the full type to
        // read them, while the provider is given the interface.
        m_navigator = std::make_shared<RecordingNavigator>();
        // The songbook screens' own port comes first, so it wins over the fixture's.
        auto overrides = songbooksProviderOverrides();
        for (Override &o : m_sources->overrides())
            overrides.push_back(std::move(o));
        overrides.push_back(shellNavigatorProvider.overrideWithValue(
            std::static_pointer_cast<ShellNavigator>(m_navigator)));
        if (m_withAreas) {
            NotificationsPort notifications;
            notifications.homeAttentionDigest =
                QUrl(u"file://"_s + kTestsDir + u"FakeAttentionDigest.qml"_s);
            // The live list below has one entry, so the count is above zero and the digest has a
            // reason to appear.
            notifications.hasRenderableHomeAttention = [](const HomeAttentionInputs &inputs) {
                return inputs.liveSessionCount > 0;
            };
            if (m_revealWrapper)
                notifications.homeAttentionVisibility =
                    QUrl(u"qrc:/Melodeck/Components/HomeAttentionVisibility.qml"_s);
            overrides.push_back(notificationsPortProvider.overrideWithValue(notifications));
            LiveSessionsPort live;
            live.liveBadge = QUrl(u"file://"_s + kTestsDir + u"FakeLiveBadge.qml"_s);
            overrides.push_back(liveSessionsPortProvider.overrideWithValue(live));
            // The 3 and the title match set 3 of upcomingSets(), the one marked as having an
            // active session.
            overrides.push_back(liveSetlistsPortProvider.overrideWithValue(
                AsyncValue<QList<LiveSessionSummary>>::data({{3, 30, u"Set 3"_s}})));
        }
        m_registry = std::make_unique<TestRegistry>(overrides);
        // 10:30 local, the day after the clock's start.
        const QDateTime start = m_registry->clock.now();
        // Half past ten in the morning fits the "Good morning" greeting and leaves that evening's
        // 19:30 set still to come.
        const QDateTime target(start.toLocalTime().date().addDays(1), QTime(10, 30));
        m_registry->clock.advance(std::chrono::milliseconds(start.msecsTo(target)));
        using Sets = AsyncValue<QList<SetlistResponse>>;
        // Done before the view exists, so the home finds the sets in place when it is built.
        // Loading wins over an empty list if both flags are set.
        if (m_sources->setlistsBuilt)
            m_registry->container->notifier(heldSetlists)
                .set(m_setsLoading
                         ? Sets::loading()
                         : Sets::data(m_noSets ? QList<SetlistResponse>() : upcomingSets(target)));
        m_view = showHostView(*m_registry->container, hostQml, u"HomeHost"_s);
        if (!m_view)
            return nullptr;
        m_view->resize(width, height);
        QObject *root = m_view->rootObject();
        QVariant page;
        // An untyped QML function returns its result as a QVariant, so the page is received as one
        // and cast afterwards.
        QMetaObject::invokeMethod(root, large ? "openDesktop" : "openMobile",
                                  Q_RETURN_ARG(QVariant, page));
        return qvariant_cast<QQuickItem *>(page);
    }

    // Five sets on five days in a row from the given day, with ids from 1 to 5 in date order. Each
    // differs in some detail, so one screen covers several cases.
    QList<SetlistResponse> upcomingSets(const QDateTime &now) const
    {
        QList<SetlistResponse> sets;
        for (int id = 1; id <= 5; ++id) {
            SetlistResponse::Fields fields;
            fields.id = id;
            fields.title = u"Set %1"_s.arg(id);
            if (id == 1)
                fields.title = u"Evensong at St. Mary's"_s;
            // Set 1 is on the given day and set 5 four days later. With the flag on, set 2 alone
            // gets midnight, which stands for having no time.
            fields.performanceDate = QDateTime(
                now.date().addDays(id - 1), m_untimedSet && id == 2 ? QTime(0, 0) : QTime(19, 30));
            // Sets 1, 3 and 5 belong to organization 7; sets 2 and 4 are personal.
            fields.organizationId = id % 2 == 1 ? std::optional<qint64>(7) : std::nullopt;
            fields.setType = id == 2 ? SetlistType::rehearsal : SetlistType::performance;
            // Set 4 is left without participants, and the others have five.
            if (id != 4)
                fields.participants = {
                    person(2, u"Jonas"_s, u"teal"_s), person(1, u"Mara"_s, u"indigo"_s),
                    person(5, u"Ana"_s, u"rose"_s), person(6, u"Ivo"_s, u"amber"_s),
                    person(7, u"Lea"_s, u"sky"_s)};
            fields.unreadChatCount = id == 1 ? 4 : 0;
            fields.hasActiveSession = id == 3;
            sets.append(SetlistResponse(fields));
        }
        return sets;
    }

    // Waits for the registry first and the window second, since new data can start fresh
    // animations. A failed check in here leaves this helper, not the test that called it.
    void settleAndSave(const QString &name)
    {
        m_registry->settle();
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(m_view->grabWindow(), name);
    }

    // Scrolls the pane or list holding the item until the item is in the window; the caller
    // then waits until it is still.
    void reveal(QQuickItem *item)
    {
        // Climbs from the item to the nearest of the three known scrollers and stops there. A null
        // item, or one outside them, leaves the page as it is.
        for (QQuickItem *p = item ? item->parentItem() : nullptr; p; p = p->parentItem()) {
            if (p->objectName() == u"home-left-pane"_s || p->objectName() == u"home-right-pane"_s ||
                p->objectName() == u"dashboardList"_s) {
                // Measured against the scroller's content, which moves along with it, so the
                // result does not depend on how far it is scrolled now.
                const double y =
                    item->mapToItem(p->property("contentItem").value<QQuickItem *>(), QPointF(0, 0))
                        .y();
                // Leaves 120 above the item: one at 500 scrolls the content to 380, one at 80
                // stays at the top because of the lower limit.
                p->setProperty("contentY", std::max(0.0, y - 120));
                return;
            }
        }
    }

    // A null item fails here, so a lookup can be passed straight in. The registry is settled after
    // the click, which lets the test read the result at once.
    void click(QQuickItem *item)
    {
        QVERIFY(item);
        reveal(item);
        // The click goes to a fixed point in the window, so an item still moving after the scroll
        // could be missed.
        QVERIFY(waitUntilStill(item));
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centreOf(item));
        m_registry->settle();
    }

    // An empty string means no action has been recorded yet. Earlier calls stay in the list, so a
    // click that does nothing leaves the previous name here.
    QString lastCall() const
    {
        const QStringList calls = m_view->rootObject()->property("calls").toStringList();
        return calls.isEmpty() ? QString() : calls.last();
    }
    // Overwritten by each recorded action, and undefined after one without an argument, so it
    // belongs to the latest call.
    QVariant lastArgument() const { return m_view->rootObject()->property("lastArgument"); }

    // Hidden titles are skipped, so sections that keep an unused error item do not count.
    QStringList errorTitles(QQuickItem *home) const
    {
        QStringList titles;
        visitItems(home, [&](QQuickItem *item) {
            if (item->objectName() == u"homeSectionErrorTitle"_s && item->isVisible())
                titles.append(item->property("text").toString());
        });
        return titles;
    }

    // Members are destroyed in reverse order, so even without cleanup() the view would go before
    // the registry, and the registry before the sources.
    std::unique_ptr<HomeSourcesFixture> m_sources;
    std::unique_ptr<TestRegistry> m_registry;
    std::unique_ptr<QQuickView> m_view;
    std::shared_ptr<RecordingNavigator> m_navigator;
    // This flag is set through withAreas(), the others directly by the tests; show() and
    // upcomingSets() read them while building the page.
    bool m_withAreas = false;
    bool m_noSets = false;
    bool m_setsLoading = false;
    bool m_revealWrapper = false;
    // Set 2 (tomorrow) at 00:00: saved without a time.
    bool m_untimedSet = false;
};

// The macro supplies main(). The class is declared in a source file and not a header, so its moc
// file is included below it.
QTEST_MAIN(HomeScreensTest)
#include "home_screens_test.moc"
