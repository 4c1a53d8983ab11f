/*
 * Checks the viewer's rules as plain functions, without a window, a service or a clock. Nearly
 * every test is a table: the _data slot lists inputs with their expected results, and the slot of
 * the same name fetches one row and compares it with what the function returns. The rows sit on
 * the edges, just inside and just outside a limit, so a changed limit or rounding shows up as one
 * named row. The tests share no state and can run in any order.
 */
#include "../chords/chord_test_catalog.h"
#include "features/viewer/preview_key_command.h"
#include "features/viewer/song_info_content.h"
#include "features/viewer/song_preview_hooks.h"
#include "features/viewer/song_preview_metadata.h"
#include "features/viewer/song_preview_overlay_card.h"
#include "features/viewer/song_swipe_rules.h"
#include "features/viewer/song_zoom_rules.h"
#include "features/viewer/tools_panel_form.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using namespace melodeck;

// Let the test tables carry these types as columns. The macro has to stand outside any namespace,
// which is why the names are written in full.
Q_DECLARE_METATYPE(melodeck::ToolsPanelForm)
Q_DECLARE_METATYPE(melodeck::PreviewKeyCommand)
Q_DECLARE_METATYPE(melodeck::PerformanceNavDirection)

// The viewer's pure rules: panel forms, swipe resistance, zoom sizes, keys, the overlay
// card and the metadata line.
class TestViewerRules : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The widths sit on both sides of the two limits, 600/601 and 1199/1200. The performance view
    // differs from the route at both ends: a dialog instead of the bottom panel, and never the
    // wide form.
    void toolsPanelForm_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<ToolsPanelForm>("route");
        QTest::addColumn<ToolsPanelForm>("performance");
        QTest::addColumn<double>("buttonWidth");
        QTest::newRow("phone edge")
            << 600.0 << ToolsPanelForm::bottom << ToolsPanelForm::dialog << 56.0;
        QTest::newRow("tablet start")
            << 601.0 << ToolsPanelForm::tablet << ToolsPanelForm::tablet << 64.0;
        QTest::newRow("tablet end")
            << 1199.0 << ToolsPanelForm::tablet << ToolsPanelForm::tablet << 64.0;
        QTest::newRow("wide") << 1200.0 << ToolsPanelForm::wide << ToolsPanelForm::tablet << 64.0;
    }
    void toolsPanelForm()
    {
        QFETCH(double, width);
        QFETCH(ToolsPanelForm, route);
        QFETCH(ToolsPanelForm, performance);
        QFETCH(double, buttonWidth);
        // Qualified, because inside this class the plain name means the test slot and hides the
        // function.
        QCOMPARE(melodeck::toolsPanelForm(width, SongPreviewHostMode::route), route);
        // A pane follows the same widths as a route, so both share one expected column.
        QCOMPARE(melodeck::toolsPanelForm(width, SongPreviewHostMode::pane), route);
        QCOMPARE(melodeck::toolsPanelForm(width, SongPreviewHostMode::performance), performance);
        QCOMPARE(toolbarToolButtonWidth(width), buttonWidth);
    }

    // A tap counts for a tool button up to 8 px outside it; a button that is not laid out
    // (an empty rectangle) is never hit.
    void switchTargetHits_data()
    {
        QTest::addColumn<QPointF>("tap");
        QTest::addColumn<int>("hit");
        QTest::newRow("inside") << QPointF(120, 520) << 0;
        // The first button covers x 100 to 156 and y 500 to 548. So 492 is exactly 8 px above it
        // and 491 is 9.
        QTest::newRow("8 px above") << QPointF(120, 492) << 0;
        QTest::newRow("9 px above") << QPointF(120, 491) << -1;
        QTest::newRow("8 px left") << QPointF(92, 520) << 0;
        QTest::newRow("7 px right") << QPointF(163, 520) << 0;
        QTest::newRow("9 px right") << QPointF(165, 520) << -1;
        // Expects 2 and not 1: the button without a layout keeps its place in the list, so the
        // result still matches the caller's order.
        QTest::newRow("the next button") << QPointF(200, 544) << 2;
        // An empty rectangle grown by 8 px would reach from -8 to 8 and contain (4, 4). It
        // therefore has to be skipped before any margin is added.
        QTest::newRow("where the hidden button would be") << QPointF(4, 4) << -1;
    }
    void switchTargetHits()
    {
        QFETCH(QPointF, tap);
        QFETCH(int, hit);
        const QList<QRectF> targets{{100, 500, 56, 48}, {}, {180, 500, 56, 48}};
        // No hit is an empty optional, written as -1 in the table.
        QCOMPARE(toolsSwitchTargetHit(targets, tap).value_or(-1), hit);
    }

    void swipeResistance_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("threshold");
        QTest::addColumn<double>("largestNavigable");
        QTest::addColumn<double>("largestBlocked");
        // The rows fit shares of the width with limits. The threshold is 18% kept between 72 and
        // 120: 500 gives 90, 1000 would give 180 and stops at 120, 300 would give 54 and is raised
        // to 72. The largest offset is 8% up to 54 with a song on that side, and 5% up to 30
        // without one.
        QTest::newRow("1000") << 1000.0 << 120.0 << 54.0 << 30.0;
        QTest::newRow("500") << 500.0 << 90.0 << 40.0 << 25.0;
        QTest::newRow("300") << 300.0 << 72.0 << 24.0 << 15.0;
    }
    void swipeResistance()
    {
        QFETCH(double, width);
        QFETCH(double, threshold);
        QFETCH(double, largestNavigable);
        QFETCH(double, largestBlocked);
        QCOMPARE(performanceSongSwipeThreshold(width), threshold);
        QCOMPARE(performanceSongResistedOffset(0, true, width), 0.0);
        // Far drags approach the limit and never pass it, in either direction.
        const double far = performanceSongResistedOffset(100000, true, width);
        // Checks both sides of the limit: the offset must not pass it, yet must come within 0.01
        // of it, so a resistance that levels off too early fails as well.
        QVERIFY(far <= largestNavigable && far > largestNavigable - 0.01);
        QCOMPARE(performanceSongResistedOffset(-100000, true, width), -far);
        QVERIFY(performanceSongResistedOffset(100000, false, width) <= largestBlocked);
        // Towards a side without a song the content moves less.
        QVERIFY(performanceSongResistedOffset(threshold, false, width) <
                performanceSongResistedOffset(threshold, true, width));
    }

    void swipeIndicator_data()
    {
        QTest::addColumn<bool>("navigable");
        QTest::addColumn<double>("progress");
        QTest::addColumn<double>("opacity");
        // No drag shows nothing at all, while half the threshold already gives 0.75, so opacity
        // does not simply equal progress.
        QTest::newRow("none") << true << 0.0 << 0.0;
        QTest::newRow("half way") << true << 0.5 << 0.75;
        QTest::newRow("past threshold") << true << 3.0 << 1.0;
        // Without a song on that side the indicator stays dim at 0.42, however far the drag goes.
        QTest::newRow("no song that way") << false << 3.0 << 0.42;
    }
    void swipeIndicator()
    {
        QFETCH(bool, navigable);
        QFETCH(double, progress);
        QFETCH(double, opacity);
        QCOMPARE(performanceSwipeIndicatorOpacity(navigable, progress), opacity);
    }

    void canNavigate_data()
    {
        QTest::addColumn<PerformanceNavDirection>("direction");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("expected");
        QTest::newRow("previous from first")
            << PerformanceNavDirection::previous << 0 << 3 << false;
        QTest::newRow("previous from second")
            << PerformanceNavDirection::previous << 1 << 3 << true;
        QTest::newRow("next from last") << PerformanceNavDirection::next << 2 << 3 << false;
        // Index -1 stands for a song outside the list. A plain check of index + 1 < count would
        // allow it, as 0 < 3, so it has to be refused on its own.
        QTest::newRow("next outside context") << PerformanceNavDirection::next << -1 << 3 << false;
        QTest::newRow("next alone") << PerformanceNavDirection::next << 0 << 1 << false;
    }
    void canNavigate()
    {
        QFETCH(PerformanceNavDirection, direction);
        QFETCH(int, index);
        QFETCH(int, count);
        QFETCH(bool, expected);
        QCOMPARE(canNavigatePerformanceSong(direction, index, count), expected);
    }

    void pinchSizes_data()
    {
        QTest::addColumn<bool>("diagrams");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::addColumn<double>("size");
        QTest::addColumn<QString>("label");
        // The size grows with the distance between the fingers: 18 * 150 / 100 = 27.
        QTest::newRow("text apart") << false << 18.0 << 100.0 << 150.0 << 27.0 << u"Text size 27"_s;
        // 18 * 20 / 100 would be 3.6, so the lower limit for text, 12, applies.
        QTest::newRow("text together")
            << false << 18.0 << 100.0 << 20.0 << 12.0 << u"Text size 12"_s;
        // Diagrams share the text's scale, where 18 means 100%. 18 * 250 / 100 = 45 is held at 36,
        // shown as 200%.
        QTest::newRow("diagrams clamped")
            << true << 18.0 << 100.0 << 250.0 << 36.0 << u"Diagrams 200%"_s;
        // 18 * 10 / 100 = 1.8 is raised to 9, which is 50%. Diagrams may thus go below the
        // smallest text size of 12.
        QTest::newRow("diagrams smallest")
            << true << 18.0 << 100.0 << 10.0 << 9.0 << u"Diagrams 50%"_s;
    }
    void pinchSizes()
    {
        QFETCH(bool, diagrams);
        QFETCH(double, start);
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(double, size);
        QFETCH(QString, label);
        QCOMPARE(pinchZoomSize(diagrams, start, from, to), size);
        // Built from the expected size and not from the computed one, so a wrong size and a wrong
        // label fail separately.
        QCOMPARE(zoomLabelText(diagrams, size), label);
    }

    void zoomLabelRebuildsOnWholeNumbers()
    {
        // 18.2 and 18.4 both round to 18, so the label stays. 18.6 rounds to 19 and needs a new
        // one.
        QVERIFY(!zoomLabelNumberChanges(false, 18.2, 18.4));
        QVERIFY(zoomLabelNumberChanges(false, 18.4, 18.6));
        // One percent of diagram zoom is 0.18 on the shared scale.
        QVERIFY(!zoomLabelNumberChanges(true, 18.0, 18.05));
        // 18.2 / 18 is about 101.1%, so the number goes from 100 to 101, whereas 18.05 is about
        // 100.3% and still reads 100.
        QVERIFY(zoomLabelNumberChanges(true, 18.0, 18.2));
    }

    void keyCommands_data()
    {
        QTest::addColumn<int>("key");
        // Carried as a plain int and turned back into modifier flags at the call.
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("performance");
        QTest::addColumn<PreviewKeyCommand>("command");
        const int ctrl = Qt::ControlModifier;
        QTest::newRow("ctrl plus")
            << int(Qt::Key_Plus) << ctrl << u"+"_s << false << PreviewKeyCommand::largerText;
        // On many keyboards plus shares a key with equals, so Ctrl with that key enlarges the text
        // without Shift as well.
        QTest::newRow("ctrl equals")
            << int(Qt::Key_Equal) << ctrl << u"="_s << false << PreviewKeyCommand::largerText;
        // The keypad flag only tells where the key sits and must not count as an extra modifier.
        QTest::newRow("ctrl keypad plus") << int(Qt::Key_Plus) << int(ctrl | Qt::KeypadModifier)
                                          << u"+"_s << false << PreviewKeyCommand::largerText;
        QTest::newRow("ctrl minus")
            << int(Qt::Key_Minus) << ctrl << u"-"_s << false << PreviewKeyCommand::smallerText;
        QTest::newRow("meta plus is not control") << int(Qt::Key_Plus) << int(Qt::MetaModifier)
                                                  << u"+"_s << false << PreviewKeyCommand::none;
        // Ctrl has to be the only real modifier; together with Alt the key is left alone.
        QTest::newRow("alt ctrl plus") << int(Qt::Key_Plus) << int(ctrl | Qt::AltModifier) << u"+"_s
                                       << false << PreviewKeyCommand::none;
        QTest::newRow("plain plus")
            << int(Qt::Key_Plus) << 0 << u"+"_s << false << PreviewKeyCommand::none;
        QTest::newRow("right in performance")
            << int(Qt::Key_Right) << 0 << QString() << true << PreviewKeyCommand::nextSong;
        QTest::newRow("left in performance")
            << int(Qt::Key_Left) << 0 << QString() << true << PreviewKeyCommand::previousSong;
        // The arrows change songs in the performance view only. In a route the same key gives no
        // command.
        QTest::newRow("right in a route")
            << int(Qt::Key_Right) << 0 << QString() << false << PreviewKeyCommand::none;
        // An arrow with Shift or Alt held is no song change, even in the performance view.
        QTest::newRow("shift right") << int(Qt::Key_Right) << int(Qt::ShiftModifier) << QString()
                                     << true << PreviewKeyCommand::none;
        QTest::newRow("alt right") << int(Qt::Key_Right) << int(Qt::AltModifier) << QString()
                                   << true << PreviewKeyCommand::none;
    }
    void keyCommands()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(bool, performance);
        QFETCH(PreviewKeyCommand, command);
        QCOMPARE(previewKeyCommand(key, Qt::KeyboardModifiers(modifiers), text, performance),
                 command);
    }

    void overlayCard_data()
    {
        QTest::addColumn<QSizeF>("space");
        QTest::addColumn<bool>("fullscreen");
        QTest::addColumn<bool>("sidePanel");
        QTest::addColumn<QSizeF>("card");
        // The height is 900 - 32 = 868 and the width follows from the card's proportion of 0.78:
        // 868 * 0.78 = 677.04.
        QTest::newRow("desktop") << QSizeF(1400, 900) << false << false << QSizeF(677.04, 868);
        // The side panel adds 380 to the width and leaves the height alone: 677.04 + 380 =
        // 1057.04.
        QTest::newRow("side panel") << QSizeF(1400, 900) << false << true << QSizeF(1057.04, 868);
        // Full screen drops the proportion and takes the width less 48: 1400 - 48 = 1352.
        QTest::newRow("full screen") << QSizeF(1400, 900) << true << false << QSizeF(1352, 868);
        // Here the width is the limit: 500 - 48 = 452, and the height is derived from it, 452 /
        // 0.78, or about 579.5.
        QTest::newRow("tall narrow")
            << QSizeF(500, 1300) << false << false << QSizeF(452, 452 / 0.78);
        // With no room for the extra 380, the side panel changes nothing and the card keeps the
        // size of the row above.
        QTest::newRow("narrow side panel")
            << QSizeF(500, 1300) << false << true << QSizeF(452, 452 / 0.78);
        // In a space this small the margins are given up and the card fills all of it.
        QTest::newRow("smaller than the limits")
            << QSizeF(300, 400) << false << false << QSizeF(300, 400);
    }
    void overlayCard()
    {
        QFETCH(QSizeF, space);
        QFETCH(bool, fullscreen);
        QFETCH(bool, sidePanel);
        QFETCH(QSizeF, card);
        const QSizeF size = songPreviewOverlayCardSize(space, fullscreen, sidePanel);
        // Compared with a tolerance, since sizes such as 452 / 0.78 have no exact decimal value.
        // The message prints the size actually returned.
        QVERIFY2(qAbs(size.width() - card.width()) < 0.01 &&
                     qAbs(size.height() - card.height()) < 0.01,
                 qPrintable(u"%1 x %2"_s.arg(size.width()).arg(size.height())));
    }

    void metadata()
    {
        QCOMPARE(formatTransposeSteps(0), u"0"_s);
        // A plus sign is written out for steps up, while 0 carries no sign.
        QCOMPARE(formatTransposeSteps(3), u"+3"_s);
        QCOMPARE(formatTransposeSteps(-2), u"-2"_s);
        // Late evening in UTC: turned into local time in a zone ahead of UTC this could become
        // 6.3., but the day is taken as the value states it. Day and month have no leading zeros.
        QCOMPARE(formatPreviewDate(QDateTime(QDate(2024, 3, 5), QTime(23, 30), Qt::UTC)),
                 u"5.3.2024"_s);
        QCOMPARE(previewToneRangeLabel(u" A3 "_s, u"E5"_s), u"Range A3-E5"_s);
        QCOMPARE(previewToneRangeLabel(u"A3"_s, std::nullopt), u"Range A3"_s);
        // A blank lowest tone gives no label at all, rather than "Range" with nothing after it.
        QCOMPARE(previewToneRangeLabel(u"  "_s, std::nullopt), std::nullopt);
        QCOMPARE(previewSubtitleText(previewKeyPart(u"G"_s, {}), u"Range A3"_s),
                 u"Key G • Range A3"_s);
        // Without a key the date of the last update takes its place.
        QCOMPARE(previewKeyPart(QString(), QDateTime(QDate(2024, 3, 5), QTime(1, 0))),
                 u"Updated 5.3.2024"_s);
    }

    void infoTagsLabel()
    {
        // Tags are trimmed and blank ones dropped before joining, so no stray commas appear.
        QCOMPARE(songInfoTagsLabel({u" Hymn "_s, u""_s, u"  "_s, u"Live"_s}), u"Hymn, Live"_s);
        // When only blanks remain the result is no value and not an empty text, so the caller can
        // leave the row out.
        QCOMPARE(songInfoTagsLabel({u" "_s, u""_s}), std::nullopt);
    }

    void infoContent_data()
    {
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("effective");
        QTest::addColumn<QString>("label");
        QTest::newRow("not transposed") << 0 << u"G"_s << QString();
        // From G three semitones down is E, and two up is A.
        QTest::newRow("down") << -3 << u"E"_s << u"-3"_s;
        QTest::newRow("up") << 2 << u"A"_s << u"+2"_s;
    }
    void infoContent()
    {
        QFETCH(int, steps);
        QFETCH(QString, effective);
        QFETCH(QString, label);
        SongResponse::Fields fields;
        fields.id = 4;
        fields.title = u"Grace"_s;
        fields.originalKey = u"G"_s;
        // The song has tags, but only blank ones, which must count as none.
        fields.tags = {u" "_s, u""_s};
        const ChordRendering rendering(test::assetParser());
        const QVariantMap info =
            songInfoContent(SongResponse(fields), steps, rendering, {}, std::nullopt, u"en"_s);
        // The stored key stays G in every row; only the effective key follows the steps.
        QCOMPARE(info.value(u"storedKey"_s).toString(), u"G"_s);
        QCOMPARE(info.value(u"effectiveKey"_s).toString(), effective);
        // Empty at 0 steps, although formatTransposeSteps writes "0" there: an untransposed song
        // shows no label.
        QCOMPARE(info.value(u"transposeLabel"_s).toString(), label);
        QStringList labels;
        QString owner;
        // Walks all sections, so the checks below do not depend on which section holds a row.
        for (const QVariant &section : info.value(u"sections"_s).toList()) {
            for (const QVariant &row : section.toMap().value(u"rows"_s).toList()) {
                labels.append(row.toMap().value(u"label"_s).toString());
                if (row.toMap().value(u"kind"_s) == u"organization"_s)
                    owner = row.toMap().value(u"value"_s).toString();
            }
        }
        // No organization is set in the fields, and the song is then shown as personal.
        QCOMPARE(owner, u"Personal"_s);
        QVERIFY(!labels.contains(u"Tags"_s));
        // The row is kept even though no such time is supplied here, unlike the tags row, which
        // disappears when it has nothing to show.
        QVERIFY(labels.contains(u"Last opened"_s));
    }

    void shareChordScales_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<double>("scale");
        // Each level adds 0.18 to 0.9: level 3 gives 0.9 + 3 * 0.18 = 1.44.
        QTest::newRow("0") << 0 << 0.9;
        QTest::newRow("1") << 1 << 1.08;
        QTest::newRow("2") << 2 << 1.26;
        QTest::newRow("3") << 3 << 1.44;
        // A level outside 0 to 3 falls back to the scale of level 1, not to the nearest end.
        QTest::newRow("other") << 7 << 1.08;
    }
    void shareChordScales()
    {
        QFETCH(int, level);
        QFETCH(double, scale);
        QCOMPARE(shareChordScale(level), scale);
    }
};

// No window is opened, so a core application is enough and the test runs without a display.
QTEST_GUILESS_MAIN(TestViewerRules)
#include "test_viewer_rules.moc"
