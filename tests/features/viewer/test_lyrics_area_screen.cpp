/*
 * Drives the lyric area's QML page in a real window and checks what ends up on screen. show()
 * opens a viewer on the fixture and loads the page with it; the tests then change the viewer or
 * the page, click, and read items back by object name. Layout follows changes with a delay, so
 * tests poll or wait until the window settles before measuring. A QML warning raised during a test
 * fails it in cleanup().
 */
#include "../chord_diagrams/diagram_registry.h"
#include "idle_frames.h"
#include "viewer_fixture.h"

#include "features/chord_diagrams/chord_diagram_preferences.h"
#include "localization/translator.h"
#include "qml_warnings.h"
#include "quick_items.h"
#include "screen_test_case.h"
#include "test_host_view.h"

#include <QQuickItem>
#include <QQuickView>
#include <QScopeGuard>
#include <QTest>

using namespace Qt::StringLiterals;

namespace melodeck::test {
namespace {

// Item names count sections and lines from 0, so the chorus is section 1 and lyric-line-2-2 is the
// closing line without chords. The tests rely on these positions, on the order of chords in the
// first verse and on the total height, so edits here can break several of them.
const QString song = u"[Verse 1]\n"
                     "[C]Amazing [Am]grace, how [F]sweet the [G7]sound\n"
                     "[C]That saved a [C/E]wretch like [F]me [|]\n"
                     "\n"
                     "[Chorus]\n"
                     "[Dm7]I once was [G]lost, but [Em7]now am [Am]found\n"
                     "[Fmaj7]Was blind but [G7sus4]now I [C]see\n"
                     "\n"
                     "[Verse 2]\n"
                     "[C]'Twas grace that [F]taught my [C]heart to fear\n"
                     "And grace my [G]fears re[C]lieved\n"
                     "How precious did that grace appear\n"_s;

} // namespace

// The lyric area of a viewer, headless, on a viewer state holder talking to the fake
// service.
class LyricsAreaScreenTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The holders are registered before a page is loaded, since QML resolves its types on loading.
    // English is set because emptySong compares the wording.
    void initTestCase()
    {
        setUpScreenTests();
        registerChordDiagramHolders();
        Translator::instance().setLocale(AppLocale::english());
    }
    void cleanupTestCase() { uninstallQmlWarningCollector(); }
    void init() { qmlWarnings().clear(); }
    void cleanup()
    {
        // The view goes first because its page still uses the fixture's container and viewer.
        // Warnings are compared last, so those raised while the page is torn down count as well.
        m_view.reset();
        m_fixture.reset();
        QCOMPARE(qmlWarnings().join(u'\n'), QString());
    }

    // The chosen number of columns is only a wish: two appear when the song is too tall for the
    // viewport, as at 420 but not at 1400. Three sections on the left means all of them; two
    // leaves one for the right column. An empty name skips the picture.
    void columns_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("viewport");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("leftSections");
        QTest::addColumn<QString>("name");
        QTest::newRow("one column") << 1 << 1400 << 1 << 3 << u"lyrics_one_column"_s;
        QTest::newRow("two chosen, the song fits") << 2 << 1400 << 1 << 3 << QString();
        QTest::newRow("two columns") << 2 << 420 << 2 << 2 << u"lyrics_two_columns"_s;
    }
    void columns()
    {
        QFETCH(int, columns);
        QFETCH(int, viewport);
        QFETCH(int, shown);
        QFETCH(int, leftSections);
        QFETCH(QString, name);
        show();
        m_viewer->setColumns(columns);
        root()->setProperty("viewportHeight", viewport);
        QObject *lyrics = area()->property("lyrics").value<QObject *>();
        QTRY_COMPARE(lyrics->property("shownColumns").toInt(), shown);
        QCOMPARE(lyrics->property("leftSections").toList().size(), leftSections);
        // The right column's item is there in both layouts, and only its visibility changes.
        QCOMPARE(findItem(root(), u"lyrics-column-right"_s)->isVisible(), shown == 2);
        if (!name.isEmpty())
            screenshot(name);
    }

    // The 16 px indent is the same amount the height estimate takes off a chorus's width; if one
    // changes without the other, the estimated wrapping no longer matches the screen.
    void chorusIsIndentedBehindABar()
    {
        show();
        QQuickItem *chorus = findItem(root(), u"lyrics-section-1"_s);
        QVERIFY(chorus);
        QQuickItem *bar = findVisibleItem(chorus, u"chorus-bar"_s);
        QVERIFY(bar);
        QCOMPARE(bar->width(), 3.0);
        QQuickItem *line = findItem(chorus, u"lyric-line-1-0"_s);
        QCOMPARE(line->mapToItem(chorus, QPointF()).x(), 16.0);
        QVERIFY(!findVisibleItem(findItem(root(), u"lyrics-section-0"_s), u"chorus-bar"_s));
        // Cuts the chorus out of the window's picture. toAlignedRect rounds outwards, so partly
        // covered edge pixels are kept.
        const QRectF rect = chorus->mapRectToScene(chorus->boundingRect());
        saveScreenshot(m_view->grabWindow().copy(rect.toAlignedRect()), u"lyrics_chorus.png"_s);
    }

    void looks_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<QString>("name");
        QTest::newRow("dimmed") << 0 << u"lyrics_dimmed"_s;
        QTest::newRow("chords hidden") << 1 << u"lyrics_chords_hidden"_s;
        QTest::newRow("lyrics hidden") << 2 << u"lyrics_chords_only"_s;
    }
    // The change number picks the one setting that departs from the usual look: 0 dims the lyrics,
    // 1 hides the chords, 2 hides the lyrics.
    void looks()
    {
        QFETCH(int, change);
        QFETCH(QString, name);
        show();
        // Starts from a copy of the current state, because the whole state is handed back and
        // fields left out would fall to their defaults.
        SongPreviewState next = m_viewer->state();
        next.dimLyrics = change == 0;
        next.showChords = change != 1;
        next.showLyrics = change != 2;
        m_viewer->previewDisplaySettings(next);
        QVERIFY(waitUntilSettled(*m_view));
        // Lyrics hidden: a line without chords is gone; chords hidden: nothing to tap.
        QCOMPARE(findItem(root(), u"lyric-line-2-2"_s)->height() > 0, change != 2);
        // This line has chords, so it keeps some height in all three rows, even with its lyrics
        // hidden.
        QVERIFY(findItem(root(), u"lyric-line-2-1"_s)->height() > 0);
        QCOMPARE(findItem(findItem(root(), u"lyric-line-0-0"_s), u"chord-hit-0"_s) != nullptr,
                 change != 1);
        screenshot(name);
    }

    // The screen shows Am moved up 3 steps, yet the focus and the dialog's panel must carry the
    // stored Am, with the 3 steps passed separately. Sending the shown chord along with the steps
    // would count the transposition twice.
    void aTransposedTapAsksForTheStoredChord()
    {
        show();
        QObject *transposition = root()->property("transposeControls").value<QObject *>();
        // The method is looked up by name at run time, and a failed call only returns false; the
        // check of transposeSteps below proves that it arrived.
        QMetaObject::invokeMethod(transposition, "preview", Q_ARG(int, 3), Q_ARG(QVariant, {}),
                                  Q_ARG(QVariant, {}));
        QCOMPARE(m_viewer->state().transposeSteps, 3);
        QVERIFY(waitUntilSettled(*m_view));
        QObject *lyrics = area()->property("lyrics").value<QObject *>();
        QCOMPARE(lyrics->property("chordDiagramQuery").toMap().value(u"transposeSteps"_s).toInt(),
                 3);
        screenshot(u"lyrics_transposed"_s);

        auto *focus = area()->property("focusInUse").value<QObject *>();
        tapChord(u"lyric-line-0-0"_s, 1);
        QCOMPARE(focus->property("chord").toString(), u"Am"_s);
        QCOMPARE(focus->property("request").toInt(), 1);
        QQuickItem *dialog = nullptr;
        // The assignment inside the condition is intended: the search is repeated until the dialog
        // is visible, and the last result is kept for use below.
        QTRY_VERIFY((dialog = findVisibleItem(m_view->contentItem(), u"chord-diagram-dialog"_s)));
        QVERIFY(focus->property("dialogOpen").toBool());
        QQuickItem *panel = nullptr;
        // The panel is recognised by having a requestNumber property, since property() gives an
        // invalid value for a name an item lacks. The first match is kept.
        visitItems(dialog, [&panel](QQuickItem *item) {
            if (!panel && item->property("requestNumber").isValid())
                panel = item;
        });
        QVERIFY(panel);
        QCOMPARE(panel->property("transposeSteps").toInt(), 3);
        QCOMPARE(panel->property("requestedChord").toString(), u"Am"_s);
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(m_view->grabWindow(), u"lyrics_chord_dialog.png"_s);

        // While the dialog is open a tap records nothing.
        lyrics->metaObject()->invokeMethod(lyrics, "showChordDiagrams", Q_ARG(QString, u"G"_s),
                                           Q_ARG(QString, QString()));
        QCOMPARE(focus->property("request").toInt(), 1);
        QQuickItem *close = findVisibleItem(dialog, u"close-chord-diagrams"_s);
        QVERIFY(close);
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centreOf(close));
        QTRY_VERIFY(!focus->property("dialogOpen").toBool());
    }

    void aBarLineTapOpensNothing()
    {
        show();
        auto *focus = area()->property("focusInUse").value<QObject *>();
        // "[|]" is the fourth chord of the verse's second line.
        tapChord(u"lyric-line-0-1"_s, 3);
        // Something that must not happen cannot be polled for, so the test lets 100 pass before
        // looking at the request number and the dialog.
        proveNothingHappensFor(100);
        QCOMPARE(focus->property("request").toInt(), 0);
        QVERIFY(!findVisibleItem(m_view->contentItem(), u"chord-diagram-dialog"_s));
        // The same chord tapped twice is focused twice.
        auto *lyrics = area()->property("lyrics").value<QObject *>();
        QMetaObject::invokeMethod(lyrics, "showChordDiagrams", Q_ARG(QString, u"C"_s),
                                  Q_ARG(QString, QString()));
        // Clears the flag by hand, because a focus ignores requests while its dialog is open;
        // without this the second call would be dropped and the count would stay at 1.
        focus->setProperty("dialogOpen", false);
        QMetaObject::invokeMethod(lyrics, "showChordDiagrams", Q_ARG(QString, u"C"_s),
                                  Q_ARG(QString, QString()));
        QCOMPARE(focus->property("request").toInt(), 2);
    }

    void emptySong()
    {
        show(QString());
        QQuickItem *empty = findVisibleItem(root(), u"lyrics-empty"_s);
        QVERIFY(empty);
        QVERIFY(!findItem(root(), u"lyrics-section-0"_s));
        // The icon's glyph comes first; the two lines follow it.
        QCOMPARE(
            visibleTexts(empty).mid(1),
            (QStringList{u"No lyrics yet"_s, u"Tap the notes icon to add chords or lyrics"_s}));
        screenshot(u"lyrics_empty"_s);
        // Both lines follow the interface language.
        Translator::instance().setLocale(AppLocale::fromTag(u"de"_s));
        // Restores English even when a comparison below returns early. The translator is shared by
        // the whole process, so German would otherwise leak into later tests.
        const auto english =
            qScopeGuard([] { Translator::instance().setLocale(AppLocale::english()); });
        // Reads the same item again without reloading the page, so the texts must have followed
        // the language change by themselves.
        QCOMPARE(
            visibleTexts(empty).mid(1),
            (QStringList{u"Noch kein Liedtext"_s,
                         u"Klicke auf das Notensymbol, um Akkorde oder Liedtext hinzuzufügen"_s}));
    }

private:
    // Usable only after show(), as there is no view before it.
    QQuickItem *root() const { return m_view->rootObject(); }
    QQuickItem *area() const { return findItem(root(), u"lyrics-area"_s); }

    // Sends a real click to the middle of the chord's hit area, so the page's own input handling
    // is tested too. The point is taken from the layout at that moment; a test that has just
    // changed the layout waits for it to settle first.
    void tapChord(const QString &lineName, int chordIndex)
    {
        QQuickItem *line = findItem(root(), lineName);
        QVERIFY(line);
        QQuickItem *hit = findItem(line, u"chord-hit-%1"_s.arg(chordIndex));
        QVERIFY(hit);
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centreOf(hit));
    }

    // Adds the .png ending itself, unlike the direct saveScreenshot calls, which pass a complete
    // file name.
    void screenshot(const QString &name)
    {
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(m_view->grabWindow(), name + u".png"_s);
    }

    // Call it once in a test, before root() or area(). The viewer has to exist before the page,
    // which receives it as a property, and the first request is awaited so that the page starts
    // from a known point.
    void show(const QString &content = song)
    {
        m_fixture = std::make_unique<ViewerFixture>(withLoadedCatalog());
        m_viewer = &m_fixture->open(ViewerFixture::songArgs());
        QVERIFY(m_fixture->waitForRequests(1));
        m_view = showScreen(
            m_fixture->container(),
            QUrl::fromLocalFile(
                QStringLiteral(MELODECK_SOURCE_DIR "/tests/features/viewer/LyricsAreaPage.qml")),
            {900, 700},
            {{u"content"_s, content}, {u"viewer"_s, QVariant::fromValue<QObject *>(m_viewer)}});
        QVERIFY(m_view);
    }

    // Declared before the view because members are destroyed in reverse order: the view then goes
    // first, as in cleanup().
    std::unique_ptr<ViewerFixture> m_fixture;
    // Not owned here: it points at what the fixture's open() returned and is set anew by show().
    SongPreviewNotifier *m_viewer = nullptr;
    std::unique_ptr<QQuickView> m_view;
};

} // namespace melodeck::test

// The class lives in a namespace, so the macro needs its full name.
QTEST_MAIN(melodeck::test::LyricsAreaScreenTest)
#include "test_lyrics_area_screen.moc"
