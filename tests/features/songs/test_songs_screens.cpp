/*
 * Loads the songs screens' QML in a real window against a scripted service and checks what they
 * show, which requests they send and what ends up in the library's state. Before a test function
 * or data row runs, init() builds a new provider container with replaced ports and default routes,
 * and show() then opens one screen on that container. Tests act through the screen's state object
 * or real mouse and key events, then poll with QTRY macros, because replies and animations land
 * later. Some timed steps follow the fixture's fake clock, which a test moves by hand, while
 * delayed replies run in real time. Routes and ports are changed before the step that reads them.
 * cleanup() takes the view down before the fixture and fails the test if QML printed a warning.
 */
#include "../library/library_fixture.h"
#include "organizations/application/organization_access_policy_providers.h"

#include "components/app_toast_notifier.h"
#include "features/auth/presentation/root_navigator.h"
#include "features/library/all_songs_notifier.h"
#include "features/library/library_overrides.h"
#include "features/library/song_change_events.h"
#include "features/library/song_change_fan_out.h"
#include "features/library/song_open_workflows.h"
#include "features/library/songbook_providers.h"
#include "features/library/songbooks_notifier.h"
#include "features/songs/add_song_dialog_flow.h"
#include "features/songs/add_song_dialog_state.h"
#include "features/songs/recently_deleted_screen_state.h"
#include "features/songs/songs_screen_state.h"
#include "idle_frames.h"
#include "model_testers.h"
#include "organizations/application/organizations_notifier.h"
#include "organizations/application/workspace_scope_preferences.h"
#include "preferences/shared_preferences_provider.h"
#include "pull_gesture.h"
#include "qml_warnings.h"
#include "quick_items.h"
#include "registry/notifier.h"
#include "screen_test_case.h"
#include "shell/main_screen/shell_navigator.h"
#include "shell/ports/import_port.h"
#include "shell/ports/setlists_port.h"
#include "test_host_view.h"
#include "test_images.h"
#include "theme/color_math.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Keeps what the screens push (the viewer), and gives back a page object.
class RecordingNavigator : public ShellNavigator
{
public:
    // Records the properties and drops the URL, so a test can tell what was opened by the keys it
    // was given, such as songId. The caller gets a bare QObject that this navigator owns. The
    // pointer stays good while the vector grows, since growing moves the unique_ptrs and not the
    // objects they hold.
    QObject *push(const QUrl &, const QVariantMap &properties) override
    {
        pushed.append(properties);
        pages.push_back(std::make_unique<QObject>());
        return pages.back().get();
    }
    void popToFirst() override {}

    // One entry per push, in the same order as `pages`, so index 0 in both belongs to the first
    // page opened.
    QList<QVariantMap> pushed;
    std::vector<std::unique_ptr<QObject>> pages;
};

// The imported songs as the import would show them; the test sets them.
class ScriptedReview final : public Notifier<ImportReviewState>
{
public:
    // Starts from a default ImportReviewState, which the screens take as no review going on: they
    // list the library until show() sets something else.
    explicit ScriptedReview(Ref &ref) : Notifier<ImportReviewState>(ref, {}) {}
    // Replaces the whole state. init() makes the import's review port watch this notifier, so a
    // call here reaches an open screen without the import feature taking part.
    void show(ImportReviewState state) { setState(std::move(state)); }
};
// Both the port override in init() and the review() helper go through this one provider, so within
// a container they meet the same notifier.
const NotifierProvider<ScriptedReview> scriptedReviewProvider{u"scriptedReviewProvider"_s};

// A song marked reviewed through the import's port, and whether a pending review is told.
struct ReviewMark
{
    // The defaulted comparison below needs both fields to match. QCOMPARE uses it on whole lists
    // of marks, so a mark with the right song but the wrong flag fails.
    qint64 songId;
    bool reportPending;
    bool operator==(const ReviewMark &) const = default;
};

// A row of the fake service's library. Without an organisation it is a personal song. The last two
// fields have defaults, so {4, u"Be Still"_s} makes a personal song without tags.
struct LibrarySong
{
    qint64 id;
    QString title;
    std::optional<qint64> organizationId = {};
    QStringList tags = {};
};

// Builds the service's JSON for one row. The key and the high note are the same for every song, so
// a test must tell rows apart by id, title, organisation or tags.
Json libraryJson(const LibrarySong &song)
{
    Json json = songJson(song.id, song.title, u"2026-01-01T10:00:00Z"_s, song.organizationId);
    Json tags = Json::array();
    for (const QString &tag : song.tags)
        tags.push_back(tag.toStdString());
    // Assigning the key replaces whatever songJson() may have put there, so the tags in the reply
    // are exactly those of the row, spaces and repeats included.
    json["tags"] = tags;
    json["original_key"] = "F#";
    json["tone_range_high"] = "G4";
    return json;
}

// The fake clock starts on 2026-01-01 12:00; song 2's restore window closed before that.
Json deletedJson(qint64 id, const char *title, const char *expires)
{
    // Only id 1 reports recordings, two of them. The other dates are fixed, so what differs
    // between two deleted songs is the id, the title, the recordings and the `expires` the caller
    // passes.
    return Json{{"id", id},
                {"title", title},
                {"artist", "Traditional"},
                {"user_id", 7},
                {"recordings_count", id == 1 ? 2 : 0},
                {"created_at", "2025-12-01T00:00:00Z"},
                {"updated_at", "2025-12-01T00:00:00Z"},
                {"deleted_at", "2025-12-30T12:00:00Z"},
                {"restore_expires_at", expires}};
}

// Collects texts in the order visitItems() walks the tree, which the tests compare as the order on
// screen. An item that counts as visible but has no height is left out, so a collapsed label does
// not appear as an empty or stray entry.
QStringList visibleTexts(QQuickItem *root, const QString &objectName)
{
    QStringList texts;
    visitItems(root, [&](QQuickItem *item) {
        if (item->objectName() == objectName && item->isVisible() && item->height() > 0)
            texts.append(item->property("text").toString());
    });
    return texts;
}

// Also works for items without a `text` property, such as chips: reading a missing property gives
// an invalid QVariant, which still adds an empty string to the list and so is counted.
int visibleCount(QQuickItem *root, const QString &objectName)
{
    return int(visibleTexts(root, objectName).size());
}

// The first shown item whose `property` reads `value` (menu cards carry no names).
QQuickItem *itemWith(QQuickItem *root, const char *property, const QString &value)
{
    // The walk does not stop at the first hit; the null check keeps a later match from replacing
    // it. A missing property reads as an empty string, so `value` must not be empty, or the first
    // visible item without that property would match.
    QQuickItem *found = nullptr;
    visitItems(root, [&](QQuickItem *item) {
        if (!found && item->isVisible() && item->property(property).toString() == value)
            found = item;
    });
    return found;
}

// Reads one property off whatever visible items have it, in walk order, and skips empty values. It
// lets a test compare a whole menu, entries and order together, without knowing the names of its
// items.
QStringList shownValues(QQuickItem *root, const char *property)
{
    QStringList values;
    visitItems(root, [&](QQuickItem *item) {
        if (item->isVisible() && item->property(property).isValid() &&
            !item->property(property).toString().isEmpty())
            values.append(item->property(property).toString());
    });
    return values;
}

// Pads the number to two digits, so 1 gives "Tag 01" and 15 gives "Tag 15", and the texts sort in
// the order of their numbers. init() asks for fifteen, more than the ten the popover shows and the
// twelve the compact dialog shows, so both limits are really exercised.
QStringList suggestedTags(int count)
{
    QStringList tags;
    for (int i = 1; i <= count; ++i)
        tags.append(u"Tag %1"_s.arg(i, 2, 10, QChar(u'0')));
    return tags;
}

// Unlike visibleTexts(), this takes hidden items too. That is what lets a test tell an item that
// was destroyed from one that merely stopped showing, and count groups in the middle of a fade.
QList<QQuickItem *> itemsNamed(QQuickItem *root, const QString &objectName)
{
    QList<QQuickItem *> items;
    visitItems(root, [&](QQuickItem *item) {
        if (item->objectName() == objectName)
            items.append(item);
    });
    return items;
}

// WCAG contrast of two opaque colours.
double contrastRatio(const QColor &a, const QColor &b)
{
    // The larger luminance goes on top, so the order of the arguments does not matter. Black on
    // white gives (1 + 0.05) / (0 + 0.05) = 21, and two equal colours give 1. Alpha plays no part,
    // so a translucent colour has to be laid over its background first, as
    // popoverPickedTagsCrossFade() does.
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

// The library screens against the fake service, offscreen.
class TestSongsScreens : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this once, before the first test function. The QML holders are registered here
    // so that they are in place before a test's show() loads a screen.
    void initTestCase()
    {
        setUpScreenTests();
        registerLibraryQmlHolders();
    }
    void cleanupTestCase() { uninstallQmlWarningCollector(); }

    // Qt Test calls this before each test function and again before each data row, so a row never
    // sees the songs, routes or scope a former row left behind.
    void init()
    {
        // cleanup() compares the collected warnings with an empty string, so the list has to start
        // empty for a warning to be blamed on the test that caused it.
        qmlWarnings().clear();
        m_navigator = std::make_shared<RecordingNavigator>();
        // The inner optional is empty at first, which stands for set lists that have not given
        // their list yet. Tests fill it through the shared pointer.
        m_setlists = std::make_shared<std::optional<QList<SetlistResponse>>>();
        // The overrides below capture local copies of the shared pointers instead of `this`. What
        // they write to and read from therefore lives as long as the callbacks do, whatever the
        // members point to by then.
        auto setlists = m_setlists;
        m_imports = std::make_shared<ImportPort>();
        m_marks = std::make_shared<QList<ReviewMark>>();
        m_dismissed = std::make_shared<QList<qint64>>();
        auto marks = m_marks;
        // A QCoro task starts running as soon as it is called, and this one has nothing to wait
        // for, so the mark is in the list when the call returns. That is why the import test can
        // compare m_marks straight after the click.
        m_imports->markImportSongReviewed = [marks](ProviderContainer &, qint64 songId,
                                                    std::optional<qint64>,
                                                    bool reportPending) -> QCoro::Task<> {
            marks->append({songId, reportPending});
            co_return;
        };
        auto imports = m_imports;
        auto dismissed = m_dismissed;
        // Counts calls of the set lists' silent refresh, the one sign the pull test has that the
        // library asked the set lists to reload.
        m_setlistRefreshes = std::make_shared<int>(0);
        SetlistsPort setlistsPort;
        setlistsPort.refreshSilently =
            [refreshes = m_setlistRefreshes](ProviderContainer &) -> QCoro::Task<> {
            ++*refreshes;
            co_return;
        };
        // The import port and the set lists are copied out when their provider is computed, not
        // when they are later used. A test that changes m_imports therefore does so before show(),
        // and one that changes m_setlists after the screen has read it must invalidate the
        // provider. The review override watches its notifier instead, so changes there arrive by
        // themselves.
        m_fixture = std::make_unique<LibraryFixture>(std::vector<Override>{
            setlistsPortProvider.overrideWithValue(setlistsPort),
            shellNavigatorProvider.overrideWithValue(
                std::static_pointer_cast<ShellNavigator>(m_navigator)),
            accessibleSetlistsPortProvider.overrideWith([setlists](Ref &) { return *setlists; }),
            importPortProvider.overrideWith([imports](Ref &) { return *imports; }),
            importReviewStatePortProvider.overrideWith(
                [](Ref &ref) { return ref.watch(scriptedReviewProvider); }),
            dismissImportedLabelProvider.overrideWithValue(DismissImportedLabel(
                [dismissed](ProviderContainer &, qint64 songId) { dismissed->append(songId); }))});
        // Each song stands for a case. Song 1 is personal and has a tag with a leading space and a
        // second spelling of the same tag. Song 2 begins with a digit and belongs to organisation
        // 4, which the service lists. Song 3 belongs to 99, which it does not list. Song 4 is a
        // plain personal song.
        m_songs = {{1, u"Abide"_s, std::nullopt, {u" Live"_s, u"live"_s, u"Acoustic"_s}},
                   {2, u"7 Days"_s, 4},
                   {3, u"Amen"_s, 99},
                   {4, u"Be Still"_s}};
        // The handlers keep a pointer to the member and read it when a request comes in. A test
        // can therefore append to or clear m_songs after the routes are set, and the next load
        // sees the change.
        auto songs = &m_songs;
        // Answers the full library for page 1 without tags and an empty page with a total of 0
        // otherwise. The organisation and sort parameters are not looked at: a scoped list still
        // shows the same songs in m_songs order, so tests of the scope look at the label, the
        // state or the request's query instead of the rows.
        m_fixture->service.on(u"GET"_s, u"/song"_s, [songs](const RecordedRequest &request) {
            const qint64 page = request.query.queryItemValue(u"page"_s).toLongLong();
            const QString tags = request.query.queryItemValue(u"tags"_s);
            Json items = Json::array();
            if (page == 1 && tags.isEmpty()) {
                for (const LibrarySong &song : *songs)
                    items.push_back(libraryJson(song));
            }
            return FakeReply::json(200, pageOf(items, page, 20, qint64(items.size())));
        });
        m_fixture->service.on(u"GET"_s, u"/user/me"_s, FakeReply::json(200, envelope(meJson())));
        // One organisation, 4, owned by user 7. Songs and songbooks with organisation 4 resolve to
        // the name "Choir" through this answer.
        m_fixture->service.on(
            u"GET"_s, u"/organization"_s,
            FakeReply::json(200,
                            envelope(Json::array({Json{{"id", 4},
                                                       {"name", "Choir"},
                                                       {"owner_id", 7},
                                                       {"organization_type", "BAND"},
                                                       {"created_at", "2024-01-01T00:00:00Z"},
                                                       {"updated_at", "2024-01-02T00:00:00Z"}}}))));
        m_fixture->service.on(u"GET"_s, u"/organization/4/members"_s,
                              FakeReply::json(200, envelope(Json::array())));
        // Deliberately neither sorted nor uniform in case: Hymns, Choir set, advent. A menu that
        // lists advent, Choir set, Hymns has sorted them itself and ignored case.
        m_fixture->service.on(
            u"GET"_s, u"/songbook"_s,
            FakeReply::json(200, envelope(Json::array({songbookJson(10, u"Hymns"_s),
                                                       songbookJson(11, u"Choir set"_s, 4),
                                                       songbookJson(12, u"advent"_s)}))));
        Json tags = Json::array();
        for (const QString &tag : suggestedTags(15))
            tags.push_back(tag.toStdString());
        m_fixture->service.on(u"GET"_s, u"/song/tags/suggest"_s,
                              FakeReply::json(200, envelope(tags)));
    }
    // The order matters. The navigator key is reset while the scene still exists, since the
    // expression is evaluated in the scene's context. The view goes next, then pending replies
    // land while the fixture is still there, and the warnings are compared after that, so warnings
    // printed during the teardown count too. The fixture, with its container and service, goes
    // last.
    void cleanup()
    {
        // The root object is null when the QML did not load, and setNavigator() needs it, so both
        // are checked. A test that failed before show() has no view at all.
        if (m_view && scene())
            setNavigator(u"null"_s);
        m_view.reset();
        // Replies still on their way land before the service and its clock go.
        if (m_fixture)
            m_fixture->settle();
        QCOMPARE(qmlWarnings().join(u'\n'), QString());
        m_fixture.reset();
    }

    void workspaceRowsWithChapters()
    {
        // The order is set on the library before the screen opens, because this test needs the
        // title order for its chapter labels. The service still answers in m_songs order.
        library().applyFilters(false, false, AllSongsSearchSortField::title, SongSortOrder::asc);
        show(u"SongsWorkspaceScreen"_s, {1280, 800});
        // A label opens where the initial changes from one row to the next. Abide, 7 Days, Amen,
        // Be Still gives A, #, A, B: a title starting with a digit goes under #, and A comes twice
        // because "7 Days" stands between the two.
        QTRY_COMPARE(visibleTexts(scene(), u"workspaceRowTitle"_s).size(), 4);
        QCOMPARE(visibleTexts(scene(), u"chapterLabel"_s),
                 (QStringList{u"A"_s, u"#"_s, u"A"_s, u"B"_s}));
        // Personal, a known organisation, and one the user's list lacks.
        QTRY_COMPARE(visibleTexts(scene(), u"workspaceRowOrganization"_s),
                     (QStringList{u"Personal"_s, u"Choir"_s, u"Organization"_s, u"Personal"_s}));
        // findItem() is given the row's name and yields the row of Abide. Its tags " Live", "live"
        // and "Acoustic" come out as Acoustic and Live: trimmed, repeats that differ in case
        // dropped, and sorted.
        QCOMPARE(visibleTexts(findItem(scene(), u"songWorkspaceRow"_s), u"workspaceRowTag"_s),
                 (QStringList{u"Acoustic"_s, u"Live"_s}));
        // A grab in the middle of an animation would differ from run to run, so screenshots of a
        // resting screen wait for it to settle first.
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(m_view->grabWindow(), u"songs_workspace_rows.png"_s);
    }

    void selectionShowsTheBar()
    {
        show(u"SongsWorkspaceScreen"_s, {1280, 800});
        QTRY_COMPARE(visibleTexts(scene(), u"workspaceRowTitle"_s).size(), 4);
        // A long press enters selection mode with that row picked. From then on a tap adds a row
        // to the selection instead of opening the song, so the tap on row 3 makes two.
        state()->longPressRow(0);
        QTRY_VERIFY(state()->isSelectionMode());
        QCOMPARE(state()->selectedCount(), 1);
        state()->tapRow(3);
        QCOMPARE(state()->selectedCount(), 2);
        QQuickItem *bar = findItem(scene(), u"songsSelectionBar"_s);
        // The bar slides in, so its place is polled. It comes to rest with its lower edge 24
        // pixels above the bottom of the scene, at 776 in a scene 800 high.
        QTRY_COMPARE(bar->y() + bar->height(), scene()->height() - 24);
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(m_view->grabWindow(), u"songs_workspace_selection.png"_s);
    }

    void tagFilterWithoutMatchesShowsTheStarter()
    {
        show(u"SongsWorkspaceScreen"_s, {1280, 800});
        QTRY_COMPARE(visibleTexts(scene(), u"workspaceRowTitle"_s).size(), 4);
        // The new filter makes the list ask again with a `tags` parameter, which init()'s route
        // answers with an empty page. Which tag is given makes no difference to the service.
        state()->setTagFilters({u"nothing"_s});
        QTRY_COMPARE(state()->listMode(), u"starter"_s);
        QTRY_VERIFY(findVisibleItem(scene(), u"songsStarterPanel"_s));
        QVERIFY(!findVisibleItem(scene(), u"songsNoResults"_s));
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(m_view->grabWindow(), u"songs_workspace_starter.png"_s);
    }

    // The workspace shows a song over its list; the phone form pushes the viewer.
    void openingASong_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("overlay");
        QTest::newRow("workspace") << u"SongsWorkspaceScreen"_s << 1280 << true;
        QTest::newRow("compact") << u"SongsScreen"_s << 412 << false;
    }
    void openingASong()
    {
        QFETCH(QString, screen);
        QFETCH(int, width);
        QFETCH(bool, overlay);
        show(screen, {width, 800});
        // Dialogs and pushed pages need a navigator key that points at something. `screen` is the
        // id the expression finds in the scene's own context.
        setNavigator(u"screen"_s);
        QTRY_COMPARE(state()->listMode(), u"rows"_s);
        QTRY_COMPARE(qobject_cast<QAbstractItemModel *>(state()->rows())->rowCount(), 4);
        // Row 1 is the second song, so id 2 is expected in both forms. On the phone width the
        // recorded push carries it as songId and no overlay may appear.
        state()->tapRow(1);
        if (!overlay) {
            QTRY_COMPARE(m_navigator->pushed.size(), 1);
            QCOMPARE(m_navigator->pushed.first().value(u"songId"_s).toLongLong(), 2);
            QVERIFY(!findVisibleItem(m_view->contentItem(), u"songPreviewOverlay"_s));
            return;
        }
        // The inner parentheses hold an assignment. QTRY_VERIFY repeats it until the search gives
        // a non-null item, and the pointer is then ready for the checks below. The same pattern
        // comes back in many tests here.
        QQuickItem *preview = nullptr;
        QTRY_VERIFY((preview = findVisibleItem(m_view->contentItem(), u"songPreviewOverlay"_s)));
        // The overlay gets the four loaded songs as its context besides the one opened, while
        // nothing is pushed: the two ways of opening a song exclude each other.
        QCOMPARE(preview->property("songs").toList().size(), 4);
        QCOMPARE(preview->property("song").value<SongResponse>().id(), 2);
        QCOMPARE(m_navigator->pushed.size(), 0);
        // A song the home screen asks for and the list has not loaded comes over the list too,
        // with itself as context.
        m_fixture->service.on(u"GET"_s, u"/song/99"_s,
                              FakeReply::json(200, envelope(libraryJson({99, u"Far away"_s}))));
        // The id is in place before the signal changes, so whatever reacts to the signal finds the
        // song it should open. The route for song 99 was added before both, since the list does
        // not hold that song and it has to be fetched.
        scene()->setProperty("pendingSongId", 99);
        scene()->setProperty("externalSelectionSignal", 1);
        // The second overlay joins the first and does not replace it. The later one is last in
        // walk order, and its context has one song, itself.
        QTRY_COMPARE(overlays().size(), 2);
        QCOMPARE(overlays().last()->property("songs").toList().size(), 1);
        QCOMPARE(overlays().last()->property("song").value<SongResponse>().id(), 99);
        QCOMPARE(m_navigator->pushed.size(), 0);
    }

    void anImportReviewListsItsSongsAsLibraryRows_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("titleName");
        QTest::newRow("workspace") << u"SongsWorkspaceScreen"_s << 1280 << u"workspaceRowTitle"_s;
        QTest::newRow("compact") << u"SongsScreen"_s << 412 << u"songTileTitle"_s;
    }
    // While an import is under review its songs are the list, on the library's own rows with
    // their badges; a review badge marks its song, a song opened from the review and saved in
    // the viewer is marked without the pending report, and the review's end brings the list
    // back.
    void anImportReviewListsItsSongsAsLibraryRows()
    {
        QFETCH(QString, screen);
        QFETCH(int, width);
        QFETCH(QString, titleName);
        // The two forms name their titles and badges differently and open a song in different
        // ways, so this flag picks the branch at each of those points.
        const bool workspace = screen == u"SongsWorkspaceScreen"_s;
        show(screen, {width, 800});
        setNavigator(u"screen"_s);
        QTRY_COMPARE(visibleCount(scene(), titleName), 4);
        const QList<SongResponse> reviewed{
            SongResponse::fromJson(libraryJson({30, u"Imported hymn"_s})),
            SongResponse::fromJson(libraryJson({31, u"Needs a look"_s}))};
        // Song 30 is in the first set and 31 in the second, and the badges checked below show what
        // that means: "Imported" for the first and "Mark reviewed" for the second. The last value
        // holds the songs that take the place of the library's rows.
        review().show(ImportReviewState{{30}, {31}, 3, u"hymns.txt"_s, reviewed});
        QTRY_COMPARE(visibleTexts(scene(), titleName),
                     (QStringList{u"Imported hymn"_s, u"Needs a look"_s}));
        // The count follows the review, 2, although the library behind it still has four songs.
        QCOMPARE(state()->songCount(), 2);
        const QString badgeName = workspace ? u"workspaceRowBadge"_s : u"songTileBadge"_s;
        QCOMPARE(shownBadges(badgeName), (QStringList{u"Imported"_s, u"Mark reviewed"_s}));
        saveScreenshot(m_view->grabWindow(), u"songs_import_review_%1.png"_s.arg(
                                                 QString::fromLatin1(QTest::currentDataTag())));

        // Both rows have a badge with the same object name, so the label decides which one is
        // clicked.
        QQuickItem *markBadge = nullptr;
        visitItems(scene(), [&](QQuickItem *item) {
            if (item->objectName() == badgeName && item->isVisible() &&
                item->property("label").toString() == u"Mark reviewed"_s)
                markBadge = item;
        });
        QVERIFY(markBadge);
        // A real click at the badge's centre, not a call on the state, because the point is also
        // which item receives it: the badge lies on a row that opens its song when tapped.
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centreOf(markBadge));
        QCOMPARE(*m_marks, (QList<ReviewMark>{{31, true}}));
        // The badge took the tap, not the row.
        QVERIFY(overlays().isEmpty());
        QVERIFY(m_navigator->pushed.isEmpty());

        // Row 0 is song 30. Opening it reports the song to the port that dismisses the imported
        // label, and this is already done when tapRow() returns.
        state()->tapRow(0);
        QCOMPARE(*m_dismissed, QList<qint64>{30});
        QObject *edited = nullptr;
        if (workspace) {
            QTRY_COMPARE(overlays().size(), 1);
            QCOMPARE(overlays().first()->property("songs").toList().size(), 2);
            // The viewer gets a handler object for saved songs, as a property of the overlay or as
            // a pushed property. Taking it from there checks that each form hands it on.
            edited = overlays().first()->property("songEditedHandler").value<QObject *>();
        } else {
            QTRY_COMPARE(m_navigator->pushed.size(), 1);
            QCOMPARE(m_navigator->pushed.first().value(u"contextSongIds"_s).toList().size(), 2);
            edited = m_navigator->pushed.first().value(u"songEditedHandler"_s).value<QObject *>();
        }
        QVERIFY(edited);
        // Plays the viewer's part after a save. The receiver lives in this thread, so the call
        // runs directly and the mark can be compared on the next line. Q_ARG names qint64 because
        // the argument type has to fit the method's signature.
        QMetaObject::invokeMethod(edited, "call", Q_ARG(qint64, 30));
        QCOMPARE(m_marks->last(), (ReviewMark{30, false}));

        // Both id sets stay filled while the third value and the song list are emptied. The
        // library's four rows still come back, so a leftover id alone does not keep the review
        // open.
        review().show(ImportReviewState{{30}, {31}, std::nullopt, {}, {}});
        QTRY_COMPARE(visibleCount(scene(), titleName), 4);
        QCOMPARE(state()->songCount(), 4);
    }

    void unifiedScopeReachesTheOpenScreen_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("scopeLabel");
        QTest::newRow("workspace") << u"SongsWorkspaceScreen"_s << 1280 << u"songsScopeLabel"_s;
        QTest::newRow("compact") << u"SongsScreen"_s << 412 << u"scopeLabel"_s;
    }
    // With one library choice everywhere, a scope the set lists or the songbooks store
    // reaches the songs screen that stays open, and clearing it there brings back
    // everything; a scope set for the moment (the import's review) stays.
    void unifiedScopeReachesTheOpenScreen()
    {
        QFETCH(QString, screen);
        QFETCH(int, width);
        QFETCH(QString, scopeLabel);
        // The flag is written before the screen opens, so the screen starts out with the single
        // choice in force.
        PreferencesStore *store = m_fixture->container().read(sharedPreferencesProvider);
        store->setBool(QString::fromLatin1(WorkspaceScopeKeys::unifiedFlag), true);
        show(screen, {width, 800});
        QTRY_COMPARE(state()->listMode(), u"rows"_s);
        QTRY_COMPARE(visibleTexts(scene(), scopeLabel), QStringList{u"All songs"_s});

        // The value is stored under the set lists' key, not the songs' key. The label turning to
        // "Choir" shows that the open songs screen follows a choice made elsewhere.
        await(writeWorkspaceScopePreference(*store, QString::fromLatin1(WorkspaceScopeKeys::sets),
                                            4));
        QTRY_COMPARE(visibleTexts(scene(), scopeLabel), QStringList{u"Choir"_s});
        // The label alone could change without a reload, so the newest song request is checked for
        // organization_id 4 as well.
        QTRY_COMPARE(m_fixture->service.requests(u"GET"_s, u"/song"_s)
                         .last()
                         .query.queryItemValue(u"organization_id"_s),
                     u"4"_s);
        // Cleared through a third key, the songbooks' one. An empty optional means every library
        // here, while -1 means the personal one, as the steps below show.
        await(writeWorkspaceScopePreference(
            *store, QString::fromLatin1(WorkspaceScopeKeys::songbooks), std::nullopt));
        QTRY_COMPARE(visibleTexts(scene(), scopeLabel), QStringList{u"All songs"_s});
        QCOMPARE(library().state().filterOrganizationId, std::optional<qint64>());

        // This sets the scope on the library without storing it. After settle() the filter still
        // has to be -1: the stored value, which is empty, must not be copied back over it.
        library().showImportedSongsView(std::nullopt);
        QTRY_COMPARE(visibleTexts(scene(), scopeLabel), QStringList{u"Personal"_s});
        m_fixture->settle();
        QCOMPARE(library().state().filterOrganizationId, std::optional<qint64>(-1));
    }

    void pullRefreshesTheLibrary_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("listName");
        QTest::addColumn<QString>("titleName");
        QTest::newRow("workspace") << u"SongsWorkspaceScreen"_s << 1280 << u"songsWorkspaceList"_s
                                   << u"workspaceRowTitle"_s;
        QTest::newRow("compact 420x800")
            << u"SongsScreen"_s << 420 << u"songsList"_s << u"songTileTitle"_s;
    }
    // A song a bandmate added comes in with a pull: the organisations first, then the
    // songbooks, the set lists and the loaded pages, the rows staying on show meanwhile (no
    // skeleton); the indicator turns until the pages are back.
    void pullRefreshesTheLibrary()
    {
        QFETCH(QString, screen);
        QFETCH(int, width);
        QFETCH(QString, listName);
        QFETCH(QString, titleName);
        show(screen, {width, 800});
        QTRY_COMPARE(visibleCount(scene(), titleName), 4);
        // The songbooks must have finished their first load before the count is noted; otherwise
        // that load could land later and be counted as part of the pull.
        QTRY_VERIFY(m_fixture->container().read(songbooksApiProvider).hasValue());
        const int songbookLoads = m_fixture->service.count(u"GET"_s, u"/songbook"_s);
        const int setlistRefreshes = *m_setlistRefreshes;

        QElapsedTimer clock;
        clock.start();
        // -1 stands for "not asked yet", so the wait further down can tell the first request from
        // a time of 0 ms.
        auto organizationsAskedAt = std::make_shared<qint64>(-1);
        // The new route takes the place of init()'s and delays its answer by 300 ms. That delay
        // makes the order visible: a page request that did not wait for it would come almost at
        // the same moment.
        m_fixture->service.on(
            u"GET"_s, u"/organization"_s, [organizationsAskedAt, &clock](const RecordedRequest &) {
                *organizationsAskedAt = clock.elapsed();
                return FakeReply::json(200, envelope(Json::array(
                                                {Json{{"id", 4},
                                                      {"name", "Choir"},
                                                      {"owner_id", 7},
                                                      {"organization_type", "BAND"},
                                                      {"created_at", "2024-01-01T00:00:00Z"},
                                                      {"updated_at", "2024-01-02T00:00:00Z"}}})))
                    .after(300ms);
            });
        auto songsAskedAt = std::make_shared<qint64>(-1);
        auto songs = &m_songs;
        // This answer is delayed too, which leaves about 300 ms in which the screen is refreshing
        // and the checks on the old rows can run.
        m_fixture->service.on(
            u"GET"_s, u"/song"_s, [songs, songsAskedAt, &clock](const RecordedRequest &) {
                *songsAskedAt = clock.elapsed();
                Json items = Json::array();
                for (const LibrarySong &song : *songs)
                    items.push_back(libraryJson(song));
                return FakeReply::json(200, pageOf(items, 1, 20, qint64(items.size())))
                    .after(300ms);
            });
        // Added after the first load, so the title can reach the screen through a reload and in no
        // other way.
        m_songs.append({5, u"Evening Hymn"_s});

        QQuickItem *list = findVisibleItem(scene(), listName);
        // The pull is a gesture at real coordinates, so the list has to be at rest before it
        // starts.
        QVERIFY(list && waitUntilStill(list));
        QVERIFY(pullDown(m_view.get(), list));
        QTRY_VERIFY(list->property("refreshing").toBool());
        QVERIFY(findVisibleItem(list, u"refreshSpinner"_s));
        saveScreenshot(m_view->grabWindow(), u"songs_pull_refresh_%1.png"_s.arg(
                                                 QString::fromLatin1(QTest::currentDataTag())));
        // The rows stay while the pages reload.
        QTRY_VERIFY(*songsAskedAt >= 0);
        // These checks run while the page request is under way: the list stays in rows mode with
        // its four old titles and the indicator still turns. Clearing the list before the answer
        // would fail them.
        QCOMPARE(state()->listMode(), u"rows"_s);
        QVERIFY(!findVisibleItem(scene(), u"songsWorkspaceSkeleton"_s));
        QCOMPARE(visibleCount(scene(), titleName), 4);
        QVERIFY(list->property("refreshing").toBool());
        QTRY_VERIFY(visibleTexts(scene(), titleName).contains(u"Evening Hymn"_s));
        QTRY_VERIFY(!list->property("refreshing").toBool());
        // The pages were asked for once the organisations had answered.
        QVERIFY2(*songsAskedAt - *organizationsAskedAt >= 290,
                 qPrintable(u"%1 ms"_s.arg(*songsAskedAt - *organizationsAskedAt)));
        // Exactly one more load of the songbooks and one more refresh of the set lists: a pull
        // that asked twice would fail as surely as one that forgot them.
        QCOMPARE(m_fixture->service.count(u"GET"_s, u"/songbook"_s), songbookLoads + 1);
        QCOMPARE(*m_setlistRefreshes, setlistRefreshes + 1);
    }

    void aFailedFirstPageOffersARetry_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("titleName");
        QTest::newRow("workspace") << u"SongsWorkspaceScreen"_s << 1280 << u"workspaceRowTitle"_s;
        QTest::newRow("compact") << u"SongsScreen"_s << 420 << u"songTileTitle"_s;
    }
    // A first page that failed says so with the service's message and a retry, which shows
    // the placeholders while it loads again; nothing asks for it meanwhile.
    void aFailedFirstPageOffersARetry()
    {
        QFETCH(QString, screen);
        QFETCH(int, width);
        QFETCH(QString, titleName);
        auto songs = &m_songs;
        // Shared with the handler, so the test can mend the service between the first load and the
        // retry without setting a new route.
        auto failing = std::make_shared<bool>(true);
        m_fixture->service.on(u"GET"_s, u"/song"_s, [songs, failing](const RecordedRequest &) {
            if (*failing)
                return FakeReply::json(503,
                                       Json{{"code", "SERVICE_UNAVAILABLE"}, {"detail", "down"}});
            Json items = Json::array();
            for (const LibrarySong &song : *songs)
                items.push_back(libraryJson(song));
            // The 200 ms give the placeholders time to be seen. With an answer at once, the wait
            // for the skeleton could miss it.
            return FakeReply::json(200, pageOf(items, 1, 20, qint64(items.size()))).after(200ms);
        });
        show(screen, {width, 800});
        QQuickItem *error = nullptr;
        QTRY_VERIFY((error = findVisibleItem(scene(), u"songsErrorState"_s)));
        QCOMPARE(error->property("title").toString(), u"Something went wrong. Please try again."_s);
        QVERIFY(!error->property("message").toString().isEmpty());
        // The failed page is not asked for again behind the user's back, as a next page.
        proveNothingHappensFor(300);
        // An empty list is also at its end, which is where a next page is asked for. The count of
        // 1 after 300 ms shows that the failed load did not set this off.
        QCOMPARE(m_fixture->service.count(u"GET"_s, u"/song"_s), 1);
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(m_view->grabWindow(), u"songs_failed_first_page_%1.png"_s.arg(
                                                 QString::fromLatin1(QTest::currentDataTag())));
        *failing = false;
        // Searched within the error panel, so that another item with the same label elsewhere on
        // the screen cannot be clicked instead.
        QQuickItem *retry = itemWith(error, "label", u"Try again"_s);
        QVERIFY(retry && waitUntilStill(retry));
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centreOf(retry));
        // The phone form shows its placeholders under the same object name as the workspace, so
        // one search serves both rows of the data.
        QTRY_VERIFY(findVisibleItem(scene(), u"songsWorkspaceSkeleton"_s));
        QTRY_COMPARE(visibleCount(scene(), titleName), 4);
        QVERIFY(!findVisibleItem(scene(), u"songsErrorState"_s));
    }

    void aCardComingInAboveTheRowsShows_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("listName");
        QTest::addColumn<QString>("titleName");
        QTest::newRow("workspace") << u"SongsWorkspaceScreen"_s << 1280 << u"songsWorkspaceList"_s
                                   << u"workspaceRowTitle"_s;
        QTest::newRow("compact") << u"SongsScreen"_s << 420 << u"songsList"_s << u"songTileTitle"_s;
    }
    // The import's card, growing above the rows after they came (an earlier import that asks
    // for attention, once looked up), shows at the top of the list resting there, not above
    // its view until the list is moved; and a pull then reloads the library at once.
    void aCardComingInAboveTheRowsShows()
    {
        QFETCH(QString, screen);
        QFETCH(int, width);
        QFETCH(QString, listName);
        QFETCH(QString, titleName);
        // The card is a small QML file written for this test. The folder is removed when the
        // function returns, so it is there for as long as the screen may load from it.
        QTemporaryDir folder;
        QFile card(folder.filePath(u"Card.qml"_s));
        QVERIFY(card.open(QIODevice::WriteOnly));
        // The card has no height until `found` turns true and then grows to 60 over 320 ms. It is
        // thus part of the list from the start but takes no room when the rows come in.
        card.write("import QtQuick\nRectangle { objectName: 'lateImportCard'; color: 'orange'\n"
                   "  property bool found: false; height: found ? 60 : 0\n"
                   "  Behavior on height { NumberAnimation { duration: 320 } } }\n");
        // Closing writes out the buffer. The screen reads the file by its URL, so the content must
        // be on disk before show().
        card.close();
        m_imports->songsImportActivityCard = QUrl::fromLocalFile(card.fileName());
        // More rows than the view holds.
        for (qint64 id = 5; id <= 20; ++id)
            m_songs.append({id, u"Song %1"_s.arg(id)});
        show(screen, {width, 800});
        QTRY_VERIFY(visibleTexts(scene(), titleName).contains(u"Abide"_s));
        QQuickItem *list = findVisibleItem(scene(), listName);
        QVERIFY(list && waitUntilStill(list));
        // Guards the case being tested: if the rows fitted into the view, the list could not
        // scroll and the card could not end up out of sight above it.
        QVERIFY(list->property("contentHeight").toReal() > list->height());
        QQuickItem *late = findItem(scene(), u"lateImportCard"_s);
        QVERIFY(late);
        late->setProperty("found", true);
        QTRY_COMPARE(late->height(), 60.0);
        QVERIFY(waitUntilStill(list));
        // Measured in the list's own coordinates, where 0 is the top of its view. A list that held
        // its old position while the card grew would leave the card at -60, just outside.
        QCOMPARE(late->mapToItem(list, QPointF()).y(), 0.0);
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(m_view->grabWindow(), u"songs_late_import_card_%1.png"_s.arg(
                                                 QString::fromLatin1(QTest::currentDataTag())));
        // The part with the pull is run for the workspace alone.
        if (screen != u"SongsWorkspaceScreen"_s)
            return;
        const int asked = m_fixture->service.count(u"GET"_s, u"/song"_s);
        QVERIFY(pullDown(m_view.get(), list));
        QTRY_VERIFY(list->property("refreshing").toBool());
        QTRY_VERIFY(!list->property("refreshing").toBool());
        // One request more, although the library is answered as a single page: the pull reloads
        // what is loaded and asks for nothing beyond it.
        QCOMPARE(m_fixture->service.count(u"GET"_s, u"/song"_s), asked + 1);
    }

    // Results asked for while the recently deleted songs are open come in their place.
    void importResultsComeInFrontOfRecentlyDeleted()
    {
        QTemporaryDir folder;
        QFile page(folder.filePath(u"Results.qml"_s));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write("import QtQuick\nItem { objectName: 'testImportResults'; property var importId\n"
                   "  property string importName; property var notificationId\n"
                   "  property var closeHandler }\n");
        page.close();
        // Set before show(), because the port is copied when its provider is first computed.
        m_imports->resultsScreen = QUrl::fromLocalFile(page.fileName());
        m_fixture->service.on(u"GET"_s, u"/song/recently-deleted"_s,
                              FakeReply::json(200, pageOf(Json::array(), 1, 30, 0)));
        show(u"SongsWorkspaceScreen"_s, {1280, 800});
        QTRY_COMPARE(state()->listMode(), u"rows"_s);
        // Calls the screen's own function by evaluating JavaScript in the context the root object
        // was created in, where the id `screen` is known.
        QQmlExpression(QQmlEngine::contextForObject(scene()), scene(),
                       u"screen.openRecentlyDeleted()"_s)
            .evaluate();
        QTRY_VERIFY(findVisibleItem(scene(), u"recentlyDeletedScreen"_s));
        // The id and the name come first and the signal last, so that a reaction to the signal
        // finds both.
        scene()->setProperty("pendingImportId", 3);
        scene()->setProperty("pendingImportName", u"hymns.txt"_s);
        scene()->setProperty("importResultsSignal", 1);
        QQuickItem *results = nullptr;
        QTRY_VERIFY((results = findVisibleItem(scene(), u"testImportResults"_s)));
        QCOMPARE(results->property("importName").toString(), u"hymns.txt"_s);
        QTRY_VERIFY(!findVisibleItem(scene(), u"recentlyDeletedScreen"_s));
        // Nothing of the library's pages lies over it.
        const QPointF centre = scene()->mapFromScene(QPointF(centreOf(results)));
        // childAt() gives the topmost visible child at a point, in the parent's coordinates, which
        // is why the window position is mapped first. If a page of the library lay over the
        // results, that page would be returned instead.
        QCOMPARE(scene()->childAt(centre.x(), centre.y()),
                 findItem(scene(), u"songsImportResults"_s));
    }

    void recentlyDeletedPullReloads_data()
    {
        QTest::addColumn<bool>("workspace");
        QTest::newRow("workspace") << true;
        QTest::newRow("compact") << false;
    }
    // A pull reloads the deleted songs from the first page: a song restored elsewhere goes.
    void recentlyDeletedPullReloads()
    {
        QFETCH(bool, workspace);
        auto restoredElsewhere = std::make_shared<bool>(false);
        m_fixture->service.on(
            u"GET"_s, u"/song/recently-deleted"_s, [restoredElsewhere](const RecordedRequest &) {
                // Abide is left out once it has been restored elsewhere, and the total follows the
                // items, so the first answer says 2 and the one after the pull says 1.
                Json items = Json::array();
                if (!*restoredElsewhere)
                    items.push_back(deletedJson(1, "Abide", "2026-01-20T00:00:00Z"));
                items.push_back(deletedJson(2, "Be Still", "2026-01-21T00:00:00Z"));
                return FakeReply::json(200, pageOf(items, 1, 30, qint64(items.size())))
                    .after(200ms);
            });
        // One QML file serves both layouts. The flag is passed as an initial property, together
        // with a width that fits it.
        show(u"RecentlyDeletedSongsScreen"_s, {workspace ? 1280 : 420, 800},
             {{u"workspaceLayout"_s, workspace}});
        QTRY_COMPARE(visibleTexts(scene(), u"deletedSongTitle"_s),
                     (QStringList{u"Abide"_s, u"Be Still"_s}));
        *restoredElsewhere = true;
        QQuickItem *list = findVisibleItem(scene(), u"recentlyDeletedList"_s);
        QVERIFY(list && waitUntilStill(list));
        QVERIFY(pullDown(m_view.get(), list));
        QTRY_VERIFY(list->property("refreshing").toBool());
        // The indicator turns until the first page is back.
        QTRY_VERIFY(!list->property("refreshing").toBool());
        auto *deleted = qobject_cast<RecentlyDeletedScreenState *>(
            scene()->property("screenState").value<QObject *>());
        // Read as soon as the indicator stops: the model must already hold the single remaining
        // row by then, and the screen still shows rows. The visible titles are polled, as they may
        // follow a little later.
        QCOMPARE(deleted->listMode(), u"rows"_s);
        QCOMPARE(qobject_cast<QAbstractItemModel *>(deleted->rows())->rowCount(), 1);
        QTRY_COMPARE(visibleTexts(scene(), u"deletedSongTitle"_s), QStringList{u"Be Still"_s});
    }

    // The workspace's count rolls digit by digit to each new value, and its scope chip shows
    // the organisation's own image.
    void workspaceCountRollsAndTheChipShowsTheImage()
    {
        // The picture comes from the same fake service, so the image loads over a real request
        // without leaving the machine.
        m_fixture->service.on(
            u"GET"_s, u"/logo.png"_s,
            FakeReply::text(200, filledImageBytes({64, 64}, Qt::darkCyan, "PNG"), "image/png"));
        Json choir{
            {"id", 4},
            {"name", "Choir"},
            {"owner_id", 7},
            {"organization_type", "BAND"},
            {"image_url", m_fixture->service.baseUrl().toString().toStdString() + "/logo.png"},
            {"created_at", "2024-01-01T00:00:00Z"},
            {"updated_at", "2024-01-02T00:00:00Z"}};
        // Has to be in place before show(), since the organisations are read while the screen
        // starts.
        m_fixture->service.on(u"GET"_s, u"/organization"_s,
                              FakeReply::json(200, envelope(Json::array({choir}))));
        show(u"SongsWorkspaceScreen"_s, {1280, 800});
        QQuickItem *count = nullptr;
        QTRY_VERIFY((count = findVisibleItem(scene(), u"songsCount"_s)));
        QTRY_COMPARE(count->property("value").toInt(), 4);
        // The first roll, from nothing to 4, has to be over. Only then does the later check that
        // the count is moving speak for the change from 4 to 5.
        QTRY_VERIFY(count->property("atRest").toBool());
        m_songs.append({5, u"Evening Hymn"_s});
        QQuickItem *list = findVisibleItem(scene(), u"songsWorkspaceList"_s);
        QVERIFY(list && waitUntilStill(list));
        QVERIFY(pullDown(m_view.get(), list));
        // The value jumps to 5 at once while the digits are still on their way, so `atRest` is
        // false at this moment and turns true later.
        QTRY_COMPARE(count->property("value").toInt(), 5);
        QVERIFY(!count->property("atRest").toBool());
        QTRY_VERIFY(count->property("atRest").toBool());
        QCOMPARE(visibleTexts(scene(), u"songsCountNoun"_s), QStringList{u"songs"_s});

        QQuickItem *image = findVisibleItem(scene(), u"songsScopeImage"_s);
        QVERIFY(image);
        // With all songs in view there is no single organisation to show a picture of, so the item
        // is visible but shows no image yet.
        QVERIFY(!image->property("showsImage").toBool());
        // The choir picked from the chip's menu.
        setNavigator(u"screen"_s);
        // The menu is built from the organisations, so they must have arrived before the chip is
        // clicked.
        QTRY_VERIFY(m_fixture->container().read(organizationsApiProvider).hasValue());
        QQuickItem *chip = findVisibleItem(scene(), u"songsScopeChip"_s);
        QVERIFY(chip && waitUntilStill(chip));
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centreOf(chip));
        // Menus open over the screen, not inside it, so the search starts from the window's
        // content and not from the scene.
        QTRY_VERIFY(itemWith(window(), "labelText", u"Choir"_s));
        QVERIFY(waitUntilSettled(*m_view));
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {},
                          centreOf(itemWith(window(), "labelText", u"Choir"_s)));
        QTRY_COMPARE(visibleTexts(scene(), u"songsScopeLabel"_s), QStringList{u"Choir"_s});
        // Polled, because the picture is fetched and decoded after the choice has been made.
        QTRY_VERIFY(image->property("showsImage").toBool());
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(m_view->grabWindow(), u"songs_workspace_scope_image.png"_s);
    }

    void vanishedOrganizationResetsTheScope()
    {
        PreferencesStore *store = m_fixture->container().read(sharedPreferencesProvider);
        // Stored before the screen opens. The service lists organisation 4 alone, so 5 stands for
        // a library the user has lost since the last visit.
        await(writeWorkspaceScopePreference(*store, QString::fromLatin1(WorkspaceScopeKeys::songs),
                                            5));
        show(u"SongsWorkspaceScreen"_s, {1280, 800});
        // The stored scope applies after the first frame, then goes: 5 is not accessible.
        QTRY_VERIFY(m_fixture->service.count(u"GET"_s, u"/organization"_s) > 0);
        // Both places must be cleared. If the stored value stayed, the next start would bring back
        // the same scope that cannot be reached.
        QTRY_COMPARE(library().state().filterOrganizationId, std::optional<qint64>());
        QTRY_COMPARE(
            readWorkspaceScopePreference(*store, QString::fromLatin1(WorkspaceScopeKeys::songs)),
            std::optional<qint64>());
    }

    // A new organisation changes the lists the selection bar reads, with no binding loop.
    void createdOrganisationKeepsTheBarQuiet()
    {
        show(u"SongsWorkspaceScreen"_s, {1280, 800});
        QTRY_COMPARE(visibleTexts(scene(), u"workspaceRowTitle"_s).size(), 4);
        // The selection bar's lists must have been computed once, so that the new organisation
        // arrives as a change to values in use.
        QTRY_VERIFY(m_fixture->container().read(editableSongOrganizationsProvider).hasValue());
        const Json created{{"id", 5},
                           {"name", "Quartet"},
                           {"owner_id", 7},
                           {"organization_type", "BAND"},
                           {"created_at", "2024-01-01T00:00:00Z"},
                           {"updated_at", "2024-01-02T00:00:00Z"}};
        m_fixture->service.on(u"POST"_s, u"/organization"_s,
                              FakeReply::json(200, envelope(created)));
        m_fixture->service.on(u"GET"_s, u"/organization/5/members"_s,
                              FakeReply::json(200, envelope(Json::array())));
        // The notifier posts the new organisation and updates the lists behind the bar. There is
        // no comparison of the lists at the end: a binding loop would print a QML warning, and
        // cleanup() fails on that.
        auto task = m_fixture->container()
                        .notifier(organizationsApiProvider)
                        .createOrganization(u"Quartet"_s, OrganizationType::band);
        QTRY_COMPARE(m_fixture->service.count(u"POST"_s, u"/organization"_s), 1);
        m_fixture->settle();
    }

    void selectAllProgress_data()
    {
        // The two rows stand on either side of the point where the progress starts to show: hidden
        // after 900 ms on the screen's clock, shown after 1200 ms.
        QTest::addColumn<int>("answerAfterMs");
        QTest::addColumn<bool>("spinner");
        QTest::newRow("0.9 s") << 900 << false;
        QTest::newRow("1.2 s") << 1200 << true;
    }
    void selectAllProgress()
    {
        QFETCH(int, answerAfterMs);
        QFETCH(bool, spinner);
        // Answers 400 ms later in real time, which leaves room to move the fake clock while the
        // request is still open. Songs 1 and 4 are all the matches, with a total of 2.
        m_fixture->service.on(
            u"GET"_s, u"/song/ids"_s,
            FakeReply::json(200, pageOf(Json::array({Json{{"id", 1}}, Json{{"id", 4}}}), 1, 2, 2))
                .after(400ms));
        show(u"SongsWorkspaceScreen"_s, {1280, 800});
        QTRY_COMPARE(visibleTexts(scene(), u"workspaceRowTitle"_s).size(), 4);
        state()->toggleSelectionMode();
        // Shared with the slot, which stays connected after this function has returned and until
        // the view is taken down.
        auto shown = std::make_shared<bool>(false);
        SongsScreenState *screenState = state();
        // The flag can turn true but not back, so progress that appeared for a moment and vanished
        // before the final checks is still noticed.
        connect(screenState, &SongsScreenState::changed, this,
                [shown, screenState] { *shown = *shown || screenState->showSelectAllProgress(); });
        state()->toggleSelectAll();
        // The service takes this long on the screen's clock before its answer arrives.
        m_fixture->registry.clock.advance(std::chrono::milliseconds(answerAfterMs));
        QTRY_VERIFY(!state()->isSelectingAll());
        QCOMPARE(*shown, spinner);
        // However long it took, the progress must be gone once the answer is in.
        QCOMPARE(state()->showSelectAllProgress(), false);
        QCOMPARE(state()->isAllSelected(), true);
    }

    void recentlyDeletedRestores_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("code");
        QTest::addColumn<bool>("rowBack");
        QTest::newRow("restore window closed")
            << 410 << QByteArray("SONG_RESTORE_EXPIRED") << false;
        QTest::newRow("service failing") << 500 << QByteArray() << true;
    }
    // A song that cannot come back leaves every recently deleted list; any other failure
    // brings its row back.
    void recentlyDeletedRestores()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, code);
        QFETCH(bool, rowBack);
        // The service's view of song 1. The revive route changes it, so a reload after the attempt
        // gives the same list a real service would.
        auto gone = std::make_shared<bool>(false);
        // The list holds both songs until song 1 is gone. Be Still expires on 2025-12-31 and Abide
        // on 2026-01-20, so with the clock on 2026-01-01 Abide is the one still within its time.
        m_fixture->service.on(
            u"GET"_s, u"/song/recently-deleted"_s, [gone](const RecordedRequest &request) {
                Json items = Json::array();
                if (!*gone)
                    items.push_back(deletedJson(1, "Abide", "2026-01-20T00:00:00Z"));
                items.push_back(deletedJson(2, "Be Still", "2025-12-31T00:00:00Z"));
                const qint64 page = request.query.queryItemValue(u"page"_s).toLongLong();
                return FakeReply::json(200, pageOf(items, page, 30, qint64(items.size())));
            });
        // The 410 answer carries a code that tells an expired song from other failures; the 500
        // answer has a detail text alone. The screen is expected to treat the two differently.
        const Json error = code.isEmpty() ? Json{{"detail", "boom"}}
                                          : Json{{"code", code.toStdString()}, {"detail", "gone"}};
        m_fixture->service.on(u"POST"_s, u"/song/1/revive"_s,
                              [gone, status, error, rowBack](const RecordedRequest &) {
                                  *gone = !rowBack;
                                  return FakeReply::json(status, error);
                              });
        show(u"RecentlyDeletedSongsScreen"_s, {1280, 800});
        auto *deleted = qobject_cast<RecentlyDeletedScreenState *>(
            scene()->property("screenState").value<QObject *>());
        QVERIFY(deleted);
        // The rows keep the model's invariants as they load and as a restored one goes.
        const ModelTesters testers = testModelsUnder(deleted->rows());
        QTRY_COMPARE(visibleTexts(scene(), u"deletedSongTitle"_s),
                     (QStringList{u"Abide"_s, u"Be Still"_s}));
        // Watches the event that tells other lists a deleted song is gone for good. It is set up
        // before restore(), so an event sent at once is not missed.
        QSignalSpy removed(&m_fixture->container().notifier(recentlyDeletedSongRemovedProvider),
                           &SongIdEventNotifier::stateChanged);
        deleted->restore(1);
        QTRY_COMPARE(m_fixture->service.count(u"POST"_s, u"/song/1/revive"_s), 1);
        // After a passing failure the row is back in its old place, first, and no removal is
        // announced. After an expired restore the row stays away and exactly one event goes out.
        if (rowBack) {
            QTRY_COMPARE(qobject_cast<QAbstractItemModel *>(deleted->rows())->rowCount(), 2);
            QTRY_COMPARE(visibleTexts(scene(), u"deletedSongTitle"_s),
                         (QStringList{u"Abide"_s, u"Be Still"_s}));
            QCOMPARE(removed.size(), 0);
        } else {
            QTRY_COMPARE(visibleTexts(scene(), u"deletedSongTitle"_s), QStringList{u"Be Still"_s});
            QCOMPARE(removed.size(), 1);
        }
    }

    void recentlyDeletedForms_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("workspace");
        QTest::addColumn<QString>("form");
        // The tile is 48 pixels narrower than the window, and its own width picks the form. A
        // window of 807 gives a tile of 759 and the compact form, while 808 gives 760 and the wide
        // one, so the change lies exactly at 760.
        QTest::newRow("workspace 1280") << 1280 << true << u"deletedTileWide"_s;
        QTest::newRow("workspace, tile 759") << 759 + 48 << true << u"deletedTileCompact"_s;
        QTest::newRow("workspace, tile 760") << 760 + 48 << true << u"deletedTileWide"_s;
        QTest::newRow("compact 412") << 412 << false << u"deletedTileCompact"_s;
    }
    void recentlyDeletedForms()
    {
        QFETCH(int, width);
        QFETCH(bool, workspace);
        QFETCH(QString, form);
        m_fixture->service.on(
            u"GET"_s, u"/song/recently-deleted"_s,
            FakeReply::json(
                200, pageOf(Json::array({deletedJson(1, "Abide", "2026-01-20T00:00:00Z"),
                                         deletedJson(2, "Be Still", "2025-12-31T00:00:00Z")}),
                            1, 30, 2)));
        // The window is 760 high in every row here; only the width and the layout flag vary
        // between them.
        show(u"RecentlyDeletedSongsScreen"_s, {width, 760}, {{u"workspaceLayout"_s, workspace}});
        QTRY_COMPARE(visibleTexts(scene(), u"deletedSongTitle"_s).size(), 2);
        QTRY_VERIFY(findVisibleItem(scene(), form));
        // The expired song shows it, in the warning colour, with a dead restore button.
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(m_view->grabWindow(), u"songs_recently_deleted_%1_%2.png"_s
                                                 .arg(workspace ? u"workspace"_s : u"compact"_s)
                                                 .arg(width));
    }

    void addSongDialogStartsPersonalWithoutOrganisations()
    {
        // Uses the state object alone, without a screen, since these are rules about which library
        // a new song goes to.
        AddSongDialogState state;
        state.setOrganizations({});
        state.setInitialOrganizationId({});
        QCOMPARE(state.hasTarget(), true);
        QCOMPARE(state.personalTarget(), true);
        QCOMPARE(state.targetLabel(), u"Personal"_s);
        QCOMPARE(state.canTakePhotos(), false);
        // A personal target leaves organizationId empty in the result, and the result itself is
        // still a valid map. That differs from the case below, where no target is chosen and there
        // is no result at all.
        QCOMPARE(state.resultFor(u"text"_s).toMap().value(u"organizationId"_s), QVariant());
        // As soon as there is an organisation to choose from, the silent personal target no longer
        // stands: the user has to pick, and resultFor() gives an invalid QVariant until then.
        state.setOrganizations({QVariantMap{{u"id"_s, 4}, {u"name"_s, u"Choir"_s}}});
        QCOMPARE(state.hasTarget(), false);
        QCOMPARE(state.resultFor(u"text"_s), QVariant());
        // Choosing by id fills in both the label, looked up in the list given above, and the
        // organizationId of the result.
        state.chooseTarget(4);
        QCOMPARE(state.targetLabel(), u"Choir"_s);
        QCOMPARE(state.resultFor(u"text"_s).toMap().value(u"organizationId"_s).toLongLong(), 4);
    }

    void addSongDialogScreen()
    {
        show(u"SongsWorkspaceScreen"_s, {1280, 800});
        QTRY_COMPARE(visibleTexts(scene(), u"workspaceRowTitle"_s).size(), 4);
        // The add action depends on data that loads after the rows, so it is polled before the
        // dialog is asked for.
        QTRY_VERIFY(state()->canAddSong());
        // The dialogs go on the navigator the root view hands over.
        setNavigator(u"screen"_s);
        QQmlExpression(QQmlEngine::contextForObject(scene()), scene(), u"screen.addSong()"_s)
            .evaluate();
        QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"addSongDialog"_s));
        // Editable organisations and no scope: no target, every tile disabled.
        QCOMPARE(findVisibleItem(m_view->contentItem(), u"addSongTarget"_s)
                     ->property("label")
                     .toString(),
                 u"Select"_s);
        for (const QString &tile : {u"addSongManual"_s, u"addSongText"_s, u"addSongCamera"_s})
            QCOMPARE(findVisibleItem(m_view->contentItem(), tile)->property("tileEnabled").toBool(),
                     false);
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(m_view->grabWindow(), u"songs_add_song_dialog.png"_s);
    }

    // The window switching layouts drops the screen that asked; its add-song dialog must not
    // stay behind as a dimmed layer that shows nothing.
    void addSongDialogGoesWithItsScreen()
    {
        show(u"SongsWorkspaceScreen"_s, {1280, 800});
        QTRY_VERIFY(state()->canAddSong());
        setNavigator(u"screen"_s);
        // Creates the flow object as a child of the screen, starts the add-song flow and returns
        // the object to C++. The QPointer turns null when the object is destroyed, which is how
        // the test can see it go.
        QPointer<QObject> flows = qvariant_cast<QObject *>(
            QQmlExpression(
                QQmlEngine::contextForObject(scene()), scene(),
                u"(function() { const flows = Qt.createComponent("
                u"'qrc:/Melodeck/Songs/AddSongFlows.qml').createObject(screen, "
                u"{ songs: screen.screenState, caller: screen }); "
                u"flows.addSong(screen.screenState.addSongRequest(false)); return flows })()"_s)
                .evaluate());
        QVERIFY(flows);
        QTRY_VERIFY(findVisibleItem(window(), u"addSongDialog"_s));
        // Stands for the screen being dropped while its dialog is open. The deletion happens in
        // the event loop, so the result is polled.
        flows->deleteLater();
        QTRY_VERIFY(!flows);
        QTRY_VERIFY(!findVisibleItem(window(), u"addSongDialog"_s));
        // Not showing is not enough: a hidden dialog could still be in the window. itemsNamed()
        // counts hidden items too, so this waits until the item itself is gone.
        QTRY_VERIFY(!itemsNamed(window(), u"addSongDialog"_s).size());
    }

    void compactScreenAtPhoneWidths_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("412") << 412;
        QTest::newRow("599") << 599;
    }
    void compactScreenAtPhoneWidths()
    {
        QFETCH(int, width);
        // Opened at 412 and at 599 pixels wide. The test asks for the four rows and a screen
        // without QML warnings; the picture is for looking at.
        show(u"SongsScreen"_s, {width, 860});
        QTRY_COMPARE(visibleTexts(scene(), u"songTileTitle"_s).size(), 4);
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(m_view->grabWindow(), u"songs_compact_%1.png"_s.arg(width));
    }

    // One song: the plain confirmation, then the toast's undo brings it back.
    void deleteOneSongAsksAndUndoes()
    {
        // The routes are scripted before show(), and the helper copies song 1 now, while it is
        // still in m_songs.
        scriptDeleteAndRevive(1);
        toasts().attachHost();
        show(u"SongsWorkspaceScreen"_s, {1280, 800});
        setNavigator(u"screen"_s);
        QTRY_COMPARE(visibleTexts(scene(), u"workspaceRowTitle"_s).size(), 4);
        state()->longPressRow(0);
        QVERIFY(click(u"selectionAction_delete"_s));
        QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"dialogPrimaryButton"_s));
        QCOMPARE(findVisibleItem(m_view->contentItem(), u"dialogPrimaryButton"_s)
                     ->property("label")
                     .toString(),
                 u"Delete"_s);
        // The dialog is open and nothing has been sent: the DELETE may go out after the
        // confirmation and not before.
        QCOMPARE(m_fixture->service.count(u"DELETE"_s, u"/song/1"_s), 0);
        QVERIFY(click(u"dialogPrimaryButton"_s));
        QTRY_COMPARE(toasts().message(), u"Song deleted"_s);
        QCOMPARE(m_fixture->service.count(u"DELETE"_s, u"/song/1"_s), 1);
        QTRY_COMPARE(visibleTexts(scene(), u"workspaceRowTitle"_s).size(), 3);
        // Deleting ends selection mode, since the selected song is gone.
        QVERIFY(!state()->isSelectionMode());
        QCOMPARE(toasts().actionLabel(), u"Undo"_s);
        toasts().triggerAction();
        // The first toast leaves on the fake clock. Going 10 ms beyond its exit time makes room
        // for the toast that tells of the restored song.
        m_fixture->registry.clock.advance(AppToastNotifier::kExit + 10ms);
        QTRY_COMPARE(toasts().message(), u"Song restored"_s);
        QCOMPARE(m_fixture->service.count(u"POST"_s, u"/song/1/revive"_s), 1);
        QTRY_COMPARE(visibleTexts(scene(), u"workspaceRowTitle"_s).size(), 4);
    }

    // Several songs go through the dialog of groups; deleting the whole library there
    // leaves the starter panel.
    void deleteSeveralSongsThroughTheGroups()
    {
        // Replaced before the delete routes are scripted, because the helper looks up each song in
        // m_songs. With two personal songs, one group holds the whole library.
        m_songs = {{1, u"Abide"_s}, {4, u"Be Still"_s}};
        scriptDeleteAndRevive(1);
        scriptDeleteAndRevive(4);
        show(u"SongsWorkspaceScreen"_s, {1280, 800});
        setNavigator(u"screen"_s);
        QTRY_COMPARE(visibleTexts(scene(), u"workspaceRowTitle"_s).size(), 2);
        state()->longPressRow(0);
        state()->tapRow(1);
        QVERIFY(click(u"selectionAction_delete"_s));
        // Groups are named by library, and -1 is the personal one. At this point the dialog is
        // open and the service has not been asked to delete anything.
        QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"bulkDeleteGroup_-1"_s));
        QCOMPARE(m_fixture->service.count(u"DELETE"_s, u"/song/1"_s), 0);
        // Two clicks are needed: the group's own button and then the confirmation that it opens.
        QVERIFY(click(u"bulkDeleteGroupButton"_s));
        QVERIFY(click(u"dialogPrimaryButton"_s));
        QTRY_COMPARE(m_fixture->service.count(u"DELETE"_s, u"/song/4"_s), 1);
        QTRY_COMPARE(state()->listMode(), u"starter"_s);
        // The dialog of groups stays open when its last group is done, so it is closed by hand
        // before the panel behind it is looked for.
        QVERIFY(click(u"dialogCloseButton"_s));
        QTRY_VERIFY(findVisibleItem(scene(), u"songsStarterPanel"_s));
        QVERIFY(!findVisibleItem(scene(), u"songWorkspaceRow"_s));
    }

    // Songbooks and set lists take songs of their own library only, set lists from today
    // on; copies go where the songs are not, and only out of an organisation that allows it.
    void selectionActionsFollowTheLibraries_data()
    {
        QTest::addColumn<QList<qint64>>("selected");
        QTest::addColumn<bool>("setlist");
        QTest::addColumn<bool>("songbook");
        QTest::addColumn<bool>("copy");
        // Song 1 is personal, with a set list on 2026-01-10 and songbook 20 to go to. Song 2 is
        // the choir's: songbook 21 fits, but its set list was on 2025-12-20. Songs 1 and 2
        // together share no library, so nothing is offered. Song 3 belongs to 99, which the user's
        // list lacks, so there are no rights to copy it.
        QTest::newRow("personal") << QList<qint64>{1} << true << true << true;
        QTest::newRow("organisation with a past set list")
            << QList<qint64>{2} << false << true << true;
        QTest::newRow("personal and an organisation")
            << QList<qint64>{1, 2} << false << false << false;
        QTest::newRow("organisation without rights") << QList<qint64>{3} << false << false << false;
    }
    void selectionActionsFollowTheLibraries()
    {
        QFETCH(QList<qint64>, selected);
        QFETCH(bool, setlist);
        QFETCH(bool, songbook);
        QFETCH(bool, copy);
        scriptSongbooks();
        // The fake clock stands on 2026-01-01.
        const auto setlistOn = [](qint64 id, QDate day, std::optional<qint64> organizationId) {
            // The hour is the same for both set lists, so the day and the library are what decides
            // between them.
            return SetlistResponse({.id = id,
                                    .title = u"Set"_s,
                                    .performanceDate = QDateTime(day, QTime(19, 0)),
                                    .organizationId = organizationId});
        };
        *m_setlists = QList<SetlistResponse>{setlistOn(30, QDate(2026, 1, 10), std::nullopt),
                                             setlistOn(31, QDate(2025, 12, 20), 4)};
        show(u"SongsWorkspaceScreen"_s, {1280, 800});
        QTRY_COMPARE(visibleTexts(scene(), u"workspaceRowTitle"_s).size(), 4);
        for (qint64 id : selected) {
            // The result of find_if is dereferenced directly, so the ids in the data rows must be
            // ids from m_songs.
            const LibrarySong song = *std::find_if(m_songs.cbegin(), m_songs.cend(),
                                                   [id](const auto &s) { return s.id == id; });
            // The first song starts the selection and the later ones join it. Toggling before the
            // mode is on, or starting again for the second song, would not give a selection of
            // both.
            if (library().state().isSelectionMode)
                library().toggleSongSelection(id, song.organizationId);
            else
                library().startSelection(id, song.organizationId);
        }
        QTRY_COMPARE(state()->canAddToSetlist(), setlist);
        QTRY_COMPARE(state()->canAddToSongbook(), songbook);
        QTRY_COMPARE(state()->canCopy(), copy);
        // A button whose action is not possible stays in the bar but is dimmed, so its opacity is
        // compared and not whether it can be found.
        QCOMPARE(findVisibleItem(scene(), u"selectionAction_setlist"_s)->opacity() == 1, setlist);
        QCOMPARE(findVisibleItem(scene(), u"selectionAction_songbook"_s)->opacity() == 1, songbook);
        QCOMPARE(findVisibleItem(scene(), u"selectionAction_copy"_s)->opacity() == 1, copy);
    }

    // Until the set lists give their list, no set list can take songs.
    void setlistActionWaitsForTheSetlists()
    {
        show(u"SongsWorkspaceScreen"_s, {1280, 800});
        QTRY_COMPARE(visibleTexts(scene(), u"workspaceRowTitle"_s).size(), 4);
        // Song 1 is personal, so the library fits the set list added below. What is missing at
        // first is the list itself: m_setlists is still empty.
        library().startSelection(1, std::nullopt);
        QTRY_VERIFY(state()->isSelectionMode());
        QCOMPARE(state()->canAddToSetlist(), false);
        *m_setlists = QList<SetlistResponse>{
            SetlistResponse({.id = 30,
                             .title = u"Set"_s,
                             .performanceDate = QDateTime(QDate(2026, 1, 1), QTime(9, 0))})};
        // Filling the shared value does not tell the container anything. Invalidating makes the
        // provider read it again. The set list is at 09:00 on the day the clock stands at 12:00
        // and is accepted all the same: the day counts, not the hour.
        m_fixture->container().invalidate(accessibleSetlistsPortProvider);
        QTRY_VERIFY(state()->canAddToSetlist());
    }

    // The bar's add to songbook and copy open the library's own dialogs.
    void selectionBarOpensTheSharedDialogs()
    {
        scriptSongbooks();
        show(u"SongsScreen"_s, {412, 860});
        setNavigator(u"screen"_s);
        QTRY_COMPARE(visibleTexts(scene(), u"songTileTitle"_s).size(), 4);
        // Song 2 belongs to the choir, so songbook 21 is the one to be offered, and a copy can go
        // to the personal library.
        library().startSelection(2, 4);
        // Above the phone layout's bottom bar.
        QQuickItem *bar = findItem(scene(), u"songsSelectionBar"_s);
        // 64 pixels for the bottom bar and 12 of space: in a scene 860 high the selection bar's
        // lower edge rests at 784.
        QTRY_COMPARE(bar->y() + bar->height(), scene()->height() - 64 - 12);
        QTRY_VERIFY(state()->canAddToSongbook());
        QVERIFY(click(u"selectionAction_songbook"_s));
        QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"moveSongsOption_21"_s));
        // Each dialog is closed and seen to be gone before the next one opens, so that a click
        // cannot land on a dialog still sliding out.
        QVERIFY(click(u"dialogCloseButton"_s));
        QTRY_VERIFY(!findVisibleItem(m_view->contentItem(), u"moveSongsOption_21"_s));
        QTRY_VERIFY(state()->canCopy());
        QVERIFY(click(u"selectionAction_copy"_s));
        QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"copyTargetPersonal"_s));
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(m_view->grabWindow(), u"songs_copy_target.png"_s);
        QVERIFY(click(u"dialogCloseButton"_s));
        QTRY_VERIFY(!findVisibleItem(m_view->contentItem(), u"copyTargetPersonal"_s));
        // Nothing done: the selection stays for another try.
        QCOMPARE(state()->selectedCount(), 1);
    }

    // The shell's add action: the dialog on the root navigator, its choice handed back.
    void shellAddActionOpensTheDialog()
    {
        show(u"SongsWorkspaceScreen"_s, {1280, 800});
        setNavigator(u"screen"_s);
        // The dialog is created outside the screen, through the root navigator, which gets the
        // view's engine to work with.
        m_fixture->container().read(rootNavigatorProvider)->setEngine(m_view->engine());
        // Two layers with two meanings. The outer optional is empty until the dialog has been
        // answered; the inner one would be empty if it was closed without a choice.
        auto chosen = std::make_shared<std::optional<std::optional<AddSongChoice>>>();
        // The lambda captures nothing and takes the task and the target as parameters. Parameters
        // are kept in the coroutine's own frame, while captures would belong to the lambda object.
        // The task it returns is dropped below, and the coroutine still goes on to write the
        // result.
        const auto run =
            [](QCoro::Task<std::optional<AddSongChoice>> task,
               std::shared_ptr<std::optional<std::optional<AddSongChoice>>> out) -> QCoro::Task<> {
            *out = co_await std::move(task);
        };
        const QList<OrganizationResponse> organizations{
            OrganizationResponse({.id = 4, .name = u"Choir"_s})};
        // The personal scope is given as the starting choice, so the selector names a library from
        // the beginning.
        run(showAddSongDialogOnRoot(m_fixture->container(), organizations, personalWorkspaceScope),
            chosen);
        QQuickItem *dialog = nullptr;
        QTRY_VERIFY((dialog = findVisibleItem(m_view->contentItem(), u"addSongDialog"_s)));
        QCOMPARE(findVisibleItem(dialog, u"organizationSelectorLabel"_s)->property("text"),
                 u"Personal"_s);
        // Imports come with their own area: their tiles stay off.
        QCOMPARE(findVisibleItem(dialog, u"addSongText"_s)->property("tileEnabled").toBool(),
                 false);
        // The target picker lists the libraries with their marks.
        QVERIFY(click(u"addSongTarget"_s));
        QTRY_COMPARE(checklistTitles(), (QStringList{u"Personal"_s, u"Choir"_s}));
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(m_view->grabWindow(), u"songs_add_song_target.png"_s);
        QVERIFY(clickChecklistOption(u"Choir"_s));
        QTRY_COMPARE(findVisibleItem(dialog, u"organizationSelectorLabel"_s)->property("text"),
                     u"Choir"_s);
        // The choice is made by calling the dialog's function, since the text tile is disabled
        // while imports are not available and a click on it would do nothing.
        QVERIFY(QMetaObject::invokeMethod(dialog, "choose", Q_ARG(QVariant, u"text"_s)));
        QTRY_VERIFY(chosen->has_value());
        QVERIFY(chosen->value().has_value());
        QCOMPARE(chosen->value()->mode, AddSongChoice::Mode::Text);
        QCOMPARE(chosen->value()->organizationId, std::optional<qint64>(4));
    }

    // The library just chosen enables the tiles while its picker still fades out above them,
    // and the first click on "Paste text" reaches the tile, not the fading picker.
    void theFirstClickAfterChoosingTheLibraryTakes()
    {
        // Turns on the import tiles. It has to happen before show(), as the port is copied when it
        // is first read.
        m_imports->available = true;
        show(u"SongsWorkspaceScreen"_s, {1280, 800});
        setNavigator(u"screen"_s);
        m_fixture->container().read(rootNavigatorProvider)->setEngine(m_view->engine());
        auto chosen = std::make_shared<std::optional<std::optional<AddSongChoice>>>();
        const auto run =
            [](QCoro::Task<std::optional<AddSongChoice>> task,
               std::shared_ptr<std::optional<std::optional<AddSongChoice>>> out) -> QCoro::Task<> {
            *out = co_await std::move(task);
        };
        const QList<OrganizationResponse> organizations{
            OrganizationResponse({.id = 4, .name = u"Choir"_s})};
        // No starting library this time, so the tile begins disabled and the choice in the picker
        // is what enables it.
        run(showAddSongDialogOnRoot(m_fixture->container(), organizations, std::nullopt), chosen);
        QQuickItem *dialog = nullptr;
        QTRY_VERIFY((dialog = findVisibleItem(m_view->contentItem(), u"addSongDialog"_s)));
        QQuickItem *tile = findVisibleItem(dialog, u"addSongText"_s);
        QVERIFY(waitUntilStill(tile));
        QCOMPARE(tile->property("tileEnabled").toBool(), false);
        QVERIFY(click(u"addSongTarget"_s));
        QTRY_COMPARE(checklistTitles(), (QStringList{u"Personal"_s, u"Choir"_s}));
        QVERIFY(waitUntilSettled(*m_view));
        QVERIFY(clickChecklistOption(u"Choir"_s));
        QTRY_VERIFY(tile->property("tileEnabled").toBool());
        // Makes sure the picker is still in the window when the click follows. Were it already
        // gone, the click would prove nothing about the fade, which is also why there is no
        // waiting between the two.
        QVERIFY(findVisibleItem(m_view->contentItem(), u"organizationFilterDialog"_s));
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centreOf(tile));
        QTRY_VERIFY(chosen->has_value());
        QVERIFY(chosen->value().has_value());
        QCOMPARE(chosen->value()->mode, AddSongChoice::Mode::Text);
        QCOMPARE(chosen->value()->organizationId, std::optional<qint64>(4));
    }

    // An import chosen in the add-song dialog runs through the import's port, into the chosen
    // library, and the loaded pages are read again once it has been handed over.
    void anImportChoiceRunsTheImportThenRefreshes()
    {
        // Notes action and library together, in order, so the test can see what was run and for
        // whom.
        auto runs = std::make_shared<QList<QPair<SongImportAction, std::optional<qint64>>>>();
        m_imports->available = true;
        m_imports->runSongImportAction = [runs](ProviderContainer &, SongImportAction action,
                                                std::optional<qint64> organizationId) {
            runs->append({action, organizationId});
            // A coroutine that is finished as soon as it is created: the import is handed over at
            // once and the refresh can follow.
            return []() -> QCoro::Task<> { co_return; }();
        };
        show(u"SongsWorkspaceScreen"_s, {1280, 800});
        QTRY_COMPARE(visibleTexts(scene(), u"workspaceRowTitle"_s).size(), 4);
        QVERIFY(state()->importAvailable());
        // The first load has to be over before the requests are counted, or it could pass for the
        // refresh.
        m_fixture->settle();
        const qsizetype loads = m_fixture->service.requests(u"GET"_s, u"/song"_s).size();
        // The map has the shape the dialog's result has: the mode as text and the library's id.
        // "document" must arrive as the Document action with library 4.
        state()->addSongChosen(QVariantMap{{u"mode"_s, u"document"_s}, {u"organizationId"_s, 4}});
        QCOMPARE(runs->size(), 1);
        QCOMPARE(runs->first().first, SongImportAction::Document);
        QCOMPARE(runs->first().second, std::optional<qint64>(4));
        m_fixture->settle();
        QTRY_VERIFY(m_fixture->service.requests(u"GET"_s, u"/song"_s).size() > loads);
        // The personal library, from the text tile.
        state()->addSongChosen(QVariantMap{{u"mode"_s, u"text"_s}});
        // Without an organizationId the import gets an empty optional, meaning the personal
        // library, and not an id of 0.
        QCOMPARE(runs->last(), qMakePair(SongImportAction::Text, std::optional<qint64>()));
    }

    // Clearing the search leaves the typing where it was.
    void searchClearKeepsTheFocus_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("width");
        QTest::newRow("workspace") << u"SongsWorkspaceScreen"_s << 1280;
        QTest::newRow("compact") << u"SongsScreen"_s << 412;
    }
    void searchClearKeepsTheFocus()
    {
        QFETCH(QString, screen);
        QFETCH(int, width);
        show(screen, {width, 800});
        QTRY_COMPARE(state()->listMode(), u"rows"_s);
        // The click gives the field the focus. The keys below go to the window, which passes them
        // to whatever holds the focus.
        QVERIFY(click(u"songsSearchField"_s));
        QTest::keyClick(m_view.get(), Qt::Key_A);
        QTest::keyClick(m_view.get(), Qt::Key_B);
        QTRY_COMPARE(state()->searchQuery(), u"ab"_s);
        QQuickItem *clear = nullptr;
        // The clear button has no object name, so it is found by its type. Types defined in QML
        // get a generated suffix on their class name, so the beginning of the name is compared.
        visitItems(findVisibleItem(scene(), u"songsSearchField"_s), [&](QQuickItem *item) {
            if (item->isVisible() &&
                QString::fromLatin1(item->metaObject()->className()).startsWith(u"AppIconButton"_s))
                clear = item;
        });
        QVERIFY(clear);
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centreOf(clear));
        QTRY_COMPARE(state()->searchQuery(), QString());
        // No second click on the field: the letter arrives if the focus never left it. The query
        // "c" also shows that the old text is really gone.
        QTest::keyClick(m_view.get(), Qt::Key_C);
        QTRY_COMPARE(state()->searchQuery(), u"c"_s);
    }

    // The phone header's select-all shows in selection mode and selects every match.
    void compactHeaderSelectsAll()
    {
        // The service names two matches, 1 and 4, while four rows are on show. A selected count of
        // 2 therefore comes from this answer and not from the rows.
        m_fixture->service.on(
            u"GET"_s, u"/song/ids"_s,
            FakeReply::json(200, pageOf(Json::array({Json{{"id", 1}}, Json{{"id", 4}}}), 1, 2, 2)));
        show(u"SongsScreen"_s, {412, 860});
        QTRY_COMPARE(visibleTexts(scene(), u"songTileTitle"_s).size(), 4);
        // Before selection mode is turned on the button must not be there.
        QVERIFY(!findVisibleItem(scene(), u"songsSelectAllButton"_s));
        QVERIFY(click(u"songsSelectionToggle"_s));
        QVERIFY(click(u"songsSelectAllButton"_s));
        QTRY_VERIFY(state()->isAllSelected());
        QTRY_COMPARE(state()->selectedCount(), 2);
    }

    // The phone form adds songs from its own header too.
    void compactScreenAddsSongs()
    {
        show(u"SongsScreen"_s, {412, 860});
        setNavigator(u"screen"_s);
        QTRY_VERIFY(state()->canAddSong());
        QVERIFY(click(u"songsAddButton"_s));
        QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"addSongDialog"_s));
    }

    // Every accessible songbook is asked for once at start and once after a song is deleted,
    // though the songbooks list and the list of all accessible songbooks both hold it.
    void accessibleSongbooksLoadOnce()
    {
        show(u"SongsWorkspaceScreen"_s, {1280, 800});
        QTRY_COMPARE(visibleTexts(scene(), u"workspaceRowTitle"_s).size(), 4);
        // Counts requests the service has received, so a provider that serves both lists from one
        // load shows as one.
        const auto loads = [this] {
            return int(m_fixture->service.requests(u"GET"_s, u"/songbook"_s).size());
        };
        QTRY_VERIFY(m_fixture->container().read(allAccessibleSongbooksProvider).hasValue());
        m_fixture->settle();
        // Two consumers hold the songbooks, and both have had time to ask. A second request here
        // would mean that they load separately.
        QCOMPARE(loads(), 1);
        QCOMPARE(m_fixture->service.requests(u"GET"_s, u"/songbook"_s)
                     .first()
                     .query.queryItemValue(u"scope"_s),
                 u"all_accessible"_s);
        // Sends out the news of a deleted song without deleting anything on the service, so the
        // same three songbooks come back in the second load.
        propagateSongDeleted(m_fixture->container(), 4);
        m_fixture->settle();
        QTRY_VERIFY(!m_fixture->container().read(allAccessibleSongbooksProvider).isLoading());
        QCOMPARE(loads(), 2);
        QCOMPARE(m_fixture->container().read(allAccessibleSongbooksProvider).value().size(), 3);
    }

    // Under its button, on a working copy: ten suggestions, the title sort brings A to Z, and
    // only Apply reaches the library.
    void workspaceFiltersPopover()
    {
        show(u"SongsWorkspaceScreen"_s, {1280, 800});
        QTRY_COMPARE(visibleTexts(scene(), u"workspaceRowTitle"_s).size(), 4);
        setNavigator(u"screen"_s);
        QQuickItem *button = findVisibleItem(scene(), u"songsFiltersButton"_s);
        QVERIFY(button);
        QCOMPARE(button->property("label").toString(), u"Last viewed"_s);
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centreOf(button));
        QQuickItem *panel = nullptr;
        QTRY_VERIFY((panel = findVisibleItem(window(), u"songsFiltersPanel"_s)));
        const QPointF corner = button->mapToScene({button->width(), button->height()});
        // The panel's top right corner lies 8 pixels below the button's bottom right corner. Both
        // are mapped to the scene, so it does not matter where they are in the item tree.
        QCOMPARE(panel->mapToScene({panel->width(), 0}), corner + QPointF(0, 8));

        // The suggestions come after a wait on the fake clock, so time is moved on before they are
        // looked for.
        m_fixture->registry.clock.advance(220ms);
        QObject *draft = panel->parentItem()->property("draft").value<QObject *>();
        QTRY_VERIFY(!draft->property("loadingSuggestions").toBool());
        QTRY_COMPARE(visibleCount(panel, u"tagSuggestionChip"_s), 10);
        // The panel grows to its content before anything is tapped.
        QVERIFY(waitUntilSettled(*m_view));
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {},
                          centreOf(findVisibleItem(panel, u"sortTitle"_s)));
        // Choosing the title sort also sets the direction to ascending, although it has not been
        // tapped.
        QTRY_COMPARE(findVisibleItem(panel, u"orderAscending"_s)->property("selected").toBool(),
                     true);
        QCOMPARE(findVisibleItem(panel, u"orderAscending"_s)->property("label").toString(),
                 u"Title A–Z"_s);
        QCOMPARE(findVisibleItem(panel, u"searchTitle"_s)->isEnabled(), false);
        // Noted before a tag is picked and compared afterwards: the button must not move away
        // while the user goes on picking.
        const QPointF applyAt = centreOf(findVisibleItem(panel, u"filtersApply"_s));
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {},
                          centreOf(itemWith(panel, "label", u"Tag 02"_s)));
        QTRY_VERIFY(itemWith(findVisibleItem(panel, u"pickedTags"_s), "label", u"Tag 02"_s));
        QVERIFY(waitUntilSettled(*m_view));
        // The first picked tag takes the row kept for it: Apply stays under the pointer.
        QCOMPARE(centreOf(findVisibleItem(panel, u"filtersApply"_s)), applyAt);
        saveScreenshot(m_view->grabWindow(), u"songs_filters_popover.png"_s);
        // The panel already shows the title sort, yet the library is still sorted by last opening:
        // the choices live in the draft until Apply.
        QCOMPARE(library().state().sortField, SongSortField::lastOpenedAt);

        QTest::mouseClick(m_view.get(), Qt::LeftButton, {},
                          centreOf(findVisibleItem(panel, u"filtersApply"_s)));
        QTRY_VERIFY(!findVisibleItem(window(), u"songsFiltersPanel"_s));
        QCOMPARE(library().state().sortField, SongSortField::title);
        QCOMPARE(library().state().sortOrder, SongSortOrder::asc);
        // One Apply hands over the sort field, the order and the tag together.
        QCOMPARE(library().state().filterTags, QStringList{u"Tag 02"_s});
        // The header shows the tag and lights its filters button.
        QTRY_VERIFY(findVisibleItem(scene(), u"songsFiltersButton"_s)->property("active").toBool());
        QTRY_COMPARE(
            findVisibleItem(scene(), u"songsFiltersButton"_s)->property("label").toString(),
            u"Title"_s);
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(m_view->grabWindow(), u"songs_workspace_header_chips.png"_s);
    }

    // Picked tags show on the indigo tint with a readable label. A new pick cross-fades the
    // old group out under the new one; a pick undone within the fade leaves one chip a tag.
    void popoverPickedTagsCrossFade()
    {
        show(u"SongsWorkspaceScreen"_s, {1280, 800});
        QTRY_COMPARE(visibleTexts(scene(), u"workspaceRowTitle"_s).size(), 4);
        setNavigator(u"screen"_s);
        QVERIFY(click(u"songsFiltersButton"_s));
        QQuickItem *panel = nullptr;
        QTRY_VERIFY((panel = findVisibleItem(window(), u"songsFiltersPanel"_s)));
        m_fixture->registry.clock.advance(220ms);
        QTRY_COMPARE(visibleCount(panel, u"tagSuggestionChip"_s), 10);
        QVERIFY(waitUntilStill(panel));
        // Looked up whether visible or not, since nothing is picked yet and the section may have
        // nothing to show.
        QQuickItem *picked = findItem(panel, u"pickedTags"_s);
        // Asked for anew at each check, because groups are created and destroyed in the course of
        // a fade.
        const auto groups = [&] { return itemsNamed(picked, u"pickedTagGroup"_s); };
        const auto chipLabels = [&] {
            QStringList labels;
            for (QQuickItem *chip : itemsNamed(picked, u"pickedTagChip"_s))
                labels.append(chip->property("label").toString());
            return labels;
        };
        // The search is limited to the suggestions' own parent. A picked tag has a chip with the
        // same label in the picked section, and clicking that one would remove the tag.
        const auto pick = [&](const QString &tag) {
            QQuickItem *chip =
                itemWith(findItem(panel, u"tagSuggestionChip"_s)->parentItem(), "label", tag);
            QVERIFY(chip);
            // A click aimed at a chip the flow is still placing lands beside it.
            QVERIFY(waitUntilStill(chip));
            QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centreOf(chip));
        };

        FakeClock &clock = m_fixture->registry.clock;
        pick(u"Tag 02"_s);
        // The picked group appears once the click has gone through the filters' state.
        QTRY_COMPARE(groups().size(), 1);
        // Longer than the fade, so the first group must be fully opaque.
        clock.advance(180ms);
        QCOMPARE(groups().first()->opacity(), 1.0);
        QQuickItem *chip = findItem(picked, u"pickedTagChip"_s);
        QCOMPARE(chip->property("tint").value<QColor>(), QColor(0xFF6C63FF));
        QCOMPARE(chip->property("selected").toBool(), false);
        // The label against the tint laid over the panel.
        const QColor panelColor = panel->property("color").value<QColor>();
        const QColor fill = chip->property("tintFill").value<QColor>();
        // The chip's fill is translucent, so the label is really seen against a mix. Moving from
        // the panel's colour towards the opaque fill by its alpha gives that mix: at an alpha of
        // 0.25, a quarter of the way.
        const QColor underLabel = lerpColor(panelColor, QColor(fill.rgb()), fill.alphaF());
        // 4.5 is the contrast WCAG asks for in normal text at level AA. On a failure the message
        // names the label's colour.
        QVERIFY2(contrastRatio(chip->property("textColor").value<QColor>(), underLabel) >= 4.5,
                 qPrintable(chip->property("textColor").value<QColor>().name()));
        QVERIFY(waitUntilSettled(*m_view)); // the panel follows the section's height
        saveScreenshot(m_view->grabWindow(), u"songs_filters_popover_picked.png"_s);

        // Mid-fade both groups are there, neither wholly shown nor gone.
        pick(u"Tag 05"_s);
        // Half of 170 ms. Both groups exist here with an opacity between 0 and 1, and after the
        // second 85 ms the old one is gone and the new one holds both tags.
        clock.advance(85ms);
        QCOMPARE(groups().size(), 2);
        for (QQuickItem *group : groups()) {
            QVERIFY2(group->opacity() > 0 && group->opacity() < 1,
                     qPrintable(QString::number(group->opacity())));
        }
        saveScreenshot(m_view->grabWindow(), u"songs_filters_popover_cross_fade.png"_s);
        clock.advance(85ms);
        QCOMPARE(groups().size(), 1);
        QCOMPARE(groups().first()->property("groupTags").toStringList(),
                 (QStringList{u"Tag 02"_s, u"Tag 05"_s}));

        // Taken away and picked again within the fade: the fading group comes back rather
        // than a copy of it, and each tag keeps one chip.
        clock.advance(10ms);
        QQuickItem *newChip = itemWith(groups().first(), "label", u"Tag 05"_s);
        QVERIFY(newChip);
        // A tap on a picked chip takes the tag away and starts a new fade, which makes two groups
        // again at once.
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centreOf(newChip));
        QCOMPARE(groups().size(), 2);
        clock.advance(50ms);
        // Picked again 50 ms into the fade. The count must stay at 2: a third group would mean
        // that the one fading out was copied and not brought back.
        pick(u"Tag 05"_s);
        QCOMPARE(groups().size(), 2);
        clock.advance(176ms);
        QCOMPARE(groups().size(), 1);
        QCOMPARE(groups().first()->opacity(), 1.0);
        // Counts the chips of every group left, hidden ones too, so a second chip for Tag 05 would
        // show up in the list.
        QCOMPARE(chipLabels(), (QStringList{u"Tag 02"_s, u"Tag 05"_s}));
    }

    // A tap beside the popover forgets what was chosen in it.
    void popoverDismissedChangesNothing()
    {
        show(u"SongsWorkspaceScreen"_s, {1280, 800});
        QTRY_COMPARE(visibleTexts(scene(), u"workspaceRowTitle"_s).size(), 4);
        setNavigator(u"screen"_s);
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {},
                          centreOf(findVisibleItem(scene(), u"songsFiltersButton"_s)));
        QQuickItem *panel = nullptr;
        QTRY_VERIFY((panel = findVisibleItem(window(), u"songsFiltersPanel"_s)));
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {},
                          centreOf(findVisibleItem(panel, u"searchLyrics"_s)));
        // A point near the lower left corner, away from the panel that hangs under its button.
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, QPoint(40, 760));
        QTRY_VERIFY(!findVisibleItem(window(), u"songsFiltersPanel"_s));
        // The lyrics choice was made in the draft, and closing without Apply drops the draft, so
        // the library keeps its value.
        QCOMPARE(library().state().searchLyrics, false);
    }

    // The compact screen's dialog: twelve suggestions, an order section only for title and
    // date, and the chip row after Apply; a chip's tap removes its filter.
    void compactFilterDialog()
    {
        show(u"SongsScreen"_s, {412, 860});
        QTRY_COMPARE(visibleTexts(scene(), u"songTileTitle"_s).size(), 4);
        setNavigator(u"screen"_s);
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {},
                          centreOf(findVisibleItem(scene(), u"songsFilterButton"_s)));
        QQuickItem *dialog = nullptr;
        QTRY_VERIFY((dialog = findVisibleItem(window(), u"allSongsFilterDialog"_s)));
        // The default sort, by last viewing, offers no direction, so the section takes no height
        // until another sort is chosen.
        QCOMPARE(findItem(dialog, u"sortOrderSection"_s)->height(), 0.0);
        m_fixture->registry.clock.advance(220ms);
        QObject *draft = dialog->property("draft").value<QObject *>();
        QTRY_VERIFY(!draft->property("loadingSuggestions").toBool());
        QTRY_COMPARE(visibleCount(dialog, u"tagSuggestionChip"_s), 12);
        QVERIFY(waitUntilSettled(*m_view));
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {},
                          centreOf(findVisibleItem(dialog, u"sortChip_dateCreated"_s)));
        QTRY_VERIFY(findItem(dialog, u"sortOrderSection"_s)->height() > 0);
        // Date created starts out descending, newest first, whereas the title sort in the
        // workspace's popover starts ascending.
        QTRY_VERIFY(
            findVisibleItem(dialog, u"orderChipDescending"_s)->property("selected").toBool());
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {},
                          centreOf(findVisibleItem(dialog, u"authorChip"_s)));
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(m_view->grabWindow(), u"songs_filter_dialog.png"_s);
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {},
                          centreOf(findVisibleItem(dialog, u"dialogPrimaryButton"_s)));
        QTRY_VERIFY(!findVisibleItem(window(), u"allSongsFilterDialog"_s));
        QCOMPARE(library().state().sortField, SongSortField::createdAt);
        QCOMPARE(library().state().searchAuthor, true);

        QQuickItem *author = nullptr;
        // The chip in the row outside the dialog appears because Apply has changed the library.
        // Its pointer is kept for the tap below.
        QTRY_VERIFY((author = findVisibleItem(scene(), u"activeFilterChip_author"_s)));
        QCOMPARE(findVisibleItem(scene(), u"activeFilterChip_sort"_s)->property("label").toString(),
                 u"Date created"_s);
        // The new chip grows in on the screen's clock.
        m_fixture->registry.clock.advance(150ms);
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(m_view->grabWindow(), u"songs_compact_filter_chips.png"_s);
        // Removes the author filter alone: the sort chosen in the same Apply has to survive.
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centreOf(author));
        QTRY_COMPARE(library().state().searchAuthor, false);
        QCOMPARE(library().state().sortField, SongSortField::createdAt);
    }

    // The workspace's songbook menu: every accessible songbook by name; the current choice
    // again changes nothing.
    void workspaceSongbookMenu()
    {
        show(u"SongsWorkspaceScreen"_s, {1280, 800});
        QTRY_COMPARE(visibleTexts(scene(), u"workspaceRowTitle"_s).size(), 4);
        QTRY_VERIFY(m_fixture->service.count(u"GET"_s, u"/songbook"_s) > 0);
        setNavigator(u"screen"_s);
        QQuickItem *button = findVisibleItem(scene(), u"songbookFilterButton"_s);
        QCOMPARE(button->property("label").toString(), u"All songbooks"_s);
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centreOf(button));
        QTRY_VERIFY(itemWith(window(), "labelText", u"Hymns"_s));
        // Two fixed entries come first, then the songbooks by name without regard to case, which
        // puts "advent" before "Choir set". The service sent them as Hymns, Choir set, advent.
        QCOMPARE(shownValues(window(), "labelText"),
                 (QStringList{u"All songbooks"_s, u"No songbook"_s, u"advent"_s, u"Choir set"_s,
                              u"Hymns"_s}));
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(m_view->grabWindow(), u"songs_songbook_menu.png"_s);
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {},
                          centreOf(itemWith(window(), "labelText", u"Hymns"_s)));
        QTRY_COMPARE(library().state().filterSongbookId, std::optional<qint64>(10));
        QTRY_COMPARE(button->property("label").toString(), u"Hymns"_s);
        QVERIFY(button->property("active").toBool());

        // "advent" appears as `labelText` in the open menu and nowhere else, so its absence tells
        // that the menu has closed.
        QTRY_VERIFY(!itemWith(window(), "labelText", u"advent"_s));
        QTRY_COMPARE(visibleTexts(scene(), u"workspaceRowTitle"_s).size(), 4);
        // A selection is made first, so that there is something to lose: it must still be there
        // after the same songbook is chosen a second time.
        state()->longPressRow(0);
        QTRY_COMPARE(state()->selectedCount(), 1);
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centreOf(button));
        QTRY_VERIFY(itemWith(window(), "labelText", u"advent"_s));
        // Its entries in place, not still coming in.
        QVERIFY(waitUntilSettled(*m_view));
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {},
                          centreOf(itemWith(window(), "labelText", u"Hymns"_s)));
        QTRY_VERIFY(!itemWith(window(), "labelText", u"advent"_s));
        QCOMPARE(library().state().filterSongbookId, std::optional<qint64>(10));
        QCOMPARE(state()->selectedCount(), 1);
    }

    // In the personal scope the compact picker offers the personal songbooks only.
    void compactSongbookPicker()
    {
        // -1 is the personal library. It is set before the screen opens, so the picker is scoped
        // from the start.
        library().setOrganizationFilter(-1);
        show(u"SongsScreen"_s, {412, 860});
        QTRY_VERIFY(findVisibleItem(scene(), u"activeFilterChip_songbook"_s));
        QTRY_VERIFY(m_fixture->service.count(u"GET"_s, u"/songbook"_s) > 0);
        setNavigator(u"screen"_s);
        QTRY_VERIFY(m_fixture->container().read(songbooksApiProvider).hasValue());
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {},
                          centreOf(findVisibleItem(scene(), u"activeFilterChip_songbook"_s)));
        QQuickItem *picker = nullptr;
        QTRY_VERIFY((picker = findVisibleItem(window(), u"songbookFilterPicker"_s)));
        QStringList titles;
        visitItems(picker, [&](QQuickItem *item) {
            if (item->objectName() == u"checklistOption"_s)
                titles.append(item->property("title").toString());
        });
        // "Choir set" belongs to organisation 4 and is missing, while the two personal songbooks
        // follow the fixed entries, again without regard to case.
        QCOMPARE(titles,
                 (QStringList{u"All songbooks"_s, u"No songbook"_s, u"advent"_s, u"Hymns"_s}));
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(m_view->grabWindow(), u"songs_songbook_picker.png"_s);
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {},
                          centreOf(itemWith(picker, "title", u"Hymns"_s)));
        QTRY_COMPARE(library().state().filterSongbookId, std::optional<qint64>(10));
        QTRY_COMPARE(
            findVisibleItem(scene(), u"activeFilterChip_songbook"_s)->property("label").toString(),
            u"Hymns"_s);
    }

    // Every entry of the scope menus shows its icon or the organisation's picture.
    void scopeMenusHaveIcons_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("button");
        QTest::newRow("workspace") << u"SongsWorkspaceScreen"_s << u"songsScopeChip"_s;
        QTest::newRow("recently deleted")
            << u"RecentlyDeletedSongsScreen"_s << u"recentlyDeletedScope"_s;
    }
    void scopeMenusHaveIcons()
    {
        QFETCH(QString, screen);
        QFETCH(QString, button);
        // The recently deleted screen loads this list when it opens. An empty page is enough, as
        // the menu is what is being looked at.
        m_fixture->service.on(u"GET"_s, u"/song/recently-deleted"_s,
                              FakeReply::json(200, pageOf(Json::array(), 1, 30, 0)));
        show(screen, {1280, 800},
             screen == u"RecentlyDeletedSongsScreen"_s ? QVariantMap{{u"workspaceLayout"_s, true}}
                                                       : QVariantMap());
        setNavigator(u"screen"_s);
        QQuickItem *scope = nullptr;
        QTRY_VERIFY((scope = findVisibleItem(scene(), button)));
        QTRY_VERIFY(scope->isEnabled());
        QTRY_VERIFY(m_fixture->container().read(organizationsApiProvider).hasValue());
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centreOf(scope));
        QTRY_VERIFY(itemWith(window(), "labelText", u"Choir"_s));
        QVERIFY(itemWith(window(), "labelText", u"Personal"_s));
        QVERIFY(findVisibleItem(window(), u"menuOutsideTapLayer"_s));
        // An icon is recognised by having both a `glyph` and a `size` property. A glyph of 0 on a
        // visible one would be an entry with a gap where its picture belongs.
        int emptyIcons = 0;
        visitItems(window(), [&](QQuickItem *item) {
            if (item->isVisible() && item->property("glyph").isValid() &&
                item->property("size").isValid() && item->property("glyph").toInt() == 0)
                ++emptyIcons;
        });
        QCOMPARE(emptyIcons, 0);
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(m_view->grabWindow(), u"songs_scope_menu_%1.png"_s
                                                 .arg(QString::fromLatin1(QTest::currentDataTag()))
                                                 .replace(u' ', u'_'));
    }

    // An empty compact list says why: the typed search as typed, the songbook filter, all
    // songs, one library; each action only where its right holds.
    void compactEmptyStates_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("action");
        const QString createAndAdd = u"Write a song or bring one in, and it shows here."_s;
        const QString songbookEmpty = u"Add songs to this songbook from your library."_s;
        // The filter column is a kind and a value with a colon between them. In "search: a" the
        // space is part of the value, and the message has to repeat it: No songs match " a".
        QTest::newRow("typed search") << u"search: a"_s << u"No songs found"_s
                                      << u"No songs match \" a\"."_s << u"Add song"_s;
        QTest::newRow("personal songbook")
            << u"songbook:10"_s << u"No songs here yet"_s << songbookEmpty << u"Add a song"_s;
        // Songbook 13 belongs to organisation 5, where the user is a plain member, so the expected
        // action is empty and the panel must offer none.
        QTest::newRow("songbook of an organisation without the right")
            << u"songbook:13"_s << u"No songs here yet"_s << songbookEmpty << QString();
        QTest::newRow("all songs")
            << QString() << u"No songs yet"_s << createAndAdd << u"Add song"_s;
        QTest::newRow("personal library")
            << u"scope:-1"_s << u"No songs found"_s << createAndAdd << u"Add song"_s;
        QTest::newRow("organisation without the right")
            << u"scope:5"_s << u"No songs found"_s << createAndAdd << QString();
    }
    void compactEmptyStates()
    {
        QFETCH(QString, filter);
        QFETCH(QString, title);
        QFETCH(QString, message);
        QFETCH(QString, action);
        m_songs.clear();
        scriptMembershipWithoutRights();
        // Takes everything after the first colon: " a" from "search: a", "-1" from "scope:-1". The
        // row without a filter gives an empty string, and none of the branches below applies.
        const QString value = filter.section(u':', 1);
        if (filter.startsWith(u"search:"_s))
            library().setSearchQuery(value);
        else if (filter.startsWith(u"songbook:"_s))
            library().setSongbookFilter(value.toLongLong(), u"Songbook"_s, std::nullopt);
        else if (filter.startsWith(u"scope:"_s))
            library().setOrganizationFilter(value.toLongLong());
        // The filter was set first, so the screen opens on its empty state and shows the reason
        // straight away.
        show(u"SongsScreen"_s, {412, 860});
        QQuickItem *panel = nullptr;
        QTRY_VERIFY((panel = findVisibleItem(scene(), u"songsEmptyState"_s)));
        QCOMPARE(panel->property("title").toString(), title);
        QCOMPARE(panel->property("message").toString(), message);
        // The rights are known once the libraries and their policies are in.
        QTRY_VERIFY(state()->canAddSong());
        // An action that is missing could also mean that the rights are still loading. Waiting for
        // the policy of organisation 5 and for the songbooks makes the check below mean what it
        // says.
        QTRY_VERIFY(m_fixture->container().read(organizationAccessPolicyProvider(5)).hasValue());
        QTRY_VERIFY(m_fixture->container().read(songbooksApiProvider).hasValue());
        QTRY_COMPARE(panel->property("hasAction").toBool(), !action.isEmpty());
        if (!action.isEmpty())
            QCOMPARE(panel->property("actionLabel").toString(), action);
        QVERIFY(!findVisibleItem(scene(), u"songTile"_s));
        if (filter.isEmpty()) {
            QVERIFY(waitUntilSettled(*m_view));
            saveScreenshot(m_view->grabWindow(), u"songs_compact_empty.png"_s);
        }
    }

    // The empty songbook's action adds a song of the songbook's own library into it.
    void compactEmptySongbookAddsIntoIt()
    {
        m_songs.clear();
        scriptMembershipWithoutRights();
        // The songbook's organisation, 4, is given along with its id. The library's own scope is
        // left alone.
        library().setSongbookFilter(11, u"Choir set"_s, 4);
        show(u"SongsScreen"_s, {412, 860});
        setNavigator(u"screen"_s);
        QQuickItem *panel = nullptr;
        QTRY_VERIFY((panel = findVisibleItem(scene(), u"songsEmptyState"_s)));
        QTRY_VERIFY(panel->property("hasAction").toBool());
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(m_view->grabWindow(), u"songs_compact_empty_songbook.png"_s);
        // `true` asks for a song for the empty songbook: the request names songbook 11. There is
        // no starting library in it, so the user still makes that choice.
        const QVariantMap request = state()->addSongRequest(true);
        QCOMPARE(request.value(u"songbookId"_s).toLongLong(), 11);
        QVERIFY(request.value(u"initialOrganizationId"_s).isNull());
        QQuickItem *button = itemWith(panel, "label", u"Add a song"_s);
        QVERIFY(button && waitUntilStill(button));
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centreOf(button));
        QQuickItem *dialog = nullptr;
        QTRY_VERIFY((dialog = findVisibleItem(window(), u"addSongDialog"_s)));
        // Only the songbook's library is offered, and nothing is chosen for the user.
        const QVariantList offered = dialog->property("organizations").toList();
        QCOMPARE(offered.size(), 1);
        QCOMPARE(offered.first().toMap().value(u"id"_s).toLongLong(), 4);
        QVERIFY(dialog->property("initialOrganizationId").isNull());
    }

    // The next page is asked for 500 pixels before the end of the list, not earlier.
    void compactListAsksForTheNextPageNearTheEnd()
    {
        m_fixture->service.on(u"GET"_s, u"/song"_s, [](const RecordedRequest &request) {
            const qint64 page = request.query.queryItemValue(u"page"_s).toLongLong();
            Json items = Json::array();
            // Page 1 holds ids 1 to 20 and page 2 holds 21 to 40. The total of 60 tells the list
            // that more is to come.
            for (qint64 id = (page - 1) * 20 + 1; id <= page * 20; ++id)
                items.push_back(libraryJson({id, u"Song %1"_s.arg(id)}));
            return FakeReply::json(200, pageOf(items, page, 20, 60));
        });
        show(u"SongsScreen"_s, {412, 860});
        QQuickItem *list = nullptr;
        QTRY_VERIFY((list = findVisibleItem(scene(), u"songsList"_s)));
        QTRY_COMPARE(qobject_cast<QAbstractItemModel *>(state()->rows())->rowCount(), 20);
        // Leaves `remaining` pixels below the view; the estimated height settles as rows
        // are built.
        const auto below = [list] {
            // The end of the content minus the lower edge of the view. With an origin of 0, a
            // content height of 2000, a view of 700 and a position of 740, 560 pixels are left.
            // The origin is included because a list view may move it as rows are built.
            return list->property("originY").toReal() + list->property("contentHeight").toReal() -
                   list->height() - list->property("contentY").toReal();
        };
        const auto scrollTo = [list, &below](qreal remaining) {
            // Moves by the difference between what is left now and what should be left. Setting
            // the position can build rows and change the estimated height, so the distance is
            // measured again and returned.
            list->setProperty("contentY",
                              list->property("contentY").toReal() + below() - remaining);
            return below();
        };
        // Repeated, since each move may correct the estimate of the content height and with it the
        // distance. The comparison after the loop makes sure that it has come to rest at 560.
        for (int i = 0; i < 5; ++i) {
            scrollTo(560);
            QCoreApplication::processEvents();
        }
        QCOMPARE(qRound(below()), 560);
        m_fixture->settle();
        // 560 pixels are more than the 500 at which the next page is due, so after all replies
        // have landed there is still the first request alone.
        QCOMPARE(m_fixture->service.count(u"GET"_s, u"/song"_s), 1);
        // The footer that shows the next page loading lengthens the list at once.
        scrollTo(490);
        QTRY_COMPARE(m_fixture->service.count(u"GET"_s, u"/song"_s), 2);
        QTRY_COMPARE(qobject_cast<QAbstractItemModel *>(state()->rows())->rowCount(), 40);
    }

    // 10,000 songs: scrolled to its end again and again, the list asks for each page once and
    // keeps only the rows near the viewport alive.
    // A library of two pages: while the first loads the count stands at none, and reaching
    // the end loads the second without a binding loop (cleanup fails on any QML warning).
    void twoPagesLoadWithoutALoop()
    {
        // `static` lets the handler use the value without capturing it, even though std::min takes
        // it by reference. With pages of 20, the second one has 11 songs: ids 21 to min(31, 40).
        static constexpr qint64 total = 31;
        m_fixture->service.on(u"GET"_s, u"/song"_s, [](const RecordedRequest &request) {
            const qint64 page = request.query.queryItemValue(u"page"_s).toLongLong();
            const qint64 size = request.query.queryItemValue(u"page_size"_s).toLongLong();
            Json items = Json::array();
            for (qint64 id = (page - 1) * size + 1; id <= std::min(total, page * size); ++id)
                items.push_back(libraryJson({id, u"Song %1"_s.arg(id)}));
            // The first page is held back so that the screen can be looked at while it loads; the
            // second comes without a delay.
            return FakeReply::json(200, pageOf(items, page, size, total))
                .after(page == 1 ? 300ms : 0ms);
        });
        show(u"SongsWorkspaceScreen"_s, {1600, 1000});
        // While the first page loads the count shows the last one known: none yet.
        QQuickItem *count = nullptr;
        QTRY_VERIFY((count = findVisibleItem(scene(), u"songsCount"_s)));
        QCOMPARE(count->property("value").toInt(), 0);
        QCOMPARE(visibleTexts(scene(), u"songsCountNoun"_s), QStringList{u"songs"_s});
        QQuickItem *list = nullptr;
        QTRY_VERIFY((list = findVisibleItem(scene(), u"songsWorkspaceList"_s)));
        auto *rows = qobject_cast<QAbstractItemModel *>(state()->rows());
        QTRY_COMPARE(rows->rowCount(), 20);
        QTRY_COMPARE(count->property("value").toInt(), 31);
        // Puts the lower edge of the view at the end of the content, taking the origin into
        // account.
        list->setProperty("contentY", list->property("contentHeight").toReal() - list->height() +
                                          list->property("originY").toReal());
        // 20 rows of the first page and 11 of the second.
        QTRY_COMPARE(rows->rowCount(), 31);
        QVERIFY(waitUntilSettled(*m_view));
    }

    void tenThousandRowsScroll()
    {
        static constexpr qint64 total = 10000;
        m_fixture->service.on(u"GET"_s, u"/song"_s, [](const RecordedRequest &request) {
            const qint64 page = request.query.queryItemValue(u"page"_s).toLongLong();
            const qint64 size = request.query.queryItemValue(u"page_size"_s).toLongLong();
            Json items = Json::array();
            for (qint64 id = (page - 1) * size + 1; id <= std::min(total, page * size); ++id)
                items.push_back(libraryJson({id, u"Song %1"_s.arg(id)}));
            return FakeReply::json(200, pageOf(items, page, size, total));
        });
        show(u"SongsWorkspaceScreen"_s, {1280, 800});
        QQuickItem *list = nullptr;
        QTRY_VERIFY((list = findVisibleItem(scene(), u"songsWorkspaceList"_s)));
        auto *rows = qobject_cast<QAbstractItemModel *>(state()->rows());
        QTRY_COMPARE(rows->rowCount(), 20);
        // Counts the rows that exist as items, visible or not. The model's row count says nothing
        // about this, because a list view creates items near its view and lets the others go.
        const auto liveRows = [list] {
            int count = 0;
            visitItems(list, [&](QQuickItem *item) {
                count += item->objectName() == u"songWorkspaceRow"_s ? 1 : 0;
            });
            return count;
        };
        int mostRows = 0;
        // One round per page: go to the end, wait until the model has grown, count the living
        // rows. `before` is taken before scrolling, so that a page that arrives quickly is not
        // missed.
        while (rows->rowCount() < total) {
            const int before = rows->rowCount();
            list->setProperty("contentY", list->property("contentHeight").toReal() -
                                              list->height() + list->property("originY").toReal());
            // Without qWaitFor's 10 ms naps: 500 pages would take most of a minute.
            QDeadlineTimer deadline(5000);
            // Five seconds for each page, not for the whole run, so a list that stops asking is
            // reported with the row where it got stuck.
            while (rows->rowCount() <= before && !deadline.hasExpired()) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
                // Runs the container's pending updates now, so that they need not wait for a turn
                // of their own.
                m_fixture->registry.container->scheduler().flush();
            }
            QVERIFY2(rows->rowCount() > before, qPrintable(u"stuck at %1 rows"_s.arg(before)));
            mostRows = std::max(mostRows, liveRows());
        }
        const QList<RecordedRequest> requests = m_fixture->service.requests(u"GET"_s, u"/song"_s);
        // 10,000 songs at 20 a page make 500 requests. The set of page numbers has the same size,
        // and so no page was asked for twice or left out.
        QCOMPARE(requests.size(), int(total / 20));
        QSet<QString> pages;
        for (const RecordedRequest &request : requests)
            pages.insert(request.query.queryItemValue(u"page"_s));
        QCOMPARE(pages.size(), int(total / 20));
        // The highest count seen in the whole run, not the last one, so rows that pile up for a
        // while are noticed as well.
        QVERIFY2(mostRows < 40, qPrintable(QString::number(mostRows)));
        QTRY_VERIFY(findVisibleItem(list, u"songWorkspaceRow"_s));
    }

private:
    // Organisation 5 joins the user's libraries without any right, with songbook 13.
    void scriptMembershipWithoutRights()
    {
        const auto organization = [](qint64 id, const char *name, qint64 owner) {
            return Json{{"id", id},
                        {"name", name},
                        {"owner_id", owner},
                        {"organization_type", "BAND"},
                        {"created_at", "2024-01-01T00:00:00Z"},
                        {"updated_at", "2024-01-02T00:00:00Z"}};
        };
        // User 99 owns organisation 5, unlike the choir, which belongs to user 7. Setting a route
        // again takes the place of the one from init(), so this has to come before show().
        m_fixture->service.on(
            u"GET"_s, u"/organization"_s,
            FakeReply::json(200, envelope(Json::array(
                                     {organization(4, "Choir", 7), organization(5, "Band", 99)}))));
        // User 7 is an accepted member with the role MEMBER, which is what leaves the add action
        // out for this library.
        m_fixture->service.on(
            u"GET"_s, u"/organization/5/members"_s,
            FakeReply::json(200, envelope(Json::array({Json{{"organization_id", 5},
                                                            {"user_id", 7},
                                                            {"status", "ACCEPTED"},
                                                            {"role", "MEMBER"}}}))));
        m_fixture->service.on(
            u"GET"_s, u"/songbook"_s,
            FakeReply::json(200, envelope(Json::array({songbookJson(10, u"Hymns"_s),
                                                       songbookJson(11, u"Choir set"_s, 4),
                                                       songbookJson(13, u"Band set"_s, 5)}))));
    }

    // Opens a screen by its file name in the Melodeck.Songs resources. Everything the screen reads
    // as it starts, such as routes, stored scopes and ports, must be ready by now.
    void show(const QString &screen, QSize size, const QVariantMap &properties = {})
    {
        m_view = showScreen(m_fixture->container(),
                            QUrl(u"qrc:/Melodeck/Songs/%1.qml"_s.arg(screen)), size, properties);
        QVERIFY(m_view);
    }
    QQuickItem *scene() const { return m_view->rootObject(); }
    // The whole window, with the dialogs and menus over the screen.
    QQuickItem *window() const { return m_view->contentItem(); }
    // Clicks the item once it stands still inside the window (bars and dialogs slide in).
    bool click(const QString &name)
    {
        // Gives back false when the item does not appear, does not come to rest or lies outside
        // the window. Callers wrap it in QVERIFY, so the failure is reported at their own line.
        // The conditions are tried in this order because the later ones need the item the first
        // one finds.
        QQuickItem *item = nullptr;
        if (!QTest::qWaitFor(
                [&] { return (item = findVisibleItem(m_view->contentItem(), name)) != nullptr; }) ||
            !waitUntilStill(item) || !QRect(QPoint(), m_view->size()).contains(centreOf(item)))
            return false;
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centreOf(item));
        return true;
    }
    QList<QQuickItem *> overlays() const
    {
        // Looks in the whole window, because the overlay lies over the screen and not in it.
        // Overlays being hidden do not count.
        QList<QQuickItem *> found;
        visitItems(m_view->contentItem(), [&](QQuickItem *item) {
            if (item->objectName() == u"songPreviewOverlay"_s && item->isVisible())
                found.append(item);
        });
        return found;
    }
    QStringList checklistTitles() const
    {
        QStringList titles;
        visitItems(m_view->contentItem(), [&](QQuickItem *item) {
            if (item->objectName() == u"checklistOption"_s && item->isVisible())
                titles.append(item->property("title").toString());
        });
        return titles;
    }
    // Clicks at once, without waiting for the list to stand still, so callers wait for the window
    // to settle first. If several options have the title, the last one is taken.
    bool clickChecklistOption(const QString &title)
    {
        QQuickItem *option = nullptr;
        visitItems(m_view->contentItem(), [&](QQuickItem *item) {
            if (item->objectName() == u"checklistOption"_s && item->isVisible() &&
                item->property("title").toString() == title)
                option = item;
        });
        if (!option)
            return false;
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centreOf(option));
        return true;
    }
    // The service deletes the song from the library and gives it back on revive.
    void scriptDeleteAndRevive(qint64 id)
    {
        auto songs = &m_songs;
        // A copy and not a reference: the delete route removes the entry from m_songs, and revive
        // still needs the song to give it back. The id must exist when this is called.
        const LibrarySong song = *std::find_if(m_songs.cbegin(), m_songs.cend(),
                                               [id](const auto &s) { return s.id == id; });
        m_fixture->service.on(u"DELETE"_s, u"/song/%1"_s.arg(id),
                              [songs, id](const RecordedRequest &) {
                                  songs->removeIf([id](const auto &s) { return s.id == id; });
                                  return FakeReply::json(200, envelope(Json::object()));
                              });
        m_fixture->service.on(u"POST"_s, u"/song/%1/revive"_s.arg(id),
                              [songs, song](const RecordedRequest &) {
                                  // The song comes back at the front, whatever its place was
                                  // before, so tests compare the number of rows after an undo and
                                  // not their order.
                                  songs->prepend(song);
                                  return FakeReply::json(200, envelope(libraryJson(song)));
                              });
    }
    // A personal songbook and one of the choir.
    void scriptSongbooks()
    {
        m_fixture->service.on(
            u"GET"_s, u"/songbook"_s,
            FakeReply::json(200, envelope(Json::array({songbookJson(20, u"Mine"_s),
                                                       songbookJson(21, u"Choir book"_s, 4)}))));
    }
    AppToastNotifier &toasts() { return m_fixture->container().notifier(appToastProvider); }
    // Hands the screen to the dialogs as the root view does (or takes it back with null).
    void setNavigator(const QString &item)
    {
        // `item` is JavaScript, either the id `screen` or `null`, and is put into the expression
        // as it stands. The assignment changes a key that outlives the scene, which is why
        // cleanup() sets it back.
        QQmlExpression expression(QQmlEngine::contextForObject(scene()), scene(),
                                  u"NavigatorKey.navigator = "_s + item);
        expression.evaluate();
        QVERIFY2(!expression.hasError(), qPrintable(expression.error().toString()));
    }
    // Read from the root object at each call, so it fits the view that is open now. It is null
    // when the screen has no such property.
    SongsScreenState *state() const
    {
        return qobject_cast<SongsScreenState *>(
            scene()->property("screenState").value<QObject *>());
    }
    ScriptedReview &review() { return m_fixture->container().notifier(scriptedReviewProvider); }
    QStringList shownBadges(const QString &name) const
    {
        // Badges have a `label` instead of a `text`, so visibleTexts() would give empty strings
        // for them.
        QStringList labels;
        visitItems(scene(), [&](QQuickItem *item) {
            if (item->objectName() == name && item->isVisible())
                labels.append(item->property("label").toString());
        });
        return labels;
    }
    // The notifier behind the screens' lists. Tests use it to set filters before a screen opens
    // and to check what a tap has really changed.
    AllSongsNotifier &library()
    {
        return m_fixture->container().notifier(allSongsNotifierProvider);
    }

    std::shared_ptr<RecordingNavigator> m_navigator;
    // What the set lists give as every reachable set list.
    std::shared_ptr<std::optional<QList<SetlistResponse>>> m_setlists;
    std::shared_ptr<ImportPort> m_imports;
    // How often the library refresh reloaded the set lists.
    std::shared_ptr<int> m_setlistRefreshes;
    std::shared_ptr<QList<ReviewMark>> m_marks;
    std::shared_ptr<QList<qint64>> m_dismissed;
    // Declared before the view, so that even without cleanup() the view would be destroyed first
    // and the container it uses afterwards.
    std::unique_ptr<LibraryFixture> m_fixture;
    std::unique_ptr<QQuickView> m_view;
    // The routes hold a pointer to this list, so changing it in a test changes what the service
    // answers next.
    QList<LibrarySong> m_songs;
};

// Qt Test finds the tests as private slots, and a slot with the same name plus _data fills its
// table. The class is declared in a source file, so the generated meta-object code has to be
// included below for those slots to be known.
QTEST_MAIN(TestSongsScreens)
#include "test_songs_screens.moc"
