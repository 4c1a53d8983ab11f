/*
 * Checks the numbers behind the controls without creating any control: bar and segment sizes,
 * scroll targets, layout breakpoints, colours for each state, chord spelling and pull progress.
 * The inputs go straight into functions of the components and the results are compared with fixed
 * values. Where a slot has a partner ending in _data, that one fills a table and the slot runs
 * once for every row, fetching its columns by name and type.
 */
#include "components/button_palette.h"
#include "components/chord_spans.h"
#include "components/control_metrics.h"
#include "components/floating_panel_shadow.h"
#include "components/refresh_indicator.h"
#include "components/responsive_layout.h"
#include "components/segmented_track.h"
#include "components/snap_scroll_physics.h"
#include "components/tab_scroll.h"
#include "components/waveform_bars.h"

#include <QTest>

#include <cmath>

using namespace melodeck;
using namespace Qt::StringLiterals;

// Makes the optional known to the meta-type system, through which QTest stores column values. The
// tab rows need it to tell "no scroll" from a target of 0.
Q_DECLARE_METATYPE(std::optional<double>)

class ControlMetricsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The rows fit a width of 0.13 × size held between 2.4 and 4.2, and a side space of 0.0425 ×
    // size with a floor of 1. At 28 that gives 3.64 and 1.19; at 15 the width would be 1.95 and is
    // raised to 2.4.
    void waveformBarGeometry_data()
    {
        QTest::addColumn<double>("size");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("side");
        QTest::newRow("20") << 20.0 << 2.6 << 1.0;
        QTest::newRow("15 raised to the minimum") << 15.0 << 2.4 << 1.0;
        QTest::newRow("28") << 28.0 << 3.64 << 1.19;
        QTest::newRow("40 capped") << 40.0 << 4.2 << 1.7;
    }
    // Compared as whole thousandths, so floating-point noise in the products doesn't matter.
    void waveformBarGeometry()
    {
        QFETCH(double, size);
        QFETCH(double, width);
        QFETCH(double, side);
        QCOMPARE(qRound(WaveformBars::barWidth(size) * 1000), qRound(width * 1000));
        QCOMPARE(qRound(WaveformBars::barSideSpace(size) * 1000), qRound(side * 1000));
    }

    // Samples each bar at 1001 points of its cycle. Both the limits and a minimum travel are
    // required, since a bar that stood still would meet the limits alone.
    void waveformBarsStayInTheirRangeAndLoopWithoutASeam()
    {
        // Asking for 2 yields 3 bars and asking for 5 yields 4.
        QCOMPARE(WaveformBars::barCount(2), 3);
        QCOMPARE(WaveformBars::barCount(5), 4);
        for (int bar = 0; bar < 4; ++bar) {
            // The extremes start at the opposite ends of the scale, so the first samples pull both
            // to real values.
            double lowest = 1;
            double highest = 0;
            for (int step = 0; step <= 1000; ++step) {
                const double h = WaveformBars::barHeightFraction(bar, step / 1000.0);
                lowest = std::min(lowest, h);
                highest = std::max(highest, h);
            }
            QVERIFY(lowest >= 0.26);
            QVERIFY(highest <= 0.86);
            QVERIFY(highest - lowest > 0.2); // it does move
            // The cycle's start and end must agree or the loop would jump. Scaling and rounding
            // gives an absolute tolerance, because QCOMPARE's relative one is useless for values
            // close to zero.
            QCOMPARE(qRound(WaveformBars::barValue(bar, 0) * 1e6),
                     qRound(WaveformBars::barValue(bar, 1) * 1e6));
        }
    }

    void segmentedTrack()
    {
        // Three segments of about 97.33 px use 292 of the 300 px; the remaining 8 are not shared
        // out.
        QCOMPARE(qRound(SegmentedTrack::segmentWidth(300, 3) * 10), 973);
        const QVariantList values{u"az"_s, u"recent"_s, u"key"_s};
        QCOMPARE(SegmentedTrack::selectedIndex(values, u"key"_s), 2);
        // An unknown value selects the first segment instead of returning -1, so a result of 0
        // does not prove that the value exists.
        QCOMPARE(SegmentedTrack::selectedIndex(values, u"none"_s), 0);
        // No segments gives a width of 0 and not a division by zero.
        QCOMPARE(SegmentedTrack::segmentWidth(300, 0), 0.0);
    }

    // Tab positions are relative to the viewport, and a tab must keep 8 px clear of either side.
    // In the first row the tab ends at 440, so the offset grows by 440 + 8 - 400 = 48. Hidden at
    // the left, 200 - 50 - 8 gives 142.
    void tabScrollsIntoView_data()
    {
        QTest::addColumn<double>("offset");
        QTest::addColumn<double>("tabLeft");
        QTest::addColumn<double>("tabWidth");
        QTest::addColumn<double>("maxOffset");
        QTest::addColumn<std::optional<double>>("target");
        // A 400 px viewport.
        QTest::newRow("half hidden at the right")
            << 0.0 << 360.0 << 80.0 << 500.0 << std::optional(48.0);
        QTest::newRow("inside the margins")
            << 100.0 << 8.0 << 384.0 << 500.0 << std::optional<double>();
        QTest::newRow("hidden at the left")
            << 200.0 << -50.0 << 80.0 << 500.0 << std::optional(142.0);
        // 480 + 48 would be 528, past the end, so the target stops at 500.
        QTest::newRow("clamped to the end")
            << 480.0 << 360.0 << 80.0 << 500.0 << std::optional(500.0);
        // Clamping leaves only half a pixel to move, which is dropped and reported as no target.
        QTest::newRow("under one pixel")
            << 499.5 << 360.0 << 80.0 << 500.0 << std::optional<double>();
    }
    void tabScrollsIntoView()
    {
        QFETCH(double, offset);
        QFETCH(double, tabLeft);
        QFETCH(double, tabWidth);
        QFETCH(double, maxOffset);
        QFETCH(std::optional<double>, target);
        QCOMPARE(tabScrollTarget(offset, 400, tabLeft, tabWidth, 0, maxOffset), target);
    }

    // An item of 300 plus a gap of 14 repeats every 314 px. 400 is 1.27 items in, so a still
    // release settles on item 1 at 314, while a fling goes to its neighbour at 628 or 0.
    void snapScrollSettlesOnItems_data()
    {
        QTest::addColumn<double>("pixels");
        QTest::addColumn<double>("velocity");
        QTest::addColumn<double>("target");
        QTest::newRow("released at 400") << 400.0 << 0.0 << 314.0;
        QTest::newRow("fling towards the end") << 400.0 << 1000.0 << 628.0;
        QTest::newRow("fling towards the start") << 400.0 << -1000.0 << 0.0;
        QTest::newRow("on a boundary") << 628.0 << 0.0 << 628.0;
        // 157 is exactly half of 314. Halves round away from zero, so the negative case lands on
        // -314 and not on 0.
        QTest::newRow("half an item rounds up") << 157.0 << 0.0 << 314.0;
        QTest::newRow("half an item before the start") << -157.0 << 0.0 << -314.0;
    }
    void snapScrollSettlesOnItems()
    {
        QFETCH(double, pixels);
        QFETCH(double, velocity);
        QFETCH(double, target);
        QCOMPARE(SnapScrollPhysics({300, 14}).targetPixels(pixels, velocity), target);
    }

    // The two functions disagree at exactly 600: the variant is already Tablet, yet the width
    // still counts as a mobile screen. The rows pin that down, so neither can be rewritten in
    // terms of the other.
    void responsiveBreakpoints_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("variant");
        QTest::addColumn<bool>("mobileScreen");
        QTest::newRow("599.9") << 599.9 << int(ResponsiveLayout::Mobile) << true;
        QTest::newRow("600") << 600.0 << int(ResponsiveLayout::Tablet) << true;
        QTest::newRow("600.5") << 600.5 << int(ResponsiveLayout::Tablet) << false;
        QTest::newRow("1023.9") << 1023.9 << int(ResponsiveLayout::Tablet) << false;
        QTest::newRow("1024") << 1024.0 << int(ResponsiveLayout::Desktop) << false;
        // Comparisons with NaN are false, so neither wider variant is chosen and the mobile test
        // fails too.
        QTest::newRow("no number") << std::nan("") << int(ResponsiveLayout::Mobile) << false;
    }
    void responsiveBreakpoints()
    {
        QFETCH(double, width);
        QFETCH(int, variant);
        QFETCH(bool, mobileScreen);
        QCOMPARE(int(ResponsiveLayout::variantFor(width)), variant);
        QCOMPARE(ResponsiveLayout::isMobileScreen(width), mobileScreen);
    }

    void bottomShadowClipCutsBelowThePanel()
    {
        // The clip reaches 96 px beyond the left and right sides and 82 px above, but ends at y =
        // 100, the panel's own bottom edge.
        QCOMPARE(bottomShadowClip(QSizeF(200, 100)), QRectF(QPointF(-96, -82), QPointF(296, 100)));
    }

    // An invalid QColor() means that no colour of its own is given. Colours are listed as
    // 0xAARRGGBB, and the u suffix is needed because QTest checks that every value has exactly its
    // column's type.
    void appButtonColours_data()
    {
        QTest::addColumn<QColor>("primary");
        QTest::addColumn<QColor>("secondary");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<bool>("disabledLook");
        QTest::addColumn<bool>("destructive");
        QTest::addColumn<bool>("subtle");
        QTest::addColumn<uint>("fillStart");
        QTest::addColumn<uint>("text");
        QTest::addColumn<double>("borderWidth");
        QTest::addColumn<int>("shadowAlpha");
        const QColor indigoP(0x303CFB), indigoS(0xA950FB);
        QTest::newRow("enabled") << indigoP << indigoS << QColor() << false << false << false
                                 << 0xFF303CFBu << 0xFFFFFFFFu << 1.2 << 77;
        // The disabled look keeps the hue and cuts the fill's alpha to 0x66, 102 of 255 or 40 %;
        // border and shadow disappear.
        QTest::newRow("disabled") << indigoP << indigoS << QColor() << true << false << false
                                  << 0x66303CFBu << 0xFFFFFFFFu << 0.0 << 0;
        // This particular red is recognised and gives the destructive fill even though the flag is
        // false.
        QTest::newRow("standard red is destructive")
            << indigoP << indigoS << QColor(0xF44336) << false << false << false << 0xFFEF4444u
            << 0xFFFFFFFFu << 1.2 << 77;
        QTest::newRow("destructive disabled") << indigoP << indigoS << QColor() << true << true
                                              << false << 0x66EF4444u << 0xFFFFFFFFu << 0.0 << 0;
        // Subtle wins over the disabled look: the fill is white at 5 % (0x0D) and the border
        // stays.
        QTest::newRow("subtle even when disabled")
            << indigoP << indigoS << QColor() << true << false << true << 0x0DFFFFFFu << 0xFFB0B0CCu
            << 1.0 << 0;
        // The text colour follows the accent's brightness, as white would be unreadable on this
        // one.
        QTest::newRow("light accent has black text")
            << QColor(0xF7FAFC) << QColor(0xE3E8EF) << QColor() << false << false << false
            << 0xFFF7FAFCu << 0xFF000000u << 1.2 << 77;
    }
    void appButtonColours()
    {
        QFETCH(QColor, primary);
        QFETCH(QColor, secondary);
        QFETCH(QColor, color);
        QFETCH(bool, disabledLook);
        QFETCH(bool, destructive);
        QFETCH(bool, subtle);
        QFETCH(uint, fillStart);
        QFETCH(uint, text);
        QFETCH(double, borderWidth);
        QFETCH(int, shadowAlpha);
        // The order must match the struct's fields; the fourth is left at its default.
        const AppButtonColors colors =
            appButtonColors({primary, secondary, color, {}, disabledLook, destructive, subtle});
        QCOMPARE(colors.fillStart.rgba(), fillStart);
        QCOMPARE(colors.text.rgba(), text);
        QCOMPARE(colors.borderWidth, borderWidth);
        QCOMPARE(colors.shadow.alpha(), shadowAlpha);
    }

    // Channels are cut to whole numbers after mixing. In the first case red goes from 48 to 48 +
    // 0.4 × 207 = 130.8, kept as 130 (0x82), and alpha from 102 towards 51 gives 81.6, kept as 81.
    // In the second, alpha halfway between 153 and 77 is 115.
    void pressHighlightMixesTowardsWhite()
    {
        // White text: the fill at 40 % mixed 40 % of the way to white at 20 %.
        QCOMPARE(buttonPressHighlight(QColor(0x303CFB), Qt::white), QColor(0x82, 0x8A, 0xFC, 81));
        // Black text: the fill at 60 % mixed halfway to white at 30 %.
        QCOMPARE(buttonPressHighlight(QColor(0xF7FAFC), Qt::black), QColor(0xFB, 0xFC, 0xFD, 115));
    }

    // The flags build up on one look, so each check also shows which state wins over those set
    // before it.
    void iconButtonStates()
    {
        const QColor s(0xA950FB);
        ControlMetrics metrics;
        QCOMPARE(metrics.iconButtonRadius(40), 14.0);
        AppIconButtonLook look{s};
        look.active = true;
        QCOMPARE(appIconButtonColors(look).border, QColor(0xA9, 0x50, 0xFB, 148));
        // Filled overrides the border that active asked for: a faint white replaces the accent.
        look.filled = true;
        QCOMPARE(appIconButtonColors(look).border, QColor(255, 255, 255, 20));
        QCOMPARE(appIconButtonColors(look).fill, s);
        QCOMPARE(appIconButtonColors(look).icon, QColor(Qt::white));
        // Starts over, so that active and filled don't affect the overlay checks.
        look = AppIconButtonLook{s};
        look.hovered = true;
        QCOMPARE(appIconButtonColors(look).overlay, QColor(0xA9, 0x50, 0xFB, 20));
        // Pressed takes precedence over the hover still set and doubles the overlay, from about 8
        // % to 16 %.
        look.pressed = true;
        QCOMPARE(appIconButtonColors(look).overlay, QColor(0xA9, 0x50, 0xFB, 41));
        look.plain = true;
        QCOMPARE(appIconButtonColors(look).fill, QColor(Qt::transparent));
    }

    // Several flags are set at once to fix the precedence: disabled beats hovered, and pressed
    // beats hovered. Pressed keeps the idle colour at 65 % alpha, 166 of 255.
    void textButtonForegroundFeedback_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<bool>("hovered");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("idle") << true << false << false << QColor(0xB0B0CC);
        QTest::newRow("hovered") << true << false << true << QColor(0xF0F0FF);
        QTest::newRow("pressed") << true << true << true << QColor(0xB0, 0xB0, 0xCC, 166);
        QTest::newRow("disabled") << false << false << true << QColor(255, 255, 255, 77);
    }
    void textButtonForegroundFeedback()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, pressed);
        QFETCH(bool, hovered);
        QFETCH(QColor, expected);
        QCOMPARE(textButtonForeground(QColor(0xB0B0CC), QColor(255, 255, 255, 77), enabled, pressed,
                                      hovered, false),
                 expected);
    }

    // Only an accidental directly after a root letter, at the start or after a slash, becomes a
    // sign in a piece of its own. The flat sign is enlarged by 1.3, the sharp is not. In Cm7b5 the
    // b follows a digit, so the chord stays whole.
    void chordSpans_data()
    {
        QTest::addColumn<QString>("chord");
        QTest::addColumn<QStringList>("pieces");
        QTest::addColumn<QList<double>>("sizes");
        const QString sharp(QChar(0x266F));
        const QString flat(QChar(0x266D));
        QTest::newRow("Bb") << u"Bb"_s << QStringList{u"B"_s, flat} << QList<double>{1, 1.3};
        QTest::newRow("F#m7") << u"F#m7"_s << QStringList{u"F"_s, sharp, u"m7"_s}
                              << QList<double>{1, 1, 1};
        QTest::newRow("Ab/Eb") << u"Ab/Eb"_s << QStringList{u"A"_s, flat, u"/"_s, u"E"_s, flat}
                               << QList<double>{1, 1.3, 1, 1, 1.3};
        QTest::newRow("C/G") << u"C/G"_s << QStringList{u"C"_s, u"/"_s, u"G"_s}
                             << QList<double>{1, 1, 1};
        QTest::newRow("Cm7b5") << u"Cm7b5"_s << QStringList{u"Cm7b5"_s} << QList<double>{1};
        QTest::newRow("Hb") << u"Hb"_s << QStringList{u"H"_s, flat} << QList<double>{1, 1.3};
        QTest::newRow("empty") << u""_s << QStringList{} << QList<double>{};
    }
    void chordSpans()
    {
        QFETCH(QString, chord);
        QFETCH(QStringList, pieces);
        QFETCH(QList<double>, sizes);
        QStringList texts;
        QList<double> factors;
        // Qualified, because inside this class the plain name would find the test slot of the same
        // name.
        for (const ChordSpan &span : melodeck::chordSpans(chord)) {
            texts.append(span.text);
            factors.append(span.sizeFactor);
            // The signs used are U+266D and U+266F, far above any letter or slash in the rows, so
            // a single character from U+266D up must be flagged as an accidental and nothing else.
            QCOMPARE(span.accidental, span.text.size() == 1 && span.text.at(0).unicode() >= 0x266D);
        }
        QCOMPARE(texts, pieces);
        QCOMPARE(factors, sizes);
    }

    // Progress is the pulled distance over the trigger, capped at 1. A trigger of 0 yields 0,
    // which avoids dividing by it.
    void refreshIndicator_data()
    {
        QTest::addColumn<double>("pulled");
        QTest::addColumn<double>("trigger");
        QTest::addColumn<double>("progress");
        QTest::newRow("half way") << 56.0 << 112.0 << 0.5;
        QTest::newRow("beyond") << 200.0 << 112.0 << 1.0;
        QTest::newRow("no trigger") << 50.0 << 0.0 << 0.0;
    }
    void refreshIndicator()
    {
        QFETCH(double, pulled);
        QFETCH(double, trigger);
        QFETCH(double, progress);
        QCOMPARE(RefreshIndicator::progress(pulled, trigger), progress);
        // The diameter grows from 34 to 38 with progress: 36 at half way.
        QCOMPARE(RefreshIndicator::diameter(progress), 34 + 4 * progress);
    }

    void appBarTitleAppearsAfter40px()
    {
        ControlMetrics metrics;
        QCOMPARE(metrics.appBarTitleVisible(40), false);
        QCOMPARE(metrics.appBarTitleVisible(41), true);
        QCOMPARE(metrics.appBarTitleVisible(0), false);
        // The sweep starts two widths to the left, at -200 for a width of 100, and passes 0 in the
        // middle of its cycle.
        QCOMPARE(metrics.shimmerOffset(100, 0.5), 0.0);
        QCOMPARE(metrics.shimmerOffset(100, 0), -200.0);
    }
};

// No GUI application is started: colours, rectangles and plain arithmetic work without one.
QTEST_GUILESS_MAIN(ControlMetricsTest)
#include "control_metrics_test.moc"
