/*
 * Does the date arithmetic behind a month grid with a configurable first weekday. cells() combines
 * the helpers: it normalises the date to the first of its month, finds how many blanks precede it
 * and fills in the days after them. Nothing is stored, so the caller holds the displayed month and
 * passes it in each time.
 */
#include "components/calendar_month.h"
#include "core/text_case.h"

namespace melodeck::CalendarMonth {

int daysInMonth(int year, int month)
{
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0))
        return 29;
    // The modulo wraps the index, so month 0 reads December and month 13 January.
    return kDays[(month - 1 + 12) % 12];
}

int leadingBlankCells(const QDate &firstOfMonth, int firstDayIndex)
{
    // QDate numbers Monday 1 to Sunday 7.
    const int weekday = firstOfMonth.dayOfWeek() % 7; // Sunday counted as 0
    // In C++ the remainder of a negative number is negative, hence the added 7: a month starting
    // on Sunday in a Monday-first week gives -1, then 6.
    return ((weekday - firstDayIndex) % 7 + 7) % 7;
}

QDate firstOfMonth(const QDate &date)
{
    return QDate(date.year(), date.month(), 1);
}

QDate nextMonth(const QDate &month)
{
    // Landing on day 1 avoids invalid dates such as 31 February.
    return month.month() == 12 ? QDate(month.year() + 1, 1, 1)
                               : QDate(month.year(), month.month() + 1, 1);
}

QDate previousMonth(const QDate &month)
{
    return month.month() == 1 ? QDate(month.year() - 1, 12, 1)
                              : QDate(month.year(), month.month() - 1, 1);
}

bool canGoPrevious(const QDate &month, const QDate &firstDate)
{
    // Compares whole months: with a firstDate of 15 March, April can go back but March cannot.
    return firstOfMonth(month) > firstOfMonth(firstDate);
}

bool canGoNext(const QDate &month, const QDate &lastDate)
{
    return firstOfMonth(month) < firstOfMonth(lastDate);
}

QList<Cell> cells(const QDate &month, int firstDayIndex, const QDate &selected, const QDate &today,
                  const QDate &firstDate, const QDate &lastDate)
{
    const QDate first = firstOfMonth(month);
    const int offset = leadingBlankCells(first, firstDayIndex);
    const int days = daysInMonth(first.year(), first.month());
    // Always large enough: at most 6 blanks and 31 days use 37 cells.
    QList<Cell> result(42);
    for (int day = 1; day <= days; ++day) {
        const QDate date(first.year(), first.month(), day);
        Cell &cell = result[offset + day - 1];
        cell.day = day;
        cell.enabled = date >= firstDate && date <= lastDate;
        cell.selected = date == selected;
        cell.today = date == today;
    }
    return result;
}

QStringList weekdayLabels(const QStringList &shortNamesFromSunday, int firstDayIndex,
                          const QString &intlLocale)
{
    QStringList labels;
    for (int i = 0; i < 7; ++i) {
        // value() gives an empty string for a missing name instead of failing.
        const QString name = shortNamesFromSunday.value((firstDayIndex + i) % 7);
        labels.append(toUpperCase(name.size() < 2 ? name : name.left(2), intlLocale));
    }
    return labels;
}

} // namespace melodeck::CalendarMonth
