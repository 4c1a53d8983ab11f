// The sharp and flat signs of the chords the viewer and the export draw sit against their
// letters, as the song list's do: measured on the drawn pixels with the bundled faces, whose
// text face lacks the signs and falls back to another (a full-width one, with the Korean face).
#include "components/chord_text_layout.h"
#include "features/song_export/pdf/song_print_fonts.h"
#include "features/viewer/qt_preview_text_measurer.h"
#include "features/viewer/song_preview_chord_line.h"
#include "features/viewer/song_preview_chord_line_layout.h"
#include "theme/app_fonts.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

using namespace Qt::StringLiterals;
using namespace melodeck;

namespace {

// The widest stretch of blank columns between the first and the last inked column.
int widestInnerGap(const QImage &image)
{
    QList<bool> inked(image.width(), false);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 60)
                inked[x] = true;
        }
    }
    const qsizetype first = inked.indexOf(true);
    const qsizetype last = inked.lastIndexOf(true);
    int widest = 0;
    int run = 0;
    for (qsizetype x = first; x >= 0 && x <= last; ++x) {
        run = inked[x] ? 0 : run + 1;
        widest = std::max(widest, run);
    }
    return widest;
}

QImage blank()
{
    QImage image(240, 90, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage viewerChord(const QString &chord, double size)
{
    TextStyle chordStyle;
    chordStyle.size = size;
    chordStyle.weight = 700;
    chordStyle.lineHeight = 1.2;
    chordStyle.color = Qt::black;
    TextStyle lyric;
    lyric.size = size;
    const auto layout = SongPreviewChordLineLayout::build(
        QString(), {PreviewChordAnchor{.chord = chord}}, lyric, chordStyle, PreviewTextAlign::left,
        PreviewLineType::chordsOnly, Qt::LeftToRight, 240, QtPreviewTextMeasurer::instance());
    QImage image = blank();
    QPainter painter(&image);
    painter.translate(10, 10);
    SongPreviewChordLine::paintLayout(&painter, layout, lyric, PreviewTextAlign::left);
    return image;
}

QImage listChord(const QString &chord, double size)
{
    QFont font(AppFonts::body());
    font.setPixelSize(int(size));
    font.setWeight(QFont::Bold);
    const ChordTextLayout layout({{chord, true}}, {font, AppFonts::symbols()});
    QImage image = blank();
    QPainter painter(&image);
    painter.translate(10, 10);
    layout.draw(&painter, Qt::black, Qt::black);
    return image;
}

// As the song PDF draws a chord: one text in the chord face, signs from the symbols face.
QImage exportChord(const QString &chord, double size)
{
    static const SongPrintFonts fonts = loadSongPrintFonts();
    QImage image = blank();
    QPainter painter(&image);
    QFont font = fonts.font(PdfTextStyle{PdfFace::monoBold, size, 0, 0, true});
    font.setPixelSize(int(size));
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(10, 10 + size), chord);
    return image;
}

} // namespace

class ChordGlyphGapsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { registerAppFonts(); }

    void signsSitAgainstTheirLetters_data()
    {
        QTest::addColumn<QString>("chord");
        QTest::addColumn<double>("size");
        QTest::newRow("E flat, 18 px") << u"E\u266D"_s << 18.0;
        QTest::newRow("B flat seven, 18 px") << u"B\u266D7"_s << 18.0;
        QTest::newRow("A flat minor, 30 px") << u"A\u266Dm"_s << 30.0;
        QTest::newRow("F sharp, 24 px") << u"F\u266F"_s << 24.0;
        QTest::newRow("B flat, 60 px") << u"B\u266D"_s << 60.0;
    }
    void signsSitAgainstTheirLetters()
    {
        QFETCH(QString, chord);
        QFETCH(double, size);
        // The song list's chord text, whose signs sit against their letters, is the measure.
        const int list = widestInnerGap(listChord(chord, size));
        QVERIFY(list <= size / 8);
        QCOMPARE_LE(widestInnerGap(viewerChord(chord, size)), list + 1);
        QCOMPARE_LE(widestInnerGap(exportChord(chord, size)), list + 1);
    }
};

QTEST_MAIN(ChordGlyphGapsTest)
#include "test_chord_glyph_gaps.moc"
