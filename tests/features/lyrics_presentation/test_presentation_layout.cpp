/*
 * Feeds small song texts to the layout and checks the slides that come back: which songs get
 * slides, where a section is cut, how a song is balanced over two columns and how end slides are
 * numbered. Two tests are driven by tables whose rows name the rule they check. Every test builds
 * its own layout, so no state passes between them.
 */
#include "features/lyrics_presentation/lyrics_presentation_layout.h"
#include "presentation_fixtures.h"

#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;

class PresentationLayoutTest : public QObject
{
    Q_OBJECT

    LyricsPresentationLayout layout(int maxLines = 8) const
    {
        return LyricsPresentationLayout(ChordRendering(assetParser()), maxLines);
    }

private Q_SLOTS:
    // B holds a tag and chords but no words, so it yields neither a content slide nor an end
    // slide. A and C give two each, four in all, and C keeps song index 2 from the set rather than
    // moving up to 1.
    void songWithoutLyricsGivesNoSlideAndItsIndexIsSkipped()
    {
        const QList<SetlistSongResponse> songs{entry(1, 11, u"A"_s, u"[Verse]\nOne\nTwo"_s),
                                               entry(2, 12, u"B"_s, u"[Chorus]\n[C] [G]\n[Am]"_s),
                                               entry(3, 13, u"C"_s, u"Three"_s)};
        const auto slides = layout().buildSetSlides(songs, true, false);
        QCOMPARE(slides.size(), 4);
        QCOMPARE(slides.at(0).lyrics(), u"One\nTwo"_s);
        QCOMPARE(slides.at(0).sectionLabel(), std::optional(u"VERSE"_s));
        QCOMPARE(slides.at(1).isSongEndSlide(), true);
        QCOMPARE(slides.at(1).slideIndexInSong(), 1);
        QCOMPARE(slides.at(1).slideCountInSong(), 2);
        QCOMPARE(slides.at(2).songIndex(), 2);
        QCOMPARE(slides.at(2).setlistSongId(), 3);
        QCOMPARE(slides.at(2).sectionLabel(), std::nullopt);
    }

    void sectionsAreCutByLinesAndCharacters_data()
    {
        QTest::addColumn<int>("maxLines");
        QTest::addColumn<QString>("content");
        QTest::addColumn<QList<int>>("linesPerSlide");
        QTest::newRow("4 behaves as 6: 9 lines split 6 + 3") << 4 << verse(9) << QList<int>{6, 3};
        QTest::newRow("20 behaves as 12") << 20 << verse(14) << QList<int>{12, 2};
        const QString line100(100, u'x');
        // Five lines would fit a limit of 8, so the cut after the third, at 300 characters, comes
        // from the length of the text.
        QTest::newRow("100 characters go three to a slide at 8 lines")
            << 8 << QStringList(5, line100).join(u'\n') << QList<int>{3, 2};
        // The first slide takes a, b, c, the blank line, d and e, which makes 6; f and g are left
        // for the second.
        QTest::newRow("a blank line counts toward the budget")
            << 6 << u"[Verse]\na\nb\nc\n\nd\ne\nf\ng"_s << QList<int>{6, 2};
        // What remains is a, one blank line and b, hence 3.
        QTest::newRow("runs of blank lines collapse, edges drop")
            << 8 << u"\n\n[Verse]\n\na\n\n\n\nb\n\n"_s << QList<int>{3};
    }

    void sectionsAreCutByLinesAndCharacters()
    {
        QFETCH(int, maxLines);
        QFETCH(QString, content);
        QFETCH(QList<int>, linesPerSlide);
        QList<int> counted;
        // The split keeps empty parts, so blank lines inside a slide are counted too.
        for (const auto &chunk : layout(maxLines).buildSongSlides(content))
            counted.append(int(chunk.lyrics.split(u'\n').size()));
        QCOMPARE(counted, linesPerSlide);
    }

    void columnsBalanceTheWholeSong_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<QString>("lyrics");
        QTest::newRow("four lines split 2 + 2")
            << u"a\nb\nc\nd"_s << QStringList{u"a\nb"_s, u"c\nd"_s} << u"a\nb\nc\nd"_s;
        // The chord is stripped from the text, and the second column is present but empty, so the
        // list still has two entries.
        QTest::newRow("one line and an empty column")
            << u"[G]only"_s << QStringList{u"only"_s, QString()} << u"only"_s;
        // The separating blank line scores 0.6: 2 + 0.6 against 2 is the closest split.
        QTest::newRow("sections separated by one empty line")
            << u"[Verse]\na\nb\n[Chorus]\nc\nd"_s << QStringList{u"a\nb"_s, u"c\nd"_s}
            << u"a\nb\nc\nd"_s;
    }

    void columnsBalanceTheWholeSong()
    {
        QFETCH(QString, content);
        QFETCH(QStringList, columns);
        QFETCH(QString, lyrics);
        const auto chunks = layout().buildSongColumnSlides(content);
        QCOMPARE(chunks.size(), 1);
        QCOMPARE(chunks.first().lyricColumns, std::optional(columns));
        QCOMPARE(chunks.first().lyrics, lyrics);
    }

    void textBeforeTheFirstTagIsASectionWithoutLabel()
    {
        const auto chunks = layout().buildSongSlides(u"Intro line\n[Chorus]\nSing"_s);
        QCOMPARE(chunks.size(), 2);
        QCOMPARE(chunks.at(0).sectionLabel, std::nullopt);
        QCOMPARE(chunks.at(1).sectionLabel, std::optional(u"CHORUS"_s));
    }

    // 15 lines at 6 per slide make 6 + 6 + 3, three content slides, and the end slide is the
    // fourth. Indexes count from 0, so the end slide has index 3 while every slide reports a count
    // of 4.
    void endSlidesCountInEverySlideOfTheSong()
    {
        const auto slides =
            layout(6).buildSetSlides({entry(1, 11, u"A"_s, verse(15))}, true, false);
        QCOMPARE(slides.size(), 4);
        for (const auto &slide : slides)
            QCOMPARE(slide.slideCountInSong(), 4);
        QCOMPARE(slides.last().slideIndexInSong(), 3);
        QCOMPARE(slides.last().lyrics(), QString());
    }
};

// The test class with Q_OBJECT is declared in a .cpp file, so its moc output has to be included
// after it.
QTEST_GUILESS_MAIN(PresentationLayoutTest)
#include "test_presentation_layout.moc"
