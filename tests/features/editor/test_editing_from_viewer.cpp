/*
 * Drives the song viewer and the editor together in one window: a test opens the viewer as an
 * overlay or a pushed page, starts the editor from the viewer's menu, then saves or cancels and
 * checks what the viewer shows. start() must run first, since it builds the fixture, the service's
 * replies and the host view that the helpers use. The song in m_song is shared with the service
 * handlers, so a PUT changes what the next GET returns. Between steps, settle() moves the
 * registry's clock on and waits for the window to come to rest.
 */
#include "editor_fixture.h"

#include "features/auth/presentation/root_navigator.h"
#include "features/editor/editor_overrides.h"
#include "features/viewer/song_preview_notifier.h"
#include "features/viewer/song_preview_screen_state.h"
#include "idle_frames.h"
#include "qml_warnings.h"
#include "quick_items.h"
#include "screen_test_case.h"
#include "test_host_view.h"

#include <QQuickItem>
#include <QQuickView>
#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;

namespace {

// A root navigator like the program's; the viewer opens inside the
// overlay's modal layer, as the workspaces open it, or as a pushed page.
const QByteArray hostQml = navigatorHostQml("import Melodeck.Viewer\n", R"(
    Component { id: overlay; SongPreviewOverlay {} }
    property int editedCount: 0
    function openOverlay(properties) {
        properties.songEditedHandler = id => { nav.editedCount++ }
        AppDialogs.showAppDialog(overlay, properties,
                                 { barrierColor: Qt.rgba(0, 0, 0, 0.62),
                                   transition: { duration: 240, scaleFrom: 0.985 } })
    }
    function openViewer(properties) {
        return nav.push("qrc:/Melodeck/Viewer/SongPreviewScreen.qml", properties)
    }
)");

} // namespace

class TestEditingFromViewer : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        setUpScreenTests();
        registerEditorQmlHolders();
    }
    void cleanupTestCase() { uninstallQmlWarningCollector(); }
    // Emptied before each test, so that a warning found in cleanup() belongs to the test that
    // raised it.
    void init() { qmlWarnings().clear(); }
    void cleanup()
    {
        // The fixture's own settle is used because the one in this class needs a view, which is
        // missing if start() ended early.
        if (m_fixture)
            m_fixture->settle();
        // The view goes before the fixture because it was built on the fixture's container.
        m_view.reset();
        m_fixture.reset();
        // Compared last so that warnings raised while the view is torn down count too; joining
        // them puts their text in the failure message.
        QCOMPARE(qmlWarnings().join(u'\n'), QString());
    }

    // The editor covers the overlay while it edits; Save brings back the overlay showing the
    // saved song and tells the host, Cancel brings it back as it was.
    void overlayComesBackAfterTheEditor_data()
    {
        QTest::addColumn<bool>("save");
        QTest::newRow("save") << true;
        QTest::newRow("cancel") << false;
    }
    void overlayComesBackAfterTheEditor()
    {
        QFETCH(bool, save);
        start();
        const QVariantMap properties{{u"song"_s, QVariant::fromValue(storedSong())}};
        // openOverlay adds a songEditedHandler to these properties that raises editedCount, which
        // is how the test sees that the host was told.
        QMetaObject::invokeMethod(m_view->rootObject(), "openOverlay", Q_ARG(QVariant, properties));
        QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"songPreviewOverlayCard"_s));
        SongPreviewScreenState *viewer = viewerState();
        QTRY_COMPARE(viewer->loadStatus(), u"data"_s);
        settle(400);

        QQuickItem *editor = editFromTheMenu();
        QVERIFY(editor);
        // The overlay waits under the editor, which takes the clicks and keys below; the
        // viewer's own keys rest meanwhile.
        QVERIFY(findVisibleItem(m_view->contentItem(), u"songPreviewOverlayCard"_s));
        const double fontSize = viewer->previewNotifier()->fontSize();
        QTest::keyClick(m_view.get(), Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(viewer->previewNotifier()->fontSize(), fontSize);
        if (save)
            shoot(u"viewer_overlay_editor"_s);
        // The title changes in both rows, so Save has something to store and Close has a change to
        // ask about.
        editorState(editor)->setTitle(u"Amazing Grace (live)"_s);
        if (save) {
            click(u"editorSaveButton"_s);
        } else {
            click(u"editorCloseButton"_s);
            // Gives the question time to open before Return answers it.
            settle(300);
            // Leaving with changes asks first.
            QTest::keyClick(m_view.get(), Qt::Key_Return);
        }
        QTRY_VERIFY(!findItem(m_view->contentItem(), u"createEditSongScreen"_s));

        QQuickItem *card = findVisibleItem(m_view->contentItem(), u"songPreviewOverlayCard"_s);
        QVERIFY(card);
        // The pointer must be unchanged: the viewer is kept under the editor and not built anew.
        QCOMPARE(viewerState(), viewer);
        const QString title = save ? u"Amazing Grace (live)"_s : u"Amazing Grace"_s;
        QTRY_COMPARE(viewer->title(), title);
        // A save must reach the host and the service exactly once each; a cancel must leave both
        // counts at 0.
        QCOMPARE(m_view->rootObject()->property("editedCount").toInt(), save ? 1 : 0);
        QCOMPARE(m_fixture->service.count(u"PUT"_s, u"/song/1"_s), save ? 1 : 0);
        settle(400);
        if (save)
            shoot(u"viewer_overlay_after_save"_s);
        // The overlay takes clicks again.
        QVERIFY(editFromTheMenu());
    }

    // A viewer pushed as a page has the editor pushed over it and shows the saved song.
    void pushedViewerShowsTheSavedSong()
    {
        start();
        m_view->resize(412, 860);
        const QVariantMap properties{{u"songId"_s, 1},
                                     {u"song"_s, QVariant::fromValue(storedSong())},
                                     {u"contextSongIds"_s, QVariantList{1}},
                                     {u"hostMode"_s, u"route"_s}};
        // The host returns the page it pushed, kept to check below that this same page is on top
        // again once the editor has gone.
        QVariant page;
        QMetaObject::invokeMethod(m_view->rootObject(), "openViewer", Q_RETURN_ARG(QVariant, page),
                                  Q_ARG(QVariant, properties));
        settle(600);
        SongPreviewScreenState *viewer = viewerState();
        QTRY_COMPARE(viewer->loadStatus(), u"data"_s);

        QQuickItem *editor = editFromTheMenu();
        QVERIFY(editor);
        editorState(editor)->setTitle(u"Amazing Grace (live)"_s);
        click(u"editorSaveButton"_s);
        QTRY_VERIFY(!findItem(m_view->contentItem(), u"createEditSongScreen"_s));
        settle(600);
        QCOMPARE(m_view->rootObject()->property("currentItem").value<QQuickItem *>(),
                 page.value<QQuickItem *>());
        QTRY_COMPARE(viewer->title(), u"Amazing Grace (live)"_s);
    }

private:
    // The service keeps the song: a save stores the fields it sends and a new version.
    void start()
    {
        m_fixture = std::make_unique<EditorFixture>(u"standard"_s, editorProviderOverrides());
        m_song = std::make_shared<Json>(
            editorSong(1, u"[G]Amazing [C]grace"_s, Json{{"original_key", "G"}}));
        (*m_song)["title"] = "Amazing Grace";
        // The handlers hold their own shared pointer, so they read and write the same object that
        // storedSong() reads and keep it alive as long as they exist.
        auto song = m_song;
        m_fixture->service.on(u"GET"_s, u"/song/1"_s, [song](const RecordedRequest &) {
            return FakeReply::json(200, envelope(*song));
        });
        m_fixture->service.on(u"PUT"_s, u"/song/1"_s, [song](const RecordedRequest &request) {
            const Json body = request.json();
            // Fields the request leaves out keep their stored values. The version is raised after
            // the merge, so that a version in the body cannot overwrite the new one.
            for (const auto &[key, value] : body.items())
                (*song)[key] = value;
            (*song)["version"] = (*song)["version"].get<int>() + 1;
            return FakeReply::json(200, envelope(*song));
        });
        m_fixture->service.on(u"GET"_s, u"/song/1/settings"_s,
                              FakeReply::json(200, envelope(Json{{"source", "song"}})));
        m_view = showHostView(m_fixture->container(), hostQml, u"editing_test_host.qml"_s);
        QVERIFY(m_view);
        m_fixture->container().read(rootNavigatorProvider)->setEngine(m_view->engine());
    }

    SongResponse storedSong() const { return SongResponse::fromJson(*m_song); }

    // Edit from the viewer's actions menu, as the user picks it; the editor once it shows.
    QQuickItem *editFromTheMenu()
    {
        click(u"songActionsButton"_s);
        settle(300);
        QQuickItem *edit = nullptr;
        // The menu entry is found by its label, not by an object name; the first visible match
        // wins, and without one the caller gets null.
        visitItems(m_view->contentItem(), [&](QQuickItem *item) {
            if (!edit && item->isVisible() && item->property("text").toString() == u"Edit song"_s)
                edit = item;
        });
        if (!edit)
            return nullptr;
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centreOf(edit));
        QQuickItem *editor = nullptr;
        (void)QTest::qWaitFor([&] {
            // Waiting in real time does not move the registry's clock, so each poll pushes it on
            // by 50 ms to let the editor's pending work run.
            settle(50);
            editor = findVisibleItem(m_view->contentItem(), u"createEditSongScreen"_s);
            // A visible screen is not enough: the wait ends once its chord catalogue is ready too.
            // On a timeout the last lookup is still returned, which is null if no editor was
            // showing.
            return editor && editorState(editor)->catalogStatus() == u"ready"_s;
        });
        settle(600);
        return editor;
    }

    static CreateEditSongMobileScreenState *editorState(QQuickItem *screen)
    {
        return screen->property("editorState").value<CreateEditSongMobileScreenState *>();
    }

    void click(const QString &name)
    {
        QQuickItem *item = findVisibleItem(m_view->contentItem(), name);
        QVERIFY2(item, qPrintable(name));
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centreOf(item));
        settle();
    }

    SongPreviewScreenState *viewerState()
    {
        QQuickItem *screen = findItem(m_view->contentItem(), u"songPreviewScreen"_s);
        return screen ? screen->property("state").value<SongPreviewScreenState *>() : nullptr;
    }

    // The registry's clock `milliseconds` on and what is pending run, then the window at rest:
    // pages slide and fields scroll on the real clock.
    void settle(int milliseconds = 100)
    {
        // The order matters: the advance makes work due, the fixture then runs it, and after that
        // the window can come to rest.
        m_fixture->registry.clock.advance(std::chrono::milliseconds(milliseconds));
        m_fixture->settle();
        QVERIFY(waitUntilSettled(*m_view));
    }

    void shoot(const QString &name) { saveScreenshot(m_view->grabWindow(), name + u".png"_s); }

    // Declared before m_view, so that even without cleanup() the view is destroyed first.
    std::unique_ptr<EditorFixture> m_fixture;
    std::shared_ptr<Json> m_song;
    std::unique_ptr<QQuickView> m_view;
};

QTEST_MAIN(TestEditingFromViewer)
#include "test_editing_from_viewer.moc"
