/*
 * Checks the calculations behind animated lists and animated numbers against exact results, mostly
 * from tables; nothing is drawn. The list tests give syncAnimatedList the shown and the wanted ids
 * and compare the steps and the ids that result. The number tests ask for one frame, duration or
 * label at a time, with progress passed in as a plain number, so no clock is involved. Enum values
 * travel through the tables as int and are cast back just before the call.
 */
#include "components/animated_list_diff.h"
#include "components/animated_number_math.h"

#include <QTest>

using namespace melodeck;
using namespace Qt::StringLiterals;
namespace N = AnimatedNumberMath;

// Table columns store their values by metatype, so both types have to be declared before addColumn
// and QFETCH can use them.
Q_DECLARE_METATYPE(QList<ListSyncStep>)
Q_DECLARE_METATYPE(melodeck::AnimatedNumberMath::DigitFrame)

namespace {
QVariantList ids(std::initializer_list<int> values)
{
    QVariantList list;
    for (int v : values)
        list.append(v);
    return list;
}

// Only the steps that animate.
QList<ListSyncStep> animated(const QList<ListSyncStep> &steps)
{
    QList<ListSyncStep> result;
    for (const ListSyncStep &step : steps) {
        // Rows that stay produce Update steps as well; leaving them out keeps the tables short,
        // and rowThatStaysIsOnlyUpdated checks them separately.
        if (step.kind != ListSyncStep::Update)
            result.append(step);
    }
    return result;
}
} // namespace

class AnimationMathTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void listSync_data()
    {
        QTest::addColumn<QVariantList>("shown");
        QTest::addColumn<QVariantList>("items");
        QTest::addColumn<QList<ListSyncStep>>("steps");
        using S = ListSyncStep;
        QTest::newRow("equal lists") << ids({1, 2, 3}) << ids({1, 2, 3}) << QList<S>{};
        // A move is a removal followed by an insertion: 4 leaves row 3 and comes back at row 0,
        // while 1, 2 and 3 are not touched.
        QTest::newRow("move from 3 to 0") << ids({1, 2, 3, 4}) << ids({4, 1, 2, 3})
                                          << QList<S>{{S::Remove, 3, 0}, {S::Insert, 0, 0}};
        // Removing from the end keeps the remaining indices valid: 3 goes from row 2, then 1 from
        // row 0. Taking 1 first would have shifted 3 to row 1.
        QTest::newRow("removals last first")
            << ids({1, 2, 3, 4}) << ids({2, 4}) << QList<S>{{S::Remove, 2, 0}, {S::Remove, 0, 0}};
        QTest::newRow("insert in the middle")
            << ids({1, 3}) << ids({1, 2, 3}) << QList<S>{{S::Insert, 1, 1}};
        // Insertions run from front to back, so row 0 exists before row 1 is inserted.
        QTest::newRow("first show")
            << QVariantList{} << ids({7, 8}) << QList<S>{{S::Insert, 0, 0}, {S::Insert, 1, 1}};
    }
    void listSync()
    {
        QFETCH(QVariantList, shown);
        QFETCH(QVariantList, items);
        QFETCH(QList<ListSyncStep>, steps);
        const ListSync sync = syncAnimatedList(shown, items);
        QCOMPARE(animated(sync.steps), steps);
        // The ids after the sync must equal the wanted ones, whatever steps led there.
        QCOMPARE(sync.shownIds, items);
        QCOMPARE(sync.reset, false);
    }

    void rowThatStaysIsOnlyUpdated()
    {
        const ListSync sync = syncAnimatedList(ids({1, 2}), ids({1, 2}));
        // Equal lists therefore give one update per row and not an empty list of steps.
        QCOMPARE(sync.steps,
                 (QList<ListSyncStep>{{ListSyncStep::Update, 0, 0}, {ListSyncStep::Update, 1, 1}}));
    }

    void duplicateIdsFallBackToAReset()
    {
        // An id that occurs twice cannot name a single row. The ids that result must still match
        // the items, with 1 present twice.
        const ListSync sync = syncAnimatedList(ids({1, 2}), ids({1, 1, 2}));
        QCOMPARE(sync.shownIds, ids({1, 1, 2}));
    }

    void digitPathFrames_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("path");
        QTest::addColumn<double>("progress");
        QTest::addColumn<N::DigitFrame>("frame");
        const int shortest = int(N::DigitPath::Shortest);
        const int backward = int(N::DigitPath::Backward);
        // From 7 to 2 is five steps both ways, and the tie goes up through 8, 9, 0 and 1. Progress
        // 0.1 × 5 = 0.5 is halfway from 7 to 8.
        QTest::newRow("7 to 2 ties go up: first step")
            << 7 << 2 << shortest << 0.1 << N::DigitFrame{7, 8, 0.5, -1};
        // 0.5 × 5 = 2.5 steps: two whole ones reach 9, and the half leads on to 0.
        QTest::newRow("7 to 2 halfway")
            << 7 << 2 << shortest << 0.5 << N::DigitFrame{9, 0, 0.5, -1};
        // Going down from 4 to 7 takes seven steps, 3, 2, 1, 0, 9, 8, 7. Progress 0.8 × 7 = 5.6,
        // so five steps reach 9 and 0.6 of the next leads to 8.
        QTest::newRow("backward from 4 to 7 passes 0")
            << 4 << 7 << backward << 0.8 << N::DigitFrame{9, 8, 0.6, 1};
        // At the end both digits are the target and the fraction is 0, so no digit beyond 2 comes
        // into view.
        QTest::newRow("done") << 7 << 2 << shortest << 1.0 << N::DigitFrame{2, 2, 0, -1};
        QTest::newRow("no way to go") << 3 << 3 << shortest << 0.4 << N::DigitFrame{3, 3, 0, -1};
    }
    void digitPathFrames()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, path);
        QFETCH(double, progress);
        QFETCH(N::DigitFrame, frame);
        const N::DigitFrame actual = N::digitPathFrame(from, to, N::DigitPath(path), progress);
        QCOMPARE(actual.digit, frame.digit);
        QCOMPARE(actual.nextDigit, frame.nextDigit);
        // Compared in thousandths, because products such as 0.8 × 7 leave a small floating point
        // error in the fraction.
        QCOMPARE(qRound(actual.fraction * 1000), qRound(frame.fraction * 1000));
        QCOMPARE(actual.direction, frame.direction);
    }

    void changeDurations_data()
    {
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("ms");
        const int roll = int(N::Mode::ValueRoll);
        const int directional = int(N::Mode::DigitDirectionalPath);
        QTest::newRow("0 to 5 directional") << 0.0 << 5.0 << directional << 1 << 840;
        QTest::newRow("same value") << 5.0 << 5.0 << directional << 1 << 0;
        // These rolls take 8 ms per unit: 105 × 8 = 840 and 120 × 8 = 960.
        QTest::newRow("roll of 105") << 0.0 << 105.0 << roll << 1 << 840;
        QTest::newRow("roll of 120") << 0.0 << 120.0 << roll << 1 << 960;
        // At 8 ms per unit this would be 8000 ms; the duration stops at 1200.
        QTest::newRow("roll of 1000") << 0.0 << 1000.0 << roll << 1 << 1200;
        // Speed scales the limited duration: fast halves 1200 to 600, and slow doubles it to 2400,
        // past the limit itself.
        QTest::newRow("roll of 1000, fast") << 0.0 << 1000.0 << roll << 2 << 600;
        QTest::newRow("roll of 1000, slow") << 0.0 << 1000.0 << roll << 0 << 2400;
    }
    void changeDurations()
    {
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(int, mode);
        QFETCH(int, speed);
        QFETCH(int, ms);
        QCOMPARE(N::durationForChange(from, to, N::Mode(mode), N::Speed(speed), {}, 1, true), ms);
    }

    void appearingTensSlotRollsInWithoutItsZero()
    {
        // 9 → 12 on the directional path, a quarter of the way.
        const QList<N::Slot> frame =
            N::frameSlots({N::Mode::DigitDirectionalPath, 1, true}, 9, 12, 0.25, false);
        QCOMPARE(frame.size(), 2);
        QCOMPARE(frame[0].power, 1);
        QCOMPARE(frame[0].digit, 0);
        // The tens slot starts from a 0 that 9 never showed, so that digit has to stay hidden
        // while the slot opens.
        QCOMPARE(frame[0].hideCurrentDigit, true);
        QCOMPARE(frame[0].showCurrent, false);
        // The width runs well ahead of the progress: it is over nine tenths open after a quarter
        // of the way.
        QVERIFY(frame[0].widthFactor > 0.9 && frame[0].widthFactor < 1);
        // The ones go up from 9 through 0 and 1 to 2, three steps; 0.25 × 3 = 0.75, still between
        // 9 and 0.
        QCOMPARE(frame[1].digit, 9);
        QCOMPARE(frame[1].nextDigit, 0);
    }

    void vanishingSlotNarrows()
    {
        // 1 234 → 987: the thousands slot narrows linearly with its separator.
        const QList<N::Slot> frame =
            N::frameSlots({N::Mode::DigitDirectionalPath, 1, true}, 1234, 987, 0.3, false);
        // The frame keeps the four slots of the longer number while the first one closes.
        QCOMPARE(frame.size(), 4);
        // At progress 0.3 the remaining share is 1 − 0.3 = 0.7, rounded to whole percent to keep
        // floating point error out.
        QCOMPARE(qRound(frame[0].widthFactor * 100), 70);
        QCOMPARE(qRound(frame[0].separatorVisibility * 100), 70);
        QCOMPARE(frame[3].direction, 1); // stepping down: the new digit comes in from below
    }

    void zeroPaddedSlots()
    {
        const QList<N::Slot> frame =
            N::frameSlots({N::Mode::DigitShortestPath, 3, false}, 7, 7, 1, true);
        // With three slots asked for, 7 becomes 007, and the leading zero keeps its width.
        QCOMPARE(frame.size(), 3);
        QCOMPARE(frame[0].digit, 0);
        QCOMPARE(frame[0].occupiesWidth, true);
        QCOMPARE(frame[2].digit, 7);
    }

    void leadingDigitReveal()
    {
        QCOMPARE(N::leadingDigitRevealFraction(2, 90), 0.0);
        // The hundreds slot opens over the last ten before 100: nothing at 90, and (95 − 90) / 10
        // = 0.5 at 95.
        QCOMPARE(N::leadingDigitRevealFraction(2, 95), 0.5);
        // The ones slot is fully open even for a small value, so a number always has a digit.
        QCOMPARE(N::leadingDigitRevealFraction(0, 3), 1.0);
    }

    void compactCount_data()
    {
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QString>("text");
        QTest::newRow("99,999") << qint64(99'999) << u"99,999"_s;
        // Grouped digits end at 99,999; from 100,000 on the count is shortened to thousands.
        QTest::newRow("100,000") << qint64(100'000) << u"100k"_s;
        QTest::newRow("999,499") << qint64(999'499) << u"999k"_s;
        // Rounded to thousands this would read 1000k, so the change to millions comes at 999,500
        // and not at a full million.
        QTest::newRow("999,500") << qint64(999'500) << u"1M"_s;
        // 1.25 rounds up to 1,3 with a decimal comma; a whole number of millions, as in the next
        // row, has no decimal.
        QTest::newRow("1,250,000") << qint64(1'250'000) << u"1,3M"_s;
        QTest::newRow("2,000,000") << qint64(2'000'000) << u"2M"_s;
        QTest::newRow("12,340,000") << qint64(12'340'000) << u"12,3M"_s;
        QTest::newRow("12") << qint64(12) << u"12"_s;
    }
    void compactCount()
    {
        QFETCH(qint64, count);
        QFETCH(QString, text);
        QCOMPARE(N::compactCountText(count), text);
    }
};

QTEST_GUILESS_MAIN(AnimationMathTest)
#include "animation_math_test.moc"
