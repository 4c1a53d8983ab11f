/*
 * Tests the workflows that open a set list's song, its live performance and its lyrics
 * presentation, by looking at what they push and when their coroutine ends. Fixture swaps the
 * shell's navigator for a recording one, so a push leaves its QML address, properties and page
 * behind for comparison. A test that expects a push reads those records first and then deletes the
 * page, because the task stays unfinished while the page lives. Where nothing may open, the task
 * has to be finished at once with nothing pushed.
 */
#include "components/app_toast_notifier.h"
#include "features/setlists/application/setlists_notifier.h"
#include "features/setlists/ports/setlist_presentation_ports.h"
#include "features/setlists/screens/setlists_screens_overrides.h"
#include "features/setlists/screens/workflows/setlist_song_workflows.h"
#include "notifications/ports/notification_setlists_port.h"
#include "recording_navigator.h"
#include "shell/ports/song_viewer_port.h"
#include "test_registry.h"

#include <QTest>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::test;
using Json = nlohmann::ordered_json;

namespace {

// Each pair is an entry id and a song id, in that order. {31, 8} is entry 31 of set 5 holding song
// 8, so one song can stand in a set twice under two entry ids.
QList<SetlistSongResponse> entries(const QList<std::pair<qint64, qint64>> &ids)
{
    QList<SetlistSongResponse> list;
    for (const auto &[id, songId] : ids)
        list.append(SetlistSongResponse::fromJson(
            Json{{"id", id}, {"setlist_id", 5}, {"song_id", songId}, {"song_title", "Song"}}));
    return list;
}

// Asks without awaiting. A workflow runs up to its first suspension inside the call itself, so a
// test can tell right after the call whether it ended or is waiting for a page.
template <typename T> bool finished(const QCoro::Task<T> &task)
{
    return task.isReady();
}

struct Fixture
{
    Fixture()
        : navigator(std::make_shared<RecordingNavigator>()),
          registry({shellNavigatorProvider.overrideWithValue(
                        std::static_pointer_cast<ShellNavigator>(navigator)),
                    songViewerPortProvider.overrideWithValue(
                        SongViewerPort{QUrl(u"qrc:/viewer.qml"_s)})})
    {
        registry.container->notifier(appToastProvider).attachHost();
    }
    ProviderContainer &container() { return *registry.container; }

    // Declared before the registry because members are built in declaration order and the
    // registry's override takes this pointer.
    std::shared_ptr<RecordingNavigator> navigator;
    TestRegistry registry;
};

} // namespace

class SetlistsWorkflowsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void paneTakesTheSongOutsidePhones();
    void phonePushesTheViewer();
    void repeatedSongKeepsItsEntry();
    void liveJoinOpensThePerformance();
    void emptySetOpensNothing();
    void presentationWaitsForItsScreen();
    void chatUnreadWithoutAListLoadsNone();
};

void SetlistsWorkflowsTest::paneTakesTheSongOutsidePhones()
{
    Fixture f;
    std::optional<SetlistSongPreviewSelection> inPane;
    const QList<SetlistSongResponse> set = entries({{31, 8}, {32, 9}});
    // The second entry is asked for, so a selection that fell back to the first one would show 31
    // instead of 32.
    SetlistSongOpenRequest request{set.at(1), set, 5,
                                   [&](const SetlistSongPreviewSelection &s) { inPane = s; }};
    // The last argument says whether this is a phone. With false the callback gets the selection
    // and the navigator is left alone.
    auto open = openSetlistSong(f.container(), request, false);
    QVERIFY(finished(open));
    QVERIFY(inPane);
    QCOMPARE(inPane->setlistSongId, 32);
    QCOMPARE(f.navigator->pushed.size(), 0);
}

void SetlistsWorkflowsTest::phonePushesTheViewer()
{
    Fixture f;
    bool inPane = false;
    const QList<SetlistSongResponse> set = entries({{31, 8}, {32, 9}});
    SetlistSongOpenRequest request{set.at(0), set, 5,
                                   [&](const SetlistSongPreviewSelection &) { inPane = true; }};
    auto open = openSetlistSong(f.container(), request, true);
    QVERIFY(!inPane);
    QCOMPARE(f.navigator->pushed.size(), 1);
    const QVariantMap properties = f.navigator->pushed.first();
    QCOMPARE(properties.value(u"hostMode"_s).toString(), u"route"_s);
    QCOMPARE(properties.value(u"setlistId"_s).toLongLong(), 5);
    QCOMPARE(properties.value(u"setlistSongIds"_s).toList(), QVariantList({31, 32}));
    QCOMPARE(f.navigator->screens.first(), QUrl(u"qrc:/viewer.qml"_s));
    // The task outlives the push. It ends once the pushed page is destroyed, which the next line
    // brings about by hand.
    QVERIFY(!finished(open));
    delete f.navigator->page;
    QTRY_VERIFY(finished(open));
}

void SetlistsWorkflowsTest::repeatedSongKeepsItsEntry()
{
    // Song 8 stands in the set twice, so the song id cannot tell which one was chosen. The entry
    // id 32 has to survive in the selection.
    const QList<SetlistSongResponse> set = entries({{31, 8}, {32, 8}});
    const auto selection = SetlistSongPreviewSelection::fromEntries(set, set.at(1), 5);
    QCOMPARE(selection.songIds, QList<qint64>({8, 8}));
    QCOMPARE(selection.setlistSongIds, QList<qint64>({31, 32}));
    QCOMPARE(selection.setlistSongId, 32);
    // Building a selection from no songs throws, while openLiveSetlistPerformance answers the same
    // empty list with a toast.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, buildSetlistPerformanceSelection(5, {}));
}

void SetlistsWorkflowsTest::liveJoinOpensThePerformance()
{
    Fixture f;
    auto open = openLiveSetlistPerformance(f.container(), entries({{31, 8}, {32, 9}}),
                                           LiveSetlistLaunchIntent::join, 5, 77);
    QCOMPARE(f.navigator->pushed.size(), 1);
    const QVariantMap properties = f.navigator->pushed.first();
    QCOMPARE(properties.value(u"hostMode"_s).toString(), u"performance"_s);
    // The call names no entry, so the performance starts at the first one, 31.
    QCOMPARE(properties.value(u"setlistSongId"_s).toLongLong(), 31);
    QCOMPARE(properties.value(u"joinLive"_s).toBool(), true);
    QCOMPARE(properties.value(u"prepareLive"_s).toBool(), false);
    QCOMPARE(properties.value(u"liveSessionId"_s).toLongLong(), 77);
    delete f.navigator->page;
    QTRY_VERIFY(finished(open));
}

void SetlistsWorkflowsTest::emptySetOpensNothing()
{
    Fixture f;
    auto open = openLiveSetlistPerformance(f.container(), {}, LiveSetlistLaunchIntent::prepare, 5,
                                           std::nullopt);
    QVERIFY(finished(open));
    QCOMPARE(f.navigator->pushed.size(), 0);
    QCOMPARE(f.container().read(appToastProvider).toast->message,
             u"Add songs to this set list before you start"_s);
}

void SetlistsWorkflowsTest::presentationWaitsForItsScreen()
{
    Fixture f;
    // This fixture fills no presentation port, so there is no screen to push and the task ends at
    // once.
    auto none = openSetlistLyricsPresentation(f.container(), 4, 5, u"Set"_s, entries({{31, 8}}));
    QVERIFY(finished(none));
    QCOMPARE(f.navigator->pushed.size(), 0);

    // The second registry shares the first one's navigator, so the push counts below cover the
    // calls made through both containers.
    TestRegistry withScreen({shellNavigatorProvider.overrideWithValue(
                                 std::static_pointer_cast<ShellNavigator>(f.navigator)),
                             setlistPresentationPortProvider.overrideWithValue(
                                 SetlistPresentationPort{QUrl(u"qrc:/present.qml"_s)})});
    auto empty = openSetlistLyricsPresentation(*withScreen.container, 4, 5, u"Set"_s, {});
    QVERIFY(finished(empty));
    QCOMPARE(f.navigator->pushed.size(), 0);
    // Without an organisation the pushed property is -1, not a missing value.
    auto open = openSetlistLyricsPresentation(*withScreen.container, std::nullopt, 5, u"Set"_s,
                                              entries({{31, 8}}));
    QCOMPARE(f.navigator->pushed.size(), 1);
    QCOMPARE(f.navigator->pushed.first().value(u"organizationId"_s).toLongLong(), -1);
    delete f.navigator->page;
    QTRY_VERIFY(finished(open));
}

// A chat message for a set list while no list is held: nothing to patch, and no load.
void SetlistsWorkflowsTest::chatUnreadWithoutAListLoadsNone()
{
    TestRegistry registry(setlistsScreensProviderOverrides());
    ProviderContainer &container = *registry.container;
    container.read(notificationSetlistsPortProvider).markChatUnreadLocally(container, 5);
    // Asking whether the provider exists does not read it, so the check cannot start the load it
    // rules out.
    QVERIFY(!container.exists(setlistsApiProvider));
}

QTEST_GUILESS_MAIN(SetlistsWorkflowsTest)
#include "test_setlists_workflows.moc"
