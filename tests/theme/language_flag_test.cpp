/*
 * Paints flags into an off-screen image and reads single pixels back, so a wrong colour, a missing
 * shape or a gap between stripes shows up without a window. The painting checks go through
 * paintFlag, which calls the painting function directly. The last check drives a LanguageFlag
 * object instead and counts its change signals.
 */
#include "theme/language_flag.h"
#include "theme/language_flag_painter.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

using namespace melodeck;
using namespace Qt::StringLiterals;

namespace {
QImage paintFlag(const QString &code, QSize size = {260, 180})
{
    QImage image(size, QImage::Format_ARGB32);
    // A new QImage holds uninitialised memory. Starting from full transparency leaves unpainted
    // pixels at alpha 0, which is how stripesLeaveNoSeams can see a gap.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintLanguageFlag(painter, QSizeF(size), code);
    return image;
}
} // namespace

class LanguageFlagTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void flagsPaintTheirColours_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<uint>("argb");
        QTest::newRow("US first stripe") << u"US"_s << QPoint(250, 3) << 0xFFB22234u;
        // Thirteen stripes on 180 pixels are about 13.8 high each, so y = 20 lies in the second
        // (13.8 to 27.7) and y = 177 in the last (166.2 to 180).
        QTest::newRow("US second stripe") << u"US"_s << QPoint(250, 20) << 0xFFFFFFFFu;
        QTest::newRow("US last stripe") << u"US"_s << QPoint(250, 177) << 0xFFB22234u;
        QTest::newRow("US canton") << u"US"_s << QPoint(2, 90) << 0xFF3C3B6Eu;
        QTest::newRow("DE bottom") << u"DE"_s << QPoint(130, 170) << 0xFFFFCE00u;
        QTest::newRow("FR middle") << u"FR"_s << QPoint(130, 90) << 0xFFFFFFFFu;
        QTest::newRow("CZ triangle") << u"CZ"_s << QPoint(20, 90) << 0xFF11457Eu;
        QTest::newRow("BR disc") << u"BR"_s << QPoint(130, 90) << 0xFF002776u;
        QTest::newRow("BR corner") << u"BR"_s << QPoint(3, 3) << 0xFF009C3Bu;
        QTest::newRow("PT left") << u"PT"_s << QPoint(10, 10) << 0xFF046A38u;
        QTest::newRow("HR top-left cell is red") << u"HR"_s << QPoint(90, 50) << 0xFFE00034u;
        QTest::newRow("KR upper half") << u"KR"_s << QPoint(130, 60) << 0xFFCD2E3Au;
        QTest::newRow("KR lower half") << u"KR"_s << QPoint(130, 120) << 0xFF0047A0u;
        QTest::newRow("UA bottom") << u"UA"_s << QPoint(130, 170) << 0xFFFFD700u;
        // Codes are matched case-sensitively: "us" gets the same grey as a code with no flag.
        QTest::newRow("lower case is unknown") << u"us"_s << QPoint(130, 90) << 0xFF9E9E9Eu;
        QTest::newRow("unknown code") << u"JP"_s << QPoint(130, 90) << 0xFF9E9E9Eu;
    }
    void flagsPaintTheirColours()
    {
        QFETCH(QString, code);
        QFETCH(QPoint, point);
        QFETCH(uint, argb);
        QCOMPARE(paintFlag(code).pixel(point), argb);
    }

    void stripesLeaveNoSeams()
    {
        // At 26 × 18 each US stripe is about 1.38 high and overlaps the next by 0.1.
        const QImage flag = paintFlag(u"US"_s, {26, 18});
        // Column 25 is the rightmost one, clear of the canton, so it crosses the stripes alone.
        for (int y = 0; y < 18; ++y)
            QCOMPARE(qAlpha(flag.pixel(25, y)), 255);
    }

    void onlyANewCodeRepaints()
    {
        LanguageFlag flag;
        QSignalSpy changes(&flag, &LanguageFlag::countryCodeChanged);
        flag.setCountryCode(u"PT"_s);
        // Setting the code it already has must emit nothing, so the count stays at 1.
        flag.setCountryCode(u"PT"_s);
        QCOMPARE(changes.size(), 1);
        flag.setCountryCode(u"BR"_s);
        QCOMPARE(changes.size(), 2);
    }
};

QTEST_MAIN(LanguageFlagTest)
#include "language_flag_test.moc"
