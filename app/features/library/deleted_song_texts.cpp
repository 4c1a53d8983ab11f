/*
 * Turns the span between two moments into one translated phrase, for the time left to restore a
 * song and for the time since its deletion. Both functions take `now` from the caller, cut the
 * span to whole seconds and answer spans under a minute themselves. The rest goes to spanText,
 * which therefore counts at least 1 of its unit.
 */
#include "features/library/deleted_song_texts.h"

#include "localization/translator.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

constexpr qint64 kMinute = 60;
constexpr qint64 kHour = 60 * kMinute;
constexpr qint64 kDay = 24 * kHour;

// Whole units of the span in seconds, cut toward zero both ways: a row never promises more
// time left than there is.
QString spanText(qint64 seconds, const QString &minutesKey, const QString &hoursKey,
                 const QString &daysKey)
{
    // Tested from the smallest unit up: 7199 seconds is under a day and gives 7199 / 3600 = 1
    // hour, 90000 seconds gives 1 day.
    if (seconds < kHour)
        return Tr::plural(minutesKey, static_cast<double>(seconds / kMinute));
    if (seconds < kDay)
        return Tr::plural(hoursKey, static_cast<double>(seconds / kHour));
    return Tr::plural(daysKey, static_cast<double>(seconds / kDay));
}

} // namespace

QString formatRestoreRemaining(const QDateTime &restoreExpiresAt, const QDateTime &now)
{
    const qint64 milliseconds = now.msecsTo(restoreExpiresAt);
    // Tested before the division: -500 / 1000 is 0 and would read as less than a minute left. A
    // span of exactly 0 does not count as expired yet.
    if (milliseconds < 0)
        return Tr::t(u"recently_deleted.restore_expired"_s);
    const qint64 seconds = milliseconds / 1000;
    if (seconds < kMinute)
        return Tr::t(u"recently_deleted.restore_less_than_minute"_s);
    return spanText(seconds, u"recently_deleted.restore_minutes_remaining"_s,
                    u"recently_deleted.restore_hours_remaining"_s,
                    u"recently_deleted.restore_days_remaining"_s);
}

QString formatDeletedAgo(const QDateTime &deletedAt, const QDateTime &now)
{
    // A `deletedAt` later than `now` gives a negative or zero count and so reads as just deleted.
    const qint64 seconds = deletedAt.msecsTo(now) / 1000;
    if (seconds < kMinute)
        return Tr::t(u"recently_deleted.deleted_just_now"_s);
    return spanText(seconds, u"recently_deleted.deleted_minutes_ago"_s,
                    u"recently_deleted.deleted_hours_ago"_s,
                    u"recently_deleted.deleted_days_ago"_s);
}

} // namespace melodeck
