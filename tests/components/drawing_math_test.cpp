/*
 * Checks the pixel arithmetic behind soft shadows and image scaling on small images whose results
 * can be worked out by hand. The blur tests go from box widths to a blurred square to a finished,
 * cached shadow. The scaling tests go from the filter's weights to whole images, enlarged and
 * shrunk.
 */
#include "components/blurred_shadow_item.h"
#include "components/box_blur.h"
#include "components/catmull_rom_resampler.h"

#include <QTest>

using namespace melodeck;

class DrawingMathTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Three box blurs in a row come close to a Gaussian. The widths are odd so that each box has a
    // centre pixel, and a box of width w adds a variance of (w² - 1) / 12. For sigma 5, widths 9,
    // 9 and 11 add up to 23.3 against the ideal 25. An empty list means no blur at all.
    void boxSizesApproximateTheGaussian_data()
    {
        QTest::addColumn<double>("sigma");
        QTest::addColumn<QList<int>>("sizes");
        QTest::newRow("too small to blur") << 0.3 << QList<int>{};
        QTest::newRow("sigma 1") << 1.0 << QList<int>{1, 1, 3};
        QTest::newRow("sigma 2") << 2.0 << QList<int>{3, 3, 5};
        QTest::newRow("sigma 5") << 5.0 << QList<int>{9, 9, 11};
    }
    void boxSizesApproximateTheGaussian()
    {
        QFETCH(double, sigma);
        QFETCH(QList<int>, sizes);
        QCOMPARE(boxBlurSizes(sigma), sizes);
    }

    void blurSpreadsAPointEvenlyAndKeepsItsWeight()
    {
        // The odd size gives a true centre at 15, 15, which the mirrored comparisons below rely
        // on.
        QImage alpha(31, 31, QImage::Format_Alpha8);
        alpha.fill(0);
        // Wide enough that rounding cannot wipe it out.
        for (int y = 13; y <= 17; ++y)
            for (int x = 13; x <= 17; ++x)
                alpha.scanLine(y)[x] = 255;
        // Sigma 2 uses boxes of 3, 3 and 5, reaching 1 + 1 + 2 = 4 px. The square therefore
        // spreads to 9 to 21 at most, and no weight is lost over the image's border.
        boxBlurAlpha(alpha, 2.0);
        // Reads row by row, because an Alpha8 line of 31 bytes is padded to 32 in memory.
        auto at = [&](int x, int y) { return int(alpha.constScanLine(y)[x]); };
        int total = 0;
        for (int y = 0; y < 31; ++y)
            for (int x = 0; x < 31; ++x)
                total += at(x, y);
        QVERIFY(qAbs(total - 25 * 255) < 25 * 255 / 20); // within 5 %
        QCOMPARE(at(15 - 5, 15), at(15 + 5, 15));
        QCOMPARE(at(15, 15 - 5), at(15, 15 + 5));
        QVERIFY(at(15, 15) > at(10, 15));
        QCOMPARE(at(0, 0), 0);
    }

    void shadowIsSolidInsideAndFadesAcrossTheEdge()
    {
        const double blur = 10;
        const int extent = shadowExtent(blur);
        QCOMPARE(extent, 19); // 3 σ, σ = 10 × 0.57735 + 0.5
        const QImage shadow =
            BlurredShadowItem::render(QSizeF(60, 60), 0, blur, QColor(0, 0, 0, 255), 1.0);
        // The extent is added on all four sides: 60 + 2 × 19 = 98.
        QCOMPARE(shadow.size(), QSize(60 + 2 * extent, 60 + 2 * extent));
        const int middle = shadow.height() / 2;
        // The middle lies 30 px inside the box, farther than the 19 px the blur reaches, so it has
        // to be fully opaque.
        QCOMPARE(qAlpha(shadow.pixel(middle, middle)), 255);
        QVERIFY(qAbs(qAlpha(shadow.pixel(extent, middle)) - 128) < 16); // half at the box's edge
        QVERIFY(qAlpha(shadow.pixel(0, middle)) < 4);

        const QImage again =
            BlurredShadowItem::render(QSizeF(60, 60), 0, blur, QColor(0, 0, 0, 255), 1.0);
        // Equal cache keys mean that the second call returned the same image data instead of
        // drawing it again. The colour has to be part of the lookup, or the red shadow would come
        // back black.
        QCOMPARE(again.cacheKey(), shadow.cacheKey());
        const QImage redder =
            BlurredShadowItem::render(QSizeF(60, 60), 0, blur, QColor(255, 0, 0, 255), 1.0);
        QVERIFY(redder.cacheKey() != shadow.cacheKey());
    }

    // Half way between two samples the four nearest weigh 2 × 0.5625 - 2 × 0.0625 = 1, so
    // brightness is preserved. The negative lobe is what makes overshoot possible.
    void catmullRomWeights_data()
    {
        QTest::addColumn<double>("t");
        QTest::addColumn<double>("weight");
        QTest::newRow("on the sample") << 0.0 << 1.0;
        QTest::newRow("half way") << 0.5 << 0.5625;
        QTest::newRow("next sample") << 1.0 << 0.0;
        QTest::newRow("lobe") << 1.5 << -0.0625;
        QTest::newRow("symmetric") << -1.5 << -0.0625;
        QTest::newRow("beyond the support") << 2.5 << 0.0;
    }
    void catmullRomWeights()
    {
        QFETCH(double, t);
        QFETCH(double, weight);
        QCOMPARE(catmullRomWeight(t), weight);
    }

    // The second pixel lies 0.75 from the white sample, weight 0.2266, and 1.75 from its repeat
    // past the edge, weight -0.0234. Together 0.2031 × 255 gives 52.
    void enlargesAKnownRow()
    {
        QImage row(2, 1, QImage::Format_RGB32);
        row.setPixel(0, 0, qRgb(0, 0, 0));
        row.setPixel(1, 0, qRgb(255, 255, 255));
        const QImage wide = resampleCatmullRom(row, QSize(4, 1));
        QList<int> greys;
        for (int x = 0; x < 4; ++x)
            greys.append(qRed(wide.pixel(x, 0)));
        // Centres at -0.25, 0.25, 0.75 and 1.25 source pixels; the overshoot clamps.
        QCOMPARE(greys, (QList<int>{0, 52, 203, 255}));
    }

    // Every pixel must match exactly, so the weights have to sum to 1 at the borders too, and
    // rounding may not shift a channel.
    void keepsAFlatColourAtAnySize_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("shrink") << QSize(7, 3);
        QTest::newRow("enlarge") << QSize(50, 41);
        QTest::newRow("stretch one way") << QSize(40, 2);
    }
    void keepsAFlatColourAtAnySize()
    {
        QFETCH(QSize, size);
        QImage flat(23, 17, QImage::Format_RGB32);
        flat.fill(QColor(0x30, 0x3C, 0xFB));
        const QImage out = resampleCatmullRom(flat, size);
        QCOMPARE(out.size(), size);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                QCOMPARE(out.pixel(x, y), qRgb(0x30, 0x3C, 0xFB));
    }

    void shrinkingAveragesEveryPixel()
    {
        // Alternating columns shrunk by 4: a filter that skipped pixels would keep stripes.
        QImage stripes(16, 1, QImage::Format_RGB32);
        for (int x = 0; x < 16; ++x)
            stripes.setPixel(x, 0, x % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
        const QImage small = resampleCatmullRom(stripes, QSize(4, 1));
        // The two end pixels, which sit at the image's border, are left out. The others must come
        // within 12 of mid-grey, and a failure prints the value found.
        for (int x = 1; x < 3; ++x)
            QVERIFY2(qAbs(qRed(small.pixel(x, 0)) - 128) < 12,
                     qPrintable(QString::number(qRed(small.pixel(x, 0)))));
    }
};

// QImage needs no GUI application, so the test runs without a display.
QTEST_GUILESS_MAIN(DrawingMathTest)
#include "drawing_math_test.moc"
