/*
 * Checks how a line of lyrics with bracketed chords is broken into rows, where its chords are
 * painted and which areas answer to taps. Source strings go through the real parser. From there
 * rows() runs the layout engine and turns the result into short strings, while chordLine() builds
 * the painted layout whose chord positions, height and tap regions are compared. A measurer with
 * fixed character widths stands in for real fonts, so the expected pixels can be worked out by
 * hand.
 */
#include "fixed_text_measurer.h"

#include "features/chords/song_preview_parser.h"
#include "features/viewer/song_preview_chord_line_layout.h"
#include "features/viewer/song_preview_layout_engine.h"
#include "theme/app_fonts.h"

#include <QtTest>

#include <limits>

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

// 10 px per character for lyrics and chords; chord rows 28 px high.
TextStyle lyricStyle()
{
    // 20 × 1.4 gives the 28 px text rows that the height test counts.
    TextStyle style;
    style.size = 20;
    style.lineHeight = 1.4;
    return style;
}

TextStyle chordStyle()
{
    TextStyle style;
    style.size = 20;
    style.lineHeight = 1.2;
    return style;
}

// The callback answers false to every string, so the result of a parse depends on the source
// alone.
PreviewLine parse(const QString &source)
{
    return SongPreviewParser([](const QString &) { return false; }).parseLine(source);
}

// Rows as "text@start[chords]".
QStringList rows(const QString &source, qreal width,
                 PreviewTextAlign align = PreviewTextAlign::left)
{
    // Built once and kept for the whole run, so it outlives the engine that is handed it on each
    // call.
    static const FixedTextMeasurer measurer;
    const PreviewLaidOutLine laid = SongPreviewLayoutEngine(measurer).layoutLine(
        chordStyle(), parse(source), lyricStyle(), align, Qt::LeftToRight, width);
    QStringList out;
    for (const PreviewVisualLine &row : laid.visualLines) {
        QStringList chords;
        for (const PreviewChordAnchor &anchor : row.anchors)
            chords.append(anchor.chord);
        // startOffset counts characters of the parsed text, without the bracketed chords: in "aa
        // bb[D]" the second row starts at 3. A final "-" marks a row whose text is not shown.
        out.append(row.text + u'@' + QString::number(row.startOffset) + u'[' + chords.join(u',') +
                   u']' + (row.showsText ? QString() : u"-"_s));
    }
    return out;
}

SongPreviewChordLineLayout chordLine(const QString &source, qreal width,
                                     PreviewTextAlign align = PreviewTextAlign::left)
{
    static const FixedTextMeasurer measurer;
    const PreviewLine line = parse(source);
    return SongPreviewChordLineLayout::build(line.text, line.anchors, lyricStyle(), chordStyle(),
                                             align, line.type, Qt::LeftToRight, width, measurer);
}

// Flattens all rows into one list, top row first, so the result does not tell which row a chord
// stands on.
QList<qreal> chordLefts(const SongPreviewChordLineLayout &layout)
{
    QList<qreal> lefts;
    for (const PaintedVisualLine &row : layout.rows()) {
        for (const PositionedChord &chord : row.chords)
            lefts.append(chord.topLeft.x());
    }
    return lefts;
}

} // namespace

class TestSongPreviewLayout : public QObject
{
    Q_OBJECT

private slots:
    void wrapping_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<qreal>("width");
        QTest::addColumn<QStringList>("expected");
        const qreal inf = std::numeric_limits<qreal>::infinity();
        const qreal nan = std::numeric_limits<qreal>::quiet_NaN();
        // A width that is zero, negative or not finite turns wrapping off, so the 80 px text comes
        // back as one row.
        const QStringList whole{u"aa bb cc@0[G]"_s};
        QTest::newRow("zero width") << u"aa [G]bb cc"_s << 0.0 << whole;
        QTest::newRow("negative width") << u"aa [G]bb cc"_s << -1.0 << whole;
        QTest::newRow("infinite width") << u"aa [G]bb cc"_s << inf << whole;
        QTest::newRow("nan width") << u"aa [G]bb cc"_s << nan << whole;
        // Spaces without a chord give no row at all, unlike the empty text of "[]" in the last
        // case, which gives one.
        QTest::newRow("blank") << u"  "_s << 50.0 << QStringList();
        QTest::newRow("chords only never wrap")
            << u"[Am] [F] [C] [G]"_s << 30.0 << QStringList({u"           @0[Am,F,C,G]-"_s});
        // "aa bb " measures 60 px with its last space, yet it fits in 50: the space at the break
        // stays on the row but does not count towards its width.
        QTest::newRow("breaks after spaces")
            << u"aa bb cc"_s << 50.0 << QStringList({u"aa bb @0[]"_s, u"cc@6[]"_s});
        QTest::newRow("over-wide word cut by characters")
            << u"abcdefghij"_s << 45.0 << QStringList({u"abcd@0[]"_s, u"efgh@4[]"_s, u"ij@8[]"_s});
        // A row takes at least one character even if none fits; otherwise the breaking would never
        // advance.
        QTest::newRow("one character wider than the row")
            << u"ab"_s << 5.0 << QStringList({u"a@0[]"_s, u"b@1[]"_s});
        // The text has three spaces at offsets 4 to 6. The first ends the upper row, the second is
        // dropped, and the third stays because Gsus is anchored to it.
        QTest::newRow("leading spaces dropped, chorded space kept")
            << u"[C]aaaa  [Gsus] bb"_s << 40.0 << QStringList({u"aaaa @0[C]"_s, u" bb@6[Gsus]"_s});
        QTest::newRow("chord after the last character on the last row")
            << u"aa bb[D]"_s << 30.0 << QStringList({u"aa @0[]"_s, u"bb@3[D]"_s});
        // On one row Dsus4 would start at 60 and end at 110, past the 80 px. Breaking before "bb"
        // instead puts it at 30 to 80, which just fits.
        QTest::newRow("refused chord takes the word before along")
            << u"aa [G]bb [Dsus4]cc dd"_s << 80.0
            << QStringList({u"aa @0[]"_s, u"bb cc dd@3[G,Dsus4]"_s});
        // The 90 px chord starting at 30 overruns the 60 px row, but only the lyrics decide the
        // break here.
        QTest::newRow("centred rows follow the text layout, chords ignored")
            << u"aa [Dsus4add9]bb cc"_s << 60.0
            << QStringList({u"aa bb @0[Dsus4add9]"_s, u"cc@6[]"_s});
        QTest::newRow("empty lyrics text gives one empty row")
            << u"[]"_s << 50.0 << QStringList({u"@0[]"_s});
    }

    void wrapping()
    {
        QFETCH(QString, source);
        QFETCH(qreal, width);
        QFETCH(QStringList, expected);
        // The alignment comes from the row's name: a case is centred only if its tag starts with
        // "centred", so renaming one can change what it tests.
        const PreviewTextAlign align =
            QString::fromLatin1(QTest::currentDataTag()).startsWith(u"centred")
                ? PreviewTextAlign::center
                : PreviewTextAlign::left;
        QCOMPARE(rows(source, width, align), expected);
    }

    void chordsAtOneOffsetStandTenApart()
    {
        // C is 10 px wide and the gap is 10, so G moves from 0 to 20.
        QCOMPARE(chordLefts(chordLine(u"[C][G]Wide"_s, 300)), QList<qreal>({0, 20}));
    }

    void crowdedRowShiftsLeftButNotPastZero()
    {
        ChordRowPlacement placement =
            SongPreviewChordLineLayout::resolveChordLayout({{280, 30}, {290, 30}}, 300);
        QCOMPARE(placement.lefts, QList<qreal>({230, 270}));
        QCOMPARE(placement.shift, -40.0);
        // Pairs are the wanted left edge and the width. The second chord is pushed to 200 + 10 =
        // 210 and ends at 410, beyond the 300 px, but the first already stands at 0 and nothing
        // may move further left.
        placement = SongPreviewChordLineLayout::resolveChordLayout({{0, 200}, {0, 200}}, 300);
        QCOMPARE(placement.lefts, QList<qreal>({0, 210}));
        QCOMPARE(placement.shift, 0.0);
    }

    void chordOnlyBlockFollowsAlignment_data()
    {
        QTest::addColumn<int>("align");
        QTest::addColumn<QList<qreal>>("expected");
        QTest::newRow("left") << int(PreviewTextAlign::left) << QList<qreal>({0, 30});
        QTest::newRow("centre") << int(PreviewTextAlign::center) << QList<qreal>({40, 70});
        QTest::newRow("right") << int(PreviewTextAlign::right) << QList<qreal>({80, 110});
    }

    void chordOnlyBlockFollowsAlignment()
    {
        QFETCH(int, align);
        QFETCH(QList<qreal>, expected);
        const SongPreviewChordLineLayout layout =
            chordLine(u"[Am]      [F]"_s, 120, PreviewTextAlign(align));
        // The block is Am at 20 px, a 10 px gap and F at 10 px, 40 px in all, however many spaces
        // the source has. In 120 px that leaves 80: half of it goes before the block when centred,
        // all of it when right-aligned.
        QCOMPARE(chordLefts(layout), expected);
        QCOMPARE(layout.rows().constFirst().showsText, false);
        QCOMPARE(layout.totalHeight(), 28.0);
    }

    // The second row, "cc", has no chord but still takes up the height of a chord row.
    void heightCountsChordRowAndText()
    {
        // Two rows of 28 px chords over 28 px text.
        QCOMPARE(chordLine(u"aa [G]bb cc"_s, 50).totalHeight(), 112.0);
    }

    void accidentalPartsMakeTheRunsWidth()
    {
        const ChordRun run =
            ChordRun::build(u"E\u266Dm"_s, chordStyle(), Qt::LeftToRight, FixedTextMeasurer());
        QCOMPARE(run.parts.size(), 3);
        QVERIFY(run.parts.at(1).isAccidental);
        QCOMPARE(run.parts.at(1).style.family, AppFonts::symbols());
        QCOMPARE(run.parts.at(1).style.size, 26.0);
        qreal sum = 0;
        for (const ChordRunPart &part : run.parts)
            sum += part.width;
        // QCOMPARE compares floating-point values with a tolerance, so rounding in the sum does no
        // harm.
        QCOMPARE(sum, run.width);
        // E and m at 10 px, the flat at 1.3 times the size: 13 px, not the plain text's 30.
        QCOMPARE(run.width, 33.0);
        const ChordRun plain =
            ChordRun::build(u"Em"_s, chordStyle(), Qt::LeftToRight, FixedTextMeasurer());
        QCOMPARE(plain.parts.size(), 1);
        QVERIFY(!plain.parts.first().isAccidental);
    }

    void tapRegionsMeetHalfway()
    {
        // C covers 0 to 10 and G 20 to 30, so the border lies at 15. The last region runs 8 px
        // past its chord, to 38, which makes it 23 wide.
        const QList<ChordHitRegion> regions = chordLine(u"[C]ab[G]cd"_s, 300).hitRegions();
        QCOMPARE(regions.size(), 2);
        QCOMPARE(regions.at(0).rect, QRectF(0, 0, 15, 28));
        QCOMPARE(regions.at(1).rect, QRectF(15, 0, 23, 28));
        QCOMPARE(regions.at(1).sequenceIndex, 1);
        QCOMPARE(regions.at(1).chord, u"G"_s);
    }
};

// No application object is created, so tests added here cannot rely on an event loop or on real
// fonts.
QTEST_APPLESS_MAIN(TestSongPreviewLayout)
#include "test_song_preview_layout.moc"
