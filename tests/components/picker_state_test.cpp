/*
 * Checks the arithmetic behind the time, duration and date pickers without a window. The time and
 * duration states hold a selection and keep it valid as parts of it are set, the wheel types turn
 * button steps and drag distances into index changes, and the calendar functions compute a month's
 * grid from the dates passed in. A wheel does not change a state itself: it returns the next
 * index, which the caller then sets.
 */
#include "components/calendar_month.h"
#include "components/duration_picker_state.h"
#include "components/picker_wheel.h"
#include "components/time_picker_state.h"

#include <QTest>

using namespace melodeck;
using namespace Qt::StringLiterals;

class PickerStateTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Minutes go to the nearest multiple of 5 without a carry: 58 rounds to 60, which shows as 0
    // while the hour stays 10. The hour index equals the hour in 24-hour mode; in 12-hour mode it
    // is one less than the hour shown, so 12 is index 11 and 1 is index 0.
    void minutesSnapToSteps_data()
    {
        QTest::addColumn<QTime>("initial");
        QTest::addColumn<bool>("use24Hour");
        QTest::addColumn<int>("hourIndex");
        QTest::addColumn<int>("minute");
        QTest::addColumn<bool>("pm");
        QTest::newRow("10:58 shows 10:00") << QTime(10, 58) << true << 10 << 0 << false;
        QTest::newRow("10:57 rounds down to 55") << QTime(10, 57) << true << 10 << 55 << false;
        QTest::newRow("10:03 rounds up to 05") << QTime(10, 3) << true << 10 << 5 << false;
        QTest::newRow("00:30 in 12-hour mode is 12:30 AM")
            << QTime(0, 30) << false << 11 << 30 << false;
        QTest::newRow("13:15 in 12-hour mode is 01:15 PM")
            << QTime(13, 15) << false << 0 << 15 << true;
    }
    void minutesSnapToSteps()
    {
        QFETCH(QTime, initial);
        QFETCH(bool, use24Hour);
        QFETCH(int, hourIndex);
        QFETCH(int, minute);
        QFETCH(bool, pm);
        const TimePickerState state(initial, use24Hour);
        QCOMPARE(state.hourIndex(), hourIndex);
        QCOMPARE(TimePickerState::minuteAt(state.minuteIndex()), minute);
        QCOMPARE(state.amPm() == TimePickerState::AmPm::Pm, pm);
    }

    // Going from 12 to 1 wraps the wheel from index 11 to 0 but leaves the half of the day alone,
    // so 12:00 becomes 13:00 and not 01:00.
    void twelveHourWrapKeepsPm()
    {
        TimePickerState state(QTime(12, 0), false);
        QCOMPARE(state.time(), QTime(12, 0));
        const PickerWheel hours{state.hourCount(), true};
        const std::optional<int> next = hours.step(state.hourIndex(), +1); // step-down button
        QCOMPARE(next, std::optional(0));
        state.setHourIndex(*next);
        QCOMPARE(state.amPm(), TimePickerState::AmPm::Pm);
        QCOMPARE(state.time(), QTime(13, 0));
    }

    // Twelve is the first hour of its half of the day: 12 AM is 00:00, and switching to PM gives
    // 12:00, not 24:00.
    void twelveAmIsMidnight()
    {
        TimePickerState state(QTime(0, 0), false);
        QCOMPARE(state.time(), QTime(0, 0));
        state.setAmPm(TimePickerState::AmPm::Pm);
        QCOMPARE(state.time(), QTime(12, 0));
    }

    // A result of -1 stands for no step, which is free for that use as indices start at 0. The
    // fourth row shows that a looping wheel still obeys a ban on going back.
    void wheelSteps_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("looping");
        QTest::addColumn<bool>("canPrevious");
        QTest::addColumn<int>("result");
        QTest::newRow("looping down past the end") << 11 << 1 << true << true << 0;
        QTest::newRow("looping up past the start") << 0 << -1 << true << true << 11;
        QTest::newRow("stops at the end") << 11 << 1 << false << true << -1;
        QTest::newRow("previous not allowed") << 5 << -1 << true << false << -1;
        QTest::newRow("plain step") << 5 << -1 << false << true << 4;
    }
    void wheelSteps()
    {
        QFETCH(int, selected);
        QFETCH(int, step);
        QFETCH(bool, looping);
        QFETCH(bool, canPrevious);
        QFETCH(int, result);
        const PickerWheel wheel{12, looping, canPrevious, true};
        QCOMPARE(wheel.step(selected, step).value_or(-1), result);
        // canStep() has to agree with step() in each row, so a button is enabled just when
        // pressing it would move the wheel.
        QCOMPARE(wheel.canStep(selected, step), result >= 0);
    }

    // update() takes the distance since the last call and adds it up: 20 + 8 reaches 28 and gives
    // one step back. That step uses up the whole sum, so the way up again needs its own 28, as -27
    // and then -1.
    void dragStepsEvery28px()
    {
        WheelDragStepper stepper;
        stepper.start();
        QCOMPARE(stepper.update(20), 0);
        QCOMPARE(stepper.update(8), -1); // dragged down: previous item
        QCOMPARE(stepper.update(-27), 0);
        QCOMPARE(stepper.update(-1), 1);
    }

    // 24 hours is the upper limit: 25 hours is cut to 86400 seconds, and minutes set at the limit
    // stay 0. Below it they are accepted, and going back to 24 hours clears the 30 minutes and 5
    // seconds again.
    void durationOf24HoursHasNoMinutes()
    {
        DurationPickerState state(25 * 3600);
        QCOMPARE(state.hours(), 24);
        QCOMPARE(state.totalSeconds(), 86400LL);
        state.setMinutes(30);
        QCOMPARE(state.minutes(), 0);
        state.setHours(2);
        state.setMinutes(30);
        state.setSeconds(5);
        QCOMPARE(state.totalSeconds(), 2 * 3600LL + 30 * 60 + 5);
        state.setHours(24);
        QCOMPARE(state.totalSeconds(), 86400LL);
    }

    // 2100 is divisible by 100 but not by 400 and so is no leap year, while 2000 is one.
    void monthLengths_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("days");
        QTest::newRow("February 2100") << 2100 << 2 << 28;
        QTest::newRow("February 2000") << 2000 << 2 << 29;
        QTest::newRow("February 2024") << 2024 << 2 << 29;
        QTest::newRow("April") << 2026 << 4 << 30;
        QTest::newRow("December") << 2026 << 12 << 31;
    }
    void monthLengths()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, days);
        QCOMPARE(CalendarMonth::daysInMonth(year, month), days);
    }

    // The second argument is the first column's weekday, 0 for Sunday and 1 for Monday; with
    // Monday first, a Sunday the 1st has six blanks ahead of it. Names are passed in Sunday first,
    // then rotated and cut to two letters.
    void calendarGridFollowsTheFirstDayOfTheWeek()
    {
        // 1 March 2026 is a Sunday.
        QCOMPARE(CalendarMonth::leadingBlankCells(QDate(2026, 3, 1), 0), 0);
        QCOMPARE(CalendarMonth::leadingBlankCells(QDate(2026, 3, 1), 1), 6);
        const QStringList sundayFirst{u"Sun"_s, u"Mon"_s, u"Tue"_s, u"Wed"_s,
                                      u"Thu"_s, u"Fri"_s, u"Sat"_s};
        QCOMPARE(CalendarMonth::weekdayLabels(sundayFirst, 0, u"en"_s).join(u' '),
                 u"SU MO TU WE TH FR SA"_s);
        QCOMPARE(CalendarMonth::weekdayLabels(sundayFirst, 1, u"en"_s).first(), u"MO"_s);
        // Upper case by the language's rules: a Turkish "i" keeps its dot.
        QCOMPARE(CalendarMonth::weekdayLabels({u"ilk"_s}, 0, u"tr"_s).first(), u"İL"_s);
    }

    // Paging compares months, so a last date of 15 December still lets November go forward but not
    // December. Within the grid the limit is by day and includes the last date itself.
    void calendarLimits()
    {
        const QDate last(2100, 12, 15);
        QCOMPARE(CalendarMonth::canGoNext(QDate(2100, 12, 1), last), false);
        QCOMPARE(CalendarMonth::canGoNext(QDate(2100, 11, 1), last), true);
        QCOMPARE(CalendarMonth::canGoPrevious(QDate(2000, 1, 1), QDate(2000, 1, 1)), false);
        QCOMPARE(CalendarMonth::nextMonth(QDate(2026, 12, 1)), QDate(2027, 1, 1));
        const auto cells = CalendarMonth::cells(QDate(2100, 12, 1), 0, QDate(2100, 12, 3),
                                                QDate(2026, 1, 1), QDate(2000, 1, 1), last);
        // Six weeks of seven cells. Index offset + n holds day n + 1, so offset + 2 is the
        // selected 3rd, offset + 14 the last enabled day and offset + 31 a blank after the 31st,
        // marked by day 0.
        QCOMPARE(cells.size(), 42);
        const int offset = CalendarMonth::leadingBlankCells(QDate(2100, 12, 1), 0);
        QCOMPARE(cells[offset].day, 1);
        QCOMPARE(cells[offset + 2].selected, true);
        QCOMPARE(cells[offset + 14].enabled, true);
        QCOMPARE(cells[offset + 15].enabled, false);
        QCOMPARE(cells[offset + 31].day, 0);
    }
};

QTEST_GUILESS_MAIN(PickerStateTest)
#include "picker_state_test.moc"
