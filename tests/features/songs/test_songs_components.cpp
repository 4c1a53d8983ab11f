/*
 * Loads the song gallery page into a 900 by 720 view and checks what its tiles, action bar and
 * scope chips show and do. Each test gets a fresh registry and view from init(), so nothing one
 * test sets on the page reaches the next. A test sets properties on the page's root object, clicks
 * at the centre of an item and reads the root's "taps" list, which grows with every recorded tap.
 * Sizes and positions are polled with the QTRY macros because they need not change at once.
 * cleanup() tears the page down and fails the test if any QML warning was collected.
 */
#include "accessibility_settings.h"
#include "idle_frames.h"
#include "qml_warnings.h"
#include "quick_items.h"
#include "screen_test_case.h"
#include "test_host_view.h"
#include "test_registry.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Gathers texts in visiting order, so callers compare both content and order. An item with an
// empty "text" is read through its "label" instead, which lets the same helper serve plain texts
// and labelled controls.
QStringList visibleTexts(QQuickItem *root, const QString &objectName)
{
    QStringList texts;
    visitItems(root, [&](QQuickItem *item) {
        // isVisible() also covers hidden ancestors. The width check is needed as well: an item
        // folded to zero width may still count as visible, and would otherwise add a text nobody
        // can see.
        if (item->objectName() == objectName && item->isVisible() && item->width() > 0)
            texts.append(item->property("text").toString().isEmpty()
                             ? item->property("label").toString()
                             : item->property("text").toString());
    });
    return texts;
}

} // namespace

// The shared song list pieces on the gallery page, offscreen, driven by mouse clicks.
class TestSongsComponents : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setUpScreenTests(); }
    void cleanupTestCase() { uninstallQmlWarningCollector(); }

    void init()
    {
        // Cleared before the page is loaded, so that warnings raised during loading count against
        // this test and older ones do not.
        qmlWarnings().clear();
        m_registry = std::make_unique<TestRegistry>();
        m_view = showScreen(*m_registry->container, QUrl(u"qrc:/Melodeck/Songs/SongsGallery.qml"_s),
                            {900, 720});
        QVERIFY(m_view);
    }
    void cleanup()
    {
        // The view goes before the registry because its page was built on the registry's
        // container.
        m_view.reset();
        m_registry.reset();
        // Compared last, so warnings raised while the page is being destroyed fail the test too.
        // Joining them puts every message into the failure output.
        QCOMPARE(qmlWarnings().join(u'\n'), QString());
    }

    void tilesShowTheirMetadata()
    {
        QCOMPARE(visibleTexts(scene(), u"songTileTitle"_s),
                 (QStringList{u"Amazing Grace"_s, u"Be Thou My Vision"_s, u"Silent Night"_s}));
        // The whole page is searched and one entry expected, which also proves that the other
        // tiles show no alternative title.
        QCOMPARE(visibleTexts(scene(), u"songTileAlternativeTitle"_s),
                 QStringList{u"How sweet the sound"_s});
        QCOMPARE(visibleTexts(scene(), u"songTileTags"_s),
                 QStringList{u"Hymn, Classic, live +2"_s});
        // A lone high tone without a dash; blank tags give no tag part.
        QCOMPARE(visibleTexts(findItem(scene(), u"galleryTile2"_s), u"songTileRange"_s).size(), 1);
        // The range is read from the item's "chord" property, since that is where the tone text is
        // passed in.
        QCOMPARE(findItem(findItem(scene(), u"galleryTile2"_s), u"songTileRange"_s)
                     ->property("chord")
                     .toString(),
                 u"G4"_s);
        // The item exists but is hidden, so it must be looked up regardless of visibility before
        // isVisible() is asked.
        QVERIFY(!findItem(findItem(scene(), u"galleryTile2"_s), u"songTileTags"_s)->isVisible());
        // Nothing to show: no metadata line at all.
        QVERIFY(
            !findItem(findItem(scene(), u"galleryTile3"_s), u"songTileMetadata"_s)->isVisible());
        // Personal songs carry the personal label; an organisation the list lacks shows none.
        QCOMPARE(visibleTexts(scene(), u"songTileOrganization"_s),
                 (QStringList{u"Personal"_s, u"Personal"_s}));
        saveScreenshot(m_view->grabWindow(), u"songs_components.png"_s);
    }

    // On a narrow tile a long author gives way: the key and the tone range, flats and all,
    // are drawn whole inside the line, and only the author ends in an ellipsis.
    void metadataLineKeepsTheKeyAndRangeWhole()
    {
        // Built with the view's own engine, so the snippet can be shown inside the same window as
        // the gallery page.
        QQmlComponent component(m_view->engine());
        component.setData("import QtQuick\nimport Melodeck.Songs\n"
                          "Rectangle { width: 260; height: 40; color: '#12121F'\n"
                          "  SongTileMetadataLine { objectName: 'line'; x: 10; y: 11; width: 240\n"
                          "    parts: ({ author: 'Ralph Vaughan Williams and Percy Dearmer',\n"
                          "              key: 'Eb', toneRange: 'Bb3-Eb5', tags: 'Hymn' }) } }",
                          QUrl(u"file:///metadata_line.qml"_s));
        std::unique_ptr<QObject> page(component.create());
        QVERIFY2(page, qPrintable(component.errorString()));
        auto *root = qobject_cast<QQuickItem *>(page.get());
        // Puts the snippet into the window's scene, without which it would be neither drawn nor
        // grabbed. This sets the visual parent only; "page" still owns the object and deletes it.
        root->setParentItem(m_view->contentItem());
        QQuickItem *line = findItem(root, u"line"_s);
        QQuickItem *range = findVisibleItem(root, u"songTileRange"_s);
        QQuickItem *key = findVisibleItem(root, u"songTileKey"_s);
        QQuickItem *author = findVisibleItem(root, u"songTileAuthor"_s);
        QVERIFY(line && range && key && author);
        // The range may have no width until the line has been laid out, and the edge checks below
        // would pass trivially on a zero width.
        QTRY_VERIFY(range->width() > 0);
        // Edges are compared in scene coordinates because the items may sit in different parents.
        // The line starts at 10 and is 240 wide, so its right edge is at 250; with the half pixel
        // allowed for rounding, the range and the key may end at 250.5 at the latest.
        const qreal lineRight = line->mapToScene(QPointF(line->width(), 0)).x();
        QVERIFY(range->mapToScene(QPointF(range->width(), 0)).x() <= lineRight + 0.5);
        QVERIFY(key->mapToScene(QPointF(key->width(), 0)).x() <= lineRight + 0.5);
        // A Text item reports "truncated" once it has been elided, so this shows that the author
        // is the part that gave way.
        QVERIFY(author->property("truncated").toBool());
        saveScreenshot(m_view->grabWindow(), u"songs_metadata_line_narrow.png"_s);
        root->setParentItem(nullptr);
    }

    void selectionModeOpensTheMarkerSlot()
    {
        QQuickItem *tile = findItem(scene(), u"galleryTile2"_s);
        // The slot starts closed, which makes the later 32 a real change and gives the value it
        // must return to.
        QCOMPARE(findItem(tile, u"songTileSelectionSlot"_s)->width(), 0.0);
        scene()->setProperty("selectionMode", true);
        // Only song 1 is selected, so tile 2 shows how an unselected tile behaves in selection
        // mode.
        scene()->setProperty("selectedIds", QVariantList{1});
        QTRY_COMPARE(findItem(tile, u"songTileSelectionSlot"_s)->width(), 32.0);
        // Not selectable: the read-only marker; the tap still reaches the caller.
        QTRY_COMPARE(findItem(tile, u"songTileReadOnlyMarker"_s)->opacity(), 1.0);
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centreOf(tile));
        QTRY_COMPARE(scene()->property("taps").toStringList(), QStringList{u"tap2"_s});
        // The count is a property of its own on the gallery page and does not follow from
        // selectedIds, which still holds one id here.
        scene()->setProperty("selectedCount", 2);
        // Lets running animations finish, so the screenshot does not catch a half-open state.
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(m_view->grabWindow(), u"songs_components_selection.png"_s);
        scene()->setProperty("selectionMode", false);
        QTRY_COMPARE(findItem(tile, u"songTileSelectionSlot"_s)->width(), 0.0);
    }

    void actionBarRunsEnabledActions()
    {
        QQuickItem *bar = findItem(scene(), u"galleryActionBar"_s);
        scene()->setProperty("selectionMode", true);
        // Selection mode without a selection: kept below the edge.
        proveNothingHappensFor(300);
        // A top edge at or beyond the scene's height means that no part of the bar is on screen.
        // Checked after the quiet period, so a bar that slides in late is noticed too.
        QVERIFY(bar->y() >= scene()->height());
        scene()->setProperty("selectedCount", 3);
        scene()->setProperty("canCopy", false);
        // Fully raised, the bar's bottom edge rests 24 above the bottom of the scene. Waiting for
        // this also keeps the clicks below from aiming at a moving target.
        QTRY_COMPARE(bar->y() + bar->height(), scene()->height() - 24);
        // With canCopy off the action keeps its place and label; only its effect is gone.
        QCOMPARE(visibleTexts(bar, u"selectionAction_copy"_s), QStringList{u"Copy"_s});
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {},
                          centreOf(findVisibleItem(bar, u"selectionAction_copy"_s)));
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {},
                          centreOf(findVisibleItem(bar, u"selectionAction_delete"_s)));
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {},
                          centreOf(findVisibleItem(bar, u"selectionAction_songbook"_s)));
        // Copy was clicked first, so had it run, it would stand at the head of this list. The
        // order also shows that the other two clicks were each recorded once.
        QTRY_COMPARE(scene()->property("taps").toStringList(),
                     (QStringList{u"delete"_s, u"songbook"_s}));
    }

    void scopeChipsFollowTheSearch()
    {
        QQuickItem *chips = findItem(scene(), u"galleryScopeChips"_s);
        QCOMPARE(visibleTexts(chips, u"searchScopeTagChip"_s),
                 (QStringList{u"Advent"_s, u"worship"_s}));
        QVERIFY(!findItem(chips, u"searchScopeLyricsChip"_s)->isVisible());
        scene()->setProperty("searchLyrics", true);
        // Waits until the chip has opened far enough to be clicked; while it unfolds its centre is
        // still moving.
        QTRY_VERIFY(findItem(chips, u"searchScopeLyricsChip"_s)->width() > 20);
        QVERIFY(waitUntilSettled(*m_view));
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {},
                          centreOf(findItem(chips, u"searchScopeTitleChip"_s)));
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {},
                          centreOf(findItem(chips, u"searchScopeLyricsChip"_s)));
        // The title chip was clicked first and left no entry, so only the lyrics chip reports a
        // tap here.
        QTRY_COMPARE(scene()->property("taps").toStringList(), QStringList{u"lyrics"_s});
        // Two chips share this object name; the lookup yields the first, as the "tag:Advent" entry
        // confirms.
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {},
                          centreOf(findVisibleItem(chips, u"searchScopeTagChip"_s)));
        QTRY_COMPARE(scene()->property("taps").toStringList(),
                     (QStringList{u"lyrics"_s, u"tag:Advent"_s}));
        // The last tag gone: its chip and the tags label fold away.
        scene()->setProperty("tags", QStringList());
        // The registry's clock is stepped by hand, so real waiting alone would not move whatever
        // is timed on it. The QTRY checks then give the rest of the folding time to finish.
        m_registry->clock.advance(200ms);
        QTRY_VERIFY(!findItem(chips, u"searchScopeTagsLabel"_s)->isVisible());
        QTRY_COMPARE(visibleTexts(chips, u"searchScopeTagChip"_s), QStringList());
    }

private:
    // Asked from the view on each call, so the pointer is good only between init() and cleanup().
    QQuickItem *scene() const { return m_view->rootObject(); }

    // Declared before the view: members are destroyed in reverse order, so the view would go first
    // even without cleanup().
    std::unique_ptr<TestRegistry> m_registry;
    std::unique_ptr<QQuickView> m_view;
};

// A QQuickView needs a GUI application, which this macro creates. The moc include below is
// required because the Q_OBJECT class lives in a source file.
QTEST_MAIN(TestSongsComponents)
#include "test_songs_components.moc"
