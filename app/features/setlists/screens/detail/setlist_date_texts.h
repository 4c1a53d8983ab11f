#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

namespace melodeck {

// The texts a set list's detail, schedule and chat marks show of its date, reminder and unread
// count. Days are counted between local calendar dates, so a 23- or 25-hour day between today
// and the set changes nothing.

// "Today", "Tomorrow", "On Friday" up to six days ahead, "3 days ago" up to six days back,
// else the short date; "Performance time" without a date.
QString formatSetDateLabel(const std::optional<QDateTime> &date, QDate today,
                           const QString &intlLocale);
// The schedule's day: "Unscheduled", "Today", "Tomorrow", "Yesterday", "In 10 days",
// "10 days ago".
QString relativeDateLabel(const std::optional<QDateTime> &date, QDate today);
// Whether the set has a time of day (local hour or minute not zero).
bool hasExplicitTime(const std::optional<QDateTime> &date);
// "3 days before", "1 hour 15 minutes before", ...
QString formatReminderLeadTime(int minutes);
// The unread mark: empty for none, the count below 100, else "99+".
QString unreadBadgeText(int count);

} // namespace melodeck
