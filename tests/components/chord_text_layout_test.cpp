/*
 * Checks how a lyric line with chords is typeset, wrapped and cut to a number of lines. Widths are
 * measured by laying out the beginning of the same line, not written as numbers, so the expected
 * breaks do not depend on exact font metrics. The fonts must be registered before the first
 * layout, which initTestCase does, and measuring text needs a GUI application, hence QTEST_MAIN.
 */
#include "components/chord_text_layout.h"
#include "theme/app_fonts.h"

#include <QFontMetricsF>
#include <QTest>

using namespace melodeck;
using namespace Qt::StringLiterals;

namespace {

const QString kSharp = u"\u266F"_s;
const QString kFlat = u"\u266D"_s;

QFont textFont()
{
    // A size in pixels keeps the font independent of the screen's resolution.
    QFont font(AppFonts::body());
    font.setPixelSize(16);
    return font;
}

// By default nothing limits the layout: width 0 means no wrapping, and maxLines 0 means no limit
// on lines.
ChordTextLayout::Options options(double width = 0, int maxLines = 0, bool elide = true)
{
    return {textFont(), AppFonts::symbols(), width, maxLines, elide, Qt::AlignLeft};
}

QList<ChordTextSegment> lyric()
{
    // The flag marks a chord. One has a flat and one a sharp, and the spaces around them belong to
    // the lyric segments.
    return {{u"Amazing "_s},
            {u"Bb"_s, true},
            {u" grace how "_s},
            {u"F#m7"_s, true},
            {u" sweet the sound"_s}};
}

QStringList lineTexts(const ChordTextLayout &layout)
{
    QStringList lines;
    for (int i = 0; i < layout.lineCount(); ++i) {
        // A line's range includes the space at its end, so the pieces joined together give the
        // whole text again.
        const auto [start, length] = layout.lineRange(i);
        lines << layout.text().mid(start, length);
    }
    return lines;
}

} // namespace

class ChordTextLayoutTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { registerAppFonts(); }

    void chordsAreTypesetInsideTheLine()
    {
        const ChordTextLayout layout(lyric(), options());
        // Only the b of Bb and the # of F#m7 become music signs; the letters and the digit stay as
        // they were.
        QCOMPARE(layout.text(),
                 u"Amazing B%1 grace how F%2m7 sweet the sound"_s.arg(kFlat, kSharp));
        QCOMPARE(layout.lineCount(), 1);
    }

    // Breaks after the last word that fits: the width is the natural width of the
    // beginning up to that word. No text is lost and no line is wider than the width.
    void wrapsAtWordBoundaries_data()
    {
        QTest::addColumn<QList<ChordTextSegment>>("firstLine");
        QTest::addColumn<QString>("expected");
        // The width is measured without the space after the chord, yet the first line is expected
        // to keep it: a space at a break does not count towards the width.
        QTest::newRow("after the flat chord")
            << QList<ChordTextSegment>{{u"Amazing "_s}, {u"Bb"_s, true}}
            << u"Amazing B%1 "_s.arg(kFlat);
        QTest::newRow("after grace how")
            << QList<ChordTextSegment>{{u"Amazing "_s}, {u"Bb"_s, true}, {u" grace how"_s}}
            << u"Amazing B%1 grace how "_s.arg(kFlat);
        QTest::newRow("after the sharp chord")
            << QList<ChordTextSegment>{{u"Amazing "_s},
                                       {u"Bb"_s, true},
                                       {u" grace how "_s},
                                       {u"F#m7"_s, true}}
            << u"Amazing B%1 grace how F%2m7 "_s.arg(kFlat, kSharp);
    }
    void wrapsAtWordBoundaries()
    {
        QFETCH(QList<ChordTextSegment>, firstLine);
        QFETCH(QString, expected);
        // One extra pixel keeps rounding from pushing out the last word, and is far too little for
        // the next one.
        const double width = ChordTextLayout(firstLine, options()).size().width() + 1;
        const ChordTextLayout layout(lyric(), options(width));
        const QStringList lines = lineTexts(layout);
        // Makes sure the text wrapped at all; a single line would also pass the checks on lost
        // text and width.
        QVERIFY(lines.size() > 1);
        QCOMPARE(lines.first(), expected);
        QCOMPARE(lines.join(QString()), ChordTextLayout(lyric(), options()).text());
        QVERIFY(layout.size().width() <= width);
        QVERIFY(!layout.overflowed());
    }

    void everyLineIsAsHighAsTheTextFontsLine()
    {
        // Just wide enough for the first word and the flat chord, so the text needs several lines,
        // with and without music signs.
        const double width =
            ChordTextLayout({{u"Amazing "_s}, {u"Bb"_s, true}}, options()).size().width() + 1;
        const ChordTextLayout layout(lyric(), options(width));
        const double line = QFontMetricsF(textFont()).height();
        // The signs come from another font, whose own height must not make the lines that hold
        // them taller.
        QCOMPARE(layout.lineHeight(), line);
        QCOMPARE(layout.size().height(), layout.lineCount() * line);
    }

    void lineLimitCutsWithAnEllipsisOrClips_data()
    {
        QTest::addColumn<bool>("elide");
        QTest::newRow("ellipsis") << true;
        QTest::newRow("clip") << false;
    }
    void lineLimitCutsWithAnEllipsisOrClips()
    {
        QFETCH(bool, elide);
        // With this narrow width the text needs more than two lines, so the limit of 2 really cuts
        // something off.
        const double width =
            ChordTextLayout({{u"Amazing "_s}, {u"Bb"_s, true}}, options()).size().width() + 1;
        const ChordTextLayout layout(lyric(), options(width, 2, elide));
        QCOMPARE(layout.lineCount(), 2);
        QVERIFY(layout.overflowed());
        // Works for both rows: the text ends with an ellipsis exactly when eliding was asked for.
        QCOMPARE(layout.text().endsWith(u"\u2026"_s), elide);
        QVERIFY(layout.size().width() <= width);
        // The cut takes text from the end only, so the first line and the start of the second are
        // still there.
        if (elide)
            QVERIFY(layout.text().startsWith(u"Amazing B%1 grace"_s.arg(kFlat)));
    }

    void limitAboveTheLineCountChangesNothing()
    {
        // Width 0 keeps the text on one line, below the limit of 3, so it is neither cut nor given
        // an ellipsis although eliding is on.
        const ChordTextLayout layout(lyric(), options(0, 3));
        QCOMPARE(layout.lineCount(), 1);
        QVERIFY(!layout.overflowed());
        QVERIFY(!layout.text().endsWith(u"\u2026"_s));
    }
};

QTEST_MAIN(ChordTextLayoutTest)
#include "chord_text_layout_test.moc"
