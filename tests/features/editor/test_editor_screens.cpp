/*
 * Opens the editor and the review controls in a real Quick window and drives them with key and
 * mouse events. A test calls start for a fixture and a host window, pushes a page with openEditor
 * or openReviews, and then acts on items found by object name. After an action settle moves the
 * fixture's clock on and waits for the window to rest; reading items before that may show an older
 * state. Checks go both to the items and to the state object behind the screen, and shoot saves a
 * picture. cleanup takes the window down and fails the test if QML warned.
 */
#include "editor_fixture.h"

#include "features/editor/inline_chord_autocomplete.h"
#include "features/editor/song_notation_review_state.h"
#include "features/editor/song_reference_link_editor_state.h"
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
using namespace std::chrono_literals;

namespace {

// A root navigator like the program's; the editor is pushed on it as a page, and the
// review controls are hosted on a test page, as the import cards and the recordings
// sheet will host them.
const QByteArray hostQml = navigatorHostQml("import Melodeck.Editor\n", R"(
    property var lastResult: undefined
    function openEditor(properties) {
        const page = nav.push("qrc:/Melodeck/Editor/CreateEditSongScreen.qml", properties)
        page.finished.connect(saved => nav.lastResult = saved)
        return page
    }
    Component {
        id: reviewPage
        Flickable {
            contentHeight: column.height + 40
            property alias notation: notation
            property alias linkEditor: linkEditor
            Column {
                id: column
                x: 20
                y: 20
                width: parent.width - 40
                spacing: 24
                SongNotationReview { id: notation; objectName: "importReview"; width: parent.width }
                SongReferenceLinkEditor { id: linkEditor; width: Math.min(parent.width, 480) }
            }
        }
    }
    function openReviews() { return nav.push(reviewPage) }
)");

Json segmentJson(qint64 index, const char *mode, qint64 start, qint64 end)
{
    // The text carries an image tag on purpose: importReviewTitlesEachPart checks that it reaches
    // the screen escaped.
    return notationSegmentJson(index, mode, start, end,
                               "[H7]Bright <img src=http://x/y.png> [Chorus]");
}

} // namespace

// The editor's screens offscreen, driven by real key and mouse events, with a
// screenshot of each state.
class TestEditorScreens : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setUpScreenTests(); }
    void cleanupTestCase() { uninstallQmlWarningCollector(); }
    // The warnings are kept in one shared list, so it is emptied first or one test would answer
    // for another.
    void init() { qmlWarnings().clear(); }
    void cleanup()
    {
        // Pending work runs while the window and the fixture still exist. The fixture may be
        // missing if a test ended before start.
        if (m_fixture)
            m_fixture->settle();
        // The window goes before the fixture, because its items work on the container that the
        // fixture owns.
        m_view.reset();
        m_fixture.reset();
        // Compared last, so warnings raised while the window is torn down count too. An empty list
        // joins to an empty string, and otherwise the failure prints the warnings.
        QCOMPARE(qmlWarnings().join(u'\n'), QString());
    }

    void layoutsFollowTheWidth()
    {
        start();
        const QString lyrics = u"[Verse]\n[G]Amazing [C]grace\n\n[Chorus]\n[D]How sweet"_s;
        QQuickItem *screen =
            openEditor(editorSong(1, lyrics, {{"author", "John Newton"}, {"original_key", "G"}}));
        // 412, 900 and 1280 fall into the three layouts, whose limits are at 740 and 1240. The
        // same screen is resized throughout, since the point is what survives a change of layout.
        m_view->resize(412, 860);
        settle();
        QCOMPARE(screen->property("layout").toString(), u"compact"_s);
        QVERIFY(findVisibleItem(screen, u"compactEditorAppBar"_s));
        shoot(u"editor_compact_details_open"_s);
        click(u"detailsToggle"_s);
        settle(400);
        QVERIFY(!stateOf(screen)->metadataExpanded());
        shoot(u"editor_compact_details_closed"_s);

        m_view->resize(900, 800);
        settle(400);
        QCOMPARE(screen->property("layout").toString(), u"twoColumn"_s);
        // The layout changes; the lyrics and their snapshot stay.
        QCOMPARE(stateOf(screen)->contentController()->text(), lyrics);
        // Moving the lyrics into another layout must not count as an edit, or closing the song
        // would ask about changes nobody made.
        QVERIFY(!stateOf(screen)->hasChanges());
        QVERIFY(!findVisibleItem(screen, u"compactEditorAppBar"_s));
        // The details were closed in the compact layout and that choice carries over, so two
        // columns show the rail instead of the open pane.
        QVERIFY(findVisibleItem(screen, u"detailsRail"_s));
        shoot(u"editor_two_column_rail"_s);

        // Opened through the state this time; the wide layout then has the details and the preview
        // side by side.
        stateOf(screen)->setMetadataExpanded(true);
        m_view->resize(1280, 860);
        settle(400);
        QCOMPARE(screen->property("layout").toString(), u"wide"_s);
        QVERIFY(findVisibleItem(screen, u"livePreviewCard"_s));
        shoot(u"editor_wide_preview"_s);
    }

    // The live preview writes sharps and flats as signs, in its chords and its key line, as
    // the lyrics field and the viewer do.
    void livePreviewShowsAccidentalsAsSigns()
    {
        start();
        QQuickItem *screen = openEditor(editorSong(
            1, u"[Bb]Silent [F#m7]night"_s, {{"author", "Joseph Mohr"}, {"original_key", "Bb"}}));
        m_view->resize(1280, 860);
        settle(400);
        QQuickItem *card = findVisibleItem(screen, u"livePreviewCard"_s);
        QVERIFY(card);
        QCOMPARE(findVisibleItem(card, u"previewSubtitle"_s)->property("text").toString(),
                 u"Joseph Mohr • Key: B\u266D"_s);
        LivePreviewModel *rows = stateOf(screen)->previewModel();
        QStringList chords;
        // Rows without chords have no anchors and add nothing, so the list holds the chords of the
        // whole preview in order.
        for (int row = 0; row < rows->rowCount(); ++row) {
            const QModelIndex index = rows->index(row);
            for (const QVariant &anchor : rows->data(index, LivePreviewModel::AnchorsRole).toList())
                chords.append(anchor.toMap().value(u"chord"_s).toString());
        }
        QCOMPARE(chords, (QStringList{u"B\u266D"_s, u"F\u266Fm7"_s}));
        // What is stored stays as typed.
        QCOMPARE(stateOf(screen)->keyText(), u"Bb"_s);
        shoot(u"editor_preview_signs"_s);
    }

    // Scrolled, the details pane's fields pass below its toggle, never under it, and its
    // last field, the tags, comes clear of the bottom toolbar.
    void detailsPaneScrollsClearOfItsToggleAndTheToolbar()
    {
        start();
        QQuickItem *screen = openEditor(editorSong(1, u"[G]Grace"_s));
        m_view->resize(1280, 860);
        settle(400);
        QQuickItem *tempo = findVisibleItem(screen, u"tempoField"_s);
        QQuickItem *toggle = findVisibleItem(screen, u"paneToggle"_s);
        QVERIFY(tempo && toggle);
        // The scroll area has no object name here, so it is found by walking up the visual parents
        // to the nearest Flickable.
        QQuickItem *scroll = tempo->parentItem();
        while (scroll && !scroll->inherits("QQuickFlickable"))
            scroll = scroll->parentItem();
        QVERIFY(scroll);
        // Items with different parents can be compared once their rectangles are in scene
        // coordinates.
        const auto sceneRect = [](QQuickItem *item) {
            return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        };
        const QRectF toggleRect = sceneRect(toggle);
        // The tempo field brought up to the toggle's height.
        scroll->setProperty("contentY", scroll->property("contentY").toReal() +
                                            sceneRect(tempo).top() - toggleRect.top());
        settle();
        // Only the part inside the scroll area can be seen, so that part alone may not touch the
        // toggle. A field scrolled out entirely leaves an empty rectangle, which intersects
        // nothing.
        const QRectF shownTempo = sceneRect(tempo).intersected(sceneRect(scroll));
        QVERIFY2(
            !shownTempo.intersects(toggleRect),
            qPrintable(
                u"tempo at %1, toggle at %2"_s.arg(shownTempo.top()).arg(toggleRect.bottom())));
        shoot(u"editor_details_scrolled"_s);

        // The end of the scroll range is the content height less the visible height.
        scroll->setProperty("contentY",
                            scroll->property("contentHeight").toReal() - scroll->height());
        settle();
        QQuickItem *tags = findVisibleItem(screen, u"tagsField"_s);
        QQuickItem *toolbar = findVisibleItem(screen, u"chordToolbarShell"_s);
        QVERIFY(tags && toolbar);
        // Both checks are needed: the first keeps the tags above the toolbar, the second keeps
        // them from being cut off by the scroll area itself.
        QVERIFY(sceneRect(tags).bottom() <= sceneRect(toolbar).top());
        QVERIFY(sceneRect(tags).bottom() <= sceneRect(scroll).bottom());
        shoot(u"editor_details_scrolled_to_tags"_s);
    }

    void freeTimeToggleShowsTheAppTick()
    {
        start();
        QQuickItem *screen = openEditor(editorSong(1, u"[G]Grace"_s, {{"time_signature", "3/4"}}));
        m_view->resize(1280, 860);
        settle(400);
        QQuickItem *toggle = findVisibleItem(screen, u"freeTimeToggle"_s);
        QVERIFY(toggle);
        // The tick is the control's own indicator item. It is held across the click, so the second
        // look shows that the same item changed.
        auto *tick = toggle->property("indicator").value<QQuickItem *>();
        QVERIFY(tick);
        QCOMPARE(tick->property("selected"), QVariant(false));
        click(u"freeTimeToggle"_s);
        settle(300);
        QVERIFY(stateOf(screen)->freeTime());
        QCOMPARE(tick->property("selected"), QVariant(true));
        shoot(u"editor_free_time_ticked"_s);
    }

    void catalogueWithoutTheProfileOffersRetry()
    {
        // A profile that the catalogue does not have. The screen must then offer a retry instead
        // of the lyrics field, as no chord could be read without the profile.
        start(u"klingon"_s);
        QQuickItem *screen = openEditor(editorSong(1, u"[C]la"_s));
        settle();
        QVERIFY(findVisibleItem(screen, u"catalogRetryButton"_s));
        QVERIFY(!findVisibleItem(screen, u"lyricsField"_s));
        QStringList texts;
        // The message is looked for among the texts of the visible items, since it has no object
        // name; items without a text add an empty string.
        visitItems(screen, [&texts](QQuickItem *item) {
            if (item->isVisible())
                texts.append(item->property("text").toString());
        });
        QVERIFY(
            texts.contains(u"This chord notation is not available yet. Please try again later."_s));
        shoot(u"editor_catalogue_gate"_s);
    }

    void inlineKeysDriveTheSuggestions()
    {
        start(u"german"_s);
        QQuickItem *screen = openEditor(std::nullopt);
        m_view->resize(1280, 860);
        settle(300);
        CreateEditSongMobileScreenState *state = stateOf(screen);
        QQuickItem *field = findVisibleItem(screen, u"lyricsField"_s);
        QVERIFY(field);
        // The click gives the field the focus, without which the keys below would go elsewhere.
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centreOf(field));
        typeText(u"Amazing grace"_s);
        QTest::keyClick(m_view.get(), Qt::Key_Return);
        // One typed bracket becomes a pair. The first line is 13 characters and a line break, so
        // the pair stands at 14 and 15 with the caret between.
        typeText(u"["_s);
        settle();
        QCOMPARE(field->property("text").toString(), u"Amazing grace\n[]"_s);
        QCOMPARE(state->inlineEntries().first().toMap().value(u"label"_s).toString(),
                 u"Sections"_s);
        // Enter on the sections entry lists the tags and writes nothing.
        QTest::keyClick(m_view.get(), Qt::Key_Return);
        settle();
        QVERIFY(state->sectionSuggestionMode());
        QCOMPARE(field->property("text").toString(), u"Amazing grace\n[]"_s);
        // The selection goes round: one step back from the first entry lands on the last, and one
        // step on from there returns to 0.
        QTest::keyClick(m_view.get(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(state->selectedSuggestionIndex(), int(state->inlineEntries().size()) - 1);
        QTest::keyClick(m_view.get(), Qt::Key_Tab);
        QCOMPARE(state->selectedSuggestionIndex(), 0);
        // The first entry of the section list leads back to the chords, so Enter ends the section
        // mode and again writes nothing.
        QTest::keyClick(m_view.get(), Qt::Key_Return);
        settle();
        QVERIFY(!state->sectionSuggestionMode());

        typeText(u"am"_s);
        settle();
        // Alone on its line the bracket still offers the sections first.
        QCOMPARE(state->inlineEntries().at(1).toMap().value(u"label"_s).toString(), u"✓"_s);
        QVERIFY(findVisibleItem(screen, u"floatingSuggestionBar"_s));
        shoot(u"editor_bar_below_chord"_s);
        // One step past the sections entry is the tick, which accepts the chord as typed. Enter
        // then puts the caret behind the bracket: [am] covers 14 to 17, hence 18.
        QTest::keyClick(m_view.get(), Qt::Key_Tab);
        QTest::keyClick(m_view.get(), Qt::Key_Return);
        settle();
        QCOMPARE(field->property("text").toString(), u"Amazing grace\n[am]"_s);
        QCOMPARE(field->property("cursorPosition").toInt(), 18);
        // The caret has left the chord, so there is nothing for the handle to drag.
        QVERIFY(findVisibleItem(screen, u"chordDragHandle"_s) == nullptr);

        // Further down the bar sits above the line.
        typeText(u" la\nla\nla\nla [C"_s);
        settle();
        QVERIFY(findVisibleItem(screen, u"floatingSuggestionBar"_s));
        QVERIFY(findVisibleItem(screen, u"chordDragHandle"_s));
        shoot(u"editor_bar_above_chord"_s);
    }

    void strayBracketLetsEnterBreakTheLine()
    {
        start();
        QQuickItem *screen = openEditor(std::nullopt);
        settle();
        QQuickItem *field = findVisibleItem(screen, u"lyricsField"_s);
        // The caret is at the end of the second line, while the open bracket is on the first. The
        // field must not treat that as a chord being typed, or Enter would be taken for choosing a
        // suggestion.
        stateOf(screen)->contentController()->setValue(ChordEditValue::caret(u"[\nla"_s, 4));
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centreOf(field));
        // The click in between moved the caret to where the mouse was, so the value is set once
        // more.
        stateOf(screen)->contentController()->setValue(ChordEditValue::caret(u"[\nla"_s, 4));
        settle();
        QTest::keyClick(m_view.get(), Qt::Key_Return);
        settle();
        QCOMPARE(field->property("text").toString(), u"[\nla\n"_s);
        QVERIFY(findVisibleItem(screen, u"floatingSuggestionBar"_s) == nullptr);
    }

    // Lines keep the field's line height whether the text came from the editor or was
    // typed, and undoing a typed line leaves the others' height alone.
    void lyricsLinesKeepTheFieldsLineHeight()
    {
        start();
        QQuickItem *screen = openEditor(std::nullopt);
        settle();
        QQuickItem *field = findVisibleItem(screen, u"lyricsField"_s);
        const qreal lineHeight = field->property("lineHeight").toReal();
        QCOMPARE(lineHeight, 16 * 1.8);
        // positionToRectangle belongs to the QML field and is called by name. The top it gives is
        // within the field, which is enough for taking differences.
        const auto lineTop = [field](int position) {
            QRectF rect;
            QMetaObject::invokeMethod(field, "positionToRectangle", Q_RETURN_ARG(QRectF, rect),
                                      Q_ARG(int, position));
            return rect.y();
        };
        // Line positions are kept in 1/64 pixel steps.
        const auto spacing = [&](int from, int to) {
            // Rounding to a tenth takes out the small steps: 28.8 is stored as 1843/64 = 28.796875
            // and comes back as 28.8.
            return qRound((lineTop(to) - lineTop(from)) * 10) / 10.0;
        };
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centreOf(field));
        stateOf(screen)->contentController()->setValue(ChordEditValue::caret(u"one\ntwo"_s, 7));
        settle();
        // Positions 0, 4 and 8 are the starts of the three lines, as "one" and "two" take three
        // characters and a break each.
        QCOMPARE(spacing(0, 4), lineHeight);
        typeText(u"\nsix"_s);
        settle();
        QCOMPARE(field->property("text").toString(), u"one\ntwo\nsix"_s);
        QCOMPARE(spacing(4, 8), lineHeight);
        QTest::keyClick(m_view.get(), Qt::Key_Z, Qt::ControlModifier);
        settle();
        // The full text has 11 characters. The check asks merely that something was undone, since
        // how much one undo takes back is up to the field.
        QVERIFY(field->property("text").toString().size() < 11);
        QCOMPARE(spacing(0, 4), lineHeight);
        // Two or three lines are fewer than the field's minimum, so the minimum decides its
        // height, measured in the same line height.
        QCOMPARE(field->property("implicitHeight").toReal(),
                 field->property("minLines").toInt() * lineHeight);
    }

    // Empty lyrics show the hint; the first key takes it away.
    void emptyLyricsShowTheHint()
    {
        start();
        QQuickItem *screen = openEditor(std::nullopt);
        settle();
        QQuickItem *hint = findVisibleItem(screen, u"lyricsHint"_s);
        QVERIFY(hint);
        QCOMPARE(hint->property("text").toString(),
                 u"Write lyrics and chords to preview them here."_s);
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {},
                          centreOf(findVisibleItem(screen, u"lyricsField"_s)));
        typeText(u"la"_s);
        settle();
        QVERIFY(!hint->isVisible());
    }

    // Keys come faster than the field shows what the editor made of the one before ("<" is
    // Backspace): none may be applied to a stale text, and the caret stays in range.
    void fastKeysKeepTextAndCaret_data()
    {
        QTest::addColumn<QString>("lyrics");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("expectedCaret");
        // The bracket brings its own closing half, so C lands inside the pair: "la [" is 4
        // characters and the caret follows the C at 5.
        QTest::newRow("a chord typed") << QString() << 0 << u"la [C"_s << u"la [C]"_s << 5;
        // The caret stands right behind the opening bracket, which Backspace may not remove alone.
        // The text stays, and the x goes in at 5.
        QTest::newRow("refused deletion, then a letter")
            << u"one [C]two"_s << 5 << u"<x"_s << u"one [xC]two"_s << 6;
        // Backspace between the two halves of a new pair removes both, which leads back to the
        // text and caret of the start.
        QTest::newRow("bracket, then Backspace")
            << u"one [C]two"_s << 10 << u"[<"_s << u"one [C]two"_s << 10;
        // Backspace takes the o and leaves the caret at 9, the new pair moves it to 10 and the C
        // to 11.
        QTest::newRow("Backspace, then bracket")
            << u"one [C]two"_s << 10 << u"<[C"_s << u"one [C]tw[C]"_s << 11;
    }
    void fastKeysKeepTextAndCaret()
    {
        QFETCH(QString, lyrics);
        QFETCH(int, caret);
        QFETCH(QString, keys);
        QFETCH(QString, expected);
        QFETCH(int, expectedCaret);
        // QTextCursor warns when it is given a position outside the text, so a caret out of range
        // fails the test even if the final text is right.
        QTest::failOnWarning(QRegularExpression(u"QTextCursor"_s));
        start();
        QQuickItem *screen = openEditor(std::nullopt);
        settle();
        QQuickItem *field = findVisibleItem(screen, u"lyricsField"_s);
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centreOf(field));
        stateOf(screen)->contentController()->setValue(ChordEditValue::caret(lyrics, caret));
        settle();
        // All keys queued before the first is handled, as when typing fast.
        for (const QChar key : keys) {
            // The key code is read from the character by way of a key sequence, while Backspace
            // needs its own code and text.
            const int code = key == u'<' ? int(Qt::Key_Backspace) : QKeySequence(key)[0].key();
            const QString text = key == u'<' ? u"\b"_s : QString(key);
            // postEvent only queues the event and takes ownership of it, so it is not deleted
            // here. Sending each key directly would let the field finish with one before the next
            // came.
            QCoreApplication::postEvent(m_view.get(),
                                        new QKeyEvent(QEvent::KeyPress, code, {}, text));
            QCoreApplication::postEvent(m_view.get(),
                                        new QKeyEvent(QEvent::KeyRelease, code, {}, text));
        }
        settle();
        QCOMPARE(field->property("text").toString(), expected);
        // Equal start and end also show that no selection was left behind.
        QCOMPARE(field->property("selectionStart").toInt(), expectedCaret);
        QCOMPARE(field->property("selectionEnd").toInt(), expectedCaret);
        // The field and the controller each hold the text, and a key applied to an old copy would
        // leave them different.
        QCOMPARE(stateOf(screen)->contentController()->text(), expected);
    }

    void bottomModeShowsKeysAndTheMovementRow()
    {
        start(u"german"_s);
        // Switched off before the editor opens, so that the screen comes up in bottom mode from
        // the start.
        m_fixture->container()
            .notifier(inlineChordAutocompleteProvider)
            .setInlineChordAutocomplete(false);
        QQuickItem *screen = openEditor(std::nullopt);
        m_view->resize(900, 860);
        settle(300);
        CreateEditSongMobileScreenState *state = stateOf(screen);
        QQuickItem *field = findVisibleItem(screen, u"lyricsField"_s);
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centreOf(field));
        typeText(u"la "_s);
        settle();
        // The note key for B writes the german name.
        click(u"toolbarKey-note:B"_s);
        settle();
        QCOMPARE(field->property("text").toString(), u"la [H]"_s);
        // Enter is a line break in bottom mode.
        state->contentController()->setValue(ChordEditValue::caret(u"la [H]"_s, 5));
        settle();
        QVERIFY(findVisibleItem(screen, u"chordMovementRow"_s));
        shoot(u"editor_bottom_strip_movement"_s);
        click(u"moveChordLeft"_s);
        settle();
        // One step to the left takes the whole chord over the space before it, which now follows
        // the bracket.
        QCOMPARE(field->property("text").toString(), u"la[H] "_s);
    }

    // Typing a chord with real keys: "[" makes the pair, "]" steps over its closing half;
    // only the token being typed looks wrong meanwhile, and the review card goes once the
    // text is right again.
    void typingAChordStepsOverTheClosingBracket()
    {
        start();
        QQuickItem *screen = openEditor(editorSong(1, u"Let every [G]heart"_s));
        m_view->resize(1280, 860);
        settle(300);
        CreateEditSongMobileScreenState *state = stateOf(screen);
        ChordHighlightController *lyrics = state->contentController();
        QQuickItem *field = findVisibleItem(screen, u"lyricsField"_s);
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centreOf(field));
        // The click put the caret somewhere in the text, so it is set back to the front, where the
        // new chord is to go.
        lyrics->setValue(ChordEditValue::caret(lyrics->text(), 0));
        settle();
        QVERIFY(!findVisibleItem(screen, u"notationEditorCard"_s));

        typeText(u"["_s);
        settle();
        QCOMPARE(field->property("text").toString(), u"[]Let every [G]heart"_s);
        // The empty pair is no chord and looks wrong. The old [G] moved from 10 to 12, so 13 is
        // its letter and must still look right.
        QCOMPARE(lyrics->tokenKindAt(0), u"bad"_s);
        QCOMPARE(lyrics->tokenKindAt(13), u"valid"_s);
        // The card may come and go later than settle returns, so it is waited for in both
        // directions.
        QTRY_VERIFY(findVisibleItem(screen, u"notationEditorCard"_s));
        typeText(u"A"_s);
        settle();
        QTRY_VERIFY(!findVisibleItem(screen, u"notationEditorCard"_s));
        typeText(u"]"_s);
        settle();
        // The closing bracket adds nothing: the text has the same length as before the key and the
        // caret went from 2 to 3.
        QCOMPARE(field->property("text").toString(), u"[A]Let every [G]heart"_s);
        QCOMPARE(field->property("cursorPosition").toInt(), 3);
        QCOMPARE(lyrics->tokenKindAt(0), u"valid"_s);
        QCOMPARE(lyrics->tokenKindAt(14), u"valid"_s);
        // A "]" with nothing to step over is typed as it comes and marks no chord.
        typeText(u"]"_s);
        settle();
        QCOMPARE(field->property("text").toString(), u"[A]]Let every [G]heart"_s);
        // The extra bracket pushed [G] on by one, so its letter is now at 15.
        QCOMPARE(lyrics->tokenKindAt(0), u"valid"_s);
        QCOMPARE(lyrics->tokenKindAt(15), u"valid"_s);
        shoot(u"editor_stray_bracket"_s);
    }

    // On a phone a toast drops in below the editor's bar, clear of its close and save.
    void toastsLeaveTheEditorBarFree()
    {
        start();
        QQuickItem *screen = openEditor(editorSong(1, u"[C]la"_s));
        m_view->resize(412, 860);
        settle(400);
        QQuickItem *bar = findVisibleItem(screen, u"compactEditorAppBar"_s);
        QVERIFY(bar);
        m_fixture->container().notifier(appToastProvider).showErrorToast(u"Could not save"_s);
        QQuickItem *card = nullptr;
        // The toast is made on demand, so the search is repeated until it finds one, and the item
        // is kept for measuring.
        QTRY_VERIFY((card = findVisibleItem(m_view->contentItem(), u"toastCard"_s)));
        // Measured after the toast has come to rest, as its top would still be changing before.
        settle(400);
        const qreal barBottom = bar->mapToScene(QPointF(0, bar->height())).y();
        const qreal toastTop = card->mapToScene(QPointF(0, 0)).y();
        QVERIFY2(toastTop >= barBottom, qPrintable(u"%1 < %2"_s.arg(toastTop).arg(barBottom)));
        shoot(u"editor_toast_below_bar"_s);
    }

    void bracketsButtonWrapsTheSelection()
    {
        start();
        QQuickItem *screen = openEditor(editorSong(1, u"one two"_s));
        settle();
        CreateEditSongMobileScreenState *state = stateOf(screen);
        QQuickItem *field = findVisibleItem(screen, u"lyricsField"_s);
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centreOf(field));
        // The selection covers "two". The button puts the empty pair in its place, the word is not
        // kept inside, and the caret ends at 5 between the brackets.
        state->contentController()->setValue({u"one two"_s, 4, 7});
        settle();
        click(u"bracketsButton"_s);
        settle();
        QCOMPARE(field->property("text").toString(), u"one []"_s);
        QCOMPARE(field->property("cursorPosition").toInt(), 5);
    }

    void chipReplacesTextRightOfTheCaret()
    {
        start(u"german"_s);
        QQuickItem *screen = openEditor(std::nullopt);
        m_view->resize(1280, 860);
        settle();
        CreateEditSongMobileScreenState *state = stateOf(screen);
        QQuickItem *field = findVisibleItem(screen, u"lyricsField"_s);
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centreOf(field));
        // The caret at 8 follows the A. Everything up to the closing bracket belongs to the chord
        // being replaced, so the xyz has to go with it.
        state->contentController()->setValue(ChordEditValue::caret(u"la\nla [Axyz]"_s, 8));
        settle();
        const QVariantList entries = state->inlineEntries();
        QVERIFY(!entries.isEmpty());
        // The chip's object name is built from the entry's id, which ties the click to the same
        // entry the state reports.
        const QString id = entries.first().toMap().value(u"id"_s).toString();
        click(u"inlineChip-"_s + id);
        settle();
        QVERIFY(!field->property("text").toString().contains(u"xyz"_s));
    }

    void draggingTheHandleDropsAfterTheSecondHalf()
    {
        start();
        QQuickItem *screen = openEditor(std::nullopt);
        m_view->resize(1280, 860);
        settle();
        CreateEditSongMobileScreenState *state = stateOf(screen);
        QQuickItem *field = findVisibleItem(screen, u"lyricsField"_s);
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centreOf(field));
        // The caret at 8 is inside [C], which is at 7 to 9, so this is the chord the handle
        // belongs to.
        state->contentController()->setValue(
            ChordEditValue::caret(u"la la\n\n[C]one [Am7]two"_s, 8));
        settle();
        QQuickItem *handle = findVisibleItem(screen, u"chordDragHandle"_s);
        QVERIFY(handle);
        shoot(u"editor_drag_handle"_s);
        // The second half of [Am7]: between "m" and "7".
        QRectF target;
        QMetaObject::invokeMethod(field, "positionToRectangle", Q_RETURN_ARG(QRectF, target),
                                  Q_ARG(int, 19));
        const QPointF handleCentre =
            handle->mapToScene(QPointF(handle->width() / 2, handle->height() / 2));
        const QPointF chordStart = field->mapToScene(target.topLeft());
        QRectF first;
        QMetaObject::invokeMethod(field, "positionToRectangle", Q_RETURN_ARG(QRectF, first),
                                  Q_ARG(int, 7));
        const QPointF from = handleCentre;
        // The way to go is the distance between two places in the text, from position 7, where [C]
        // starts, to 19. Adding it to the handle's own centre means that the handle's distance
        // from its chord does not matter.
        const QPointF shift = chordStart - field->mapToScene(first.topLeft());
        QTest::mousePress(m_view.get(), Qt::LeftButton, {}, from.toPoint());
        // Ten small moves stand for a drag; one jump from press to release would not look like one
        // to the code that follows the pointer.
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(m_view.get(), (from + shift * step / 10.0).toPoint());
        QTest::mouseRelease(m_view.get(), Qt::LeftButton, {}, (from + shift).toPoint());
        settle();
        // The chord lands after [Am7] as a whole and does not split it, and the place it came from
        // closes up.
        QCOMPARE(field->property("text").toString(), u"la la\n\none [Am7][C]two"_s);
        QVERIFY(!state->isDraggingChord());
    }

    void discardAsksBeforeClosing()
    {
        start();
        QQuickItem *screen = openEditor(editorSong(1, u"[C]la"_s));
        m_view->resize(412, 860);
        settle();
        // A changed title is enough to make the song unsaved, so the close button has to ask.
        stateOf(screen)->setTitle(u"Changed"_s);
        click(u"editorCloseButton"_s);
        settle(300);
        shoot(u"editor_discard_dialog"_s);
        // The screen is still there behind the dialog. Enter then agrees to discard.
        QVERIFY(findVisibleItem(m_view->contentItem(), u"createEditSongScreen"_s));
        QTest::keyClick(m_view.get(), Qt::Key_Return);
        settle(400);
        // lastResult starts out undefined, so false shows both that the page finished and that it
        // reported nothing saved.
        QCOMPARE(m_view->rootObject()->property("lastResult"), QVariant(false));
    }

    void importReviewTitlesEachPart()
    {
        start();
        m_fixture->service.on(
            u"GET"_s, u"/song/7/notation-segments"_s,
            FakeReply::json(200, envelope(Json::array({segmentJson(0, "unresolved", 0, 10),
                                                       segmentJson(1, "unresolved", 11, 30),
                                                       segmentJson(2, "unresolved", 31, 40)}))));
        // The second segment answers that it changed meanwhile, which is the case tried further
        // down.
        m_fixture->service.on(u"POST"_s, u"/song/7/notation-segments/1/reinterpret"_s,
                              FakeReply::json(409, Json{{"code", "SONG_NOTATION_SEGMENT_CHANGED"},
                                                        {"detail", "changed"}}));
        Json song = editorSong(7, u"[?B7]Bright [C]la"_s);
        // The ambiguous chord at 12 to 16 lies in the second segment, 11 to 30, so choosing a
        // notation there covers it. The unknown chord has no position and remains for the chord
        // review.
        song["chord_validation"] = {{"status", "needs_review"},
                                    {"issues",
                                     {{{"code", "AMBIGUOUS_NOTATION"},
                                       {"token", "?B7"},
                                       {"candidates", {"Bb7", "B7"}},
                                       {"start_utf16", 12},
                                       {"end_utf16", 16}},
                                      {{"code", "UNKNOWN_CHORD"}, {"token", "Xq"}}}}};
        song["notation"] = {{"segments", Json::array({segmentJson(0, "unresolved", 0, 10),
                                                      segmentJson(1, "unresolved", 11, 30),
                                                      segmentJson(2, "unresolved", 31, 40)})}};
        QQuickItem *page = openReviews();
        auto *review = page->property("notation").value<QQuickItem *>();
        auto *reviewState = review->property("reviewState").value<SongNotationReviewState *>();
        reviewState->setModes(false, true, true);
        reviewState->setSongId(7);
        reviewState->setSong(SongResponse::fromJson(song));
        reviewState->setExpanded(true);
        // Opening the review loads the sources, and the options can be used only after that. The
        // order of the conditions matters, since the cards are read last.
        QTRY_VERIFY(!reviewState->busy() && !reviewState->cards().isEmpty() &&
                    reviewState->cards().at(1).toMap().value(u"optionsEnabled"_s).toBool());
        // Titles count from one, so the card at index 1 is called Part 2.
        const QVariantMap second = reviewState->cards().at(1).toMap();
        QCOMPARE(second.value(u"decisionTitle"_s).toString(),
                 u"Part 2: how were the chords written?"_s);
        QVERIFY(findVisibleItem(page, u"ambiguitySummary"_s));
        shoot(u"editor_notation_review_import"_s);
        // The full name is needed because this class has a start of its own, which would hide the
        // one that runs a task.
        auto confirm = melodeck::test::start(reviewState->confirmAsync(1));
        QTRY_VERIFY(confirm->finished);
        QVERIFY(reviewState->segmentChanged());
        QCOMPARE(reviewState->cards().at(1).toMap().value(u"confirmationOnly"_s).toBool(), true);
        settle();
        QStringList labels;
        // Several buttons share this object name, so the labels of all visible ones are collected
        // rather than the first one found.
        visitItems(page, [&labels](QQuickItem *item) {
            if (item->objectName() == u"notationActionButton"_s && item->isVisible())
                labels.append(item->property("label").toString());
        });
        QVERIFY(labels.contains(u"Edit song"_s));
        shoot(u"editor_chord_review"_s);

        // The source is shown as text: markup in it stays text.
        reviewState->showSource(0);
        QTRY_VERIFY(reviewState->cards().at(0).toMap().value(u"sourceOpen"_s).toBool());
        const QString html = reviewState->cards().at(0).toMap().value(u"sourceHtml"_s).toString();
        QVERIFY(html.contains(u"&lt;img src=http://x/y.png&gt;"_s));
        QVERIFY(!html.contains(u"<img"_s));
    }

    void editorReviewCardInTheEditor()
    {
        start();
        Json song = editorSong(8, u"[H]la"_s);
        // The status alone says that something needs a look: the issue list is empty and the one
        // segment is already resolved.
        song["chord_validation"] = {{"status", "needs_review"}, {"issues", Json::array()}};
        song["notation"] = {{"segments", Json::array({segmentJson(0, "resolved", 0, 5)})}};
        QQuickItem *screen = openEditor(song);
        m_view->resize(412, 860);
        settle();
        QVERIFY(findVisibleItem(screen, u"notationEditorCard"_s));
        shoot(u"editor_notation_review_editor"_s);
    }

    void linkEditorRefusesOtherSchemes()
    {
        start();
        QQuickItem *page = openReviews();
        auto *editor = page->property("linkEditor").value<QQuickItem *>();
        auto *link = editor->property("linkState").value<SongReferenceLinkEditorState *>();
        link->setProperty("canEdit", true);
        // The starting text tells a save that never came from one that stored no link, which would
        // be nullopt.
        std::optional<QString> stored = u"unset"_s;
        // The callback writes to a local by reference, so no save may run after this test has
        // returned.
        link->onSave = [&stored](std::optional<QString> value) -> QCoro::Task<> {
            stored = value;
            co_return;
        };
        settle();
        shoot(u"editor_link_view"_s);
        click(u"referenceLinkEditButton"_s);
        link->setLinkText(u"mailto:a@b.org"_s);
        click(u"referenceLinkSaveButton"_s);
        settle();
        QCOMPARE(link->errorText(), u"Enter a web address starting with http:// or https://."_s);
        // The refused link must not reach the callback. The editor also stays open, so the next
        // link goes in without pressing edit again.
        QCOMPARE(stored, std::optional<QString>(u"unset"_s));
        shoot(u"editor_link_error"_s);
        link->setLinkText(u"  HTTPS://example.org/song  "_s);
        click(u"referenceLinkSaveButton"_s);
        settle();
        // The spaces around the link are cut off, but the capital scheme is accepted and stored as
        // typed.
        QCOMPARE(stored, std::optional<QString>(u"HTTPS://example.org/song"_s));
        QVERIFY(!link->isEditing());
    }

private:
    void start(const QString &profile = u"standard"_s)
    {
        // The fixture comes first because the window is built on its container.
        m_fixture = std::make_unique<EditorFixture>(profile);
        m_view = showHostView(m_fixture->container(), hostQml, u"editor_test_host.qml"_s);
        QVERIFY(m_view);
    }

    QQuickItem *openEditor(std::optional<Json> song)
    {
        QVariantMap properties;
        // Without a song no property is passed at all, and the screen opens for a new one.
        if (song)
            properties.insert(u"song"_s, QVariant::fromValue(SongResponse::fromJson(*song)));
        QVariant page;
        // Functions written in QML take and return QVariant when called from outside, so the page
        // has to be unpacked from one.
        QMetaObject::invokeMethod(m_view->rootObject(), "openEditor", Q_RETURN_ARG(QVariant, page),
                                  Q_ARG(QVariant, properties));
        settle(600);
        return page.value<QQuickItem *>();
    }

    QQuickItem *openReviews()
    {
        QVariant page;
        QMetaObject::invokeMethod(m_view->rootObject(), "openReviews",
                                  Q_RETURN_ARG(QVariant, page));
        settle(600);
        return page.value<QQuickItem *>();
    }

    static CreateEditSongMobileScreenState *stateOf(QQuickItem *screen)
    {
        return screen->property("editorState").value<CreateEditSongMobileScreenState *>();
    }

    // The registry's clock `milliseconds` on and what is pending run, then the window at rest:
    // pages slide and fields scroll on the real clock.
    void settle(int milliseconds = 100)
    {
        m_fixture->registry.clock.advance(std::chrono::milliseconds(milliseconds));
        m_fixture->settle();
        QVERIFY(waitUntilSettled(*m_view));
    }

    void click(const QString &name)
    {
        // The search covers the whole window, not just the page, so dialogs are found as well. It
        // wants a visible item, and the name is printed when there is none.
        QQuickItem *item = findVisibleItem(m_view->contentItem(), name);
        QVERIFY2(item, qPrintable(name));
        // A real click at the centre of the item, so something lying over it would catch the click
        // and the test would notice.
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centreOf(item));
        settle();
    }

    void typeText(const QString &text)
    {
        for (const QChar c : text) {
            if (c == u'\n')
                QTest::keyClick(m_view.get(), Qt::Key_Return);
            else
                QTest::keyClick(m_view.get(), c.toLatin1());
        }
    }

    void shoot(const QString &name) { saveScreenshot(m_view->grabWindow(), name + u".png"_s); }

    // Declared ahead of the view, so that the view is destroyed first even without cleanup.
    std::unique_ptr<EditorFixture> m_fixture;
    std::unique_ptr<QQuickView> m_view;
};

QTEST_MAIN(TestEditorScreens)
#include "test_editor_screens.moc"
