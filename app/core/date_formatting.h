#pragma once

#include "core/text_lookup.h"

#include <QDateTime>
#include <QString>
#include <QTime>

namespace melodeck {

// Date and time texts in the interface language. `intlLocale` is the date-format locale
// name of the interface language ("en", "pt_BR", "sr_Latn"); skeletons such as "yMMMd"
// become the locale's own order and punctuation. Times are shown in local time. A date text
// is written as a label starts: its first word capitalised where ICU wrote it for a field, every
// other word in the language's own case ("Jan 5, 2026", "5 янв. 2026 г.", "Janv. 2026").

// "yMMMd".
QString toFormattedShortDate(const QDateTime &dateTime, const QString &intlLocale);
// "MMMd".
QString toFormattedMonthDay(const QDateTime &dateTime, const QString &intlLocale);
// The literal pattern "MMM y".
QString toFormattedMonthYear(const QDateTime &dateTime, const QString &intlLocale);
// "jm": hours and minutes in the locale's hour cycle.
QString toFormattedTime(const QDateTime &dateTime, const QString &intlLocale);
// "yMMMd" and "jm" joined with a blank.
QString toFormattedShortDateWithTime(const QDateTime &dateTime, const QString &intlLocale);
// Whether a set's or an event's moment names a time of day: its local hour or minute is not
// 0 (a moment at 00:00 stands for the day alone).
bool hasTimeOfDay(const QDateTime &dateTime);
// "jm" of today's date at the given hour and minute.
QString toFormattedTimeOfDay(const QTime &time, const QString &intlLocale);

struct MonthDayParts
{
    QString month;
    QString day;
    bool operator==(const MonthDayParts &other) const = default;
};
// The month (upper case) and the day of "MMMd", whichever order the locale writes them in.
MonthDayParts toFormattedMonthDayParts(const QDateTime &dateTime, const QString &intlLocale);

// "Today, 18:30", "Tomorrow, ...", a weekday within the coming week, "Yesterday, ..." or
// "3 days ago, ..." (through `lookup`), else the short date with time. `now` is the current
// time. Without `withTime` the day alone ("Tomorrow", the short date).
QString toHumanReadableDate(const QDateTime &dateTime, const QDateTime &now,
                            const QString &intlLocale, const TextLookup &lookup,
                            bool withTime = true);

// The locale's short date pattern ("dd.MM.yy", "M/d/yy", "y. MM. dd."); empty when none.
QString shortDatePattern(const QString &intlLocale);
// The locale's pattern for a skeleton; empty when there is none.
QString datePatternForSkeleton(const QString &skeleton, const QString &intlLocale);

} // namespace melodeck
