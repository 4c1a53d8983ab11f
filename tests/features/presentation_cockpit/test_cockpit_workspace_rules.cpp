/*
 * Checks the cockpit's layout, tab and text rules with fixed numbers, and the live-follow prompt
 * against a clock that the tests move by hand. The rules with many cases are table driven: a
 * method ending in _data fills the rows, and the test of the same name fetches one row per run.
 * The prompt tests share an order of calls: configure the songs, switch following on, report the
 * leader's present song, attach the prompt, give it the set list, and then report another song.
 * Tests that need a fixture build their own, so no state passes from one to the next.
 */
#include "features/presentation_cockpit/workspace/cockpit_layout_rules.h"
#include "features/presentation_cockpit/workspace/inspector_tab_rules.h"
#include "features/presentation_cockpit/workspace/live_follow_prompt_state.h"
#include "features/presentation_cockpit/workspace/workspace_tile_texts.h"
#include "presentation_fixtures.h"

#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// Test data is stored in a QVariant, so a column of this enum needs it declared as a metatype. The
// macro has to stand at global scope and before the first addColumn of the type.
Q_DECLARE_METATYPE(melodeck::PresentationInspectorTab)

namespace {

using Tab = PresentationInspectorTab;

// The first number of an entry is its id in the set list and the second its song's id. The live
// session reports below name both, so 2 and 11 together mean the second song.
QList<SetlistSongResponse> twoSongs()
{
    return {entry(1, 10, u"Amazing Grace"_s, verse(3, u"grace"_s)),
            entry(2, 11, u"Be Thou My Vision"_s, verse(3, u"vision"_s))};
}

// Fills just the two fields that the position text reads. The index counts from 0, so slideAt(1,
// 5) is the second of five slides.
LyricsPresentationSlide slideAt(int indexInSong, int count)
{
    LyricsPresentationSlide::Fields fields;
    fields.slideIndexInSong = indexInSong;
    fields.slideCountInSong = count;
    return LyricsPresentationSlide(std::move(fields));
}

} // namespace

class CockpitWorkspaceRulesTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void browserTilesFollowTheBodyWidth_data()
    {
        QTest::addColumn<double>("body");
        QTest::addColumn<double>("tile");
        // 16 px go to the scroll bar, then 12 px between columns: 900 - 16 = 884, and (884 - 3 *
        // 12) / 4 = 212. For 700 it is 684, and (684 - 2 * 12) / 3 = 220.
        QTest::newRow("four columns") << 900.0 << 212.0;
        QTest::newRow("three columns") << 700.0 << 220.0;
        // 400 - 16 = 384 is below 390, so one tile takes the whole width.
        QTest::newRow("one column under 390") << 400.0 << 384.0;
        // 10 - 16 is negative, and the width stops at 0 instead of following it.
        QTest::newRow("no room") << 10.0 << 0.0;
    }
    void browserTilesFollowTheBodyWidth()
    {
        QFETCH(double, body);
        QFETCH(double, tile);
        QCOMPARE(slideBrowserTileWidth(body), tile);
    }

    // A song's tiles as the browser's Flow places them: 190 a row, 12 between rows, the end
    // slide's 52 on its own row; four 212 tiles fill 884 exactly.
    void aSongsTilesTakeTheirRows_data()
    {
        QTest::addColumn<int>("tiles");
        QTest::addColumn<bool>("endTile");
        QTest::addColumn<double>("tileWidth");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::newRow("nothing") << 0 << false << 212.0 << 884.0 << 0.0;
        // The end slide alone has no row above it, so no gap is added to its 52.
        QTest::newRow("only the end slide") << 0 << true << 212.0 << 884.0 << 52.0;
        QTest::newRow("four fill a row") << 4 << false << 212.0 << 884.0 << 190.0;
        // Two rows of tiles and the end row: 190 + 12 + 190 = 392, then 12 + 52 more make 456.
        QTest::newRow("a fifth starts a row") << 5 << true << 212.0 << 884.0 << 456.0;
        // At 883 the fourth tile no longer fits beside the other three and starts a second row:
        // 190 + 12 + 190 = 392. This guards the exact fit at 884 against being counted either way.
        QTest::newRow("a pixel short") << 4 << false << 212.0 << 883.0 << 392.0;
        // Three rows of one tile make 3 * 190 + 2 * 12 = 594, and the end row adds 12 + 52, which
        // gives 658.
        QTest::newRow("one column") << 3 << true << 384.0 << 384.0 << 658.0;
    }
    void aSongsTilesTakeTheirRows()
    {
        QFETCH(int, tiles);
        QFETCH(bool, endTile);
        QFETCH(double, tileWidth);
        QFETCH(double, width);
        QFETCH(double, height);
        QCOMPARE(slideBrowserTilesHeight(tiles, endTile, tileWidth, width), height);
    }

    void theProgramColumnIsAThirdClamped_data()
    {
        QTest::addColumn<double>("row");
        QTest::addColumn<double>("column");
        // The share is 0.34 of the row, held between 360 and 440. 1000 gives 340 and is raised to
        // 360, 1200 gives 408 and stays, 1400 gives 476 and is cut to 440.
        QTest::newRow("1000") << 1000.0 << 360.0;
        QTest::newRow("1200") << 1200.0 << 408.0;
        QTest::newRow("1400") << 1400.0 << 440.0;
    }
    void theProgramColumnIsAThirdClamped()
    {
        QFETCH(double, row);
        QFETCH(double, column);
        QCOMPARE(programColumnWidth(row), column);
    }

    void mediaGridColumns_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("columns");
        // The rows stand in pairs on both sides of the breakpoints 390, 680 and 860, so a
        // comparison that slips from "at least" to "more than" fails here.
        QTest::newRow("389") << 389.0 << 1;
        QTest::newRow("390") << 390.0 << 2;
        QTest::newRow("679") << 679.0 << 2;
        QTest::newRow("680") << 680.0 << 3;
        QTest::newRow("859") << 859.0 << 3;
        QTest::newRow("860") << 860.0 << 4;
    }
    void mediaGridColumns()
    {
        QFETCH(double, width);
        QFETCH(int, columns);
        // The panels take 16 off their body for the scroll bar first.
        const PresentationMediaGridLayout grid = presentationGridForBody(width + 16);
        QCOMPARE(grid.columns(), columns);
        // Cards and the 12 px gaps must use up the width exactly. At 860 four cards of 206 and
        // three gaps give 824 + 36 = 860.
        QCOMPARE(grid.cardWidth() * columns + (columns - 1) * 12, width);
    }

    void cellHeightsHoldAThreeByTwoPreview()
    {
        // A cell 320 wide has a preview 300 wide, hence 200 high, and 55 px beneath it: 255 in
        // all. A library card has the same height, or 20 more with its flag set.
        QCOMPARE(customSlideCellHeight(320), 300.0 / 1.5 + 55);
        QCOMPARE(mediaLibraryCardHeight(320, false), customSlideCellHeight(320));
        QCOMPARE(mediaLibraryCardHeight(320, true), customSlideCellHeight(320) + 20);
    }

    // The strip holds whole tiles (220 wide, 10 apart), and its offsets keep them whole: with
    // three tiles in view a song is centred, with two it stands as near the middle as whole
    // tiles allow.
    void scrollTargetsCentreTheirItem_data()
    {
        QTest::addColumn<double>("available");
        QTest::addColumn<int>("song");
        QTest::addColumn<double>("maxOffset");
        QTest::addColumn<double>("target");
        // 836 has room for three tiles, a viewport of 3 * 230 - 10 = 680. Song 5 starts at 5 * 230
        // = 1150, and one tile stays visible before it, so the offset is 1150 - 230 = 920.
        QTest::newRow("three tiles, song 5") << 836.0 << 5 << 5000.0 << 920.0;
        QTest::newRow("three tiles, song 0") << 836.0 << 0 << 5000.0 << 0.0;
        // The wanted 920 lies past the end of the strip and is held at 690, which is itself three
        // whole tiles.
        QTest::newRow("three tiles, past the end") << 836.0 << 5 << 690.0 << 690.0;
        // Two tiles make a viewport of 450. True centring would ask for 1150 - 115 = 1035, half
        // way between two tile edges, and the expected offset is the later edge, 1150.
        QTest::newRow("two tiles, song 5") << 580.0 << 5 << 5000.0 << 1150.0;
        // Where not even one tile fits, the viewport is the available width itself and the song's
        // own left edge, 2 * 230 = 460, is the target.
        QTest::newRow("narrower than a tile") << 150.0 << 2 << 5000.0 << 460.0;
    }
    void scrollTargetsCentreTheirItem()
    {
        QFETCH(double, available);
        QFETCH(int, song);
        QFETCH(double, maxOffset);
        QFETCH(double, target);
        const double viewport = timelineViewportWidth(available);
        // With the missing last gap added back, a viewport of whole tiles is a multiple of 230:
        // 680 + 10 = 690. The second half of the condition admits the strip that is narrower than
        // a tile.
        QCOMPARE(std::fmod(viewport + 10, 230.0) == 0 || viewport == available, true);
        const double offset = timelineScrollTarget(song, viewport, maxOffset);
        QCOMPARE(offset, target);
        // An offset that is a multiple of 230 starts the view on a tile's left edge. This holds
        // for the clamped row too, because its maximum offset is a multiple as well.
        QCOMPARE(std::fmod(offset, 230.0), 0.0);
    }

    void theBrowserCentresATile()
    {
        // A tile 100 high whose top is 500 below the viewport's top, scrolled by 200.
        QCOMPARE(centredScrollTarget(500, 100, 200, 600, 0, 5000), 450.0);
        // Near the top the centred offset would be 50 - 300 = -250, so the lower bound 0 applies.
        // In the case above, the tile's centre lies at 500 + 200 + 50 = 750 in the content, and
        // 750 - 300 = 450.
        QCOMPARE(centredScrollTarget(0, 100, 0, 600, 0, 5000), 0.0);
        // Far down the list 5050 - 300 = 4750 exceeds the upper bound, so 1000 is used.
        QCOMPARE(centredScrollTarget(5000, 100, 0, 600, 0, 1000), 1000.0);
    }

    // A tab that suits the selection is kept. One that does not gives way to the tab of the
    // selection's own kind, or to text for a song and to output when nothing is selected.
    void correctedTabs_data()
    {
        QTest::addColumn<Tab>("given");
        QTest::addColumn<QString>("selection");
        QTest::addColumn<Tab>("shown");
        QTest::newRow("text on a document") << Tab::text << u"document"_s << Tab::document;
        QTest::newRow("text on a video") << Tab::text << u"video"_s << Tab::video;
        QTest::newRow("text on a countdown") << Tab::text << u"countdown"_s << Tab::text;
        QTest::newRow("layout on a countdown") << Tab::layout << u"countdown"_s << Tab::countdown;
        QTest::newRow("layout on a song slide") << Tab::layout << u"song"_s << Tab::layout;
        QTest::newRow("layout with nothing") << Tab::layout << u"none"_s << Tab::output;
        QTest::newRow("document on a countdown")
            << Tab::document << u"countdown"_s << Tab::countdown;
        QTest::newRow("document on a song") << Tab::document << u"song"_s << Tab::text;
        QTest::newRow("video on a document") << Tab::video << u"document"_s << Tab::document;
        QTest::newRow("countdown on a video") << Tab::countdown << u"video"_s << Tab::video;
        // Background and general do not depend on the kind of selection, so they survive even a
        // video or an empty selection.
        QTest::newRow("background stays") << Tab::background << u"video"_s << Tab::background;
        QTest::newRow("general stays") << Tab::general << u"none"_s << Tab::general;
    }
    void correctedTabs()
    {
        QFETCH(Tab, given);
        QFETCH(QString, selection);
        QFETCH(Tab, shown);
        InspectorSelectionKinds kinds;
        // The flags are set one by one from the row's word. The word "none" matches none of them
        // and so stands for an empty selection.
        kinds.countdown = selection == u"countdown"_s;
        kinds.document = selection == u"document"_s;
        kinds.video = selection == u"video"_s;
        kinds.songSlide = selection == u"song"_s;
        QCOMPARE(correctedInspectorTab(given, kinds), shown);
    }

    void tabsFitANewSelection()
    {
        PresentationFixture f;
        // Configuring selects the first song's first slide, which is why the key below reads
        // song:0 before anything is chosen.
        f.notifier().configure(u"Sunday"_s, twoSongs());
        QCOMPARE(inspectorTabForSelection(f.state(), Tab::countdown), Tab::text);
        QCOMPARE(inspectorTabForSelection(f.state(), Tab::layout), Tab::layout);
        QCOMPARE(*presentationInspectorSelectionKey(f.state()), u"song:0"_s);
        f.notifier().addCountdownCustomSlide();
        f.notifier().showCustomSlide(0);
        // The id is read back from the state, because the notifier gives it out when the slide is
        // added.
        const qint64 id = f.state().draftCustomSlides().first().id();
        QCOMPARE(*presentationInspectorSelectionKey(f.state()), u"custom:%1"_s.arg(id));
        // The same layout tab that a song slide kept is replaced here, since a countdown has its
        // own tab. Text and background fit a countdown and stay.
        QCOMPARE(inspectorTabForSelection(f.state(), Tab::layout), Tab::countdown);
        QCOMPARE(inspectorTabForSelection(f.state(), Tab::text), Tab::text);
        QCOMPARE(inspectorTabForSelection(f.state(), Tab::background), Tab::background);
        QCOMPARE(inspectorTabFromId(inspectorTabId(Tab::background)), Tab::background);
        // An id that names no tab falls back to text instead of failing.
        QCOMPARE(inspectorTabFromId(u"nonsense"_s), Tab::text);
    }

    void aSelectedBlankEndSlideFillsItsSongsBar()
    {
        PresentationFixture f;
        f.notifier().configure(u"Sunday"_s, twoSongs());
        f.notifier().setAppendBlankSongSlide(true);
        // Counted after the blank slide was switched on, so the count includes it. The song's last
        // slide is then its first index plus count - 1, and that must be the end slide.
        const int count = songSlideCount(f.state(), 0);
        f.notifier().showSlide(*firstSlideOfSong(f.state(), 0) + count - 1);
        QVERIFY(f.state().draftSlide()->isSongEndSlide());
        QCOMPARE(*selectedTimelineSongIndex(f.state()), 0);
        // The index within the song counts from 0 and the progress from 1, hence the + 1. On the
        // end slide the two numbers meet, and the bar is full.
        const TimelineSongProgress progress =
            timelineSongProgress(count, f.state().draftSlide()->slideIndexInSong() + 1);
        QCOMPARE(progress.countLine, u"%1/%1"_s.arg(count));
        QCOMPARE(progress.progress, 1.0);
        // A custom slide takes the mark off both song regions.
        f.notifier().addCountdownCustomSlide();
        f.notifier().showCustomSlide(0);
        QVERIFY(!selectedBrowserSlideIndex(f.state()));
        QVERIFY(!selectedTimelineSongIndex(f.state()));
    }

    void timelineCountLines()
    {
        const TimelineSongProgress second = timelineSongProgress(5, 2);
        QCOMPARE(second.countLine, u"2/5"_s);
        QCOMPARE(second.progress, 0.4);
        // Without a selected slide the line tells the song's size and the bar stays empty.
        const TimelineSongProgress other = timelineSongProgress(5, std::nullopt);
        QCOMPARE(other.countLine, u"5 slides"_s);
        QCOMPARE(other.progress, 0.0);
        // A song without slides must still give a readable line.
        QCOMPARE(timelineSongProgress(0, std::nullopt).countLine, u"0 slides"_s);
    }

    void tileLyricsKeepSevenNonBlankLines()
    {
        QStringList lines;
        // Twelve lines with text, with an entry of spaces after the odd ones and an empty entry
        // after the even ones. Both kinds of blank must be dropped before the seven are counted.
        for (int i = 1; i <= 12; ++i)
            lines << u"line %1"_s.arg(i) << (i % 2 ? u"  "_s : QString());
        QCOMPARE(slideTileLyrics(lines.join(u'\n')),
                 u"line 1\nline 2\nline 3\nline 4\nline 5\nline 6\nline 7…"_s);
        // Below the limit the blank line still goes, but no ellipsis is added.
        QCOMPARE(slideTileLyrics(u"one\n\ntwo"_s), u"one\ntwo"_s);
        QCOMPARE(slideTilePosition(slideAt(1, 5)), u"2/5"_s);
    }

    void numbersAndPercents()
    {
        QCOMPARE(presentationOrdinal(1), u"01"_s);
        QCOMPARE(presentationOrdinal(10), u"10"_s);
        QCOMPARE(presentationOrdinal(100), u"100"_s);
        // 0.426 is 42.6 percent: one function cuts it to 42, the other rounds it to 43. An unknown
        // progress counts as 0.
        QCOMPARE(uploadPercentRoundedDown(0.426), 42);
        QCOMPARE(uploadPercentRoundedDown(std::nullopt), 0);
        QCOMPARE(uploadPercentRounded(0.426), 43);
        // Part seconds are cut off, not rounded: 125.9 s is two minutes and 5 s, not 6.
        QCOMPARE(*mediaDurationText(125.9), u"2:05"_s);
        QCOMPARE(*mediaDurationText(59), u"0:59"_s);
        QVERIFY(!mediaDurationText(std::nullopt));
    }

    void followSeconds_data()
    {
        QTest::addColumn<double>("progress");
        QTest::addColumn<int>("seconds");
        // The seconds left are rounded up. At 0.19 of five seconds 4.05 s remain and read 5, at
        // 0.2 exactly 4 remain and read 4, and at the end the result is held at 1.
        QTest::newRow("start") << 0.0 << 5;
        QTest::newRow("in the first second") << 0.19 << 5;
        QTest::newRow("one second") << 0.2 << 4;
        QTest::newRow("late") << 0.99 << 1;
        QTest::newRow("end never shows 0") << 1.0 << 1;
    }
    void followSeconds()
    {
        QFETCH(double, progress);
        QFETCH(int, seconds);
        QCOMPARE(liveFollowSecondsLeft(progress), seconds);
    }

    void ignoredForFiveSecondsTheNewSongIsFollowed()
    {
        PresentationFixture f;
        f.notifier().configure(u"Sunday"_s, twoSongs());
        f.notifier().setFollowLiveSong(true);
        // The leader is on the song already selected, so nothing is offered when the prompt
        // attaches. Only a later change of song makes it pending.
        f.notifier().updateLiveSessionAwareness(LiveSessionAwareness{3, 1, 10, false});
        LiveFollowPromptState prompt;
        prompt.attach(*f.registry.container);
        prompt.setSetlistId(7);
        QVERIFY(!prompt.pending());
        // The leader moves on to the second song.
        f.notifier().updateLiveSessionAwareness(LiveSessionAwareness{3, 2, 11, false});
        QVERIFY(prompt.pending());
        // 4950 ms and then 50 ms bracket the limit of 5000 ms: just before it the prompt waits and
        // the selection is untouched, and right at it the choice is made.
        f.registry.clock.advance(4950ms);
        QVERIFY(prompt.pending());
        QCOMPARE(f.state().draftSlide()->songIndex(), 0);
        f.registry.clock.advance(50ms);
        QVERIFY(!prompt.pending());
        // Auto-follow is on by default: the second song is projected.
        QCOMPARE(f.state().draftSlide()->songIndex(), 1);
    }

    void theSecondsReadFiveToOne()
    {
        PresentationFixture f;
        f.notifier().configure(u"Sunday"_s, twoSongs());
        f.notifier().setFollowLiveSong(true);
        f.notifier().updateLiveSessionAwareness(LiveSessionAwareness{3, 1, 10, false});
        LiveFollowPromptState prompt;
        prompt.attach(*f.registry.container);
        prompt.setSetlistId(7);
        f.notifier().updateLiveSessionAwareness(LiveSessionAwareness{3, 2, 11, false});
        QList<int> read;
        // Reads at the start of a second and again half way through it, where the number must be
        // the same. The fifth round is 50 ms shorter, so the loop ends at 4 * 1000 + 950 = 4950 ms
        // with the prompt still open.
        for (int i = 0; i < 5; ++i) {
            read << prompt.secondsLeft();
            f.registry.clock.advance(500ms);
            QCOMPARE(prompt.secondsLeft(), read.last());
            f.registry.clock.advance(i < 4 ? 500ms : 450ms);
        }
        QCOMPARE(read, (QList<int>{5, 4, 3, 2, 1}));
        QVERIFY(prompt.detailLine().startsWith(u"Be Thou My Vision - "_s));
        QVERIFY(prompt.pending());
        f.registry.clock.advance(50ms);
        QVERIFY(!prompt.pending());
    }

    void anotherSongChangeRestartsAtFive()
    {
        PresentationFixture f;
        auto songs = twoSongs();
        songs << entry(3, 12, u"Come Thou Fount"_s, verse(2));
        f.notifier().configure(u"Sunday"_s, songs);
        f.notifier().setFollowLiveSong(true);
        f.notifier().updateLiveSessionAwareness(LiveSessionAwareness{3, 1, 10, false});
        LiveFollowPromptState prompt;
        prompt.attach(*f.registry.container);
        prompt.setSetlistId(7);
        f.notifier().updateLiveSessionAwareness(LiveSessionAwareness{3, 2, 11, false});
        // Three seconds used up, two left. The change to the third song must discard this
        // remainder.
        f.registry.clock.advance(3s);
        QCOMPARE(prompt.secondsLeft(), 2);
        f.notifier().updateLiveSessionAwareness(LiveSessionAwareness{3, 3, 12, false});
        QCOMPARE(prompt.secondsLeft(), 5);
        QVERIFY(prompt.detailLine().startsWith(u"Come Thou Fount - "_s));
        // Six seconds after the first offer but three after the second. Had the countdown not
        // restarted, the prompt would be gone by now.
        f.registry.clock.advance(3s);
        QVERIFY(prompt.pending());
        f.registry.clock.advance(2s);
        QVERIFY(!prompt.pending());
        // The song followed is the last one reported, not the one first offered.
        QCOMPARE(f.state().draftSlide()->songIndex(), 2);
    }

    void unansweredWithoutAutoFollowKeepsTheSelection()
    {
        PresentationFixture f;
        f.notifier().configure(u"Sunday"_s, twoSongs());
        f.notifier().setFollowLiveSong(true);
        // With this off, running out of time refuses the song instead of following it, and the
        // detail line announces that.
        f.notifier().setAutoFollowLiveSongOnTimeout(false);
        f.notifier().updateLiveSessionAwareness(LiveSessionAwareness{3, 1, 10, false});
        LiveFollowPromptState prompt;
        prompt.attach(*f.registry.container);
        prompt.setSetlistId(7);
        f.notifier().updateLiveSessionAwareness(LiveSessionAwareness{3, 2, 11, false});
        QVERIFY(prompt.detailLine().contains(u"Keeping the current slide in 5 s"_s));
        f.registry.clock.advance(5s);
        QVERIFY(!prompt.pending());
        QCOMPARE(f.state().draftSlide()->songIndex(), 0);
        // The refused song is remembered by its id in the set list, 2, and not by its song id, 11.
        QCOMPARE(f.state().skippedLiveFollowSetlistSongId(), std::optional<qint64>(2));
        // Switched on again, following offers the song once more; removed before its time, the
        // prompt decides nothing.
        f.notifier().setFollowLiveSong(false);
        f.notifier().setFollowLiveSong(true);
        QVERIFY(prompt.pending());
        f.registry.clock.advance(2s);
        f.notifier().setFollowLiveSong(false);
        QVERIFY(!prompt.pending());
        // Together with the 2 s before, this passes the five-second limit. A countdown left
        // running after following was switched off would show as a changed selection.
        f.registry.clock.advance(6s);
        QCOMPARE(f.state().draftSlide()->songIndex(), 0);
    }
};

// No window is shown, so the test runs with a core application and needs no display.
QTEST_GUILESS_MAIN(CockpitWorkspaceRulesTest)
#include "test_cockpit_workspace_rules.moc"
