/*
 * Turns a set's date, reminder lead time and unread count into the texts shown to the user. Both
 * date labels take the same whole-day distance from the caller's today and map it to translation
 * keys, treating a missing and an invalid date alike. They part beyond the near days, where one
 * falls back to a short date and the other keeps counting days.
 */
#include "features/setlists/screens/detail/setlist_date_texts.h"

#include "core/date_formatting.h"
#include "features/setlists/screens/form/segment_text.h"
#include "localization/translator.h"

#include <array>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// Positive for a coming date, negative for a past one: with today 10 June, a set on 13 June gives
// 3 and one on 8 June gives -2. The conversion to local time comes first, as a late UTC evening
// can already be the next local day.
qint64 daysFromToday(const QDateTime &date, QDate today)
{
    return today.daysTo(date.toLocalTime().date());
}

} // namespace

QString formatSetDateLabel(const std::optional<QDateTime> &date, QDate today,
                           const QString &intlLocale)
{
    if (!date || !date->isValid())
        return Tr::t(u"sets.performance_time"_s);
    static const std::array<QString, 7> weekdays{u"monday"_s,   u"tuesday"_s, u"wednesday"_s,
                                                 u"thursday"_s, u"friday"_s,  u"saturday"_s,
                                                 u"sunday"_s};
    const qint64 days = daysFromToday(*date, today);
    if (days == 0)
        return Tr::t(u"time_ago.today"_s);
    if (days == 1)
        return Tr::t(u"time_in.tomorrow"_s);
    // Qt numbers Monday 1 to Sunday 7, hence the minus one: Friday is 5, picks index 4 and gives
    // the key time_in.friday. At 7 days the name would be today's own weekday, so the range stops
    // at 6.
    if (days >= 2 && days <= 6)
        return Tr::t(u"time_in."_s + weekdays[date->toLocalTime().date().dayOfWeek() - 1]);
    if (days == -1)
        return Tr::t(u"time_ago.yesterday"_s);
    if (days >= -6 && days <= -2)
        return Tr::plural(u"time_ago.days_ago"_s, double(-days));
    return toFormattedShortDate(*date, intlLocale);
}

QString relativeDateLabel(const std::optional<QDateTime> &date, QDate today)
{
    if (!date || !date->isValid())
        return Tr::t(u"sets.unscheduled"_s);
    const qint64 days = daysFromToday(*date, today);
    if (days == 0)
        return Tr::t(u"time_ago.today"_s);
    if (days == 1)
        return Tr::t(u"time_in.tomorrow"_s);
    if (days == -1)
        return Tr::t(u"time_ago.yesterday"_s);
    if (days < -1)
        return Tr::plural(u"time_ago.days_ago"_s, double(-days));
    // Only 2 and above get here, the smaller values having returned before.
    return Tr::plural(u"time_in.days"_s, double(days));
}

bool hasExplicitTime(const std::optional<QDateTime> &date)
{
    return date && date->isValid() && hasTimeOfDay(*date);
}

QString formatReminderLeadTime(int minutes)
{
    return SegmentText::reminderLabel(minutes);
}

QString unreadBadgeText(int count)
{
    if (count <= 0)
        return {};
    // 99 still shows as itself; 100 is the first count to become 99+.
    return count < 100 ? QString::number(count) : u"99+"_s;
}

} // namespace melodeck
