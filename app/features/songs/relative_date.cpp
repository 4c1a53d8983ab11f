#include "features/songs/relative_date.h"

#include "async/clock.h"

using namespace Qt::StringLiterals;

namespace melodeck {

QString formatRelativeDate(const QDateTime &date, qint64 nowMicroseconds)
{
    constexpr qint64 minute = 60'000'000;
    constexpr qint64 hour = 60 * minute;
    constexpr qint64 day = 24 * hour;
    const qint64 difference = nowMicroseconds - date.toMSecsSinceEpoch() * 1000;
    if (difference / minute < 1)
        return u"Just now"_s;
    if (difference / hour < 1)
        return u"%1m ago"_s.arg(difference / minute);
    const qint64 days = difference / day;
    if (days < 1)
        return u"%1h ago"_s.arg(difference / hour);
    if (days < 7)
        return u"%1d ago"_s.arg(days);
    if (days < 30)
        return u"%1w ago"_s.arg(days / 7);
    if (days < 365)
        return u"%1mo ago"_s.arg(days / 30);
    return u"%1y ago"_s.arg(days / 365);
}

QString formatRelativeDate(const QDateTime &date, const Clock &clock)
{
    return formatRelativeDate(date, clock.nowMicroseconds());
}

} // namespace melodeck
