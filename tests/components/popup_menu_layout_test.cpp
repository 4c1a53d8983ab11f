/*
 * Checks the pure geometry of the action menu and the selection menu: estimated height, side of
 * the anchor, left edge and the anchor that a tap belongs to. The functions take rectangles and
 * sizes as plain numbers, so no window is needed. A height is worked out from the menu's content
 * first and then passed to the placement functions, which fit it between anchor and overlay edges.
 * The expected values follow from a gap of 8 px to the anchor and a margin of 8 px to the edges.
 */
#include "components/action_popup_menu_layout.h"
#include "components/selection_popup_layout.h"

#include <QTest>

using namespace melodeck;
namespace Action = ActionPopupMenuLayout;
namespace Selection = SelectionPopupLayout;

// Data columns store their values through Qt's meta-type system, so the two list types used as
// columns are declared to it.
Q_DECLARE_METATYPE(QList<Action::ItemExtent>)
Q_DECLARE_METATYPE(QList<Selection::Section>)

class PopupMenuLayoutTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // In card form an item takes 40 px, with 8 px between items, on top of a fixed 54: three items
    // give 54 + 120 + 16 = 190, and an empty menu keeps the 54.
    void actionMenuHeightEstimate_data()
    {
        QTest::addColumn<QList<Action::ItemExtent>>("items");
        QTest::addColumn<bool>("cardForm");
        QTest::addColumn<double>("height");
        const Action::ItemExtent plain{};
        QTest::newRow("card form, 3 items") << QList{plain, plain, plain} << true << 190.0;
        QTest::newRow("card form, 1 item") << QList{plain} << true << 94.0;
        QTest::newRow("card form, no items") << QList<Action::ItemExtent>{} << true << 54.0;
        QTest::newRow("list: plain, labelled 4-line description, divider")
            << QList{plain, Action::ItemExtent{false, true, true, 4}, Action::ItemExtent{true}}
            << false << 230.0;
        QTest::newRow("list: 2-line description")
            << QList{Action::ItemExtent{false, false, true, 2}} << false << 64.0;
    }
    void actionMenuHeightEstimate()
    {
        QFETCH(QList<Action::ItemExtent>, items);
        QFETCH(bool, cardForm);
        QFETCH(double, height);
        QCOMPARE(Action::estimateHeight(items, cardForm), height);
    }

    // The menu's right edge lines up with the anchor's, 500 + 44 - 244 = 300, or the centres do,
    // 522 - 122 = 400. The result is then held between 8 and 1000 - 244 - 8 = 748, which cuts 780
    // to 748 and raises -100 to 8.
    void actionMenuLeftEdge_data()
    {
        QTest::addColumn<QRectF>("anchor");
        QTest::addColumn<bool>("center");
        QTest::addColumn<double>("left");
        // A 1000 px wide overlay and the default width of 244.
        QTest::newRow("right edges line up") << QRectF(500, 10, 44, 44) << false << 300.0;
        QTest::newRow("far right keeps 8 px") << QRectF(980, 10, 44, 44) << false << 748.0;
        QTest::newRow("centred") << QRectF(500, 10, 44, 44) << true << 400.0;
        QTest::newRow("centred near the left") << QRectF(0, 10, 44, 44) << true << 8.0;
    }
    void actionMenuLeftEdge()
    {
        QFETCH(QRectF, anchor);
        QFETCH(bool, center);
        QFETCH(double, left);
        QCOMPARE(Action::left(anchor, 1000, 244, center), left);
    }

    // For the second anchor the menu would start at 748 and end at 948, so it moves up to 800 - 8
    // - 200 = 592. An estimate of 2000 counts as 784, which leaves the top at 8.
    void standardMenuMovesUpToFit()
    {
        // Under the anchor while it fits; else its estimated bottom stays 8 px above the edge.
        QCOMPARE(Action::standardTop(QRectF(0, 100, 44, 40), 800, 200), 148.0);
        QCOMPARE(Action::standardTop(QRectF(0, 700, 44, 40), 800, 200), 592.0);
        // Taller than the overlay: limited to its height less 16.
        QCOMPARE(Action::standardTop(QRectF(0, 700, 44, 40), 800, 2000), 8.0);
    }

    void panelRouteRoom()
    {
        const Action::PanelPlacement below =
            Action::panelPlacement(QRectF(0, 500, 44, 40), 800, false);
        QCOMPARE(below, (Action::PanelPlacement{548, 308, 244}));
        QCOMPARE(Action::panelPlacement(QRectF(0, 500, 44, 40), 800, true).maxHeight, 484.0);
    }

    // An anchor's reach ends just short of 8 px: 151.9 is within 144 + 8 and 152 is not. A target
    // without a rectangle is passed over but keeps its place in the list, so the hit is reported
    // as 1.
    void switchTargetsCatchTapsNearTheirAnchor_data()
    {
        QTest::addColumn<QPointF>("tap");
        QTest::addColumn<int>("target");
        // Target 0 is not laid out; target 1 spans x 100–144, y 20–64.
        QTest::newRow("5 px left") << QPointF(95, 30) << 1;
        QTest::newRow("7.9 px right") << QPointF(151.9, 30) << 1;
        QTest::newRow("8 px right") << QPointF(152, 30) << -1;
        QTest::newRow("8 px below") << QPointF(120, 72) << -1;
        QTest::newRow("far away") << QPointF(400, 400) << -1;
    }
    void switchTargetsCatchTapsNearTheirAnchor()
    {
        QFETCH(QPointF, tap);
        QFETCH(int, target);
        const QList<std::optional<QRectF>> anchors{std::nullopt, QRectF(100, 20, 44, 44)};
        QCOMPARE(Action::switchTargetAt(tap, anchors).value_or(-1), target);
    }

    // Below is preferred while the wanted height fits, here up to 800 - 548 - 8 = 244. Otherwise
    // the side with more room wins: 300 goes above, where 484 are free, and its top is 492 - 300 =
    // 192. With 364 on both sides it stays below and is cut to 364.
    void selectionPlacement_data()
    {
        QTest::addColumn<QRectF>("anchor");
        QTest::addColumn<double>("wanted");
        QTest::addColumn<bool>("below");
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("height");
        // An 800 px high overlay.
        QTest::newRow("fits below") << QRectF(700, 500, 40, 40) << 180.0 << true << 548.0 << 180.0;
        QTest::newRow("opens above")
            << QRectF(700, 500, 40, 40) << 300.0 << false << 192.0 << 300.0;
        QTest::newRow("tie goes below, limited")
            << QRectF(700, 380, 40, 40) << 500.0 << true << 428.0 << 364.0;
        // The anchor fills the overlay's height, so neither side has room. The limit is then the
        // whole height and the wanted 300 stays uncut, with the top still 8 px under the anchor.
        QTest::newRow("no room either side uses the whole height")
            << QRectF(700, 0, 40, 800) << 300.0 << true << 808.0 << 300.0;
    }
    void selectionPlacement()
    {
        QFETCH(QRectF, anchor);
        QFETCH(double, wanted);
        QFETCH(bool, below);
        QFETCH(double, top);
        QFETCH(double, height);
        const Selection::Layout layout =
            Selection::forAnchor(Selection::Alignment::End, anchor, QSizeF(1000, 800), wanted, 280);
        QCOMPARE(layout.below, below);
        QCOMPARE(layout.top, top);
        QCOMPARE(layout.height, height);
        // Insets and size have to add up to the overlay: top, height and bottom to 800, and left,
        // the width of 280 and right to 1000.
        QCOMPARE(layout.bottom, 800 - top - height);
        QCOMPARE(layout.left + 280 + layout.right, 1000.0);
    }

    // End lines up the right edges, which near the left border gives 44 - 280 = -236 and is raised
    // to 8. Start takes the anchor's left edge, 300, and Center gives 320 - 140 = 180.
    void selectionAlignmentClampsToTheEdges()
    {
        const QRectF nearLeft(4, 100, 40, 40);
        QCOMPARE(
            Selection::forAnchor(Selection::Alignment::End, nearLeft, QSizeF(1000, 800), 100, 280)
                .left,
            8.0);
        QCOMPARE(Selection::forAnchor(Selection::Alignment::Start, QRectF(300, 100, 40, 40),
                                      QSizeF(1000, 800), 100, 280)
                     .left,
                 300.0);
        QCOMPARE(Selection::forAnchor(Selection::Alignment::Center, QRectF(300, 100, 40, 40),
                                      QSizeF(1000, 800), 100, 280)
                     .left,
                 180.0);
    }

    // Options count 40 px with 8 between them, a title 28, the gap between sections 14 and the
    // frame 26. Five untitled options make 232 + 26 = 258, and the footer adds 62. Without the
    // horizontal flag the column count has no effect: the titled sections stack as 164 + 14 + 116
    // + 26 = 320.
    void selectionNaturalHeight_data()
    {
        QTest::addColumn<QList<Selection::Section>>("sections");
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<int>("columns");
        QTest::addColumn<bool>("footer");
        QTest::addColumn<double>("height");
        QTest::newRow("one untitled section of 5")
            << QList{Selection::Section{false, 5}} << false << 1 << false << 258.0;
        QTest::newRow("with the footer")
            << QList{Selection::Section{false, 5}} << false << 1 << true << 320.0;
        QTest::newRow("two titled sections of 3 and 2")
            << QList{Selection::Section{true, 3}, Selection::Section{true, 2}} << false << 2
            << false << 320.0;
        // Groups [0, 1], [2] in the first row, [3] in the second.
        QTest::newRow("horizontal, two columns")
            << QList{Selection::Section{true, 2}, Selection::Section{false, 1, true},
                     Selection::Section{true, 4}, Selection::Section{true, 1}}
            << true << 2 << false << 26.0 + 212 + 14 + 68;
    }
    void selectionNaturalHeight()
    {
        QFETCH(QList<Selection::Section>, sections);
        QFETCH(bool, horizontal);
        QFETCH(int, columns);
        QFETCH(bool, footer);
        QFETCH(double, height);
        QCOMPARE(Selection::naturalHeight(sections, horizontal, columns, footer), height);
    }

    // The third flag puts a section into the group of the one before it. On the first section
    // there is nothing to join, so it opens group 0 all the same.
    void sectionsJoinTheirPreviousGroup()
    {
        const QList<Selection::Section> sections{{true, 1}, {true, 1, true}, {true, 1}, {true, 1}};
        QCOMPARE(Selection::sectionGroups(sections), (QList<QList<int>>{{0, 1}, {2}, {3}}));
        QCOMPARE(Selection::sectionGroups({{true, 1, true}}), (QList<QList<int>>{{0}}));
    }
};

// A core application is enough here, as QRectF, QPointF and QSizeF need no display.
QTEST_GUILESS_MAIN(PopupMenuLayoutTest)
#include "popup_menu_layout_test.moc"
