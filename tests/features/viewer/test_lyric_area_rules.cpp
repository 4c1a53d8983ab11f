/*
 * Checks the rules behind the lyric area without a window: chord sizes, colours, what a line
 * shows, estimated heights, the column split and the diagram focus. Small builders make lines,
 * sections and states, which pass through LyricRenderOptions into buildLyricLine or
 * LyricsHeightEstimator. Heights rest on FixedTextMeasurer, so the expected numbers follow from
 * character counts and font sizes, not from installed fonts.
 */
#include "../chords/chord_test_catalog.h"
#include "fixed_text_measurer.h"

#include "features/viewer/lyric_colors.h"
#include "features/viewer/lyric_render_line.h"
#include "features/viewer/lyrics_height_estimator.h"
#include "features/viewer/song_chord_diagram_focus.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

PreviewLine lyricLine(const QString &text, QList<PreviewChordAnchor> anchors = {})
{
    return PreviewLine{text, PreviewLineType::lyrics, std::move(anchors)};
}

// Both offsets start out equal, so a shown offset that differs from the one given here was set by
// buildLyricLine.
PreviewChordAnchor chordAt(int offset, int index, const QString &chord)
{
    PreviewChordAnchor anchor;
    anchor.offset = offset;
    anchor.sourceOffset = offset;
    anchor.chordIndex = index;
    anchor.chord = chord;
    return anchor;
}

// A titled section of `lines` lines of "La la" under a C chord.
PreviewSection section(int lines, bool chorus = false)
{
    // The five characters of "La la" measure 50 px at size 20, which is what the wrapping case in
    // heights() relies on.
    PreviewSection result;
    result.title = chorus ? u"CHORUS"_s : u"VERSE"_s;
    result.isChorus = chorus;
    for (int i = 0; i < lines; ++i)
        result.lines.append(lyricLine(u"La la"_s, {chordAt(0, 0, u"C"_s)}));
    return result;
}

// Leaves the other settings at their defaults, so an expected height depends on the font size and
// on whatever default the state carries.
SongPreviewState stateAt(double fontSize)
{
    SongPreviewState state;
    state.fontSize = fontSize;
    return state;
}

} // namespace

// Qt Test runs a slot once for each row added by the slot of the same name ending in _data, so the
// two must fetch and declare matching column names and types.
class TestLyricAreaRules : public QObject
{
    Q_OBJECT

private slots:
    // At font size 20 the factors are 0.9 for level 0 and 1.44 for level 3. Level 7 gets 1.08, the
    // factor of level 1, so a stray value still yields a usable size.
    void chordSizes_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<double>("size");
        QTest::newRow("level 0") << 0 << 18.0;
        QTest::newRow("level 3") << 3 << 28.8;
        QTest::newRow("unknown level counts as 1") << 7 << 21.6;
    }
    void chordSizes()
    {
        QFETCH(int, level);
        QFETCH(double, size);
        QCOMPARE(chordSizeForLevel(20, level), size);
    }

    // Out-of-range settings are held to a limit: opacity 0.1 comes out as 0.35, and hue 400 looks
    // the same as 360. Opacity 0.6 passes through unchanged.
    void colours()
    {
        SongPreviewState state;
        state.chordOpacity = 0.1;
        QVERIFY(qAbs(chordColorForState(state).alphaF() - 0.35f) < 0.001f);
        state.chordColorIsWhite = false;
        state.chordColorHue = 400;
        state.chordOpacity = 0.6;
        const QColor chord = chordColorForState(state);
        QCOMPARE(chord.hsvHue(), chordColorForHue(360).hsvHue());
        QCOMPARE(chord.alphaF(), 0.6f);
        QCOMPARE(chordColorForHue(120).hsvSaturationF(), 0.68f);
        // The second argument raises the opacity in both modes, from 0.85 to 1 normally and from
        // 0.22 to 0.32 when dimmed. The tolerance allows for QColor storing its channels as 16-bit
        // integers.
        QVERIFY(qAbs(lyricColorForState(state, false).alphaF() - 0.85f) < 0.001f);
        QCOMPARE(lyricColorForState(state, true).alphaF(), 1.0f);
        state.dimLyrics = true;
        QVERIFY(qAbs(lyricColorForState(state, false).alphaF() - 0.22f) < 0.001f);
        QVERIFY(qAbs(lyricColorForState(state, true).alphaF() - 0.32f) < 0.001f);
    }

    // The three switches are crossed with the expected kind, text and chord offsets. Kinds travel
    // as int, so the enum need not be known to the meta-type system.
    void lines_data()
    {
        QTest::addColumn<bool>("showLyrics");
        QTest::addColumn<bool>("showChords");
        QTest::addColumn<bool>("withChords");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("offsets");
        const auto chords = int(LyricRenderLine::chords);
        const auto none = int(LyricRenderLine::none);
        const auto plain = int(LyricRenderLine::plain);
        QTest::newRow("chords over lyrics")
            << true << true << true << chords << u"Amazing grace"_s << QList<int>{0, 8};
        // With the lyrics hidden, the source offsets 0 and 8 no longer apply: the chords move to 0
        // and 3 over a text of five spaces.
        QTest::newRow("chords alone, 3 apart")
            << false << true << true << chords << u"     "_s << QList<int>{0, 3};
        // Differs from the row above only in having no chords, which turns the line's kind from
        // chords to none.
        QTest::newRow("no chords and no lyrics to show")
            << false << true << false << none << QString() << QList<int>{};
        QTest::newRow("chords hidden")
            << true << false << true << plain << u"Amazing grace"_s << QList<int>{};
        QTest::newRow("both hidden") << false << false << true << none << QString() << QList<int>{};
    }
    void lines()
    {
        QFETCH(bool, showLyrics);
        QFETCH(bool, showChords);
        QFETCH(bool, withChords);
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(QList<int>, offsets);
        SongPreviewState state;
        state.showLyrics = showLyrics;
        state.showChords = showChords;
        // The parser comes from assetParser(), and the key G goes in beside the state because the
        // spelling of chords depends on the key, as the transposing test below shows.
        const LyricRenderOptions options =
            LyricRenderOptions::from(state, ChordRendering(assetParser()), ChordNotation(), u"G"_s);
        const PreviewLine line = lyricLine(
            u"Amazing grace"_s, withChords ? QList{chordAt(0, 0, u"G"_s), chordAt(8, 1, u"C"_s)}
                                           : QList<PreviewChordAnchor>{});
        const LyricRenderLine shown = buildLyricLine(line, options);
        QCOMPARE(int(shown.kind), kind);
        QCOMPARE(shown.text, text);
        // Only the offsets are gathered, so a failure prints two short lists instead of whole
        // anchors.
        QList<int> shownOffsets;
        for (const PreviewChordAnchor &anchor : shown.anchors)
            shownOffsets.append(anchor.offset);
        QCOMPARE(shownOffsets, offsets);
        // A blank line keeps its height whatever is hidden.
        QCOMPARE(int(buildLyricLine(PreviewLine{}, options).kind), int(LyricRenderLine::blank));
    }

    // Follows one chord through both steps: C up 3 could be D sharp or E flat, and the transposed
    // key decides between them. Uppercasing is switched on too, to show that it reaches the lyric
    // but not the chord.
    void shownChordsAreTransposedAndSpelledFromTheKey()
    {
        SongPreviewState state;
        state.transposeSteps = 3;
        state.uppercaseLyrics = true;
        const ChordRendering chords(assetParser());
        // F up 3 is A flat: flats.
        const LyricRenderOptions options =
            LyricRenderOptions::from(state, chords, ChordNotation(), u"F"_s);
        QCOMPARE(options.preferFlats, true);
        const LyricRenderLine shown =
            buildLyricLine(lyricLine(u"la"_s, {chordAt(0, 0, u"C"_s)}), options);
        QCOMPARE(shown.text, u"LA"_s);
        // Shown with the flat sign, as the key line shows it.
        QCOMPARE(shown.anchors.first().chord, u"E\u266D"_s);
        QVERIFY(shown.anchors.first().chord != u"C"_s);
        // The index still names the chord in the stored line, although its text has changed; a tap
        // needs it to find the stored chord.
        QCOMPARE(shown.anchors.first().chordIndex, 0);
    }

    // Works the estimator up from a single line to a section and then to a list of sections. With
    // these inputs a chorded line is 25.92 + 4 + 28 = 57.92 high.
    void heights()
    {
        const FixedTextMeasurer measurer;
        const LyricRenderOptions options =
            LyricRenderOptions::from(stateAt(20), ChordRendering(), ChordNotation(), std::nullopt);
        const LyricsHeightEstimator estimator(measurer, options);
        // Chord row 21.6 × 1.2 + 4, then the text at 20 × 1.4.
        const qreal line = 21.6 * 1.2 + 4 + 28;
        QCOMPARE(estimator.lineHeight(section(1).lines.first(), false, 400), line);
        // A blank line takes the plain font size, without the 1.4 line height and without a chord
        // row.
        QCOMPARE(estimator.lineHeight(PreviewLine{}, false, 400), 20.0);
        // Title 12 high, 8 below it, 24 after the section.
        QCOMPARE(estimator.sectionHeight(section(2), 400), 12 + 8 + 24 + 2 * line);
        // "La la" (50 px) wraps in a chorus 60 px wide, whose lines get 16 px less; every
        // row counts a chord row.
        QCOMPARE(estimator.lineHeight(section(1).lines.first(), true, 44), 2 * line);
        QCOMPARE(estimator.sectionHeight(section(1, true), 60), 12 + 8 + 24 + 2 * line);
        // No width gives an infinite height, where the measurer's own height would be 0; a column
        // that has not been laid out therefore cannot pass for one that fits.
        QVERIFY(std::isinf(estimator.sectionsHeight({section(1)}, 0)));

        SongPreviewState hidden = stateAt(20);
        hidden.showChords = false;
        const LyricRenderOptions plain =
            LyricRenderOptions::from(hidden, ChordRendering(), ChordNotation(), std::nullopt);
        // Without chords the row of 25.92 drops out, leaving 32: the text's 28 and 4 more.
        QCOMPARE(
            LyricsHeightEstimator(measurer, plain).lineHeight(section(1).lines.first(), false, 400),
            32.0);
    }

    // A section is 44 + 57.92 for each line. For 1, 1, 1 and 6 lines, three on the left give
    // 305.76 against 391.52, while two give 203.84 against 493.44, so three is closer. At width 0
    // the heights are infinite and cannot be compared; five sections then split by count, with the
    // odd one going left.
    void columnSplit_data()
    {
        QTest::addColumn<QList<int>>("lineCounts");
        QTest::addColumn<qreal>("width");
        QTest::addColumn<int>("left");
        QTest::newRow("two sections: one and one") << QList<int>{9, 1} << 400.0 << 1;
        QTest::newRow("three sections: two and one") << QList<int>{1, 1, 9} << 400.0 << 2;
        QTest::newRow("one tall section stays left") << QList<int>{40} << 400.0 << 1;
        QTest::newRow("closest to equal heights") << QList<int>{1, 1, 1, 6} << 400.0 << 3;
        QTest::newRow("no width: the first half") << QList<int>{1, 1, 9, 9, 9} << 0.0 << 3;
    }
    void columnSplit()
    {
        QFETCH(QList<int>, lineCounts);
        QFETCH(qreal, width);
        QFETCH(int, left);
        QList<PreviewSection> sections;
        for (const int lines : lineCounts)
            sections.append(section(lines));
        const FixedTextMeasurer measurer;
        const LyricRenderOptions options =
            LyricRenderOptions::from(stateAt(20), ChordRendering(), ChordNotation(), std::nullopt);
        QCOMPARE(LyricsHeightEstimator(measurer, options).splitSectionsForColumns(sections, width),
                 left);
    }

    // A focus is tied to a song id and an entry id together, and reading it back takes both. Each
    // accepted record raises the request number, even for the same chord, so a repeated tap can be
    // told from no tap at all.
    void diagramFocusBelongsToItsSongAndEntry()
    {
        SongChordDiagramFocus focus;
        QVERIFY(focus.record(u"Am"_s, u"CHORUS · Row 2"_s, 1, QVariant(11)));
        QVERIFY(focus.record(u"Am"_s, QString(), 1, QVariant(11)));
        QCOMPARE(focus.request(), 2);
        QCOMPARE(focus.chordFor(1, QVariant(11)).toString(), u"Am"_s);
        // Another song, or the same song at another entry, has no focus.
        QVERIFY(focus.chordFor(2, QVariant(11)).isNull());
        QVERIFY(focus.chordFor(1, QVariant()).isNull());
        QCOMPARE(focus.detailFor(1, QVariant(12)), QString());
        // Nothing is recorded while the dialog is open.
        focus.setDialogOpen(true);
        // A refused record returns false and leaves the request number and the chord as they were.
        QVERIFY(!focus.record(u"G"_s, QString(), 2, QVariant()));
        QCOMPARE(focus.request(), 2);
        QCOMPARE(focus.chord(), u"Am"_s);
    }
};

QTEST_MAIN(TestLyricAreaRules)
#include "test_lyric_area_rules.moc"
