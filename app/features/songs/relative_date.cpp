/*
 * Turns the time since a date into the largest unit that fits, cut down to a whole number, and
 * lets the translator choose the plural form.
 */
#include "features/songs/relative_date.h"

#include "async/clock.h"
#include "localization/translator.h"

using namespace Qt::StringLiterals;

namespace melodeck {

QString formatRelativeDate(const QDateTime &date, qint64 nowMicroseconds)
{
    constexpr qint64 minute = 60'000'000;
    constexpr qint64 hour = 60 * minute;
    constexpr qint64 day = 24 * hour;
    // The date gives milliseconds, hence the factor 1000. A date in the future makes this negative
    // and reads as "just now".
    const qint64 difference = nowMicroseconds - date.toMSecsSinceEpoch() * 1000;
    if (difference / minute < 1)
        return Tr::t(u"time_ago.just_now"_s);
    if (difference / hour < 1)
        return Tr::plural(u"time_ago.minutes_short"_s, double(difference / minute));
    const qint64 days = difference / day;
    if (days < 1)
        return Tr::plural(u"time_ago.hours_short"_s, double(difference / hour));
    if (days < 7)
        return Tr::plural(u"time_ago.days_short"_s, double(days));
    // Whole division rounds down: 20 days give 2 weeks, 45 days 1 month, 364 days 12 months and
    // 365 days 1 year.
    if (days < 30)
        return Tr::plural(u"time_ago.weeks_short"_s, double(days / 7));
    if (days < 365)
        return Tr::plural(u"time_ago.months_short"_s, double(days / 30));
    return Tr::plural(u"time_ago.years_short"_s, double(days / 365));
}

QString formatRelativeDate(const QDateTime &date, const Clock &clock)
{
    return formatRelativeDate(date, clock.nowMicroseconds());
}

} // namespace melodeck
