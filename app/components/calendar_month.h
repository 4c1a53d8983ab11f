#pragma once

#include <QDate>
#include <QList>
#include <QStringList>

namespace melodeck::CalendarMonth {

// Gregorian month lengths: February has 29 days in years divisible by 4 and not by 100, or
// by 400.
int daysInMonth(int year, int month);
// Empty cells before day 1 in a week starting on `firstDayIndex` (0 = Sunday).
int leadingBlankCells(const QDate &firstOfMonth, int firstDayIndex);
QDate firstOfMonth(const QDate &date);
QDate nextMonth(const QDate &month);
QDate previousMonth(const QDate &month);
bool canGoPrevious(const QDate &month, const QDate &firstDate);
bool canGoNext(const QDate &month, const QDate &lastDate);

struct Cell
{
    int day = 0; // 0 for an empty cell
    bool enabled = false;
    bool selected = false;
    bool today = false;
    bool operator==(const Cell &) const = default;
};
// The 42 cells (six weeks) of the month.
QList<Cell> cells(const QDate &month, int firstDayIndex, const QDate &selected, const QDate &today,
                  const QDate &firstDate, const QDate &lastDate);

// Two-letter upper-case weekday labels starting on `firstDayIndex`, from the locale's
// short names given Sunday first, upper-cased by the rules of `intlLocale`.
QStringList weekdayLabels(const QStringList &shortNamesFromSunday, int firstDayIndex,
                          const QString &intlLocale);

} // namespace melodeck::CalendarMonth
