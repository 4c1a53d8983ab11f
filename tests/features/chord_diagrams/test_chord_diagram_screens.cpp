/*
 * Renders the diagram gallery page offscreen, checks what becomes visible and saves a cropped
 * screenshot for each data row. Each case builds a new registry, selects the instrument in it and
 * only then shows the page; the test drives the page through the properties and methods of its
 * root item. The view and the registry live in members from that point until cleanup, which also
 * fails the case if QML printed a warning.
 */
#include "diagram_registry.h"
#include "features/chord_diagrams/chord_diagram_preferences.h"
#include "features/chord_diagrams/guitar_library_providers.h"
#include "idle_frames.h"
#include "localization/translator.h"
#include "qml_warnings.h"
#include "quick_items.h"
#include "screen_test_case.h"
#include "test_host_view.h"

#include <QQuickItem>
#include <QQuickView>
#include <QTest>

using namespace Qt::StringLiterals;

namespace melodeck::test {
namespace {

// Stands in for the asset reader with documents that hold no positions, so the guitar has no shape
// to show for a chord. The hand-made file is recognised by the end of its path; any other path
// gets the generated form, with its version and solutions.
QByteArray emptyVoicingFile(const QString &path)
{
    return path.endsWith(u"guitar_voicings.json"_s)
               ? QByteArray(R"({"tuning": [40,45,50,55,59,64], "positions": []})")
               : QByteArray(R"({"version": 1, "tuning": [40,45,50,55,59,64], "positions": [],
                                "solutions": {}})");
}

} // namespace

// The gallery page hosting the chord panel and the diagram sequence, rendered offscreen.
class ChordDiagramScreensTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        setUpScreenTests();
        registerChordDiagramHolders();
        Translator::instance().setLocale(AppLocale::english());
    }
    void cleanupTestCase() { uninstallQmlWarningCollector(); }
    // Warnings are collected in one shared list, so it is emptied here to tie each warning to the
    // case that caused it.
    void init() { qmlWarnings().clear(); }
    void cleanup()
    {
        // The view was opened on the registry's container, so it goes first. The warnings are
        // compared last, which lets those raised during teardown count too.
        m_view.reset();
        m_registry.reset();
        QCOMPARE(qmlWarnings().join(u'\n'), QString());
    }

    // The "shown" column is the object name that must become visible inside the panel, and "name"
    // is the screenshot's file name. An empty chord leaves the page's own request untouched.
    void panel_data()
    {
        QTest::addColumn<QString>("chord");
        QTest::addColumn<QString>("instrument");
        QTest::addColumn<bool>("emptyLibrary");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("name");
        QTest::newRow("guitar") << QString() << u"guitar"_s << false << u"guitar-chord-diagram"_s
                                << u"chord_panel_guitar"_s;
        QTest::newRow("ensemble") << u"C13b9#11"_s << u"guitar"_s << false
                                  << u"guitar-external-notes"_s << u"chord_panel_ensemble"_s;
        // The same instrument as the rows above but with an empty library, which makes the panel
        // fall back from a shape to single notes.
        QTest::newRow("arpeggio") << u"Am7"_s << u"guitar"_s << true << u"guitar-arpeggio-diagram"_s
                                  << u"chord_panel_arpeggio"_s;
        QTest::newRow("piano") << u"F#m7"_s << u"piano"_s << false << u"piano-chord-diagram"_s
                               << u"chord_panel_piano"_s;
        QTest::newRow("ambiguous") << u"C7alt"_s << u"guitar"_s << false
                                   << u"chord-interpretation-label"_s << u"chord_panel_ambiguous"_s;
    }
    void panel()
    {
        QFETCH(QString, chord);
        QFETCH(QString, instrument);
        QFETCH(bool, emptyLibrary);
        QFETCH(QString, shown);
        QFETCH(QString, name);
        show(emptyLibrary, instrument);
        QQuickItem *root = m_view->rootObject();
        if (!chord.isEmpty()) {
            root->setProperty("requestedChord", chord);
            root->setProperty("detailContext", u"Chorus · Row 2"_s);
        }
        auto *panel = root->property("panel").value<QQuickItem *>();
        // The item may not exist yet on the first tries, so the lookup is repeated inside the wait
        // and a null result counts as not visible.
        QVERIFY(QTest::qWaitFor([&] {
            QQuickItem *item = findItem(panel, shown);
            return item && item->isVisible();
        }));
        if (name == u"chord_panel_guitar"_s) {
            // Open the help and step once.
            QMetaObject::invokeMethod(panel->property("state").value<QObject *>(), "toggleHelp");
            QMetaObject::invokeMethod(panel->property("state").value<QObject *>(), "nextVoicing");
        }
        QVERIFY(waitUntilSettled(*m_view));
        // The window holds the whole page; the panel's rectangle is mapped to scene coordinates to
        // cut out just its part.
        saveScreenshot(
            m_view->grabWindow().copy(panel->mapRectToScene(panel->boundingRect()).toRect()),
            name + u".png"_s);
    }

    void sequence_data()
    {
        QTest::addColumn<QString>("instrument");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QString>("name");
        QTest::newRow("guitar") << u"guitar"_s << 640.0 << 1.0 << u"chord_sequence_guitar"_s;
        QTest::newRow("piano") << u"piano"_s << 640.0 << 1.0 << u"chord_sequence_piano"_s;
        QTest::newRow("narrow") << u"guitar"_s << 360.0 << 1.2 << u"chord_sequence_narrow"_s;
    }
    void sequence()
    {
        QFETCH(QString, instrument);
        QFETCH(double, width);
        QFETCH(double, zoom);
        QFETCH(QString, name);
        show(false, instrument);
        QQuickItem *root = m_view->rootObject();
        root->setProperty("sequenceWidth", width);
        root->setProperty("zoom", zoom);
        // Rounded up, so that a fractional page size does not lose its last pixel column or row.
        m_view->resize(qCeil(root->width()), qCeil(root->height()));
        auto *sequence = root->property("sequence").value<QQuickItem *>();
        QVERIFY(QTest::qWaitFor([&] { return tileOf(sequence, u"C"_s); }));
        // The wrap's entry animations run on the registry's clock.
        m_registry->clock.advance(std::chrono::milliseconds(1000));
        QVERIFY(waitUntilSettled(*m_view));
        // The page's size is read again once the tiles have been laid out, because its height may
        // differ from the one used for the first resize. The second wait lets the new size settle
        // before the grab.
        m_view->resize(qCeil(root->width()), qCeil(root->height()));
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(
            m_view->grabWindow().copy(sequence->mapRectToScene(sequence->boundingRect()).toRect()),
            name + u".png"_s);

        // Tapping a tile opens its chord in the panel with where it stands.
        QQuickItem *tile = tileOf(sequence, u"Em7"_s);
        QVERIFY(tile);
        // Kept as text because folding may destroy the tile, after which the pointer could no
        // longer be used.
        const QString tileName = tile->objectName();
        QMetaObject::invokeMethod(tile, "clicked");
        QCOMPARE(root->property("requestedChord").toString(), u"Em7"_s);
        QCOMPARE(root->property("detailContext").toString(), u"CHORUS · Row 1"_s);

        // Folding a section hides its rows.
        QQuickItem *header = findItem(sequence, u"diagram-section-1"_s);
        QVERIFY(header);
        QMetaObject::invokeMethod(header, "clicked");
        QTRY_VERIFY(!findItem(sequence, tileName));
    }

private:
    // The first visible sequence tile of a chord symbol.
    static QQuickItem *tileOf(QQuickItem *root, const QString &token)
    {
        // Visibility in Qt Quick includes that of the ancestors, so a tile inside a hidden parent
        // does not match.
        if (root->objectName().startsWith(u"diagram-occurrence-"_s) && root->isVisible() &&
            root->property("modelData").toMap().value(u"token"_s).toString() == token)
            return root;
        // Searches depth first and in child order, so of several tiles with the same symbol the
        // earliest in the item tree is returned, and null if there is none.
        for (QQuickItem *child : root->childItems()) {
            if (QQuickItem *found = tileOf(child, token))
                return found;
        }
        return nullptr;
    }

    void show(bool emptyLibrary, const QString &instrument)
    {
        std::vector<Override> overrides;
        if (emptyLibrary)
            overrides.push_back(guitarAssetReaderProvider.overrideWithValue(&emptyVoicingFile));
        m_registry = std::make_unique<TestRegistry>(withLoadedCatalog(std::move(overrides)));
        // Selected before the page is created, so the page comes up with this instrument instead
        // of switching to it.
        m_registry->container->notifier(chordDiagramInstrumentProvider).select(instrument);
        m_view = showScreen(*m_registry->container,
                            QUrl(u"qrc:/Melodeck/ChordDiagrams/ChordDiagramsGallery.qml"_s));
        QVERIFY(m_view);
    }

    // Declared before the view so that it is destroyed after it, in the same order as in cleanup.
    std::unique_ptr<TestRegistry> m_registry;
    std::unique_ptr<QQuickView> m_view;
};

} // namespace melodeck::test

// The moc include that follows is needed because the Q_OBJECT class is declared in a source file
// and not in a header.
QTEST_MAIN(melodeck::test::ChordDiagramScreensTest)
#include "test_chord_diagram_screens.moc"
