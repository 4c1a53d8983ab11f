/*
 * Checks the arithmetic behind the viewer's tool panels, mostly by table: a _data slot fills the
 * rows and the slot of the same name runs once for each of them. The functions under test are
 * called with plain values, so the rows share no state. The slider throttle is the exception: it
 * keeps a waiting value between calls and runs on a fake clock that the test moves by hand.
 * Positions that may be unset travel through double columns as NaN and are turned back into
 * std::optional before the call.
 */
#include "components/slider_commit_throttle.h"
#include "components/slider_geometry.h"
#include "fake_clock.h"
#include "features/viewer/chord_color_controls.h"
#include "features/viewer/lyric_colors.h"
#include "features/viewer/preview_tools_layout.h"
#include "features/viewer/text_settings_rules.h"

#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace std::chrono_literals;

namespace Layout = PreviewToolsLayout;

// The rules behind the viewer's tools panels: colours and gestures of the chord colour
// controls, the text settings labels and changes, and the sizes and places of the panels.
class TestViewerPanelRules : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void hueBarReportsClampedHues_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("hue");
        QTest::newRow("left end") << 228.0 << 0.0 << 0.0;
        // The thumb is 28 px wide, so on a 228 px bar its centre runs from 14 to 214, which is 200
        // px. The middle row follows from that: (114 − 14) / 200 × 360 = 180.
        QTest::newRow("thumb centre at its first stop") << 228.0 << 14.0 << 0.0;
        QTest::newRow("middle") << 228.0 << 114.0 << 180.0;
        QTest::newRow("right end") << 228.0 << 228.0 << 360.0;
        // A drag can leave the bar, so a position outside it has to give the hue of the nearer
        // end.
        QTest::newRow("left of the bar") << 228.0 << -40.0 << 0.0;
        // The bar is narrower than the thumb, which leaves no run to divide by. The two rows
        // expect the result of a run of 1 px: 14 gives 0, and (15 − 14) / 1 × 360 gives 360.
        QTest::newRow("20 px bar at 14") << 20.0 << 14.0 << 0.0;
        QTest::newRow("20 px bar at 15") << 20.0 << 15.0 << 360.0;
    }
    void hueBarReportsClampedHues()
    {
        QFETCH(double, width);
        QFETCH(double, x);
        QFETCH(double, hue);
        QCOMPARE(ChordColorControls::hueAt(x, width), hue);
    }

    void hueThumbRunsAlongTheTrack_data()
    {
        QTest::addColumn<double>("hue");
        QTest::addColumn<double>("left");
        QTest::newRow("0") << 0.0 << 0.0;
        // This is the thumb's left edge, not its centre: 180 / 360 × 200 = 100. Half the thumb
        // added gives 114, the position hueAt() reads as 180 again.
        QTest::newRow("180") << 180.0 << 100.0;
        QTest::newRow("360") << 360.0 << 200.0;
        // A hue out of range stops the thumb at the end of the track and does not wrap around: 500
        // is drawn like 360, not like 140.
        QTest::newRow("beyond 360") << 500.0 << 200.0;
        QTest::newRow("below 0") << -20.0 << 0.0;
    }
    void hueThumbRunsAlongTheTrack()
    {
        QFETCH(double, hue);
        QFETCH(double, left);
        QCOMPARE(ChordColorControls::hueThumbLeft(hue, 228), left);
    }

    void opacitySliderMapsPositions_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("opacity");
        QTest::addColumn<QString>("label");
        QTest::newRow("far left") << 0.0 << 0.35 << u"35%"_s;
        // The track starts 10 px in, so 0 and 10 give the same lowest opacity, 0.35.
        QTest::newRow("track start") << 10.0 << 0.35 << u"35%"_s;
        // The centre runs over 200 px, from 10 to 210: (110 − 10) / 200 = 0.5, and 0.35 + 0.5 ×
        // 0.65 = 0.675. The label rounds 67.5 up to 68.
        QTest::newRow("half way") << 110.0 << 0.675 << u"68%"_s;
        QTest::newRow("far right") << 220.0 << 1.0 << u"100%"_s;
    }
    void opacitySliderMapsPositions()
    {
        QFETCH(double, x);
        QFETCH(double, opacity);
        QFETCH(QString, label);
        const double reported = ChordColorControls::opacityAt(x, 220);
        QCOMPARE(reported, opacity);
        QCOMPARE(ChordColorControls::opacityLabel(reported), label);
        // The way back from opacity to position: 0.675 gives 0.325 / 0.65 × 200 = 100. The
        // tolerance of QCOMPARE for doubles is relative, so in the rows at the lowest opacity the
        // result must be exactly 0.
        QCOMPARE(ChordColorControls::opacityThumbLeft(reported, 220),
                 (opacity - 0.35) / 0.65 * 200);
    }

    void checkMarkContrastsWithTheThumb_data()
    {
        QTest::addColumn<double>("hue");
        QTest::addColumn<bool>("black");
        // Full brightness of the colour is not what decides, as the four hues are equally
        // saturated in name: yellow and green take a black mark, blue and red do not.
        QTest::newRow("yellow") << 60.0 << true;
        QTest::newRow("green") << 120.0 << true;
        QTest::newRow("blue") << 240.0 << false;
        QTest::newRow("red") << 0.0 << false;
    }
    void checkMarkContrastsWithTheThumb()
    {
        QFETCH(double, hue);
        QFETCH(bool, black);
        QCOMPARE(ChordColorControls::checkMarkIsBlack(chordColorForHue(hue)), black);
    }

    void sliderTrackEndsWhereTheThumbStops_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("trackHeight");
        QTest::addColumn<QRectF>("rect");
        // The track is 10 px shorter at each end, 200 − 20 = 180, and centred in the height of 36
        // passed below: (36 − 2) / 2 = 17.
        QTest::newRow("usual") << 200.0 << 2.0 << QRectF(10, 17, 180, 2);
        // A height of 0 counts as not given and falls back to 2, so the track does not vanish.
        QTest::newRow("no height given") << 200.0 << 0.0 << QRectF(10, 17, 180, 2);
        // 12 − 20 would be a negative width. The track shrinks to nothing at the middle of the box
        // instead, at x = 6.
        QTest::newRow("narrow box") << 12.0 << 2.0 << QRectF(6, 17, 0, 2);
    }
    void sliderTrackEndsWhereTheThumbStops()
    {
        QFETCH(double, width);
        QFETCH(double, trackHeight);
        QFETCH(QRectF, rect);
        QCOMPARE(FullWidthSliderTrackShape::getPreferredRect(width, 36, trackHeight), rect);
    }

    void chordSizeLabels_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("label");
        // Each level adds 18 points to the 90 of level 0, so level 3 reads 90 + 3 × 18 = 144.
        QTest::newRow("0") << 0 << u"90%"_s;
        QTest::newRow("1") << 1 << u"108%"_s;
        QTest::newRow("2") << 2 << u"126%"_s;
        QTest::newRow("3") << 3 << u"144%"_s;
        QTest::newRow("unknown reads as 1") << 7 << u"108%"_s;
    }
    void chordSizeLabels()
    {
        QFETCH(int, level);
        QFETCH(QString, label);
        QCOMPARE(TextSettingsRules::chordSizeLabel(level), label);
    }

    // Each control changes its one field and nothing else.
    void controlsChangeOneField_data()
    {
        QTest::addColumn<int>("control");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("shown");
        QTest::newRow("text size") << int(TextSettingControl::FontSize) << QVariant(24.5)
                                   << u"fontSize"_s << QVariant(24.5);
        QTest::newRow("capitals") << int(TextSettingControl::UppercaseLyrics) << QVariant(true)
                                  << u"uppercaseLyrics"_s << QVariant(true);
        QTest::newRow("dim") << int(TextSettingControl::DimLyrics) << QVariant(true)
                             << u"dimLyrics"_s << QVariant(true);
        QTest::newRow("columns") << int(TextSettingControl::ShowInColumns) << QVariant(true)
                                 << u"showInColumns"_s << QVariant(true);
        QTest::newRow("centre") << int(TextSettingControl::AlignCenter) << QVariant(true)
                                << u"alignCenter"_s << QVariant(true);
        // A slider reports fractions but the level is a whole number, so 2.4 has to arrive as the
        // integer 2.
        QTest::newRow("chord size rounds") << int(TextSettingControl::ChordSize) << QVariant(2.4)
                                           << u"chordSizeLevel"_s << QVariant(2);
        QTest::newRow("opacity") << int(TextSettingControl::ChordOpacity) << QVariant(0.5)
                                 << u"chordOpacity"_s << QVariant(0.5);
        QTest::newRow("hide chords") << int(TextSettingControl::ShowChords) << QVariant(false)
                                     << u"showChords"_s << QVariant(false);
        QTest::newRow("zoom") << int(TextSettingControl::DiagramZoom) << QVariant(1.5)
                              << u"diagramZoom"_s << QVariant(1.5);
        QTest::newRow("variant") << int(TextSettingControl::GuitarVariant) << QVariant(3)
                                 << u"guitarDifficulty"_s << QVariant(3);
    }
    void controlsChangeOneField()
    {
        QFETCH(int, control);
        QFETCH(QVariant, value);
        QFETCH(QString, field);
        QFETCH(QVariant, shown);
        const SongPreviewState before;
        // The whole map is compared, so a control that also touched a second field would fail. A
        // new row needs a value that differs from the default; otherwise it would pass even if
        // nothing had changed.
        QVariantMap expected = TextSettingsRules::shownValues(before);
        expected.insert(field, shown);
        const SongPreviewState after =
            TextSettingsRules::changed(before, TextSettingControl(control), value);
        QCOMPARE(TextSettingsRules::shownValues(after), expected);
    }

    void hueTurnsWhiteOffAndTheSwatchOn()
    {
        SongPreviewState state;
        state.chordColorIsWhite = true;
        // Choosing a hue has to clear the white flag, or the new colour would not be seen.
        state = TextSettingsRules::changed(state, TextSettingControl::ChordColorHue, 30.0);
        QCOMPARE(state.chordColorHue, 30.0);
        QCOMPARE(state.chordColorIsWhite, false);
        // Switching to white leaves the hue at 30, so the earlier colour is still there to go back
        // to.
        state = TextSettingsRules::changed(state, TextSettingControl::WhiteChords, true);
        QCOMPARE(state.chordColorIsWhite, true);
        QCOMPARE(state.chordColorHue, 30.0); // kept, not drawn
    }

    void bottomPanelHeights_data()
    {
        QTest::addColumn<BottomControlsPanel>("panel");
        QTest::addColumn<bool>("phone");
        QTest::addColumn<double>("screenHeight");
        QTest::addColumn<double>("keyboard");
        QTest::addColumn<double>("height");
        QTest::addColumn<bool>("fixed");
        // 740 − 24 top inset − keyboard − 12 is the room left on a phone.
        QTest::newRow("text on a 740 phone")
            << BottomControlsPanel::text << true << 740.0 << 0.0 << 503.2 << false;
        // Both text rows expect 740 × 0.68 = 503.2. The keyboard leaves 404, but this panel is not
        // cut down to it.
        QTest::newRow("text ignores the keyboard")
            << BottomControlsPanel::text << true << 740.0 << 300.0 << 503.2 << false;
        // 740 − 24 − 300 − 12 = 404, which is under the cap of 620 and so becomes the limit.
        QTest::newRow("recordings above the keyboard")
            << BottomControlsPanel::recordings << true << 740.0 << 300.0 << 404.0 << false;
        // The room is 740 − 24 − 12 = 704, and the cap of 620 cuts it.
        QTest::newRow("diagrams on a phone")
            << BottomControlsPanel::diagrams << true << 740.0 << 0.0 << 620.0 << false;
        // 740 − 24 − 200 − 12 = 504. Here the number is the height itself and not an upper limit,
        // which is what the fixed flag tells the caller.
        QTest::newRow("add song fills the room")
            << BottomControlsPanel::addSong << true << 740.0 << 200.0 << 504.0 << true;
        // On a phone a panel that fills the room is not held to 620: it takes all 704.
        QTest::newRow("song request fills the room")
            << BottomControlsPanel::requestSong << true << 740.0 << 0.0 << 704.0 << true;
        // Away from a phone the same panel stops at 620 although the screen has more room, and its
        // height is still fixed.
        QTest::newRow("add song away from a phone")
            << BottomControlsPanel::addSong << false << 1000.0 << 0.0 << 620.0 << true;
        QTest::newRow("tall screen caps at 620")
            << BottomControlsPanel::transpose << true << 1200.0 << 0.0 << 620.0 << false;
    }
    void bottomPanelHeights()
    {
        QFETCH(BottomControlsPanel, panel);
        QFETCH(bool, phone);
        QFETCH(double, screenHeight);
        QFETCH(double, keyboard);
        QFETCH(double, height);
        QFETCH(bool, fixed);
        // Starts as the opposite of the expected value, so the check below fails if the function
        // leaves the flag unwritten.
        bool isFixed = !fixed;
        QCOMPARE(Layout::bottomPanelHeightLimit(panel, phone, screenHeight, 24, keyboard, &isFixed),
                 height);
        QCOMPARE(isFixed, fixed);
    }

    void cardWidths_data()
    {
        QTest::addColumn<bool>("active");
        QTest::addColumn<double>("available");
        QTest::addColumn<double>("width");
        QTest::newRow("tools panel on a 360 phone") << true << 360.0 << 360.0;
        // A tools panel takes the available width up to 380, so 360 passes through and 412 is cut.
        // The plain panel in the next row has a wider cap, 500.
        QTest::newRow("tools panel on a 412 phone") << true << 412.0 << 380.0;
        QTest::newRow("plain panel") << false << 800.0 << 500.0;
    }
    void cardWidths()
    {
        QFETCH(bool, active);
        QFETCH(double, available);
        QFETCH(double, width);
        QCOMPARE(Layout::bottomCardWidth(active, available), width);
    }

    void tabletPanelHeightLimits_data()
    {
        QTest::addColumn<double>("top");    // NaN: unset
        QTest::addColumn<double>("bottom"); // NaN: unset
        QTest::addColumn<double>("heightLimit");
        const double none = qQNaN();
        // A stack 900 high with a bottom inset of 0.
        QTest::newRow("below a button") << 128.0 << none << 760.0;
        // 900 − 78 − 16 = 806. A panel hung from the top keeps 12 at the other end instead: 900 −
        // 128 − 12 = 760 in the row above.
        QTest::newRow("above the toolbar") << none << 78.0 << 806.0;
        // 900 − 64 − 12 = 824.
        QTest::newRow("no placement hangs at 64") << none << none << 824.0;
        // 900 − 950 − 12 is negative, and a negative height would be no use to a layout.
        QTest::newRow("never below 0") << 950.0 << none << 0.0;
    }
    void tabletPanelHeightLimits()
    {
        QFETCH(double, top);
        QFETCH(double, bottom);
        QFETCH(double, heightLimit);
        // NaN does not compare equal even to itself, so the unset mark has to be found with isnan.
        const auto optional = [](double v) {
            return std::isnan(v) ? std::nullopt : std::optional<double>(v);
        };
        QCOMPARE(Layout::tabletPanelHeightLimit({optional(top), optional(bottom)}, 900, 0),
                 heightLimit);
    }

    void tabletPanelSizes()
    {
        QCOMPARE(Layout::tabletPanelTop({}), 64.0);
        QCOMPARE(Layout::tabletPanelTop({128.0, std::nullopt}), 128.0);
        // The bottom inset comes off as well: 900 − 64 − 12 − 20 = 804.
        QCOMPARE(Layout::tabletPanelHeightLimit({}, 900, 20), 804.0);
        // A narrow stack gives up 24 px of its width, 300 − 24 = 276; a wide one is held to 380.
        QCOMPARE(Layout::tabletPanelWidth(300), 276.0);
        QCOMPARE(Layout::tabletPanelWidth(1000), 380.0);
    }

    // An overlay of 1000 x 800 unless stated, a popover 380 wide.
    void popoverPlacement_data()
    {
        QTest::addColumn<QRectF>("anchor");
        QTest::addColumn<QSizeF>("overlay");
        QTest::addColumn<QRectF>("stack");      // empty: not laid out
        QTest::addColumn<double>("toolbarTop"); // NaN: not laid out
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("top");    // NaN: unset
        QTest::addColumn<double>("bottom"); // NaN: unset
        QTest::addColumn<double>("heightLimit");
        const double none = qQNaN();
        const QSizeF overlay(1000, 800);
        const QRectF stack(0, 0, 1000, 800);
        // The top is 8 px under the button, 20 + 40 + 8 = 68, and the left edge leaves 12 px at
        // the right: 1000 − 380 − 12 = 608. The height left is 800 − 68 − 8 = 724.
        QTest::newRow("upper button: below it, at the right")
            << QRectF(900, 20, 40, 40) << overlay << QRectF() << none << 608.0 << 68.0 << none
            << 724.0;
        // Centred on the stack and not on the button: 500 − 190 = 310, where the button's centre
        // at 502 would give 312. The bottom is measured from the overlay's lower edge, 800 − 720 +
        // 8 = 88, which leaves 800 − 88 − 8 = 704.
        QTest::newRow("lower button: centred above the toolbar")
            << QRectF(470, 730, 64, 52) << overlay << stack << 720.0 << 310.0 << none << 88.0
            << 704.0;
        // The button's top at 730 takes the toolbar's place: 800 − 730 + 8 = 78.
        QTest::newRow("lower button without a toolbar: above the button")
            << QRectF(470, 730, 64, 52) << overlay << stack << none << 310.0 << none << 78.0
            << 714.0;
        // The stack's centre at 850 would put the left edge at 660 and the right edge at 1040, so
        // the popover is moved back to 1000 − 380 − 8 = 612.
        QTest::newRow("centre kept 8 px inside the overlay")
            << QRectF(800, 730, 64, 52) << overlay << QRectF(700, 0, 300, 800) << 720.0 << 612.0
            << none << 88.0 << 704.0;
        // 300 − 380 − 12 is negative, so the left edge is held at 8 and the popover runs out at
        // the right.
        QTest::newRow("overlay narrower than the popover")
            << QRectF(250, 20, 40, 40) << QSizeF(300, 800) << QRectF() << none << 8.0 << 68.0
            << none << 724.0;
        // The button would give a top of 0 + 4 + 8 = 12, beyond an overlay 10 high, and it is
        // pulled back to 8. 10 − 8 − 8 is below 0, so the limit is 0.
        QTest::newRow("height limit never below 0")
            << QRectF(900, 0, 40, 4) << QSizeF(1000, 10) << QRectF() << none << 608.0 << 8.0 << none
            << 0.0;
    }
    void popoverPlacement()
    {
        QFETCH(QRectF, anchor);
        QFETCH(QSizeF, overlay);
        QFETCH(QRectF, stack);
        QFETCH(double, toolbarTop);
        QFETCH(double, left);
        QFETCH(double, top);
        QFETCH(double, bottom);
        QFETCH(double, heightLimit);
        const auto optional = [](double v) {
            return std::isnan(v) ? std::nullopt : std::optional<double>(v);
        };
        const Layout::ToolsPopoverPlacement placement = Layout::toolsPopoverPlacement(
            anchor, overlay, stack.isEmpty() ? std::nullopt : std::optional(stack),
            optional(toolbarTop), 380);
        QCOMPARE(placement.left, left);
        QCOMPARE(placement.top, optional(top));
        QCOMPARE(placement.bottom, optional(bottom));
        QCOMPARE(placement.heightLimit, heightLimit);
        // A popover that opens upward is placed by its bottom, any other by its top, so the flag
        // has to agree with the edge that is set.
        QCOMPARE(placement.opensUpward, !std::isnan(bottom));
    }

    // A drag hands on the latest value an interval after the change that started the
    // interval, at most one every 33 ms, and the last one when it ends.
    void sliderThrottlesItsCommits()
    {
        // Time moves only through advance(), so the test needs no real waiting. The clock is
        // declared before the throttle that points to it and is destroyed after it.
        test::FakeClock clock;
        SliderCommitThrottle throttle;
        throttle.setClock(&clock);
        QSignalSpy committed(&throttle, &SliderCommitThrottle::committed);
        // The first push starts the interval at 0 ms; the following ones replace the waiting value
        // without starting it anew.
        throttle.push(1);
        throttle.push(2);
        throttle.push(3);
        clock.advance(20ms);
        throttle.push(4);
        QCOMPARE(committed.size(), 0);
        // 20 + 13 = 33 ms after the first push. Had the push of 4 at 20 ms restarted the interval,
        // nothing would be committed yet.
        clock.advance(13ms);
        QCOMPARE(committed.size(), 1);
        QCOMPARE(committed.last().first().toDouble(), 4.0);
        clock.advance(33ms); // nothing waited
        QCOMPARE(committed.size(), 1);
        throttle.push(5);
        // Ending the drag replaces the waiting 5 with 6. The 100 ms that follow would bring out a
        // late commit of 5 if it were still pending.
        throttle.finish(6);
        clock.advance(100ms);
        QList<double> values;
        for (const auto &call : committed)
            values.append(call.first().toDouble());
        QCOMPARE(values, (QList<double>{4, 6}));
    }
};

QTEST_GUILESS_MAIN(TestViewerPanelRules)
#include "test_viewer_panel_rules.moc"
