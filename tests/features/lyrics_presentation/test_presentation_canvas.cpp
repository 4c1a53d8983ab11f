/*
 * Checks how a presentation slide becomes a picture, in two ways. Layout, font and glyph rules are
 * called directly with a slide, a style and a progress value, and their numbers are compared. For
 * the rest, showCanvas() loads the real canvas in a window over a fresh registry, and the tests
 * read its state or probe pixels of a grabbed frame. Fades move only when a test advances the
 * registry's clock, while decoding and fetching take real time, so the latter are awaited with
 * QTRY macros before the clock is moved. The helpers at the top build the slides and styles that
 * both kinds of test share.
 */
#include "fake_service.h"
#include "features/lyrics_presentation/canvas/lyrics_presentation_canvas_item.h"
#include "features/lyrics_presentation/canvas/presentation_background_painter.h"
#include "features/lyrics_presentation/canvas/presentation_canvas_rules.h"
#include "features/lyrics_presentation/canvas/presentation_glyph_cache.h"
#include "features/lyrics_presentation/canvas/presentation_text_layout.h"
#include "features/lyrics_presentation/generated_background.h"
#include "features/lyrics_presentation/media/presentation_media_cache.h"
#include "page_picture.h"
#include "quick_items.h"
#include "screen_test_case.h"
#include "test_host_view.h"
#include "test_images.h"
#include "test_registry.h"

#include <QPainter>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The positive ids set this apart from customSlide(). When columns are given, callers pass an
// empty text, since the columns then hold the lyrics.
LyricsPresentationSlide songSlide(const QString &lyrics, std::optional<QString> note = {},
                                  std::optional<QStringList> columns = {})
{
    LyricsPresentationSlide::Fields f;
    f.setlistSongId = 3;
    f.songId = 40;
    f.lyrics = lyrics;
    f.note = std::move(note);
    f.lyricColumns = std::move(columns);
    return LyricsPresentationSlide(std::move(f));
}

// Negative ids and a song index of -1 mark a slide that belongs to no song. The threshold is 10 in
// every case, so the flag alone decides whether a countdown text such as 00:07 is highlighted.
LyricsPresentationSlide customSlide(const QString &text, bool highlight = false)
{
    LyricsPresentationSlide::Fields f;
    f.setlistSongId = -4;
    f.songId = -4;
    f.songIndex = -1;
    f.lyrics = text;
    f.countdownLastSecondsHighlightEnabled = highlight;
    f.countdownLastSecondsThreshold = 10;
    return LyricsPresentationSlide(std::move(f));
}

// The wide ratio is set before the edit runs, so an edit can still replace it, as the 4:3 screen
// does. Fields the edit leaves alone keep their defaults.
LyricsPresentationStyle styled(const std::function<void(LyricsPresentationStyle::Fields &)> &edit)
{
    LyricsPresentationStyle::Fields f;
    f.aspectRatio = LyricsPresentationAspectRatio::wide;
    edit(f);
    return LyricsPresentationStyle(std::move(f));
}

// Colours and angle are fixed rather than drawn at random, so that the cross-fade test and the
// saved screen work from the same background on every run.
LyricsPresentationStyle generatedStyle()
{
    return styled([](auto &f) {
        f.backgroundMode = LyricsPresentationBackgroundMode::generated;
        f.useGeneratedBackground = true;
        f.backgroundColor = 0xFF1B2A6Bu;
        f.backgroundGradientColors = {0xFF1B2A6Bu, 0xFF6B2AC9u, 0xFFE0567Au, 0xFFF2A541u,
                                      0xFF2EC4B6u};
        f.backgroundGradientAngle = 0.3;
    });
}

// Four lines without chords or blank lines. The columns screen also uses it as its first column.
const QString kVerse = u"Amazing grace, how sweet the sound\nThat saved a wretch like me\n"
                       u"I once was lost, but now am found\nWas blind, but now I see"_s;

// Compares channel by channel and ignores alpha. The default tolerance is tight: paper F4F1E8 and
// its dimmed form DBD9D1 differ by 25, 24 and 23, so only the red channel keeps them apart. One
// step more and the dim rows could no longer tell the two colours apart.
bool near(const QColor &a, const QColor &b, int tolerance = 24)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance &&
           qAbs(a.blue() - b.blue()) <= tolerance;
}

// The pixels of an image whose alpha passes half, in device pixels.
QRect inkBounds(const QImage &image)
{
    // Starts as a null rectangle, which a union ignores, so the first inked pixel sets the bounds.
    // An image without ink gives back the null rectangle.
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Anything at or below 128 is left out, which drops faint antialiased edges and also
            // the text shadow, drawn with alpha 77.
            if (qAlpha(image.pixel(x, y)) > 128)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// Measures from the leftmost to the rightmost box edge over all runs, gaps included. A run's scale
// is not counted, and the layout must have at least one run, or the start values remain and the
// result is negative.
double rowWidth(const PresentationTextSurfaceLayout &layout)
{
    double left = 1e9, right = -1e9;
    for (const PresentationTextRun &run : layout.runs) {
        left = std::min(left, run.box.left());
        right = std::max(right, run.box.right());
    }
    return right - left;
}

} // namespace

// Qt Test calls init() and cleanup() around every data row, not just every function, so each row
// gets its own service, registry and window. The registry and the window exist only once a test
// has called showCanvas(); tests of pure layout never make them.
class PresentationCanvasTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setUpScreenTests(); }
    void init()
    {
        // Emptied here so that cleanup() judges only the warnings of the row that is about to run.
        qmlWarnings().clear();
        // This memory is shared by the whole process. A picture left from an earlier row could be
        // there at the first draw, and the fade-in tests need it to arrive afterwards.
        PresentationMediaImageMemory::shared().clear();
        m_service = std::make_unique<FakeService>();
        m_service->on(u"GET"_s, u"/files/page.png"_s,
                      FakeReply::text(200, encodedImage(pagePicture(), "PNG"), "image/png"));
        m_service->on(u"GET"_s, u"/files/gone.png"_s, FakeReply::text(404, "gone"));
    }
    void cleanup()
    {
        // The window goes first because its items still use the registry's container, and the
        // service last because a canvas may be fetching from it. The warnings are compared after
        // that, so those raised during teardown count too.
        m_view.reset();
        m_registry.reset();
        m_service.reset();
        QCOMPARE(qmlWarnings().join(u'\n'), QString());
    }

    void fontSizes_data()
    {
        // The surface is 1000 high, so a size is the height divided by lines × 1.42: ten lines
        // give about 70.4 and eighteen about 39.1. One line would give about 704, so its expected
        // 84 shows the upper limit at work.
        QTest::addColumn<int>("lines");
        QTest::addColumn<double>("size");
        QTest::newRow("one line at 16:9") << 1 << 84.0;
        QTest::newRow("ten lines") << 10 << 1000 / (10 * 1.42);
        QTest::newRow("eighteen column lines") << 18 << 1000 / (18 * 1.42);
    }
    void fontSizes()
    {
        QFETCH(int, lines);
        QFETCH(double, size);
        // The sizes come from floating-point division, hence a tiny tolerance in place of an exact
        // comparison.
        QVERIFY(qAbs(fontSizeFor(QSizeF(1000 * 16.0 / 9, 1000), lines) - size) < 1e-9);
    }

    void familiesAreBuiltInAndUnknownOnesDrawInInter()
    {
        for (const QString &family :
             {u"Montserrat"_s, u"Oswald"_s, u"Merriweather Sans"_s, u"Nunito Sans"_s,
              u"Source Sans 3"_s, u"Barlow"_s, u"DM Sans"_s, u"Archivo"_s, u"Lato"_s, u"Roboto"_s,
              u"Noto Sans"_s, u"Inter"_s})
            QCOMPARE(presentationFontFamily(family), family);
        // A family outside the built-in list must map to a built-in one, or the result would
        // depend on the fonts installed on the machine.
        QCOMPARE(presentationFontFamily(u"Comic Sans"_s), u"Inter"_s);
        // A weight resolves to that weight's face, not a synthesised one.
        QFont bold =
            presentationLyricsFont(styled([](auto &f) { f.fontFamily = u"Oswald"_s; }), 40);
        // QFontInfo tells which font was really matched, while QFont would only repeat the
        // request. The style sets no weight, so this also fixes bold as the default.
        QCOMPARE(QFontInfo(bold).family(), u"Oswald"_s);
        QCOMPARE(QFontInfo(bold).weight(), int(QFont::Bold));
    }

    // Glyph pictures land where the painter's own text would, at any pixel ratio, and are
    // made once: the projection sizes are far past the raster engine's glyph cache.
    void glyphPicturesDrawWhereThePainterDraws_data()
    {
        // A ratio of 1.5 puts most logical positions between device pixels, where rounding in the
        // glyph placement would show. Each alignment anchors the text at another edge or at the
        // middle.
        QTest::addColumn<int>("alignment");
        QTest::addColumn<double>("ratio");
        QTest::newRow("centred") << int(Qt::AlignHCenter) << 1.0;
        QTest::newRow("left at 1.5") << int(Qt::AlignLeft) << 1.5;
        QTest::newRow("right at 1.5") << int(Qt::AlignRight) << 1.5;
    }
    void glyphPicturesDrawWhereThePainterDraws()
    {
        QFETCH(int, alignment);
        QFETCH(double, ratio);
        const QFont font = presentationLyricsFont(styled([](auto &) {}), 90);
        // The left edge lies on a half pixel on purpose: 40.5 becomes 60.75 device pixels at ratio
        // 1.5.
        const QRectF box(40.5, 30, 900, 150);
        const QString text = u"Amazing grace, 10:07"_s;
        // The size is multiplied before the ratio is set, so painting stays in logical units: 1000
        // × 220 becomes 1500 × 330 real pixels at 1.5. The transparent ground lets alpha alone
        // tell what was drawn.
        const auto canvas = [ratio] {
            QImage image(QSize(1000, 220) * ratio, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::transparent);
            return image;
        };
        // The reference picture, drawn by QPainter itself with the same font, box and alignment.
        // The inner scope ends the painter before the image is measured.
        QImage expected = canvas();
        {
            QPainter painter(&expected);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setFont(font);
            painter.setPen(Qt::white);
            painter.drawText(box, alignment | Qt::AlignVCenter | Qt::TextDontClip, text);
        }
        PresentationGlyphCache glyphs;
        QImage drawn = canvas();
        // The cache outlives both passes, and the image is cleared before each, so what is
        // measured below comes from the second pass, which starts with the glyphs of the first.
        // The later count then shows that repeating the text does not keep adding pictures.
        for (int pass = 0; pass < 2; ++pass) {
            drawn.fill(Qt::transparent);
            QPainter painter(&drawn);
            glyphs.drawText(painter, box, Qt::Alignment(alignment), font, Qt::white, text,
                            Qt::transparent, 0);
        }
        // Both rectangles are in device pixels. One pixel of difference is allowed at each edge,
        // because the two ways of drawing may round differently.
        const QRect want = inkBounds(expected);
        const QRect got = inkBounds(drawn);
        QVERIFY2(qAbs(want.left() - got.left()) <= 1 && qAbs(want.right() - got.right()) <= 1 &&
                     qAbs(want.top() - got.top()) <= 1 && qAbs(want.bottom() - got.bottom()) <= 1,
                 qPrintable(u"%1,%2 %3x%4 against %5,%6 %7x%8"_s.arg(got.x())
                                .arg(got.y())
                                .arg(got.width())
                                .arg(got.height())
                                .arg(want.x())
                                .arg(want.y())
                                .arg(want.width())
                                .arg(want.height())));
        // "Amazing grace, 10:07" has 15 different glyphs (the space among them).
        QVERIFY(glyphs.glyphCount() <= 15 * 4);

        // The shadow lies under the text, moved down and in its own colour.
        drawn.fill(Qt::transparent);
        {
            // Same text once more, now with a shadow of black at alpha 77 and an offset of 8,
            // where the passes above used a transparent shadow and 0.
            QPainter painter(&drawn);
            glyphs.drawText(painter, box, Qt::Alignment(alignment), font, Qt::white, text,
                            QColor(0, 0, 0, 77), 8);
        }
        // The shadow's alpha is under the limit of inkBounds(), so these bounds are those of the
        // white text alone and must match the earlier ones. A shadow drawn over the text or too
        // strongly would change them.
        const QRect shadowed = inkBounds(drawn);
        QVERIFY(qAbs(shadowed.top() - got.top()) <= 1 &&
                qAbs(shadowed.bottom() - got.bottom()) <= 1);
        // Four logical pixels under the lowest ink, half of the shadow's offset: past the text but
        // still within the shadow of the deepest letters. The factor turns it into device pixels,
        // 6 at ratio 1.5.
        const QPoint below(got.center().x(), got.bottom() + int(4 * ratio));
        // The whole row is searched because only letters that reach low enough cast a shadow
        // there. One matching pixel is enough.
        bool shadowFound = false;
        for (int x = got.left(); x <= got.right() && !shadowFound; ++x) {
            const QColor pixel = drawn.pixelColor(x, below.y());
            // The range encloses alpha 77 and shuts out thin antialiased edges, and red 0 shuts
            // out remains of the white text.
            shadowFound = pixel.alpha() > 60 && pixel.alpha() < 90 && pixel.red() == 0;
        }
        QVERIFY(shadowFound);
    }

    void lineCountsAndCountdowns()
    {
        // In a plain text the blank line counts, which gives three.
        QCOMPARE(presentationLineCount(u"a\n\nb"_s, std::nullopt), 3);
        // Columns count differently: blank lines drop out and the longest column decides. The
        // first has a and b, the second only c, so the answer is 2.
        QCOMPARE(presentationLineCount(QString(), QStringList{u"a\n\nb"_s, u"c"_s}), 2);
        // A column of nothing but line breaks still counts as one line, which keeps the font size
        // from being divided by zero.
        QCOMPARE(presentationLineCount(QString(), QStringList{QString(25, u'\n')}), 1);
        QCOMPARE(countdownFontSizeFor(QSizeF(1777.8, 1000), u"5:00"_s), 260.0);
        // The text alone does not make a countdown: the same 12:30 is refused as soon as the first
        // flag is false, and four parts are refused even with it.
        QVERIFY(isCountdownSlide(u"12:30"_s, true, false));
        QVERIFY(!isCountdownSlide(u"12:30"_s, false, false));
        QVERIFY(!isCountdownSlide(u"1:2:3:4"_s, true, false));
        // The split is at the last colon, so the head keeps hours and minutes together and the
        // seconds are left over. A part that is not a number gives no value at all.
        QCOMPARE(CountdownTextParts::parse(u"01:30:00"_s)->head, u"01:30"_s);
        QVERIFY(!CountdownTextParts::parse(u"1:x"_s));
        // The highlight holds at the threshold and at 0, not one second above.
        for (const auto &[text, on] : {std::pair{u"00:10"_s, true}, std::pair{u"00:00"_s, true},
                                       std::pair{u"00:11"_s, false}}) {
            // The slide's threshold is 10, so 00:10 is the first highlighted second on the way
            // down and 00:11 the last plain one.
            const auto layout = layoutPresentationText(
                {customSlide(text, true), std::nullopt, styled([](auto &) {}), 16.0 / 9, 1.0});
            QCOMPARE(layout.highlight, on);
        }
    }

    // A note at the top takes a full band: the lyrics start below it instead of flowing around it
    // as they do with a corner note.
    void aTopNoteInsetsTheLyricsByItsHeightAnd36()
    {
        const auto style = styled([](auto &f) {
            f.noteEnabled = true;
            f.notePosition = LyricsPresentationNotePosition::top;
        });
        const auto layout = layoutPresentationText(
            {songSlide(kVerse, u"Capo 2 · play softly"_s), std::nullopt, style, 16.0 / 9, 1.0});
        QVERIFY(layout.noteBox);
        QCOMPARE(layout.topInset, layout.noteBox->height() + 36);
        QCOMPARE(layout.bottomInset, 0.0);
        for (const auto &run : layout.runs) {
            // Lyrics and note share one list of runs. Runs in the last run's size are passed over
            // as the note's, so this relies on the note coming last and in a size of its own. The
            // 0.01 absorbs rounding.
            if (run.font.pixelSize() != layout.runs.constLast().font.pixelSize())
                QVERIFY(run.box.top() >= layout.topInset - 0.01);
        }
    }

    void aBottomRightNoteWrapsTheLinesAroundIt()
    {
        // Long lines of a few lines: the lower ones would run under the note.
        const QString lyrics = u"When we've been there ten thousand years bright shining\n"
                               u"We've no less days to sing God's praise than when\n"
                               u"we first begun to sing and shout and praise the Lord\n"
                               u"and sing again the song of grace forever more amen"_s;
        // The larger scale pushes the lower lines far enough right and down to meet the corner
        // note.
        const auto style = styled([](auto &f) {
            f.noteEnabled = true;
            f.notePosition = LyricsPresentationNotePosition::bottomRight;
            f.fontScale = 1.3;
        });
        const QString note = u"Key of G · capo 2 · slow\nrepeat the last line twice"_s;
        const auto layout =
            layoutPresentationText({songSlide(lyrics, note), std::nullopt, style, 16.0 / 9, 1.0});
        QVERIFY(layout.noteBox);
        // A corner note reserves no band at the bottom; it acts only on the lines that reach its
        // height.
        QCOMPARE(layout.bottomInset, 0.0);
        // The box is widened by 24 at the sides and 6 above and below, so a line must keep that
        // distance and not merely avoid touching.
        const QRectF obstacle = layout.noteBox->adjusted(-24, -6, 24, 6);
        int beside = 0;
        for (const auto &run : layout.runs) {
            // Leaves out the note's own runs, known by their size or by their first word. No lyric
            // line contains either word, so no lyrics are skipped by the text check.
            if (run.font.pixelSize() == 28 || run.text.startsWith(u"Key"_s) ||
                run.text.startsWith(u"repeat"_s))
                continue;
            // The text's own width is measured, since a run's box may be wider than the words in
            // it.
            const QFontMetricsF metrics(run.font);
            const double width = metrics.horizontalAdvance(run.text);
            // No line's text enters the note's box.
            const bool vertical =
                run.box.bottom() > obstacle.top() && run.box.top() < obstacle.bottom();
            // Only lines that share some height with the obstacle have to end before it; those
            // above may use the full width.
            if (vertical) {
                QVERIFY2(run.box.left() + width <= obstacle.left() + 0.5, qPrintable(run.text));
                ++beside;
            }
        }
        // Without this the test would also pass if no line ever came near the note.
        QVERIFY(beside > 0);
    }

    // If the row's width followed the digits, a centred countdown would jump sideways each second.
    void countdownDigitsKeepTheirWidth()
    {
        const auto style = styled([](auto &) {});
        const auto ten =
            layoutPresentationText({customSlide(u"10:00"_s), std::nullopt, style, 16.0 / 9, 1.0});
        const auto eleven =
            layoutPresentationText({customSlide(u"11:11"_s), std::nullopt, style, 16.0 / 9, 1.0});
        QVERIFY(ten.isCountdown && eleven.isCountdown);
        QCOMPARE(rowWidth(ten), rowWidth(eleven));
        const QFont font = ten.runs.constFirst().font;
        // Shows that the equal widths are the layout's doing: in this font a 1 is narrower than a
        // 0, so plain text would give 11:11 a shorter row.
        QVERIFY(QFontMetricsF(font).horizontalAdvance(u"1"_s) <
                QFontMetricsF(font).horizontalAdvance(u"0"_s));
    }

    void theHighlightBlinksTheColonButZeroKeepsIt()
    {
        const auto style = styled([](auto &) {});
        // Looks for a run that is exactly a colon, so it relies on the layout giving the colon its
        // own run. A hidden colon is missing from the list.
        auto colonOf = [&](const QString &text, double progress) {
            const auto layout = layoutPresentationText(
                {customSlide(text, true), std::nullopt, style, 16.0 / 9, progress});
            return std::any_of(layout.runs.cbegin(), layout.runs.cend(),
                               [](const auto &run) { return run.text == u":"_s; });
        };
        // Under the highlight the colon is there early in the progress (0.2) and gone late (0.9),
        // but at 00:00 it stays even at 0.9, so a finished countdown stands still.
        QVERIFY(colonOf(u"00:05"_s, 0.2));
        QVERIFY(!colonOf(u"00:05"_s, 0.9));
        QVERIFY(colonOf(u"00:00"_s, 0.9));
        // The seconds start a third larger and settle.
        const auto pulsing = layoutPresentationText(
            {customSlide(u"00:05"_s, true), std::nullopt, style, 16.0 / 9, 0.0});
        // The seconds are the last run, and at progress 0 they have their full enlargement.
        QCOMPARE(pulsing.runs.constLast().scale, 1.34);
    }

    void backgroundCrossFades_data()
    {
        // Both rows start from a song slide on a plain background. Only the slide that comes next
        // differs, and with it the length of the fade.
        QTest::addColumn<bool>("custom");
        QTest::addColumn<int>("duration");
        QTest::newRow("song slides") << false << 1000;
        QTest::newRow("beside a custom slide") << true << 280;
    }
    void backgroundCrossFades()
    {
        QFETCH(bool, custom);
        QFETCH(int, duration);
        auto *canvas = showCanvas({songSlide(kVerse), styled([](auto &) {})});
        QVERIFY(canvas);
        const std::optional<LyricsPresentationSlide> slide =
            custom ? std::optional(customSlide(u"Welcome"_s)) : std::optional(songSlide(kVerse));
        canvas->show({slide, generatedStyle()});
        QCOMPARE(canvas->backgroundTransitionMs(), duration);
        QVERIFY(canvas->backgroundMoving());
        // Stops 40 ms before the end, at 960 or 240 ms, where the fade must still run. The next
        // step of 80 ms goes 40 ms past it, so a fade that is too short or too long fails one of
        // the two checks.
        m_registry->clock.advance(std::chrono::milliseconds(duration - 40));
        QCOMPARE(canvas->backgroundTransitionMs(), duration);
        m_registry->clock.advance(80ms);
        QTRY_COMPARE(canvas->backgroundTransitionMs(), 0);
        // A dim change alone shows at once.
        LyricsPresentationStyle::Fields dimmer = generatedStyle().fields();
        // Starts from the style already shown, so the dim level is the only difference and no new
        // fade may begin.
        dimmer.generatedBackgroundDimLevel = 40;
        canvas->show({slide, LyricsPresentationStyle(dimmer)});
        QCOMPARE(canvas->backgroundTransitionMs(), 0);
        // The drift moves on with the clock.
        const double before = canvas->motionValue();
        // Ten of the canvas's 33 ms steps, enough for the drift to show.
        m_registry->clock.advance(330ms);
        QVERIFY(canvas->motionValue() > before);
    }

    // A shown picture stays through a change that keeps its address: the background's image
    // after its fit, the box colour, a strength or a move to a custom slide changed; a page or
    // a library picture after its fit changed or its file was renamed. Each of these makes a
    // new layer; a dim change (the control row) does not.
    void aShownPictureStaysThroughAChangeThatKeepsItsAddress_data()
    {
        // The layer says where the picture lives: in the style's background, in the slide as
        // embedded data, or in the slide as an address to fetch. The change names the one thing
        // altered afterwards.
        QTest::addColumn<QString>("layer");
        QTest::addColumn<QString>("change");
        QTest::newRow("background, dim only") << u"background"_s << u"dim"_s;
        QTest::newRow("background, image fit") << u"background"_s << u"fit"_s;
        QTest::newRow("background, box colour") << u"background"_s << u"colour"_s;
        QTest::newRow("background, glow") << u"background"_s << u"glow"_s;
        QTest::newRow("background, vignette") << u"background"_s << u"vignette"_s;
        QTest::newRow("background, scrim") << u"background"_s << u"scrim"_s;
        QTest::newRow("background, song to custom slide") << u"background"_s << u"custom"_s;
        QTest::newRow("background, custom to song slide") << u"background"_s << u"song"_s;
        QTest::newRow("page, dim only") << u"page"_s << u"dim"_s;
        QTest::newRow("page, fit") << u"page"_s << u"fit"_s;
        QTest::newRow("page, renamed") << u"page"_s << u"rename"_s;
        QTest::newRow("library picture, fit") << u"picture"_s << u"fit"_s;
    }
    void aShownPictureStaysThroughAChangeThatKeepsItsAddress()
    {
        QFETCH(QString, layer);
        QFETCH(QString, change);
        const QString page = QString::fromLatin1(encodedImage(pagePicture(), "PNG").toBase64());
        LyricsPresentationSlide::Fields slide = customSlide(u"Notices"_s).fields();
        LyricsPresentationStyle::Fields style = styled([](auto &) {}).fields();
        // The background cases start from a song slide, except the one that moves to a song slide
        // and so has to start from a custom one.
        if (layer == u"background"_s) {
            slide = songSlide(u"x"_s).fields();
            if (change == u"song"_s)
                slide = customSlide(u"Welcome"_s).fields();
            style.backgroundMode = LyricsPresentationBackgroundMode::image;
            style.backgroundImageSource = LyricsPresentationBackgroundImageSource::uploaded;
            style.uploadedBackgroundImageBase64 = page;
        } else if (layer == u"page"_s) {
            slide.documentImageBase64 = page;
            slide.documentFileName = u"notices.pdf"_s;
            slide.documentFit = u"fit_height"_s;
        } else {
            // The address is built from the running service's base, and its path is one that
            // init() has given an answer for.
            slide.documentImageUrl =
                m_service->baseUrl().resolved(QUrl(u"/files/page.png"_s)).toString();
            slide.documentFileName = u"notices.png"_s;
            slide.documentFit = u"fit_height"_s;
        }
        auto *canvas = showCanvas({LyricsPresentationSlide(slide), LyricsPresentationStyle(style)});
        QVERIFY(canvas);
        // The first picture fades in on the clock; a page shows once decoded.
        const QPoint probe = layer == u"background"_s ? QPoint(30, 500) : QPoint(480, 270);
        // Both probe points hit bare paper. With fit to width the picture is scaled by 1.2, so x
        // 30 is picture column 25, left of everything painted from 60 on. For a centred page the
        // frame's middle is picture point 400, 300 under either fit, between the line that ends at
        // 296 and the one that starts at 322.
        const QColor paper(0xF4, 0xF1, 0xE8);
        if (layer == u"background"_s) {
            // An opacity exists only once the picture has been decoded. Advancing the clock
            // earlier would spend the time before the fade began; 400 ms then covers its 320.
            QTRY_VERIFY(canvas->backgroundImageOpacity().has_value());
            m_registry->clock.advance(400ms);
        }
        // The picture must be on screen before the change, or finding it there afterwards would
        // prove nothing.
        QTRY_VERIFY(near(m_view->grabWindow().pixelColor(probe), paper));

        if (change == u"dim"_s) {
            // Both levels are set because one change serves the picture background and the page,
            // which lies over a plain background.
            style.imageBackgroundDimLevel = 10;
            style.solidBackgroundDimLevel = 10;
        } else if (change == u"fit"_s) {
            // The style's fit is for a background and the slide's for a page or library picture,
            // so setting both lets one change serve every layer.
            style.backgroundImageFit = LyricsPresentationDocumentFit::fitWidth;
            slide.documentFit = u"fit_width"_s;
        } else if (change == u"colour"_s) {
            style.backgroundColor = 0xFF101010u;
        } else if (change == u"glow"_s) {
            style.backgroundGlow = 0.2;
        } else if (change == u"vignette"_s) {
            style.backgroundVignette = 0.9;
        } else if (change == u"scrim"_s) {
            style.backgroundContrastScrim = 0.3;
        } else if (change == u"custom"_s) {
            slide = customSlide(u"Welcome"_s).fields();
        } else if (change == u"song"_s) {
            slide = songSlide(u"x"_s).fields();
        } else {
            slide.documentFileName = u"weekly notices.pdf"_s;
        }
        canvas->show({LyricsPresentationSlide(slide), LyricsPresentationStyle(style)});
        // Carried over, the picture shows whole at once: no new fade-in.
        if (layer == u"background"_s)
            QCOMPARE(canvas->backgroundImageOpacity(), std::optional(1.0));
        // Longer than the longest cross-fade of 1000 ms, so the pixel read next is that of the
        // final state and not of a mix.
        m_registry->clock.advance(1200ms);
        QTRY_COMPARE(canvas->backgroundTransitionMs(), 0);
        const QColor now = m_view->grabWindow().pixelColor(probe);
        // A dim darkens the background only: a page lies above it.
        const QColor expected =
            layer == u"background"_s && change == u"dim"_s ? QColor(0xDB, 0xD9, 0xD1) : paper;
        QVERIFY2(near(now, expected),
                 qPrintable(u"%1 instead of %2"_s.arg(now.name(), expected.name())));
    }

    // A picture that arrives after its background was first drawn fades in over 320 ms,
    // easing out; the box colour shows beneath until then.
    void aNewlyArrivedBackgroundImageFadesIn()
    {
        const QString page = QString::fromLatin1(encodedImage(pagePicture(), "PNG").toBase64());
        auto *canvas = showCanvas({songSlide(u"x"_s), styled([&](auto &f) {
                                       f.backgroundMode = LyricsPresentationBackgroundMode::image;
                                       f.backgroundImageSource =
                                           LyricsPresentationBackgroundImageSource::uploaded;
                                       f.uploadedBackgroundImageBase64 = page;
                                   })});
        QVERIFY(canvas);
        QTRY_VERIFY(canvas->backgroundImageOpacity().has_value());
        const QPoint probe(30, 500);
        // The clock has not moved since the picture arrived, so the fade stands at its very start
        // and the black box colour must show unmixed.
        QCOMPARE(*canvas->backgroundImageOpacity(), 0.0);
        QCOMPARE(m_view->grabWindow().pixelColor(probe), QColor(Qt::black));
        // The canvas moves on every 33 ms: at 165 ms, about half the time, ease-out cubic is
        // close to nine tenths of the way.
        m_registry->clock.advance(165ms);
        // 165 / 320 is about 0.516, and 1 − 0.484³ is about 0.886. The time is five steps of 33
        // ms, so the canvas has a step at exactly this moment.
        QTRY_VERIFY(qAbs(*canvas->backgroundImageOpacity() - (1 - std::pow(1 - 165 / 320.0, 3))) <
                    0.005);
        const QColor halfway = m_view->grabWindow().pixelColor(probe);
        // At 0.886 over black the paper's red of 244 becomes about 216. A linear fade would give
        // about 126, well outside the range, so the easing itself is tested.
        QVERIFY2(halfway.red() > 190 && halfway.red() < 235, qPrintable(halfway.name()));
        // Brings the total to 365 ms, past the end of the fade. The tolerance of 4 then asks for
        // the paper colour itself and not a nearly finished mix.
        m_registry->clock.advance(200ms);
        QTRY_COMPARE(*canvas->backgroundImageOpacity(), 1.0);
        QVERIFY(near(m_view->grabWindow().pixelColor(probe), QColor(0xF4, 0xF1, 0xE8), 4));
    }

    // A library picture that cannot be had shows the image icon in the middle of the frame.
    void aLibraryPictureThatFailsShowsTheImageIcon_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("icon");
        QTest::newRow("served") << u"/files/page.png"_s << false;
        QTest::newRow("gone") << u"/files/gone.png"_s << true;
    }
    void aLibraryPictureThatFailsShowsTheImageIcon()
    {
        QFETCH(QString, path);
        QFETCH(bool, icon);
        LyricsPresentationSlide::Fields slide = customSlide(u"Notices"_s).fields();
        slide.documentImageUrl = m_service->baseUrl().resolved(QUrl(path)).toString();
        auto *canvas = showCanvas({LyricsPresentationSlide(slide), styled([](auto &) {})});
        QVERIFY(canvas);
        // Waits until the service has had the request, so that the frame is not judged before the
        // picture could have been served or refused.
        QTRY_COMPARE(m_service->count(u"GET"_s, path), 1);
        // Counts icon-coloured pixels in an 80 × 80 square around the middle of the 960 × 540
        // window. Counting spares the test from knowing the icon's exact shape.
        const auto grey = [this] {
            const QImage centre = m_view->grabWindow().copy(440, 230, 80, 80);
            int count = 0;
            for (int y = 0; y < centre.height(); ++y)
                for (int x = 0; x < centre.width(); ++x)
                    count += near(centre.pixelColor(x, y), QColor(0x85, 0x85, 0xA5), 12) ? 1 : 0;
            return count;
        };
        if (icon) {
            QTRY_VERIFY(grey() > 60);
            saveScreenshot(m_view->grabWindow(), u"presentation_library_picture_failed.png"_s);
        } else {
            // The paper colour has to appear first. An icon count of 0 would also hold on a frame
            // where nothing had been drawn yet.
            QTRY_VERIFY(near(m_view->grabWindow().pixelColor(480, 270), QColor(0xF4, 0xF1, 0xE8)));
            QCOMPARE(grey(), 0);
        }
    }

    void screens_data()
    {
        // The name serves twice: its ending picks the setup in screens(), and the whole of it
        // becomes the file name of the saved picture. A new row therefore needs an ending that no
        // earlier branch matches.
        QTest::addColumn<QString>("name");
        QTest::newRow("lyrics 16:9") << u"presentation_lyrics_16x9"_s;
        QTest::newRow("lyrics 4:3") << u"presentation_lyrics_4x3"_s;
        QTest::newRow("columns") << u"presentation_columns"_s;
        QTest::newRow("corner note") << u"presentation_corner_note"_s;
        QTest::newRow("centre note") << u"presentation_centre_note"_s;
        QTest::newRow("countdown") << u"presentation_countdown_highlight"_s;
        QTest::newRow("generated") << u"presentation_generated_background"_s;
        QTest::newRow("image background") << u"presentation_image_background"_s;
        QTest::newRow("document page") << u"presentation_document_page"_s;
        QTest::newRow("blank") << u"presentation_blank"_s;
    }
    void screens()
    {
        QFETCH(QString, name);
        // The starting point for every row. The 16:9 lyrics row matches no branch below and is
        // shown just like this.
        LyricsPresentationOutputSnapshot snapshot{songSlide(kVerse), styled([](auto &) {})};
        const QByteArray page = encodedImage(pagePicture(), "PNG").toBase64();
        if (name.endsWith(u"4x3"_s)) {
            snapshot.style = styled([](auto &f) {
                f.aspectRatio = LyricsPresentationAspectRatio::classic;
                f.textAlign = PresentationTextAlign::left;
            });
        } else if (name.endsWith(u"columns"_s)) {
            snapshot.slide =
                songSlide(QString(), std::nullopt,
                          QStringList{kVerse, u"Through many dangers, toils and snares\n"
                                              u"I have already come\n"
                                              u"'Tis grace hath brought me safe thus far\n"
                                              u"And grace will lead me home"_s});
            snapshot.style = styled([](auto &f) { f.fontScale = 0.63; });
        } else if (name.endsWith(u"corner_note"_s) || name.endsWith(u"centre_note"_s)) {
            // One branch serves both notes. The corner case enlarges the text so that the lyrics
            // come near the note.
            const bool corner = name.endsWith(u"corner_note"_s);
            snapshot.slide = songSlide(kVerse, u"Capo 2 · gently, then build"_s);
            snapshot.style = styled([corner](auto &f) {
                f.noteEnabled = true;
                f.notePosition = corner ? LyricsPresentationNotePosition::bottomRight
                                        : LyricsPresentationNotePosition::top;
                f.fontScale = corner ? 1.25 : 1.0;
            });
        } else if (name.endsWith(u"highlight"_s)) {
            // Seven seconds is under the threshold of 10, so the highlight is on.
            snapshot.slide = customSlide(u"00:07"_s, true);
            snapshot.style = styled([](auto &f) { f.backgroundColor = 0xFF14142Bu; });
        } else if (name.endsWith(u"generated_background"_s)) {
            snapshot.style = generatedStyle();
        } else if (name.endsWith(u"image_background"_s)) {
            snapshot.style = styled([&](auto &f) {
                f.backgroundMode = LyricsPresentationBackgroundMode::image;
                f.backgroundImageSource = LyricsPresentationBackgroundImageSource::uploaded;
                f.uploadedBackgroundImageBase64 = QString::fromLatin1(page);
                f.imageBackgroundDimLevel = 45;
            });
        } else if (name.endsWith(u"document_page"_s)) {
            LyricsPresentationSlide::Fields f = customSlide(u"Notices"_s).fields();
            f.documentImageBase64 = QString::fromLatin1(page);
            f.documentFit = u"fit_height"_s;
            snapshot.slide = LyricsPresentationSlide(f);
        } else if (name.endsWith(u"blank"_s)) {
            // The lyrics stay in the snapshot, so a black frame shows that blanking hides them and
            // not that there was nothing to draw.
            snapshot.style = styled([](auto &f) { f.isBlanked = true; });
        }
        auto *canvas = showCanvas(snapshot);
        QVERIFY(canvas);
        if (name.endsWith(u"image_background"_s)) {
            // The picture decodes on a worker, then fades in on the clock.
            QTRY_VERIFY(canvas->backgroundImageOpacity().has_value());
            m_registry->clock.advance(400ms);
        }
        if (name.endsWith(u"image_background"_s) || name.endsWith(u"document_page"_s))
            QTRY_VERIFY(m_view->grabWindow().pixelColor(480, 270) != QColor(Qt::black));
        // One grab serves both the check and the saved file, so the picture on disk is the frame
        // that was judged.
        const QImage shot = m_view->grabWindow();
        if (name.endsWith(u"blank"_s))
            QCOMPARE(shot.pixelColor(480, 270), QColor(Qt::black));
        saveScreenshot(shot, name + u".png"_s);
    }

private:
    // Builds a new registry and then a window on top of it. Call it once per row: a second call
    // would replace the registry while the earlier window still uses it. The returned canvas
    // belongs to the window and is valid until cleanup(); it is null if the screen did not load or
    // has no such item, which callers check first.
    LyricsPresentationCanvasItem *showCanvas(const LyricsPresentationOutputSnapshot &snapshot)
    {
        // Sends the media cache to a temporary folder, so fetched pictures stay out of the user's
        // own cache.
        m_registry = std::make_unique<TestRegistry>(std::vector<Override>{
            presentationMediaCacheFolderProvider.overrideWithValue(m_mediaFolder.path())});
        m_view =
            showScreen(*m_registry->container,
                       QUrl(u"qrc:/Melodeck/LyricsPresentation/LyricsPresentationCanvas.qml"_s),
                       {960, 540}, {{u"snapshot"_s, QVariant::fromValue(snapshot)}});
        if (!m_view)
            return nullptr;
        return qobject_cast<LyricsPresentationCanvasItem *>(
            findItem(m_view->rootObject(), u"lyricsPresentationCanvas"_s));
    }

    // Lives as long as the test object and is removed with it, so unlike the three members below
    // it is shared by all rows.
    QTemporaryDir m_mediaFolder;
    // Service, registry and window are declared in the order they depend on each other. Members
    // are destroyed in reverse, so the window still goes first if cleanup() has not reset them.
    std::unique_ptr<FakeService> m_service;
    std::unique_ptr<TestRegistry> m_registry;
    std::unique_ptr<QQuickView> m_view;
};

// The test class is declared in a source file, so its generated meta-object code has to be
// included here, after the class definition.
QTEST_MAIN(PresentationCanvasTest)
#include "test_presentation_canvas.moc"
