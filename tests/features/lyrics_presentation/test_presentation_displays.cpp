/*
 * Checks how the platform's displays become output displays with unique ids and physical bounds,
 * and how one of them is picked as the control display. The display with the largest part of the
 * window is the control display, the remaining ones are offered for output, and an automatic
 * target is chosen among those. The plain functions are tested on lists, and the service on a
 * FakeDisplays object that can be changed between two discoveries. The desktop number matters
 * where several screens share one coordinate origin.
 */
#include "fake_displays.h"
#include "features/lyrics_presentation/presentation_output_displays.h"
#include "presentation_fixtures.h"

#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// One rectangle fills both area fields, so a display counts as visible until a test resets
// visibleArea.
DisplayInfo display(const QString &id, QRect area, double scale = 1.0,
                    std::optional<QString> name = std::nullopt, int desktop = 0)
{
    return DisplayInfo{id, area, scale, false, std::move(name), area, desktop};
}

} // namespace

class PresentationDisplaysTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // An id that is shared or empty is replaced by a JSON array of the name and the logical
    // bounds, with null for a missing name. DP-1 is unique and stays as it is. The array keeps the
    // spaces of " Left ", while the name to show is trimmed.
    void idsAreMadeUniqueAndBoundsPhysical()
    {
        const auto displays = presentationOutputDisplaysOf(
            {display(u"HDMI"_s, {0, 0, 100, 50}, 1.0, u" Left "_s),
             display(u"HDMI"_s, {100, 0, 100, 50}), display(QString(), {200, 0, 10, 10}),
             display(u"DP-1"_s, {1920, 0, 1920, 1080}, 1.5)});
        QCOMPARE(displays.size(), 4);
        QCOMPARE(displays.at(0).id, u"[\" Left \",0,0,100,50]"_s);
        QCOMPARE(displays.at(0).name, u"Left"_s);
        QCOMPARE(displays.at(1).id, u"[null,100,0,100,50]"_s);
        QCOMPARE(displays.at(2).id, u"[null,200,0,10,10]"_s);
        QCOMPARE(displays.at(3).id, u"DP-1"_s);
        // The position is scaled along with the size: 1920 times 1.5 is 2880, and 1080 times 1.5
        // is 1620.
        QCOMPARE(displays.at(3).bounds, QRectF(2880, 0, 2880, 1620));
        QCOMPARE(dumped(displays.at(3).toJson()), dumped((Json{{"id", "DP-1"},
                                                               {"x", 2880},
                                                               {"y", 0},
                                                               {"width", 2880},
                                                               {"height", 1620},
                                                               {"physicalCoordinates", true}})));
    }

    void aDisplayWithoutVisibleAreaIsLeftOut()
    {
        DisplayInfo hidden = display(u"A"_s, {0, 0, 10, 10});
        hidden.visibleArea.reset();
        QCOMPARE(presentationOutputDisplaysOf({hidden, display(u"B"_s, {10, 0, 10, 10})}).size(),
                 1);
    }

    void theControlDisplayIsTheLargestOverlap_data()
    {
        QTest::addColumn<QRectF>("window");
        QTest::addColumn<QString>("control");
        // The window spans 80 to 140, so 20 of its width lie on A and 40 on B. In the next row it
        // spans 50 to 150 and has 50 on each, and the earlier display wins.
        QTest::newRow("mostly on the second") << QRectF(80, 0, 60, 40) << u"B"_s;
        QTest::newRow("a tie goes to the earlier") << QRectF(50, 0, 100, 40) << u"A"_s;
        QTest::newRow("outside every display") << QRectF(500, 500, 10, 10) << QString();
    }

    void theControlDisplayIsTheLargestOverlap()
    {
        QFETCH(QRectF, window);
        QFETCH(QString, control);
        const auto displays = presentationOutputDisplaysOf(
            {display(u"A"_s, {0, 0, 100, 100}), display(u"B"_s, {100, 0, 100, 100})});
        // An empty string stands for no control display, as the table has no optional column.
        QCOMPARE(presentationControlDisplayId(displays, window).value_or(QString()), control);
    }

    // Separate X screens each count from 0, 0: only the window's own desktop tells where it is.
    void theControlDisplayIsOnTheWindowsDesktop_data()
    {
        QTest::addColumn<int>("desktop");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("target");
        // By overlap alone "large" would win in both of the first two rows, so "small" here shows
        // that the desktop is looked at first.
        QTest::newRow("on the first screen") << 0 << u"small"_s << u"large"_s;
        QTest::newRow("on the second screen") << 1 << u"large"_s << u"small"_s;
        // With no display on the window's desktop there is no control display, and then no target
        // is offered either.
        QTest::newRow("on no known screen") << 2 << QString() << QString();
    }
    void theControlDisplayIsOnTheWindowsDesktop()
    {
        QFETCH(int, desktop);
        QFETCH(QString, control);
        QFETCH(QString, target);
        auto platform = std::make_shared<FakeDisplays>(
            QList<DisplayInfo>{display(u"small"_s, {0, 0, 1280, 800}, 1.0, std::nullopt, 0),
                               display(u"large"_s, {0, 0, 1920, 1080}, 1.0, std::nullopt, 1)});
        const PresentationOutputDisplayService service(platform);
        // The window lies wholly inside both screens' rectangles, and more of it in the larger.
        const auto found = service.discover(QRectF(10, 10, 1280, 720), 1.0, desktop);
        QCOMPARE(found.controlDisplayId.value_or(QString()), control);
        const auto automatic = found.automaticTarget(std::nullopt);
        QCOMPARE(automatic ? automatic->id : QString(), target);
    }

    // One X server's two screens of one size: one platform name, the same rectangle from 0, 0.
    void twoScreensAlikeAreTwoDisplays_data()
    {
        QTest::addColumn<int>("desktop");
        QTest::addColumn<int>("targetPlace");
        // targetPlace counts from 0 in the platform's list, and the target is the screen that the
        // window is not on.
        QTest::newRow("the cockpit on the first") << 0 << 1;
        QTest::newRow("the cockpit on the second") << 1 << 0;
    }
    void twoScreensAlikeAreTwoDisplays()
    {
        QFETCH(int, desktop);
        QFETCH(int, targetPlace);
        const QList<DisplayInfo> platform{
            display(u"screen"_s, {0, 0, 1280, 800}, 1.0, std::nullopt, 0),
            display(u"screen"_s, {0, 0, 1280, 800}, 1.0, std::nullopt, 1)};
        const PresentationOutputDisplayService service(std::make_shared<FakeDisplays>(platform));
        const auto found = service.discover(QRectF(10, 10, 1000, 700), 1.0, desktop);
        QCOMPARE(found.outputDisplays().size(), 1);
        const auto automatic = found.automaticTarget(std::nullopt);
        QVERIFY(automatic);
        // The name and the rectangle are the same for both screens, so the id ends in the place
        // counted from 1: the second screen ends in 2 where targetPlace is 1.
        QCOMPARE(automatic->id, u"[null,0,0,1280,800,%1]"_s.arg(targetPlace + 1));
        // The output window finds its screen by the id, not by the rectangle both share.
        QCOMPARE(presentationDisplayPlace(platform, automatic->id), std::optional(targetPlace));
        // Without the place at its end the id would fit both screens, so it finds neither.
        QCOMPARE(presentationDisplayPlace(platform, u"[null,0,0,1280,800]"_s), std::nullopt);
    }

    // A display's place counts every display the platform has, as its user numbers them.
    void displaysKeepTheirPlace()
    {
        DisplayInfo hidden = display(u"B"_s, {100, 0, 100, 100});
        hidden.visibleArea.reset();
        const auto displays = presentationOutputDisplaysOf(
            {display(u"A"_s, {0, 0, 100, 100}), hidden, display(u"C"_s, {200, 0, 100, 100})});
        QCOMPARE(displays.size(), 2);
        QCOMPARE(displays.at(0).position, 1);
        // C is second in the result but third on the platform, as the hidden B still takes a
        // number.
        QCOMPARE(displays.at(1).position, 3);
    }

    void discoveryOffersTheOtherDisplays()
    {
        // The service and the test share this object, so the set() further down is seen by the
        // next discovery.
        auto platform = std::make_shared<FakeDisplays>(QList<DisplayInfo>{
            display(u"A"_s, {0, 0, 100, 100}), display(u"B"_s, {100, 0, 100, 100}),
            display(u"C"_s, {200, 0, 100, 100})});
        const PresentationOutputDisplayService service(platform);
        // 20 logical pixels at ratio 2 lie on the first display.
        const auto found = service.discover(QRectF(10, 10, 20, 20), 2.0);
        // Scaled by 2, the window spans 20 to 60, which is inside A's 0 to 100.
        QCOMPARE(found.controlDisplayId, std::optional(u"A"_s));
        QCOMPARE(found.outputDisplays().size(), 2);
        QCOMPARE(found.automaticTarget(u"C"_s)->id, u"C"_s);
        // With B and C both free and no preferred id, no target is picked for the user.
        QCOMPARE(found.automaticTarget(std::nullopt), std::nullopt);
        platform->set({display(u"A"_s, {0, 0, 100, 100}), display(u"B"_s, {100, 0, 100, 100})});
        // The preferred C is gone, and B is the one display left besides the control display, so
        // it is taken instead.
        QCOMPARE(service.discover(QRectF(10, 10, 20, 20), 2.0).automaticTarget(u"C"_s)->id, u"B"_s);
        // A window outside the displays gives no outputs at all, rather than offering the display
        // the user may be working on.
        QCOMPARE(service.discover(QRectF(900, 900, 5, 5), 1.0).outputDisplays().size(), 0);
        QCOMPARE(scalePresentationDisplayBounds(QRectF(10, 20, 100, 50), 2),
                 QRectF(20, 40, 200, 100));
    }
};

QTEST_GUILESS_MAIN(PresentationDisplaysTest)
#include "test_presentation_displays.moc"
