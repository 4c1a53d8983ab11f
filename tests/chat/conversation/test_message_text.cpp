// A message's text laid out for measuring and drawing: the emoji stand in the text's own layout
// and are drawn over their place, so widths, line heights, link hits and the drawn picture have
// to agree with the fonts themselves.
#include "chat/conversation/text/chat_text_layout.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// The weight is a parameter because links are measured in extra bold. The layouts below get their
// font from here too, so an expected width and the laid-out text start from the same family and
// size.
QFont textFont(int pixelSize = 16, QFont::Weight weight = QFont::Normal)
{
    QFont font(u"Inter"_s);
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

// The emoji's width in the colour font alone.
double emojiAdvance(const QString &emoji, int pixelSize)
{
    QFont font(u"Noto Color Emoji"_s);
    // Without merging, Qt does not fetch a missing character from another family, so the width
    // comes from one font alone.
    font.setStyleStrategy(QFont::NoFontMerging);
    font.setPixelSize(pixelSize);
    return QFontMetricsF(font).horizontalAdvance(emoji);
}

// Only for text without emoji: the font given here may merge in other families, whose emoji would
// have the text's size and not the enlarged one.
double textAdvance(const QString &text, const QFont &font = textFont())
{
    return QFontMetricsF(font).horizontalAdvance(text);
}

// size() is read after layout(), which does the measuring. The callers' lines are short enough for
// 520 px, so only a written line break adds a line.
double heightOf(const QString &text, int pixelSize = 16, bool enlarge = true)
{
    ChatTextLayout layout(text, {.font = textFont(pixelSize), .enlargeInlineEmoji = enlarge});
    layout.layout(520);
    return layout.size().height();
}

bool isColour(QRgb pixel)
{
    // White, black and the greys between them have equal channels, so antialiased white text on
    // black has a spread of 0. A yellow of 250, 200, 40 has a spread of 210 and counts as colour.
    const int spread = std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) -
                       std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
    return spread > 60;
}

} // namespace

class MessageTextTest : public QObject
{
    Q_OBJECT

private slots:
    // Each natural width is the unrounded sum of its pieces, each piece measured in the font it
    // should be drawn with. Rounding is left to widths(), since rounding piece by piece could add
    // up to more.
    void widths_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("enlarge");
        QTest::addColumn<double>("natural");
        const double thumb86 = emojiAdvance(u"👍"_s, 86);
        QTest::newRow("emoji only") << u"👍"_s << 86 << false << thumb86;
        // Two code points drawn as one picture: a layout that took the thumb and the tone apart
        // would come out wider than this.
        QTest::newRow("skin tone")
            << u"👍🏽"_s << 86 << false << emojiAdvance(u"👍🏽"_s, 86);
        QTest::newRow("flag") << u"🇭🇷"_s << 86 << false << emojiAdvance(u"🇭🇷"_s, 86);
        QTest::newRow("family") << u"👨\u200D👩\u200D👧"_s << 86 << false
                                << emojiAdvance(u"👨\u200D👩\u200D👧"_s, 86);
        // A keycap and a heart are one emoji each, not a digit or a heart of the text font.
        QTest::newRow("keycap") << u"1\uFE0F\u20E3"_s << 86 << false
                                << emojiAdvance(u"1\uFE0F\u20E3"_s, 86);
        QTest::newRow("heart") << u"\u2764\uFE0F"_s << 86 << false
                               << emojiAdvance(u"\u2764\uFE0F"_s, 86);
        // Inside text an emoji is drawn at 19 px (16 × 1.2).
        QTest::newRow("enlarged in text")
            << u"ab 👍"_s << 16 << true << textAdvance(u"ab "_s) + emojiAdvance(u"👍"_s, 19);
        QTest::newRow("not enlarged")
            << u"ab 👍"_s << 16 << false << textAdvance(u"ab "_s) + emojiAdvance(u"👍"_s, 16);
        // There is no space between the first emoji and the link, so the change from colour font
        // to extra bold is measured right at their border. The space after the link has normal
        // weight again.
        QTest::newRow("emoji beside a link")
            << u"👍http://a.test/x 🎶"_s << 16 << true
            << emojiAdvance(u"👍"_s, 19) +
                   textAdvance(u"http://a.test/x"_s, textFont(16, QFont::ExtraBold)) +
                   textAdvance(u" "_s) + emojiAdvance(u"🎶"_s, 19);
    }
    void widths()
    {
        QFETCH(QString, text);
        QFETCH(int, pixelSize);
        QFETCH(bool, enlarge);
        QFETCH(double, natural);
        ChatTextLayout layout(text, {.font = textFont(pixelSize), .enlargeInlineEmoji = enlarge});
        const ChatTextMetrics metrics = layout.layout(520);
        // A natural width of 36.2 gives a last line of 37 and a layout width of 38. The two differ
        // only by that pixel because these texts fit on one line at 520 px, so the last line is
        // also the widest.
        QCOMPARE(metrics.width, std::ceil(natural) + 1);
        QCOMPARE(metrics.lastLineWidth, std::ceil(natural));
        QCOMPARE(layout.size().width(), metrics.width);
    }

    void lineHeights()
    {
        const double plain = heightOf(u"plain"_s);
        const double emojiLine = heightOf(u"👍"_s);
        // The sums below depend on this difference. With equal heights they could not tell a line
        // measured by its own content from one given the height of another line.
        QVERIFY(emojiLine > plain);
        // Each line is as tall as what it holds, whether broken by the writer or by the width.
        QCOMPARE(heightOf(u"plain\nplain"_s), 2 * plain);
        // A layout that made both lines as tall as the tallest would give twice emojiLine here.
        QCOMPARE(heightOf(u"plain\n👍"_s), plain + emojiLine);
        ChatTextLayout wrapped(u"aaaa bbbb 👍"_s, {.font = textFont(), .enlargeInlineEmoji = true});
        // The 4 px to spare hold the two words but not a space and an emoji after them, so the
        // emoji moves to a second line. The first line must then keep the plain height.
        wrapped.layout(textAdvance(u"aaaa bbbb"_s) + 4);
        QCOMPARE(wrapped.size().height(), plain + emojiLine);
        // A big emoji-only message takes the emoji's own height.
        QVERIFY(heightOf(u"👍"_s, 86, false) >= 86);
    }

    // The points are in the layout's own coordinates, from its top left corner, and y = 10 falls
    // in the first line. An empty link means that the point must hit nothing.
    void linkHits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("maxWidth");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<QString>("link");
        const double thumb = emojiAdvance(u"👍"_s, 19);
        const QString beside = u"👍http://a.test/x 👍"_s;
        const double linkWidth = textAdvance(u"http://a.test/x"_s, textFont(16, QFont::ExtraBold));
        QTest::newRow("on the emoji before a link")
            << beside << 520.0 << QPointF(thumb / 2, 10) << QString();
        // A point 3 px past the emoji's edge is in the link's first letter. If the emoji's place
        // in the text were wider than the emoji itself, the link would start later and this point
        // would miss it.
        QTest::newRow("link just after an emoji")
            << beside << 520.0 << QPointF(thumb + 3, 10) << u"http://a.test/x"_s;
        QTest::newRow("link's end")
            << beside << 520.0 << QPointF(thumb + linkWidth - 2, 10) << u"http://a.test/x"_s;
        // The point is the centre of the second emoji: the first emoji, the link, one space and
        // half an emoji from the left. It is on the link's line but past its end.
        QTest::newRow("emoji after the link")
            << beside << 520.0 << QPointF(thumb + linkWidth + textAdvance(u" "_s) + thumb / 2, 10)
            << QString();
        // A link broken over three lines opens from each of them, and only where drawn.
        const QString wrapped = u"see https://a.test/a/very/long/path/that/wraps/around ok"_s;
        // Only "see " stands before the link on this line, so the link has to break inside itself
        // at 120 px and not move down whole. The point is 6 px into its first part.
        QTest::newRow("wrapped, first line")
            << wrapped << 120.0 << QPointF(textAdvance(u"see "_s) + 6, 10)
            << u"https://a.test/a/very/long/path/that/wraps/around"_s;
        // The point is in the second line as long as a line is more than 15 and at most 30 px
        // tall. The hit must return the whole address, not the part drawn on that line.
        QTest::newRow("wrapped, second line")
            << wrapped << 120.0 << QPointF(6, 30)
            << u"https://a.test/a/very/long/path/that/wraps/around"_s;
        QTest::newRow("wrapped, before the link")
            << wrapped << 120.0 << QPointF(6, 10) << QString();
        // Far below the last line, where taking the nearest line would wrongly find the link or
        // the text after it.
        QTest::newRow("below the text") << wrapped << 120.0 << QPointF(6, 400) << QString();
    }
    void linkHits()
    {
        QFETCH(QString, text);
        QFETCH(double, maxWidth);
        QFETCH(QPointF, point);
        QFETCH(QString, link);
        ChatTextLayout layout(text, {.font = textFont(), .enlargeInlineEmoji = true});
        layout.layout(maxWidth);
        const std::optional<QUrl> hit = layout.linkAt(point);
        // No hit is compared as an empty string, so one column serves both outcomes.
        QCOMPARE(hit ? hit->toString() : QString(), link);
    }

    // The edges are in the layout's coordinates. The image has a margin around the layout, which
    // the test subtracts from each pixel's position.
    void emojiDrawnWhereMeasured_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<double>("maxWidth");
        QTest::addColumn<bool>("alignRight");
        // The last line, from its top, holds one emoji between these edges.
        QTest::addColumn<double>("lastLineTop");
        QTest::addColumn<double>("emojiLeft");
        QTest::addColumn<double>("emojiRight");
        const double thumb = emojiAdvance(u"👍"_s, 19);
        const double left = textAdvance(u"ab "_s);
        QTest::newRow("in text") << u"ab 👍 cd"_s << 16 << 520.0 << false << 0.0 << left
                                 << left + thumb;
        // Four big emoji broken after the third, the own message's last line at the right edge.
        const double big = emojiAdvance(u"👍"_s, 48);
        // Three emoji and the two spaces between them. The 4 px added to this for the maximum
        // width cannot hold another space and emoji, so the fourth one wraps.
        const double firstLine = 3 * big + 2 * textAdvance(u" "_s, textFont(48));
        // The same rounding as in widths(), applied to the widest line. Aligned right, the single
        // emoji of the last line must end at this width, not at the maximum width.
        const double width = std::ceil(firstLine) + 1;
        QTest::newRow("own emoji only, wrapped")
            << u"👍 👍 👍 👍"_s << 48 << firstLine + 4 << true << heightOf(u"👍"_s, 48, false)
            << width - big << width;
    }
    void emojiDrawnWhereMeasured()
    {
        QFETCH(QString, text);
        QFETCH(int, pixelSize);
        QFETCH(double, maxWidth);
        QFETCH(bool, alignRight);
        QFETCH(double, lastLineTop);
        QFETCH(double, emojiLeft);
        QFETCH(double, emojiRight);
        ChatTextLayout layout(text, {.font = textFont(pixelSize), .color = Qt::white});
        layout.layout(maxWidth);
        // The border keeps what is drawn a little outside the layout inside the image, where the
        // scan can find it.
        constexpr int margin = 10;
        QImage image(layout.size().toSize() + QSize(2 * margin, 2 * margin),
                     QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        {
            // The block ends the painter before the pixels are read.
            QPainter painter(&image);
            layout.draw(painter, QPointF(margin, margin),
                        alignRight ? Qt::AlignRight : Qt::AlignLeft);
        }
        // Starts empty and grows by one pixel at a time into the bounds of the coloured area, in
        // layout coordinates.
        QRect colour;
        // Lines above the last one hold emoji of their own, which would widen the bounds, so the
        // scan starts at the last line's top.
        for (int y = margin + int(lastLineTop); y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                // Coloured pixels are taken first, so a red or yellow part of the emoji is not
                // mistaken for white text. One pixel at each edge is left out for the soft rims of
                // neighbouring letters.
                if (isColour(pixel))
                    colour |= QRect(x - margin, y - margin, 1, 1);
                // The emoji's stand-in is never drawn: no text colour where the emoji is.
                else if (qRed(pixel) > 128 && x - margin > emojiLeft + 1 &&
                         x - margin < emojiRight - 1)
                    QFAIL(qPrintable(u"text colour at %1, %2"_s.arg(x - margin).arg(y - margin)));
            }
        }
        // With nothing coloured found, the edges compared below would be those of an empty
        // rectangle and say nothing about the emoji.
        QVERIFY(!colour.isEmpty());
        QVERIFY2(colour.left() >= emojiLeft - 1 && colour.right() <= emojiRight + 1,
                 qPrintable(u"emoji drawn from %1 to %2"_s.arg(colour.left()).arg(colour.right())));
        QVERIFY(colour.bottom() <= layout.size().height());
    }
};

} // namespace melodeck

// Fonts need a QGuiApplication, which this macro creates where Qt Gui is linked.
QTEST_MAIN(melodeck::MessageTextTest)
#include "test_message_text.moc"
