/*
 * Checks how songs become positioned text on pages, at two levels. Most tests stop at the layout,
 * using a measurer with a fixed letter width, so that the expected coordinates can be worked out
 * by hand. The others build the real PDF and read back its page count, sizes, text and title. The
 * layoutOf and pdfOf helpers lead to these two levels, and the remaining tests call single steps
 * such as line splitting, chord placement and column filling directly. No state passes from one
 * test to the next.
 */
#include "../chords/chord_test_catalog.h"
#include "await.h"
#include "export_fixture.h"
#include "features/song_export/layout/pdf_line_ranges.h"
#include "features/song_export/layout/song_pdf_layout.h"
#include "features/song_export/layout/two_column_pagination.h"
#include "features/song_export/pdf/song_export_pdf.h"
#include "pdf_readback.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using namespace melodeck;

// Lets these list types travel through the QVariant-based columns of the data tables.
Q_DECLARE_METATYPE(QList<double>)
Q_DECLARE_METATYPE(QList<int>)

namespace {

// Every letter is half the font size wide: 9 points at size 18, 5 points at size 10. The expected
// positions below rest on this.
const test::FixedAdvanceMeasurer fixed;

ChordRendering rendering()
{
    return ChordRendering(test::assetParser());
}

SongPdfLayout layoutOf(const SongExportDocument &document, const SongExportOptions &options)
{
    return layoutSongExport(document, options, rendering(), fixed);
}

// Wraps the song in a document of one item and leaves the choice between sharps and flats open.
SongPdfLayout layoutOf(const SongResponse &song, const SongExportOptions &options = {},
                       int steps = 0)
{
    return layoutOf(SongExportDocument::single(song, steps, std::nullopt), options);
}

// Finds the first run on the page whose whole text matches, not just a part of it. A page number
// past the end counts as an empty page and gives null.
const PdfRun *runWithText(const SongPdfLayout &layout, const QString &text, int page = 0)
{
    for (const PdfRun &run : layout.pages.value(page).runs)
        if (run.text == text)
            return &run;
    return nullptr;
}

// Keeps the order in which the runs were laid out, page by page, so comparing the list also checks
// the order of header, body and page number.
QStringList runTexts(const SongPdfLayout &layout)
{
    QStringList texts;
    for (const PdfLaidPage &page : layout.pages)
        for (const PdfRun &run : page.runs)
            texts << run.text;
    return texts;
}

// Runs the complete build with its default control, so nothing reports progress or cancels, and
// blocks until the bytes are ready.
QByteArray pdfOf(const SongExportDocument &document, const SongExportOptions &options)
{
    auto build = buildSongExportPdf(document, options, test::assetParser());
    return test::await(std::move(build));
}

// Song text of `lines` plain lyric lines.
QString plainLines(int lines, const QString &word)
{
    // Without section tags or chords the whole text forms one section, and each line prints as a
    // single lyric row when it fits the width.
    QStringList text;
    for (int i = 1; i <= lines; ++i)
        text << u"%1 line %2"_s.arg(word).arg(i);
    return text.join(u'\n');
}

constexpr double left = 36; // the normal preset's margins
constexpr double top = 42;

} // namespace

class SongPdfLayoutTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void anEmptySongPrintsItsHeaderAndTheNoLyricsText()
    {
        const SongPdfLayout layout = layoutOf(test::exportSong(u"Quiet"_s, u"  \n \n"_s));
        // A text of nothing but blanks and line breaks counts as empty. The page still carries its
        // title and number, with the notice in place of the lyrics.
        QCOMPARE(runTexts(layout),
                 QStringList({u"Quiet"_s, u"This song has no lyrics yet."_s, u"1 / 1"_s}));

        // The same song goes through the writer as well, to show that the notice reaches the PDF
        // and that the document's title becomes the file's title.
        const test::ReadPdf pdf = test::readPdf(pdfOf(
            SongExportDocument::single(test::exportSong(u"Quiet"_s, u"  \n \n"_s), 0, std::nullopt),
            SongExportOptions()));
        QCOMPARE(pdf.pageTexts.size(), 1);
        QVERIFY2(pdf.pageTexts[0].contains(u"Quiet"_s), qPrintable(pdf.pageTexts[0]));
        QVERIFY2(pdf.pageTexts[0].contains(u"This song has no lyrics yet."_s),
                 qPrintable(pdf.pageTexts[0]));
        QCOMPARE(pdf.title, u"Quiet"_s);
    }

    void withoutTitleAndMetadataTheBodyStarts24PointsDown()
    {
        SongExportOptions options;
        options.showTitle = false;
        options.showMetadata = false;
        // The song has an author and a key, so it is the options and not missing data that leave
        // the header out.
        const SongPdfLayout layout =
            layoutOf(test::exportSong(u"T"_s, u"Hello there"_s, u"Ann"_s, u"G"_s), options);
        const PdfRun *lyric = runWithText(layout, u"Hello there"_s);
        QVERIFY(lyric);
        // The gap under the header stays even when the header is empty: 42 + 24 puts the first
        // lyric at 66.
        QCOMPARE(lyric->y, top + 24);
        QCOMPARE(lyric->x, left);
    }

    void metadataLine_data()
    {
        QTest::addColumn<QString>("author");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("system");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("line");
        QTest::newRow("author and key")
            << u"Author"_s << u"G"_s << u"standard"_s << 0 << u"Author  |  Key: G"_s;
        // The key is written in the chosen notation, and German calls B natural H.
        QTest::newRow("german B") << u"Author"_s << u"B"_s << u"german"_s << 0
                                  << u"Author  |  Key: H"_s;
        // Without a key there is no name to transpose, so the number of steps is printed with its
        // sign. With a key, the resulting name is printed: G up two semitones is A.
        QTest::newRow("no key down")
            << QString() << QString() << u"standard"_s << -3 << u"Transposed key: -3"_s;
        QTest::newRow("no key up")
            << QString() << QString() << u"standard"_s << 2 << u"Transposed key: +2"_s;
        QTest::newRow("key transposed")
            << QString() << u"G"_s << u"standard"_s << 2 << u"Key: G  |  Transposed key: A"_s;
    }
    void metadataLine()
    {
        QFETCH(QString, author);
        QFETCH(QString, key);
        QFETCH(QString, system);
        QFETCH(int, steps);
        QFETCH(QString, line);
        SongExportOptions options;
        options.notationSystem = MusicalNotationSystem(system);
        // The table holds plain strings, so an empty one is turned into a missing author or key
        // here.
        const SongResponse song = test::exportSong(
            u"Song"_s, u"la la"_s, author.isEmpty() ? std::nullopt : std::optional(author),
            key.isEmpty() ? std::nullopt : std::optional(key));
        const SongPdfLayout layout = layoutOf(song, options, steps);
        const PdfRun *metadata = nullptr;
        // The line is found by its style, because its text is what the test has to check.
        for (const PdfRun &run : layout.pages[0].runs)
            if (run.style == SongPdfStyles::of(options).metadata)
                metadata = &run;
        QVERIFY(metadata);
        QCOMPARE(metadata->text, line);
    }

    void theKeyComesFromTheFirstChordWithoutAStoredOne()
    {
        const SongPdfLayout layout =
            layoutOf(test::exportSong(u"Song"_s, u"[Em]la [C]la"_s, u"Ann"_s));
        // Only the root of the first chord is used: Em gives the key E.
        QVERIFY(runWithText(layout, u"Ann  |  Key: E"_s));
    }

    void twoChordsAtOneOffsetKeepTenPointsApart()
    {
        const SongPdfLayout layout = layoutOf(test::exportSong(u"S"_s, u"[C][G]Hello"_s));
        const PdfRun *first = runWithText(layout, u"C"_s);
        const PdfRun *second = runWithText(layout, u"G"_s);
        QVERIFY(first && second);
        // A chord is set at 18 * 1.08 = 19.44 points, so one letter is 9.72 wide. The second chord
        // then starts at 36 + 9.72 + 10 = 55.72, though both belong to the same letter.
        const double chordWidth = 18 * 1.08 * 0.5;
        QCOMPARE(first->x, left);
        QCOMPARE(second->x, left + chordWidth + 10);
        QCOMPARE(second->y, first->y);
    }

    void aChordAfterTheLyricSitsAfterTheLastVisualLine()
    {
        SongExportOptions options;
        const SongPdfStyles styles = SongPdfStyles::of(options);
        const SongPdfBlockBuilder blocks(options, styles, fixed);
        const QList<PreviewChordAnchor> anchors{
            {0, 0, 0, u"C"_s, PreviewChordPlacement::overLyric},
            {11, 14, 1, u"G"_s, PreviewChordPlacement::afterLyric}};
        // 9 points a letter: "Hello world" (99) wraps at 60 into "Hello" and "world".
        const PdfBlock block = blocks.positionedChordLine(u"Hello world"_s, anchors, false, 60);
        QCOMPARE(block.height, 2 * blocks.positionedRowHeight());
        const auto g = std::find_if(block.runs.begin(), block.runs.end(),
                                    [](const PdfRun &run) { return run.text == u"G"_s; });
        QVERIFY(g != block.runs.end());
        // Positions in a block count from its own top left corner, so one row height down is the
        // second line.
        QCOMPARE(g->y, blocks.positionedRowHeight());
        // G goes right behind "world", at 5 * 9 = 45. The other limit, 60 - 9.72 = 50.28, would
        // hold it inside the width if the line were longer.
        QCOMPARE(g->x, std::min(5 * 9.0, 60 - 18 * 1.08 * 0.5));
    }

    void chordLefts_data()
    {
        QTest::addColumn<QList<double>>("ideal");
        QTest::addColumn<QList<double>>("widths");
        QTest::addColumn<QList<double>>("lefts");
        QTest::newRow("none") << QList<double>() << QList<double>() << QList<double>();
        // The width is 100, so a chord of 20 can start at 80 at the latest.
        QTest::newRow("kept inside") << QList<double>{90} << QList<double>{20} << QList<double>{80};
        // The second chord must leave a gap of 10 after the first, which moves it from 75 to 90.
        // It would then end at 110, so both chords move left by 10, to 50 and 80.
        QTest::newRow("shifted left")
            << QList<double>{60, 75} << QList<double>{20, 20} << QList<double>{50, 80};
        // The gaps push the third chord to 100, where it ends at 130. Moving the row left by 30
        // would put the first chord at -30, so the row moves back until it starts at 0. Staying
        // apart and starting inside matter more here than the right edge.
        QTest::newRow("shifted back to 0")
            << QList<double>{0, 60, 70} << QList<double>{30, 30, 30} << QList<double>{0, 60, 100};
    }
    void chordLefts()
    {
        QFETCH(QList<double>, ideal);
        QFETCH(QList<double>, widths);
        QFETCH(QList<double>, lefts);
        QList<PdfChordBox> boxes;
        for (qsizetype i = 0; i < ideal.size(); ++i)
            boxes.append({ideal[i], widths[i]});
        QCOMPARE(resolvePdfChordLefts(boxes, 100), lefts);
    }

    void lineRanges_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("anchors");
        QTest::addColumn<double>("width");
        QTest::addColumn<QList<int>>("bounds");
        // 5 points a letter.
        QTest::newRow("empty") << QString() << QList<int>() << 30.0 << QList<int>{0, 0};
        // With no width to fill there is no sensible place to break, so the text stays whole.
        QTest::newRow("no width") << u"ab cd"_s << QList<int>() << 0.0 << QList<int>{0, 5};
        QTest::newRow("only spaces") << u"   "_s << QList<int>() << 30.0 << QList<int>{0, 3};
        // A line holds six letters here. The long word is not cut but gets a line to itself, from
        // 2 to 15 with the space behind it.
        QTest::newRow("over-wide word alone")
            << u"a verylongword b"_s << QList<int>() << 30.0 << QList<int>{0, 2, 2, 15, 15, 16};
        QTest::newRow("fits") << u"ab cd"_s << QList<int>() << 30.0 << QList<int>{0, 5};
        // Five letters fit, so the first line ends between the two spaces. A chord is anchored to
        // the second space at 5, so the next line has to begin there; otherwise that space is
        // skipped and the line begins at 6.
        QTest::newRow("anchored space kept")
            << u"aaaa  bb"_s << QList<int>{5} << 25.0 << QList<int>{0, 5, 5, 8};
        QTest::newRow("leading space skipped")
            << u"aaaa  bb"_s << QList<int>() << 25.0 << QList<int>{0, 5, 6, 8};
    }
    void lineRanges()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, anchors);
        QFETCH(double, width);
        QFETCH(QList<int>, bounds);
        const PdfTextStyle style{PdfFace::sans, 10};
        QList<int> got;
        for (const PdfLineRange &range : splitPdfLineRanges(anchors, style, text, width, fixed))
            got << range.start << range.end;
        QCOMPARE(got, bounds);
    }

    void twoColumnsWithOneSectionPrintAsOne()
    {
        // Columns are filled with whole sections. A song with one section has nothing for the
        // right column, so it is laid out over the full width.
        const SongResponse song = test::exportSong(u"S"_s, plainLines(8, u"la"_s));
        SongExportOptions two;
        two.columns = 2;
        const SongPdfLayout one = layoutOf(song);
        const SongPdfLayout columns = layoutOf(song, two);
        QCOMPARE(runTexts(columns), runTexts(one));
        for (qsizetype i = 0; i < one.pages[0].runs.size(); ++i) {
            QCOMPARE(columns.pages[0].runs[i].x, one.pages[0].runs[i].x);
            QCOMPARE(columns.pages[0].runs[i].y, one.pages[0].runs[i].y);
        }
    }

    void pagination_data()
    {
        QTest::addColumn<QList<double>>("heights");
        QTest::addColumn<double>("first");
        QTest::addColumn<double>("further");
        // Per page: left blocks, -1, right blocks, -2.
        QTest::addColumn<QList<int>>("pages");
        // A block that exactly fills the column still fits: 50 + 50 = 100 stays left, and the
        // third block goes right.
        QTest::newRow("right column")
            << QList<double>{50, 50, 50} << 100.0 << 100.0 << QList<int>{0, 1, -1, 2, -2};
        // Two blocks of 60 do not fit in 100, so the first page takes one on each side. The next
        // page offers 200, enough for both remaining blocks in its left column, and its right
        // column stays empty.
        QTest::newRow("new page") << QList<double>{60, 60, 60, 60} << 100.0 << 200.0
                                  << QList<int>{0, -1, 1, -2, 2, 3, -1, -2};
        // A block taller than the column is put in an empty one anyway, since otherwise it could
        // never be placed.
        QTest::newRow("too tall still placed")
            << QList<double>{150, 10} << 100.0 << 100.0 << QList<int>{0, -1, 1, -2};
        QTest::newRow("nothing") << QList<double>() << 100.0 << 100.0 << QList<int>();
    }
    void pagination()
    {
        QFETCH(QList<double>, heights);
        QFETCH(double, first);
        QFETCH(double, further);
        QFETCH(QList<int>, pages);
        QList<int> got;
        const QList<TwoColumnPage> paginated = paginateTwoColumnBlocks(heights, first, further);
        for (qsizetype i = 0; i < paginated.size(); ++i) {
            // Only the first page has the smaller height left under the header; later pages use
            // the further height.
            QCOMPARE(paginated[i].height, i == 0 ? first : further);
            got << paginated[i].left << -1 << paginated[i].right << -2;
        }
        QCOMPARE(got, pages);
    }

    void firstCapacity_data()
    {
        QTest::addColumn<double>("room");
        QTest::addColumn<double>("capacity");
        // The room is held between two limits. The upper one is 700 - 48 - 24 = 628, what a fresh
        // page offers below the header, and the lower one is 80.
        QTest::newRow("page below the header") << 1000.0 << 700.0 - 48 - 24;
        QTest::newRow("room left") << 300.0 << 300.0;
        QTest::newRow("never below 80") << 30.0 << 80.0;
    }
    void firstCapacity()
    {
        QFETCH(double, room);
        QFETCH(double, capacity);
        QCOMPARE(twoColumnFirstCapacity(700, 48, room), capacity);
    }

    void twoColumnsFillTheRightColumnThenANewPage()
    {
        QStringList sections;
        for (int i = 1; i <= 40; ++i)
            sections << u"[Verse %1]\n[C]one [G]two\n[Am]three [F]four"_s.arg(i);
        SongExportOptions options;
        options.columns = 2;
        const SongPdfLayout layout =
            layoutOf(test::exportSong(u"Columns"_s, sections.join(u"\n\n"_s)), options);
        QVERIFY(layout.pages.size() >= 2);
        // The left margin, one column and the gap: 36 + (595.28 - 72 - 24) / 2 + 24 = 309.64. The
        // 72 is both side margins and the 24 is the gap between the columns.
        const double rightColumn = left + (595.275590551181 - 72 - 24) / 2 + 24;
        bool right = false;
        for (const PdfRun &run : layout.pages[0].runs)
            right = right || run.x >= rightColumn;
        QVERIFY(right);
        // The second page starts again at the top of its left column.
        const PdfRun &firstOnSecond = layout.pages[1].runs.first();
        QCOMPARE(firstOnSecond.x, left);
        QCOMPARE(firstOnSecond.y, top);
    }

    void upperCaseLeavesChordsAlone()
    {
        SongExportOptions options;
        options.uppercaseLyrics = true;
        const SongPdfLayout layout =
            layoutOf(test::exportSong(u"S"_s, u"[Am]hello [C]world"_s), options);
        // Am would read AM if the chords were changed too. The lyric is one run although a chord
        // stands in its middle, because chords are laid out as runs of their own.
        QVERIFY(runWithText(layout, u"Am"_s));
        QVERIFY(runWithText(layout, u"C"_s));
        QVERIFY(runWithText(layout, u"HELLO WORLD"_s));
    }

    void chordsAreTransposedAndHiddenOnRequest()
    {
        const SongResponse song = test::exportSong(u"S"_s, u"[C]la [G]la\n[Am]  [F]"_s);
        QVERIFY(runWithText(layoutOf(song, {}, 2), u"D"_s));
        // A line with nothing but chords is printed as one run with spaces between the names: Am
        // and F, two steps up, become Bm and G.
        QVERIFY(runWithText(layoutOf(song, {}, 2), u"Bm   G"_s));
        SongExportOptions hidden;
        hidden.showChords = false;
        const QStringList texts = runTexts(layoutOf(song, hidden));
        QVERIFY(!texts.contains(u"C"_s));
        // With the chords hidden, the lyric around them closes up into plain text.
        QVERIFY(texts.contains(u"la la"_s));
    }

    void songsOnNewPagesNumberTheWholeDocument()
    {
        // At 18 points a printed line takes 26 points: 40 lines fill two pages, 5 lines one.
        SongExportDocument document{u"Book"_s,
                                    {{test::exportSong(u"First"_s, plainLines(40, u"one"_s))},
                                     {test::exportSong(u"Second"_s, plainLines(5, u"two"_s))},
                                     {test::exportSong(u"Third"_s, plainLines(40, u"three"_s))}}};
        SongExportOptions options;
        options.startEachSongOnNewPage = true;
        const test::ReadPdf pdf = test::readPdf(pdfOf(document, options));
        // Two pages, one page and two pages make 5, so the second song starts on page 3 and the
        // third on page 4. The numbers run through the whole book and do not restart with a song.
        QCOMPARE(pdf.pageTexts.size(), 5);
        for (int i = 0; i < 5; ++i)
            QVERIFY2(pdf.pageTexts[i].contains(u"%1 / 5"_s.arg(i + 1)),
                     qPrintable(pdf.pageTexts[i]));
        QVERIFY(pdf.pageTexts[2].contains(u"Second"_s));
        QVERIFY(pdf.pageTexts[3].contains(u"Third"_s));
        QCOMPARE(pdf.title, u"Book"_s);
    }

    void landscapePagesHaveTheirSizeInPoints()
    {
        SongExportOptions options;
        options.orientation = SongExportOrientation::landscape;
        const test::ReadPdf pdf = test::readPdf(
            pdfOf(SongExportDocument::single(test::exportSong(u"S"_s, u"[C]la"_s), 0, std::nullopt),
                  options));
        QCOMPARE(pdf.pageSizes.size(), 1);
        // Compared in hundredths of a point, because numbers in a PDF are written with limited
        // precision.
        QCOMPARE(qRound(pdf.pageSizes[0].width() * 100), qRound(841.8897637795275 * 100));
        QCOMPARE(qRound(pdf.pageSizes[0].height() * 100), qRound(595.275590551181 * 100));
    }

    void twoColumnsOfLongWrappedLinesKeepEveryWord()
    {
        // Long lines wrap to several rows in a column; each row and the space between rows
        // count, so no line runs past its column's box.
        QStringList sections;
        QStringList words;
        for (int s = 1; s <= 12; ++s) {
            QStringList lines;
            for (int l = 1; l <= 3; ++l) {
                QStringList line;
                for (int w = 1; w <= 9; ++w) {
                    // No word is contained in another, so each search below finds only its own:
                    // w1x1x1 does not occur in w11x1x1.
                    const QString word = u"w%1x%2x%3"_s.arg(s).arg(l).arg(w);
                    line << word;
                    words << word;
                }
                lines << line.join(u' ');
            }
            sections << u"[Verse %1]\n"_s.arg(s) + lines.join(u'\n');
        }
        SongExportOptions options;
        options.columns = 2;
        options.fontSize = 16;
        const SongExportDocument document = SongExportDocument::single(
            test::exportSong(u"Long lines"_s, sections.join(u"\n\n"_s)), 0, std::nullopt);
        const QString text = test::readPdf(pdfOf(document, options)).pageTexts.join(u'\n');
        for (const QString &word : words)
            QVERIFY2(text.contains(word), qPrintable(word));

        // Every run lies above the footer of its page.
        const SongPdfLayout layout = layoutOf(document, options);
        QVERIFY(layout.pages.size() >= 2);
        // The lowest point a lyric or chord may reach: the page height less the bottom margin and
        // the footer. The page numbers lie below it and are left out by their slash.
        const double bottom = 841.8897637795275 - top - SongPdfLayoutBuilder::footerHeight;
        for (const PdfLaidPage &page : layout.pages)
            for (const PdfRun &run : page.runs)
                if (!run.text.contains(u" / "_s))
                    QVERIFY2(run.y + run.style.rowHeight() <= bottom + 1e-6, qPrintable(run.text));
    }

    void aCancelledBuildStops()
    {
        SongExportBuildControl control;
        QList<double> progress;
        // The callback captures a copy of control made before progress is set, so it does not hold
        // itself. Cancelling through the copy still reaches the build, as copies share one
        // cancellation.
        control.progress = [&progress, control](double done) {
            progress << done;
            if (done >= 0.5)
                control.cancellation.cancel();
        };
        SongExportDocument document{
            u"Book"_s, {{test::exportSong(u"A"_s, u"la"_s)}, {test::exportSong(u"B"_s, u"la"_s)}}};
        auto build =
            buildSongExportPdf(document, SongExportOptions(), test::assetParser(), control);
        QVERIFY_THROWS_EXCEPTION(SongExportCancelled, test::await(std::move(build)));
        // Cancelling at 0.5 ends the build before it reports again, so the second song is never
        // finished.
        QCOMPARE(progress, (QList<double>{0.25, 0.5}));
    }
};

QTEST_MAIN(SongPdfLayoutTest)
#include "test_song_pdf_layout.moc"
