/*
 * Checks what the chord views report and paint: rows, nut, sizes and string names for guitar, the
 * colour of finger numbers, and the key range and marks for piano. The guitar and canvas cases set
 * a voicing on a view and read its properties back; one case paints into an image and samples
 * pixels, and the piano marks are read straight from the geometry. Where a slot has a twin ending
 * in _data, Qt Test runs it once per row the twin adds, so the QFETCH names and types must match
 * the columns.
 */
#include "features/chord_diagrams/diagram_contrast.h"
#include "features/chord_diagrams/guitar_arpeggio_diagram.h"
#include "features/chord_diagrams/guitar_chord_diagram.h"
#include "features/chord_diagrams/guitar_string_names.h"
#include "features/chord_diagrams/piano_diagram_geometry.h"
#include "features/chord_diagrams/piano_keyboard_canvas.h"
#include "guitar_test_support.h"

#include <QPainter>
#include <QTest>

using namespace Qt::StringLiterals;

namespace melodeck::test {

class ChordDiagramViewsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void nutOrPositionNumber_data()
    {
        QTest::addColumn<GuitarVoicing>("voicing");
        QTest::addColumn<bool>("nut");
        QTest::addColumn<QString>("position");
        // The highest fret is 3, so the rows start at the nut and there is no number. The next
        // shape lies on frets 5 and 7, so its first row is fret 5 and the number replaces the nut.
        QTest::newRow("open C") << shape(u"x32010"_s, u"032010"_s) << true << QString();
        QTest::newRow("from fret 5") << shape(u"x5775x"_s, u"013420"_s) << false << u"5"_s;
    }
    void nutOrPositionNumber()
    {
        QFETCH(GuitarVoicing, voicing);
        QFETCH(bool, nut);
        QFETCH(QString, position);
        GuitarChordDiagram diagram;
        diagram.setVoicing(voicing);
        QCOMPARE(diagram.showsNut(), nut);
        QCOMPARE(diagram.positionText(), position);
    }

    void compactTileGrowsWithItsRows()
    {
        GuitarChordDiagram diagram;
        // Frets 1 and 6 on the outer strings stretch the shape over six rows.
        diagram.setVoicing(GuitarVoicing({1, -1, -1, -1, -1, 6}, {1, 0, 0, 0, 0, 4}));
        diagram.setCompact(true);
        diagram.setDiagramScale(1.5);
        QCOMPARE(diagram.rows(), 6);
        QCOMPARE(diagram.implicitWidth(), 80 * 1.5);
        // Each row adds 11 to a fixed 22 before scaling: (66 + 22) * 1.5 = 132.
        QCOMPARE(diagram.implicitHeight(), (6 * 11 + 22) * 1.5);
        // The normal form follows its width at 4.48 : rows.
        diagram.setCompact(false);
        diagram.setWidth(224);
        // 224 * 6 / 4.48 = 300. The scale is still 1.5 from above, so this also shows that the
        // normal height leaves it out.
        QCOMPARE(diagram.implicitHeight(), 224 * 6 / 4.48);
    }

    void arpeggioAlwaysHasFourRowsAndTheNut()
    {
        GuitarArpeggioDiagram diagram;
        diagram.setArpeggio(GuitarArpeggio::fromChord(formulaOf(u"C9"_s)));
        diagram.setCompact(true);
        QCOMPARE(diagram.rows(), 4);
        QCOMPARE(diagram.showsNut(), true);
        QCOMPARE(diagram.implicitHeight(), 4 * 11 + 22.0);
    }

    void stringNamesFollowTheNotation()
    {
        const ChordRendering rendering(assetParser());
        QCOMPARE(guitarStringNames(rendering, MusicalNotationSystem()),
                 (QStringList{u"E"_s, u"A"_s, u"D"_s, u"G"_s, u"B"_s, u"E"_s}));
        const CatalogProfile &german = *assetCatalog().profiles().find(u"german"_s);
        const QString germanB = german.displayByStyle.value(u"shorthand"_s).value(u"B"_s);
        // Without this check the comparison below would prove nothing if the profile wrote B like
        // the default notation. Index 4 is the B string, counted from the low E.
        QVERIFY(!germanB.isEmpty() && germanB != u"B"_s);
        QCOMPARE(guitarStringNames(rendering, MusicalNotationSystem(u"german"_s)).value(4),
                 germanB);
    }

    void contrast_data()
    {
        QTest::addColumn<QColor>("fill");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("pale yellow") << QColor(0xFF, 0xF5, 0x9D) << QColor(Qt::black);
        QTest::newRow("light cyan") << QColor(0x80, 0xDE, 0xEA) << QColor(Qt::black);
        QTest::newRow("deep blue") << QColor(0x1A, 0x23, 0x7E) << QColor(Qt::white);
        QTest::newRow("mid red") << QColor(0xE5, 0x39, 0x35) << QColor(Qt::white);
    }
    void contrast()
    {
        QFETCH(QColor, fill);
        QFETCH(QColor, expected);
        QCOMPARE(diagramContrastColor(fill), expected);
    }

    // A pale chord colour gives black finger numbers: the centre of the dot under a
    // finger number turns dark while the dot stays pale.
    void paleDotsCarryBlackNumbers()
    {
        GuitarChordDiagram diagram;
        diagram.setVoicing(shape(u"x32010"_s, u"032010"_s));
        diagram.setColor(QColor(0xFF, 0xF5, 0x9D));
        diagram.setWidth(200);
        // The height follows the width, so the width has to be set first: 200 * 4 / 4.48 is about
        // 178.6.
        diagram.setHeight(diagram.implicitHeight());
        QImage image(200, int(diagram.height()), QImage::Format_ARGB32);
        // A new QImage holds undefined pixels. Transparent ones read as grey 0 in qGray(), which
        // ignores alpha.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        diagram.paint(&painter);
        painter.end();
        // The geometry must be made for the size that was painted, or the sampled points would
        // miss the dot.
        const auto g = GuitarDiagramGeometry::make(false, QSizeF(200, diagram.height()), 4, 1);
        // String 1 at fret 3 carries finger 3 in this shape.
        const QPoint centre(int(g.stringX(1)), int(g.noteY(3)));
        // The strokes of the digit need not cross the exact centre, so the darkest pixel of a 7 by
        // 7 square counts.
        int darkest = 255;
        for (int dx = -3; dx <= 3; ++dx) {
            for (int dy = -3; dy <= 3; ++dy)
                darkest = std::min(darkest, qGray(image.pixel(centre + QPoint(dx, dy))));
        }
        QVERIFY2(darkest < 100, qPrintable(QString::number(darkest)));
        // Two pixels inside the rim, clear of the digit. The pale fill has a grey value of about
        // 234, while an unpainted pixel would give 0 and fail.
        const QPoint edge = centre + QPoint(int(g.dotRadius) - 2, 0);
        QVERIFY(qGray(image.pixel(edge)) > 200);
    }

    void pianoRangeAndMarks_data()
    {
        QTest::addColumn<QString>("chord");
        QTest::addColumn<int>("whiteKeys");
        QTest::addColumn<QList<int>>("chordKeys");
        QTest::addColumn<int>("lowest");
        QTest::addColumn<QList<int>>("rootDots");
        QTest::newRow("C from C3") << u"C"_s << 9 << QList<int>{48, 52, 55} << 48 << QList<int>{48};
        // The bass G at 43 becomes the lowest key, but the root dot stays on the C at 48.
        QTest::newRow("slash C/G")
            << u"C/G"_s << 12 << QList<int>{43, 48, 52, 55} << 43 << QList<int>{48};
    }
    void pianoRangeAndMarks()
    {
        QFETCH(QString, chord);
        QFETCH(int, whiteKeys);
        QFETCH(QList<int>, chordKeys);
        QFETCH(int, lowest);
        QFETCH(QList<int>, rootDots);
        const PianoVoicing voicing = PianoVoicing::fromChord(formulaOf(chord));
        // The width allows 22 for each expected white key, the natural size checked further down.
        const PianoDiagramGeometry g = PianoDiagramGeometry::make(voicing, false, whiteKeys * 22.0);
        QCOMPARE(g.whiteKeys.size(), whiteKeys);
        QList<int> marked;
        QList<int> dots;
        int lowestKey = -1;
        for (const auto *keys : {&g.whiteKeys, &g.blackKeys}) {
            for (const PianoKeyShape &key : *keys) {
                if (key.chordKey)
                    marked.append(key.midi);
                if (key.rootDot)
                    dots.append(key.midi);
                if (key.lowest)
                    lowestKey = key.midi;
            }
        }
        // White keys are visited before black ones, so the collected notes are not in pitch order
        // until sorted.
        std::sort(marked.begin(), marked.end());
        QCOMPARE(marked, chordKeys);
        QCOMPARE(lowestKey, lowest);
        QCOMPARE(dots, rootDots);
    }

    void pianoNaturalSize()
    {
        PianoKeyboardCanvas canvas;
        canvas.setVoicingValue(QVariant::fromValue(PianoVoicing::fromChord(formulaOf(u"C"_s))));
        QCOMPARE(canvas.implicitWidth(), 9 * 22.0);
        QCOMPARE(canvas.implicitHeight(), 108.0);
        canvas.setCompact(true);
        canvas.setDiagramScale(2);
        // Compact white keys are 13 wide: 9 * 13 * 2 = 234.
        QCOMPARE(canvas.implicitWidth(), 9 * 13 * 2.0);
        QCOMPARE(canvas.implicitHeight(), 84.0);
    }
};

} // namespace melodeck::test

// Painting text needs a GUI application, which the guiless main would not create.
QTEST_MAIN(melodeck::test::ChordDiagramViewsTest)
#include "test_chord_diagram_views.moc"
